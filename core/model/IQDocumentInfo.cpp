#include "core/model/IQDocumentInfo.h"

#include "core/model/IQPngChunks.h"
#include "core/model/IQRawSuffixes.h"
#include "core/model/IQRegularFile.h"
#include "core/model/IQTiffDirectoryReader.h"

#include <QDataStream>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>

#include <cstring>

namespace {

const char *const kRawMimeNames[] = {
    "image/x-adobe-dng",   "image/x-canon-cr2",  "image/x-canon-crw",  "image/x-canon-cr3",
    "image/x-sony-arw",    "image/x-sony-sr2",   "image/x-sony-srf",   "image/x-olympus-orf",
    "image/x-nikon-nef",   "image/x-fuji-raf",   "image/x-pentax-pef", "image/x-minolta-mrw",
    "image/x-sigma-x3f",   "image/x-panasonic-raw",
};

// A DNG's first directory holds its version tag.
constexpr quint16 kDngVersionTag = 50706;

// The suffix names the format of an AVIF file when it is one of ours; otherwise (a sequence
// copied to x.png) the name the content gives, which the reader needs as its hint.
QString avifFormatName(const QString &suffix, const QString &contentName)
{
    return suffix == QLatin1String("avif") || suffix == QLatin1String("avifs") ? suffix : contentName;
}

// Whether the file's ftyp box names "avis" (an image sequence) as its major brand. A still that
// only lists "avis" among its compatible brands is not a sequence.
bool hasSequenceMajorBrand(QIODevice *device)
{
    const QByteArray head = device->peek(12);
    return head.size() == 12 && head.mid(4, 4) == "ftyp" && head.mid(8, 4) == "avis";
}

} // namespace

IQDocumentInfo::IQDocumentInfo(const QString &path)
    : QFileInfo(path)
{
    if (isFile())
        detect();
}

IQDocumentInfo::~IQDocumentInfo() = default;

void IQDocumentInfo::detect()
{
    if (m_kind != Unknown)
        return;

    // One handle for the sniff and the probes after it, each of which reads from the start and
    // puts it back.
    IQRegularFile file(absoluteFilePath());
    const bool opened = file.open();
    m_mimeType = opened ? QMimeDatabase().mimeTypeForData(&file)
                        : QMimeDatabase().mimeTypeForName(QStringLiteral("application/octet-stream"));
    if (opened)
        file.seek(0);
    QByteArray mime = m_mimeType.name().toUtf8();
    // The MIME database here names every AVIF "image/avif" and knows no "image/avifs": tell a
    // sequence by its major brand, so that an animated file named .avif plays as one.
    if (mime == "image/avif" && opened && hasSequenceMajorBrand(&file))
        mime = "image/avifs";
    const QString suffixText = suffix().toLower();
    const QByteArray sfx = suffixText.toUtf8();

    if (mime == "image/jpeg") {
        m_format = QStringLiteral("jpg");
        m_kind = Still;
    } else if (mime == "image/png" || sfx == "apng") {
        const bool apng = IQPngChunks::isAnimation(IQPngChunks::findAnimation(&file));
        m_format = apng ? QStringLiteral("apng") : QStringLiteral("png");
        m_kind = apng ? Animation : Still;
    } else if (mime == "image/gif") {
        // Every GIF plays as a movie, even a single-frame one.
        m_format = QStringLiteral("gif");
        m_kind = Animation;
    } else if (mime == "image/webp" || sfx == "webp") {
        m_format = QStringLiteral("webp");
        m_kind = isAnimatedWebp(*this) ? Animation : Still;
    } else if (mime == "image/avifs") {
        m_format = avifFormatName(suffixText, QStringLiteral("avifs"));
        m_kind = Animation;
    } else if (mime == "image/avif") {
        m_format = avifFormatName(suffixText, QStringLiteral("avif"));
        m_kind = sfx == "avifs" ? Animation : Still;
    } else if (mime == "image/bmp") {
        m_format = QStringLiteral("bmp");
        m_kind = Still;
    } else {
        m_format = suffixText;
        if (m_format.compare(QLatin1String("jfif"), Qt::CaseInsensitive) == 0)
            m_format = QStringLiteral("jpg");
        // A DNG is a TIFF to Qt's reader, which claims it by content and cannot decode it.
        if (isRawImage(suffixText, m_mimeType.name()) || (mime == "image/tiff" && opened && isDngTiff(&file)))
            m_format = QStringLiteral("raw");
        m_kind = Still;
    }

    readTransformation();
}

void IQDocumentInfo::readTransformation()
{
    // The RAW reader turns its pictures itself and tells no transformation: asking it would only
    // open the camera file, on whichever thread wants the kind of a file.
    if (m_kind == Unknown || readByRawReader())
        return;
    IQImageFileReader reader(absoluteFilePath(), m_format.toUtf8());
    if (reader.canRead())
        m_transformation = int(reader.transformation());
}

bool IQDocumentInfo::readByRawReader() const
{
    return m_format == QLatin1String("raw") || IQRawSuffixes::contains(m_format);
}

QSize IQDocumentInfo::imageSize() const
{
    IQImageFileReader reader(absoluteFilePath(), readerHint(m_format));
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return QSize(0, 0);
    const QSize size = reader.size();
    if (size.width() > 0 && size.height() > 0)
        return size;
    const QImage image = reader.read();
    return image.isNull() ? QSize(0, 0) : image.size();
}

QMap<QString, QString> IQDocumentInfo::exifInfo()
{
    if (!m_exifRead)
        readExifSummary();
    return m_exif;
}

bool isAnimatedPng(const IQDocumentInfo &file)
{
    return IQPngChunks::isAnimation(IQPngChunks::findAnimation(file.absoluteFilePath()));
}

bool isAnimatedWebp(const IQDocumentInfo &file)
{
    IQRegularFile f(file.absoluteFilePath());
    if (!f.open())
        return false;
    QDataStream stream(&f);
    // RIFF header: "RIFF", size, "WEBP"; then the first chunk's tag.
    if (stream.skipRawData(12) != 12)
        return false;
    char tag[4];
    if (stream.readRawData(tag, 4) != 4 || memcmp(tag, "VP8X", 4) != 0)
        return false;
    if (stream.skipRawData(4) != 4)
        return false;
    quint8 flags = 0;
    if (stream.readRawData(reinterpret_cast<char *>(&flags), 1) != 1)
        return false;
    return (flags & 0x02) != 0;
}

bool isRawImage(const QString &suffix, const QString &mimeName)
{
    for (const char *name : kRawMimeNames) {
        if (mimeName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    // Fourteen of the sixteen RAW suffixes: "nrw" and "rw2" pass the supported-file test but keep
    // their own format name here, unless their MIME name is one of the list.
    return IQRawSuffixes::namedRawByDetection(suffix);
}

bool isDngTiff(const QString &path)
{
    IQRegularFile f(path);
    return f.open() && isDngTiff(&f);
}

bool isDngTiff(QIODevice *device)
{
    const qint64 at = device->pos();
    const IQTiffDirectoryReader tiff(device);
    const bool dng = tiff.isValid() && tiff.hasTag(tiff.directory(tiff.firstOffset()), kDngVersionTag);
    device->seek(at);
    return dng;
}

QByteArray readerFormatFor(const QString &path)
{
    IQRegularFile f(path);
    return f.open() ? readerFormatFor(&f) : QByteArray();
}

QByteArray readerFormatFor(QIODevice *device)
{
    return isDngTiff(device) ? QByteArrayLiteral("raw") : QByteArray();
}

QByteArray IQDocumentInfo::readerHint(const QString &format)
{
    return format == QLatin1String("raw") ? QByteArrayLiteral("raw") : QByteArray();
}
