<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ملاءمة للنافذة</translation>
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
        <translation>تكبير</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>التعليمات عبر الإنترنت</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>الأسئلة الشائعة حول المنتج</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>الاتصال بخدمة العملاء</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>تم تغيير اللغة بنجاح، يرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>تعذّر فتح الصورة المحددة. إما أنها تالفة أو غير مدعومة.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>عذرًا، يجب أن تكون دقة جميع الصور في المجموعة متماثلة.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>تعذّر إنشاء صورة HDR.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>ستفقد التغييرات إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>الإصدار: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>فتح الأخيرة</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>مسح القائمة</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>لم تعد صور هذه المجموعة في مكانها؛ أُزيلت من القائمة.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>تُركت صور هذه المجموعة التي لم تعد في مكانها: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>فك ترميز الصورة %1 من %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>جارٍ المحاذاة…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>جارٍ الدمج…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>جارٍ تعيين الدرجات…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>إعادة %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>حفظ المظهر…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>استيراد مظهر…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>وضع الصورة الواحدة</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>وضع التعريض المتدرج</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>استيراد</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>إزالة الصور</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>وضع الصورة الواحدة.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>وضع التعريض المتدرج.&#xd;
يرجى تحديد 3 صور أو أكثر بدرجات تعريض مختلفة.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>في وضع الصورة الواحدة، يكفي تحديد صورة واحدة فقط.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>في وضع التعريض المتدرج، يجب تحديد 3 صور على الأقل بدرجات تعريض مختلفة.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>إزالة الأشباح</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>استبعاد الأشخاص أو أوراق الشجر أو السيارات التي تحركت بين اللقطات.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>ستفقد التغييرات إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>السطوع</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>التباين</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>التشبع</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>مرشح الألوان</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>تعتيم الحواف</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>الإضاءات</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>الظلال</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>الحيوية</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>جاما</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>درجة حرارة اللون</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>الصبغة</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>الحدة</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>التمويه</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>العتامة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المقدار</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>ضوضاء الإضاءة</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>ضوضاء الألوان</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>النغمة الذكية</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>إشراق الصورة</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>إزالة الضوضاء HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>تحسين الألوان</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>تصحيح الألوان</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>تحسين التفاصيل</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>تحسين التباين</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>تباين منخفض</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>تباين متوسط منخفض</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>تباين متوسط مرتفع</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>تباين مرتفع</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>العودة إلى الأصل</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ملاءمة النافذة</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>قبل / بعد</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>عرض الأصل</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>التأثيرات</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>معاينة: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>الحجم الكامل: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>جارٍ إنهاء الصورة بالحجم الكامل...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>حفظ المظهر…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>حفظ الإعدادات الحالية كمظهر خاص بك</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>استيراد مظهر…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>إضافة ملف مظهر إلى مظاهرك</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>تصدير المظهر</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>ملفات المظهر (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>استيراد مظهر</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>يوجد مظهر باسم &quot;%1&quot; بالفعل. هل تريد استبداله؟</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>حفظ المظهر</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>يحتاج المظهر إلى اسم.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>إعادة تسمية المظهر</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>هل تريد حذف المظهر &quot;%1&quot;؟</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>إعادة التسمية…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>تصدير…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>إعادة تعيين</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>فتح ملف</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>حفظ ملف</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>الأصل</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>كلاسيكي</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>طبيعة فائقة</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>سحري</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>أبرد</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>منعش</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>سماء زرقاء</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>لوحة فنية</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>أبيض وأسود</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>أبيض وأسود فائق</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>صورة قديمة</translation>
    </message>
    <message>
        <source>None</source>
        <translation>بلا</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>جودة JPEG:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>ضغط TIFF:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>تصدير خريطة الإشعاع…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>تعذّر تشغيل متصفح ويب لعرض هذه الصفحة. يمكنك فتحها بنفسك:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>تصدير صورة HDR…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>جارٍ تصدير صورة HDR…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>أفلت الصور أو المجلدات هنا، أو انقر على استيراد لإضافة صور.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>ملفات تم تخطيها لأن نوعها غير مدعوم: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
تعذّر الفتح: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>تُحفظ خريطة الإشعاع كملف Radiance ‏(.hdr) أو OpenEXR ‏(.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>لا توجد خريطة إشعاع لتصديرها.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>تعذّر ترميز خريطة الإشعاع.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>لا تتوفر ذاكرة كافية لترميز خريطة الإشعاع.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>„%1&quot; ليس ملفًا عاديًا؛ اختر اسمًا آخر للنتيجة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>„%1&quot; هي الصورة „%2&quot; التي صُنعت منها النتيجة؛ لا يُكتب فوقها أبدًا. اختر اسمًا آخر للنتيجة.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>تعذّر حفظ „%1&quot;: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>قد يكون القرص ممتلئًا أو المجلد للقراءة فقط</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>تعذّر ترميز الصورة بصيغة TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>لا توجد ذاكرة كافية لترميز الصورة.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>لا يمكن فتح الصورة „%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليست ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>لا يستطيع قارئ ملفات RAW فك ترميزها</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>تالفة أو بتنسيق غير مدعوم</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>جزء من بيانات الصورة مفقود (الملف تالف أو مقطوع)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>لا يمكن فتح الصورة „%1&quot;: بحجم %2 × %3 بكسل تتجاوز %4 ميغابكسل التي يقبلها هذا البرنامج.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>الظلال المقصوصة: %1
الإضاءات المقصوصة: %2
انقر بزر الفأرة الأيمن لعرض القنوات الأحمر والأخضر والأزرق.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>الإضاءة والأحمر والأخضر والأزرق</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>الدرجة اللونية</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>الإضاءات والظلال</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>تقليل التشويش</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>اللون</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>يحتاج المظهر إلى اسم.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>يوجد مظهر باسم &quot;%1&quot; بالفعل.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>تعذّرت إزالة المظهر &quot;%1&quot;: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>لا يمكن استخدام المظهر &quot;%1&quot;: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>يجب أن يكون عددًا صحيحًا</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>يجب أن يكون من %1 إلى %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>يجب أن يكون true أو false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>يجب أن يكون رقمًا من %1 إلى %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>لا يمكن استخدام المظهر &quot;%1&quot;: ليس ملف مظهر (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>لا يوجد كائن JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>يجب أن يكون &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>يجب أن يكون كائنًا</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>لا يمكن استخدام المظهر &quot;%1&quot;: إصدار التنسيق %2 غير معروف (يقرأ هذا البرنامج الإصدار %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>تعذّر حفظ المظهر في &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>لا يمكن فتح المظهر &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>تصدير صورة HDR</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>أقصى سطوع:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>تُنشأ الصورة من خريطة الإشعاع الناتجة عن الدمج، لشاشات HDR. الأنماط وأشرطة التمرير تعديلات بدقة 8 بت ولا تنطبق عليها.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>لا تحتوي مكتبة AVIF في هذا النظام على مُرمِّز.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>تعذّر ترميز الصورة بتنسيق AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>تعذّر ترميز الصورة بتنسيق JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>لا توجد خريطة إشعاع لتصديرها.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>لا توجد ذاكرة كافية لترميز الصورة.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>تُحفظ صورة HDR كملف AVIF (.avif) أو JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>يجب أن يكون أقصى سطوع بين 400 و10000 cd/m².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>تعذّر ترميز الصورة (%1).</translation>
    </message>
</context>
</TS>
