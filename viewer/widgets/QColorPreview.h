/*
 * Declares a colour swatch that starts out red. The colour setter is a slot, so a picker's signal
 * can drive it directly.
 */
#pragma once
#include <QBrush>
#include <QColor>
#include <QWidget>

// The small swatch of the colour panel.
class QColorPreview : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(Alpha_Mode alpha_mode READ alphaMode WRITE setAlphaMode)
    Q_PROPERTY(QBrush background READ background WRITE setBackground)
public:
    enum Alpha_Mode { NoAlpha = 0, SplitAlpha = 1 };
    // Registers the enum with the meta-object system, so its values can be converted to and from
    // their names.
    Q_ENUM(Alpha_Mode)

    explicit QColorPreview(QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    Alpha_Mode alphaMode() const { return alpha_mode; }
    void setAlphaMode(Alpha_Mode mode);
    QBrush background() const { return m_background; }
    void setBackground(const QBrush &brush);

    QSize sizeHint() const override;

signals:
    void colorChanged(QColor);

public slots:
    void setColor(QColor c);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color = Qt::red;
    Alpha_Mode alpha_mode = NoAlpha;
    // Set by the constructor to a dark grey cross pattern, or to a texture if that loads.
    QBrush m_background;
};
