#include "core/model/IQSmoothScale.h"

namespace {
bool isPalette(QImage::Format format)
{
    return format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8;
}

// Qt's PNG reader shrinks such a picture to a scaled size without premultiplying: soft edges
// darken, and the colours stored in transparent pixels bleed in.
bool isStraightAlpha(QImage::Format format)
{
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats)
        return false;
    const QPixelFormat pixel = QImage::toPixelFormat(format);
    return pixel.alphaUsage() == QPixelFormat::UsesAlpha && pixel.premultiplied() == QPixelFormat::NotPremultiplied;
}
} // namespace

QImage smoothScalable(const QImage &image)
{
    if (!isPalette(image.format()))
        return image;
    // Premultiplied, as Qt's own scale of a palette picture by two or less gives it.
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
    const QImage::Format format = reader.imageFormat();
    const bool scalesItself = reader.supportsOption(QImageIOHandler::ScaledSize);
    // A reader that cannot scale in its decoder and does not tell its format before reading may
    // still hand a palette picture to Qt's scale.
    const bool unknown = format == QImage::Format_Invalid && !scalesItself;
    // A reader's own scale may leave straight alpha as it is; Qt's scale after reading, which a
    // reader without one gets, premultiplies.
    const bool straightScale = scalesItself && isStraightAlpha(format);
    if (!isPalette(format) && !unknown && !straightScale) {
        reader.setScaledSize(size);
        return reader.read();
    }
    const QSize stored = reader.size();
    QImage whole = reader.read();
    // The reader's automatic transformation has turned the picture after reading.
    const bool turned = stored.isValid() && whole.size() != stored && whole.size() == stored.transposed();
    const QSize target = turned ? size.transposed() : size;
    if (whole.isNull() || whole.size() == target)
        return whole;
    // In place: Qt's scale would premultiply a copy of the whole picture.
    if (whole.format() == QImage::Format_ARGB32)
        whole.convertTo(QImage::Format_ARGB32_Premultiplied);
    return smoothScaled(whole, target);
}
