<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Реальный размер</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>По размеру окна</translation>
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
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>Онлайн-справка</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>Часто задаваемые вопросы о продукте</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>Связаться со службой поддержки</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>Язык успешно изменён. Перезапустите приложение.</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>Не удаётся открыть выбранное изображение. Файл повреждён или его формат не поддерживается.</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>К сожалению, все снимки в серии должны иметь одинаковое разрешение.</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>Не удалось создать HDR-изображение.</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Очистить меню</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>Фотографий этого набора больше нет на прежнем месте; он удалён из меню.</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>Пропущены фотографии набора, которых больше нет на прежнем месте: %1.</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>Декодирование фото %1 из %2…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>Выравнивание…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>Слияние…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>Тональная компрессия…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Сохранить стиль…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Импортировать стиль…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>Режим одного снимка</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>Режим брекетинга</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>Удалить снимки</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>Режим одного снимка.</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>Режим брекетинга.&#xd;
Выберите 3 или более снимков с разной экспозицией.</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>В режиме одного снимка достаточно выбрать один снимок.</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>В режиме брекетинга необходимо выбрать не менее 3 снимков с разной экспозицией.</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>Удалить призраки</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>Исключить людей, листву или машины, сместившиеся между снимками.</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>Если не сохранить изменения, они будут потеряны.</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>Цветовой фильтр</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>Виньетирование</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Света</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>Сочность</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Резкость</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Размытие</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сила</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Яркостный шум</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>Цветовой шум</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>Умный тон</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>Сияние изображения</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>Шумоподавление HDR</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>Усиление цвета</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>Коррекция цвета</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>Усиление деталей</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>Усиление контраста</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>Низкий контраст</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>Ниже среднего</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>Выше среднего</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Высокий контраст</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>Вернуть оригинал</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>По размеру окна</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Фактический размер</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>До / После</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>Показать оригинал</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>Предпросмотр: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>Полный размер: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>Завершение изображения в полном размере...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>Сохранить стиль…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>Сохранить текущие настройки как собственный стиль</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>Импортировать стиль…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>Добавить файл стиля к вашим стилям</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>Экспорт стиля</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>Файлы стилей (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>Импорт стиля</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Стиль с названием «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>Сохранить стиль</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>У стиля должно быть название.</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>Переименовать стиль</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>Удалить стиль «%1»?</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Экспортировать…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Классика</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>Супер-природа</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Магия</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>Холоднее</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>Свежесть</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Голубое небо</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>Живопись</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>Ч/Б</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>Супер Ч/Б</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>Старое фото</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>Качество JPEG:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>Сжатие TIFF:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>Экспорт карты яркости…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>Не удалось запустить веб-браузер для показа этой страницы. Вы можете открыть её сами:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>Экспорт HDR-изображения…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>Экспорт HDR-изображения…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>Перетащите сюда фотографии или папки либо нажмите «Импорт», чтобы добавить фотографии.</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>Файлы пропущены, так как их тип не поддерживается: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
Не удаётся открыть: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>Карта яркости сохраняется в файл Radiance (.hdr) или OpenEXR (.exr).</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Нет карты яркости для экспорта.</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>Не удалось закодировать карту яркости.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>Недостаточно памяти для кодирования карты яркости.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>«%1» — не обычный файл; выберите другое имя для результата.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>«%1» — это фотография «%2», из которой сделан результат; она никогда не перезаписывается. Выберите другое имя для результата.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>Не удалось сохранить «%1»: %2.</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>возможно, диск заполнен или папка доступна только для чтения</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>Не удалось закодировать изображение в TIFF.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Недостаточно памяти для кодирования изображения.</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Не удаётся открыть фотографию «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>модуль чтения RAW не может её декодировать</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>она повреждена или в неподдерживаемом формате</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>часть данных изображения отсутствует (файл повреждён или обрезан)</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>Не удаётся открыть фотографию «%1»: при %2 × %3 пикселей она больше %4 мегапикселей, которые принимает программа.</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>Обрезанные тени: %1
Обрезанные света: %2
Щёлкните правой кнопкой, чтобы показать красный, зелёный и синий каналы.</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>Яркость, красный, зелёный и синий</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>Тон</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>Света и тени</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>Шумоподавление</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>У стиля должно быть название.</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>Стиль с названием «%1» уже существует.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>Не удалось удалить стиль «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>Стиль «%1» нельзя использовать: %2 %3.</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>должно быть целым числом</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>должно быть от %1 до %2</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>должно быть true или false</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>должно быть числом от %1 до %2</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>Стиль «%1» нельзя использовать: это не файл стиля (%2).</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>нет объекта JSON</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>должно быть &quot;velmora-look&quot;</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>должно быть объектом</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>Стиль «%1» нельзя использовать: версия формата %2 неизвестна (программа читает версию %3).</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить стиль в «%1»: %2.</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Не удалось открыть стиль «%1»: %2.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>Экспорт HDR-изображения</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>Пиковая яркость:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>Изображение создаётся из карты яркости объединения для HDR-экранов. Стили и ползунки — это 8-битная обработка, и к нему они не применяются.</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>В библиотеке AVIF этой системы нет кодировщика.</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>Не удалось закодировать изображение в AVIF (%1).</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>Не удалось закодировать изображение в JPEG XL.</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>Нет карты яркости для экспорта.</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>Недостаточно памяти для кодирования изображения.</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>HDR-изображение сохраняется в файл AVIF (.avif) или JPEG XL (.jxl).</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>Пиковая яркость должна быть от 400 до 10000 кд/м².</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>Не удалось закодировать изображение (%1).</translation>
    </message>
</context>
</TS>
