<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Skrivare:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Inga skrivare hittades&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sidorientering:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggande</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Färgläge:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Anpassa till sidan</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Välj plats för PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>Utskriften misslyckades.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Det gick inte att spara.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonskapare</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Inkludera ikonstorlek:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan bli låg.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Spara ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Det gick inte att spara.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Bildens bredd och höjd är inte lika. Ändra storleken och försök igen.</translation>
    </message>
</context>
</TS>
