#pragma once
#include <QColorSpace>
#include <QColorTransform>
#include <QImage>

// sRGB is the space both a screen and a file that keeps no colour profile take untagged pixels to
// be in. One conversion serves both: the batch writing such a file, and every view that shows a
// picture in another space as a colour-managed viewer would.

// The transform from pixels in this space to sRGB; the identity for sRGB itself and for no space
// at all, whose pixels are taken as sRGB already.
QColorTransform sRgbTransform(const QColorSpace &space);

// Whether the picture's pixels change on the way to sRGB.
bool needsSRgbPixels(const QImage &image);

// The picture with its pixels converted to sRGB and said to be in it, in the format it had. A
// picture in sRGB or in no named space comes back as it is; one handed over whole (moved, or a
// temporary) is converted in its own memory.
QImage toSRgbPixels(QImage image);
