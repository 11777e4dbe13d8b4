<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Ficheiro</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar à janela</translation>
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
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Perguntas frequentes sobre o produto</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Contactar o apoio ao cliente</translation>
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
        <translation>O idioma foi alterado com êxito. Reinicie a aplicação.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Não é possível abrir a imagem selecionada. Está danificada ou não é suportada.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Lamentamos, mas todas as fotografias do conjunto têm de ter a mesma resolução.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Não foi possível criar a imagem HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>As alterações serão perdidas se não as guardar.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versão: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir recente</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Limpar menu</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>As fotografias deste conjunto já não estão onde estavam; foi removido do menu.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>As fotografias do conjunto que já não estão onde estavam foram deixadas de fora: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>A descodificar a fotografia %1 de %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>A alinhar…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>A fundir…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>A mapear tons…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Anular %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Refazer %1</translation>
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
        <translation>Modo de fotografia única</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Modo de bracketing</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Remover fotografias</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Modo de fotografia única.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Modo de bracketing.&#xd;
Selecione 3 ou mais fotografias com exposições diferentes.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>No modo de fotografia única, basta selecionar uma fotografia.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>No modo de bracketing, tem de selecionar pelo menos 3 fotografias com exposições diferentes.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Remover fantasmas</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Excluir pessoas, folhas ou carros que se moveram entre as exposições.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>As alterações serão perdidas se não as guardar.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Filtro de cor</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vinheta</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Realces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Vibração</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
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
        <translation>Desfocagem</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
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
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminância</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Crominância</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Tom inteligente</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Radiância da imagem</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>Redução de ruído HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Realce de cor</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Correção de cor</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Realce de detalhes</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Realce de contraste</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Contraste baixo</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Contraste médio-baixo</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Contraste médio-alto</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste alto</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Repor o original</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Antes / Depois</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Ver original</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Pré-visualização: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Tamanho real: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>A concluir a imagem em tamanho real...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Guardar estilo…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Guardar as definições atuais como um estilo próprio</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Importar estilo…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Adicionar um ficheiro de estilo aos seus estilos</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Exportar estilo</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Ficheiros de estilo (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Importar estilo</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Já existe um estilo chamado «%1». Substituí-lo?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Guardar estilo</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Um estilo precisa de um nome.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Mudar o nome do estilo</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Eliminar o estilo «%1»?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Mudar o nome…</translation>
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
        <translation>Repor</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Super natureza</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magia</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Mais frio</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Fresco</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Céu azul</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Pictórico</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>P/B</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Super P/B</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Foto antiga</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Qualidade JPEG:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>Compressão TIFF:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Exportar mapa de radiância…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Não foi possível iniciar um navegador web para mostrar esta página. Pode abri-la manualmente:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Exportar imagem HDR…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>A exportar a imagem HDR…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Arraste para aqui fotografias ou pastas, ou clique em Importar para adicionar fotografias.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Ficheiros ignorados porque o seu tipo não é suportado: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Não é possível abrir: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Um mapa de radiância é guardado como ficheiro Radiance (.hdr) ou OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Não existe nenhum mapa de radiância para exportar.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Não foi possível codificar o mapa de radiância.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Memória insuficiente para codificar o mapa de radiância.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; não é um ficheiro normal; escolha outro nome para o resultado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot; é a fotografia &quot;%2&quot; da qual o resultado é feito; nunca é substituída. Escolha outro nome para o resultado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>Não foi possível guardar &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>o disco pode estar cheio ou a pasta só de leitura</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Não foi possível codificar a imagem como TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Memória insuficiente para codificar a imagem.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>A fotografia &quot;%1&quot; não pode ser aberta: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>o leitor RAW não a consegue descodificar</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>está danificada ou num formato não suportado</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>falta parte dos dados da imagem (o ficheiro está danificado ou cortado)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>A fotografia &quot;%1&quot; não pode ser aberta: com %2 × %3 píxeis excede os %4 megapíxeis que este programa aceita.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Sombras cortadas: %1
Realces cortados: %2
Clique com o botão direito para mostrar os canais vermelho, verde e azul.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Luminância, vermelho, verde e azul</translation>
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
        <translation>Tom</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Realces e sombras</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Redução de ruído</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Um estilo precisa de um nome.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Já existe um estilo chamado «%1».</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Não foi possível remover o estilo «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Não é possível usar o estilo «%1»: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>tem de ser um número inteiro</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>tem de estar entre %1 e %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>tem de ser true ou false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>tem de ser um número entre %1 e %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Não é possível usar o estilo «%1»: não é um ficheiro de estilo (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>nenhum objeto JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>tem de ser &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>tem de ser um objeto</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Não é possível usar o estilo «%1»: a versão de formato %2 é desconhecida (este programa lê a versão %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhuma)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Não foi possível guardar o estilo em «%1»: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Não é possível abrir o estilo «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Exportar imagem HDR</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Brilho máximo:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>A imagem é criada a partir do mapa de radiância da fusão, para ecrãs HDR. Os estilos e os controlos deslizantes são edições de 8 bits e não se aplicam.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>A biblioteca AVIF deste sistema não tem codificador.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Não foi possível codificar a imagem como AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Não foi possível codificar a imagem como JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Não há nenhum mapa de radiância para exportar.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Memória insuficiente para codificar a imagem.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>Uma imagem HDR é guardada como ficheiro AVIF (.avif) ou JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>O brilho máximo tem de estar entre 400 e 10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Não foi possível codificar a imagem (%1).</translation>
    </message>
</context>
</TS>
