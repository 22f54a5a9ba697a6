<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konverter</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konverter valgte bilder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konverter alle bilder</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>bilde(r)</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Slå på</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå av</translation>
    </message>
</context>
</TS>
