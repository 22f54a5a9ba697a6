<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/pollice</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Ingrandisci immagini piccole</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Per larghezza</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Per altezza</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Percentuale:</translation>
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
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Suffisso:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Inizia da:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Nome originale</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Ruota:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Capovolgi:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Carattere:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Stile:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Posizione:</translation>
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
        <translation>Normale</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Libero</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>della larghezza dell'immagine</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Scegli filigrana</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Rimuovi filigrana</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Opacità:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Posizione:</translation>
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
        <translation>della larghezza dell'immagine</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>dell'altezza dell'immagine</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>della filigrana</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Apertura non riuscita.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Seleziona filigrana</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Aggiungi preimpostazione</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Rimuovi preimpostazione</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salva preimpostazione</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Inserisci il nome della preimpostazione:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Inserisci il nome della preimpostazione.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Esiste già una preimpostazione con questo nome.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Vuoi rimuovere questa preimpostazione?</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Conversione in blocco</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Durata:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Sovrascrivi i file esistenti</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Tipo di immagine</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensioni immagine</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>La cartella selezionata non esiste.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>La cartella selezionata non ha i permessi di scrittura.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Preimpostazioni</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Ruota e capovolgi</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Filigrana di testo</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Filigrana immagine</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Bordo</translation>
    </message>
</context>
</TS>
