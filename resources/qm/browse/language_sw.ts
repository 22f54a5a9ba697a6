<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konvertera markerade bilder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konvertera alla bilder</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto(n)</translation>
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
        <translation>Stäng av</translation>
    </message>
</context>
</TS>
