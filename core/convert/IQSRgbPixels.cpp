/*
 * Converts pictures to sRGB only when the transform from their colour space is not an identity, so
 * null, untagged and already sRGB pictures come back with their pixels untouched.
 */
#include "core/convert/IQSRgbPixels.h"

QColorTransform sRgbTransform(const QColorSpace &space)
{
    const QColorSpace srgb(QColorSpace::SRgb);
    if (!space.isValid() || space == srgb)
        return QColorTransform();
    return space.transformationToColorSpace(srgb);
}

bool needsSRgbPixels(const QImage &image)
{
    return !image.isNull() && !sRgbTransform(image.colorSpace()).isIdentity();
}

QImage toSRgbPixels(QImage image)
{
    if (needsSRgbPixels(image))
        image.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    return image;
}
