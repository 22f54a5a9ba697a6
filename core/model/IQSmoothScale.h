#pragma once
#include <QImage>
#include <QImageReader>
#include <QSize>

// Smooth scaling that keeps a palette picture's colours and a soft edge's. Qt 6.4 shrinks a
// Format_Mono or Format_MonoLSB picture more than twice into a black-and-white one whatever its
// colour table holds, and a Format_Indexed8 one into a 6x6x6 colour cube; QImageReader's scaled
// size does the same, and Qt's PNG reader shrinks straight alpha without premultiplying. Every
// smooth scale of a picture we did not make ourselves goes through here.

// The picture in a form Qt scales by its colours: a palette one (1 or 8 bits) in RGB32, or
// premultiplied ARGB32 when its table holds transparency; any other as it is.
QImage smoothScalable(const QImage &image);

// image.scaled(size, mode, Qt::SmoothTransformation), for a palette picture too.
QImage smoothScaled(const QImage &image, const QSize &size, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// reader.setScaledSize(size) followed by reader.read(), for a palette picture and straight alpha
// too: one the reader says is a palette picture, or may be, and one with straight alpha that the
// reader would scale itself, is read at full size and shrunk premultiplied after. size is in the
// stored orientation, as for the reader; an invalid size reads at full size.
QImage readSmoothScaled(QImageReader &reader, const QSize &size);
