<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>تحويل الصور المحددة</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>تحويل كل الصور</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>صورة (صور)</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>إيقاف</translation>
    </message>
</context>
</TS>
