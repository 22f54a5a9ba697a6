<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Impossibile salvare la preimpostazione: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Impossibile leggere le preimpostazioni salvate: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 non è un file che si possa sostituire</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>la cartella delle immagini %1 non è una cartella</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>la tabella %1 non ha la colonna %2</translation>
    </message>
</context>
</TS>
