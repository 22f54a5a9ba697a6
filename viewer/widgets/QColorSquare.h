#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

// A plane of two colour components at a fixed third one (mode H: saturation across,
// value down); picks by dragging and on release.
class QColorSquare : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(double hue READ hue WRITE setHue)
    Q_PROPERTY(double saturation READ saturation WRITE setSaturation)
    Q_PROPERTY(double value READ value WRITE setValue)
public:
    explicit QColorSquare(QWidget *parent = nullptr);

    QColor color() const;
    double hue() const { return m_hue; }
    double saturation() const { return m_saturation; }
    double value() const { return m_value; }
    char checkedColor() const { return mode; }

    // The marker position for a pixel of a square of the given size, each in [0, 1].
    static QPointF markerAt(const QPoint &pixel, const QSize &size);

signals:
    void colorChanged(QColor);
    void colorSelected(QColor);

public slots:
    void setColor(QColor c);
    void setHue(double h);
    void setSaturation(double s);
    void setValue(double v);
    void setCheckedColor(char checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor pixelColor(double x, double y) const;

    double m_hue = 0;
    double m_saturation = 0;
    double m_value = 0;
    double markerX = 0;
    double markerY = 0;
    QImage image;
    char mode = 'H';
};
