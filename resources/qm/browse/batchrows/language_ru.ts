<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>%1 (cannot be read, not converted)</source>
        <translation>%1 (не читается, не будет преобразован)</translation>
    </message>
</context>
</TS>
