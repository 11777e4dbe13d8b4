<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni effettive</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Adatta alla finestra</translation>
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
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Guida online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Domande frequenti sul prodotto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contatta l’assistenza clienti</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La lingua è stata cambiata. Riavvia l’applicazione.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Impossibile aprire l’immagine selezionata. È danneggiata o non supportata.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Spiacenti, tutte le foto della serie devono avere la stessa risoluzione.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Impossibile creare l’immagine HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Le modifiche andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Svuota menu</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Le foto di questo gruppo non sono più dove erano; è stato tolto dal menu.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Le foto del gruppo che non sono più dove erano sono state escluse: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Decodifica della foto %1 di %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Allineamento…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Unione…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Mappatura dei toni…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annulla %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ripeti %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Salva look…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importa look…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Modalità foto singola</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Modalità bracketing</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Rimuovi foto</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Modalità foto singola.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Modalità bracketing.&#xd;
Seleziona almeno 3 foto con esposizioni diverse.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>In modalità foto singola è sufficiente selezionare una sola foto.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>In modalità bracketing è necessario selezionare almeno 3 foto con esposizioni diverse.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Rimuovi fantasmi</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Escludi persone, foglie o auto che si sono mosse tra le esposizioni.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Le modifiche andranno perse se non le salvi.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Filtro colore</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignettatura</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Vividezza</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tinta</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Crominanza</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Tono intelligente</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Radiosità immagine</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>Riduzione rumore HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Miglioramento colore</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Correzione colore</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Miglioramento dettagli</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Miglioramento contrasto</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Contrasto basso</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Contrasto medio-basso</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Contrasto medio-alto</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contrasto alto</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Ripristina originale</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Prima / Dopo</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Vedi originale</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Anteprima: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Dimensione piena: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Completamento dell&apos;immagine a dimensione piena...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Salva look…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Salva le impostazioni attuali come look personale</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importa look…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Aggiungi un file di look ai tuoi look</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Esporta look</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>File di look (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importa look</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Esiste già un look chiamato «%1». Sostituirlo?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Salva look</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Un look deve avere un nome.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Rinomina look</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Eliminare il look «%1»?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rinomina…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Esporta…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Ripristina</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Originale</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classico</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Super natura</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Più freddo</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Cielo blu</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Pittorico</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>B/N</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super B/N</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Foto d’epoca</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Qualità JPEG:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>Compressione TIFF:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Esporta mappa di radianza…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Impossibile avviare un browser web per mostrare questa pagina. Puoi aprirla tu stesso:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Esporta immagine HDR…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Esportazione dell&apos;immagine HDR…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Trascina qui foto o cartelle, oppure fai clic su Importa per aggiungere foto.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>File ignorati perché il loro tipo non è supportato: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Impossibile aprire: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Una mappa di radianza si salva come file Radiance (.hdr) o OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Non ci sono mappe di radianza da esportare.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Impossibile codificare la mappa di radianza.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Memoria insufficiente per codificare la mappa di radianza.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; non è un file normale; scegli un altro nome per il risultato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; è la foto &quot;%2&quot; da cui nasce il risultato; non viene mai sovrascritta. Scegli un altro nome per il risultato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>Impossibile salvare &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>il disco potrebbe essere pieno o la cartella di sola lettura</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Impossibile codificare l'immagine come TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Memoria insufficiente per codificare l'immagine.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Impossibile aprire la foto &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>il lettore RAW non riesce a decodificarla</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>è danneggiata o in un formato non supportato</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>manca una parte dei dati dell'immagine (il file è danneggiato o troncato)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Impossibile aprire la foto &quot;%1&quot;: con %2 × %3 pixel supera i %4 megapixel accettati da questo programma.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Ombre tagliate: %1
Luci tagliate: %2
Clic destro per mostrare i canali rosso, verde e blu.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminanza, rosso, verde e blu</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Luci e ombre</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Riduzione del rumore</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Un look deve avere un nome.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Esiste già un look chiamato «%1».</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Impossibile rimuovere il look «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Impossibile usare il look «%1»: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>deve essere un numero intero</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>deve essere compreso tra %1 e %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>deve essere true o false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>deve essere un numero compreso tra %1 e %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Impossibile usare il look «%1»: non è un file di look (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>nessun oggetto JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>deve essere &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>deve essere un oggetto</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Impossibile usare il look «%1»: la versione del formato %2 è sconosciuta (questo programma legge la versione %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare il look in «%1»: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Impossibile aprire il look «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Esporta immagine HDR</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Luminanza di picco:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>L&apos;immagine è ricavata dalla mappa di radianza dell&apos;unione, per schermi HDR. I look e i cursori sono modifiche a 8 bit e non si applicano.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>La libreria AVIF di questo sistema non ha un codificatore.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Impossibile codificare l&apos;immagine come AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Impossibile codificare l&apos;immagine come JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Non c&apos;è alcuna mappa di radianza da esportare.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Memoria insufficiente per codificare l&apos;immagine.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Un&apos;immagine HDR si salva come file AVIF (.avif) o JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>La luminanza di picco deve essere compresa tra 400 e 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Impossibile codificare l&apos;immagine (%1).</translation>
    </message>
</context>
</TS>
