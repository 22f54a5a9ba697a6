#include "core/convert/IQImageBuffer.h"

#include "core/convert/IQBandRunner.h"
#include "core/IQSimd.h"

#include <QColorSpace>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// Asks for the buffer's memory in huge pages, before anything is written to it: a photo-sized
// buffer then faults in a few hundred pages instead of tens of thousands, which is most of what
// a fresh buffer costs. Where the system does not offer them, nothing changes.
void adviseHugePages(QImage *memory)
{
#ifdef Q_OS_LINUX
    constexpr quintptr kHuge = 2 * 1024 * 1024;
    const auto start = quintptr(memory->bits());
    const quintptr first = (start + kHuge - 1) & ~(kHuge - 1);
    const quintptr last = (start + quintptr(memory->sizeInBytes())) & ~(kHuge - 1);
    if (last > first)
        madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(memory)
#endif
}

std::atomic<qsizetype> bufferLimit{std::numeric_limits<qsizetype>::max()};
std::atomic<qint64> memoryMade{0};

// One block of at least this many bytes, its pages not touched yet.
QImage newMemory(qsizetype bytes)
{
    constexpr int kLine = 4096;
    const qsizetype lines = (bytes + kLine - 1) / kLine;
    if (lines <= 0 || lines > std::numeric_limits<int>::max() || bytes > bufferLimit.load(std::memory_order_relaxed))
        return QImage();
    QImage memory(kLine, int(lines), QImage::Format_Grayscale8);
    if (!memory.isNull()) {
        adviseHugePages(&memory);
        memoryMade.fetch_add(1, std::memory_order_relaxed);
    }
    return memory;
}

qsizetype lineBytes(int width, int depth)
{
    return ((qsizetype(width) * depth + 31) / 32) * 4;
}

void releaseHeld(void *held)
{
    delete static_cast<QImage *>(held);
}

// What QImage::copy() and Qt's turns and mirrors all carry over; the offset and the colour space
// are the caller's.
void copyMetadata(QImage *image, const QImage &like)
{
    image->setColorTable(like.colorTable());
    image->setDotsPerMeterX(like.dotsPerMeterX());
    image->setDotsPerMeterY(like.dotsPerMeterY());
    image->setDevicePixelRatio(like.devicePixelRatio());
    const QStringList keys = like.textKeys();
    for (const QString &key : keys)
        image->setText(key, like.text(key));
}

// Writable memory of this size and format: the picture's own when nobody shares it and nothing in
// it differs that cannot be overwritten (text keys can be added, not removed), else a picture of
// the new shape in the buffer's memory when that is free and large enough, else new memory.
bool prepare(IQImageBuffer *buffer, QSize size, const QImage &like, QImage::Format format)
{
    QImage &image = buffer->image;
    const bool reusable = !image.isNull() && image.isDetached() && image.size() == size
        && image.format() == format && image.textKeys() == like.textKeys();
    if (!reusable) {
        image = QImage(); // lets go of the memory, unless someone else still holds the picture
        const qsizetype line = lineBytes(size.width(), QImage::toPixelFormat(format).bitsPerPixel());
        const qsizetype bytes = line * size.height();
        if (buffer->memory.isNull() || !buffer->memory.isDetached() || buffer->capacity() < bytes) {
            buffer->memory = QImage(); // the old memory goes before the new is taken
            buffer->memory = newMemory(bytes);
            if (buffer->memory.isNull())
                return false;
        }
        // Taken while the memory has one holder; bits() on a shared picture would copy it.
        uchar *const bits = buffer->memory.bits();
        // The holder goes with the picture, or here when none could be made (a throw included).
        auto holder = std::make_unique<QImage>(buffer->memory);
        image = QImage(bits, size.width(), size.height(), line, format, releaseHeld, holder.get());
        if (image.isNull())
            return false;
        holder.release();
    }
    copyMetadata(&image, like);
    return true;
}

// The side of a turn's tile in pixels: large enough that each tile row is a few hundred bytes
// the prefetchers can stream (a 32-pixel tile ran at half the speed), small enough that a tile's
// two sides stay in the core's own cache.
template <int Bytes>
constexpr int turnTile()
{
    return Bytes == 1 ? 256 : Bytes >= 16 ? 64 : 128;
}

// Input pixels [xa, xb) x [ya, yb) of a quarter turn of whole pixels of Bytes bytes, one at a
// time; input pixel (x, y) goes to origin + x * xStep + y * yStep. All by value: the byte stores
// could alias anything reached through a pointer, which would reload it for every pixel.
template <int Bytes>
void turnPixels(const uchar *in, qsizetype inLine, int xa, int xb, int ya, int yb, uchar *origin, qsizetype xStep,
                qsizetype yStep)
{
    for (int y = ya; y < yb; ++y) {
        const uchar *from = in + y * inLine;
        uchar *to = origin + y * yStep;
        for (int x = xa; x < xb; ++x)
            std::memcpy(to + x * xStep, from + qsizetype(x) * Bytes, Bytes);
    }
}

// Input columns [xFirst, xEnd) of a quarter turn, in tiles so that both sides stay in cache.
template <int Bytes>
void turnColumns(const uchar *in, qsizetype inLine, int h, int xFirst, int xEnd, uchar *origin, qsizetype xStep,
                 qsizetype yStep)
{
    constexpr int kTile = turnTile<Bytes>();
    for (int y0 = 0; y0 < h; y0 += kTile) {
        const int y1 = std::min(h, y0 + kTile);
        for (int x0 = xFirst; x0 < xEnd; x0 += kTile)
            turnPixels<Bytes>(in, inLine, x0, std::min(xEnd, x0 + kTile), y0, y1, origin, xStep, yStep);
    }
}

#ifdef TQ_SSE2
// The 4-byte turn (every 32-bit format) four by four pixels at a time: four input rows are read,
// transposed in registers and written as pieces of four output rows, a quarter of the loads and
// stores of the pixel loop. Reversed: the output columns run from the end (yStep is -4). Stream:
// every store is 16-byte aligned, and goes past the cache, which would read each output line
// before writing it.
template <bool Reversed, bool Stream>
void turnColumns4(const uchar *in, qsizetype inLine, int h, int xFirst, int xEnd, uchar *origin, qsizetype xStep)
{
    constexpr int kTile = turnTile<4>();
    constexpr qsizetype yStep = Reversed ? -4 : 4;
    const auto load = [](const uchar *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); };
    for (int y0 = 0; y0 < h; y0 += kTile) {
        const int y1 = std::min(h, y0 + kTile);
        const int yBlocks = y0 + (y1 - y0) / 4 * 4;
        for (int x0 = xFirst; x0 < xEnd; x0 += kTile) {
            const int x1 = std::min(xEnd, x0 + kTile);
            const int xBlocks = x0 + (x1 - x0) / 4 * 4;
            for (int x = x0; x < xBlocks; x += 4) {
                uchar *const row = origin + x * xStep;
                for (int y = y0; y < yBlocks; y += 4) {
                    const uchar *p = in + y * inLine + qsizetype(x) * 4;
                    const __m128i a = load(p);
                    const __m128i b = load(p + inLine);
                    const __m128i c = load(p + 2 * inLine);
                    const __m128i d = load(p + 3 * inLine);
                    const __m128i ab0 = _mm_unpacklo_epi32(a, b);
                    const __m128i cd0 = _mm_unpacklo_epi32(c, d);
                    const __m128i ab2 = _mm_unpackhi_epi32(a, b);
                    const __m128i cd2 = _mm_unpackhi_epi32(c, d);
                    // Column x + k of the four rows, top first.
                    __m128i columns[4] = {_mm_unpacklo_epi64(ab0, cd0), _mm_unpackhi_epi64(ab0, cd0),
                                          _mm_unpacklo_epi64(ab2, cd2), _mm_unpackhi_epi64(ab2, cd2)};
                    // Reversed, row y + 3 comes first in memory.
                    uchar *to = row + (Reversed ? y + 3 : y) * yStep;
                    for (int k = 0; k < 4; ++k) {
                        const __m128i v = Reversed ? _mm_shuffle_epi32(columns[k], 0x1b) : columns[k];
                        if (Stream)
                            _mm_stream_si128(reinterpret_cast<__m128i *>(to + k * xStep), v);
                        else
                            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + k * xStep), v);
                    }
                }
                turnPixels<4>(in, inLine, x, x + 4, yBlocks, y1, origin, xStep, yStep);
            }
            turnPixels<4>(in, inLine, xBlocks, x1, y0, y1, origin, xStep, yStep);
        }
    }
    if (Stream)
        _mm_sfence();
}
#endif

// A quarter turn with the flips after it folded in: input pixel (x, y) lands in output row x (or
// w - 1 - x from the end) at column y (or h - 1 - y). A band is a run of input tile columns, so
// each band writes only its own output rows.
template <int Bytes>
void turnQuarter(const QImage &image, QImage *out, bool rowFromEnd, bool columnFromEnd)
{
    const int w = image.width();
    const int h = image.height();
    const uchar *const in = image.constBits();
    const qsizetype inLine = image.bytesPerLine();
    const qsizetype outLine = out->bytesPerLine();
    // The place of input pixel (0, 0), and the steps for x and y.
    uchar *const origin = out->bits() + (rowFromEnd ? qsizetype(w - 1) * outLine : 0)
        + (columnFromEnd ? qsizetype(h - 1) * Bytes : 0);
    const qsizetype xStep = rowFromEnd ? -outLine : outLine;
    const qsizetype yStep = columnFromEnd ? -qsizetype(Bytes) : qsizetype(Bytes);
    constexpr int kTile = turnTile<Bytes>();
    IQBandRunner::runRanges(image.sizeInBytes(), (w + kTile - 1) / kTile, [&](int firstTile, int endTile) {
        const int xFirst = firstTile * kTile;
        const int xEnd = std::min(w, endTile * kTile);
#ifdef TQ_SSE2
        if constexpr (Bytes == 4) {
            // A block's lowest store lands 12 bytes below origin when the columns run from the end.
            const bool aligned = (quintptr(origin) - (columnFromEnd ? 12 : 0)) % 16 == 0 && xStep % 16 == 0;
            const auto turn = columnFromEnd ? (aligned ? turnColumns4<true, true> : turnColumns4<true, false>)
                                            : (aligned ? turnColumns4<false, true> : turnColumns4<false, false>);
            turn(in, inLine, h, xFirst, xEnd, origin, xStep);
            return;
        }
#endif
        turnColumns<Bytes>(in, inLine, h, xFirst, xEnd, origin, xStep, yStep);
    });
}

// Calls move with the pixel's size in bytes as a type (std::integral_constant), so that each size
// gets a loop of its own; false for a pixel that is not whole bytes.
template <typename Move>
bool byPixelBytes(int depth, Move &&move)
{
    switch (depth) {
    case 8: move(std::integral_constant<int, 1>()); return true;
    case 16: move(std::integral_constant<int, 2>()); return true;
    case 24: move(std::integral_constant<int, 3>()); return true;
    case 32: move(std::integral_constant<int, 4>()); return true;
    case 64: move(std::integral_constant<int, 8>()); return true;
    case 128: move(std::integral_constant<int, 16>()); return true;
    default: return false;
    }
}

bool turnQuarter(const QImage &image, QImage *out, bool rowFromEnd, bool columnFromEnd)
{
    return byPixelBytes(image.depth(), [&](auto bytes) {
        turnQuarter<decltype(bytes)::value>(image, out, rowFromEnd, columnFromEnd);
    });
}

// A copy whose stores go past the cache to the memory, as memcpy does for one large block but not
// for the few megabytes of a band: a band copied through the cache reads every line it writes
// first, and the copy takes half as long again.
void streamCopy(uchar *to, const uchar *from, size_t bytes)
{
#ifdef TQ_SSE2
    constexpr size_t kLine = 64;
    const size_t head = std::min<size_t>(bytes, (kLine - (quintptr(to) & (kLine - 1))) & (kLine - 1));
    std::memcpy(to, from, head);
    size_t i = head;
    for (; i + kLine <= bytes; i += kLine) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i + 32));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i + 48));
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + i), a);
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + i + 16), b);
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + i + 32), c);
        _mm_stream_si128(reinterpret_cast<__m128i *>(to + i + 48), d);
    }
    // Streamed stores are not ordered with the rest: fenced before the band is handed back.
    _mm_sfence();
    std::memcpy(to + i, from + i, bytes - i);
#else
    std::memcpy(to, from, bytes);
#endif
}

// Reverses the pixels of rows [first, last) of a picture, writing them to the rows of out.
template <int Bytes>
void reverseRows(const uchar *in, qsizetype inStep, uchar *out, qsizetype outLine, int w, int first, int last)
{
    for (int y = first; y < last; ++y) {
        const uchar *from = in + y * inStep + qsizetype(w - 1) * Bytes;
        uchar *to = out + y * outLine;
        for (int x = 0; x < w; ++x)
            std::memcpy(to + qsizetype(x) * Bytes, from - qsizetype(x) * Bytes, Bytes);
    }
}

// Row y of the output is input row y (or h - 1 - y from the bottom), its pixels reversed or not:
// copies, mirrors and the half turn, in bands of output rows.
template <int Bytes>
void moveRows(const QImage &image, QImage *out, bool reversed, bool fromBottom)
{
    const int w = image.width();
    const int h = image.height();
    const qsizetype inLine = image.bytesPerLine();
    const qsizetype outLine = out->bytesPerLine();
    // Row y of the input as in + y * inStep.
    const uchar *const in = image.constBits() + (fromBottom ? qsizetype(h - 1) * inLine : 0);
    const qsizetype inStep = fromBottom ? -inLine : inLine;
    uchar *const to = out->bits();
    const size_t used = size_t(std::min(inLine, outLine));
    const bool block = !reversed && inStep == outLine;
    IQBandRunner::runRanges(image.sizeInBytes(), h, [&](int first, int last) {
        if (reversed) {
            reverseRows<Bytes>(in, inStep, to, outLine, w, first, last);
        } else if (block) {
            streamCopy(to + first * outLine, in + first * inStep, size_t(last - first) * size_t(outLine));
        } else {
            for (int y = first; y < last; ++y)
                std::memcpy(to + y * outLine, in + y * inStep, used);
        }
    });
}

bool moveRows(const QImage &image, QImage *out, bool reversed, bool fromBottom)
{
    if (!reversed) { // whole lines, whatever the pixel
        moveRows<1>(image, out, false, fromBottom);
        return true;
    }
    return byPixelBytes(image.depth(), [&](auto bytes) { moveRows<decltype(bytes)::value>(image, out, true, fromBottom); });
}

bool isQuarter(double angle)
{
    return qFuzzyCompare(angle, 90.0) || qFuzzyCompare(angle, 270.0);
}

} // namespace

void setImageBufferLimit(qsizetype bytes)
{
    bufferLimit.store(bytes, std::memory_order_relaxed);
}

qint64 imageBufferMemoryMade()
{
    return memoryMade.load(std::memory_order_relaxed);
}

qsizetype imageBytes(QSize size, QImage::Format format)
{
    return lineBytes(size.width(), QImage::toPixelFormat(format).bitsPerPixel()) * size.height();
}

void IQImageBuffer::reserve(qsizetype bytes)
{
    if (memory.isNull() || !memory.isDetached() || capacity() < bytes) {
        image = QImage();
        memory = QImage();
        memory = newMemory(bytes);
    }
    // Not zeros: the system may take back the pages of a huge page that holds only zeros.
    if (!memory.isNull())
        std::memset(memory.bits(), 0xff, size_t(memory.sizeInBytes()));
}

void IQImageBuffer::release()
{
    image = QImage();
    memory = QImage();
}

bool shapeInto(const QImage &image, IQImageBuffer *buffer)
{
    return shapeInto(image, image.format(), buffer);
}

bool shapeInto(const QImage &image, QImage::Format format, IQImageBuffer *buffer)
{
    if (image.isNull() || !buffer || !prepare(buffer, image.size(), image, format))
        return false;
    buffer->image.setOffset(image.offset());
    buffer->image.setColorSpace(image.colorSpace());
    return true;
}

bool blankInto(QSize size, QImage::Format format, IQImageBuffer *buffer)
{
    if (!buffer || size.isEmpty() || format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return false;
    // A new header on the same memory: only the pages are worth keeping.
    buffer->image = QImage();
    return prepare(buffer, size, QImage(), format);
}

bool copyInto(const QImage &image, IQImageBuffer *buffer)
{
    return shapeInto(image, buffer) && moveRows(image, &buffer->image, false, false);
}

QImage turnInto(const QImage &image, double angle, bool flipHorizontal, bool flipVertical, IQImageBuffer *buffer)
{
    const bool half = qFuzzyCompare(angle, 180.0);
    const bool quarter = isQuarter(angle);
    if (image.isNull() || (!half && !quarter && !flipHorizontal && !flipVertical))
        return image;
    // Sub-byte pixels (mono) take Qt's own path; they are rare and small.
    if (image.depth() < 8 || image.depth() % 8 != 0) {
        QImage result = angle != 0 ? image.transformed(QTransform().rotate(angle)) : image;
        if (flipHorizontal || flipVertical)
            result = result.mirrored(flipHorizontal, flipVertical);
        result.setColorSpace(image.colorSpace());
        return result;
    }
    const QSize size = quarter ? image.size().transposed() : image.size();
    // A caller that keeps no buffer gets a picture of its own, as from Qt's turn, in memory asked
    // for in huge pages: faulting in a fresh picture page by page took ten times the turn.
    IQImageBuffer own;
    if (!buffer)
        buffer = &own;
    if (!prepare(buffer, size, image, image.format()))
        return QImage();
    QImage *const out = &buffer->image;
    // Clockwise, (x, y) lands in row x at column h - 1 - y; else in row w - 1 - x at column y.
    // The horizontal flip then reverses the columns, the vertical one the rows. A half turn is
    // both flips.
    const bool clockwise = qFuzzyCompare(angle, 90.0);
    const bool moved = quarter ? turnQuarter(image, out, !clockwise != flipVertical, clockwise != flipHorizontal)
                               : moveRows(image, out, flipHorizontal != half, flipVertical != half);
    if (!moved) {
        *out = QImage();
        return QImage();
    }
    // As Qt's own: no offset after a turn or mirror.
    out->setOffset(QPoint());
    out->setColorSpace(image.colorSpace());
    return *out;
}

QImage orientedImage(const QImage &image, QImageIOHandler::Transformations transformation, IQImageBuffer *buffer)
{
    // The reader mirrors and flips first, then turns; here the turn comes first, so a mirror
    // before a quarter turn is a flip after it.
    switch (transformation) {
    case QImageIOHandler::TransformationMirror: return turnInto(image, 0, true, false, buffer);
    case QImageIOHandler::TransformationFlip: return turnInto(image, 0, false, true, buffer);
    case QImageIOHandler::TransformationRotate180: return turnInto(image, 180, false, false, buffer);
    case QImageIOHandler::TransformationRotate90: return turnInto(image, 90, false, false, buffer);
    case QImageIOHandler::TransformationMirrorAndRotate90: return turnInto(image, 90, false, true, buffer);
    case QImageIOHandler::TransformationFlipAndRotate90: return turnInto(image, 90, true, false, buffer);
    case QImageIOHandler::TransformationRotate270: return turnInto(image, 270, false, false, buffer);
    default: return image;
    }
}
