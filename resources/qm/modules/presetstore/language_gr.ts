<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της προεπιλογής: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των αποθηκευμένων προεπιλογών: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>το %1 δεν είναι αρχείο που μπορεί να αντικατασταθεί</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>ο φάκελος εικόνων %1 δεν είναι φάκελος</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>ο πίνακας %1 δεν έχει στήλη %2</translation>
    </message>
</context>
</TS>
