<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Die Voreinstellung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Die gespeicherten Voreinstellungen konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 ist keine Datei, die ersetzt werden kann</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>der Bildordner %1 ist kein Ordner</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>die Tabelle %1 hat keine Spalte %2</translation>
    </message>
</context>
</TS>
