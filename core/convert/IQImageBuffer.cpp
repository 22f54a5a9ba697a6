#include "core/convert/IQImageBuffer.h"

#include <QColorSpace>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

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

// One block of at least this many bytes, its pages not touched yet.
QImage newMemory(qsizetype bytes)
{
    constexpr int kLine = 4096;
    const qsizetype lines = (bytes + kLine - 1) / kLine;
    if (lines <= 0 || lines > std::numeric_limits<int>::max())
        return QImage();
    QImage memory(kLine, int(lines), QImage::Format_Grayscale8);
    if (!memory.isNull())
        adviseHugePages(&memory);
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

// Writable memory of this size and format: the picture's own when nobody shares it and nothing in
// it differs that cannot be overwritten (text keys can be added, not removed), else a picture of
// the new shape in the buffer's memory when that is free and large enough, else new memory.
bool prepare(IQImageBuffer *buffer, QSize size, const QImage &like)
{
    QImage &image = buffer->image;
    const bool reusable = !image.isNull() && image.isDetached() && image.size() == size
        && image.format() == like.format() && image.textKeys() == like.textKeys();
    if (!reusable) {
        image = QImage(); // lets go of the memory, unless someone else still holds the picture
        const qsizetype line = lineBytes(size.width(), like.depth());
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
        image = QImage(bits, size.width(), size.height(), line, like.format(), releaseHeld, holder.get());
        if (image.isNull())
            return false;
        holder.release();
    }
    // What QImage::copy() and Qt's turns and mirrors all carry over; the offset and the colour
    // space are the caller's.
    image.setColorTable(like.colorTable());
    image.setDotsPerMeterX(like.dotsPerMeterX());
    image.setDotsPerMeterY(like.dotsPerMeterY());
    image.setDevicePixelRatio(like.devicePixelRatio());
    const QStringList keys = like.textKeys();
    for (const QString &key : keys)
        image.setText(key, like.text(key));
    return true;
}

// A quarter turn of whole pixels of Bytes bytes, in tiles so that both sides stay in cache.
template <int Bytes>
void turnQuarter(const QImage &image, QImage *out, bool clockwise)
{
    constexpr int kTile = 32;
    const int w = image.width();
    const int h = image.height();
    const uchar *in = image.constBits();
    const qsizetype inLine = image.bytesPerLine();
    uchar *dst = out->bits();
    const qsizetype outLine = out->bytesPerLine();
    for (int y0 = 0; y0 < h; y0 += kTile) {
        const int y1 = std::min(h, y0 + kTile);
        for (int x0 = 0; x0 < w; x0 += kTile) {
            const int x1 = std::min(w, x0 + kTile);
            for (int y = y0; y < y1; ++y) {
                const uchar *line = in + y * inLine;
                // Clockwise, (x, y) lands in row x at column h - 1 - y; else in row w - 1 - x at column y.
                if (clockwise) {
                    uchar *column = dst + qsizetype(h - 1 - y) * Bytes;
                    for (int x = x0; x < x1; ++x)
                        std::memcpy(column + x * outLine, line + qsizetype(x) * Bytes, Bytes);
                } else {
                    uchar *column = dst + qsizetype(y) * Bytes;
                    for (int x = x0; x < x1; ++x)
                        std::memcpy(column + (w - 1 - x) * outLine, line + qsizetype(x) * Bytes, Bytes);
                }
            }
        }
    }
}

bool turnQuarter(const QImage &image, QImage *out, bool clockwise)
{
    switch (image.depth()) {
    case 8: turnQuarter<1>(image, out, clockwise); return true;
    case 16: turnQuarter<2>(image, out, clockwise); return true;
    case 24: turnQuarter<3>(image, out, clockwise); return true;
    case 32: turnQuarter<4>(image, out, clockwise); return true;
    case 64: turnQuarter<8>(image, out, clockwise); return true;
    case 128: turnQuarter<16>(image, out, clockwise); return true;
    default: return false;
    }
}

bool isQuarter(double angle)
{
    return qFuzzyCompare(angle, 90.0) || qFuzzyCompare(angle, 270.0);
}

} // namespace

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

bool copyInto(const QImage &image, IQImageBuffer *buffer)
{
    if (image.isNull() || !buffer || !prepare(buffer, image.size(), image))
        return false;
    QImage &copy = buffer->image;
    copy.setOffset(image.offset());
    copy.setColorSpace(image.colorSpace());
    if (copy.bytesPerLine() == image.bytesPerLine()) {
        std::memcpy(copy.bits(), image.constBits(), size_t(image.sizeInBytes()));
    } else {
        const size_t used = size_t(std::min(copy.bytesPerLine(), image.bytesPerLine()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(copy.scanLine(y), image.constScanLine(y), used);
    }
    return true;
}

QImage turnInto(const QImage &image, double angle, bool flipHorizontal, bool flipVertical, IQImageBuffer *buffer)
{
    const bool half = qFuzzyCompare(angle, 180.0);
    const bool quarter = isQuarter(angle);
    if (image.isNull() || (!half && !quarter && !flipHorizontal && !flipVertical))
        return image;
    // Sub-byte pixels (mono) take Qt's own path; they are rare and small.
    if (!buffer || image.depth() < 8 || image.depth() % 8 != 0) {
        QImage result = angle != 0 ? image.transformed(QTransform().rotate(angle)) : image;
        if (flipHorizontal || flipVertical)
            result = result.mirrored(flipHorizontal, flipVertical);
        result.setColorSpace(image.colorSpace());
        return result;
    }
    if (quarter) {
        if (!prepare(buffer, image.size().transposed(), image) || !turnQuarter(image, &buffer->image, qFuzzyCompare(angle, 90.0)))
            return QImage();
    } else if (!copyInto(image, buffer)) {
        return QImage();
    }
    // A half turn is both flips; mirroring in place keeps the buffer's memory.
    const bool h = flipHorizontal != half;
    const bool v = flipVertical != half;
    QImage result = std::move(buffer->image).mirrored(h, v);
    // As Qt's own: no offset after a turn or mirror.
    result.setOffset(QPoint());
    result.setColorSpace(image.colorSpace());
    buffer->image = result;
    return result;
}

QImage orientedImage(const QImage &image, QImageIOHandler::Transformations transformation)
{
    // The reader mirrors and flips first, then turns; here the turn comes first, so a mirror
    // before a quarter turn is a flip after it.
    switch (transformation) {
    case QImageIOHandler::TransformationMirror: return turnInto(image, 0, true, false, nullptr);
    case QImageIOHandler::TransformationFlip: return turnInto(image, 0, false, true, nullptr);
    case QImageIOHandler::TransformationRotate180: return turnInto(image, 180, false, false, nullptr);
    case QImageIOHandler::TransformationRotate90: return turnInto(image, 90, false, false, nullptr);
    case QImageIOHandler::TransformationMirrorAndRotate90: return turnInto(image, 90, false, true, nullptr);
    case QImageIOHandler::TransformationFlipAndRotate90: return turnInto(image, 90, true, false, nullptr);
    case QImageIOHandler::TransformationRotate270: return turnInto(image, 270, false, false, nullptr);
    default: return image;
    }
}
