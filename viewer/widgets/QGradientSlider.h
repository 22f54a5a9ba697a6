/*
 * Declares a slider whose look is set through Qt properties. The colours, gradient, firstColor and
 * lastColor properties are all views of one colour list, so writing one changes what the others
 * return.
 */
#pragma once
#include <QBrush>
#include <QColor>
#include <QLinearGradient>
#include <QList>
#include <QSlider>

// A slider painted as a colour gradient with a plain white handle; input is QSlider's own.
class QGradientSlider : public QSlider
{
    Q_OBJECT
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors)
    Q_PROPERTY(QLinearGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(QColor firstColor READ firstColor WRITE setFirstColor)
    Q_PROPERTY(QColor lastColor READ lastColor WRITE setLastColor)
public:
    explicit QGradientSlider(QWidget *parent = nullptr);

    QBrush background() const { return m_background; }
    void setBackground(const QBrush &brush);
    QList<QColor> colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    QLinearGradient gradient() const;
    void setGradient(const QLinearGradient &gradient);
    QColor firstColor() const;
    void setFirstColor(const QColor &color);
    QColor lastColor() const;
    // Appends rather than replaces: after setFirstColor it makes a two-colour gradient, and each
    // further call adds another colour.
    void setLastColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // In order from the left or top end, spaced evenly.
    QList<QColor> m_colors;
    QBrush m_background;
};
