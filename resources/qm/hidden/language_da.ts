<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Ingen printere fundet&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Sideretning:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Stående</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggende</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farvetilstand:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gråtoner</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farve</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Tilpas til side</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Vælg placering til PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>Udskrivning mislykkedes.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Gemning mislykkedes.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>Ikonbygger</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Medtag ikonstørrelse:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Kvaliteten kan være lav.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Gem ikon</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Gemning mislykkedes.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Billedets bredde og højde er ikke ens. Tilpas størrelsen, og prøv igen.</translation>
    </message>
</context>
</TS>
