<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/polegada</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ampliar imagens pequenas</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Por largura</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Por altura</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentagem</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentagem:</translation>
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
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Começar em:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome original</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Rodar à esquerda</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rodar à direita</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Rodar:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Inverter:</translation>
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
        <translation>Largura:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Tipo de letra:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posição:</translation>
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
        <translation>Negrito</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>da largura da imagem</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Inferior central</translation>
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
        <translation>Escolher marca de água</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Remover marca de água</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posição:</translation>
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
        <translation>da largura da imagem</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>da altura da imagem</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>da marca de água</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Falha ao abrir.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Superior esquerdo</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Inferior esquerdo</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Superior direito</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Inferior direito</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Inferior central</translation>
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
        <translation>Selecionar marca de água</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Adicionar predefinição</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Remover predefinição</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar predefinição</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Introduza o nome da predefinição:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Introduza o nome da predefinição.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Já existe uma predefinição com este nome.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Pretende remover esta predefinição?</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversão em lote</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Substituir ficheiros existentes</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo de imagem</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>A pasta selecionada não existe.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>A pasta selecionada não tem permissões de escrita.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Redimensionar</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Rodar e inverter</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Marca de água de texto</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Marca de água de imagem</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Contorno</translation>
    </message>
</context>
</TS>
