<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Dönüştür</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Seçili resimleri dönüştür</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Tüm resimleri dönüştür</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>fotoğraf</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Kapat</translation>
    </message>
</context>
</TS>
