<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Высота:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Разрешение:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>пикс./дюйм</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Увеличивать маленькие изображения</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>По высоте</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Произвольно</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Процент:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Префикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Суффикс:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Новое имя:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Начать с:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Исходное имя</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Поворот:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Отражение:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>По горизонтали</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>По вертикали</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>пикс.</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Непрозрачность:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Начертание:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Цвет:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Жирный</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Произвольно</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>от ширины изображения</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Сверху по центру</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Снизу по центру</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Свой</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Выбрать знак</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Убрать знак</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Непрозрачность:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Угол:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Положение:</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>от ширины изображения</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>от высоты изображения</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>от размера знака</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Не удалось открыть.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Сверху слева</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Снизу слева</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Сверху справа</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Снизу справа</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Сверху по центру</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Снизу по центру</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Свой</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Выбор водяного знака</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Добавить набор</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Удалить набор</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свой</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Сохранить набор</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Введите имя набора:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Введите имя набора.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Набор с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Удалить этот набор?</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Пакетное преобразование</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Вывод:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Перезаписывать существующие файлы</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Сжатие:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Тип изображения</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Размер изображения</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Выбранная папка не существует.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Нет прав на запись в выбранную папку.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Наборы</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Изменение размера</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Текстовый водяной знак</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Графический водяной знак</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Рамка</translation>
    </message>
</context>
</TS>
