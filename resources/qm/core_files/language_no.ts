<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Det er ikke nok minne.</translation>
    </message>
    <message>
        <source>The animation is damaged.</source>
        <translation>Animasjonen er skadet.</translation>
    </message>
</context>
</TS>
