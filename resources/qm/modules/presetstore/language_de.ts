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
</TS>
