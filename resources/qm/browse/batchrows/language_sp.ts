<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>%1 (cannot be read, not converted)</source>
        <translation>%1 (no se puede leer, no se convertirá)</translation>
    </message>
</context>
</TS>
