/*
 * Declares a small spinner widget driven by a QObject timer. The running state is not stored
 * separately but derived from timerId, so code that starts or kills the timer must keep that field
 * in step.
 */
#pragma once
#include <QColor>
#include <QWidget>

// Twelve capsules in a circle; the opaque leading one steps 30 degrees per timer tick.
class QBusyIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay)
    Q_PROPERTY(bool displayedWhenStopped READ isDisplayedWhenStopped WRITE setDisplayedWhenStopped)
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    explicit QBusyIndicator(QWidget *parent = nullptr);

    bool isAnimationRunning() const { return timerId != -1; }
    bool isDisplayedWhenStopped() const { return displayedWhenStopped; }
    int animationDelay() const { return delay; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;

    // Capsule layout for a spinner of side s, in pixels.
    struct Capsules {
        int outerRadius;
        int innerRadius;
        int height;
        int width;
        int radius;
        // Left edge measured from the spinner's centre, about minus half the width.
        int left;
    };
    // Depends on the side alone, so the layout can be computed without a widget.
    static Capsules capsules(int side);

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);
    void setDisplayedWhenStopped(bool state);
    void setColor(QColor color);

protected:
    void timerEvent(QTimerEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int angle = 0;
    int timerId = -1;
    // Milliseconds between ticks: at 40, the twelve steps of a full turn take about 480 ms.
    int delay = 40;
    bool displayedWhenStopped = false;
    QColor m_color = Qt::black;
};
