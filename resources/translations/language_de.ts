<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>An Fenster anpassen</translation>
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
        <translation>Einzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Auszoomen</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Produkt-FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kundendienst kontaktieren</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Die Sprache wurde erfolgreich geändert. Bitte starten Sie die Anwendung neu.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Das ausgewählte Bild kann nicht geöffnet werden. Es ist entweder beschädigt oder wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Leider müssen alle Fotos der Serie dieselbe Auflösung haben.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Das HDR-Bild konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Die Fotos dieser Gruppe sind nicht mehr dort, wo sie waren; sie wurde aus dem Menü entfernt.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Fotos dieser Gruppe, die nicht mehr dort sind, wo sie waren, wurden ausgelassen: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Foto %1 von %2 wird dekodiert…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Ausrichten…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Zusammenführen…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Tonemapping…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 rückgängig</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 wiederholen</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Look speichern…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Look importieren…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Einzelbildmodus</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Belichtungsreihen-Modus</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Fotos entfernen</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Einzelbildmodus.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Belichtungsreihen-Modus.&#xd;
Bitte wählen Sie mindestens 3 Fotos mit unterschiedlicher Belichtung aus.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>Im Einzelbildmodus müssen Sie nur ein Foto auswählen.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>Im Belichtungsreihen-Modus müssen Sie mindestens 3 Fotos mit unterschiedlicher Belichtung auswählen.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Geisterbilder entfernen</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Personen, Blätter oder Autos auslassen, die sich zwischen den Belichtungen bewegt haben.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Farbfilter</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignettierung</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Dynamik</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Farbtemperatur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Chrominanz</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Intelligente Tonwerte</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Bildstrahlkraft</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR-Rauschminderung</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Farbverstärkung</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Detailverstärkung</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Kontrastverstärkung</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Niedriger Kontrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Mittel-niedriger Kontrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Mittel-hoher Kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Original wiederherstellen</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Vorher / Nachher</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Original ansehen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vorschau: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Volle Größe: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Bild in voller Größe wird fertiggestellt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Look speichern…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Die aktuellen Einstellungen als eigenen Look speichern</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Look importieren…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Eine Look-Datei zu Ihren Looks hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Look exportieren</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Look-Dateien (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Look importieren</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ein Look namens „%1“ ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Look speichern</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Ein Look braucht einen Namen.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Look umbenennen</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Den Look „%1“ löschen?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Super Natur</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Kühler</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frisch</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blauer Himmel</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Malerisch</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>S/W</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super S/W</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Altes Foto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG-Qualität:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF-Komprimierung:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Radiance-Map exportieren…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, um diese Seite anzuzeigen. Sie können sie selbst öffnen:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>HDR-Bild exportieren…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>HDR-Bild wird exportiert…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Fotos oder Ordner hierher ziehen oder auf Importieren klicken, um Fotos hinzuzufügen.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Dateien übersprungen, weil ihr Typ nicht unterstützt wird: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Eine Radiance-Map wird als Radiance- (.hdr) oder OpenEXR-Datei (.exr) gespeichert.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Es gibt keine Radiance-Map zum Exportieren.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Die Radiance-Map konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Nicht genug Speicher, um die Radiance-Map zu kodieren.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>„%1&quot; ist keine reguläre Datei; wählen Sie einen anderen Namen für das Ergebnis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>„%1&quot; ist das Foto „%2&quot;, aus dem das Ergebnis entsteht; es wird nie überschrieben. Wählen Sie einen anderen Namen für das Ergebnis.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>„%1&quot; konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>der Datenträger ist vielleicht voll oder der Ordner schreibgeschützt</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Das Bild konnte nicht als TIFF kodiert werden.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Nicht genug Speicher, um das Bild zu kodieren.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Das Foto „%1&quot; kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>der RAW-Leser kann es nicht dekodieren</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>es ist beschädigt oder in einem nicht unterstützten Format</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>ein Teil seiner Bilddaten fehlt (die Datei ist beschädigt oder abgeschnitten)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Das Foto „%1&quot; kann nicht geöffnet werden: mit %2 × %3 Pixeln ist es größer als die %4 Megapixel, die dieses Programm annimmt.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Beschnittene Tiefen: %1
Beschnittene Lichter: %2
Rechtsklick zeigt die Kanäle Rot, Grün und Blau.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminanz, Rot, Grün und Blau</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Tonwert</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Lichter und Schatten</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Rauschminderung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Ein Look braucht einen Namen.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Ein Look namens „%1“ ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Der Look „%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Der Look „%1“ kann nicht verwendet werden: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>muss true oder false sein</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>muss eine Zahl zwischen %1 und %2 sein</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Der Look „%1“ kann nicht verwendet werden: Es ist keine Look-Datei (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>muss &quot;velmora-look&quot; sein</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>muss ein Objekt sein</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Der Look „%1“ kann nicht verwendet werden: Die Formatversion %2 ist unbekannt (dieses Programm liest Version %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Der Look konnte nicht unter „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Der Look „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>HDR-Bild exportieren</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Spitzenhelligkeit:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>Das Bild entsteht aus der Radiance-Map der Zusammenführung, für HDR-Bildschirme. Looks und Regler sind 8-Bit-Bearbeitungen und gelten dafür nicht.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>Die AVIF-Bibliothek dieses Systems hat keinen Encoder.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Das Bild konnte nicht als AVIF kodiert werden (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Das Bild konnte nicht als JPEG XL kodiert werden.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Es gibt keine Radiance-Map zum Exportieren.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Nicht genug Speicher, um das Bild zu kodieren.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Ein HDR-Bild wird als AVIF- (.avif) oder JPEG-XL-Datei (.jxl) gespeichert.</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Die Spitzenhelligkeit muss zwischen 400 und 10000 cd/m² liegen.</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Das Bild konnte nicht kodiert werden (%1).</translation>
    </message>
</context>
</TS>
