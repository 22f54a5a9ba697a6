#include "core/convert/IQFrameReader.h"

#include "core/CoreLogging.h"
#include "core/codecs/apng/QAPNGHandler.h"
#include "core/codecs/avif/QAVIFEncoder.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "core/convert/IQImageBuffer.h"
#include "core/convert/IQTiffPages.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQImageLimits.h"
#include "core/model/IQRawSuffixes.h"


namespace {
bool isTiff(const QByteArray &format)
{
    return format == "tiff" || format == "tif";
}
} // namespace

IQFrameReader::IQFrameReader() = default;
IQFrameReader::~IQFrameReader() = default;

bool IQFrameReader::open(const QString &path, const QByteArray &format)
{
    auto file = std::make_shared<IQRegularFile>(path);
    if (!file->open())
        return false;
    // One handle for the probes, the reader and the TIFF pages; each probe puts it back.
    m_icon = IQIcoCodec::canRead(file.get());
    const QByteArray hint = format.isEmpty() ? readerFormatFor(file.get()) : format;
    m_reader.setDevice(file.get());
    m_firstPage.reset();
    m_pages.reset();
    m_file = std::move(file);
    m_reader.setFormat(hint);
    // Turned here instead, keeping the colour space Qt's own turn drops.
    m_reader.setAutoTransform(false);
    m_page = 0;
    if (isTiff(m_reader.format())) {
        auto pages = std::make_unique<IQTiffPages>();
        if (pages->open(m_file, IQImageLimits::maxAnimationFrames, m_stop)) {
            m_pages = std::move(pages);
            // The pages' views move the shared handle, and the TIFF library takes the header
            // from wherever the handle stands: the first page too is read through a view, which
            // seeks before every read.
            m_firstPage = m_pages->page(0);
            m_reader.setDevice(m_firstPage.get());
            m_reader.setFormat(QByteArrayLiteral("tiff"));
        } else {
            // Back to where the reader takes the header from.
            m_file->seek(0);
        }
    }
    // The one frame count of every caller: a file no reader takes has none, and one whose reader
    // cannot tell has the one frame it reads.
    const int told = m_pages ? m_pages->count() : m_reader.imageCount();
    m_count = told < 0 ? 0 : qMax(1, told);
    m_pixels = 0;
    m_overBudget = false;
    m_forms = FrameForms();
    return true;
}

QSize IQFrameReader::claimedSize(const QImageReader &reader, int k) const
{
    if (!m_icon)
        return reader.size();
    // The entries are read on the open handle from its start, which is then put back where it was.
    const qint64 at = m_file->pos();
    const QSize size = m_file->seek(0) ? IQIcoCodec(m_file.get()).imageSize(k) : QSize();
    m_file->seek(at);
    return size;
}

QSize IQFrameReader::size() const
{
    return claimedSize(m_reader, m_page);
}

namespace {
qint64 pixelsOf(const QSize &size)
{
    return size.isValid() ? qint64(size.width()) * size.height() : 0;
}
} // namespace

void IQFrameReader::refuse(int k)
{
    if (!m_overBudget)
        qCWarning(lcCore) << "frames past the animation budget:" << fileName() << "at frame" << k;
    m_overBudget = true;
}

QImage IQFrameReader::read(int k)
{
    return readFrame(k, nullptr, nullptr);
}

QImage IQFrameReader::readFrame(int k, QImage *into, IQImageBuffer *turned)
{
    if (m_overBudget)
        return QImage();
    // A TIFF page is read through a view of the file that starts at it.
    std::unique_ptr<QIODevice> page;
    QImageReader pageReader;
    QImageReader *reader = &m_reader;
    if (m_pages) {
        page = m_pages->page(k);
        if (!page)
            return QImage();
        pageReader.setDevice(page.get());
        pageReader.setFormat(QByteArrayLiteral("tiff"));
        pageReader.setAutoTransform(false);
        reader = &pageReader;
    } else if (k > 0) {
        m_reader.jumpToImage(k);
    }
    m_page = k;
    // Asked once: an icon's claim is read from its entry.
    const QSize claimed = claimedSize(*reader, k);
    if (IQImageLimits::beyondFrameLimit(claimed))
        return QImage();
    // Counted before decoding where the header tells the size, and again by what was decoded.
    if (m_pixels + pixelsOf(claimed) > IQImageLimits::maxAnimationPixels) {
        refuse(k);
        return QImage();
    }
    QImage decoded;
    if (!into)
        decoded = reader->read();
    else if (reader->read(into))
        decoded = *into;
    const QImage frame = orientedImage(decoded, reader->transformation(), turned);
    m_pixels += pixelsOf(frame.size());
    if (m_pixels > IQImageLimits::maxAnimationPixels) {
        refuse(k);
        return QImage();
    }
    return frame;
}

QString IQFrameReader::damage() const
{
    // Only the animated-PNG reader tells one; another reader's texts are the file's own.
    return m_reader.format() == "apng" ? m_reader.text(QAPNGHandler::damageKey()) : QString();
}

bool IQFrameReader::damaged() const
{
    const QString why = damage();
    if (why.isEmpty())
        return false;
    qCWarning(lcCore).noquote() << "a damaged animation is not converted:" << fileName() << "-" << why;
    return true;
}

QSize IQFrameReader::shownSize() const
{
    const QSize stored = size();
    return m_reader.transformation() & QImageIOHandler::TransformationRotate90 ? stored.transposed() : stored;
}

int IQFrameReader::reduction(QSize source, QSize needed, int largest)
{
    if (source.isEmpty() || needed.isEmpty())
        return 1;
    for (int divisor = 8; divisor >= 2; divisor /= 2) {
        if (divisor <= largest && source.width() % divisor == 0 && source.height() % divisor == 0
            && source.width() / divisor >= needed.width() && source.height() / divisor >= needed.height())
            return divisor;
    }
    return 1;
}

bool IQFrameReader::isJpeg() const
{
    const QByteArray format = m_reader.format();
    return format == "jpeg" || format == "jpg";
}

bool IQFrameReader::isRaw() const
{
    return IQRawSuffixes::contains(QString::fromLatin1(m_reader.format()));
}

int IQFrameReader::largestReduction() const
{
    // Only these scale in the decoder itself; the RAW reader takes the sensor's half-size pass.
    if (m_pages || m_icon || m_count != 1)
        return 1;
    return isJpeg() ? 8 : isRaw() ? 2 : 1;
}

int IQFrameReader::stillReduction(QSize needed) const
{
    const int largest = largestReduction();
    return largest > 1 ? reduction(shownSize(), needed, largest) : 1;
}

bool IQFrameReader::fillsBuffer() const
{
    // A reader's promise may be any number: only the forms Qt knows are taken.
    const QImage::Format format = m_reader.imageFormat();
    return m_count == 1 && !m_pages && isJpeg() && format > QImage::Format_Invalid && format < QImage::NImageFormats
        && !size().isEmpty();
}

qint64 IQFrameReader::stillBufferBytes(QSize needed) const
{
    if (!fillsBuffer())
        return 0;
    const QSize decoded = stillDecodedSize(needed);
    const QImageIOHandler::Transformations turn = m_reader.transformation();
    const qint64 picture = imageBytes(decoded, m_reader.imageFormat());
    if (turn == QImageIOHandler::TransformationNone)
        return picture;
    const bool quarter = turn & QImageIOHandler::TransformationRotate90;
    return picture + imageBytes(quarter ? decoded.transposed() : decoded, m_reader.imageFormat());
}

QImage IQFrameReader::readStill(QSize needed, IQReadBuffers *buffers)
{
    const int divisor = stillReduction(needed);
    // The stored sides: the decoder scales before the orientation is applied.
    const QSize decoded = size() / divisor;
    if (divisor > 1)
        m_reader.setScaledSize(decoded);
    // A RAW's half is its sensor's half-size pass, not the camera's preview.
    if (divisor > 1 && isRaw())
        m_reader.setQuality(100);
    const bool kept = buffers && fillsBuffer() && blankInto(decoded, m_reader.imageFormat(), &buffers->decoded);
    QImage frame = readFrame(0, kept ? &buffers->decoded.image : nullptr, kept ? &buffers->turned : nullptr);
    m_reader.setScaledSize(QSize());
    m_reader.setQuality(-1);
    return frame;
}

void IQFrameReader::noteForm(QImage::Format format)
{
    if (format == QImage::Format_Invalid) {
        m_forms.told = false;
        return;
    }
    const QImage probe(1, 1, format);
    m_forms.alpha = m_forms.alpha || probe.hasAlphaChannel();
    m_forms.deep = m_forms.deep || QAVIFEncoder::isDeep(probe);
    // An indexed header names no colours: only a grey format tells a grey frame.
    m_forms.grey = m_forms.grey && (format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16);
}

bool IQFrameReader::withinAnimationBudget(const QSize &canvas, int count)
{
    m_forms = FrameForms();
    if (count > IQImageLimits::maxAnimationFrames) {
        qCWarning(lcCore) << "more frames than the" << IQImageLimits::maxAnimationFrames
                          << "a file may hold for the batch or the export:" << fileName() << count;
        return false;
    }
    if (count <= 1)
        return true;
    const qint64 pixels = pixelsOf(canvas);
    if (pixels > IQImageLimits::maxAnimationPixels / count) {
        qCWarning(lcCore) << "too many frames of this size:" << fileName() << canvas << count;
        return false;
    }
    m_forms.told = true;
    qint64 total = pixels;
    auto claim = [&](int k, const QImageReader &header) {
        noteForm(header.imageFormat());
        if (k == 0)
            return true;
        const QSize claimed = claimedSize(header, k);
        total += pixelsOf(claimed.isValid() ? claimed : canvas);
        return total <= IQImageLimits::maxAnimationPixels;
    };
    int k = 0;
    bool within = true;
    if (m_pages) {
        // One forward walk: each page's header is read through a view that starts at it.
        for (; k < count && within && !stopped(); ++k) {
            const std::unique_ptr<QIODevice> page = m_pages->page(k);
            if (!page)
                break;
            QImageReader header(page.get(), QByteArrayLiteral("tiff"));
            within = claim(k, header);
        }
    } else {
        // A second reader, so the frames still come in order from the first.
        IQImageFileReader header(fileName(), m_reader.format());
        for (; k < count && within && !stopped() && (k == 0 || header.jumpToImage(k)); ++k)
            within = claim(k, header);
    }
    if (!within) {
        qCWarning(lcCore) << "frames claim more than the animation budget:" << fileName() << count;
        return false;
    }
    if (k < count)
        m_forms.told = false;
    return true;
}
