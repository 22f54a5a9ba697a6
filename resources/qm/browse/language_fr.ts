<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Convertir les images sélectionnées</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Convertir toutes les images</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>photo(s)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Renommage par lot</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Échec du renommage.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Type de document</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Création du fichier</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Modification du fichier</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Taille de l'image</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d'exposition</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distance focale</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Renommage par lot</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nom d'origine</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Commencer à :</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Option :</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Renommer directement les fichiers.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Renommer et copier les fichiers dans un dossier.</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Le dossier sélectionné n'existe pas.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Le dossier sélectionné n'est pas accessible en écriture.</translation>
    </message>
</context>
</TS>
