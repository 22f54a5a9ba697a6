<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>IQWizardFrame</name>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>IDS_OR</source>
        <translation>または</translation>
    </message>
    <message>
        <source>IDS_DARGDROP</source>
        <translation>ここに写真をドラッグしてください</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Copyright © %1 %2. All rights reserved.</source>
        <translation>著作権 © %1 %2。無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
</context>
</TS>
