<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>نموذج</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>أحمر:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>أخضر:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>أزرق:</translation>
    </message>
</context>
</TS>
