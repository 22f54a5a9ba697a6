<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Μετατροπή επιλεγμένων εικόνων</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Μετατροπή όλων των εικόνων</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>φωτογραφία(-ες)</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
</TS>
