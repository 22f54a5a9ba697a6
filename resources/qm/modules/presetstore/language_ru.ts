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
</TS>
