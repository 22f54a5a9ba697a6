<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IQExportDialog</name>
    <message>
        <source>%1 files already exist. Do you want to replace them?</source>
        <translation>Ya existen %1 archivos. ¿Desea reemplazarlos?</translation>
    </message>
</context>
</TS>
