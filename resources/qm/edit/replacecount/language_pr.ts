<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>IQExportDialog</name>
    <message>
        <source>%1 files already exist. Do you want to replace them?</source>
        <translation>Já existem %1 ficheiros. Deseja substituí-los?</translation>
    </message>
</context>
</TS>
