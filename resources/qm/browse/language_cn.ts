<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>IQImageBrowserFrame</name>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>轉換</translation>
    </message>
    <message>
        <source>Convert Selected Images</source>
        <translation>轉換所選圖片</translation>
    </message>
    <message>
        <source>Convert All Images</source>
        <translation>轉換所有圖片</translation>
    </message>
    <message>
        <source>Photo(s)</source>
        <translation>張相片</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>批次重新命名</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename failed.</source>
        <translation>重新命名失敗。</translation>
    </message>
</context>
<context>
    <name>QToolBoxWidget</name>
    <message>
        <source>Turn On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FileInfoFrame</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>直方圖</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Document Type</source>
        <translation>文件類型</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>檔案大小</translation>
    </message>
    <message>
        <source>File creation</source>
        <translation>檔案建立時間</translation>
    </message>
    <message>
        <source>File modification</source>
        <translation>檔案修改時間</translation>
    </message>
    <message>
        <source>Image size</source>
        <translation>影像尺寸</translation>
    </message>
    <message>
        <source>Maker</source>
        <translation>製造商</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>曝光時間</translation>
    </message>
    <message>
        <source>F Number</source>
        <translation>光圈值</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO 感光度</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>閃光燈</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦距</translation>
    </message>
    <message>
        <source>Animation</source>
        <translation>動畫</translation>
    </message>
</context>
<context>
    <name>IQBatchRenameDialog</name>
    <message>
        <source>Batch Rename</source>
        <translation>批次重新命名</translation>
    </message>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>前綴:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>後綴:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>新名稱:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>原始名稱</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>起始編號:</translation>
    </message>
    <message>
        <source>Option:</source>
        <translation>選項:</translation>
    </message>
    <message>
        <source>Rename files directly.</source>
        <translation>直接重新命名檔案。</translation>
    </message>
    <message>
        <source>Rename and copy files to folder.</source>
        <translation>重新命名並將檔案複製到資料夾。</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>新名稱</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>所選的資料夾不存在。</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>您選擇的資料夾沒有寫入權限。</translation>
    </message>
</context>
</TS>
