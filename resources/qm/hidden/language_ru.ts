<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Принтеры не найдены&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Ориентация страницы:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Цветовой режим:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>По размеру страницы</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Выберите место для PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>Не удалось напечатать.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>Конструктор значков</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Включить размеры значка:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Качество может быть низким.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Сохранить значок</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Не удалось сохранить.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Ширина и высота изображения не равны. Измените размер и повторите попытку.</translation>
    </message>
</context>
</TS>
