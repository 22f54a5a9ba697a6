<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Φόρμα</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>Κ:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>Π:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>Μ:</translation>
    </message>
</context>
</TS>
