<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Gerçek Boyut</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Pencereye Sığdır</translation>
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
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Ürünle İlgili Sık Sorulan Sorular</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Müşteri Hizmetleriyle İletişime Geçin</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Dil başarıyla değiştirildi, lütfen uygulamayı yeniden başlatın.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Seçilen görüntü açılamıyor. Görüntü hasarlı ya da desteklenmiyor.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>Üzgünüz, setteki tüm fotoğrafların çözünürlüğü aynı olmalıdır.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>HDR görüntü oluşturulamadı.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Değişikliklerinizi kaydetmezseniz kaybolacaktır.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Sürüm: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Son açılanlar</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menüyü temizle</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Bu setin fotoğrafları artık eski yerlerinde değil; set menüden kaldırıldı.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Setin artık eski yerinde olmayan fotoğrafları dışarıda bırakıldı: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Fotoğraf %1 / %2 çözülüyor…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Hizalanıyor…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Birleştiriliyor…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Ton eşleme…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 geri al</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 yinele</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Görünümü Kaydet…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Görünüm İçe Aktar…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Tek Fotoğraf Modu</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Basamaklama Modu</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe Aktar</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Fotoğrafları Kaldır</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Tek fotoğraf modu.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Basamaklama modu.&#xd;
Lütfen farklı pozlamalara sahip 3 veya daha fazla fotoğraf seçin.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>Tek fotoğraf modunda yalnızca bir fotoğraf seçmeniz yeterlidir.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>Basamaklama modunda farklı pozlamalara sahip en az 3 fotoğraf seçmeniz gerekir.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Hayaletleri kaldır</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Pozlar arasında hareket eden insanları, yaprakları veya araçları dışarıda bırak.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Değişikliklerinizi kaydetmezseniz kaybolacaktır.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Doygunluk</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Renk Filtresi</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Vinyet</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Vurgular</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Gölgeler</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Canlılık</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Renk tonu</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Keskinlik</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Bulanıklık</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opaklık</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Miktar</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Parlaklık gürültüsü</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Renk gürültüsü</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Akıllı ton</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Görüntü parlaklığı</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR gürültü azaltma</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Renk iyileştirme</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Renk düzeltme</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Ayrıntı iyileştirme</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Kontrast iyileştirme</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Düşük kontrast</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Orta düşük kontrast</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Orta yüksek kontrast</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Yüksek kontrast</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Orijinale dön</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>Pencereye sığdır</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Gerçek boyut</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>Önce / Sonra</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Orijinali göster</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efektler</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Önizleme: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Tam boyut: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Tam boyutlu görüntü tamamlanıyor...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Görünümü Kaydet…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Geçerli ayarları kendi görünümünüz olarak kaydedin</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Görünüm İçe Aktar…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Görünümlerinize bir görünüm dosyası ekleyin</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Görünümü Dışa Aktar</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Görünüm dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Görünüm İçe Aktar</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>“%1” adlı bir görünüm zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Görünümü Kaydet</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>Bir görünümün adı olmalıdır.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Görünümü Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>“%1” görünümü silinsin mi?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Yeniden Adlandır…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa Aktar…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Sıfırla</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Dosya Aç</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Dosyayı Kaydet</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Orijinal</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Süper doğa</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Sihir</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Daha soğuk</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Taze</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Mavi gökyüzü</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Resimsel</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>S/B</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Süper S/B</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Eski fotoğraf</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG kalitesi:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF sıkıştırma:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Işıma haritasını dışa aktar…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Bu sayfayı göstermek için bir web tarayıcısı başlatılamadı. Sayfayı kendiniz açabilirsiniz:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>HDR görüntüsünü dışa aktar…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>HDR görüntüsü dışa aktarılıyor…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Fotoğrafları veya klasörleri buraya bırakın ya da fotoğraf eklemek için İçe Aktar’a tıklayın.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Türü desteklenmediği için atlanan dosyalar: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Açılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Işıma haritası Radiance (.hdr) veya OpenEXR (.exr) dosyası olarak kaydedilir.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Dışa aktarılacak bir ışıma haritası yok.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Işıma haritası kodlanamadı.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Işıma haritasını kodlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>&quot;%1&quot; normal bir dosya değil; sonuç için başka bir ad seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>&quot;%1&quot;, sonucun yapıldığı &quot;%2&quot; fotoğrafıdır; asla üzerine yazılmaz. Sonuç için başka bir ad seçin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>&quot;%1&quot; kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>disk dolu ya da klasör salt okunur olabilir</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Görüntü TIFF olarak kodlanamadı.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Görüntüyü kodlamak için yeterli bellek yok.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>&quot;%1&quot; fotoğrafı açılamıyor: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>RAW okuyucu onu çözemiyor</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>hasarlı ya da desteklenmeyen bir biçimde</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>görüntü verisinin bir kısmı eksik (dosya hasarlı ya da yarım kalmış)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>&quot;%1&quot; fotoğrafı açılamıyor: %2 × %3 piksel ile bu programın kabul ettiği %4 megapikseli aşıyor.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Kırpılan gölgeler: %1
Kırpılan parlak alanlar: %2
Kırmızı, yeşil ve mavi kanalları göstermek için sağ tıklayın.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Parlaklık, kırmızı, yeşil ve mavi</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Vurgular ve gölgeler</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Gürültü azaltma</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Renk</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>Bir görünümün adı olmalıdır.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>“%1” adlı bir görünüm zaten var.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>“%1” görünümü kaldırılamadı: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>“%1” görünümü kullanılamıyor: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>%1 ile %2 arasında olmalıdır</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>true veya false olmalıdır</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>%1 ile %2 arasında bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>“%1” görünümü kullanılamıyor: bir görünüm dosyası değil (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>JSON nesnesi yok</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>&quot;velmora-look&quot; olmalıdır</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>bir nesne olmalıdır</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>“%1” görünümü kullanılamıyor: %2 biçim sürümü bilinmiyor (bu program %3 sürümünü okur).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(yok)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Görünüm “%1” konumuna kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>“%1” görünümü açılamıyor: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>HDR görüntüsünü dışa aktar</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Biçim:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Tepe parlaklık:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>Görüntü, HDR ekranlar için birleştirmenin ışıma haritasından oluşturulur. Görünümler ve kaydırıcılar 8 bitlik düzenlemelerdir ve ona uygulanmaz.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>Bu sistemin AVIF kitaplığında kodlayıcı yok.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Görüntü AVIF olarak kodlanamadı (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Görüntü JPEG XL olarak kodlanamadı.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Dışa aktarılacak ışıma haritası yok.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Görüntüyü kodlamak için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>HDR görüntüsü AVIF (.avif) veya JPEG XL (.jxl) dosyası olarak kaydedilir.</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Tepe parlaklık 400 ile 10000 cd/m² arasında olmalıdır.</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Görüntü kodlanamadı (%1).</translation>
    </message>
</context>
</TS>
