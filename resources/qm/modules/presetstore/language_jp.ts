<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>プリセットを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>保存されたプリセットを読み込めませんでした: %1</translation>
    </message>
</context>
</TS>
