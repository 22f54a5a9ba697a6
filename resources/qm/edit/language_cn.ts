<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>IDS_BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>匯出 PDF</translation>
    </message>
    <message>
        <source>Icon Composer</source>
        <translation>圖示編輯器</translation>
    </message>
    <message>
        <source>AI Super Resolution</source>
        <translation>AI 超解析度</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Press to show original image.</source>
        <translation>按住以顯示原始圖片。</translation>
    </message>
    <message>
        <source>Batch Convert</source>
        <translation>批次轉換</translation>
    </message>
    <message>
        <source>IDS_PIX</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>The current file cannot be opened. It is either damaged or unsupported.</source>
        <translation>無法開啟目前的檔案。檔案可能已損壞或不受支援。</translation>
    </message>
    <message>
        <source>This change could not be previewed: there is not enough memory. The picture shown does not carry the latest settings.</source>
        <translation>無法預覽此變更：記憶體不足。畫面上的圖片並未套用最新的設定。</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to export file.</source>
        <translation>匯出檔案失敗。</translation>
    </message>
    <message>
        <source>Are you sure you want to remove it? (The original file will be retained.)</source>
        <translation>確定要移除嗎？（原始檔案將會保留。）</translation>
    </message>
    <message>
        <source>Do not show again</source>
        <translation>不再顯示</translation>
    </message>
</context>
<context>
    <name>IQExportDialog</name>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>輸出：</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>IDS_NAME</source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>IDS_OPTION</source>
        <translation>選項：</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>壓縮：</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW 壓縮</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>品質：</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>持續時間：</translation>
    </message>
    <message>
        <source>IDS_APPLY_SETTINGS</source>
        <translation>套用轉換設定</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>IDS_EXPORT</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>IDS_EXPORT_CURRENT_FRAME</source>
        <translation>匯出目前影格</translation>
    </message>
    <message>
        <source>IDS_EXPORT_ALL_FRAME</source>
        <translation>匯出所有影格</translation>
    </message>
    <message>
        <source>IDS_EXPORT_AS_ANIMATION</source>
        <translation>匯出為動畫</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>所選的資料夾不存在。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>您選擇的資料夾沒有寫入權限。</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。要取代它嗎？</translation>
    </message>
</context>
<context>
    <name>IQCropDialog</name>
    <message>
        <source>Crop</source>
        <translation>裁切</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選取範圍</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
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
        <translation>比例</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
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
        <translation>無法寫入 %1</translation>
    </message>
</context>
</TS>
