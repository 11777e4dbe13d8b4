<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MainWindow</name>
    <message>
        <source>IDS_FILE</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>IDS_VIEW</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ウィンドウに合わせる</translation>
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
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>IDS_MENU_ZOOMOUT</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>IDS_HELP</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_ONLINE_HELP</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>IDS_MENU_FAQ</source>
        <translation>製品に関するよくある質問</translation>
    </message>
    <message>
        <source>IDS_MENU_CCS</source>
        <translation>カスタマーサービスへのお問い合わせ</translation>
    </message>
    <message>
        <source>IDS_ABOUT</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language is switched successfully, please restart your application.</source>
        <translation>言語を切り替えました。アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>IDS_READ_FAILED</source>
        <translation>選択した画像を開けません。画像が破損しているか、サポートされていない形式です。</translation>
    </message>
    <message>
        <source>IDS_SAME_SIZE</source>
        <translation>申し訳ありませんが、セット内のすべての写真の解像度を同じにする必要があります。</translation>
    </message>
    <message>
        <source>IDS_ERROR</source>
        <translation>HDR 画像を作成できませんでした。</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>バージョン: %1</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったセット</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>メニューをクリア</translation>
    </message>
    <message>
        <source>The photos of this set are no longer where they were; it was removed from the menu.</source>
        <translation>このセットの写真は元の場所にありません。メニューから削除しました。</translation>
    </message>
    <message>
        <source>Photos of this set that are no longer where they were were left out: %1.</source>
        <translation>元の場所にない写真を除外しました: %1。</translation>
    </message>
    <message>
        <source>Decoding photo %1 of %2…</source>
        <translation>写真 %1/%2 をデコード中…</translation>
    </message>
    <message>
        <source>Aligning…</source>
        <translation>位置合わせ中…</translation>
    </message>
    <message>
        <source>Merging…</source>
        <translation>合成中…</translation>
    </message>
    <message>
        <source>Tone mapping…</source>
        <translation>トーンマッピング中…</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>%1 をやり直す</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>ルックを保存…</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>ルックを読み込む…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Single Photo Mode</source>
        <translation>単写真モード</translation>
    </message>
    <message>
        <source>Bracketing Mode</source>
        <translation>ブラケット撮影モード</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>IDS_REMOVE_PHOTOS</source>
        <translation>写真を削除</translation>
    </message>
    <message>
        <source>IDS_NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Single photo mode.</source>
        <translation>単写真モード。</translation>
    </message>
    <message>
        <source>Bracketing Mode.&#xd;
Please select 3 or more photos with different exposures.</source>
        <translation>ブラケット撮影モード。&#xd;
露出の異なる写真を 3 枚以上選択してください。</translation>
    </message>
    <message>
        <source>For Single photo mode, you only need select one photo.</source>
        <translation>単写真モードでは、写真を 1 枚選択するだけで済みます。</translation>
    </message>
    <message>
        <source>For Bracketing mode, you need select at least 3 photos with different exposures.</source>
        <translation>ブラケット撮影モードでは、露出の異なる写真を 3 枚以上選択する必要があります。</translation>
    </message>
    <message>
        <source>Remove ghosts</source>
        <translation>ゴースト除去</translation>
    </message>
    <message>
        <source>Leave out people, leaves or cars that moved between the exposures.</source>
        <translation>露出の間に動いた人物、木の葉、車を除外します。</translation>
    </message>
</context>
<context>
    <name>LxAdjustingFrame</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>IDS_SAVE</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>IDS_SAVE_PROMPT</source>
        <translation>保存しないと、変更内容は失われます。</translation>
    </message>
    <message>
        <source>IDS_BRIGHTNESS</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>IDS_CONTRAST</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>IDS_SATURATION</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>IDS_COLOR_FILTER</source>
        <translation>カラーフィルター</translation>
    </message>
    <message>
        <source>IDS_VIGNETTING</source>
        <translation>周辺減光</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>シャドウ</translation>
    </message>
    <message>
        <source>Vibrance</source>
        <translation>自然な彩度</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>色温度</translation>
    </message>
    <message>
        <source>Tint</source>
        <translation>色かぶり補正</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>適用量</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Chrominance</source>
        <translation>色度</translation>
    </message>
    <message>
        <source>HDR</source>
        <translation>HDR</translation>
    </message>
    <message>
        <source>Smart Tone</source>
        <translation>スマートトーン</translation>
    </message>
    <message>
        <source>Image Radiance</source>
        <translation>イメージの輝き</translation>
    </message>
    <message>
        <source>HDR Denoise</source>
        <translation>HDR ノイズ除去</translation>
    </message>
    <message>
        <source>Color Enhancement</source>
        <translation>色の強調</translation>
    </message>
    <message>
        <source>Color Correction</source>
        <translation>色補正</translation>
    </message>
    <message>
        <source>Detail Enhancement</source>
        <translation>ディテールの強調</translation>
    </message>
    <message>
        <source>Contrast Enhancement</source>
        <translation>コントラストの強調</translation>
    </message>
    <message>
        <source>Low Contrast</source>
        <translation>低コントラスト</translation>
    </message>
    <message>
        <source>Medium Low Contrast</source>
        <translation>やや低いコントラスト</translation>
    </message>
    <message>
        <source>Medium  High Contrast</source>
        <translation>やや高いコントラスト</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>高コントラスト</translation>
    </message>
    <message>
        <source>Revert to Original</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Fit In</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Before / After</source>
        <translation>補正前 / 補正後</translation>
    </message>
    <message>
        <source>View Original</source>
        <translation>元の画像を表示</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Preview: %1</source>
        <translation>プレビュー: %1</translation>
    </message>
    <message>
        <source>Full size: %1</source>
        <translation>フルサイズ: %1</translation>
    </message>
    <message>
        <source>Finishing the full-size image...</source>
        <translation>フルサイズの画像を仕上げています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Save Look…</source>
        <translation>ルックを保存…</translation>
    </message>
    <message>
        <source>Save the current settings as a look of your own</source>
        <translation>現在の設定を自分のルックとして保存します</translation>
    </message>
    <message>
        <source>Import Look…</source>
        <translation>ルックを読み込む…</translation>
    </message>
    <message>
        <source>Add a look file to your looks</source>
        <translation>ルックファイルをルックに追加します</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Export Look</source>
        <translation>ルックを書き出す</translation>
    </message>
    <message>
        <source>Look files (*.json)</source>
        <translation>ルックファイル (*.json)</translation>
    </message>
    <message>
        <source>Import Look</source>
        <translation>ルックを読み込む</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists. Replace it?</source>
        <translation>「%1」という名前のルックはすでにあります。置き換えますか？</translation>
    </message>
    <message>
        <source>Save Look</source>
        <translation>ルックを保存</translation>
    </message>
    <message>
        <source>A look needs a name.</source>
        <translation>ルックには名前が必要です。</translation>
    </message>
    <message>
        <source>Rename Look</source>
        <translation>ルック名の変更</translation>
    </message>
    <message>
        <source>Delete the look &quot;%1&quot;?</source>
        <translation>ルック「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>名前を変更…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>書き出す…</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>IDS_RESTORE</source>
        <translation>リセット</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Super Nature</source>
        <translation>スーパーネイチャー</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>マジック</translation>
    </message>
    <message>
        <source>Cooler</source>
        <translation>クール</translation>
    </message>
    <message>
        <source>Fresh</source>
        <translation>フレッシュ</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>青空</translation>
    </message>
    <message>
        <source>Painterly</source>
        <translation>絵画調</translation>
    </message>
    <message>
        <source>B/W</source>
        <translation>白黒</translation>
    </message>
    <message>
        <source>Super B/W</source>
        <translation>スーパー白黒</translation>
    </message>
    <message>
        <source>Old Photo</source>
        <translation>古い写真</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>JPEG quality:</source>
        <translation>JPEG 品質:</translation>
    </message>
    <message>
        <source>TIFF compression:</source>
        <translation>TIFF 圧縮:</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Export Radiance Map…</source>
        <translation>ラディアンスマップを書き出す…</translation>
    </message>
    <message>
        <source>No web browser could be started to show this page. You can open it yourself:
%1</source>
        <translation>このページを表示する Web ブラウザーを起動できませんでした。次の場所から直接開けます:
%1</translation>
    </message>
    <message>
        <source>Export HDR Image…</source>
        <translation>HDR 画像を書き出す…</translation>
    </message>
    <message>
        <source>Exporting the HDR image…</source>
        <translation>HDR 画像を書き出しています…</translation>
    </message>
</context>
<context>
    <name>LxTilesFrame</name>
    <message>
        <source>Drop photos or folders here, or click Import to add photos.</source>
        <translation>ここに写真やフォルダーをドロップするか、「読み込み」をクリックして写真を追加します。</translation>
    </message>
    <message>
        <source>Files skipped because their type is not supported: %1</source>
        <translation>形式がサポートされていないためスキップしたファイル: %1</translation>
    </message>
</context>
<context>
    <name>LxThumbsViewer</name>
    <message>
        <source>%1
Cannot be opened: %2</source>
        <translation>%1
開けません: %2</translation>
    </message>
</context>
<context>
    <name>LxImageExport</name>
    <message>
        <source>A radiance map is saved as a Radiance (.hdr) or OpenEXR (.exr) file.</source>
        <translation>ラディアンスマップは Radiance (.hdr) または OpenEXR (.exr) ファイルとして保存されます。</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>書き出すラディアンスマップがありません。</translation>
    </message>
    <message>
        <source>The radiance map could not be encoded.</source>
        <translation>ラディアンスマップをエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Not enough memory to encode the radiance map.</source>
        <translation>ラディアンスマップをエンコードするためのメモリが不足しています。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file; choose another name for the result.</source>
        <translation>「%1」は通常のファイルではありません。結果には別の名前を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the photo &quot;%2&quot; the result is made from; it is never written over. Choose another name for the result.</source>
        <translation>「%1」は結果の元になった写真「%2」です。上書きされることはありません。結果には別の名前を選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2.</source>
        <translation>「%1」を保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>the disk may be full or the folder read-only</source>
        <translation>ディスクがいっぱいか、フォルダーが読み取り専用の可能性があります</translation>
    </message>
    <message>
        <source>The image could not be encoded as TIFF.</source>
        <translation>画像を TIFF にエンコードできませんでした。</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>画像をエンコードするためのメモリが足りません。</translation>
    </message>
</context>
<context>
    <name>LxHDREngineController</name>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: %2.</source>
        <translation>写真「%1」を開けません: %2。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the camera RAW reader cannot decode it</source>
        <translation>RAW リーダーでデコードできません</translation>
    </message>
    <message>
        <source>it is damaged or in an unsupported format</source>
        <translation>破損しているか、対応していない形式です</translation>
    </message>
    <message>
        <source>part of its image data is missing (the file is damaged or cut short)</source>
        <translation>画像データの一部が欠けています（ファイルが破損しているか途中で切れています）</translation>
    </message>
    <message>
        <source>The photo &quot;%1&quot; cannot be opened: at %2 × %3 pixels it is larger than the %4 megapixels this program accepts.</source>
        <translation>写真「%1」を開けません: %2 × %3 ピクセルは、このプログラムが受け付ける %4 メガピクセルを超えています。</translation>
    </message>
</context>
<context>
    <name>QHistogramWidget</name>
    <message>
        <source>Shadows clipped: %1
Highlights clipped: %2
Right-click to show the red, green and blue channels.</source>
        <translation>シャドウのクリップ: %1
ハイライトのクリップ: %2
右クリックで赤・緑・青のチャンネルを表示します。</translation>
    </message>
    <message>
        <source>Luminance, Red, Green and Blue</source>
        <translation>輝度、赤、緑、青</translation>
    </message>
</context>
<context>
    <name>QWaitingDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>LxAdjustingTask</name>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Highlights and shadows</source>
        <translation>ハイライトとシャドウ</translation>
    </message>
    <message>
        <source>Noise reduction</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>カラー</translation>
    </message>
</context>
<context>
    <name>LxLookLibrary</name>
    <message>
        <source>A look needs a name.</source>
        <translation>ルックには名前が必要です。</translation>
    </message>
    <message>
        <source>A look named &quot;%1&quot; already exists.</source>
        <translation>「%1」という名前のルックはすでにあります。</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; could not be removed: %2.</source>
        <translation>ルック「%1」を削除できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>LxLookFile</name>
    <message>
        <source>The look &quot;%1&quot; cannot be used: %2 %3.</source>
        <translation>ルック「%1」は使用できません: %2 %3。</translation>
    </message>
    <message>
        <source>must be a whole number</source>
        <translation>は整数でなければなりません</translation>
    </message>
    <message>
        <source>must be from %1 to %2</source>
        <translation>は %1 から %2 の範囲でなければなりません</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>は true または false でなければなりません</translation>
    </message>
    <message>
        <source>must be a number from %1 to %2</source>
        <translation>は %1 から %2 の数値でなければなりません</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: it is not a look file (%2).</source>
        <translation>ルック「%1」は使用できません: ルックファイルではありません (%2)。</translation>
    </message>
    <message>
        <source>no JSON object</source>
        <translation>JSON オブジェクトがありません</translation>
    </message>
    <message>
        <source>must be &quot;velmora-look&quot;</source>
        <translation>は &quot;velmora-look&quot; でなければなりません</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>はオブジェクトでなければなりません</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be used: its format version %2 is not known (this program reads version %3).</source>
        <translation>ルック「%1」は使用できません: 形式バージョン %2 は不明です (このプログラムはバージョン %3 を読み込みます)。</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>The look could not be saved to &quot;%1&quot;: %2.</source>
        <translation>ルックを「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>The look &quot;%1&quot; cannot be opened: %2.</source>
        <translation>ルック「%1」を開けません: %2。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>LxHdrExportDialog</name>
    <message>
        <source>Export HDR Image</source>
        <translation>HDR 画像を書き出す</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Peak brightness:</source>
        <translation>ピーク輝度:</translation>
    </message>
    <message>
        <source>The image is made from the merge&apos;s radiance map for HDR screens. The looks and sliders are 8-bit edits and do not apply to it.</source>
        <translation>画像は HDR ディスプレイ用に、合成のラディアンスマップから作られます。ルックとスライダーは 8 ビットの編集なので適用されません。</translation>
    </message>
</context>
<context>
    <name>LxHdrExport</name>
    <message>
        <source>This system&apos;s AVIF library has no encoder.</source>
        <translation>このシステムの AVIF ライブラリにはエンコーダーがありません。</translation>
    </message>
    <message>
        <source>The image could not be encoded as AVIF (%1).</source>
        <translation>画像を AVIF にエンコードできませんでした (%1)。</translation>
    </message>
    <message>
        <source>The image could not be encoded as JPEG XL.</source>
        <translation>画像を JPEG XL にエンコードできませんでした。</translation>
    </message>
    <message>
        <source>There is no radiance map to export.</source>
        <translation>書き出すラディアンスマップがありません。</translation>
    </message>
    <message>
        <source>Not enough memory to encode the image.</source>
        <translation>画像をエンコードするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>An HDR image is saved as an AVIF (.avif) or JPEG XL (.jxl) file.</source>
        <translation>HDR 画像は AVIF (.avif) または JPEG XL (.jxl) ファイルとして保存されます。</translation>
    </message>
    <message>
        <source>The peak brightness must lie between 400 and 10000 cd/m².</source>
        <translation>ピーク輝度は 400 から 10000 cd/m² の範囲で指定してください。</translation>
    </message>
    <message>
        <source>The image could not be encoded (%1).</source>
        <translation>画像をエンコードできませんでした (%1)。</translation>
    </message>
</context>
</TS>
