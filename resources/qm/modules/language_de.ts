<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>Pixel/Zoll</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Kleine Bilder vergrößern</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Nach Breite</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Nach Höhe</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Prozent:</translation>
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
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffix:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginnen mit:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Ursprünglicher Name</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Drehen:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegeln:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stil:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Position:</translation>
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
        <translation>Fett</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>der Bildbreite</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Wasserzeichen wählen</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Wasserzeichen entfernen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Deckkraft:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Position:</translation>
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
        <translation>der Bildbreite</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>der Bildhöhe</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>des Wasserzeichens</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Öffnen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Oben mittig</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Unten mittig</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Wasserzeichen auswählen</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Voreinstellung hinzufügen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Voreinstellung entfernen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Bitte einen Namen für die Voreinstellung eingeben:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Bitte einen Namen für die Voreinstellung eingeben.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Eine Voreinstellung mit diesem Namen existiert bereits.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Möchten Sie diese Voreinstellung entfernen?</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Stapelkonvertierung</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Vorhandene Dateien überschreiben</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Bildtyp</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Der ausgewählte Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Für den ausgewählten Ordner fehlen Schreibrechte.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Drehen &amp; Spiegeln</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Text-Wasserzeichen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Bild-Wasserzeichen</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Rahmen</translation>
    </message>
</context>
</TS>
