<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>轉換所選圖片</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>轉換所有圖片</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>張相片</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
