/*
 * Turns a picture into 256 normalised brightness counts and paints them as bars. setImage does the
 * costly work once, on a reduced copy, and keeps only the bins, so a repaint or resize never
 * touches the picture again. An empty bin list means no picture and paints plain background.
 */
#include "edit/QHistogramWidget.h"

#include <QPainter>

namespace {
const QColor barColor(244, 244, 244);
}

QHistogramWidget::QHistogramWidget(QWidget *parent)
    : QWidget(parent)
{
}

QHistogramWidget::~QHistogramWidget() = default;

QImage QHistogramWidget::countingCopy(const QImage &image)
{
    // The height is checked before scaling: only a very tall picture is squeezed, ordinary ones
    // keep the height that the aspect ratio gives.
    const double height = double(image.height()) * countWidth / qMax(1, image.width());
    // A 100 by 2000 picture would become 5120 rows tall, so it is squeezed to 4096; a 1024 by 768
    // one gets 192 rows.
    const QImage scaled = height > maxCountHeight
        ? image.scaled(countWidth, maxCountHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        : image.scaledToWidth(countWidth, Qt::FastTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32);
}

void QHistogramWidget::setImage(QImage image)
{
    if (image.isNull())
        bins.clear();
    else
        bins = computeBins(countingCopy(image));
    update();
}

void QHistogramWidget::setBackgroundColor(QColor color)
{
    backgroundColor = color;
    update();
}

QList<double> QHistogramWidget::computeBins(const QImage &image)
{
    QList<double> out(256, 0.0);
    const QImage argb = image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const quint32 p = line[x];
            if (!(p & 0x80000000u))
                continue;
            const quint32 r = (p >> 16) & 0xff;
            const quint32 g = (p >> 8) & 0xff;
            const quint32 b = p & 0xff;
            // The weights add up to 32, so the shift by 5 divides by their sum and white lands in
            // bin 255, the last. Pure red gives 2805 >> 5 = 87.
            out[int((11 * r + 16 * g + 5 * b) >> 5)] += 1.0;
        }
    }
    double maximum = 0.0;
    for (double v : out) {
        if (v > maximum)
            maximum = v;
    }
    // With no pixel counted the bins stay zero, which avoids a division by zero.
    if (maximum > 0.0) {
        for (double &v : out)
            v /= maximum;
    }
    return out;
}

void QHistogramWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    if (bins.isEmpty()) {
        painter.fillRect(0, 0, w, h, backgroundColor);
        return;
    }
    const int n = int(bins.size());
    const double step = double(w) / n;
    for (int i = 0; i < n; ++i) {
        const int left = int(i * step);
        // The last bar ends at the widget's edge whatever the rounding. In a widget narrower than
        // 256 pixels some bars get no width and are skipped: at width 100, bin 0 spans 0 to 0 and
        // bin 2 spans 0 to 1.
        const int right = i == n - 1 ? w : int((i + 1) * step);
        if (right <= left)
            continue;
        const double v = bins.at(i) * h;
        const int top = int(h - v);
        if (top > 0)
            painter.fillRect(left, 0, right - left, top, backgroundColor);
        if (top < h)
            painter.fillRect(left, top, right - left, h - top, barColor);
    }
}
