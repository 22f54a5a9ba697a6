#include "core/codecs/apng/QAPNGHandler.h"

#include "core/CoreLogging.h"
#include "core/codecs/QCodecDevice.h"
#include "core/codecs/apng/QAPNGLimits.h"
#include "core/model/IQImageLimits.h"
#include "core/model/IQPngChunks.h"

#include <QBuffer>
#include <QColorSpace>
#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <zlib.h>

#include <cstring>

namespace {

const char kSignature[] = "\x89PNG\r\n\x1a\n";

quint32 be32(const char *p)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(p));
}

quint16 be16(const char *p)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(p));
}

quint32 chunkCrc(const char *typeAndData, qint64 size)
{
    uLong crc = crc32(0, nullptr, 0);
    // zlib takes at most a uInt at a time.
    while (size > 0) {
        const uInt piece = uInt(qMin<qint64>(size, qint64(1) << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef *>(typeAndData), piece);
        typeAndData += piece;
        size -= piece;
    }
    return quint32(crc);
}

void appendChunk(QByteArray *out, const char *type, const QByteArray &data)
{
    const qsizetype start = out->size();
    char length[4];
    qToBigEndian<quint32>(quint32(data.size()), length);
    out->append(length, 4);
    out->append(type, 4);
    out->append(data);
    char crc[4];
    qToBigEndian<quint32>(chunkCrc(out->constData() + start + 4, data.size() + 4), crc);
    out->append(crc, 4);
}

// The chunks every frame shares with the default image: they must stand before its image data
// and are given to each frame's decode.
bool isSharedChunk(const char *type)
{
    for (const char *shared : {"PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"}) {
        if (memcmp(type, shared, 4) == 0)
            return true;
    }
    return false;
}

// Source over destination on non-premultiplied pixels of four channels of T, each up to max, so
// that a half-transparent frame over a half-transparent canvas keeps its colour exactly.
template<typename T, quint64 max>
void blendOver(QImage *canvas, const QImage &frame, const QPoint &at)
{
    for (int y = 0; y < frame.height(); ++y) {
        const T *src = reinterpret_cast<const T *>(frame.constScanLine(y));
        T *dst = reinterpret_cast<T *>(canvas->scanLine(at.y() + y)) + 4 * at.x();
        for (int x = 0; x < frame.width(); ++x, src += 4, dst += 4) {
            const quint64 as = src[3];
            if (as == max) {
                memcpy(dst, src, 4 * sizeof(T));
                continue;
            }
            if (as == 0)
                continue;
            const quint64 ad = dst[3];
            const quint64 weightDst = ad * (max - as);
            const quint64 outScaled = as * max + weightDst;  // the result's alpha times max
            for (int c = 0; c < 3; ++c)
                dst[c] = T((src[c] * as * max + dst[c] * weightDst + outScaled / 2) / outScaled);
            dst[3] = T((outScaled + max / 2) / max);
        }
    }
}

void copyRect(QImage *canvas, const QImage &frame, const QPoint &at)
{
    const qsizetype bytes = qsizetype(frame.width()) * (frame.depth() / 8);
    for (int y = 0; y < frame.height(); ++y)
        memcpy(canvas->scanLine(at.y() + y) + qsizetype(at.x()) * (frame.depth() / 8), frame.constScanLine(y),
               size_t(bytes));
}

void clearRect(QImage *canvas, const QRect &rect)
{
    const int bpp = canvas->depth() / 8;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        memset(canvas->scanLine(y) + qsizetype(rect.left()) * bpp, 0, size_t(rect.width()) * size_t(bpp));
}

} // namespace

QAPNGHandler::QAPNGHandler() = default;

QAPNGHandler::~QAPNGHandler() = default;

bool QAPNGHandler::canRead(QIODevice *device)
{
    return IQPngChunks::findAnimation(device) == IQPngChunks::Animation::Present;
}

bool QAPNGHandler::canRead() const
{
    if (m_state == State::Parsed)
        return true;
    if (m_state == State::Failed || !canRead(device()))
        return false;
    setFormat("apng");
    return true;
}

bool QAPNGHandler::ensureParsed() const
{
    if (m_state == State::NotParsed) {
        try {
            const_cast<QAPNGHandler *>(this)->parse();
        } catch (...) {
            const_cast<QAPNGHandler *>(this)->m_state = State::Failed;
        }
    }
    return m_state == State::Parsed;
}

bool QAPNGHandler::readDevice()
{
    QIODevice *dev = device();
    if (!dev || !canRead(dev))
        return false;
    if (!QCodecDevice::readAll(dev, QAPNGLimits::maxFileBytes, QAPNGLimits::sequentialReadChunk, &m_data)) {
        qCWarning(lcCore) << "animated PNG: file too large to read";
        return false;
    }
    return m_data.size() > 8;
}

bool QAPNGHandler::parse()
{
    m_state = State::Failed;
    if (!readDevice() || !walkChunks())
        return false;
    m_state = State::Parsed;
    m_current = 0;
    m_pending = true;
    return true;
}

// One pass over every chunk. The first damaged, truncated or out-of-order chunk ends the walk:
// the frames completed before it are kept, the one it interrupts is dropped.
bool QAPNGHandler::walkChunks()
{
    const char *data = m_data.constData();
    const qint64 size = m_data.size();
    if (memcmp(data, kSignature, 8) != 0)
        return false;

    bool animated = false, imageSeen = false, ended = false;
    bool defaultIsFrame = false;  // a frame control chunk came before the image data
    quint32 sequence = 0;
    Frame open;                   // the frame whose data is being gathered
    bool haveOpen = false;
    const char *stop = nullptr;  // why the walk ended early

    const auto closeOpen = [&] {
        if (haveOpen && !open.parts.isEmpty())
            m_frames.append(open);
        haveOpen = false;
        open = Frame();
    };

    qint64 pos = 8;
    while (!ended && !stop) {
        if (size - pos < 12) {
            stop = pos == size ? "the file ends before its end chunk" : "the file ends inside a chunk";
            break;
        }
        const quint32 length = be32(data + pos);
        const char *type = data + pos + 4;
        if (length > QAPNGLimits::maxChunkLength || size - pos - 12 < qint64(length)) {
            stop = "the file ends inside a chunk";
            break;
        }
        const char *body = type + 4;
        if (chunkCrc(type, qint64(length) + 4) != be32(body + length)) {
            stop = "a chunk's CRC does not match";
            break;
        }
        const qint64 bodyOffset = pos + 8;
        pos += qint64(length) + 12;

        if (m_header.isEmpty()) {
            const quint32 w = length == 13 ? be32(body) : 0, h = length == 13 ? be32(body + 4) : 0;
            if (memcmp(type, "IHDR", 4) != 0 || w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
                qCWarning(lcCore) << "animated PNG: no valid header chunk";
                return false;
            }
            m_header = QByteArray(body, 13);
            m_canvasSize = QSize(int(w), int(h));
            m_depth = quint8(body[8]);
            if (IQImageLimits::beyondFrameLimit(m_canvasSize)) {
                qCWarning(lcCore) << "animated PNG: canvas beyond the size limit" << m_canvasSize;
                return false;
            }
            const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
            const qint64 canvasBytes = qint64(w) * qint64(h) * (m_depth == 16 ? 8 : 4);
            if (limit > 0 && canvasBytes > limit) {
                qCWarning(lcCore) << "animated PNG: canvas beyond the reader's allocation limit" << m_canvasSize;
                return false;
            }
            continue;
        }

        if (memcmp(type, "acTL", 4) == 0) {
            if (imageSeen || animated || length != 8)
                continue;
            animated = true;
            m_claimedFrames = be32(body);
            m_plays = be32(body + 4);
            if (m_claimedFrames == 0 || m_claimedFrames > quint32(IQImageLimits::maxAnimationFrames)) {
                qCWarning(lcCore) << "animated PNG: frame count" << m_claimedFrames << "outside 1 to"
                                  << IQImageLimits::maxAnimationFrames;
                return false;
            }
        } else if (memcmp(type, "fcTL", 4) == 0) {
            if (!animated || length != 26 || be32(body) != sequence) {
                stop = "a frame control chunk is malformed or out of sequence";
                break;
            }
            ++sequence;
            if (haveOpen && open.parts.isEmpty()) {
                stop = "a frame has no image data";
                break;
            }
            closeOpen();
            if (quint32(m_frames.size()) >= m_claimedFrames) {
                stop = "more frames than the animation control chunk counts";
                break;
            }
            const quint32 w = be32(body + 4), h = be32(body + 8), x = be32(body + 12), y = be32(body + 16);
            const quint16 num = be16(body + 20);
            const quint16 den = be16(body + 22);
            const quint8 dispose = quint8(body[24]), blend = quint8(body[25]);
            if (w == 0 || h == 0 || x > quint32(m_canvasSize.width()) || y > quint32(m_canvasSize.height())
                || w > quint32(m_canvasSize.width()) - x || h > quint32(m_canvasSize.height()) - y
                || dispose > 2 || blend > 1) {
                stop = "a frame lies outside the canvas or asks for an unknown operation";
                break;
            }
            // The default image, when it is a frame, covers the canvas.
            if (!imageSeen && (x != 0 || y != 0 || QSize(int(w), int(h)) != m_canvasSize)) {
                stop = "the first frame does not cover the canvas";
                break;
            }
            open.rect = QRect(int(x), int(y), int(w), int(h));
            // A denominator of 0 means hundredths of a second; at most 65535 s, within an int.
            const int perSecond = den ? den : 100;
            open.delayMs = int((qint64(num) * 1000 + perSecond / 2) / perSecond);
            open.dispose = Dispose(dispose);
            open.blend = Blend(blend);
            haveOpen = true;
        } else if (memcmp(type, "IDAT", 4) == 0) {
            if (!animated)
                return false;
            // The default image is the first frame only when its control chunk came before it.
            if (!imageSeen)
                defaultIsFrame = haveOpen;
            imageSeen = true;
            if (defaultIsFrame && haveOpen && m_frames.isEmpty())
                open.parts.append({bodyOffset, qint64(length)});
        } else if (memcmp(type, "fdAT", 4) == 0) {
            const bool defaultOpen = defaultIsFrame && m_frames.isEmpty();
            if (!imageSeen || !haveOpen || defaultOpen || length < 4 || be32(body) != sequence) {
                stop = "a frame data chunk is malformed or out of sequence";
                break;
            }
            ++sequence;
            if (length > 4)
                open.parts.append({bodyOffset + 4, qint64(length) - 4});
        } else if (memcmp(type, "IEND", 4) == 0) {
            ended = true;
        } else if (!imageSeen && isSharedChunk(type)) {
            m_shared.append(data + bodyOffset - 8, qsizetype(length) + 12);
        }
    }
    if (ended)
        closeOpen();
    if (stop)
        qCWarning(lcCore) << "animated PNG: reading stopped after" << m_frames.size() << "frames:" << stop;
    if (m_frames.isEmpty()) {
        qCWarning(lcCore) << "animated PNG: no frame to show";
        return false;
    }
    if (!stop && quint32(m_frames.size()) != m_claimedFrames)
        qCWarning(lcCore) << "animated PNG: the animation control chunk counts" << m_claimedFrames << "frames, the file holds"
                          << m_frames.size();
    return true;
}

QImage::Format QAPNGHandler::canvasFormat() const
{
    return m_depth == 16 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888;
}

// The frame's data as a PNG of its own: the file's header at the frame's size, its shared
// chunks, and the data in one IDAT.
QImage QAPNGHandler::decodeFrame(const Frame &frame) const
{
    QByteArray header = m_header;
    qToBigEndian<quint32>(quint32(frame.rect.width()), header.data());
    qToBigEndian<quint32>(quint32(frame.rect.height()), header.data() + 4);
    qint64 dataBytes = 0;
    for (const auto &part : frame.parts)
        dataBytes += part.second;
    QByteArray compressed;
    compressed.reserve(qsizetype(dataBytes));
    for (const auto &part : frame.parts)
        compressed.append(m_data.constData() + part.first, qsizetype(part.second));

    QByteArray png(kSignature, 8);
    appendChunk(&png, "IHDR", header);
    png.append(m_shared);
    appendChunk(&png, "IDAT", compressed);
    compressed.clear();
    appendChunk(&png, "IEND", QByteArray());

    QBuffer buffer(&png);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull() || image.size() != frame.rect.size())
        return QImage();
    return image.convertToFormat(canvasFormat());
}

bool QAPNGHandler::composeNext()
{
    const int index = m_composed + 1;
    if (m_failedFrame >= 0 && index >= m_failedFrame)
        return false;
    // Decoded before the last frame is disposed of, so that a failure leaves the canvas as it was.
    const Frame &frame = m_frames.at(index);
    const QImage picture = decodeFrame(frame);
    if (picture.isNull()) {
        qCWarning(lcCore) << "animated PNG: frame" << index << "does not decode";
        m_failedFrame = index;
        return false;
    }
    if (m_composed >= 0) {
        const Frame &last = m_frames.at(m_composed);
        // A first frame that asks for its previous state is cleared instead: there is none.
        if (last.dispose == Dispose::Background || (last.dispose == Dispose::Previous && m_composed == 0))
            clearRect(&m_canvas, last.rect);
        else if (last.dispose == Dispose::Previous)
            copyRect(&m_canvas, m_beneath, last.rect.topLeft());
    }
    m_beneath = QImage();
    if (frame.dispose == Dispose::Previous && index > 0)
        m_beneath = m_canvas.copy(frame.rect);
    if (frame.blend == Blend::Source)
        copyRect(&m_canvas, picture, frame.rect.topLeft());
    else if (m_depth == 16)
        blendOver<quint16, 65535>(&m_canvas, picture, frame.rect.topLeft());
    else
        blendOver<quint8, 255>(&m_canvas, picture, frame.rect.topLeft());
    if (index == 0)
        m_canvas.setColorSpace(picture.colorSpace());
    m_composed = index;
    return true;
}

bool QAPNGHandler::composeUpTo(int index)
{
    if (index < m_composed || m_canvas.isNull()) {
        m_canvas = QImage();
        m_beneath = QImage();
        m_composed = -1;
        if (!QImageIOHandler::allocateImage(m_canvasSize, canvasFormat(), &m_canvas))
            return false;
        m_canvas.fill(Qt::transparent);
    }
    while (m_composed < index) {
        if (!composeNext())
            return false;
    }
    return true;
}

bool QAPNGHandler::read(QImage *image)
{
    // Nothing thrown below (a failed allocation in Qt or in our own buffers) leaves the plugin:
    // the frame is refused.
    try {
        if (!ensureParsed())
            return false;
        const int index = m_pending ? m_current : m_current + 1;
        if (index >= m_frames.size())
            return false;
        m_current = index;
        m_pending = false;
        if (!composeUpTo(index))
            return false;
        // Shared: the next frame's composition detaches the canvas from it.
        *image = m_canvas;
        return true;
    } catch (...) {
        m_canvas = QImage();
        m_beneath = QImage();
        m_composed = -1;
        return false;
    }
}

QVariant QAPNGHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        return ensureParsed() ? QVariant(m_canvasSize) : QVariant();
    case ImageFormat:
        return ensureParsed() ? QVariant(canvasFormat()) : QVariant();
    case Animation:
        return ensureParsed() && m_frames.size() > 1;
    default:
        return QVariant();
    }
}

bool QAPNGHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == Animation;
}

int QAPNGHandler::imageCount() const
{
    return ensureParsed() ? int(m_frames.size()) : 0;
}

int QAPNGHandler::currentImageNumber() const
{
    return ensureParsed() ? m_current : 0;
}

bool QAPNGHandler::jumpToImage(int imageNumber)
{
    if (!ensureParsed() || imageNumber < 0 || imageNumber >= m_frames.size())
        return false;
    m_current = imageNumber;
    m_pending = true;
    return true;
}

bool QAPNGHandler::jumpToNextImage()
{
    return ensureParsed() && jumpToImage(m_current + 1);
}

int QAPNGHandler::nextImageDelay() const
{
    if (!ensureParsed() || m_frames.size() < 2)
        return 0;
    return m_frames.at(m_current).delayMs;
}

int QAPNGHandler::loopCount() const
{
    if (!ensureParsed() || m_frames.size() < 2)
        return 0;
    // The file counts plays, 0 for ever; Qt counts repeats after the first, -1 for ever.
    return m_plays == 0 ? -1 : int(qMin<quint32>(m_plays - 1, quint32(INT_MAX)));
}
