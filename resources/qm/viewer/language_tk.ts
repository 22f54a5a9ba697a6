<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Renk:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>K:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>M:</translation>
    </message>
</context>
</TS>
