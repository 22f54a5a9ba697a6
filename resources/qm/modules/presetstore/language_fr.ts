<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Le préréglage n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Les préréglages enregistrés n'ont pas pu être lus : %1</translation>
    </message>
</context>
</TS>
