#pragma once
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QMap>
#include <QObject>
#include <QSizeF>

class QGraphicsPixmapItem;

// An interactive crop rectangle over the image of its parent pixmap item: nine drag handles, the
// outside shaded, the rectangle kept inside the image and at least minimumSize image pixels, an
// optional fixed width:height. Handles and rectangles are in the pixmap item's coordinates; the
// signal reports image pixels.
class IQCropItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    enum HandlePosition {
        LeftEdge = 0, RightEdge = 1, TopEdge = 2, BottomEdge = 3,
        TopLeft = 4, TopRight = 5, BottomLeft = 6, BottomRight = 7,
        Interior = 8
    };

    IQCropItem(QGraphicsPixmapItem *parent, QSize minimumSize);

    // With keepRatio, dragging keeps `ratio` (width : height) when it is given, else the
    // rectangle's own.
    void setCropRect(const QRectF &rect, bool keepRatio, const QSizeF &ratio = QSizeF());
    QRectF cropRect() const;
    QGraphicsItem *handle(int position) const { return handles.value(position); }

    // Screen pixels per item unit in the view that shows the item. Handles are sized in item
    // units; zoomed out they would shrink below what a pointer can hit, so each grabs at least
    // kLeastHandlePixels screen pixels across, around its line or corner point.
    void setScreenScale(double pixelsPerUnit);
    static constexpr double kLeastHandlePixels = 8;
    // That least size in item units.
    double leastHandleSize() const { return m_leastHandle; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

signals:
    void cropChanged(QRect cropRect);

protected slots:
    QPointF onLineMoving(int position, QPointF movingPos);
    QPointF onLineMoved(int position, QPointF movingPos);
    QPointF onCenterMoving(int position, QPointF movingPos);
    QPointF onCenterMoved(int position, QPointF movingPos);
    QPointF onCornerMoving(int position, QPointF movingPos);
    QPointF onCornerMoved(int position, QPointF movingPos);

private:
    double left() const;
    double right() const;
    double top() const;
    double bottom() const;
    bool ratioActive() const;
    float heightForWidth(double w) const;
    float widthForHeight(double h) const;
    void finishLayout();

    bool layingOut = true;
    QMap<int, QGraphicsItem *> handles;
    QSize minimumSize;
    double ratioWidth = 0;
    double ratioHeight = 0;
    bool keepRatio = false;

    // The image the item was built over: (X0, Y0, Wi, Hi), its size in pixels and item units per
    // pixel. A later pixmap change does not move the item.
    QRectF m_image;
    QSize m_pixmapSize;
    double m_unit = 1;
    double m_leastHandle = kLeastHandlePixels;
};

class IQCropLineItem : public QObject, public QGraphicsLineItem
{
public:
    IQCropLineItem(int position, IQCropItem *parent);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void updateGrabArea() { prepareGeometryChange(); }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    int position;
};

class IQCornerRectItem : public QObject, public QGraphicsRectItem
{
public:
    IQCornerRectItem(int position, const QRectF &rect, IQCropItem *parent);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void updateGrabArea() { prepareGeometryChange(); }

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    int position;
};

class IQCenterRectItem : public QObject, public QGraphicsRectItem
{
public:
    IQCenterRectItem(int position, const QRectF &rect, IQCropItem *parent);
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    int position;
};
