<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>No se pudo guardar el ajuste preestablecido: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>No se pudieron leer los ajustes preestablecidos guardados: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 no es un archivo que se pueda reemplazar</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>la carpeta de imágenes %1 no es una carpeta</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>la tabla %1 no tiene la columna %2</translation>
    </message>
</context>
</TS>
