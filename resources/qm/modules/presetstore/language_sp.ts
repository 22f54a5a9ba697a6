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
</TS>
