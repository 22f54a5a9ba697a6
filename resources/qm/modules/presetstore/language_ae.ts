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
</TS>
