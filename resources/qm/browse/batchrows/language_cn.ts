<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>%1 (cannot be read, not converted)</source>
        <translation>%1（無法讀取，不會轉換）</translation>
    </message>
</context>
</TS>
