<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Εξαγωγή PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>Δημιουργία εικονιδίων</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>Υπερανάλυση με ΤΝ</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>Πατήστε για να δείτε την αρχική εικόνα.</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>Μαζική μετατροπή</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>εικ.</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του τρέχοντος αρχείου. Είναι κατεστραμμένο ή δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>This change could not be previewed: there is not enough memory. The picture shown does not carry the latest settings.</source>
        <translation>Δεν ήταν δυνατή η προεπισκόπηση αυτής της αλλαγής: δεν υπάρχει αρκετή μνήμη. Η εικόνα που εμφανίζεται δεν έχει τις τελευταίες ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Μετατροπή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>Η εξαγωγή του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>Θέλετε σίγουρα να το αφαιρέσετε; (Το αρχικό αρχείο θα διατηρηθεί.)</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>Να μην εμφανιστεί ξανά</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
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
        <source>IDS_NAME</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>Επιλογή:</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Συμπίεση:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>Συμπίεση LZW</translation>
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
        <source>IDS_APPLY_SETTINGS</source>
        <translation>Εφαρμογή ρυθμίσεων μετατροπής</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>Εξαγωγή τρέχοντος καρέ</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>Εξαγωγή όλων των καρέ</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>Εξαγωγή κινούμενης εικόνας</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>Ο επιλεγμένος φάκελος δεν υπάρχει.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>Ο φάκελος που επιλέξατε δεν έχει δικαιώματα εγγραφής.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>Περικοπή</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Πλάτος:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Ύψος:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>Θέση X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Θέση Y:</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Αναλογία</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ελεύθερο</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Τετράγωνο</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1</translation>
    </message>
</context>
</TS>
