<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajuster à la fenêtre</translation>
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
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>FAQ du produit</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contacter le service client</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>La langue a bien été changée. Veuillez redémarrer l’application.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Impossible d’ouvrir l’image sélectionnée. Elle est endommagée ou son format n’est pas pris en charge.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Désolé, toutes les photos de la série doivent avoir la même résolution.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Impossible de créer l’image HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir un élément récent</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Les photos de cette série ne sont plus à leur place ; elle a été retirée du menu.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Les photos de cette série qui ne sont plus à leur place ont été omises : %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Décodage de la photo %1 sur %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Alignement…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Fusion…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Mappage des tons…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Enregistrer le look…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importer un look…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Mode photo unique</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Mode bracketing</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Supprimer les photos</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Mode photo unique.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Mode bracketing.&#xd;
Veuillez sélectionner au moins 3 photos avec des expositions différentes.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>En mode photo unique, il suffit de sélectionner une seule photo.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>En mode bracketing, vous devez sélectionner au moins 3 photos avec des expositions différentes.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Supprimer les fantômes</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Écarter les personnes, feuillages ou voitures qui ont bougé entre les expositions.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Chrominance</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Tonalité intelligente</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Éclat de l’image</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>Réduction du bruit HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Renforcement des couleurs</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Renforcement des détails</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Renforcement du contraste</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Contraste faible</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Contraste moyen-faible</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Contraste moyen-fort</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste fort</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Revenir à l’original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Avant / Après</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Voir l’original</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Aperçu : %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Taille réelle : %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Finalisation de l&apos;image en taille réelle...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Enregistrer le look…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Enregistrer les réglages actuels comme look personnel</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importer un look…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Ajouter un fichier de look à vos looks</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Exporter le look</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Fichiers de look (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importer un look</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Un look nommé « %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Enregistrer le look</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Un look doit avoir un nom.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Renommer le look</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Supprimer le look « %1 » ?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Super nature</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magie</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Plus froid</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Ciel bleu</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Pictural</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>N&amp;B</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super N&amp;B</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Photo ancienne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Qualité JPEG :</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>Compression TIFF :</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Exporter la carte de radiance…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Aucun navigateur web n'a pu être lancé pour afficher cette page. Vous pouvez l'ouvrir vous-même :
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Exporter une image HDR…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Exportation de l&apos;image HDR…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Déposez ici des photos ou des dossiers, ou cliquez sur Importer pour ajouter des photos.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Fichiers ignorés car leur type n'est pas pris en charge : %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Impossible d'ouvrir : %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Une carte de radiance est enregistrée au format Radiance (.hdr) ou OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Il n'y a aucune carte de radiance à exporter.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>La carte de radiance n'a pas pu être encodée.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Mémoire insuffisante pour encoder la carte de radiance.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>« %1 » n'est pas un fichier ordinaire ; choisissez un autre nom pour le résultat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>« %1 » est la photo « %2 » dont le résultat est issu ; elle n'est jamais écrasée. Choisissez un autre nom pour le résultat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>« %1 » n'a pas pu être enregistré : %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>le disque est peut-être plein ou le dossier en lecture seule</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>L'image n'a pas pu être encodée en TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Mémoire insuffisante pour encoder l'image.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>La photo « %1 » ne peut pas être ouverte : %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n'est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>le lecteur RAW ne peut pas la décoder</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>elle est endommagée ou dans un format non pris en charge</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>une partie de ses données d'image manque (le fichier est endommagé ou tronqué)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>La photo « %1 » ne peut pas être ouverte : avec %2 × %3 pixels, elle dépasse les %4 mégapixels acceptés par ce programme.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Ombres écrêtées : %1
Hautes lumières écrêtées : %2
Clic droit pour afficher les canaux rouge, vert et bleu.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminance, rouge, vert et bleu</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Tonalité</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Hautes lumières et ombres</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Un look doit avoir un nom.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Un look nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Le look « %1 » n’a pas pu être supprimé : %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Le look « %1 » ne peut pas être utilisé : %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>doit être un nombre entier</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>doit être compris entre %1 et %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>doit valoir true ou false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>doit être un nombre compris entre %1 et %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Le look « %1 » ne peut pas être utilisé : ce n’est pas un fichier de look (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>aucun objet JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>doit valoir &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>doit être un objet</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Le look « %1 » ne peut pas être utilisé : sa version de format %2 est inconnue (ce programme lit la version %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Le look n’a pas pu être enregistré dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Le look « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Exporter une image HDR</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Luminance de crête :</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>L&apos;image est créée à partir de la carte de radiance de la fusion, pour les écrans HDR. Les styles et les curseurs sont des retouches 8 bits et ne s&apos;y appliquent pas.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>La bibliothèque AVIF de ce système n&apos;a pas d&apos;encodeur.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>L&apos;image n&apos;a pas pu être encodée en AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>L&apos;image n&apos;a pas pu être encodée en JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Il n&apos;y a pas de carte de radiance à exporter.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Mémoire insuffisante pour encoder l&apos;image.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Une image HDR s&apos;enregistre en fichier AVIF (.avif) ou JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>La luminance de crête doit être comprise entre 400 et 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>L&apos;image n&apos;a pas pu être encodée (%1).</translation>
    </message>
</context>
</TS>
