<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>記憶體不足。</translation>
    </message>
    <message>
        <source>The animation is damaged.</source>
        <translation>動畫已損壞。</translation>
    </message>
</context>
</TS>
