<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;No se encontraron impresoras&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientación de la página:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Modo de color:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajustar a la página</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Elegir la ubicación del PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>Error al imprimir.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Error al guardar.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>Compositor de iconos</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Incluir tamaño de icono:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La calidad podría ser baja.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Guardar icono</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Error al guardar.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>El ancho y el alto de la imagen no son iguales; cambie su tamaño e inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
