<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Anpassa till fönster</translation>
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
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Onlinehjälp</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Vanliga frågor om produkten</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Kontakta kundtjänst</translation>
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
        <translation>Språket har ändrats. Starta om programmet.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Den valda bilden kan inte öppnas. Den är antingen skadad eller stöds inte.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Tyvärr måste alla bilder i serien ha samma upplösning.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Det gick inte att skapa HDR-bilden.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dina ändringar går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Öppna senaste</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Töm menyn</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Bilderna i den här gruppen finns inte längre där de var; den har tagits bort från menyn.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Bilder i gruppen som inte längre finns där de var utelämnades: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Avkodar bild %1 av %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Justerar…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Slår samman…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Tonmappning…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Ångra %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Gör om %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Spara look…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importera look…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Enkelbildsläge</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Gafflingsläge</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Ta bort bilder</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Enkelbildsläge.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Gafflingsläge.&#xd;
Välj 3 eller fler bilder med olika exponering.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>I enkelbildsläget behöver du bara välja en bild.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>I gafflingsläget måste du välja minst 3 bilder med olika exponering.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Ta bort spöken</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Utelämna personer, löv eller bilar som rört sig mellan exponeringarna.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Dina ändringar går förlorade om du inte sparar dem.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Ljusstyrka</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Mättnad</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Färgfilter</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vinjettering</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Högdagrar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skuggor</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Lyster</translation>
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
        <translation>Färgton</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Oskärpa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitet</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Mängd</translation>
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
        <translation>Smart ton</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Bildutstrålning</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR-brusreducering</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Färgförstärkning</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Färgkorrigering</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Detaljförstärkning</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Kontrastförstärkning</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Låg kontrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Medellåg kontrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Medelhög kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hög kontrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Återställ original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Anpassa till fönster</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Verklig storlek</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Före / Efter</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Visa original</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Förhandsvisning: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Full storlek: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Slutför bilden i full storlek...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Spara look…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Spara nuvarande inställningar som en egen look</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importera look…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Lägg till en look-fil bland dina looks</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Exportera look</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Look-filer (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importera look</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Det finns redan en look med namnet ”%1”. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Spara look</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>En look måste ha ett namn.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Byt namn på look</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Ta bort looken ”%1”?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Byt namn…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportera…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Återställ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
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
        <translation>Kallare</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fräsch</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blå himmel</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Målerisk</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>S/V</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super S/V</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Gammalt foto</translation>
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
        <translation>Exportera radiance-karta…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Ingen webbläsare kunde startas för att visa sidan. Du kan öppna den själv:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Exportera HDR-bild…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Exporterar HDR-bilden…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Släpp foton eller mappar här, eller klicka på Importera för att lägga till foton.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Filer hoppades över eftersom filtypen inte stöds: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Kan inte öppnas: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>En radiance-karta sparas som en Radiance- (.hdr) eller OpenEXR-fil (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Det finns ingen radiance-karta att exportera.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Radiance-kartan kunde inte kodas.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Inte tillräckligt med minne för att koda radiance-kartan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; är ingen vanlig fil; välj ett annat namn för resultatet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; är bilden &quot;%2&quot; som resultatet görs av; den skrivs aldrig över. Välj ett annat namn för resultatet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>&quot;%1&quot; kunde inte sparas: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>disken kan vara full eller mappen skrivskyddad</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Bilden kunde inte kodas som TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Inte tillräckligt med minne för att koda bilden.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Bilden &quot;%1&quot; kan inte öppnas: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>RAW-läsaren kan inte avkoda den</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>den är skadad eller i ett format som inte stöds</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>en del av bilddata saknas (filen är skadad eller avkortad)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Bilden &quot;%1&quot; kan inte öppnas: med %2 × %3 pixlar är den större än de %4 megapixlar programmet tar emot.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Klippta skuggor: %1
Klippta högdagrar: %2
Högerklicka för att visa den röda, gröna och blå kanalen.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminans, rött, grönt och blått</translation>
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
        <translation>Ton</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Högdagrar och skuggor</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Brusreducering</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Färg</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>En look måste ha ett namn.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Det finns redan en look med namnet ”%1”.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Looken ”%1” kunde inte tas bort: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Looken ”%1” kan inte användas: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>måste vara ett heltal</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>måste vara från %1 till %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>måste vara true eller false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>måste vara ett tal från %1 till %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Looken ”%1” kan inte användas: det är ingen look-fil (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>inget JSON-objekt</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>måste vara &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>måste vara ett objekt</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Looken ”%1” kan inte användas: formatversion %2 är okänd (det här programmet läser version %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Looken kunde inte sparas i ”%1”: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Looken ”%1” kan inte öppnas: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>det är ingen vanlig fil</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Exportera HDR-bild</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Maximal ljusstyrka:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>Bilden skapas från sammanslagningens radiance-karta för HDR-skärmar. Looks och reglage är 8-bitarsredigeringar och gäller inte för den.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>Systemets AVIF-bibliotek saknar kodare.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Bilden kunde inte kodas som AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Bilden kunde inte kodas som JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Det finns ingen radiance-karta att exportera.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Inte tillräckligt med minne för att koda bilden.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>En HDR-bild sparas som en AVIF- (.avif) eller JPEG XL-fil (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Den maximala ljusstyrkan måste ligga mellan 400 och 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Bilden kunde inte kodas (%1).</translation>
    </message>
</context>
</TS>
