<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Ausgewählte Bilder konvertieren</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Alle Bilder konvertieren</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>Foto(s)</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Ausschalten</translation>
    </message>
</context>
</TS>
