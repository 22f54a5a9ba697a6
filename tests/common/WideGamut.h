#pragma once
// Pictures in a wide-gamut space, and the sRGB colours a colour-managed viewer shows for them,
// computed apart from the program's own conversion.
#include <QColor>
#include <QColorSpace>
#include <QColorTransform>
#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace tqtest {

// 180,120,60 in Display P3 is 190,117,45 in sRGB: shown unconverted, it is visibly off.
inline QRgb widePatch() { return qRgb(180, 120, 60); }

inline QImage patchImage(QSize size, const QColorSpace &space, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(QColor(widePatch()));
    image.setColorSpace(space);
    return image;
}

// The colour the pixel of a picture in this space shows as; a picture in no space shows as it is.
inline QRgb shownAs(QRgb pixel, const QColorSpace &space)
{
    if (!space.isValid())
        return pixel;
    return space.transformationToColorSpace(QColorSpace(QColorSpace::SRgb)).map(pixel);
}

// The colours' largest difference, alpha aside.
inline int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Whether the patch of a picture in this space is on screen as a colour-managed viewer shows it:
// within 2 levels, and exactly where there is nothing to convert.
inline bool showsPatch(QRgb shown, const QColorSpace &space)
{
    const QRgb expected = shownAs(widePatch(), space);
    const bool plain = !space.isValid() || space == QColorSpace(QColorSpace::SRgb);
    return plain ? qRgb(qRed(shown), qGreen(shown), qBlue(shown)) == expected : channelDistance(shown, expected) <= 2;
}

} // namespace tqtest
