<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>色:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>赤:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>緑:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>青:</translation>
    </message>
</context>
</TS>
