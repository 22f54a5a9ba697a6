<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>píxeles/pulgada</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ampliar imágenes pequeñas</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Por ancho</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Por alto</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Porcentaje:</translation>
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
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nuevo nombre:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Empezar en:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nombre original</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Girar:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Voltear:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posición:</translation>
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
        <translation>Normal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>del ancho de la imagen</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Elegir marca de agua</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Quitar marca de agua</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacidad:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posición:</translation>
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
        <translation>del ancho de la imagen</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>del alto de la imagen</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>de la marca de agua</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>No se pudo abrir.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Seleccionar marca de agua</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Añadir ajuste preestablecido</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Quitar ajuste preestablecido</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar ajuste preestablecido</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Introduzca el nombre del ajuste preestablecido:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Introduzca el nombre del ajuste preestablecido.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Ya existe un ajuste preestablecido con este nombre.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>¿Desea quitar este ajuste preestablecido?</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversión por lotes</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sobrescribir archivos existentes</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagen</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La carpeta seleccionada no existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La carpeta seleccionada no tiene permisos de escritura.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Ajustes preestablecidos</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Cambiar tamaño</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Marca de agua de texto</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Marca de agua de imagen</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Borde</translation>
    </message>
</context>
</TS>
