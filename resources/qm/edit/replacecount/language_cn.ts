<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IQExportDialog</name>
    <message>
        <source>%1 files already exist. Do you want to replace them?</source>
        <translation>已有 %1 個檔案存在。要取代它們嗎？</translation>
    </message>
</context>
</TS>
