<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>De voorinstelling kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>De opgeslagen voorinstellingen konden niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 is geen bestand dat vervangen kan worden</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>de afbeeldingsmap %1 is geen map</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>de tabel %1 heeft geen kolom %2</translation>
    </message>
</context>
</TS>
