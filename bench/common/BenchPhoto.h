/*
 * Paints synthetic pictures with QPainter from seeded random numbers, so that a repeated call in
 * the same build gives the same pixels. One function takes its size from the caller and stays
 * smooth; the other has a fixed size and finishes with a pass over its pixels that adds noise.
 * Neither keeps state between calls, so worker threads can run them side by side.
 */
#pragma once
// Photo-like pictures for the benchmarks.

// The one both preview benchmarks render: a gradient under coloured ellipses.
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
        // Radii scale with the picture: at width 6000 the horizontal one runs from 10 to 609.
        p.drawEllipse(QPoint(rng.bounded(width), rng.bounded(height)), rng.bounded(width / 10) + 10,
                      rng.bounded(height / 10) + 10);
    }
    return img;
}

// A 4000 x 3000 camera-sized one with grain, so that its JPEG carries real detail to decode; each
// seed gives another.
inline QImage grainyPhoto(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 4000, 3000);
    // The modulo keeps the hue within 0 to 359 for a seed of zero or more: seed 10 gives 10 here
    // and 190 below.
    gradient.setColorAt(0, QColor::fromHsv(seed * 37 % 360, 160, 220));
    gradient.setColorAt(1, QColor::fromHsv(seed * 91 % 360, 200, 60));
    painter.fillRect(image.rect(), gradient);
    QRandomGenerator rng(quint32(seed) + 1);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromRgb(rng.generate() | 0xff000000u));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(rng.bounded(4000), rng.bounded(3000)), rng.bounded(20, 300), rng.bounded(20, 300));
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // From -12 to 11, added alike to red, green and blue, so the grain shifts brightness;
            // 250 + 11 is clamped to 255.
            const int n = int(rng.bounded(24u)) - 12;
            const QRgb p = line[x];
            line[x] = qRgb(qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    return image;
}
