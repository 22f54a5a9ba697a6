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
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 不是可以替换的文件</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>图片文件夹 %1 不是文件夹</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>表 %1 没有列 %2</translation>
    </message>
</context>
</TS>
