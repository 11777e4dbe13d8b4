<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Ctrl+9</source>
        <translation>Ctrl+9</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMIN</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ηλεκτρονική βοήθεια</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Συχνές ερωτήσεις για το προϊόν</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Επικοινωνία με την εξυπηρέτηση πελατών</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Η γλώσσα άλλαξε με επιτυχία. Επανεκκινήστε την εφαρμογή.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Δεν είναι δυνατό το άνοιγμα της επιλεγμένης εικόνας. Είναι κατεστραμμένη ή δεν υποστηρίζεται.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Λυπούμαστε, όλες οι φωτογραφίες της σειράς πρέπει να έχουν την ίδια ανάλυση.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Δεν ήταν δυνατή η δημιουργία της εικόνας HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Οι αλλαγές σας θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Έκδοση: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Άνοιγμα πρόσφατου</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Εκκαθάριση μενού</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Οι φωτογραφίες αυτής της ομάδας δεν βρίσκονται πια εκεί που ήταν· αφαιρέθηκε από το μενού.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Παραλείφθηκαν φωτογραφίες της ομάδας που δεν βρίσκονται πια εκεί που ήταν: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Αποκωδικοποίηση φωτογραφίας %1 από %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Ευθυγράμμιση…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Συγχώνευση…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Αντιστοίχιση τόνων…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Αναίρεση %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Επανάληψη %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Αποθήκευση εμφάνισης…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Εισαγωγή εμφάνισης…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Λειτουργία μίας φωτογραφίας</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Λειτουργία οριοθέτησης</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Εισαγωγή</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Αφαίρεση φωτογραφιών</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Επόμενο</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Λειτουργία μίας φωτογραφίας.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Λειτουργία οριοθέτησης.&#xd;
Επιλέξτε 3 ή περισσότερες φωτογραφίες με διαφορετική έκθεση.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>Στη λειτουργία μίας φωτογραφίας αρκεί να επιλέξετε μία φωτογραφία.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>Στη λειτουργία οριοθέτησης πρέπει να επιλέξετε τουλάχιστον 3 φωτογραφίες με διαφορετική έκθεση.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Αφαίρεση φαντασμάτων</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Παράλειψη ανθρώπων, φύλλων ή αυτοκινήτων που μετακινήθηκαν μεταξύ των λήψεων.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Οι αλλαγές σας θα χαθούν αν δεν τις αποθηκεύσετε.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Φωτεινότητα</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Αντίθεση</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Κορεσμός</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Χρωματικό φίλτρο</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Βινιέτα</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Φωτεινά σημεία</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Σκιές</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Ζωντάνια</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Γάμμα</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Θερμοκρασία</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Απόχρωση</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Οξύτητα</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Θόλωση</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Αδιαφάνεια</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσότητα</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Φωτεινότητα θορύβου</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Χρωματικός θόρυβος</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Έξυπνος τόνος</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Λάμψη εικόνας</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>Μείωση θορύβου HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Ενίσχυση χρώματος</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Διόρθωση χρώματος</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Ενίσχυση λεπτομερειών</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Ενίσχυση αντίθεσης</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Χαμηλή αντίθεση</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Μεσαία χαμηλή αντίθεση</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Μεσαία υψηλή αντίθεση</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Υψηλή αντίθεση</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Επαναφορά πρωτοτύπου</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Προσαρμογή στο παράθυρο</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Πραγματικό μέγεθος</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Πριν / Μετά</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Προβολή πρωτοτύπου</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Εφέ</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Προεπισκόπηση: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Πλήρες μέγεθος: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Ολοκλήρωση της εικόνας πλήρους μεγέθους...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Αποθήκευση εμφάνισης…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Αποθήκευση των τρεχουσών ρυθμίσεων ως δική σας εμφάνιση</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Εισαγωγή εμφάνισης…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Προσθήκη αρχείου εμφάνισης στις εμφανίσεις σας</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Όνομα:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Εξαγωγή εμφάνισης</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Αρχεία εμφάνισης (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Εισαγωγή εμφάνισης</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Υπάρχει ήδη εμφάνιση με το όνομα «%1». Να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Αποθήκευση εμφάνισης</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Μια εμφάνιση χρειάζεται όνομα.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Μετονομασία εμφάνισης</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Διαγραφή της εμφάνισης «%1»;</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Μετονομασία…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Εξαγωγή…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Επαναφορά</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Αποθήκευση αρχείου</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Πρωτότυπο</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Κλασικό</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Σούπερ φύση</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Μαγεία</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Πιο ψυχρό</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Φρέσκο</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Γαλάζιος ουρανός</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Ζωγραφικό</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>Α/Μ</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Σούπερ Α/Μ</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Παλιά φωτογραφία</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Ποιότητα JPEG:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>Συμπίεση TIFF:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Εξαγωγή χάρτη ακτινοβολίας…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Δεν ήταν δυνατή η εκκίνηση προγράμματος περιήγησης για την εμφάνιση αυτής της σελίδας. Μπορείτε να την ανοίξετε μόνοι σας:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Εξαγωγή εικόνας HDR…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Εξαγωγή της εικόνας HDR…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Σύρετε εδώ φωτογραφίες ή φακέλους ή κάντε κλικ στην Εισαγωγή για να προσθέσετε φωτογραφίες.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Αρχεία που παραλείφθηκαν επειδή ο τύπος τους δεν υποστηρίζεται: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Δεν είναι δυνατό το άνοιγμα: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Ένας χάρτης ακτινοβολίας αποθηκεύεται ως αρχείο Radiance (.hdr) ή OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Δεν υπάρχει χάρτης ακτινοβολίας για εξαγωγή.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Δεν ήταν δυνατή η κωδικοποίηση του χάρτη ακτινοβολίας.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την κωδικοποίηση του χάρτη ακτινοβολίας.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>Το «%1» δεν είναι κανονικό αρχείο· επιλέξτε άλλο όνομα για το αποτέλεσμα.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>Το «%1» είναι η φωτογραφία «%2» από την οποία προκύπτει το αποτέλεσμα· δεν αντικαθίσταται ποτέ. Επιλέξτε άλλο όνομα για το αποτέλεσμα.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του «%1»: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>ο δίσκος ίσως είναι γεμάτος ή ο φάκελος μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Η εικόνα δεν ήταν δυνατό να κωδικοποιηθεί ως TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την κωδικοποίηση της εικόνας.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Η φωτογραφία «%1» δεν μπορεί να ανοίξει: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>ο αναγνώστης RAW δεν μπορεί να την αποκωδικοποιήσει</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>είναι κατεστραμμένη ή σε μη υποστηριζόμενη μορφή</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>λείπει μέρος των δεδομένων εικόνας (το αρχείο είναι κατεστραμμένο ή κομμένο)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Η φωτογραφία «%1» δεν μπορεί να ανοίξει: με %2 × %3 pixel είναι μεγαλύτερη από τα %4 megapixel που δέχεται αυτό το πρόγραμμα.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Αποκομμένες σκιές: %1
Αποκομμένοι τόνοι φωτός: %2
Δεξί κλικ για εμφάνιση των καναλιών κόκκινου, πράσινου και μπλε.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Φωτεινότητα, κόκκινο, πράσινο και μπλε</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Τόνος</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Φωτεινά σημεία και σκιές</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Μείωση θορύβου</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Χρώμα</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Μια εμφάνιση χρειάζεται όνομα.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Υπάρχει ήδη εμφάνιση με το όνομα «%1».</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Η εμφάνιση «%1» δεν ήταν δυνατό να αφαιρεθεί: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Η εμφάνιση «%1» δεν μπορεί να χρησιμοποιηθεί: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>πρέπει να είναι ακέραιος αριθμός</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>πρέπει να είναι από %1 έως %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>πρέπει να είναι true ή false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>πρέπει να είναι αριθμός από %1 έως %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Η εμφάνιση «%1» δεν μπορεί να χρησιμοποιηθεί: δεν είναι αρχείο εμφάνισης (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>κανένα αντικείμενο JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>πρέπει να είναι &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>πρέπει να είναι αντικείμενο</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Η εμφάνιση «%1» δεν μπορεί να χρησιμοποιηθεί: η έκδοση μορφής %2 είναι άγνωστη (αυτό το πρόγραμμα διαβάζει την έκδοση %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(καμία)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Η εμφάνιση δεν ήταν δυνατό να αποθηκευτεί στο «%1»: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Η εμφάνιση «%1» δεν μπορεί να ανοίξει: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Εξαγωγή εικόνας HDR</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Μορφή:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Μέγιστη φωτεινότητα:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>Η εικόνα δημιουργείται από τον χάρτη ακτινοβολίας της συγχώνευσης, για οθόνες HDR. Τα στυλ και τα ρυθμιστικά είναι επεξεργασίες 8 bit και δεν εφαρμόζονται σε αυτήν.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>Η βιβλιοθήκη AVIF αυτού του συστήματος δεν έχει κωδικοποιητή.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Δεν ήταν δυνατή η κωδικοποίηση της εικόνας ως AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Δεν ήταν δυνατή η κωδικοποίηση της εικόνας ως JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Δεν υπάρχει χάρτης ακτινοβολίας για εξαγωγή.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Δεν υπάρχει αρκετή μνήμη για την κωδικοποίηση της εικόνας.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Μια εικόνα HDR αποθηκεύεται ως αρχείο AVIF (.avif) ή JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Η μέγιστη φωτεινότητα πρέπει να είναι μεταξύ 400 και 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Δεν ήταν δυνατή η κωδικοποίηση της εικόνας (%1).</translation>
    </message>
</context>
</TS>
