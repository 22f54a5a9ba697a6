<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Forhåndsinnstillingen kunne ikke lagres: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>De lagrede forhåndsinnstillingene kunne ikke leses: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 er ikke en fil som kan erstattes</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>bildemappen %1 er ikke en mappe</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>tabellen %1 har ingen kolonne %2</translation>
    </message>
</context>
</TS>
