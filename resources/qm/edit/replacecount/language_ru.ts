<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQExportDialog</name>
    <message>
        <source>%1 files already exist. Do you want to replace them?</source>
        <translation>Уже существующих файлов: %1. Заменить их?</translation>
    </message>
</context>
</TS>
