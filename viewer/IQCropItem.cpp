/*
 * Lays a crop rectangle over a pixmap item and lets the user drag it by nine child handles: the
 * interior, four corners and four edges. A handle in a scene passes a proposed position to the
 * crop item, whose "Moving" method returns a corrected one; once the handle has moved, the
 * matching "Moved" method arranges the other handles around it. The layingOut flag, shared by
 * these methods, stops the rearranging from setting off the rules again. Geometry is held in item
 * units, and m_unit converts from and to pixmap pixels in setCropRect and cropRect. A finished
 * layout emits cropChanged.
 */
#include "viewer/IQCropItem.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QWidget>
#include <cmath>

namespace {
const QColor kHandleColor = Qt::lightGray;
const QColor kShade(49, 49, 49, 192);

QPen handlePen()
{
    // A cosmetic pen ignores the view's transformation, so the handles keep a 4 pixel outline at
    // any zoom instead of growing with the picture.
    QPen pen(QBrush(kHandleColor), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

// Corner grab size in item units, fixed for the process once the first crop item is built.
int cornerSize()
{
    // Needs a running QApplication, since qApp is read on the first call. The result is cut to an
    // integer: a ratio of 2 gives 16, and 1.5 gives 21 from 21.33.
    static const int c = int(32 / qApp->devicePixelRatio());
    return c;
}

// The least grab area of a handle: the crop item's least handle size around `along`, a line
// (an edge) or a point (a corner).
QRectF leastGrabArea(const QGraphicsItem *handle, const QRectF &along)
{
    // The cast is unchecked, so a handle's parent must be an IQCropItem, as the handle
    // constructors demand. Without a parent the margin is 0.
    const auto *crop = static_cast<const IQCropItem *>(handle->parentItem());
    const double half = crop ? crop->leastHandleSize() / 2 : 0;
    // With a least size of 20, an edge from (0,0) to (0,100) gets the area (-10,-10) sized 20 x
    // 120, and a corner gets (-10,-10) sized 20 x 20. Normalizing first keeps a line that runs
    // backwards from producing a negative size.
    return along.normalized().adjusted(-half, -half, half, half);
}

// Cuts toward zero, so 49.9 counts as 49. The minimum-size checks below compare against this whole
// number.
int truncToInt(double v) { return int(v); }
// Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
float roundHalfAway(float v) { return std::round(v); }

// Asks the crop item to correct (Moving) or follow (Moved) a handle's position.
QVariant askCropItem(QGraphicsItem *self, const char *moving, const char *moved, int position,
                     QGraphicsItem::GraphicsItemChange change, const QVariant &value, bool &handled)
{
    // Tells the caller whether the answer comes from the crop item; when it stays false, the
    // caller hands the change to its Qt base class.
    handled = false;
    // Outside a scene a handle moves unchecked, so code that positions handles cannot count on
    // these callbacks to lay out the rest.
    if (!self->scene()
        || (change != QGraphicsItem::ItemPositionChange
            && change != QGraphicsItem::ItemPositionHasChanged))
        return value;
    // A cross-cast from the graphics item to the QObject side of the same parent, which the call
    // by name needs.
    auto *crop = dynamic_cast<QObject *>(self->parentItem());
    if (!crop)
        return value;
    QPointF result = value.toPointF();
    // The methods are found by name at run time, so renaming one or changing its (int, QPointF)
    // signature still compiles but makes the call fail. The result then keeps the proposed value
    // set above, and the move goes through uncorrected. For ItemPositionChange Qt adopts the
    // returned point; for ItemPositionHasChanged it ignores it.
    QMetaObject::invokeMethod(crop, change == QGraphicsItem::ItemPositionChange ? moving : moved,
                              Qt::AutoConnection, Q_RETURN_ARG(QPointF, result),
                              Q_ARG(int, position), Q_ARG(QPointF, value.toPointF()));
    handled = true;
    return result;
}
} // namespace

// ---- crop item -------------------------------------------------------------------------------

IQCropItem::IQCropItem(QGraphicsPixmapItem *parent, QSize minimumSize)
    : QGraphicsRectItem(parent), minimumSize(minimumSize)
{
    // If the pixmap item is already in a scene, the setPos calls below reach the rules while some
    // handles are still missing from the map. The flag makes the rules return before they look
    // those up.
    layingOut = true;
    m_image = parent->boundingRect();
    // The bounding rectangle is in item units and the pixmap size in pixels. A pixmap 2000 pixels
    // wide with a device pixel ratio of 2 spans 1000 units, so m_unit is 0.5.
    m_pixmapSize = parent->pixmap().size();
    // Without a pixmap there is nothing to crop; keep the unit finite.
    m_unit = m_pixmapSize.width() > 0 ? m_image.width() / m_pixmapSize.width() : 1.0;
    const double X0 = m_image.x(), Y0 = m_image.y(), Wi = m_image.width(), Hi = m_image.height();
    setRect(X0, Y0, Wi, m_pixmapSize.width() > 0 ? Wi * m_pixmapSize.height() / m_pixmapSize.width() : Hi);

    // Handles keep their own geometry starting at (0,0) and carry their place in pos(). The rules
    // read and write pos() alone for placement, so a rectangle or line with another origin would
    // be drawn off its true position.
    auto *interior = new IQCenterRectItem(Interior, QRectF(0, 0, Wi, Hi), this);
    interior->setPos(X0, Y0);
    handles.insert(Interior, interior);

    const int c = cornerSize();
    // The order must match the consecutive positions from TopLeft on: top left, top right, bottom
    // left, bottom right. The table of opposite corners in onCornerMoving depends on the same
    // order.
    const QPointF corners[] = {{X0, Y0}, {X0 + Wi, Y0}, {X0, Y0 + Hi}, {X0 + Wi, Y0 + Hi}};
    for (int i = 0; i < 4; ++i) {
        auto *corner = new IQCornerRectItem(TopLeft + i, QRectF(0, 0, c, c), this);
        corner->setPos(corners[i]);
        handles.insert(TopLeft + i, corner);
    }

    auto *leftEdge = new IQCropLineItem(LeftEdge, this);
    leftEdge->setLine(0, 0, 0, Hi);
    leftEdge->setPos(X0, Y0);
    auto *rightEdge = new IQCropLineItem(RightEdge, this);
    rightEdge->setLine(0, 0, 0, Hi);
    rightEdge->setPos(X0 + Wi, Y0);
    auto *topEdge = new IQCropLineItem(TopEdge, this);
    topEdge->setLine(0, 0, Wi, 0);
    topEdge->setPos(X0, Y0);
    auto *bottomEdge = new IQCropLineItem(BottomEdge, this);
    bottomEdge->setLine(0, 0, Wi, 0);
    bottomEdge->setPos(X0, Y0 + Hi);
    handles.insert(LeftEdge, leftEdge);
    handles.insert(RightEdge, rightEdge);
    handles.insert(TopEdge, topEdge);
    handles.insert(BottomEdge, bottomEdge);
    layingOut = false;
}

// The four edge handles are the record of the current bounds; there is no separate copy. While a
// layout is under way, these values change as soon as an edge is moved, so the order of reads and
// setPos calls matters.
double IQCropItem::left() const { return handles[LeftEdge]->x(); }
double IQCropItem::right() const { return handles[RightEdge]->x(); }
double IQCropItem::top() const { return handles[TopEdge]->y(); }
double IQCropItem::bottom() const { return handles[BottomEdge]->y(); }

// A zero side would make the ratio infinite; such a ratio is not kept.
bool IQCropItem::ratioActive() const { return keepRatio && ratioWidth > 0 && ratioHeight > 0; }

float IQCropItem::heightForWidth(double w) const
{
    // Divides by ratioWidth, so check ratioActive first. At 16:9 a width of 320 gives 180. Both
    // argument and result pass through float, which limits them to about seven significant digits.
    return float(double(float(w)) * ratioHeight / ratioWidth);
}

float IQCropItem::widthForHeight(double h) const
{
    // The inverse of heightForWidth, with ratioHeight as the divisor: at 16:9 a height of 180
    // gives 320.
    return float(double(float(h)) * ratioWidth / ratioHeight);
}

void IQCropItem::setCropRect(const QRectF &rect, bool keep, const QSizeF &ratio)
{
    auto *interior = static_cast<IQCenterRectItem *>(handles[Interior]);
    // The rectangle comes in pixmap pixels and is scaled to item units. The size is set before the
    // position because onCenterMoving clamps with the interior's current size: in an image 1000
    // units wide, a crop still spanning all of it would be pushed back to x = 0, while one already
    // cut to 300 may sit anywhere up to 700.
    interior->setRect(0, 0, rect.width() * m_unit, rect.height() * m_unit);
    interior->setPos(rect.x() * m_unit + m_image.x(), rect.y() * m_unit + m_image.y());
    // Called directly because setPos reports nothing when the position is unchanged or the item
    // has no scene, and a change of size alone would then leave edges and corners behind.
    onCenterMoved(Interior, interior->pos());
    if (scene())
        scene()->update();
    if (keep) {
        // A rectangle rounded to whole pixels only approximates a named ratio; keep the name.
        const bool named = ratio.width() > 0 && ratio.height() > 0;
        ratioWidth = named ? ratio.width() : rect.width();
        ratioHeight = named ? ratio.height() : rect.height();
    }
    // Left until after the layout. When keep is false the stored ratio stays but ratioActive
    // ignores it.
    keepRatio = keep;
    // The layout above has already emitted the signal, but with the former ratio settings in
    // force; this one reaches listeners after the new ones are in place.
    emit cropChanged(cropRect().toRect());
}

void IQCropItem::setScreenScale(double pixelsPerUnit)
{
    // Written as a negation so that NaN is turned away along with zero and negative scales.
    if (!(pixelsPerUnit > 0))
        return;
    // Dividing by the scale keeps the size constant on screen: at 0.5 pixels per unit a handle
    // needs twice as many units as at 1.
    const double least = kLeastHandlePixels / pixelsPerUnit;
    if (least == m_leastHandle)
        return;
    m_leastHandle = least;
    // Both loops cast without a check, so the edge positions must be consecutive and hold line
    // items, and the corner positions likewise with corner items.
    for (int position = LeftEdge; position <= BottomEdge; ++position)
        static_cast<IQCropLineItem *>(handles[position])->updateGrabArea();
    for (int position = TopLeft; position <= BottomRight; ++position)
        static_cast<IQCornerRectItem *>(handles[position])->updateGrabArea();
}

QRectF IQCropItem::cropRect() const
{
    const auto *interior = static_cast<const QGraphicsRectItem *>(handles[Interior]);
    const QPointF p = interior->pos();
    const QSizeF s = interior->rect().size();
    const double x = qMax((p.x() - m_image.x()) / m_unit, 0.0);
    const double y = qMax((p.y() - m_image.y()) / m_unit, 0.0);
    // The size is rounded in item units before conversion, so it changes in steps of one unit.
    // With m_unit at 0.5, a width of 100.4 units becomes 100 and then 200 pixels. The cap keeps
    // rounding from exceeding the pixmap.
    const double w = qMin(double(roundHalfAway(float(s.width()))) / m_unit, double(m_pixmapSize.width()));
    const double h = qMin(double(roundHalfAway(float(s.height()))) / m_unit, double(m_pixmapSize.height()));
    return QRectF(x, y, w, h);
}

// ---- moving rules ----------------------------------------------------------------------------

QPointF IQCropItem::onCenterMoving(int, QPointF p)
{
    if (layingOut)
        return p;
    const QSizeF s = static_cast<QGraphicsRectItem *>(handles[Interior])->rect().size();
    const double X0 = m_image.left(), X1 = m_image.right(), Y0 = m_image.top(), Y1 = m_image.bottom();
    // The far limit is applied first and the near one last, so an interior larger than the image
    // ends up at its left or top. With an image from 0 to 1000 and a width of 300, a proposed x of
    // 800 becomes 700. The size is left alone.
    return QPointF(qMax(qMin(p.x(), X1 - s.width()), X0), qMax(qMin(p.y(), Y1 - s.height()), Y0));
}

QPointF IQCropItem::onLineMoving(int position, QPointF p)
{
    if (layingOut)
        return p;
    const double X0 = m_image.left(), X1 = m_image.right(), Y0 = m_image.top(), Y1 = m_image.bottom();
    const double mw = minimumSize.width() * m_unit, mh = minimumSize.height() * m_unit;
    const double L = left(), R = right(), T = top(), B = bottom();
    // Limits apply in sequence: image bounds, then minimum size, then ratio, so the ratio limit
    // has the last word.
    double x = qMax(qMin(p.x(), X1), X0);
    double y = qMax(qMin(p.y(), Y1), Y0);
    const bool ratio = ratioActive();
    switch (position) {
    case LeftEdge:
        // With a minimum of 50, a width of 50.9 counts as 50 and is kept, while 49.9 counts as 49
        // and puts the edge exactly 50 from the right one.
        if (mw > truncToInt(R - x))
            x = R - truncToInt(mw);
        // With a ratio, onLineMoved derives the height downward from the top edge, so the width
        // must stop where the bottom would leave the image. At 2:1 with T = 100, Y1 = 400 and R =
        // 900, the height may be 300 and the width 600: dragging to x = 100 yields 300.
        if (ratio && Y1 <= T + heightForWidth(R - x))
            x = R - widthForHeight(Y1 - T);
        // Returning the current top pins the other axis, so a side edge slides horizontally even
        // when the cursor strays.
        return QPointF(x, T);
    case RightEdge:
        if (mw > truncToInt(x - L))
            x = L + truncToInt(mw);
        if (ratio && Y1 <= T + heightForWidth(x - L))
            x = L + widthForHeight(Y1 - T);
        return QPointF(x, T);
    case TopEdge:
        if (mh > truncToInt(B - y))
            y = B - truncToInt(mh);
        // For the horizontal edges the derived width grows to the right from the left edge, so
        // here the right image bound limits the height.
        if (ratio && L + widthForHeight(B - y) >= X1)
            y = B - heightForWidth(X1 - L);
        return QPointF(L, y);
    case BottomEdge:
        if (mh > truncToInt(y - T))
            y = T + truncToInt(mh);
        if (ratio && X1 <= L + widthForHeight(y - T))
            y = T + heightForWidth(X1 - L);
        return QPointF(L, y);
    default:
        return p;
    }
}

QPointF IQCropItem::onCornerMoving(int position, QPointF p)
{
    if (layingOut)
        return p;
    // Also protects the table lookup below, which is indexed by the distance from TopLeft.
    if (position < TopLeft || position > BottomRight)
        return p;
    const double X0 = m_image.left(), X1 = m_image.right(), Y0 = m_image.top(), Y1 = m_image.bottom();
    const double mw = minimumSize.width() * m_unit, mh = minimumSize.height() * m_unit;
    const double L = left(), R = right(), T = top(), B = bottom();
    double x = qMax(qMin(p.x(), X1), X0);
    double y = qMax(qMin(p.y(), Y1), Y0);
    static const int opposite[] = {BottomRight, BottomLeft, TopRight, TopLeft};
    // The opposite corner stays put during the drag, so the minimum size is measured from it.
    const QPointF o = handles[opposite[position - TopLeft]]->pos();
    const bool leftSide = position == TopLeft || position == BottomLeft;
    const bool topSide = position == TopLeft || position == TopRight;
    if (leftSide) {
        if (mw > truncToInt(o.x() - x))
            x = o.x() - truncToInt(mw);
    } else if (mw > truncToInt(x - o.x())) {
        x = o.x() + truncToInt(mw);
    }
    if (topSide) {
        if (mh > truncToInt(o.y() - y))
            y = o.y() - truncToInt(mh);
    } else if (mh > truncToInt(y - o.y())) {
        y = o.y() + truncToInt(mh);
    }
    // Just x is limited here; onCornerMoved later derives y from the width. For the bottom right
    // corner at 2:1 with L = 100, T = 50 and Y1 = 350, the height may be 300, the width 600, and x
    // at most 700.
    if (ratioActive()) {
        switch (position) {
        case TopLeft:
            if (Y0 >= B - heightForWidth(R - x))
                x = R - widthForHeight(B - Y0);
            break;
        case TopRight:
            if (Y0 >= B - heightForWidth(x - L))
                x = L + widthForHeight(B - Y0);
            break;
        case BottomLeft:
            if (T + heightForWidth(R - x) >= Y1)
                x = R - widthForHeight(Y1 - T);
            break;
        case BottomRight:
            if (T + heightForWidth(x - L) >= Y1)
                x = L + widthForHeight(Y1 - T);
            break;
        }
    }
    return QPointF(x, y);
}

// ---- layout rules ----------------------------------------------------------------------------

void IQCropItem::finishLayout()
{
    // Cleared before the signal goes out, so a listener that moves the crop in response gets the
    // normal rules instead of having them skipped.
    layingOut = false;
    if (scene())
        scene()->update();
    emit cropChanged(cropRect().toRect());
}

QPointF IQCropItem::onLineMoved(int position, QPointF p)
{
    if (layingOut)
        return p;
    // The setPos calls below come back through the handles' itemChange; with the flag set they are
    // accepted as given and start no nested layout.
    layingOut = true;
    const bool ratio = ratioActive();
    if (position == LeftEdge || position == RightEdge) {
        // The dragged edge already stands at its new place, so left() and right() return new
        // values here. The top and bottom edges start at the left bound and have to follow it.
        handles[TopEdge]->setPos(left(), top());
        handles[BottomEdge]->setPos(left(), bottom());
        if (ratio) {
            const double w = position == LeftEdge ? right() - p.x() : p.x() - left();
            // The top stays and the bottom follows the width: at 3:2 with L = 100, T = 50 and the
            // right edge at 400, the width 300 gives a height of 200 and a bottom of 250.
            handles[BottomEdge]->setPos(left(), top() + heightForWidth(w));
        }
    } else if (position == TopEdge || position == BottomEdge) {
        handles[LeftEdge]->setPos(left(), top());
        handles[RightEdge]->setPos(right(), top());
        if (ratio) {
            const double h = position == TopEdge ? bottom() - p.y() : p.y() - top();
            // The left stays and the right follows the height, rounded to whole units: at 16:9 a
            // height of 101 gives 179.56, so the width becomes 180.
            handles[RightEdge]->setPos(left() + roundHalfAway(widthForHeight(h)), top());
        }
    }
    // Read again after the ratio step, which may have moved the bottom or right edge; earlier
    // values would misplace the corners.
    const double L = left(), R = right(), T = top(), B = bottom();
    handles[TopLeft]->setPos(L, T);
    handles[TopRight]->setPos(R, T);
    handles[BottomLeft]->setPos(L, B);
    handles[BottomRight]->setPos(R, B);
    static_cast<QGraphicsLineItem *>(handles[TopEdge])->setLine(0, 0, R - L, 0);
    static_cast<QGraphicsLineItem *>(handles[BottomEdge])->setLine(0, 0, R - L, 0);
    static_cast<QGraphicsLineItem *>(handles[LeftEdge])->setLine(0, 0, 0, B - T);
    static_cast<QGraphicsLineItem *>(handles[RightEdge])->setLine(0, 0, 0, B - T);
    handles[Interior]->setPos(L, T);
    static_cast<QGraphicsRectItem *>(handles[Interior])->setRect(0, 0, R - L, B - T);
    finishLayout();
    return p;
}

QPointF IQCropItem::onCornerMoved(int position, QPointF p)
{
    if (layingOut)
        return p;
    layingOut = true;
    QGraphicsItem *tl = handles[TopLeft], *tr = handles[TopRight];
    QGraphicsItem *bl = handles[BottomLeft], *br = handles[BottomRight];
    // The corner itself is placed again, with its y taken from the width and not from the cursor.
    // For the top left corner at 3:2 with R = 500, B = 400 and x = 201, the width is 299, the
    // height 199.33 rounds to 199, and y becomes 201.
    if (ratioActive()) {
        const double L = left(), R = right(), T = top(), B = bottom();
        double w = 0;
        switch (position) {
        case TopLeft:
            w = R - p.x();
            tl->setPos(R - float(w), B - roundHalfAway(heightForWidth(w)));
            break;
        case TopRight:
            w = p.x() - L;
            tr->setPos(L + float(w), B - roundHalfAway(heightForWidth(w)));
            break;
        case BottomLeft:
            w = R - p.x();
            bl->setPos(R - float(w), T + roundHalfAway(heightForWidth(w)));
            break;
        case BottomRight:
            w = p.x() - L;
            br->setPos(L + float(w), T + roundHalfAway(heightForWidth(w)));
            break;
        }
    }
    // Two neighbours take one coordinate each from the dragged corner, and the opposite corner is
    // untouched. This must follow the ratio step, or they would copy the uncorrected y.
    switch (position) {
    case TopLeft:
        tr->setPos(tr->x(), tl->y());
        bl->setPos(tl->x(), bl->y());
        break;
    case TopRight:
        tl->setPos(tl->x(), tr->y());
        br->setPos(tr->x(), br->y());
        break;
    case BottomLeft:
        tl->setPos(bl->x(), tl->y());
        br->setPos(br->x(), bl->y());
        break;
    case BottomRight:
        tr->setPos(br->x(), tr->y());
        bl->setPos(bl->x(), br->y());
        break;
    }
    const QPointF TL = tl->pos(), TR = tr->pos(), BL = bl->pos(), BR = br->pos();
    // Here the corners are the source and the edges follow, the reverse of onLineMoved. The
    // interior comes last, as its size is read back from the edges.
    handles[TopEdge]->setPos(TL);
    static_cast<QGraphicsLineItem *>(handles[TopEdge])->setLine(0, 0, TR.x() - TL.x(), 0);
    handles[LeftEdge]->setPos(TL);
    static_cast<QGraphicsLineItem *>(handles[LeftEdge])->setLine(0, 0, 0, BL.y() - TL.y());
    handles[BottomEdge]->setPos(TL.x(), BL.y());
    static_cast<QGraphicsLineItem *>(handles[BottomEdge])->setLine(0, 0, BR.x() - BL.x(), 0);
    handles[RightEdge]->setPos(BR.x(), TR.y());
    static_cast<QGraphicsLineItem *>(handles[RightEdge])->setLine(0, 0, 0, BR.y() - TR.y());
    handles[Interior]->setPos(handles[LeftEdge]->pos());
    static_cast<QGraphicsRectItem *>(handles[Interior])
        ->setRect(0, 0, right() - left(), bottom() - top());
    finishLayout();
    return p;
}

QPointF IQCropItem::onCenterMoved(int, QPointF p)
{
    if (layingOut)
        return p;
    layingOut = true;
    auto *interior = static_cast<QGraphicsRectItem *>(handles[Interior]);
    // Position and size are read from the interior itself and not from p, which is what lets
    // setCropRect use this method to apply a new size as well.
    const double ix = interior->x(), iy = interior->y();
    const double iw = interior->rect().width(), ih = interior->rect().height();
    handles[LeftEdge]->setPos(ix, iy);
    static_cast<QGraphicsLineItem *>(handles[LeftEdge])->setLine(0, 0, 0, ih);
    handles[RightEdge]->setPos(ix + iw, iy);
    static_cast<QGraphicsLineItem *>(handles[RightEdge])->setLine(0, 0, 0, ih);
    handles[TopEdge]->setPos(ix, iy);
    static_cast<QGraphicsLineItem *>(handles[TopEdge])->setLine(0, 0, iw, 0);
    handles[BottomEdge]->setPos(ix, iy + ih);
    static_cast<QGraphicsLineItem *>(handles[BottomEdge])->setLine(0, 0, iw, 0);
    const double L = left(), R = right(), T = top(), B = bottom();
    handles[TopLeft]->setPos(L, T);
    handles[TopRight]->setPos(R, T);
    handles[BottomLeft]->setPos(L, B);
    handles[BottomRight]->setPos(R, B);
    finishLayout();
    return p;
}

void IQCropItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const auto *interior = static_cast<const QGraphicsRectItem *>(handles[Interior]);
    QPainterPath shade;
    shade.addRect(rect());
    QPainterPath clear;
    clear.addRect(QRectF(interior->pos(), interior->rect().size()));
    // Cutting the interior out of the full rectangle leaves the crop unshaded. The interior's
    // pos() can be used directly because a child's position is in its parent's coordinates.
    painter->fillPath(shade.subtracted(clear), kShade);
    painter->restore();
}

// ---- handles ---------------------------------------------------------------------------------

IQCropLineItem::IQCropLineItem(int position, IQCropItem *parent)
    : QGraphicsLineItem(parent), position(position)
{
    // Without ItemSendsGeometryChanges Qt would not report position changes to itemChange, and the
    // handle would move free of all rules.
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    // Edges lie above the interior (0) and below the corners (2), so where grab areas overlap, a
    // corner wins over an edge and an edge over the interior.
    setZValue(1);
    // Relies on the left and right edges being the positions below 2.
    setCursor(position < 2 ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    setPen(handlePen());
}

void IQCropLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsLineItem::paint(painter, option, widget);
}

QRectF IQCropLineItem::boundingRect() const
{
    // Has to enclose shape(), since Qt uses the bounding rectangle to find items before testing
    // the shape. Both therefore add the same grab area.
    return QGraphicsLineItem::boundingRect().united(leastGrabArea(this, QRectF(line().p1(), line().p2())));
}

QPainterPath IQCropLineItem::shape() const
{
    QPainterPath grab;
    grab.addRect(leastGrabArea(this, QRectF(line().p1(), line().p2())));
    // Mouse hits are tested against this path, so the added area makes a thin line easy to grab
    // without drawing it any thicker.
    return QGraphicsLineItem::shape().united(grab);
}

QVariant IQCropLineItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    bool handled = false;
    const QVariant v = askCropItem(this, "onLineMoving", "onLineMoved", position, change, value, handled);
    return handled ? v : QGraphicsLineItem::itemChange(change, value);
}

IQCornerRectItem::IQCornerRectItem(int position, const QRectF &rect, IQCropItem *parent)
    : QGraphicsRectItem(rect, parent), position(position)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    setZValue(2);
    switch (position) {
    case IQCropItem::TopLeft:
    case IQCropItem::BottomRight: setCursor(Qt::SizeFDiagCursor); break;
    case IQCropItem::TopRight:
    case IQCropItem::BottomLeft: setCursor(Qt::SizeBDiagCursor); break;
    default: break;
    }
    setPen(handlePen());
}

void IQCornerRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget)
{
    // Fixed by the first corner painted. Shifting by half of it centres the disc on the handle's
    // position when it equals the corner's own size: with 32 for both and a 4 wide pen, the bounds
    // run from -18 to 18.
    static const int d = int(32 / (widget ? widget->devicePixelRatioF() : 1.0));
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->setBrush(kHandleColor);
    // The disc keeps its size; only the grab area grows.
    painter->drawEllipse(QGraphicsRectItem::boundingRect().translated(-(d / 2), -(d / 2)));
    painter->restore();
}

QRectF IQCornerRectItem::boundingRect() const
{
    // The least area is centred on the handle's position, because an empty rectangle stands for
    // the point (0,0).
    return QGraphicsRectItem::boundingRect().united(leastGrabArea(this, QRectF()));
}

QPainterPath IQCornerRectItem::shape() const
{
    QPainterPath grab;
    grab.addRect(leastGrabArea(this, QRectF()));
    return QGraphicsRectItem::shape().united(grab);
}

QVariant IQCornerRectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    bool handled = false;
    const QVariant v = askCropItem(this, "onCornerMoving", "onCornerMoved", position, change, value, handled);
    return handled ? v : QGraphicsRectItem::itemChange(change, value);
}

IQCenterRectItem::IQCenterRectItem(int position, const QRectF &rect, IQCropItem *parent)
    : QGraphicsRectItem(rect, parent), position(position)
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges);
    // Lowest of the handles, so a press near the border goes to an edge or corner and the rest of
    // the interior moves the whole crop.
    setZValue(0);
    setCursor(Qt::OpenHandCursor);
}

void IQCenterRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    QGraphicsRectItem::paint(painter, option, widget);
}

QVariant IQCenterRectItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    bool handled = false;
    const QVariant v = askCropItem(this, "onCenterMoving", "onCenterMoved", position, change, value, handled);
    return handled ? v : QGraphicsRectItem::itemChange(change, value);
}
