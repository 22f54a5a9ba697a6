#pragma once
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
