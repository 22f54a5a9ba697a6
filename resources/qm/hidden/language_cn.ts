<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>印表機：</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;找不到印表機&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>頁面方向：</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>色彩模式：</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>符合頁面大小</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>選擇 PDF 儲存位置</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>列印失敗。</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>儲存失敗。</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>圖示製作器</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>包含圖示尺寸：</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>品質可能較低。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>儲存圖示</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>儲存失敗。</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>圖片的寬度與高度不相等，請調整大小後再試一次。</translation>
    </message>
</context>
</TS>
