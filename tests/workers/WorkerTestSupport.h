#pragma once
// Shared by the worker tests: fixture tools and a watch on pixmaps made off the GUI thread.
#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <QtDebug>

inline QImage solidImage(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

#ifdef TQ_PIXMAP_PROBE
#include "PixmapProbe.h"
#else
// Without Qt's private headers nothing can watch pixmap requests; the probe tests skip.
class PixmapProbe
{
public:
    int offGuiThread() const { return 0; }
    int total() const { return -1; }
};
#endif

inline bool onGuiThread()
{
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}
