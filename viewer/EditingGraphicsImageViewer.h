#pragma once
#include "viewer/GraphicsImageViewer.h"

#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <QSizeF>

class IQCropItem;

// A frame over an image region (a face), drawn dashed, highlighted on request.
class IQGraphicsRectItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
public:
    IQGraphicsRectItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent = nullptr);

    void setHighlighted(bool on);
    bool isHighlighted() const { return highlighted; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void doubleClick(IQGraphicsRectItem *item);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool highlighted = false;
    QColor highlightColor = QColor(67, 156, 243);
    QColor normalColor = QColor(191, 191, 191);
};

// The viewer with a crop rectangle and face frames over the shown image.
class EditingGraphicsImageViewer : public GraphicsImageViewer
{
    Q_OBJECT
public:
    explicit EditingGraphicsImageViewer(QWidget *parent = nullptr);
    ~EditingGraphicsImageViewer() override;

    // rect in image pixels; nothing happens while no image is shown.
    void showCropRect(QRect rect);
    // With keepRatio, a given ratio (width : height) is held rather than the rectangle's own.
    void setCropRect(QRect rect, bool keepRatio, QSizeF ratio = QSizeF());
    void hideCropRect();
    QRect cropRect() const;
    IQCropItem *cropRectItem() const { return cropItem; }

    virtual void setFaceRects(QList<QRect> rects);
    void clearFaceItems();
    void setFaceItemsVisible(bool visible, int selectedIndex);
    void zoomToFace(int index);
    const QList<QRect> &faceRectangles() const { return faceRects; }
    const QList<IQGraphicsRectItem *> &faceRectItems() const { return faceItems; }

    void showImage(std::unique_ptr<QPixmap> pixmap) override;

signals:
    void faceItemDoubleClicked(int index, int status);
    void cropRectChanged(QRect cropRect);

protected slots:
    void onFaceItemDoubleClicked(IQGraphicsRectItem *item);

protected:
    void applyScale(float scale) override;

private:
    // Tells the crop item how large its item units are on screen.
    void updateCropHandles();

    QList<QRect> faceRects;
    QList<IQGraphicsRectItem *> faceItems;
    IQCropItem *cropItem = nullptr;
};
