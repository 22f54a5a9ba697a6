<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>الطابعة:</translation>
    </message>
    <message>
        <source>&lt;No printers found&gt;</source>
        <translation>&lt;لم يتم العثور على طابعات&gt;</translation>
    </message>
    <message>
        <source>Page orientation:</source>
        <translation>اتجاه الصفحة:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>وضع الألوان:</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>تدرج رمادي</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>ملون</translation>
    </message>
    <message>
        <source>Fit to page</source>
        <translation>ملاءمة للصفحة</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose pdf location</source>
        <translation>اختر موقع ملف PDF</translation>
    </message>
    <message>
        <source>Print failed.</source>
        <translation>فشلت الطباعة.</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>فشل الحفظ.</translation>
    </message>
</context>
<context>
    <name>IQIconComposerDialog</name>
    <message>
        <source>Icon Composer</source>
        <translation>منشئ الأيقونات</translation>
    </message>
    <message>
        <source>Include icon size:</source>
        <translation>تضمين حجم الأيقونة:</translation>
    </message>
    <message>
        <source>Quality might be low.</source>
        <translation>قد تكون الجودة منخفضة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save Icon</source>
        <translation>حفظ الأيقونة</translation>
    </message>
    <message>
        <source>Save failed.</source>
        <translation>فشل الحفظ.</translation>
    </message>
</context>
<context>
    <name>IQEditingFrame</name>
    <message>
        <source>The width and height of the image are not equal, please resize it and try again.</source>
        <translation>عرض الصورة وارتفاعها غير متساويين، يرجى تغيير حجمها والمحاولة مرة أخرى.</translation>
    </message>
</context>
</TS>
