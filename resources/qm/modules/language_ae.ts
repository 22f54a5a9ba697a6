<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>IQResizeFrame</name>
    <message>
        <source>IDS_MODE</source>
        <translation>الوضع:</translation>
    </message>
    <message>
        <source>IDS_WIDTH</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_HEIGHT</source>
        <translation>الارتفاع:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION</source>
        <translation>الدقة:</translation>
    </message>
    <message>
        <source>IDS_RESOLUTION_DPI</source>
        <translation>بكسل/بوصة</translation>
    </message>
    <message>
        <source>IDS_ENLARGE_SMALL</source>
        <translation>تكبير الصور الصغيرة</translation>
    </message>
    <message>
        <source>IDS_BY_WIDTH</source>
        <translation>حسب العرض</translation>
    </message>
    <message>
        <source>IDS_BY_HEIGHT</source>
        <translation>حسب الارتفاع</translation>
    </message>
    <message>
        <source>IDS_BY_PERCENTAGE</source>
        <translation>نسبة مئوية</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>IDS_PERCENTAGE</source>
        <translation>النسبة المئوية:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>٪</translation>
    </message>
</context>
<context>
    <name>IQRenameFrame</name>
    <message>
        <source>IDS_BASIC_PREFIX</source>
        <translation>البادئة:</translation>
    </message>
    <message>
        <source>IDS_BASIC_SUFFIX</source>
        <translation>اللاحقة:</translation>
    </message>
    <message>
        <source>IDS_BASIC_NEWNAME</source>
        <translation>الاسم الجديد:</translation>
    </message>
    <message>
        <source>IDS_BASIC_START_WITH</source>
        <translation>البدء من:</translation>
    </message>
    <message>
        <source>Original name</source>
        <translation>الاسم الأصلي</translation>
    </message>
</context>
<context>
    <name>IQRotateFrame</name>
    <message>
        <source>IDS_BASIC_ROTATE_NO</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_LEFT</source>
        <translation>تدوير لليسار</translation>
    </message>
    <message>
        <source>IDS_BASIC_ROTATE_RIGHT</source>
        <translation>تدوير لليمين</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180°</translation>
    </message>
    <message>
        <source>Rotate:</source>
        <translation>التدوير:</translation>
    </message>
    <message>
        <source>Flip:</source>
        <translation>القلب:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
</context>
<context>
    <name>IQBorderFrame</name>
    <message>
        <source>IDS_BORDER_WIDTH</source>
        <translation>العرض:</translation>
    </message>
    <message>
        <source>IDS_PIXEL</source>
        <translation>بكسل</translation>
    </message>
    <message>
        <source>IDS_BORDER_COLOR</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
</context>
<context>
    <name>IQTextFrame</name>
    <message>
        <source>IDS_TEXT_FONT</source>
        <translation>الخط:</translation>
    </message>
    <message>
        <source>IDS_STYLE</source>
        <translation>النمط:</translation>
    </message>
    <message>
        <source>IDS_TEXT_COLOR</source>
        <translation>اللون:</translation>
    </message>
    <message>
        <source>IDS_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
    <message>
        <source>IDS_TEXT_SIZE</source>
        <translation>الحجم:</translation>
    </message>
    <message>
        <source>IDS_TEXT_ANGEL</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>IDS_TEXT_POSITION</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>س:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>ص:</translation>
    </message>
    <message>
        <source>IDS_NORMAL</source>
        <translation>عادي</translation>
    </message>
    <message>
        <source>IDS_BOLD</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>IDS_ITALIC</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>IDS_AUTO</source>
        <translation>تلقائي</translation>
    </message>
    <message>
        <source>IDS_FREE</source>
        <translation>حر</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>من عرض الصورة</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>IQImageStampFrame</name>
    <message>
        <source>Select Stamp</source>
        <translation>اختيار العلامة المائية</translation>
    </message>
    <message>
        <source>Remove Stamp</source>
        <translation>إزالة العلامة المائية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_OPACITY</source>
        <translation>العتامة:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_SCALE</source>
        <translation>المقياس:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_ANGEL</source>
        <translation>الزاوية:</translation>
    </message>
    <message>
        <source>IDS_IMAGE_POSITION</source>
        <translation>الموضع:</translation>
    </message>
    <message>
        <source>IDS_X</source>
        <translation>س:</translation>
    </message>
    <message>
        <source>IDS_Y</source>
        <translation>ص:</translation>
    </message>
    <message>
        <source>of image width</source>
        <translation>من عرض الصورة</translation>
    </message>
    <message>
        <source>of image height</source>
        <translation>من ارتفاع الصورة</translation>
    </message>
    <message>
        <source>of stamp</source>
        <translation>من حجم العلامة</translation>
    </message>
    <message>
        <source>IDS_OPEN_FAILED</source>
        <translation>فشل الفتح.</translation>
    </message>
    <message>
        <source>IDS_TOP_LEFT</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_LEFT</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message>
        <source>IDS_CENTER</source>
        <translation>الوسط</translation>
    </message>
    <message>
        <source>IDS_TOP_RIGHT</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_RIGHT</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message>
        <source>IDS_TOP_MIDDLE</source>
        <translation>أعلى الوسط</translation>
    </message>
    <message>
        <source>IDS_BOTTOM_CENTER</source>
        <translation>أسفل الوسط</translation>
    </message>
    <message>
        <source>IDS_CUSTOM</source>
        <translation>مخصص</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>IDS_SELECT_WATERMARK</source>
        <translation>اختيار علامة مائية</translation>
    </message>
</context>
<context>
    <name>QSettingsFrame</name>
    <message>
        <source>Add Preset</source>
        <translation>إضافة إعداد مسبق</translation>
    </message>
    <message>
        <source>Remove Preset</source>
        <translation>إزالة الإعداد المسبق</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصص</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Please input preset name:</source>
        <translation>الرجاء إدخال اسم الإعداد المسبق:</translation>
    </message>
    <message>
        <source>Please input preset name.</source>
        <translation>الرجاء إدخال اسم الإعداد المسبق.</translation>
    </message>
    <message>
        <source>A preset with this name already exists.</source>
        <translation>يوجد إعداد مسبق بهذا الاسم بالفعل.</translation>
    </message>
    <message>
        <source>Do you want to remove this preset?</source>
        <translation>هل تريد إزالة هذا الإعداد المسبق؟</translation>
    </message>
</context>
<context>
    <name>IQBatchDialog</name>
    <message>
        <source>Batch Convert</source>
        <translation>تحويل دفعة</translation>
    </message>
    <message>
        <source>IDS_OUTPUT</source>
        <translation>الإخراج:</translation>
    </message>
    <message>
        <source>IDS_SELECT</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>IDS_FORMAT</source>
        <translation>التنسيق:</translation>
    </message>
    <message>
        <source>IDS_QUALITY</source>
        <translation>الجودة:</translation>
    </message>
    <message>
        <source>IDS_DURATION</source>
        <translation>المدة:</translation>
    </message>
    <message>
        <source>IDS_OVERWRITE</source>
        <translation>استبدال الملفات الموجودة</translation>
    </message>
    <message>
        <source>IDS_CANCEL</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>IDS_CONVERT</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>الضغط:</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Image Type</source>
        <translation>نوع الصورة</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>حجم الصورة</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_EXIST</source>
        <translation>المجلد المحدد غير موجود.</translation>
    </message>
    <message>
        <source>IDS_DIRECTORY_NOT_WRITEABLE</source>
        <translation>لا توجد أذونات كتابة في المجلد الذي اخترته.</translation>
    </message>
</context>
<context>
    <name>IQBatchOptionFrame</name>
    <message>
        <source>Presets</source>
        <translation>الإعدادات المسبقة</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الخيارات</translation>
    </message>
    <message>
        <source>IDS_BASIC_RENAME</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>IDS_RESIZE_UPPER</source>
        <translation>تغيير الحجم</translation>
    </message>
    <message>
        <source>Rotate &amp; Flip</source>
        <translation>التدوير والقلب</translation>
    </message>
    <message>
        <source>IDS_TEXT_STAMP</source>
        <translation>علامة مائية نصية</translation>
    </message>
    <message>
        <source>IDS_IMAGE_STAMP</source>
        <translation>علامة مائية مصورة</translation>
    </message>
    <message>
        <source>IDS_BASIC_BORDER</source>
        <translation>الإطار</translation>
    </message>
</context>
</TS>
