<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SAVE_FILE</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>IDS_SELECT_FOLDER</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Det finns inte tillräckligt med minne.</translation>
    </message>
    <message>
        <source>The animation is damaged.</source>
        <translation>Animationen är skadad.</translation>
    </message>
</context>
</TS>
