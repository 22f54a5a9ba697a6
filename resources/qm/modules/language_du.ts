<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixels/inch</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Kleine afbeeldingen vergroten</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Op breedte</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Op hoogte</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentage:</translation>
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
        <translation>Voorvoegsel:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Achtervoegsel:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nieuwe naam:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Beginnen met:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Oorspronkelijke naam</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Draaien:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Spiegelen:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Dekking:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Lettertype:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stijl:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Positie:</translation>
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
        <translation>Normaal</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>van de afbeeldingsbreedte</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Midden boven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Midden onder</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Watermerk kiezen</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Watermerk verwijderen</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Dekking:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Schaal:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Positie:</translation>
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
        <translation>van de afbeeldingsbreedte</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>van de afbeeldingshoogte</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>van het watermerk</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Openen mislukt.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Midden boven</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Midden onder</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Watermerk selecteren</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Voorinstelling toevoegen</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Voorinstelling verwijderen</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voorinstelling opslaan</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Voer een naam voor de voorinstelling in:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Voer een naam voor de voorinstelling in.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Er bestaat al een voorinstelling met deze naam.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Wilt u deze voorinstelling verwijderen?</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Batchconversie</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Uitvoer:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Indeling:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Duur:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Bestaande bestanden overschrijven</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressie:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Afbeeldingstype</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>De gekozen map bestaat niet.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>U hebt geen schrijfrechten voor de gekozen map.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Voorinstellingen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Formaat wijzigen</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Draaien en spiegelen</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Tekstwatermerk</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Afbeeldingswatermerk</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Rand</translation>
    </message>
</context>
</TS>
