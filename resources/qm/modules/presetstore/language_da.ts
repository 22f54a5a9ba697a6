<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Forudindstillingen kunne ikke gemmes: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>De gemte forudindstillinger kunne ikke læses: %1</translation>
    </message>
</context>
</TS>
