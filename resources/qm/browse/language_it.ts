<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Converti le immagini selezionate</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Converti tutte le immagini</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Disattiva</translation>
    </message>
</context>
</TS>
