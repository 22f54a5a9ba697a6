/*
 * Presents QSlider's integer positions as doubles by scaling with multiplier on the way in and
 * dividing on the way out. A change of position raises the integer valueChanged, which the
 * constructor routes through setValue(int) to the double signal. Handle drags also report
 * valueChanging, while a press elsewhere jumps there and sets jumped, so the release stays quiet.
 */
#include "viewer/widgets/QDoubleSlider.h"

#include "viewer/widgets/Truncate.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

QDoubleSlider::QDoubleSlider(QWidget *parent)
    : QSlider(parent)
{
    multiplier = 10000.0;
    // By name: the integer signal drives the integer slot, which reports the double value.
    connect(this, SIGNAL(valueChanged(int)), this, SLOT(setValue(int)));
    // One step is one integer position, 0.0001 in double terms.
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this, &QDoubleSlider::onSliderMoved);
}

void QDoubleSlider::onSliderMoved(int value)
{
    emit valueChanging(value / multiplier);
}

// Moves nothing: it only converts a position to its double value and reports it, 2500 becoming
// 0.25. An int argument selects this overload, so setting a value needs a double.
void QDoubleSlider::setValue(int value)
{
    emit valueChanged(value / multiplier);
}

void QDoubleSlider::setValue(double Value, bool BlockSignals)
{
    blockSignals(BlockSignals);
    QAbstractSlider::setValue(tq::truncToInt(multiplier * Value));
    // The integer signal fires only when the position changes; this one reports the requested
    // value even if the position stayed the same or was clamped.
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(false);
}

void QDoubleSlider::setValue(double Value)
{
    setValue(Value, false);
}

void QDoubleSlider::setRange(double min, double max)
{
    QAbstractSlider::setRange(tq::truncToInt(multiplier * min), tq::truncToInt(multiplier * max));
    emit rangeChanged(min, max);
}

void QDoubleSlider::setMinimum(double x)
{
    QAbstractSlider::setMinimum(tq::truncToInt(x * multiplier));
    // Both ends are read back because the base class raises the maximum when the new minimum
    // passes it.
    emit rangeChanged(minimum(), maximum());
}

void QDoubleSlider::setMaximum(double x)
{
    QAbstractSlider::setMaximum(tq::truncToInt(x * multiplier));
    emit rangeChanged(minimum(), maximum());
}

double QDoubleSlider::minimum() const
{
    return QAbstractSlider::minimum() / multiplier;
}

double QDoubleSlider::maximum() const
{
    return QAbstractSlider::maximum() / multiplier;
}

double QDoubleSlider::value() const
{
    return QAbstractSlider::value() / multiplier;
}

void QDoubleSlider::mousePressEvent(QMouseEvent *event)
{
    jumped = false;
    const QPoint pt = event->position().toPoint();
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    if (handle.contains(pt)) {
        QSlider::mousePressEvent(event);
        return;
    }
    const int lo = QAbstractSlider::minimum();
    const int hi = QAbstractSlider::maximum();
    // With range 0 to 1 the positions run from 0 to 10000, so x = 50 in a width of 200 gives 2500,
    // reported as 0.25.
    const int v = tq::truncToInt(event->position().x() / width() * (double(hi) - lo) + lo);
    const double f = v / multiplier;
    event->accept();
    jumped = true;
    blockSignals(false);
    QAbstractSlider::setValue(tq::truncToInt(multiplier * f));
    emit valueChanged(f);
    blockSignals(false);
}

void QDoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (!jumped)
        emit valueChanged(value());
    jumped = false;
}

void QDoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
}

void QDoubleSlider::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
