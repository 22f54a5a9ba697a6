<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>The preset could not be saved: %1</source>
        <translation>Le préréglage n'a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The stored presets could not be read: %1</source>
        <translation>Les préréglages enregistrés n'ont pas pu être lus : %1</translation>
    </message>
</context>
<context>
    <name>IQPresetMgr</name>
    <message>
        <source>%1 is not a file that can be replaced</source>
        <translation>%1 n'est pas un fichier qui peut être remplacé</translation>
    </message>
    <message>
        <source>the picture folder %1 is not a folder</source>
        <translation>le dossier d'images %1 n'est pas un dossier</translation>
    </message>
    <message>
        <source>the table %1 has no column %2</source>
        <translation>la table %1 n'a pas de colonne %2</translation>
    </message>
</context>
</TS>
