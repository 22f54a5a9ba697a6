/*
 * Paints a spinner whose only moving state is an angle that a timer advances. Starting, stopping
 * and changing the delay all depend on timerId, where -1 means that no timer runs, and painting
 * uses the same test to leave a stopped spinner blank unless it is to stay visible. A tick just
 * turns the angle and asks for a repaint.
 */
#include "viewer/widgets/QBusyIndicator.h"

#include <QPainter>

QBusyIndicator::QBusyIndicator(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::NoFocus);
}

void QBusyIndicator::startAnimation()
{
    // A call while running rewinds the angle but keeps the current timer.
    angle = 0;
    if (timerId == -1)
        timerId = startTimer(delay);
}

void QBusyIndicator::stopAnimation()
{
    if (timerId != -1)
        killTimer(timerId);
    timerId = -1;
    update();
}

void QBusyIndicator::setAnimationDelay(int value)
{
    if (timerId != -1)
        killTimer(timerId);
    delay = value;
    // The id of the killed timer is still stored here and tells that the spinner was running; a
    // stopped one only keeps the new delay.
    if (timerId != -1)
        timerId = startTimer(delay);
}

void QBusyIndicator::setDisplayedWhenStopped(bool state)
{
    displayedWhenStopped = state;
    update();
}

void QBusyIndicator::setColor(QColor color)
{
    m_color = color;
    update();
}

QSize QBusyIndicator::sizeHint() const
{
    return QSize(20, 20);
}

int QBusyIndicator::heightForWidth(int w) const
{
    return w;
}

void QBusyIndicator::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event);
    angle = (angle + 30) % 360;
    update();
}

QBusyIndicator::Capsules QBusyIndicator::capsules(int side)
{
    Capsules c;
    // A side of 20 gives half 9.5, radii 9 and 3, height 6, width 2, corner radius 1 and left -1.
    const double half = (side - 1) * 0.5;
    c.outerRadius = int(half);
    c.innerRadius = int(half * 0.38);
    c.height = c.outerRadius - c.innerRadius;
    c.width = side > 32 ? int(c.height * 0.23) : int(c.height * 0.35);
    c.radius = c.width / 2;
    c.left = int(-c.width * 0.5);
    return c;
}

void QBusyIndicator::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    if (!displayedWhenStopped && !isAnimationRunning())
        return;

    const int side = qMin(width(), height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Capsules c = capsules(side);
    for (int i = 0; i < 12; ++i) {
        QColor color = m_color;
        // Capsule 0 leads at full opacity; capsule 3 follows 90 degrees behind at alpha 0.75.
        color.setAlphaF(1.0f - float(i) / 12.0f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.save();
        painter.translate((width() - 1) / 2,
                          (height() - 1) / 2);
        painter.rotate(float(angle - 30 * i));
        painter.drawRoundedRect(QRect(c.left, -c.outerRadius, c.width, c.height), c.radius, c.radius,
                                Qt::AbsoluteSize);
        painter.restore();
    }
}
