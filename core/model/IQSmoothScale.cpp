#include "core/model/IQSmoothScale.h"

namespace {
bool isOneBit(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB;
}
} // namespace

QImage smoothScalable(const QImage &image)
{
    if (!isOneBit(image.format()))
        return image;
    // Not Indexed8: Qt scales that smoothly back into a requantised palette. Premultiplied, as
    // Qt's own scale of a 1-bit picture by two or less gives it.
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QImage smoothScaled(const QImage &image, const QSize &size, Qt::AspectRatioMode mode)
{
    return smoothScalable(image).scaled(size, mode, Qt::SmoothTransformation);
}

QImage readSmoothScaled(QImageReader &reader, const QSize &size)
{
    if (!size.isValid())
        return reader.read();
    // A reader that cannot scale in its decoder and does not tell its format before reading may
    // still hand a 1-bit picture to Qt's scale.
    const QImage::Format format = reader.imageFormat();
    const bool unknown = format == QImage::Format_Invalid && !reader.supportsOption(QImageIOHandler::ScaledSize);
    if (!isOneBit(format) && !unknown) {
        reader.setScaledSize(size);
        return reader.read();
    }
    const QSize stored = reader.size();
    const QImage whole = reader.read();
    // The reader's automatic transformation has turned the picture after reading.
    const bool turned = stored.isValid() && whole.size() != stored && whole.size() == stored.transposed();
    const QSize target = turned ? size.transposed() : size;
    return whole.isNull() || whole.size() == target ? whole : smoothScaled(whole, target);
}
