<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>К:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>З:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>С:</translation>
    </message>
</context>
</TS>
