#pragma once
#include <QSlider>

// Animation seek bar: a left press or drag puts the value under the pointer at once.
class VideoSlider : public QSlider
{
    Q_OBJECT
public:
    explicit VideoSlider(QWidget *parent = nullptr);

    void jumpTo(int value);

    // The value a pointer position stands for, before the range clamps it.
    static int valueAt(Qt::Orientation orientation, int minimum, int maximum, const QSize &size,
                       const QPoint &pos);

signals:
    void sliderMovedX(int);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void moveTo(const QPoint &pos);
};
