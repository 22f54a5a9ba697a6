<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QColorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>R:</source>
        <translation>Vm:</translation>
    </message>
    <message>
        <source>G:</source>
        <translation>Vd:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>Az:</translation>
    </message>
</context>
</TS>
