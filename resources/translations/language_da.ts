<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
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
        <translation>Tilpas til vindue</translation>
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
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjælp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ofte stillede spørgsmål om produktet</translation>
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
        <translation>Sprog</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Sproget er blevet skiftet. Genstart programmet.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Det valgte billede kan ikke åbnes. Det er enten beskadiget eller understøttes ikke.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Beklager, alle fotos i serien skal have samme opløsning.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>HDR-billedet kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dine ændringer går tabt, hvis du ikke gemmer dem.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Åbn seneste</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Ryd menu</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Billederne i dette sæt er ikke længere, hvor de var; det er fjernet fra menuen.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Billeder i sættet, der ikke længere er, hvor de var, blev udeladt: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Afkoder billede %1 af %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Justerer…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Fletter…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Tonemapping…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Fortryd %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gentag %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Gem look…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importér look…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Enkeltfototilstand</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Bracketing-tilstand</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importér</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Fjern fotos</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Næste</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Enkeltfototilstand.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Bracketing-tilstand.&#xd;
Vælg 3 eller flere fotos med forskellig eksponering.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>I enkeltfototilstand skal du kun vælge ét foto.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>I bracketing-tilstand skal du vælge mindst 3 fotos med forskellig eksponering.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Fjern spøgelser</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Udelad personer, blade eller biler, der har flyttet sig mellem eksponeringerne.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dine ændringer går tabt, hvis du ikke gemmer dem.</translation>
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
        <translation>Mætning</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Farvefilter</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignettering</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Højlys</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skygger</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Livfuldhed</translation>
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
        <translation>Farvetone</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skarphed</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sløring</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Uigennemsigtighed</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Mængde</translation>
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
        <translation>Billedudstråling</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR-støjreduktion</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Farveforstærkning</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Farvekorrektion</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Detaljeforstærkning</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Kontrastforstærkning</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Lav kontrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Middellav kontrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Middelhøj kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Høj kontrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Gendan original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Tilpas til vindue</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Faktisk størrelse</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Før / Efter</translation>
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
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Forhåndsvisning: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Fuld størrelse: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Færdiggør billedet i fuld størrelse...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Gem look…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Gem de aktuelle indstillinger som dit eget look</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importér look…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Tilføj en look-fil til dine looks</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Eksportér look</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Look-filer (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importér look</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Der findes allerede et look med navnet »%1«. Vil du erstatte det?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Gem look</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Et look skal have et navn.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Omdøb look</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Slet looket »%1«?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Omdøb…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksportér…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Nulstil</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Åbn fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Gem fil</translation>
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
        <translation>Super natur</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magi</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Køligere</translation>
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
        <translation>Gammelt foto</translation>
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
        <translation>Eksportér radiance-kort…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Der kunne ikke startes en webbrowser til at vise denne side. Du kan selv åbne den:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Eksportér HDR-billede…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Eksporterer HDR-billedet…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Træk fotos eller mapper hertil, eller klik på Importér for at tilføje fotos.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Filer sprunget over, fordi deres type ikke understøttes: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Kan ikke åbnes: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Et radiance-kort gemmes som en Radiance- (.hdr) eller OpenEXR-fil (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Der er intet radiance-kort at eksportere.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Radiance-kortet kunne ikke kodes.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Ikke nok hukommelse til at kode radiance-kortet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; er ikke en almindelig fil; vælg et andet navn til resultatet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; er billedet &quot;%2&quot;, som resultatet er lavet af; det overskrives aldrig. Vælg et andet navn til resultatet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>&quot;%1&quot; kunne ikke gemmes: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>disken er måske fuld, eller mappen er skrivebeskyttet</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Billedet kunne ikke kodes som TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Ikke nok hukommelse til at kode billedet.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Billedet &quot;%1&quot; kan ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>RAW-læseren kan ikke afkode det</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>det er beskadiget eller i et format, der ikke understøttes</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>en del af billeddataene mangler (filen er beskadiget eller afkortet)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Billedet &quot;%1&quot; kan ikke åbnes: med %2 × %3 pixels er det større end de %4 megapixels, programmet accepterer.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Klippede skygger: %1
Klippede højlys: %2
Højreklik for at vise den røde, grønne og blå kanal.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminans, rød, grøn og blå</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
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
        <translation>Højlys og skygger</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Støjreduktion</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farve</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Et look skal have et navn.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Der findes allerede et look med navnet »%1«.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Looket »%1« kunne ikke fjernes: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Looket »%1« kan ikke bruges: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>skal være et helt tal</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>skal være fra %1 til %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>skal være true eller false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>skal være et tal fra %1 til %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Looket »%1« kan ikke bruges: det er ikke en look-fil (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>intet JSON-objekt</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>skal være &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>skal være et objekt</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Looket »%1« kan ikke bruges: formatversion %2 er ukendt (dette program læser version %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Looket kunne ikke gemmes i »%1«: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Looket »%1« kan ikke åbnes: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det er ikke en almindelig fil</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Eksportér HDR-billede</translation>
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
        <translation>Billedet laves ud fra sammenføjningens radiance-kort til HDR-skærme. Looks og skydere er 8-bit-redigeringer og gælder ikke for det.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>Dette systems AVIF-bibliotek har ingen encoder.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Billedet kunne ikke kodes som AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Billedet kunne ikke kodes som JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Der er intet radiance-kort at eksportere.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Ikke nok hukommelse til at kode billedet.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Et HDR-billede gemmes som en AVIF- (.avif) eller JPEG XL-fil (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Den maksimale lysstyrke skal ligge mellem 400 og 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Billedet kunne ikke kodes (%1).</translation>
    </message>
</context>
</TS>
