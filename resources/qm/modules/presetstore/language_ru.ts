<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Не удалось сохранить набор: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Не удалось прочитать сохранённые наборы: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 не является файлом, который можно заменить</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>папка изображений %1 не является папкой</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>в таблице %1 нет столбца %2</translation>
    </message>
</context>
</TS>
