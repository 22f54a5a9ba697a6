/*
 * Turns left-button presses and drags into slider values by pointer position. Both handlers go
 * through moveTo, which maps the point with valueAt, lets setValue clamp it to the range, then
 * emits sliderMovedX with the stored result.
 */
#include "viewer/widgets/VideoSlider.h"

#include <QMouseEvent>

#include <limits>

VideoSlider::VideoSlider(QWidget *parent)
    : QSlider(parent)
{
}

int VideoSlider::valueAt(Qt::Orientation orientation, int minimum, int maximum, const QSize &size,
                         const QPoint &pos)
{
    // 64-bit so that a wide range times a pixel offset cannot overflow; same result otherwise.
    const qint64 span = qint64(maximum) - minimum;
    qint64 v;
    if (orientation == Qt::Vertical) {
        if (size.height() <= 0)
            return minimum;
        // Height minus y puts the maximum at the top: for range 0 to 100, height 200 and y 50, the
        // value is 75.
        v = minimum + ((qint64(size.height()) - pos.y()) * span) / size.height();
    } else {
        if (size.width() <= 0)
            return minimum;
        v = minimum + (span * pos.x()) / size.width();
    }
    return int(qBound(qint64(std::numeric_limits<int>::min()), v, qint64(std::numeric_limits<int>::max())));
}

void VideoSlider::moveTo(const QPoint &pos)
{
    QAbstractSlider::setValue(valueAt(orientation(), minimum(), maximum(), size(), pos));
    emit sliderMovedX(value());
}

void VideoSlider::mousePressEvent(QMouseEvent *event)
{
    // The base handling never runs, so Qt's own dragging state is never entered.
    if (event->button() != Qt::LeftButton)
        return;
    event->accept();
    moveTo(event->position().toPoint());
}

void VideoSlider::mouseMoveEvent(QMouseEvent *event)
{
    // Move events report no single button, so the held-buttons mask is tested.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    event->accept();
    moveTo(event->position().toPoint());
}

void VideoSlider::jumpTo(int value)
{
    // Suppresses valueChanged, so listeners get just the sliderMovedX below, even when the value
    // stays the same.
    blockSignals(true);
    QAbstractSlider::setValue(value);
    blockSignals(false);
    emit sliderMovedX(this->value());
}
