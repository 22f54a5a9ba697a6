<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
</context>
</TS>
