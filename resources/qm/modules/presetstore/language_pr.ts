<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Não foi possível guardar a predefinição: %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Não foi possível ler as predefinições guardadas: %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 não é um ficheiro que possa ser substituído</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>a pasta de imagens %1 não é uma pasta</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>a tabela %1 não tem a coluna %2</translation>
    </message>
</context>
</TS>
