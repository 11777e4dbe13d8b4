<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar a la ventana</translation>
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
        <translation>Acercar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Preguntas frecuentes sobre el producto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar con atención al cliente</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>El idioma se ha cambiado correctamente. Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>No se puede abrir la imagen seleccionada. Está dañada o no es compatible.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Lo sentimos, todas las fotos del conjunto deben tener la misma resolución.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>No se ha podido crear la imagen HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Si no guarda los cambios, se perderán.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recientes</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Las fotos de este conjunto ya no están donde estaban; se ha quitado del menú.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Se omitieron las fotos del conjunto que ya no están donde estaban: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Decodificando foto %1 de %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Alineando…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Fusionando…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Mapeando tonos…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Guardar estilo…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importar estilo…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Modo de foto única</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Modo de horquillado</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Quitar fotos</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Modo de foto única.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Modo de horquillado.&#xd;
Seleccione 3 o más fotos con distintas exposiciones.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>En el modo de foto única, solo tiene que seleccionar una foto.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>En el modo de horquillado, debe seleccionar al menos 3 fotos con distintas exposiciones.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Eliminar fantasmas</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Excluir personas, hojas o coches que se movieron entre las exposiciones.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Si no guarda los cambios, se perderán.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Filtro de color</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Viñeteado</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Iluminaciones</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Intensidad</translation>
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
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Crominancia</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Tono inteligente</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Resplandor de imagen</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>Reducción de ruido HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Realce de color</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Corrección de color</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Realce de detalles</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Realce de contraste</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Contraste bajo</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Contraste medio bajo</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Contraste medio alto</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste alto</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Volver al original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Antes / Después</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Vista previa: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Tamaño completo: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Terminando la imagen a tamaño completo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Guardar estilo…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Guardar los ajustes actuales como un estilo propio</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importar estilo…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Añadir un archivo de estilo a sus estilos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Exportar estilo</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Archivos de estilo (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importar estilo</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ya existe un estilo llamado «%1». ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Guardar estilo</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Un estilo necesita un nombre.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Cambiar nombre del estilo</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>¿Eliminar el estilo «%1»?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Súper natural</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Más frío</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Cielo azul</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Pictórico</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>B/N</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Súper B/N</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Foto antigua</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Calidad JPEG:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>Compresión TIFF:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Exportar mapa de radiancia…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>No se pudo iniciar ningún navegador web para mostrar esta página. Puede abrirla usted mismo:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Exportar imagen HDR…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Exportando la imagen HDR…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Arrastre aquí fotos o carpetas, o haga clic en Importar para añadir fotos.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Archivos omitidos porque su tipo no es compatible: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
No se puede abrir: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Un mapa de radiancia se guarda como archivo Radiance (.hdr) u OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>No hay ningún mapa de radiancia para exportar.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>No se pudo codificar el mapa de radiancia.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>No hay memoria suficiente para codificar el mapa de radiancia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; no es un archivo normal; elija otro nombre para el resultado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; es la foto &quot;%2&quot; de la que se hace el resultado; nunca se sobrescribe. Elija otro nombre para el resultado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>No se pudo guardar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>puede que el disco esté lleno o la carpeta sea de solo lectura</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>No se pudo codificar la imagen como TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>No hay memoria suficiente para codificar la imagen.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir la foto &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>el lector RAW no puede decodificarla</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>está dañada o en un formato no admitido</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>falta parte de los datos de la imagen (el archivo está dañado o cortado)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>No se puede abrir la foto &quot;%1&quot;: con %2 × %3 píxeles supera los %4 megapíxeles que acepta este programa.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Sombras recortadas: %1
Luces recortadas: %2
Haga clic derecho para mostrar los canales rojo, verde y azul.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminancia, rojo, verde y azul</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Luces y sombras</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Reducción de ruido</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Un estilo necesita un nombre.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Ya existe un estilo llamado «%1».</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>No se pudo eliminar el estilo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>No se puede usar el estilo «%1»: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>debe ser un número entero</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>debe ser true o false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>debe ser un número entre %1 y %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>No se puede usar el estilo «%1»: no es un archivo de estilo (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>no hay ningún objeto JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>debe ser &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>debe ser un objeto</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>No se puede usar el estilo «%1»: su versión de formato %2 es desconocida (este programa lee la versión %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar el estilo en «%1»: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir el estilo «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Exportar imagen HDR</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Brillo máximo:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>La imagen se crea a partir del mapa de radiancia de la fusión, para pantallas HDR. Los estilos y los controles deslizantes son ediciones de 8 bits y no se aplican.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>La biblioteca AVIF de este sistema no tiene codificador.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>No se pudo codificar la imagen como AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>No se pudo codificar la imagen como JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>No hay ningún mapa de radiancia para exportar.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>No hay memoria suficiente para codificar la imagen.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Una imagen HDR se guarda como archivo AVIF (.avif) o JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>El brillo máximo debe estar entre 400 y 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>No se pudo codificar la imagen (%1).</translation>
    </message>
</context>
</TS>
