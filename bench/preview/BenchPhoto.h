/*
 * Paints a picture of the requested size from a fixed random seed, so that timings from separate
 * runs of one build compare the same content.
 */
#pragma once
// The photo-like picture both preview benchmarks render: a gradient under coloured ellipses.
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

inline QImage benchPhoto(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, width, height);
    g.setColorAt(0, QColor::fromHsv(30, 180, 230));
    g.setColorAt(1, QColor::fromHsv(200, 200, 90));
    p.fillRect(img.rect(), g);
    QRandomGenerator rng(42);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 200; ++k) {
        p.setBrush(QColor::fromHsv(rng.bounded(360), rng.bounded(255), rng.bounded(255), 160));
        // The centre lies inside the picture, but an ellipse may be clipped at its edges.
        p.drawEllipse(QPoint(rng.bounded(width), rng.bounded(height)), rng.bounded(width / 10) + 10,
                      rng.bounded(height / 10) + 10);
    }
    return img;
}
