<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Fit In</translation>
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
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Online Help</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Product FAQ</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contact Customer Service</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>The language is switched successfully, please restart your application.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>The selected image cannot be opened. It is either damaged or unsupported.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Sorry, the source images resolution must be the same for each photo in the set.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Unable to create HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Clear Menu</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>The photos of this set are no longer where they were; it was removed from the menu.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Photos of this set that are no longer where they were were left out: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Decoding photo %1 of %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Aligning…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Merging…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Tone mapping…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Undo %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Redo %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Save Look…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Import Look…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Single Photo Mode</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Bracketing Mode</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Remove Photos</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Single photo mode.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>For Single photo mode, you only need select one photo.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>For Bracketing mode, you need select at least 3 photos with different exposures.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Remove ghosts</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Leave out people, leaves or cars that moved between the exposures.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Your changes will be lost if you don’t save them.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Color Filter</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vignetting</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Highlights</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Shadows</translation>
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
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Sharpness</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Blur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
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
        <translation>Smart Tone</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Image Radiance</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR Denoise</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Color Enhancement</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Color Correction</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Detail Enhancement</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Contrast Enhancement</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Low Contrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Medium Low Contrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Medium High Contrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>High Contrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Revert to Original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Fit In</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Actual Size</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Before / After</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>View Original</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Preview: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Full size: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Finishing the full-size image...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Save Look…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Save the current settings as a look of your own</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Import Look…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Add a look file to your looks</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Export Look</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Look files (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Import Look</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>A look named &quot;%1&quot; already exists. Replace it?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Save Look</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>A look needs a name.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Rename Look</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Delete the look &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Rename…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classic</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Super Nature</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Cooler</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresh</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blue Sky</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Painterly</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>B/W</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super B/W</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Old Photo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG quality:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF compression:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Export Radiance Map…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>No web browser could be started to show this page. You can open it yourself:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Export HDR Image…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Exporting the HDR image…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Drop photos or folders here, or click Import to add photos.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Files skipped because their type is not supported: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Cannot be opened: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>There is no radiance map to export.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>The radiance map could not be encoded.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Not enough memory to encode the radiance map.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; is not a regular file; choose another name for the result.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>&quot;%1&quot; could not be saved: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>the disk may be full or the folder read-only</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>The image could not be encoded as TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Not enough memory to encode the image.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>The photo &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>the camera RAW reader cannot decode it</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>it is damaged or in an unsupported format</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>part of its image data is missing (the file is damaged or cut short)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminance, Red, Green and Blue</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Highlights and shadows</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Noise reduction</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>A look needs a name.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>A look named &quot;%1&quot; already exists.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>The look &quot;%1&quot; could not be removed: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>The look &quot;%1&quot; cannot be used: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>must be a whole number</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>must be from %1 to %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>must be true or false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>must be a number from %1 to %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>no JSON object</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>must be &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>must be an object</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>The look could not be saved to &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>The look &quot;%1&quot; cannot be opened: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>it is not a regular file</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Export HDR Image</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Peak brightness:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>This system&apos;s AVIF library has no encoder.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>The image could not be encoded as AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>The image could not be encoded as JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>There is no radiance map to export.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Not enough memory to encode the image.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>The peak brightness must lie between 400 and 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>The image could not be encoded (%1).</translation>
    </message>
</context>
</TS>
