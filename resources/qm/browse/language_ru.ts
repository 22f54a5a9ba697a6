<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Преобразовать выбранные изображения</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Преобразовать все изображения</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>фото</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Выключить</translation>
    </message>
</context>
</TS>
