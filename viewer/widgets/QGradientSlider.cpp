/*
 * Paints a slider as a strip of evenly spread colours with a white handle at the current value.
 * The setters edit one shared colour list and request a repaint; paintEvent then builds the
 * gradient from that list and lays it over the background brush. Orientation decides the direction
 * of the gradient and the shape of the handle.
 */
#include "viewer/widgets/QGradientSlider.h"

#include <QPainter>

QGradientSlider::QGradientSlider(QWidget *parent)
    : QSlider(parent)
    , m_colors{QColor(Qt::black), QColor(Qt::white)}
    , m_background(Qt::darkGray, Qt::DiagCrossPattern)
{
    setOrientation(Qt::Horizontal);
}

void QGradientSlider::setBackground(const QBrush &brush)
{
    m_background = brush;
    update();
}

void QGradientSlider::setColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

QLinearGradient QGradientSlider::gradient() const
{
    QLinearGradient g(0, 0, orientation() == Qt::Horizontal ? 1 : 0, orientation() == Qt::Horizontal ? 0 : 1);
    // Coordinates from 0 to 1 span the whole widget, not just the track, so the track's margins
    // cut off a little of the end colours.
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    const int n = m_colors.size();
    // The even spacing below divides by n - 1, which would be 0 / 0 here. Three colours land at 0,
    // 0.5 and 1; an empty list adds no stops.
    if (n == 1) {
        // One colour has no spread: show it over the whole track.
        g.setColorAt(0, m_colors.first());
        g.setColorAt(1, m_colors.first());
    } else {
        for (int i = 0; i < n; ++i)
            g.setColorAt(double(i) / (n - 1), m_colors.at(i));
    }
    return g;
}

void QGradientSlider::setGradient(const QLinearGradient &gradient)
{
    // Only the colours are kept: stops at 0, 0.1 and 1 come back from gradient() at 0, 0.5 and 1.
    m_colors.clear();
    for (const QGradientStop &stop : gradient.stops())
        m_colors.append(stop.second);
    update();
}

QColor QGradientSlider::firstColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.first();
}

void QGradientSlider::setFirstColor(const QColor &color)
{
    // Drops the whole list, so set the first colour before the last.
    m_colors = {color};
    update();
}

QColor QGradientSlider::lastColor() const
{
    return m_colors.isEmpty() ? QColor() : m_colors.last();
}

void QGradientSlider::setLastColor(const QColor &color)
{
    m_colors.append(color);
    update();
}

void QGradientSlider::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (orientation() == Qt::Vertical)
        setFixedWidth(24);
    const int w = width();
    const int h = height();
    const double span = double(maximum()) - minimum();
    // Fraction of the range below the value; an empty range counts as 0 to avoid dividing by zero.
    const double t = span != 0 ? (double(value()) - minimum()) / span : 0.0;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    const QBrush gradientBrush(gradient());
    if (orientation() == Qt::Vertical) {
        const QRect track(QPoint(5, 5), QPoint(w - 7, h - 7));
        // The background goes first so that it shows through translucent colours.
        painter.setBrush(m_background);
        painter.drawRect(track);
        painter.setBrush(gradientBrush);
        painter.drawRect(track);
        // The minimum lies at the bottom.
        const int y = int((1 - t) * (h - 10));
        painter.setBrush(Qt::white);
        // The bar is centred on y + 5: at height 110 that is 105 for the minimum and 5 for the
        // maximum.
        painter.drawRect(QRect(QPoint(4, y + 3), QPoint(w - 6, y + 7)));
    } else {
        const int b = (h - 6) - (h - 5) / 2;
        const QRect track(QPoint(5, 0), QPoint(w - 6, b));
        painter.setBrush(m_background);
        painter.drawRect(track);
        painter.setBrush(gradientBrush);
        painter.drawRect(track);
        const int x = int(t * (w - 10));
        QPolygon pointer;
        // The tip touches the track at x + 5: at width 110 and half the range, x is 50 and the tip
        // is at 55.
        pointer << QPoint(x + 5, b + 1) << QPoint(x, h - 7) << QPoint(x + 10, h - 7);
        painter.setBrush(Qt::white);
        painter.drawPolygon(pointer, Qt::OddEvenFill);
    }
}
