<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertér</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Konvertér valgte billeder</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Konvertér alle billeder</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto(s)</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Slå til</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Slå fra</translation>
    </message>
</context>
</TS>
