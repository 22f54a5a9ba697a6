#pragma once
#include <QSlider>

// Integer slider of the module panels: a click off the handle jumps there, a drag reports
// valueChanging, and the wheel is left to the enclosing scroll area.
class QContinuesSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QContinuesSlider(QWidget *parent = nullptr);

signals:
    void valueChanging(int value);

public slots:
    void setValue(int Value, bool BlockSignals);
    void setValue(int Value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void onSliderMoved(int value);

private:
    bool jumped = false;
};
