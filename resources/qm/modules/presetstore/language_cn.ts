<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>無法儲存預設：%1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>無法讀取已儲存的預設：%1</translation>
    </message>
</context>
</TS>
