#pragma once
#include <QImage>
#include <QRect>
#include <QSize>

// The fit and scale rules the engines and the thumbnail tiles share.

// Scales (width, height) in place to fit the box, keeping the aspect ratio, rounding half up.
void fitScale(int &width, int &height, int boxWidth, int boxHeight);
double fillScale(int &width, int &height, int boxWidth, int boxHeight, bool allowEnlarge);
// Fits size into area keeping the aspect ratio, never enlarging; either out pointer may be null.
// The outputs get the exact fit; the ratio returned is 0.001 under it, so a side multiplied by the
// ratio and rounded never lands a pixel past the area through floating-point error. 1.0 when the
// size already fits. The thumbnail tiles fit with it too (fitSizeInRect).
double fitRatio(QSize size, const QRect &area, double *outWidth, double *outHeight);

// A w x h black canvas in RGBA8888 with the source centred on it at its own size (cut when
// larger), drawn over the black.
QImage letterbox(int w, int h, const QImage &source);
// The frame on a canvas of that size, as every frame of an animation is brought to its first
// frame's: scaled to its width and letterboxed, keeping its alpha; a very tall frame is cut to
// the rows that show first. The frame itself when it has the size.
QImage fitToCanvas(const QImage &image, const QSize &canvas);
