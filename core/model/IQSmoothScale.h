#pragma once
#include <QImage>
#include <QImageReader>
#include <QSize>

// Smooth scaling that keeps a 1-bit picture's colours. Qt 6.4 shrinks a Format_Mono or
// Format_MonoLSB picture more than twice into a 1-bit black-and-white one whatever its colour
// table holds, and QImageReader's scaled size does the same; every smooth scale of a picture we did
// not make ourselves goes through here.

// The picture in a form Qt scales by its colours: a 1-bit one in RGB32, or premultiplied ARGB32
// when its table holds transparency; any other as it is.
QImage smoothScalable(const QImage &image);

// image.scaled(size, mode, Qt::SmoothTransformation), for a 1-bit picture too.
QImage smoothScaled(const QImage &image, const QSize &size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// reader.setScaledSize(size) followed by reader.read(), for a 1-bit picture too: one the reader
// says is 1-bit, or may be, is read at full size and scaled after. size is in the stored orientation, as for the
// reader; an invalid size reads at full size.
QImage readSmoothScaled(QImageReader &reader, const QSize &size);
