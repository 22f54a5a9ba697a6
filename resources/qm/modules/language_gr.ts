<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>Λειτουργία:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>Ανάλυση:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>pixel/ίντσα</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>Μεγέθυνση μικρών εικόνων</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>Κατά πλάτος</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>Κατά ύψος</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>Ποσοστό</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Ελεύθερο</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>Ποσοστό:</translation>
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
        <source>IDS_BASIC_START_WITH</source>
        <translation>Έναρξη από:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>Αρχικό όνομα</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>Περιστροφή αριστερά</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>Περιστροφή δεξιά</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>Περιστροφή:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>Αναστροφή:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Οριζόντια</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Κάθετα</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>Γραμματοσειρά:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>Στυλ:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>Χρώμα:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>Θέση:</translation>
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
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>Αυτόματο</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>Ελεύθερο</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>του πλάτους εικόνας</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Πάνω κέντρο</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Κάτω κέντρο</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Προσαρμογή</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>Επιλογή υδατογραφήματος</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>Αφαίρεση υδατογραφήματος</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>Αδιαφάνεια:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>Κλίμακα:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>Γωνία:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>Θέση:</translation>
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
        <translation>του πλάτους εικόνας</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>του ύψους εικόνας</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>του υδατογραφήματος</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>Αποτυχία ανοίγματος.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>Πάνω αριστερά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>Κάτω αριστερά</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>Κέντρο</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>Πάνω δεξιά</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>Κάτω δεξιά</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>Πάνω κέντρο</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>Κάτω κέντρο</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>Προσαρμογή</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>Επιλογή υδατογραφήματος</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>Προσθήκη προεπιλογής</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>Αφαίρεση προεπιλογής</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Προσαρμογή</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Αποθήκευση προεπιλογής</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>Εισαγάγετε όνομα προεπιλογής:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>Εισαγάγετε όνομα προεπιλογής.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>Υπάρχει ήδη προεπιλογή με αυτό το όνομα.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>Θέλετε να αφαιρέσετε αυτή την προεπιλογή;</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>Μαζική μετατροπή</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>Έξοδος:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>Ποιότητα:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>Διάρκεια:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>Αντικατάσταση υπαρχόντων αρχείων</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>Τύπος εικόνας</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Μέγεθος εικόνας</translation>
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
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>Αλλαγή μεγέθους</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>Περιστροφή και αναστροφή</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>Υδατογράφημα κειμένου</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>Υδατογράφημα εικόνας</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>Περίγραμμα</translation>
    </message>
</context>
</TS>
