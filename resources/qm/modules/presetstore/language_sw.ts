<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Förinställningen kunde inte sparas: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>De sparade förinställningarna kunde inte läsas: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 är inte en fil som kan ersättas</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>bildmappen %1 är inte en mapp</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>tabellen %1 har ingen kolumn %2</translation>
    </message>
</context>
</TS>
