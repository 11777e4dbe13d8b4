<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpass til vindu</translation>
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
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Nettbasert hjelp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanlige spørsmål om produktet</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakt kundeservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Språket er endret. Start programmet på nytt.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Det valgte bildet kan ikke åpnes. Det er enten skadet eller støttes ikke.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Beklager, alle bildene i serien må ha samme oppløsning.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Kan ikke opprette HDR-bildet.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Endringene dine går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versjon: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Åpne nylige</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Tøm menyen</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Bildene i dette settet er ikke lenger der de var; settet er fjernet fra menyen.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Bilder i settet som ikke lenger er der de var, ble utelatt: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Dekoder bilde %1 av %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Justerer…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Slår sammen…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Tonekartlegging…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Angre %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gjør om %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Lagre look…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importer look…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Enkeltbildemodus</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Gaffelmodus</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Fjern bilder</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Enkeltbildemodus.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Gaffelmodus.&#xd;
Velg 3 eller flere bilder med ulik eksponering.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>I enkeltbildemodus trenger du bare å velge ett bilde.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>I gaffelmodus må du velge minst 3 bilder med ulik eksponering.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Fjern spøkelser</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Utelat personer, blader eller biler som har flyttet seg mellom eksponeringene.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Endringene dine går tapt hvis du ikke lagrer dem.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Lysstyrke</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Metning</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Fargefilter</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignettering</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Høylys</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skygger</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Livfullhet</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Fargetone</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skarphet</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Uskarphet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekkevne</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Mengde</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminans</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Krominans</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Smart tone</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Bildeutstråling</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR-støyreduksjon</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Fargeforsterkning</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Fargekorrigering</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Detaljforsterkning</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Kontrastforsterkning</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Lav kontrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Middels lav kontrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Middels høy kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Høy kontrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Tilbakestill til original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpass vinduet</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Før / Etter</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Vis original</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansert</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Forhåndsvisning: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Full størrelse: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Fullfører bildet i full størrelse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Lagre look…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Lagre gjeldende innstillinger som ditt eget look</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importer look…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Legg til en look-fil i dine looks</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Eksporter look</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Look-filer (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importer look</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Et look med navnet «%1» finnes allerede. Vil du erstatte det?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Lagre look</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Et look må ha et navn.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Gi nytt navn til look</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Slette looket «%1»?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Gi nytt navn…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksporter…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Tilbakestill</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Lagre fil</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisk</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Supernatur</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magi</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Kjøligere</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frisk</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blå himmel</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Malerisk</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>S/H</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super S/H</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Gammelt bilde</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG-kvalitet:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF-komprimering:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Eksporter radiance-kart…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Ingen nettleser kunne startes for å vise denne siden. Du kan åpne den selv:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Eksporter HDR-bilde…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Eksporterer HDR-bildet…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Slipp bilder eller mapper her, eller klikk Importer for å legge til bilder.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Filer hoppet over fordi filtypen ikke støttes: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Kan ikke åpnes: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Et radiance-kart lagres som en Radiance- (.hdr) eller OpenEXR-fil (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Det finnes ikke noe radiance-kart å eksportere.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Radiance-kartet kunne ikke kodes.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Ikke nok minne til å kode radiance-kartet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>«%1» er ikke en vanlig fil; velg et annet navn på resultatet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>«%1» er bildet «%2» som resultatet er laget av; det overskrives aldri. Velg et annet navn på resultatet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>«%1» kunne ikke lagres: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>disken kan være full eller mappen skrivebeskyttet</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Bildet kunne ikke kodes som TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Ikke nok minne til å kode bildet.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Bildet «%1» kan ikke åpnes: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en vanlig fil</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>RAW-leseren kan ikke dekode det</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>det er skadet eller i et format som ikke støttes</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>en del av bildedataene mangler (filen er skadet eller avkortet)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Bildet «%1» kan ikke åpnes: med %2 × %3 piksler er det større enn de %4 megapikslene programmet godtar.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Klippede skygger: %1
Klippede høylys: %2
Høyreklikk for å vise den røde, grønne og blå kanalen.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminans, rød, grønn og blå</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Høylys og skygger</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Støyreduksjon</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farge</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Et look må ha et navn.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Et look med navnet «%1» finnes allerede.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Looket «%1» kunne ikke fjernes: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Looket «%1» kan ikke brukes: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>må være et heltall</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>må være fra %1 til %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>må være true eller false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>må være et tall fra %1 til %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Looket «%1» kan ikke brukes: det er ikke en look-fil (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>ikke noe JSON-objekt</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>må være &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>må være et objekt</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Looket «%1» kan ikke brukes: formatversjon %2 er ukjent (dette programmet leser versjon %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Looket kunne ikke lagres i «%1»: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Looket «%1» kan ikke åpnes: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en vanlig fil</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Eksporter HDR-bilde</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Maksimal lysstyrke:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>Bildet lages fra sammenslåingens radiance-kart for HDR-skjermer. Looks og glidebrytere er 8-biters redigeringer og gjelder ikke for det.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>AVIF-biblioteket på dette systemet har ingen koder.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Bildet kunne ikke kodes som AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Bildet kunne ikke kodes som JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Det finnes ikke noe radiance-kart å eksportere.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Ikke nok minne til å kode bildet.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Et HDR-bilde lagres som en AVIF- (.avif) eller JPEG XL-fil (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Maksimal lysstyrke må ligge mellom 400 og 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Bildet kunne ikke kodes (%1).</translation>
    </message>
</context>
</TS>
