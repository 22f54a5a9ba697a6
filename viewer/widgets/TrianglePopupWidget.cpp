/*
 * Draws a rounded popup body with a triangle below it and places both from an anchor point. The
 * constructor sets the geometry through the static placement function, and painting later works
 * out the tip from that geometry and the stored anchor. Children go into a horizontal layout
 * created by the first addWidget call.
 */
#include "viewer/widgets/TrianglePopupWidget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

TrianglePopupWidget::TrianglePopupWidget(QPoint anchor, QSize contentSize, QRect availableRect, QWidget *parent)
    : QWidget(parent)
    , anchor(anchor)
    , triangleSize(15, 10)
    , contentSize(contentSize)
    , m_backgroundColor(255, 255, 255)
    , m_availableRect(availableRect)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;border:0px solid transparent;"));
    setGeometry(placement(anchor, contentSize, triangleSize, availableRect));
}

QRect TrianglePopupWidget::placement(QPoint anchor, QSize contentSize, QSize triangleSize, QRect availableRect)
{
    const int ax = anchor.x();
    const int ay = anchor.y();
    const int w = contentSize.width();
    const int h = contentSize.height();
    const int tw = triangleSize.width();
    const int th = triangleSize.height();

    int left = ax - w / 2;
    const int right = left + w;
    if (left <= availableRect.x() + 9)
        left = availableRect.x() + 10;
    const int limit = availableRect.x() + availableRect.width();
    // For an available range of 0 to 1920, width 80 and anchor x 1890, left is 1850 and right
    // 1930, so left drops to 1830 and the body ends 10 pixels inside the limit.
    if (right >= limit - 9)
        left = left - (right - (limit - 10));
    // Keep the pointer clear of the body's rounded corners.
    if (left + tw / 2 + 4 >= ax)
        left = ax - tw / 2 - 5;
    if (left + w - tw / 2 - 4 <= ax)
        left = left + tw / 2 + 5;
    // QRect corners are inclusive, so the -1 terms make the size exactly w by th + h.
    return QRect(QPoint(left, ay - th - h), QPoint(left + w - 1, ay - 1));
}

void TrianglePopupWidget::addWidget(QWidget *w)
{
    if (!layout) {
        layout = new QHBoxLayout(this);
        layout->setSpacing(10);
        layout->setContentsMargins(10, 10, 10, 20);
    }
    layout->addWidget(w);
}

void TrianglePopupWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    // Takes effect only after addWidget has created the layout. The extra 10 matches the default
    // triangle height.
    if (layout)
        layout->setContentsMargins(left, top, right, bottom + 10);
}

void TrianglePopupWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_backgroundColor));

    // A popup's geometry is in global coordinates like the anchor, so the difference is
    // widget-local.
    const QPoint tip = anchor - geometry().topLeft();
    const int tw = triangleSize.width();
    const int th = triangleSize.height();
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, contentSize.width(), contentSize.height()), 5, 5, Qt::AbsoluteSize);
    QPolygonF triangle;
    triangle << QPointF(tip.x(), tip.y()) << QPointF(tip.x() + tw / 2, tip.y() - th)
             << QPointF(tip.x() - tw / 2, tip.y() - th);
    path.addPolygon(triangle);
    painter.drawPath(path);
}
