<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>選択した画像を変換</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>すべての画像を変換</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>枚の写真</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>オンにする</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>オフにする</translation>
    </message>
</context>
</TS>
