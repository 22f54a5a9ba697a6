#pragma once
#include <QColor>
#include <QRect>
#include <QWidget>

class QHBoxLayout;

// A popup body with a pointer below it whose tip touches an anchor point.
class TrianglePopupWidget : public QWidget
{
    Q_OBJECT
public:
    TrianglePopupWidget(QPoint anchor, QSize contentSize, QRect availableRect, QWidget *parent = nullptr);

    void addWidget(QWidget *w);
    void setContentsMargins(int left, int top, int right, int bottom);

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color) { m_backgroundColor = color; }
    QRect availableRect() const { return m_availableRect; }
    void setAvailableRect(const QRect &rect) { m_availableRect = rect; }
    void setTriangleSize(const QSize &size) { triangleSize = size; }

    // Where the popup goes for an anchor, in global coordinates.
    static QRect placement(QPoint anchor, QSize contentSize, QSize triangleSize, QRect availableRect);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint anchor;
    QSize triangleSize;
    QSize contentSize;
    QColor m_backgroundColor;
    QHBoxLayout *layout = nullptr;
    QRect m_availableRect;
};
