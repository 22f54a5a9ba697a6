<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Εκτυπωτής:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;Δεν βρέθηκαν εκτυπωτές&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>Προσανατολισμός σελίδας:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Κατακόρυφος</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Οριζόντιος</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Λειτουργία χρώματος:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Κλίμακα του γκρι</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Έγχρωμο</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>Προσαρμογή στη σελίδα</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>Επιλέξτε θέση για το PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>Η εκτύπωση απέτυχε.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Η αποθήκευση απέτυχε.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>Δημιουργός εικονιδίων</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>Συμπερίληψη μεγεθών εικονιδίου:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>Η ποιότητα μπορεί να είναι χαμηλή.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>Αποθήκευση εικονιδίου</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>Η αποθήκευση απέτυχε.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>Το πλάτος και το ύψος της εικόνας δεν είναι ίσα. Αλλάξτε το μέγεθός της και δοκιμάστε ξανά.</translation>
    </message>
</context>
</TS>
