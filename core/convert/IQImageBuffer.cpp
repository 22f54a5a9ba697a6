#include "core/convert/IQImageBuffer.h"

#include <QColorSpace>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstring>

namespace {

// Writable memory of this size and format: the buffer's own when nobody shares it and nothing in
// it differs that cannot be overwritten (text keys can be added, not removed).
bool prepare(QImage *buffer, QSize size, const QImage &like)
{
    const bool reusable = !buffer->isNull() && buffer->isDetached() && buffer->size() == size
        && buffer->format() == like.format() && buffer->textKeys() == like.textKeys();
    if (!reusable) {
        *buffer = QImage(); // the old memory goes before the new is taken
        *buffer = QImage(size, like.format());
        if (buffer->isNull())
            return false;
    }
    // What QImage::copy() and Qt's turns and mirrors all carry over; the offset and the colour
    // space are the caller's.
    buffer->setColorTable(like.colorTable());
    buffer->setDotsPerMeterX(like.dotsPerMeterX());
    buffer->setDotsPerMeterY(like.dotsPerMeterY());
    buffer->setDevicePixelRatio(like.devicePixelRatio());
    const QStringList keys = like.textKeys();
    for (const QString &key : keys)
        buffer->setText(key, like.text(key));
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

bool copyInto(const QImage &image, QImage *buffer)
{
    if (image.isNull() || !buffer || !prepare(buffer, image.size(), image))
        return false;
    buffer->setOffset(image.offset());
    buffer->setColorSpace(image.colorSpace());
    if (buffer->bytesPerLine() == image.bytesPerLine()) {
        std::memcpy(buffer->bits(), image.constBits(), size_t(image.sizeInBytes()));
    } else {
        const size_t used = size_t(std::min(buffer->bytesPerLine(), image.bytesPerLine()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(buffer->scanLine(y), image.constScanLine(y), used);
    }
    return true;
}

QImage turnInto(const QImage &image, double angle, bool flipHorizontal, bool flipVertical, QImage *buffer)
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
        if (!prepare(buffer, image.size().transposed(), image) || !turnQuarter(image, buffer, qFuzzyCompare(angle, 90.0)))
            return QImage();
    } else if (!copyInto(image, buffer)) {
        return QImage();
    }
    // A half turn is both flips; mirroring in place keeps the buffer's memory.
    const bool h = flipHorizontal != half;
    const bool v = flipVertical != half;
    QImage result = std::move(*buffer).mirrored(h, v);
    // As Qt's own: no offset after a turn or mirror.
    result.setOffset(QPoint());
    result.setColorSpace(image.colorSpace());
    *buffer = result;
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
