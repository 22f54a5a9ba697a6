<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>تعذر حفظ الإعداد المسبق: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>تعذرت قراءة الإعدادات المسبقة المحفوظة: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 ليس ملفًا يمكن استبداله</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>مجلد الصور %1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>الجدول %1 لا يحتوي على العمود %2</translation>
    </message>
</context>
</TS>
