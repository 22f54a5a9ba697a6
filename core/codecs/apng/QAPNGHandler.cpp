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
#include <iterator>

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

bool isType(const char *type, const char *name)
{
    return memcmp(type, name, 4) == 0;
}

// An ancillary chunk (lower-case first letter) other than the animation's own.
bool outsideAnimation(const char *type)
{
    return (type[0] & 0x20) && !isType(type, "acTL") && !isType(type, "fcTL") && !isType(type, "fdAT");
}

// The chunks every frame shares with the default image: they must stand before its image data
// and are given to each frame's decode. Only the palette and the transparency change pixels; the
// others give the first frame the colour space the canvas takes.
enum SharedSlot { Palette, Transparency, Gamma, Chromaticities, StandardRgb, IccProfile, SignificantBits };
const char *const kSharedTypes[] = {"PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "iCCP", "sBIT"};

int sharedSlot(const char *type)
{
    for (int slot = 0; slot < int(std::size(kSharedTypes)); ++slot) {
        if (isType(type, kSharedTypes[slot]))
            return slot;
    }
    return -1;
}

// Whether the decoder takes a shared chunk of this length as the format sizes it: one it would
// refuse would only be refused again, with a warning, at every frame.
bool fitsShared(int slot, quint32 length, quint8 colorType, quint8 depth, quint32 paletteEntries)
{
    switch (slot) {
    case Palette:
        // Colour types 2, 3 and 6 may carry one; an indexed picture's has no entry it cannot index.
        return (colorType & 2) && length >= 3 && length <= 768 && length % 3 == 0
               && (colorType != 3 || (depth <= 8 && length / 3 <= (1u << depth)));
    case Transparency:
        if (colorType == 3)
            return length >= 1 && length <= paletteEntries;
        return (colorType == 0 && length == 2) || (colorType == 2 && length == 6);
    case Gamma:
        return length == 4;
    case Chromaticities:
        return length == 32;
    case StandardRgb:
        return length == 1;
    case IccProfile: // a name, its terminator, the method, then the deflated profile
        return length >= 3 && qint64(length) <= IQImageLimits::maxIccBytes;
    case SignificantBits: { // one byte per channel of the colour type
        static const quint32 channels[] = {1, 0, 3, 3, 2, 0, 4};
        return colorType < std::size(channels) && channels[colorType] != 0 && length == channels[colorType];
    }
    default:
        return false;
    }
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

// The bytes a frame's image data inflates to: every row of every interlace pass, each with its
// filter byte.
qint64 inflatedBytes(const QByteArray &header, const QSize &size)
{
    static const qint64 channels[] = {1, 0, 3, 1, 2, 0, 4};
    const quint8 depth = quint8(header.at(8)), colorType = quint8(header.at(9));
    const qint64 bitsPerPixel = (colorType < std::size(channels) ? channels[colorType] : 0) * depth;
    const auto passBytes = [bitsPerPixel](qint64 w, qint64 h) {
        return w > 0 && h > 0 ? h * ((w * bitsPerPixel + 7) / 8 + 1) : 0;
    };
    if (header.at(12) == 0)
        return passBytes(size.width(), size.height());
    struct Pass { int x, y, dx, dy; };
    static const Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 bytes = 0;
    for (const Pass &p : passes)
        bytes += passBytes((size.width() - p.x + p.dx - 1) / p.dx, (size.height() - p.y + p.dy - 1) / p.dy);
    return bytes;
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
    return IQPngChunks::isAnimation(IQPngChunks::findAnimation(device));
}

QString QAPNGHandler::damageKey()
{
    return QStringLiteral("AnimationDamage");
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
    m_cursor.reset();
    return true;
}

struct QAPNGHandler::Walk {
    bool animated = false;      // a valid animation control chunk was read
    bool imageSeen = false;     // an IDAT chunk was read
    bool imageClosed = false;   // a chunk of another type followed the IDAT chunks
    quint32 sequence = 0;
    Frame open;                 // the frame whose data is being gathered
    bool haveOpen = false;
    quint32 paletteEntries = 0;
    bool kept[std::size(kSharedTypes)] = {};
    QString damage;             // the first thing found wrong with the animation

    void note(const QString &reason)
    {
        if (damage.isEmpty())
            damage = reason;
    }
    void closeOpen(QList<Frame> *frames)
    {
        if (haveOpen && !open.parts.isEmpty())
            frames->append(open);
        haveOpen = false;
        open = Frame();
    }
};

bool QAPNGHandler::readHeader(const char *type, const char *body, quint32 length)
{
    const quint32 w = length == 13 ? be32(body) : 0, h = length == 13 ? be32(body + 4) : 0;
    if (!isType(type, "IHDR") || w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) {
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
    return true;
}

void QAPNGHandler::readAnimationControl(Walk &walk, const char *body, quint32 length)
{
    if (walk.animated || walk.imageSeen) {
        walk.note(QStringLiteral("an animation control chunk is repeated or out of place"));
        return;
    }
    IQPngChunks::AnimationControl control;
    if (!IQPngChunks::readAnimationControl(body, length, &control)) {
        walk.note(QStringLiteral("the animation control chunk is malformed or counts no frames"));
        return;
    }
    if (control.frames > quint32(IQImageLimits::maxAnimationFrames)) {
        walk.note(QStringLiteral("the animation counts %1 frames, more than the %2 read")
                      .arg(control.frames)
                      .arg(IQImageLimits::maxAnimationFrames));
        return;
    }
    walk.animated = true;
    m_claimedFrames = control.frames;
    m_plays = control.plays;
}

void QAPNGHandler::readFrameControl(Walk &walk, const char *body, quint32 length)
{
    if (!walk.animated || length != 26 || be32(body) != walk.sequence) {
        walk.note(QStringLiteral("a frame control chunk is malformed or out of sequence"));
        return;
    }
    ++walk.sequence;
    if (walk.haveOpen && walk.open.parts.isEmpty()) {
        walk.note(QStringLiteral("a frame has no image data"));
        return;
    }
    walk.closeOpen(&m_frames);
    if (quint32(m_frames.size()) >= m_claimedFrames) {
        walk.note(QStringLiteral("more frames than the animation control chunk counts"));
        return;
    }
    const quint32 w = be32(body + 4), h = be32(body + 8), x = be32(body + 12), y = be32(body + 16);
    const quint16 num = be16(body + 20);
    const quint16 den = be16(body + 22);
    const quint8 dispose = quint8(body[24]), blend = quint8(body[25]);
    if (w == 0 || h == 0 || x > quint32(m_canvasSize.width()) || y > quint32(m_canvasSize.height())
        || w > quint32(m_canvasSize.width()) - x || h > quint32(m_canvasSize.height()) - y || dispose > 2
        || blend > 1) {
        walk.note(QStringLiteral("a frame lies outside the canvas or asks for an unknown operation"));
        return;
    }
    // The default image, when it is a frame, covers the canvas.
    if (!walk.imageSeen && (x != 0 || y != 0 || QSize(int(w), int(h)) != m_canvasSize)) {
        walk.note(QStringLiteral("the first frame does not cover the canvas"));
        return;
    }
    Frame &open = walk.open;
    open.rect = QRect(int(x), int(y), int(w), int(h));
    // A denominator of 0 means hundredths of a second; at most 65535 s, within an int.
    const int perSecond = den ? den : 100;
    open.delayMs = int((qint64(num) * 1000 + perSecond / 2) / perSecond);
    open.dispose = Dispose(dispose);
    open.blend = Blend(blend);
    walk.haveOpen = true;
}

void QAPNGHandler::readFrameData(Walk &walk, const char *body, quint32 length, qint64 bodyOffset)
{
    const bool defaultOpen = m_defaultIsFrame && m_frames.isEmpty();
    if (!walk.imageSeen || !walk.haveOpen || defaultOpen || length < 4 || be32(body) != walk.sequence) {
        walk.note(QStringLiteral("a frame data chunk is malformed or out of sequence"));
        return;
    }
    ++walk.sequence;
    if (length > 4)
        walk.open.parts.append({bodyOffset + 4, qint64(length) - 4});
}

void QAPNGHandler::readImageData(Walk &walk, quint32 length, qint64 bodyOffset)
{
    if (walk.imageClosed) {
        walk.note(QStringLiteral("the image data is split by other chunks"));
        return;
    }
    // The default image is the first frame only when its control chunk came before it.
    if (!walk.imageSeen)
        m_defaultIsFrame = walk.haveOpen && walk.damage.isEmpty();
    walk.imageSeen = true;
    m_defaultParts.append({bodyOffset, qint64(length)});
    if (m_defaultIsFrame && walk.damage.isEmpty() && m_frames.isEmpty())
        walk.open.parts.append({bodyOffset, qint64(length)});
}

void QAPNGHandler::keepShared(Walk &walk, const char *chunk, quint32 length)
{
    const int slot = sharedSlot(chunk + 4);
    const quint8 colorType = quint8(m_header.at(9));
    // The first of each type that fits; a later one the decoder would pass over, or refuse.
    if (slot < 0 || walk.kept[slot] || !fitsShared(slot, length, colorType, quint8(m_depth), walk.paletteEntries))
        return;
    walk.kept[slot] = true;
    if (slot == Palette)
        walk.paletteEntries = length / 3;
    m_shared.append(chunk, qsizetype(length) + 12);
    if (slot == Palette || slot == Transparency)
        m_pixelShared.append(chunk, qsizetype(length) + 12);
}

// One pass over every chunk. The first thing found wrong with the animation ends it: the walk
// goes on only to gather the default image, and the file reads as that still.
bool QAPNGHandler::walkChunks()
{
    const char *data = m_data.constData();
    const qint64 size = m_data.size();
    if (memcmp(data, kSignature, 8) != 0)
        return false;

    Walk walk;
    qint64 pos = 8;
    for (bool ended = false; !ended;) {
        // A chunk's type may be read even when the chunk is cut short or damaged.
        const char *type = size - pos >= 8 ? data + pos + 4 : nullptr;
        const quint32 length = type ? be32(data + pos) : 0;
        const bool cut = !type || length > QAPNGLimits::maxChunkLength || size - pos - 12 < qint64(length);
        if (cut || chunkCrc(type, qint64(length) + 4) != be32(type + 4 + length)) {
            // A damaged ancillary chunk that is none of the animation's is passed over, as the PNG
            // decoder passes it over in a still; like any chunk, it ends the image data.
            if (!cut && !m_header.isEmpty() && outsideAnimation(type)) {
                qCDebug(lcCore) << "animated PNG: a damaged" << QByteArray(type, 4) << "chunk is passed over";
                if (walk.imageSeen)
                    walk.imageClosed = true;
                pos += qint64(length) + 12;
                continue;
            }
            const QString broken = !cut ? QStringLiteral("a chunk's CRC does not match")
                                   : size == pos ? QStringLiteral("the file ends before its end chunk")
                                                 : QStringLiteral("the file ends inside a chunk");
            walk.note(broken);
            // Once the image data is whole the rest of the file is not needed; before it, a
            // damaged ancillary chunk is passed over, as the PNG decoder does.
            if (walk.imageSeen && !(type && isType(type, "IDAT")))
                break;
            const bool ancillary = type && (type[0] & 0x20);
            if (!cut && !walk.imageSeen && !m_header.isEmpty() && ancillary) {
                pos += qint64(length) + 12;
                continue;
            }
            qCWarning(lcCore).noquote() << "animated PNG:" << broken << "before its default image is whole";
            return false;
        }
        const char *body = type + 4;
        const qint64 bodyOffset = pos + 8;
        pos += qint64(length) + 12;

        if (m_header.isEmpty()) {
            if (!readHeader(type, body, length))
                return false;
            continue;
        }
        if (walk.imageSeen && !isType(type, "IDAT")) {
            walk.imageClosed = true;
            // The default image is whole, and the animation over: nothing more is needed.
            if (!walk.damage.isEmpty())
                break;
        }
        if (isType(type, "IDAT"))
            readImageData(walk, length, bodyOffset);
        else if (isType(type, "IEND"))
            ended = true;
        else if (!walk.imageSeen && sharedSlot(type) >= 0)
            keepShared(walk, type - 4, length);
        else if (!walk.damage.isEmpty())
            continue; // the animation is over: its chunks are passed over
        else if (isType(type, "acTL"))
            readAnimationControl(walk, body, length);
        else if (isType(type, "fcTL"))
            readFrameControl(walk, body, length);
        else if (isType(type, "fdAT"))
            readFrameData(walk, body, length, bodyOffset);
    }
    return finishWalk(walk);
}

bool QAPNGHandler::finishWalk(Walk &walk)
{
    if (walk.damage.isEmpty()) {
        walk.closeOpen(&m_frames);
        if (!walk.animated)
            walk.note(QStringLiteral("no animation control chunk"));
        else if (quint32(m_frames.size()) != m_claimedFrames)
            walk.note(QStringLiteral("the animation control chunk counts %1 frames, the file holds %2")
                          .arg(m_claimedFrames)
                          .arg(m_frames.size()));
    }
    if (walk.damage.isEmpty())
        return true;
    return fallBackToDefault(walk.damage);
}

bool QAPNGHandler::fallBackToDefault(const QString &reason)
{
    m_damage = reason;
    if (m_defaultParts.isEmpty()) {
        qCWarning(lcCore).noquote() << "animated PNG:" << reason << "- and there is no default image to show";
        m_frames.clear();
        return false;
    }
    qCWarning(lcCore).noquote() << "animated PNG:" << reason << "- read as its default image";
    Frame still;
    still.rect = QRect(QPoint(0, 0), m_canvasSize);
    still.parts = m_defaultParts;
    m_frames = {still};
    m_defaultIsFrame = true;
    // Called before anything was composed: there is no canvas yet.
    m_beneath = QImage();
    m_composed = -1;
    m_failedFrame = -1;
    return true;
}

QImage::Format QAPNGHandler::canvasFormat() const
{
    return m_depth == 16 ? QImage::Format_RGBA64 : QImage::Format_RGBA8888;
}

// The frame's data as a PNG of its own: the file's header at the frame's size, its shared
// chunks (for the first frame, the colour chunks too), and the data in one IDAT.
QImage QAPNGHandler::decodeFrame(const Frame &frame, bool first) const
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
    png.append(first ? m_shared : m_pixelShared);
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

// The PNG decoder only warns about data beyond the rows and shows the frame, after inflating all
// of it. The data is inflated here first, into a small buffer that is thrown away, and only until
// the output passes the rows by more than tolerated bytes; as raw deflate, for the decoder checks
// the stream's header and checksum.
QAPNGHandler::Inflation QAPNGHandler::inflateRows(const Frame &frame, qint64 tolerated) const
{
    Inflation inflation;
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK)
        return inflation;
    const qint64 needed = inflatedBytes(m_header, frame.rect.size());
    qint64 headerLeft = 2;
    qsizetype part = 0;
    const auto feed = [&] {
        while (stream.avail_in == 0 && part < frame.parts.size()) {
            const QPair<qint64, qint64> &piece = frame.parts.at(part++);
            const qint64 skip = qMin(headerLeft, piece.second);
            headerLeft -= skip;
            // zlib only reads its input.
            stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_data.constData()) + piece.first + skip);
            stream.avail_in = uInt(piece.second - skip);
        }
    };
    Bytef scratch[32 * 1024];
    qint64 produced = 0;
    int result = Z_OK;
    while (result == Z_OK && produced <= needed + tolerated) {
        feed();
        stream.next_out = scratch;
        stream.avail_out = sizeof scratch;
        result = inflate(&stream, Z_NO_FLUSH);
        produced += qint64(sizeof scratch - stream.avail_out);
        // Room left in the output: the input is used up.
        if (stream.avail_out != 0 && part == frame.parts.size())
            break;
    }
    qint64 inputLeft = stream.avail_in;
    for (; part < frame.parts.size(); ++part)
        inputLeft += frame.parts.at(part).second;
    inflateEnd(&stream);
    inflation.beyondRows = qMax<qint64>(0, produced - needed);
    // Beyond the stream's end only its checksum.
    inflation.afterEnd = result == Z_STREAM_END && inputLeft > 4;
    return inflation;
}

// Why the frame cannot be shown, or nothing when it can: its data is checked before the decoder
// inflates it.
QString QAPNGHandler::decodeChecked(Frame &frame, int index, QImage *picture) const
{
    // The default image is read as the PNG decoder reads it, but not inflated on without end: at
    // most the file's size beyond its rows.
    const bool defaultImage = index == 0 && m_defaultIsFrame;
    if (!frame.dataChecked) {
        const Inflation inflation = inflateRows(frame, defaultImage ? m_data.size() : 0);
        if (defaultImage && inflation.beyondRows > m_data.size())
            return QStringLiteral("the default image inflates to far more than its rows");
        if (!defaultImage && (inflation.beyondRows > 0 || inflation.afterEnd))
            return QStringLiteral("frame %1 holds more image data than its rows need").arg(index);
    }
    *picture = decodeFrame(frame, index == 0);
    if (picture->isNull())
        return QStringLiteral("frame %1 does not decode").arg(index);
    frame.dataChecked = true;
    return QString();
}

bool QAPNGHandler::composeNext()
{
    const int index = m_composed + 1;
    // Past the end too once a first frame that did not decode left only the default image.
    if ((m_failedFrame >= 0 && index >= m_failedFrame) || index >= m_frames.size())
        return false;
    // Decoded before the last frame is disposed of, so that a failure leaves the canvas as it was.
    Frame &frame = m_frames[index];
    QImage picture;
    const QString reason = decodeChecked(frame, index, &picture);
    if (!reason.isEmpty()) {
        // Nothing shown yet: the default image is shown instead, if it is not that frame.
        if (index == 0 && !m_defaultIsFrame)
            return fallBackToDefault(reason) && composeNext();
        qCWarning(lcCore).noquote() << "animated PNG:" << reason;
        if (m_damage.isEmpty())
            m_damage = reason;
        m_failedFrame = index;
        return false;
    }
    // The canvas is made only once the first frame shows that the file's claims hold.
    if (index == 0) {
        if (!QImageIOHandler::allocateImage(m_canvasSize, canvasFormat(), &m_canvas))
            return false;
        m_canvas.fill(Qt::transparent);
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
    // Going back starts again from frame 0, on a new canvas.
    if (index < m_composed) {
        m_canvas = QImage();
        m_beneath = QImage();
        m_composed = -1;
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
        int index = 0;
        if (!m_cursor.take(int(m_frames.size()), &index))
            return false;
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
    case Description:
        return ensureParsed() && !m_damage.isEmpty() ? QVariant(damageKey() + QStringLiteral(": ") + m_damage)
                                                     : QVariant();
    default:
        return QVariant();
    }
}

bool QAPNGHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == Animation || option == Description;
}

int QAPNGHandler::imageCount() const
{
    return ensureParsed() ? int(m_frames.size()) : 0;
}

int QAPNGHandler::currentImageNumber() const
{
    return ensureParsed() ? m_cursor.current() : 0;
}

bool QAPNGHandler::jumpToImage(int imageNumber)
{
    return ensureParsed() && m_cursor.jumpTo(imageNumber, int(m_frames.size()));
}

bool QAPNGHandler::jumpToNextImage()
{
    return ensureParsed() && m_cursor.jumpToNext(int(m_frames.size()));
}

int QAPNGHandler::nextImageDelay() const
{
    if (!ensureParsed() || m_frames.size() < 2)
        return 0;
    return m_frames.at(m_cursor.current()).delayMs;
}

int QAPNGHandler::loopCount() const
{
    if (!ensureParsed() || m_frames.size() < 2)
        return 0;
    // The file counts plays, 0 for ever; Qt counts repeats after the first, -1 for ever.
    return m_plays == 0 ? -1 : int(qMin<quint32>(m_plays - 1, quint32(INT_MAX)));
}
