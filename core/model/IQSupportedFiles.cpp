#include "core/model/IQSupportedFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QObject>

namespace {

const QStringList kAvifSuffixes = {QStringLiteral("avif"), QStringLiteral("avifs")};
const QStringList kRawSuffixes = {
    QStringLiteral("arw"), QStringLiteral("sr2"), QStringLiteral("srf"), QStringLiteral("nef"),
    QStringLiteral("nrw"), QStringLiteral("dng"), QStringLiteral("orf"), QStringLiteral("x3f"),
    QStringLiteral("crw"), QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("raw"),
    QStringLiteral("rw2"), QStringLiteral("pef"), QStringLiteral("raf"), QStringLiteral("mrw")};
const QStringList kCommonSuffixes = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                     QStringLiteral("png"), QStringLiteral("tif"), QStringLiteral("tiff")};

const QString kJpegFilter = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
const QString kPngFilter = QStringLiteral("PNG image (*.png)");
const QString kBmpFilter = QStringLiteral("Windows BMP image (*.bmp)");
const QString kGifFilter = QStringLiteral("GIF image (*.gif)");
const QString kAvifFilter = QStringLiteral("Avif image (*.avif)");
const QString kPdfFilter = QStringLiteral("PDF (*.pdf)");

bool suffixIn(const QString &path, const QStringList &list)
{
    return list.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

void setStartFolder(QFileDialog *dialog, const QString &dir)
{
    if (!dir.isEmpty())
        dialog->setDirectory(dir);
}

int runOpenDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode, const QString &filter,
                  bool selectFilter)
{
    QFileDialog dialog(parent, QObject::tr("Open File"));
    setStartFolder(&dialog, dir);
    dialog.setNameFilter(filter);
    if (selectFilter)
        dialog.selectNameFilter(filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::FileMode(fileMode));
    const int result = dialog.exec();
    if (result == QDialog::Accepted && files)
        *files = dialog.selectedFiles();
    return result;
}

int runFolderDialog(QWidget *parent, QString *folder, const QString &dir, const QString &title)
{
    QFileDialog dialog(parent, title);
    setStartFolder(&dialog, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const int result = dialog.exec();
    if (result == QDialog::Accepted && folder)
        *folder = dialog.selectedFiles().value(0);
    return result;
}

int runSaveDialog(QFileDialog &dialog, QString *path)
{
    const int result = dialog.exec();
    if (result == QDialog::Accepted && path)
        *path = dialog.selectedFiles().value(0);
    return result;
}

} // namespace

bool hasAvifSuffix(const QString &path)
{
    return suffixIn(path, kAvifSuffixes);
}

bool hasRawSuffix(const QString &path)
{
    return suffixIn(path, kRawSuffixes);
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
    const QByteArray mime = QMimeDatabase().mimeTypeForFile(path).name().toUtf8();
    for (const QByteArray &readable : QImageReader::supportedMimeTypes()) {
        if (readable.size() == mime.size() && readable.compare(mime, Qt::CaseInsensitive) == 0)
            return true;
    }
    return hasAvifSuffix(path) || hasRawSuffix(path);
}

QString knownImageFilter()
{
    return QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.tif *.tiff *.cr2 *.cr3 *.crw *.nef *.dng *.orf *.arw *.srf "
                          "*.sr2 *.rw2 *.nrw *.pef *.mrw *.raf *.x3f *.avif *.avifs)");
}

QString uniquePathInFolder(const QString &fileName, const QString &folder)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = dot < 0 ? QString() : fileName.mid(dot);
    QString candidate = folder + QLatin1Char('/') + base + extension;
    for (int n = 1; QFile::exists(candidate); ++n)
        candidate = QStringLiteral("%1/%2_%3%4").arg(folder, base, QString::number(n), extension);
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
        filter += QStringLiteral("*.%1 ").arg(QString::fromLatin1(format));
        if (format == "tiff")
            filter += QStringLiteral("*.tif ");
        else if (format == "jpeg")
            filter += QStringLiteral("*.jpg ");
    }
    filter += QLatin1Char(')');
    return filter;
}

QString saveImageFilters()
{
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
    return QString();
}

void prepareSaveImageDialog(QFileDialog *dialog, const QString &dir, const QString &nameFilter)
{
    setStartFolder(dialog, dir);
    dialog->setNameFilter(saveImageFilters());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectNameFilter(nameFilter.isEmpty() ? kJpegFilter : nameFilter);
    // Set before the dialog runs and on every filter change: the overwrite prompt checks the
    // name with its suffix already appended.
    dialog->setDefaultSuffix(saveImageFilterSuffix(dialog->selectedNameFilter()));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog](const QString &filter) { dialog->setDefaultSuffix(saveImageFilterSuffix(filter)); });
}

void prepareSingleFilterSaveDialog(QFileDialog *dialog, const QString &dir, const QString &filter,
                                   const QString &suffix)
{
    setStartFolder(dialog, dir);
    dialog->setNameFilter(filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
}

int openImagesDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode)
{
    return runOpenDialog(parent, files, dir, fileMode, importImageFilter(readableImageFormats()), false);
}

int openImageFileDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode)
{
    return runOpenDialog(parent, files, dir, fileMode, knownImageFilter(), true);
}

int selectFolderDialog(QWidget *parent, QString *folder, const QString &dir)
{
    return runFolderDialog(parent, folder, dir, QObject::tr("IDS_SELECT_FOLDER"));
}

int chooseFolderDialog(QWidget *parent, QString *folder, const QString &dir)
{
    return runFolderDialog(parent, folder, dir, QString());
}

int savePdfDialog(QWidget *parent, const QString &caption, QString *path, const QString &dir)
{
    QFileDialog dialog(parent, caption);
    prepareSingleFilterSaveDialog(&dialog, dir, kPdfFilter, QStringLiteral("pdf"));
    return runSaveDialog(dialog, path);
}

int saveGifDialog(QWidget *parent, const QString &caption, QString *path, const QString &dir)
{
    QFileDialog dialog(parent, caption);
    prepareSingleFilterSaveDialog(&dialog, dir, kGifFilter, QStringLiteral("gif"));
    return runSaveDialog(dialog, path);
}

int saveImageDialog(QWidget *parent, QString *path, const QString &dir, const QString &nameFilter)
{
    QFileDialog dialog(parent, QObject::tr("IDS_SAVE_FILE"));
    prepareSaveImageDialog(&dialog, dir, nameFilter);
    return runSaveDialog(dialog, path);
}
