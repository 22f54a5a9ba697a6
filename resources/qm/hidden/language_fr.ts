<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Aucune imprimante trouvée&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Orientation de la page :</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Mode couleur :</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Ajuster à la page</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Choisir l'emplacement du PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>Échec de l'impression.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l'enregistrement.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>Créateur d'icônes</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Inclure les tailles d'icône :</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>La qualité risque d'être faible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Enregistrer l'icône</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Échec de l'enregistrement.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>La largeur et la hauteur de l'image ne sont pas égales, veuillez la redimensionner et réessayer.</translation>
    </message>
</context>
</TS>
