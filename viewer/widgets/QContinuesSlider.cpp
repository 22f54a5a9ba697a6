/*
 * Drives an integer slider from the mouse and from code. A press on the handle goes to QSlider,
 * whose sliderMoved is passed on as valueChanging; a press elsewhere is turned into a value and
 * set at once. The jumped flag carries that choice from press to release, so a click is not
 * reported twice.
 */
#include "viewer/widgets/QContinuesSlider.h"

#include "viewer/widgets/Truncate.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>

QContinuesSlider::QContinuesSlider(QWidget *parent)
    : QSlider(parent)
{
    setSingleStep(1);
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractSlider::sliderMoved, this, &QContinuesSlider::onSliderMoved);
}

void QContinuesSlider::onSliderMoved(int value)
{
    emit valueChanging(value);
}

void QContinuesSlider::setValue(int Value, bool BlockSignals)
{
    const bool wasBlocked = signalsBlocked();
    // Silences the base class's own valueChanged, so that the emit below is the single report.
    blockSignals(true);
    QAbstractSlider::setValue(Value);
    blockSignals(false);
    // The requested value, even when the range clamped it or nothing changed.
    if (!BlockSignals)
        emit valueChanged(Value);
    blockSignals(wasBlocked);
}

void QContinuesSlider::setValue(int Value)
{
    setValue(Value, false);
}

void QContinuesSlider::mousePressEvent(QMouseEvent *event)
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
    // Linear map from click to range: x = 50 in a width of 200 with range 0 to 100 gives 25. The
    // double keeps the subtraction from overflowing int.
    const int value = tq::truncToInt(event->position().x() / width() * (double(maximum()) - minimum()) + minimum());
    event->accept();
    jumped = true;
    setValue(value, false);
}

void QContinuesSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    // A handle press ends with a final report; a jump already sent its own on press.
    if (!jumped)
        emit valueChanged(value());
    jumped = false;
}

void QContinuesSlider::mouseMoveEvent(QMouseEvent *event)
{
    QSlider::mouseMoveEvent(event);
}

void QContinuesSlider::wheelEvent(QWheelEvent *event)
{
    QWidget::wheelEvent(event);
}
