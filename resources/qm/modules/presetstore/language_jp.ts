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
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 は置き換えられるファイルではありません</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>画像フォルダー %1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>テーブル %1 に列 %2 がありません</translation>
    </message>
</context>
</TS>
