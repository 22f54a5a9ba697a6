/*
 * Declares a slider whose range and value are doubles, hiding the integer accessors of QSlider
 * under the same names. Those base functions are not virtual, so a call through a QSlider pointer
 * still works in integer positions.
 */
#pragma once
#include <QSlider>

// Slider over a double value; the integer positions are the value times `multiplier`.
class QDoubleSlider : public QSlider
{
    Q_OBJECT
public:
    explicit QDoubleSlider(QWidget *parent = nullptr);

    void setRange(double min, double max);
    void setMinimum(double x);
    void setMaximum(double x);
    double minimum() const;
    double maximum() const;
    double value() const;

signals:
    void valueChanged(double value);
    void valueChanging(double value);
    void rangeChanged(double Min, double Max);

public slots:
    void setValue(int value);
    void setValue(double Value, bool BlockSignals);
    void setValue(double Value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void onSliderMoved(int value);

private:
    // Sets the resolution, 0.0001, and the reach: positions are int, so values beyond about 214748
    // either way have none.
    double multiplier = 10000.0;
    bool jumped = false;
};
