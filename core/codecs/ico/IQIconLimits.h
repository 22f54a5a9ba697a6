#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

// Limits shared by the ICO and ICNS readers. Bitmap entries are bounded by the bytes the file
// really holds; compressed entries (PNG, JPEG 2000) can claim any size, so they are capped here.
namespace IQIconLimits {
constexpr int maxCompressedSide = 16384;
constexpr qint64 maxCompressedPixels = qint64(8192) * 8192;
// Longest list of entries an ICNS scan keeps; real files hold a few dozen.
constexpr int maxIcnsEntries = 4096;

// Decodes an embedded PNG or JPEG 2000 stream, refusing sizes above the caps before any pixel
// memory is allocated.
inline QImage decodeCompressed(const QByteArray &data, const char *format)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxCompressedSide || size.height() > maxCompressedSide
        || qint64(size.width()) * size.height() > maxCompressedPixels)
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    return image;
}
} // namespace IQIconLimits
