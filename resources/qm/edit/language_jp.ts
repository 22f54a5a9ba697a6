<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF をエクスポート</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>アイコン作成</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI 超解像</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>押している間、元の画像を表示します。</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>一括変換</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>現在のファイルを開けません。破損しているか、サポートされていない形式です。</translation>
    </message>
    <message>
        <source>This change could not be previewed: there is not enough memory. The picture shown does not carry the latest settings.</source>
        <translation>この変更をプレビューできませんでした: メモリが不足しています。表示中の画像には最新の設定が反映されていません。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>変換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>ファイルのエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>削除してもよろしいですか？（元のファイルは保持されます。）</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>出力先：</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>オプション：</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>形式：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>圧縮：</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW 圧縮</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>表示時間：</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>変換設定を適用</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>現在のフレームをエクスポート</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>すべてのフレームをエクスポート</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>アニメーションとしてエクスポート</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>選択したフォルダーは存在しません。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>選択したフォルダーには書き込み権限がありません。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 は既に存在します。置き換えますか？</translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X 座標：</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y 座標：</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>縦横比</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>正方形</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 を書き込めません</translation>
    </message>
</context>
</TS>
