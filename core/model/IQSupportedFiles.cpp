/*
 * Decides which files count as readable images, builds the filter strings for file dialogs and
 * picks free file names. The support test asks Qt's MIME database first and compares the answer
 * with what the installed image readers claim, then falls back on the AVIF and RAW suffixes. The
 * save filters are constants used twice: joined into the list a dialog shows, and compared with
 * the chosen entry to get its suffix back. Nothing here keeps state between calls.
 */
#include "core/model/IQSupportedFiles.h"

#include "core/model/IQRawSuffixes.h"
#include "core/model/IQRegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>

namespace {

const QStringList kAvifSuffixes = {QStringLiteral("avif"), QStringLiteral("avifs")};
const QStringList kCommonSuffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                     QStringLiteral("png"), QStringLiteral("tif"), QStringLiteral("tiff")};

// These texts are also keys: saveImageFilterSuffix compares whole strings, so a filter worded
// differently elsewhere would no longer map to a suffix.
const QString kJpegFilter = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kBmpFilter = QStringLiteral("Windows BMP image (*.bmp)");
const QString kGifFilter = QStringLiteral("GIF image (*.gif)");
const QString kAvifFilter = QStringLiteral("Avif image (*.avif)");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

bool suffixIn(const QString &path, const QStringList &list)
{
    // QFileInfo::suffix() is what follows the last dot, without the dot, so "a.b.PNG" matches
    // "png" and a name without a dot gives an empty suffix, which is in neither list.
    return list.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

} // namespace

bool hasAvifSuffix(const QString &path)
{
    return suffixIn(path, kAvifSuffixes);
}

bool hasRawSuffix(const QString &path)
{
    return IQRawSuffixes::contains(QFileInfo(path).suffix());
}

bool hasCommonImageSuffix(const QString &path)
{
    return suffixIn(path, kCommonSuffixes);
}

QList<QByteArray> readableImageFormats()
{
    return QImageReader::supportedImageFormats();
}

QList<QByteArray> readableMimeTypes()
{
    return QImageReader::supportedMimeTypes();
}

bool isSupportedImageFile(const QString &path)
{
    // By name and content, as the database would tell it from the path, but never opening more
    // than a regular file; a missing one goes by its name.
    const QMimeDatabase db;
    IQRegularFile file(path);
    const QByteArray mime = (file.open() ? db.mimeTypeForFileNameAndData(path, &file)
                                         : db.mimeTypeForFile(path, QMimeDatabase::MatchExtension))
                                .name()
                                .toUtf8();
    for (const QByteArray &readable : QImageReader::supportedMimeTypes()) {
        if (readable.size() == mime.size() && readable.compare(mime, Qt::CaseInsensitive) == 0)
            return true;
    }
    // A name with one of these suffixes is accepted whatever the MIME test found, even when no
    // reader lists its type or the file is missing.
    return hasAvifSuffix(path) || hasRawSuffix(path);
}

QString knownImageFilter()
{
    return QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng *.orf *.arw *.srf "
                          "*.sr2 *.rw2 *.nrw *.pef *.mrw *.raf *.x3f *.avif *.avifs)");
}

QString uniquePathInFolder(const QString &fileName, const QString &folder)
{
    // Split at the last dot, which stays with the extension: "a.tar.gz" gives "a.tar" and ".gz".
    // Without a dot the number simply goes at the end.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    QString candidate = folder + QLatin1Char('/') + base + extension;
    // With "photo.jpg" and "photo_1.jpg" both taken, the result is "photo_2.jpg". The four texts
    // go in through one arg() call, which replaces in a single pass, so a "%3" inside a file name
    // stays as it is.
    for (int n = 1; QFile::exists(candidate); ++n)
        candidate = QStringLiteral("%1/%2_%3%4").arg(folder, base, QString::number(n), extension);
    // Nothing is created here: the name was free when checked, and stays so only until someone
    // takes it.
    return candidate;
}

QString importImageFilter(const QList<QByteArray> &formats)
{
    static const QList<QByteArray> skipped = {"xpm", "xbm", "ppm", "pgm", "pbm"};
    QString filter = QStringLiteral("All Images (");
    for (const QByteArray &entry : formats) {
        const QByteArray format = entry.toLower();
        if (skipped.contains(format))
            continue;
        // Each pattern ends in a space, the last one too: "jpeg", "XPM" and "png" give "All Images
        // (*.jpeg *.jpg *.png )".
        filter += QStringLiteral("*.%1 ").arg(QString::fromLatin1(format));
        if (format == "tiff")
            filter += QStringLiteral("*.tif ");
        else if (format == "jpeg")
            filter += QStringLiteral("*.jpg ");
        else if (format == "heif")
            filter += QStringLiteral("*.hif ");
    }
    filter += QLatin1Char(')');
    return filter;
}

QString saveImageFilters()
{
    // Qt's file dialogs split a filter string at ";;", one entry per filter, JPEG first.
    return QStringList{kJpegFilter, kPngFilter, kBmpFilter, kGifFilter, kAvifFilter}.join(QStringLiteral(";;"));
}

QString saveImageFilterSuffix(const QString &filter)
{
    if (filter == kBmpFilter)
        return QStringLiteral("bmp");
    if (filter == kPngFilter)
        return QStringLiteral("png");
    if (filter == kJpegFilter)
        return QStringLiteral("jpg");
    if (filter == kGifFilter)
        return QStringLiteral("gif");
    if (filter == kAvifFilter)
        return QStringLiteral("avif");
    // Any other text, the PDF filter included, has no image suffix and gives an empty string,
    // which callers have to expect.
    return QString();
}

QString jpegImageFilter()
{
    return kJpegFilter;
}

QString gifImageFilter()
{
    return kGifFilter;
}

QString pdfFileFilter()
{
    return kPdfFilter;
}
