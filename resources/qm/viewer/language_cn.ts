<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>顏色:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>紅:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>綠:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>藍:</translation>
    </message>
</context>
</TS>
