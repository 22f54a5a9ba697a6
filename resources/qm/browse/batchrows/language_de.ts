<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>%1 (cannot be read, not converted)</source>
        <translation>%1 (nicht lesbar, wird nicht konvertiert)</translation>
    </message>
</context>
</TS>
