#include "core/model/IQDocumentInfo.h"

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMimeDatabase>
#include <QTextStream>

namespace {

const char *const kRawMimeNames[] = {
    "image/x-adobe-dng",   "image/x-canon-cr2",  "image/x-canon-crw",  "image/x-canon-cr3",
    "image/x-sony-arw",    "image/x-sony-sr2",   "image/x-sony-srf",   "image/x-olympus-orf",
    "image/x-nikon-nef",   "image/x-fuji-raf",   "image/x-pentax-pef", "image/x-minolta-mrw",
    "image/x-sigma-x3f",   "image/x-panasonic-raw",
};

const char *const kRawSuffixes[] = {
    "arw", "sr2", "srf", "nef", "dng", "orf", "x3f", "crw", "cr2", "cr3", "raf", "pef", "mrw", "raw",
};

// Whether the file's ftyp box names "avis" (an image sequence) as its major brand. A still that
// only lists "avis" among its compatible brands is not a sequence.
bool hasSequenceMajorBrand(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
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

    m_mimeType = QMimeDatabase().mimeTypeForFile(absoluteFilePath(), QMimeDatabase::MatchContent);
    QByteArray mime = m_mimeType.name().toUtf8();
    // The MIME database here names every AVIF "image/avif" and knows no "image/avifs": tell a
    // sequence by its major brand, so that an animated file named .avif plays as one.
    if (mime == "image/avif" && hasSequenceMajorBrand(absoluteFilePath()))
        mime = "image/avifs";
    const QString suffixText = suffix().toLower();
    const QByteArray sfx = suffixText.toUtf8();

    if (mime == "image/jpeg") {
        m_format = QStringLiteral("jpg");
        m_kind = Still;
    } else if (mime == "image/png" || sfx == "apng") {
        const bool apng = QImageReader::supportedImageFormats().contains("apng") && isAnimatedPng(*this);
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
        m_format = suffixText;
        m_kind = Animation;
    } else if (mime == "image/avif") {
        m_format = suffixText;
        m_kind = sfx == "avifs" ? Animation : Still;
    } else if (mime == "image/bmp") {
        m_format = QStringLiteral("bmp");
        m_kind = Still;
    } else {
        m_format = suffixText;
        if (m_format.compare(QLatin1String("jfif"), Qt::CaseInsensitive) == 0)
            m_format = QStringLiteral("jpg");
        if (isRawImage(suffixText, m_mimeType.name()))
            m_format = QStringLiteral("raw");
        m_kind = Still;
    }

    readTransformation();
}

void IQDocumentInfo::readTransformation()
{
    if (m_kind == Unknown)
        return;
    QImageReader reader(absoluteFilePath(), m_format.toUtf8());
    if (reader.canRead())
        m_transformation = int(reader.transformation());
}

QSize IQDocumentInfo::imageSize() const
{
    QImageReader reader(absoluteFilePath());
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
    QFile f(file.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&f);
    return stream.read(120).contains(QLatin1String("acTL"));
}

bool isAnimatedWebp(const IQDocumentInfo &file)
{
    QFile f(file.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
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
    for (const char *raw : kRawSuffixes) {
        if (suffix.compare(QLatin1String(raw), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}
