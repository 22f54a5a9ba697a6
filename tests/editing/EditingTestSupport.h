#pragma once
// Fixtures shared by the editing page tests.
#include "../common/WhenModal.h"
#include "core/convert/IQGifSkiSavingHelper.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

namespace tqtest {

// Left half red, right half blue, so a turn shows in the pixels.
inline QImage halves(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h, QColor(255, 0, 0));
    p.fillRect(w / 2, 0, w - w / 2, h, QColor(0, 0, 255));
    p.end();
    return image;
}

inline bool writeGif(const QString &path, int frames, int w, int h)
{
    IQGifSkiSavingHelper gif;
    if (!gif.open(w, h, path, 90))
        return false;
    for (int i = 0; i < frames; ++i) {
        QImage frame = halves(w, h);
        QPainter p(&frame);
        p.fillRect(0, 0, 4, 4, QColor::fromHsv(i * 60 % 360, 255, 255));
        p.end();
        if (!gif.addFrame(frame, 100))
            return false;
    }
    return gif.finish();
}

inline int frameCountOf(const QString &path)
{
    QImageReader reader(path);
    int n = 0;
    while (!reader.read().isNull())
        ++n;
    return n;
}

} // namespace tqtest
