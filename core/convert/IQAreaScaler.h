#pragma once
#include <QImage>
#include <QRect>
#include <QSize>

// The area-averaging scaler of the image stamp, for one part of the scaled picture.

// The pixels `part` of image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), the
// same values, computed for that part only; image is premultiplied ARGB32 or RGB32.
QImage smoothScaledPart(const QImage &image, QSize size, const QRect &part);
