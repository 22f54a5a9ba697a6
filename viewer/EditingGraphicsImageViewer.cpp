/*
 * Adds a crop rectangle and clickable face frames to the image viewer. Face frames are children of
 * the pixmap item, so they zoom and move with the picture, and their rectangles are converted from
 * image pixels to item units when they are made. The crop item is built on first use and deleted
 * again when hidden, and each scale change passes through applyScale, which tells it the new
 * screen scale.
 */
#include "viewer/EditingGraphicsImageViewer.h"

#include "viewer/IQCropItem.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

// ---- face frame ------------------------------------------------------------------------------

IQGraphicsRectItem::IQGraphicsRectItem(qreal x, qreal y, qreal w, qreal h, QGraphicsItem *parent)
    : QGraphicsRectItem(x, y, w, h, parent)
{
    setAcceptHoverEvents(true);
}

void IQGraphicsRectItem::setHighlighted(bool on)
{
    highlighted = on;
    update();
}

void IQGraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    // The pen is not cosmetic: its width of 2 is in item units, so the frame gets thicker on
    // screen as the picture is zoomed in.
    QPen pen(highlighted ? highlightColor : normalColor, 2, Qt::DashDotLine);
    painter->setPen(pen);
    painter->drawRoundedRect(rect(), 0, 0, Qt::AbsoluteSize);
}

void IQGraphicsRectItem::hoverEnterEvent(QGraphicsSceneHoverEvent *) {}

void IQGraphicsRectItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *) { setCursor(Qt::ArrowCursor); }

void IQGraphicsRectItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *) { emit doubleClick(this); }

// ---- viewer ----------------------------------------------------------------------------------

EditingGraphicsImageViewer::EditingGraphicsImageViewer(QWidget *parent) : GraphicsImageViewer(parent) {}

// The items themselves go with the scene.
EditingGraphicsImageViewer::~EditingGraphicsImageViewer() = default;

void EditingGraphicsImageViewer::showCropRect(QRect rect) { setCropRect(rect, false); }

void EditingGraphicsImageViewer::setCropRect(QRect rect, bool keepRatio, QSizeF ratio)
{
    // The crop item measures the image it is built over; without one it would divide by zero.
    if (!hasImage())
        return;
    // Later calls reuse the item, so the signal is connected once per item and cropRectChanged is
    // not emitted twice.
    if (!cropItem) {
        cropItem = new IQCropItem(pixmapItem(), QSize(100, 100));
        connect(cropItem, SIGNAL(cropChanged(QRect)), this, SIGNAL(cropRectChanged(QRect)));
        // applyScale reports the scale only when it changes, so a new item has to be told the
        // present one here.
        updateCropHandles();
    }
    cropItem->setCropRect(QRectF(rect.x(), rect.y(), rect.width(), rect.height()), keepRatio, ratio);
    cropItem->setVisible(true);
}

void EditingGraphicsImageViewer::hideCropRect()
{
    if (!cropItem)
        return;
    disconnect(cropItem, SIGNAL(cropChanged(QRect)), this, SIGNAL(cropRectChanged(QRect)));
    cropItem->setVisible(false);
    removeSceneItem(cropItem);
    delete cropItem;
    cropItem = nullptr;
    scene()->update();
}

// Without a crop item the whole image counts as the crop, from (0, 0) with the source size;
// without an image the result is a null rectangle.
QRect EditingGraphicsImageViewer::cropRect() const
{
    if (!cropItem)
        return hasImage() ? QRect(QPoint(0, 0), sourceSize()) : QRect();
    return cropItem->cropRect().toRect();
}

void EditingGraphicsImageViewer::setFaceRects(QList<QRect> rects)
{
    clearFaceItems();
    if (rects.isEmpty() || !hasImage())
        return;
    QGraphicsPixmapItem *item = pixmapItem();
    // Item units per image pixel: a 400 pixel wide pixmap with a device pixel ratio of 2 has a
    // bounding width of 200, so t is 0.5.
    const double t = item->boundingRect().width() / item->pixmap().width();
    const QPointF o = item->offset();
    for (const QRect &r : rects) {
        // The grown rectangle is also the one stored: (10, 10, 20, 20) becomes (8, 8, 24, 24), and
        // faceRectangles() returns that.
        const QRect g = r.adjusted(-2, -2, 2, 2);
        faceRects.append(g);
        auto *face = new IQGraphicsRectItem(g.x() * t + o.x(), g.y() * t + o.y(), g.width() * t,
                                            g.height() * t, item);
        face->setAcceptHoverEvents(true);
        face->setAcceptedMouseButtons(Qt::LeftButton);
        connect(face, &IQGraphicsRectItem::doubleClick, this,
                &EditingGraphicsImageViewer::onFaceItemDoubleClicked);
        // Frames start hidden; setFaceItemsVisible shows them.
        face->hide();
        faceItems.append(face);
    }
}

void EditingGraphicsImageViewer::clearFaceItems()
{
    for (IQGraphicsRectItem *face : std::as_const(faceItems)) {
        removeSceneItem(face);
        face->setParentItem(nullptr);
        // A frame emits doubleClick from its own event handler, so a receiver may end up here
        // while that handler still runs; deleting at once would pull the object from under it.
        face->deleteLater();
    }
    faceItems.clear();
    faceRects.clear();
}

// An index outside the list, such as -1, leaves every frame without highlight.
void EditingGraphicsImageViewer::setFaceItemsVisible(bool visible, int selectedIndex)
{
    for (int i = 0; i < faceItems.size(); ++i) {
        faceItems[i]->setVisible(visible);
        faceItems[i]->setHighlighted(i == selectedIndex);
    }
}

void EditingGraphicsImageViewer::zoomToFace(int index)
{
    if (index < 0 || index >= faceItems.size())
        return;
    IQGraphicsRectItem *face = faceItems[index];
    const QSizeF size = face->boundingRect().size();
    // The tighter side decides: a 100 x 50 frame in an 800 x 600 viewport gives min(12, 8) = 8,
    // which is then held within the scale range.
    double scale = qMin(viewport()->height() / size.height(), viewport()->width() / size.width());
    scale = qMin(scale, maxScale());
    scale = qMax(scale, minScale());
    applyScale(float(scale));
    centerOn(face);
    centerFittingAxes();
    closeViewportGaps();
    const double a = pixmapItem()->scale(), b = fitWindowScale();
    // Relative comparison, so the tolerance follows the size of the scales; reaching the fit scale
    // stores FitWindow, and later resizes then fit the picture again.
    const bool atFit = std::abs(a - b) * 1e12 <= qMin(std::abs(a), std::abs(b));
    storeFitMode(atFit ? FitWindow : FitFree);
    viewport()->update();
}

void EditingGraphicsImageViewer::onFaceItemDoubleClicked(IQGraphicsRectItem *item)
{
    const int k = faceItems.indexOf(item);
    for (int i = 0; i < faceItems.size(); ++i)
        faceItems[i]->setHighlighted(i == k);
    emit faceItemDoubleClicked(k, 1);
}

void EditingGraphicsImageViewer::showImage(std::unique_ptr<QPixmap> pixmap)
{
    GraphicsImageViewer::showImage(std::move(pixmap));
    // The old frames were placed with the previous picture's offset and size, so they go even when
    // the new pixmap is null.
    clearFaceItems();
}

void EditingGraphicsImageViewer::applyScale(float scale)
{
    GraphicsImageViewer::applyScale(scale);
    updateCropHandles();
    if (cropItem && cropItem->isVisible())
        scene()->update(QRectF());
}

void EditingGraphicsImageViewer::updateCropHandles()
{
    if (!cropItem)
        return;
    const QTransform toViewport = cropItem->deviceTransform(viewportTransform());
    // The length of one horizontal item unit in viewport pixels; taking both matrix terms keeps it
    // right if the item is rotated.
    cropItem->setScreenScale(std::hypot(toViewport.m11(), toViewport.m12()));
}
