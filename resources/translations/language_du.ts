<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Aanpassen aan venster</translation>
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
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Veelgestelde vragen over het product</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact opnemen met de klantenservice</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>De taal is gewijzigd. Start de toepassing opnieuw.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>De geselecteerde afbeelding kan niet worden geopend. Het bestand is beschadigd of wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Alle foto's in de reeks moeten helaas dezelfde resolutie hebben.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Kan de HDR-afbeelding niet maken.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Uw wijzigingen gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versie: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menu wissen</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>De foto's van deze set staan niet meer waar ze stonden; de set is uit het menu verwijderd.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Foto's van deze set die niet meer staan waar ze stonden, zijn weggelaten: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Foto %1 van %2 decoderen…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Uitlijnen…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Samenvoegen…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Tonemapping…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 ongedaan maken</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 opnieuw</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Look opslaan…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Look importeren…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Modus enkele foto</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Bracketingmodus</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Foto's verwijderen</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Modus enkele foto.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Bracketingmodus.&#xd;
Selecteer 3 of meer foto's met verschillende belichtingen.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>In de modus enkele foto hoeft u slechts één foto te selecteren.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>In de bracketingmodus moet u ten minste 3 foto's met verschillende belichtingen selecteren.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Spookbeelden verwijderen</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Personen, bladeren of auto&apos;s weglaten die tussen de belichtingen zijn bewogen.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Uw wijzigingen gaan verloren als u ze niet opslaat.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Kleurfilter</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignettering</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hooglichten</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schaduwen</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Levendigheid</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Kleurtemperatuur</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Scherpte</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Vervaging</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Dekking</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Hoeveelheid</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminantie</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Chrominantie</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Slimme toon</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Beeldstraling</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR-ruisonderdrukking</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Kleurversterking</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Kleurcorrectie</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Detailversterking</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Contrastversterking</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Laag contrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Middellaag contrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Middelhoog contrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoog contrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Terug naar origineel</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Aanpassen aan venster</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Ware grootte</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Voor / Na</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Origineel bekijken</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Voorbeeld: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Volledige grootte: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Afbeelding op volledige grootte wordt voltooid...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Look opslaan…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>De huidige instellingen opslaan als eigen look</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Look importeren…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Een lookbestand aan uw looks toevoegen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Look exporteren</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Lookbestanden (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Look importeren</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Er bestaat al een look met de naam ‘%1’. Vervangen?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Look opslaan</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Een look heeft een naam nodig.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Look hernoemen</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>De look ‘%1’ verwijderen?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Naam wijzigen…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Herstellen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Origineel</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassiek</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Super natuur</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Koeler</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fris</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blauwe lucht</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Schilderachtig</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>Z/W</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super Z/W</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Oude foto</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG-kwaliteit:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF-compressie:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Radiance-map exporteren…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Er kon geen webbrowser worden gestart om deze pagina te tonen. U kunt haar zelf openen:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>HDR-afbeelding exporteren…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>HDR-afbeelding wordt geëxporteerd…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Sleep foto's of mappen hierheen, of klik op Importeren om foto's toe te voegen.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Bestanden overgeslagen omdat hun type niet wordt ondersteund: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Kan niet worden geopend: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Een radiance-map wordt opgeslagen als Radiance- (.hdr) of OpenEXR-bestand (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Er is geen radiance-map om te exporteren.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>De radiance-map kon niet worden gecodeerd.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Onvoldoende geheugen om de radiance-map te coderen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; is geen gewoon bestand; kies een andere naam voor het resultaat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; is de foto &quot;%2&quot; waaruit het resultaat is gemaakt; die wordt nooit overschreven. Kies een andere naam voor het resultaat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>&quot;%1&quot; kon niet worden opgeslagen: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>de schijf is misschien vol of de map is alleen-lezen</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>De afbeelding kon niet als TIFF worden gecodeerd.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Onvoldoende geheugen om de afbeelding te coderen.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>De foto &quot;%1&quot; kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>de RAW-lezer kan het niet decoderen</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>het is beschadigd of in een niet-ondersteunde indeling</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>een deel van de beeldgegevens ontbreekt (het bestand is beschadigd of afgebroken)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>De foto &quot;%1&quot; kan niet worden geopend: met %2 × %3 pixels is hij groter dan de %4 megapixels die dit programma accepteert.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Geclipte schaduwen: %1
Geclipte hooglichten: %2
Klik met rechts om het rode, groene en blauwe kanaal te tonen.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminantie, rood, groen en blauw</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Toon</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Hoge lichten en schaduwen</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Ruisonderdrukking</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Een look heeft een naam nodig.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Er bestaat al een look met de naam ‘%1’.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>De look ‘%1’ kon niet worden verwijderd: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>De look ‘%1’ kan niet worden gebruikt: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>moet tussen %1 en %2 liggen</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>moet true of false zijn</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>moet een getal tussen %1 en %2 zijn</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>De look ‘%1’ kan niet worden gebruikt: het is geen lookbestand (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>geen JSON-object</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>moet &quot;velmora-look&quot; zijn</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>moet een object zijn</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>De look ‘%1’ kan niet worden gebruikt: formaatversie %2 is onbekend (dit programma leest versie %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>De look kon niet worden opgeslagen in ‘%1’: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>De look ‘%1’ kan niet worden geopend: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>HDR-afbeelding exporteren</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Piekhelderheid:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>De afbeelding wordt gemaakt uit de radiance-map van de samenvoeging, voor HDR-schermen. Looks en schuifregelaars zijn 8-bits bewerkingen en gelden er niet voor.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>De AVIF-bibliotheek van dit systeem heeft geen encoder.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>De afbeelding kon niet als AVIF worden gecodeerd (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>De afbeelding kon niet als JPEG XL worden gecodeerd.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Er is geen radiance-map om te exporteren.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Onvoldoende geheugen om de afbeelding te coderen.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Een HDR-afbeelding wordt opgeslagen als AVIF- (.avif) of JPEG XL-bestand (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>De piekhelderheid moet tussen 400 en 10000 cd/m² liggen.</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>De afbeelding kon niet worden gecodeerd (%1).</translation>
    </message>
</context>
</TS>
