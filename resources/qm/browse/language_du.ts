<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Geselecteerde afbeeldingen converteren</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Alle afbeeldingen converteren</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>foto('s)</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Uitschakelen</translation>
    </message>
</context>
</TS>
