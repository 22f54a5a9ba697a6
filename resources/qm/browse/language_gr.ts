<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>Μετατροπή επιλεγμένων εικόνων</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>Μετατροπή όλων των εικόνων</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>φωτογραφία(-ες)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Μαζική μετονομασία</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>Η μετονομασία απέτυχε.</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Απενεργοποίηση</translation>
    </message>
</context>
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Ιστόγραμμα</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Ιδιότητες</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Όνομα αρχείου</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>Τύπος εγγράφου</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Μέγεθος αρχείου</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>Δημιουργία αρχείου</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>Τροποποίηση αρχείου</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>Μέγεθος εικόνας</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>Κατασκευαστής</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Μοντέλο</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Χρόνος έκθεσης</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>Διάφραγμα</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>Ευαισθησία ISO</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Φλας</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Εστιακή απόσταση</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>Κινούμενη εικόνα</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>Μαζική μετονομασία</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>Πρόθεμα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>Επίθημα:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>Νέο όνομα:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Αρχικό όνομα</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>Έναρξη από:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>Επιλογή:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>Άμεση μετονομασία αρχείων.</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>Μετονομασία και αντιγραφή αρχείων σε φάκελο.</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Νέο όνομα</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Ο φάκελος που επιλέξατε δεν έχει δικαιώματα εγγραφής.</translation>
    </message>
</context>
</TS>
