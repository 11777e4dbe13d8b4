<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>結束(&amp;Q)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>符合視窗大小</translation>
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
        <translation>放大</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>產品常見問題</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>聯絡客服</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>語言已成功切換，請重新啟動應用程式。</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>無法開啟所選的影像。影像可能已損毀，或格式不受支援。</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>抱歉，同一組中每張相片的解析度必須相同。</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>無法建立 HDR 影像。</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>若不儲存，您所做的變更將會遺失。</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>版本：%1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>清除選單</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>此組相片已不在原處；已從選單中移除。</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>已略過此組中不在原處的相片：%1。</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>正在解碼相片 %1／%2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>正在對齊…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>正在合併…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>正在色調對應…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>復原 %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>重做 %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>保存风格…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>导入风格…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>單張相片模式</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>包圍曝光模式</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>移除相片</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>單張相片模式。</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>包圍曝光模式。&#xd;
請選取 3 張以上不同曝光的相片。</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>單張相片模式只需選取一張相片。</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>包圍曝光模式需選取至少 3 張不同曝光的相片。</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>去除鬼影</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>排除在各次曝光之間移動的人物、樹葉或車輛。</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>若不儲存，您所做的變更將會遺失。</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>飽和度</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>色彩濾鏡</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>暈影</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>亮部</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>暗部</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>自然飽和度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽瑪</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色溫</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>色調</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>銳利度</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>模糊</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>亮度雜訊</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>色彩雜訊</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>智慧色調</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>影像光彩</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR 降噪</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>色彩增強</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>色彩校正</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>細節增強</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>對比增強</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>低對比</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>中低對比</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>中高對比</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>高對比</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>還原為原始影像</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>符合視窗</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>實際大小</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>之前 / 之後</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>檢視原始影像</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>预览：%1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>全尺寸：%1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>正在完成全尺寸图像...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>保存风格…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>将当前设置保存为自己的风格</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>导入风格…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>将风格文件添加到您的风格中</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>导出风格</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>风格文件 (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>导入风格</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>名为“%1”的风格已存在。要替换吗？</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>保存风格</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>风格需要一个名称。</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>重命名风格</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>删除风格“%1”？</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>重命名…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>导出…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>重設</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>經典</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>超自然</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>魔幻</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>冷色調</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>清新</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>藍天</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>繪畫風</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>超級黑白</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>老照片</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG 品質：</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF 壓縮：</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>匯出輻射圖…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>無法啟動網頁瀏覽器來顯示此頁面。您可以自行開啟：
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>匯出 HDR 影像…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>正在匯出 HDR 影像…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>將照片或資料夾拖放到這裡，或按一下「匯入」以加入照片。</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>因檔案類型不受支援而略過的檔案：%1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
無法開啟：%2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>輻射圖會儲存為 Radiance (.hdr) 或 OpenEXR (.exr) 檔案。</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>沒有可匯出的輻射圖。</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>無法編碼輻射圖。</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>記憶體不足，無法編碼輻射圖。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>「%1」不是一般檔案；請為結果選擇其他名稱。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>「%1」是用來製作結果的相片「%2」；它絕不會被覆寫。請為結果選擇其他名稱。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>無法儲存「%1」：%2。</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>磁碟可能已滿或資料夾為唯讀</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>無法將影像編碼為 TIFF。</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>記憶體不足，無法編碼影像。</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>無法開啟相片「%1」：%2。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是一般檔案</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>相機 RAW 讀取器無法解碼它</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>它已損壞或格式不受支援</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>部分影像資料遺失（檔案已損壞或不完整）</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>無法開啟相片「%1」：%2 × %3 像素，超過本程式接受的 %4 百萬像素。</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>暗部裁切：%1
亮部裁切：%2
按右鍵可顯示紅、綠、藍色版。</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>亮度、紅、綠、藍</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>色调</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>高光和阴影</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>降噪</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>风格需要一个名称。</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>名为“%1”的风格已存在。</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>无法删除风格“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>无法使用风格“%1”：%2 %3。</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>必须是整数</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>必须在 %1 到 %2 之间</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>必须是 true 或 false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>必须是 %1 到 %2 之间的数字</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>无法使用风格“%1”：它不是风格文件（%2）。</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>没有 JSON 对象</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>必须是 &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>必须是对象</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>无法使用风格“%1”：格式版本 %2 未知（本程序读取版本 %3）。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>无法将风格保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>无法打开风格“%1”：%2。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>匯出 HDR 影像</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>峰值亮度：</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>此影像由合併的輻射圖製成，供 HDR 螢幕顯示。風格與滑桿屬於 8 位元編輯，不套用於此影像。</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>此系統的 AVIF 程式庫沒有編碼器。</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>無法將影像編碼為 AVIF（%1）。</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>無法將影像編碼為 JPEG XL。</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>沒有可匯出的輻射圖。</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>記憶體不足，無法編碼影像。</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>HDR 影像會儲存為 AVIF（.avif）或 JPEG XL（.jxl）檔案。</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>峰值亮度必須介於 400 到 10000 cd/m² 之間。</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>無法編碼影像（%1）。</translation>
    </message>
</context>
</TS>
