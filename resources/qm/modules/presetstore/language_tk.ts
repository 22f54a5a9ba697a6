<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Ön ayar kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Kayıtlı ön ayarlar okunamadı: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 değiştirilebilecek bir dosya değil</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>%1 resim klasörü bir klasör değil</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>%1 tablosunda %2 sütunu yok</translation>
    </message>
</context>
</TS>
