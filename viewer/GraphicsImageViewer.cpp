/*
 * Shows one picture, still or animated, as a pixmap item in the middle of a large fixed scene.
 * Zooming scales the item, while the hidden scroll bars carry the view position. A new picture
 * passes through layoutPixmap, which centers it, computes the scale range and then applies the fit
 * mode or the lock. Zoom and scroll steps change scale or position first and then call
 * centerFittingAxes and closeViewportGaps to bring the picture back into place. Movie frames are
 * paced by a single-shot timer and use the same pixmap item.
 */
#include "viewer/GraphicsImageViewer.h"

#include "core/convert/IQSRgbPixels.h"
#include "core/movies/QMovieProxy.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGestureEvent>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QTimeLine>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

// Shared by all viewers: a press in one sets it and a release in another clears it.
bool GraphicsImageViewer::s_mousePressed = false;

namespace {
// These constants exist for their initializers, which register the enums by name at startup so
// that queued signals can carry them.
const int registeredFitMode = qRegisterMetaType<ImageFitMode>("ImageFitMode");
const int registeredFilter = qRegisterMetaType<ScalingFilter>("ScalingFilter");
const int registeredScrolling = qRegisterMetaType<ImageScrolling>("ImageScrolling");

const QColor kBackground(34, 34, 34);
// The scene is far larger than the viewport, which leaves the scroll bars room to put a picture
// edge anywhere; the picture's center lies at (100000, 100000).
const qreal kSceneSide = 200000;
} // namespace

GraphicsImageViewer::GraphicsImageViewer(QWidget *parent) : QGraphicsView(parent)
{
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    grabGesture(Qt::PinchGesture);

    // Pixmaps are tagged with this ratio and fit scales are multiplied by it, so both must use the
    // same value; otherwise scale 1 would no longer mean one image pixel per device pixel.
    m_devicePixelRatio = devicePixelRatioF();

    // The time lines get no parent, so the destructor deletes them itself.
    m_scrollTimeLineX = new QTimeLine(150);
    m_scrollTimeLineY = new QTimeLine(150);
    for (QTimeLine *line : {m_scrollTimeLineX, m_scrollTimeLineY}) {
        line->setUpdateInterval(7);
        line->setEasingCurve(QEasingCurve::OutSine);
        connect(line, &QTimeLine::finished, this, &GraphicsImageViewer::onScrollTimelineFinished);
    }

    m_animationTimer = new QTimer(this);
    m_animationTimer->setSingleShot(true);
    m_scalingTimer = new QTimer(this);
    m_scalingTimer->setSingleShot(true);
    m_scalingTimer->setInterval(80);

    m_zoomDragDeadZone = int(m_devicePixelRatio * 4);

    m_pixmapItem = new QGraphicsPixmapItem;
    m_pixmapItem->setTransformationMode(Qt::SmoothTransformation);
    m_pixmapItem->setScale(1);
    // Hidden bars still hold the view position; scrolling sets their values and positionChanged
    // reports them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_scene = new QGraphicsScene;
    // An explicit rectangle keeps the scene from growing with its items, so its center and the
    // scroll ranges stay fixed.
    m_scene->setSceneRect(0, 0, kSceneSide, kSceneSide);
    m_scene->setBackgroundBrush(kBackground);
    m_scene->addItem(m_pixmapItem);
    setFrameShape(QFrame::NoFrame);
    setScene(m_scene);

    connect(m_scrollTimeLineX, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToX);
    connect(m_scrollTimeLineY, &QTimeLine::frameChanged, this, &GraphicsImageViewer::scrollToY);
    connect(m_animationTimer, &QTimer::timeout, this, &GraphicsImageViewer::onAnimationTimer,
            Qt::UniqueConnection);
    connect(m_scalingTimer, &QTimer::timeout, this, &GraphicsImageViewer::requestScaling);
    auto reportPosition = [this] {
        emit positionChanged(horizontalScrollBar()->value(), verticalScrollBar()->value());
    };
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, reportPosition);

    // Has to come last: it sets the background and a fit mode, which needs the scene, the pixmap
    // item, the time lines and the scaling timer.
    readSettings();
}

GraphicsImageViewer::~GraphicsImageViewer()
{
    // Taking the scene away moves the scroll bars; a dying viewer reports nothing.
    blockSignals(true);
    m_animationTimer->stop();
    m_pixmap.reset();
    m_movie.reset();
    setScene(nullptr);
    delete m_scene; // deletes the pixmap item and whatever subclasses hung on it
    delete m_scrollTimeLineX;
    delete m_scrollTimeLineY;
}

// ---- queries ---------------------------------------------------------------------------------

ImageFitMode GraphicsImageViewer::fitMode() const { return m_fitMode; }

QRect GraphicsImageViewer::imageViewRect() const
{
    const QRectF r = m_pixmapItem->sceneBoundingRect();
    // Built from two corner points, so right() is the mapped edge itself and width() is one more
    // than right() - left(); closeViewportGaps therefore subtracts the edges.
    return QRect(mapFromScene(r.topLeft()), mapFromScene(r.bottomRight()));
}

double GraphicsImageViewer::viewScale() const { return m_pixmapItem->scale(); }

// Counts real image pixels, whatever the device pixel ratio or the zoom.
QSize GraphicsImageViewer::sourceSize() const { return m_pixmap ? m_pixmap->size() : QSize(0, 0); }

bool GraphicsImageViewer::hasImage() const { return m_pixmap && !m_pixmap->isNull(); }

// Asks whether the picture would fit at scale 1, unlike displayedImageFits, which uses the present
// scale. With a ratio of 2, an 800 wide viewport holds a picture of up to 1600 pixels.
bool GraphicsImageViewer::imageFitsViewport() const
{
    if (!hasImage())
        return true;
    const QSize vp = viewport()->size();
    return m_pixmap->width() <= m_devicePixelRatio * vp.width()
           && m_pixmap->height() <= m_devicePixelRatio * vp.height();
}

ScalingFilter GraphicsImageViewer::scalingFilter() const { return m_scalingFilter; }

QWidget *GraphicsImageViewer::asWidget() { return this; }

double GraphicsImageViewer::minScale() const { return m_minScale; }
double GraphicsImageViewer::maxScale() const { return m_maxScale; }

QPixmap GraphicsImageViewer::currentPixmap() const { return hasImage() ? *m_pixmap : QPixmap(); }

QImage GraphicsImageViewer::currentImage() const
{
    return hasImage() ? m_pixmap->toImage() : QImage();
}

void GraphicsImageViewer::setBackgroundColor(const QColor &color)
{
    m_scene->setBackgroundBrush(color);
    viewport()->update();
}

// Items of another scene are left alone. Taking an item out does not delete it; the caller owns it
// afterwards.
void GraphicsImageViewer::removeSceneItem(QGraphicsItem *item)
{
    if (item && item->scene() == m_scene)
        m_scene->removeItem(item);
}

ImageScrolling GraphicsImageViewer::imageScrolling() const { return ScrollingNormal; }

// ---- geometry --------------------------------------------------------------------------------

QPoint GraphicsImageViewer::viewportCenter() const
{
    const QSize vp = viewport()->size();
    // The index of the middle pixel: 400 for a width of 801, 399 for 800.
    return QPoint((vp.width() - 1) / 2, (vp.height() - 1) / 2);
}

QPointF GraphicsImageViewer::visibleSceneCenter() const
{
    return mapToScene(viewport()->rect()).boundingRect().center();
}

QSize GraphicsImageViewer::displayedImageSize() const
{
    const QRectF r = m_pixmapItem->sceneBoundingRect();
    return QSize(qRound(r.width()), qRound(r.height()));
}

bool GraphicsImageViewer::displayedImageFits() const
{
    if (!hasImage())
        return true;
    const QSize s = displayedImageSize();
    const QSize vp = viewport()->size();
    return vp.width() >= s.width() && vp.height() >= s.height();
}

// The fit scale is the smaller of the two side ratios. With a ratio of 2, an 800 x 600 viewport
// and a 4000 x 2000 picture, the sides give 0.4 and 0.6, so it is 0.4. A 100 x 100 picture would
// get 12 and is cut to m_expandLimit when expansion is on.
void GraphicsImageViewer::updateFitWindowScale()
{
    if (!hasImage())
        return;
    const QSize vp = viewport()->size();
    const float sx = float(m_devicePixelRatio * double(float(vp.width())) / m_pixmap->width());
    const float sy = float(m_devicePixelRatio * double(float(vp.height())) / m_pixmap->height());
    m_fitWindowScale = qMin(sx, sy);
    if (m_expandImage && m_fitWindowScale > m_expandLimit)
        m_fitWindowScale = float(m_expandLimit);
}

// Zooming out stops at scale 1 for a picture that fits and at the fit scale for a larger one. A
// lock can lower the limit: with a fit scale of 0.5 and a locked scale of 0.3 the minimum becomes
// 0.3, or else applyScale would refuse the locked scale.
void GraphicsImageViewer::updateScaleRange()
{
    updateFitWindowScale();
    m_minScale = imageFitsViewport() ? 1.0 : double(m_fitWindowScale);
    if (m_lockMode != LockNone && m_minScale > m_lockedScale)
        m_minScale = m_lockedScale;
    emit scaleRangeChanged(m_minScale, m_maxScale);
}

// The first match decides: a fast drag beats everything, a movie follows its own smoothing flags
// and ignores the scaling filter, and the filter counts only for stills that are not magnified or
// may be smoothed when magnified.
Qt::TransformationMode GraphicsImageViewer::currentTransformationMode() const
{
    const double scale = m_pixmapItem->scale();
    if (m_fastTransformation)
        return Qt::FastTransformation;
    if (m_movie) {
        if (!m_smoothAnimation)
            return Qt::FastTransformation;
        if (scale > 1)
            return m_smoothMagnified ? Qt::SmoothTransformation : Qt::FastTransformation;
        return Qt::SmoothTransformation;
    }
    if (scale > 1 && !m_smoothMagnified)
        return Qt::FastTransformation;
    return m_scalingFilter == FilterBilinear ? Qt::SmoothTransformation : Qt::FastTransformation;
}

void GraphicsImageViewer::updateTransformationMode()
{
    m_pixmapItem->setTransformationMode(currentTransformationMode());
}

// The single place where a shown picture gets its scale. The request is held within the range, and
// scaleChanged carries the value really set: with a minimum of 0.4, a request for 0.1 sets and
// reports 0.4.
void GraphicsImageViewer::applyScale(float scale)
{
    if (!hasImage())
        return;
    const float v = float(qMax(m_minScale, qMin(m_maxScale, double(scale))));
    m_pixmapItem->setScale(v);
    updateTransformationMode();
    m_pixmapItem->setVisible(true);
    emit scaleChanged(v);
}

// ---- zoom ------------------------------------------------------------------------------------

void GraphicsImageViewer::setZoomAnchor(QPoint viewPos)
{
    // Stores the viewport point together with the image point under it, so it must run before the
    // scale changes; zoomToScale uses the pair to bring them together again.
    m_zoomAnchorViewPos = viewPos;
    m_zoomAnchorItemPos = m_pixmapItem->mapFromScene(mapToScene(viewPos));
}

void GraphicsImageViewer::zoomToScale(float scale)
{
    if (double(scale) == viewScale())
        return;
    const QPointF c = visibleSceneCenter();
    applyScale(scale);
    // Where the anchored image point has moved to. If the anchor was at x 300 and the point is now
    // at 340, the center moves right by 40 and the point falls back on 300. This counts on one
    // scene unit being one viewport pixel.
    const QPoint q = mapFromScene(m_pixmapItem->mapToScene(m_zoomAnchorItemPos));
    centerOn(c.x() - (m_zoomAnchorViewPos.x() - q.x()), c.y() - (m_zoomAnchorViewPos.y() - q.y()));
    requestScaling();
}

// On an axis where the whole picture fits, the view returns to the scene center, which is also the
// picture's center; on the other axis the position stays as it is.
void GraphicsImageViewer::centerFittingAxes()
{
    if (!hasImage())
        return;
    const QSize s = displayedImageSize();
    const QSize vp = viewport()->size();
    QPointF c = visibleSceneCenter();
    const QRectF sr = m_scene->sceneRect();
    if (vp.width() >= s.width())
        c.setX(sr.center().x());
    if (vp.height() >= s.height())
        c.setY(sr.center().y());
    centerOn(c);
}

// Works on the axes where the picture is at least as large as the viewport and pulls an edge that
// has come inside back to the border. In an 800 wide viewport, a left edge at 30 moves the view by
// 30, and a right edge at 750 moves it by -50.
void GraphicsImageViewer::closeViewportGaps()
{
    const QRect r = imageViewRect();
    const QPointF c = visibleSceneCenter();
    const int w = viewport()->width();
    const int h = viewport()->height();
    qreal dx = 0, dy = 0;
    if (r.right() - r.left() > w - 1) {
        if (r.left() > 0)
            dx = r.left();
        else if (r.right() <= w - 1)
            dx = r.right() - w;
    }
    if (r.bottom() - r.top() > h - 1) {
        if (r.top() > 0)
            dy = r.top();
        else if (r.bottom() <= h - 1)
            dy = r.bottom() - h;
    }
    centerOn(c.x() + dx, c.y() + dy);
}

void GraphicsImageViewer::applyZoomFitRule()
{
    m_fitMode = float(m_pixmapItem->scale()) == m_fitWindowScale ? FitWindow : FitFree;
}

void GraphicsImageViewer::zoomIn()
{
    setZoomAnchor(viewportCenter());
    zoomToScale(float((1 + m_zoomStep) * viewScale()));
    centerFittingAxes();
    closeViewportGaps();
    applyZoomFitRule();
}

void GraphicsImageViewer::zoomOut()
{
    setZoomAnchor(viewportCenter());
    // Not the inverse of zoomIn: with a step of 0.2, going in and out again from 1 gives 1.2 and
    // then 0.96, unless the range stops it.
    zoomToScale(float((1 - m_zoomStep) * viewScale()));
    centerFittingAxes();
    closeViewportGaps();
    applyZoomFitRule();
}

void GraphicsImageViewer::zoom(float scale)
{
    setZoomAnchor(viewportCenter());
    zoomToScale(scale);
    centerFittingAxes();
    closeViewportGaps();
    applyZoomFitRule();
}

void GraphicsImageViewer::zoomInCursor()
{
    // The cursor position is a useful anchor only while the pointer is over the viewer; a zoom
    // from a key or button elsewhere uses the viewport center.
    if (testAttribute(Qt::WA_UnderMouse)) {
        setZoomAnchor(mapFromGlobal(QCursor::pos()));
        zoomToScale(float((1 + m_zoomStep) * viewScale()));
    } else {
        zoomIn();
    }
    applyZoomFitRule();
    centerFittingAxes();
    closeViewportGaps();
}

void GraphicsImageViewer::zoomOutCursor()
{
    if (testAttribute(Qt::WA_UnderMouse)) {
        setZoomAnchor(mapFromGlobal(QCursor::pos()));
        zoomToScale(float((1 - m_zoomStep) * viewScale()));
    } else {
        zoomOut();
    }
    applyZoomFitRule();
    // On an axis where the picture now fits, centering overrides the cursor anchor.
    centerFittingAxes();
    closeViewportGaps();
}

void GraphicsImageViewer::setZoomStep(double step) { m_zoomStep = step; }

// ---- fit modes -------------------------------------------------------------------------------

void GraphicsImageViewer::fitToWindow()
{
    if (!hasImage())
        return;
    // Without expansion a small picture is shown at its own size, because the fit scale would
    // enlarge it.
    if (imageFitsViewport() && !m_expandImage) {
        scaleWithAnchor(1.0f);
        return;
    }
    if (viewScale() != double(m_fitWindowScale)) {
        m_pixmapItem->setVisible(true);
        applyScale(m_fitWindowScale);
    }
    // Runs even when the scale is already right, since the picture may have been scrolled away
    // from the center.
    centerOn(m_pixmapItem->mapToScene(m_pixmapItem->boundingRect().center()));
}

void GraphicsImageViewer::fitToWidth()
{
    if (!hasImage())
        return;
    const int w = viewport()->width();
    // Only the width counts here, so the picture may run over the viewport's height.
    float s = float(m_devicePixelRatio * double(float(w)) / m_pixmap->width());
    if (!m_expandImage && s > 1)
        s = 1;
    if (s > m_expandLimit)
        s = float(m_expandLimit);
    if (double(s) != viewScale()) {
        m_pixmapItem->setVisible(true);
        applyScale(s);
    }
    centerFittingAxes();
    // Scene y 0 lies far above the picture; closeViewportGaps then pulls the view down until the
    // picture's top edge meets the top of the viewport.
    if (displayedImageSize().height() > viewport()->height())
        centerOn(visibleSceneCenter().x(), 0);
    closeViewportGaps();
}

void GraphicsImageViewer::scaleWithAnchor(float scale)
{
    if (!hasImage())
        return;
    // AnchorNone starts a tall picture at its top; the other cases keep the point under the cursor
    // or at the viewport center in place.
    switch (m_scaleAnchor) {
    case AnchorNone:
        applyScale(scale);
        centerFittingAxes();
        if (displayedImageSize().height() > viewport()->height())
            centerOn(m_scene->sceneRect().center().x(), 0);
        closeViewportGaps();
        break;
    case AnchorCursor:
        setZoomAnchor(mapFromGlobal(QCursor::pos()));
        zoomToScale(scale);
        centerFittingAxes();
        closeViewportGaps();
        break;
    default:
        setZoomAnchor(viewportCenter());
        zoomToScale(scale);
        centerFittingAxes();
        closeViewportGaps();
        break;
    }
}

void GraphicsImageViewer::applyFitMode()
{
    switch (m_fitMode) {
    case FitWindow: fitToWindow(); break;
    case FitWidth: fitToWidth(); break;
    case FitOriginal: scaleWithAnchor(1.0f); break;
    // The user chose this scale, so it is left alone.
    case FitFree: break;
    }
}

void GraphicsImageViewer::stopScrollTimeLines()
{
    // A time line left running would go on setting its scroll bar and undo the position the caller
    // is about to set.
    for (QTimeLine *line : {m_scrollTimeLineX, m_scrollTimeLineY})
        if (line->state() == QTimeLine::Running)
            line->stop();
}

void GraphicsImageViewer::setFitMode(ImageFitMode mode)
{
    // The request is made directly below, so a pending one from a resize would only repeat it.
    if (m_scalingTimer->isActive())
        m_scalingTimer->stop();
    stopScrollTimeLines();
    m_fitMode = mode;
    applyFitMode();
    requestScaling();
}

void GraphicsImageViewer::setFitOriginal() { setFitMode(FitOriginal); }
void GraphicsImageViewer::setFitWidth() { setFitMode(FitWidth); }
void GraphicsImageViewer::setFitWindow() { setFitMode(FitWindow); }

void GraphicsImageViewer::setExpandImage(bool mode)
{
    m_expandImage = mode;
    // The cap on the fit scale depends on m_expandImage, so the range has to be renewed before the
    // fit mode is applied.
    if (hasImage())
        updateScaleRange();
    applyFitMode();
    requestScaling();
}

// ---- locks -----------------------------------------------------------------------------------

void GraphicsImageViewer::toggleLockZoom()
{
    if (!hasImage())
        return;
    if (m_lockMode == LockZoom) {
        m_lockMode = LockNone;
        return;
    }
    // Both locks share m_lockMode, so turning one on replaces the other. The stored scale is used
    // when the next picture is laid out.
    m_lockMode = LockZoom;
    m_lockedScale = m_pixmapItem->scale();
    m_fitMode = FitFree;
}

void GraphicsImageViewer::toggleLockView()
{
    if (!hasImage())
        return;
    if (m_lockMode == LockView) {
        m_lockMode = LockNone;
        return;
    }
    m_lockMode = LockView;
    m_lockedScale = m_pixmapItem->scale();
    // FitFree keeps later resizes from changing the locked scale.
    m_fitMode = FitFree;
    recordViewPosition();
}

bool GraphicsImageViewer::lockZoomEnabled() const { return m_lockMode == LockZoom; }
bool GraphicsImageViewer::lockViewEnabled() const { return m_lockMode == LockView; }

// Stores the viewport center as a fraction of the picture, so that it also suits a picture of
// another size. A center 250 units into a 1000 unit wide picture gives 0.25, which
// restoreViewPosition turns into 500 for one of 2000.
void GraphicsImageViewer::recordViewPosition()
{
    const QPointF p = mapToScene(viewportCenter());
    const QRectF r = m_pixmapItem->sceneBoundingRect();
    if (r.width() <= 0 || r.height() <= 0)
        return;
    m_lockedViewX = qBound(0.0, (p.x() + 1 - r.x()) / r.width(), 1.0);
    m_lockedViewY = qBound(0.0, (p.y() + 1 - r.y()) / r.height(), 1.0);
}

// Needs the final scale to be set already, because the fractions are taken of the scaled
// rectangle.
void GraphicsImageViewer::restoreViewPosition()
{
    const QRectF r = m_pixmapItem->sceneBoundingRect();
    centerOn(r.x() + r.width() * m_lockedViewX, r.y() + r.height() * m_lockedViewY);
    centerFittingAxes();
    closeViewportGaps();
}

// ---- showing and closing ---------------------------------------------------------------------

void GraphicsImageViewer::centerItemInScene()
{
    const QRectF sr = m_scene->sceneRect();
    // Half the picture in item units is taken from the scene center: a 400 pixel wide picture gets
    // x 99800 at ratio 1 and 99900 at ratio 2. The offset is used instead of the item's position.
    m_pixmapItem->setOffset(sr.width() / 2 - m_pixmap->width() / (2 * m_devicePixelRatio),
                            sr.height() / 2 - m_pixmap->height() / (2 * m_devicePixelRatio));
    // Scaling around the picture's middle keeps it on the scene center at any zoom, which
    // centerFittingAxes relies on.
    m_pixmapItem->setTransformOriginPoint(m_pixmapItem->boundingRect().center());
}

// A new still image, or a frame whose size differs from the one on screen: place it again by the
// fit mode or the lock.
void GraphicsImageViewer::applyLayoutForNewPicture()
{
    // A free zoom belongs to the picture it was made on, so it falls back to the default mode even
    // when the fit mode is kept.
    if (!m_keepFitMode || m_fitMode == FitFree)
        m_fitMode = m_defaultFitMode;
    if (m_lockMode != LockNone) {
        m_fitMode = FitFree;
        scaleWithAnchor(float(m_lockedScale));
        if (m_lockMode == LockView)
            restoreViewPosition();
    } else {
        applyFitMode();
    }
}

void GraphicsImageViewer::layoutPixmap(std::unique_ptr<QPixmap> pixmap)
{
    // Expects a pixmap that is neither null nor empty; callers check this, since the steps below
    // use it and divide by its size.
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmap->setDevicePixelRatio(m_devicePixelRatio);
    m_pixmapItem->setPixmap(*m_pixmap);
    m_pixmapItem->setTransformationMode(m_scalingFilter == FilterBilinear ? Qt::SmoothTransformation
                                                                          : Qt::FastTransformation);
    m_pixmapItem->setVisible(true);
    centerItemInScene();
    // Must come after the new pixmap is set and before the layout, because applyScale holds scales
    // within this range.
    updateScaleRange();
    applyLayoutForNewPicture();
    requestScaling();
    viewport()->update();
}

// Exchanges the pixels but leaves scale, range and fit mode alone, which suits a movie frame of
// the same size as the last.
void GraphicsImageViewer::swapPixmap(std::unique_ptr<QPixmap> pixmap)
{
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmap->setDevicePixelRatio(m_devicePixelRatio);
    m_pixmapItem->setPixmap(*m_pixmap);
    m_pixmapItem->setVisible(true);
    centerItemInScene();
    m_pixmapItem->update();
}

void GraphicsImageViewer::releasePixmap()
{
    m_pixmapItem->setPixmap(QPixmap());
    // Back to 1, so that no scale of the closed picture is read while nothing is shown.
    m_pixmapItem->setScale(1);
    m_pixmap.reset();
}

void GraphicsImageViewer::showImage(std::unique_ptr<QPixmap> pixmap)
{
    // The old picture goes first in any case, so passing a null pixmap clears the viewer.
    closeImage();
    // A null pixmap is no image: laying it out would divide by its zero width.
    if (pixmap && !pixmap->isNull())
        layoutPixmap(std::move(pixmap));
}

void GraphicsImageViewer::replaceImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap || pixmap->isNull())
        return;
    if (!hasImage()) {
        // Nothing is laid out yet, so there is no scale or offset to keep.
        layoutPixmap(std::move(pixmap));
        return;
    }
    // Scale, offset, range and view position stay as they are; only the pixels on screen change.
    m_pixmap = std::shared_ptr<QPixmap>(pixmap.release());
    m_pixmap->setDevicePixelRatio(m_devicePixelRatio);
    m_pixmapItem->setPixmap(*m_pixmap);
    m_pixmapItem->update();
}

void GraphicsImageViewer::reloadImage(std::unique_ptr<QPixmap> pixmap)
{
    // A null pixmap leaves the present picture standing, unlike in showImage.
    if (!pixmap || pixmap->isNull())
        return;
    releasePixmap();
    centerOn(m_scene->sceneRect().center());
    viewport()->update();
    layoutPixmap(std::move(pixmap));
}

void GraphicsImageViewer::closeImage()
{
    stopScrollTimeLines();
    releasePixmap();
    // Before the movie is dropped, because stopAnimation does nothing without one and the timer
    // would keep running.
    stopAnimation();
    m_movie.reset();
    centerOn(m_scene->sceneRect().center());
    viewport()->update();
}

// ---- scaling filter --------------------------------------------------------------------------

void GraphicsImageViewer::setScalingFilter(ScalingFilter filter)
{
    if (filter == m_scalingFilter)
        return;
    m_scalingFilter = filter;
    updateTransformationMode();
    if (filter == FilterNearest && hasImage())
        m_pixmapItem->setVisible(true);
    requestScaling();
}

void GraphicsImageViewer::setFilterNearest()
{
    if (m_scalingFilter == FilterNearest)
        return;
    m_scalingFilter = FilterNearest;
    updateTransformationMode();
    if (hasImage())
        m_pixmapItem->setVisible(true);
    requestScaling();
}

void GraphicsImageViewer::setFilterBilinear()
{
    if (m_scalingFilter == FilterBilinear)
        return;
    m_scalingFilter = FilterBilinear;
    updateTransformationMode();
    requestScaling();
}

// Announces the size at which the picture is shown, for stills only. Nothing is sent at scale 1,
// at or above m_scalingThreshold, or for a magnified picture that is not to be smoothed.
void GraphicsImageViewer::requestScaling()
{
    const double scale = m_pixmapItem->scale();
    if (!hasImage() || scale == 1)
        return;
    if (!m_smoothMagnified && scale >= 1)
        return;
    if (m_movie)
        return;
    if (viewScale() >= m_scalingThreshold)
        return;
    const QSize s = displayedImageSize();
    // Given in device pixels: 500 x 300 on screen at a ratio of 2 is reported as 1000 x 600.
    emit scalingRequested(QSize(qRound(s.width() * m_devicePixelRatio),
                                qRound(s.height() * m_devicePixelRatio)),
                          m_scalingFilter);
}

// ---- settings and look -----------------------------------------------------------------------

void GraphicsImageViewer::readSettings()
{
    // Bounds the enlargement by the fit modes; zooming by hand is bounded by m_maxScale.
    m_expandLimit = 4.0;
    m_expandImage = true;
    m_smoothAnimation = true;
    m_smoothMagnified = true;
    m_keepFitMode = false;
    m_zoomStep = 0.2;
    m_defaultFitMode = FitWindow;
    m_scaleAnchor = AnchorViewCenter;
    onFullscreenModeChanged(m_fullscreenMode);
    if (hasImage())
        updateScaleRange();
    setScalingFilter(FilterBilinear);
    setFitMode(m_defaultFitMode);
}

void GraphicsImageViewer::onFullscreenModeChanged(bool mode)
{
    m_fullscreenMode = mode;
    m_scene->setBackgroundBrush(kBackground);
}

void GraphicsImageViewer::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    m_pressPos = mapFromGlobal(QCursor::pos());
    const QWidget *owner = parentWidget() ? parentWidget() : this;
    // While the owner is hidden its size may not be final, so no layout is done.
    if (!owner->isVisible())
        return;
    stopScrollTimeLines();
    // The fit scale depends on the viewport, so it is renewed before the fit below uses it.
    if (hasImage())
        updateScaleRange();
    switch (m_fitMode) {
    // These modes keep their scale and only have their position corrected.
    case FitOriginal:
    case FitFree:
        centerFittingAxes();
        closeViewportGaps();
        break;
    case FitWindow: fitToWindow(); break;
    case FitWidth: fitToWidth(); break;
    }
    viewport()->update();
    // Restarting the timer on each resize turns a series of them into one request, 80 ms after the
    // last.
    m_scalingTimer->stop();
    m_scalingTimer->start();
    // The resize may have moved the view, so the locked position is taken again from the result.
    if (m_lockMode == LockView)
        recordViewPosition();
}

void GraphicsImageViewer::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    setMouseTracking(true);
    // Handles pending events before the scale is set; other slots can run in here, so state read
    // earlier may have changed on return.
    QCoreApplication::processEvents();
    if (m_fitMode == FitOriginal)
        scaleWithAnchor(1.0f);
}

void GraphicsImageViewer::hideEvent(QHideEvent *event)
{
    setMouseTracking(false);
    QGraphicsView::hideEvent(event);
}

bool GraphicsImageViewer::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture)
        return gestureEvent(static_cast<QGestureEvent *>(event));
    return QGraphicsView::event(event);
}

// ---- animation playback ----------------------------------------------------------------------

void GraphicsImageViewer::setFrameFilter(FrameFilter filter, void *userData)
{
    // The filter gets each frame before it is shown and may change the pixmap. userData is kept as
    // a bare pointer, so it has to stay valid as long as the filter is set.
    m_frameFilter = filter;
    m_frameFilterData = filter ? userData : nullptr;
}

bool GraphicsImageViewer::hasAnimation() const { return m_movie != nullptr; }

// Filters the movie's current frame, reports it and puts it on screen; a frame of another size
// than the one shown is laid out again, a same-sized one keeps the user's zoom and position.
void GraphicsImageViewer::showMovieFrame(bool alwaysSwap)
{
    // Movies make no pixmaps: they are built on a worker. The frame's pixmap is made here.
    QPixmap p = QPixmap::fromImage(m_movie->currentImage());
    if (m_frameFilter)
        m_frameFilter(&p, m_frameFilterData);
    const QImage frame = p.toImage();
    // Receivers get the filtered frame before its conversion to sRGB, and a null image if the
    // frame could not be decoded.
    emit frameChanged(m_movie->currentFrameNumber(), frame);
    // An undecodable frame leaves the previous one on screen; a receiver may have closed the movie.
    if (p.isNull() || !m_movie)
        return;
    // A frame in another space goes on screen in sRGB. The movie decodes its frames here, on this
    // thread, as the timer steps it, so the conversion is paid here too, once per frame shown.
    auto copy = std::make_unique<QPixmap>(needsSRgbPixels(frame) ? QPixmap::fromImage(toSRgbPixels(frame)) : p);
    // Both sizes count real pixels, so the device pixel ratio set on the shown pixmap does not
    // disturb the comparison.
    if (alwaysSwap || (m_pixmap && copy->size() == m_pixmap->size()))
        swapPixmap(std::move(copy));
    else
        layoutPixmap(std::move(copy));
}

bool GraphicsImageViewer::showAnimation(QMovieProxy *movie)
{
    // A movie without a first frame to show is refused like an invalid one.
    if (!movie || !movie->isValid() || movie->frameCount() < 1)
        return false;
    movie->jumpToFrame(0);
    if (movie->currentImage().isNull())
        return false;

    // Up to here a refusal leaves the present picture in place and the movie with its caller; from
    // the reset on, the viewer owns it.
    closeImage();
    m_movie.reset(movie);
    m_movie->jumpToFrame(0);
    m_pixmapItem->setTransformationMode(m_smoothAnimation ? Qt::SmoothTransformation
                                                          : Qt::FastTransformation);
    // Only swapped in, because range and layout follow below, once for the whole movie.
    showMovieFrame(true);
    if (!m_movie)
        return true; // closed by a frameChanged receiver
    emit durationChanged(m_movie->nextFrameDelay(), m_movie->frameCount());
    updateScaleRange();
    applyLayoutForNewPicture();
    // Last, so the first frame is in place before the timer can bring the next.
    startAnimation();
    return true;
}

void GraphicsImageViewer::startAnimation()
{
    if (!m_movie || m_movie->frameCount() <= 1)
        return;
    // Stops the timer first; a receiver therefore sees animationPaused(true) and then
    // animationPaused(false), even on a restart.
    stopAnimation();
    emit animationPaused(false);
    // The timer fires once and is started again for each frame, so frames may have different
    // delays.
    m_animationTimer->start(m_movie->nextFrameDelay());
}

void GraphicsImageViewer::stopAnimation()
{
    if (!m_movie)
        return;
    emit animationPaused(true);
    m_animationTimer->stop();
}

void GraphicsImageViewer::pauseResumeAnimation()
{
    if (!m_movie)
        return;
    // The timer is the only record of whether the movie is playing.
    if (m_animationTimer->isActive())
        stopAnimation();
    else
        startAnimation();
}

void GraphicsImageViewer::setLoopPlayback(bool mode)
{
    // Without looping the timer is not started again after the last frame, so switching looping on
    // has to restart it; a paused movie resumes as well.
    if (m_movie && mode && !m_loopPlayback)
        startAnimation();
    m_loopPlayback = mode;
}

void GraphicsImageViewer::onAnimationTimer()
{
    if (!m_movie)
        return;
    // In a movie of 10 frames this is frame 9. Without looping it stays on screen and the timer is
    // left stopped.
    if (m_movie->currentFrameNumber() == m_movie->frameCount() - 1) {
        if (!m_loopPlayback) {
            emit animationPaused(true);
            emit playbackFinished();
            return;
        }
        m_movie->jumpToFrame(0);
    } else if (!m_movie->jumpToNextFrame()) {
        stopAnimation();
        return;
    }
    showMovieFrame(false);
    // The filter or a frameChanged receiver may have closed the movie.
    if (m_movie)
        m_animationTimer->start(m_movie->nextFrameDelay());
}

bool GraphicsImageViewer::showAnimationFrame(int frame)
{
    if (!m_movie || frame < 0 || frame >= m_movie->frameCount())
        return false;
    if (frame == m_movie->currentFrameNumber())
        return true;
    // The movie is stepped forward only, so going back starts from the beginning: from frame 7 to
    // 3 it jumps to 0 and takes three steps.
    if (frame < m_movie->currentFrameNumber())
        m_movie->jumpToFrame(0);
    while (m_movie->currentFrameNumber() != frame) {
        // A step that fails ends the walk, and the frame reached so far is shown.
        if (!m_movie->jumpToNextFrame())
            break;
    }
    showMovieFrame(false);
    return true;
}

void GraphicsImageViewer::nextFrame()
{
    if (!m_movie)
        return;
    const int current = m_movie->currentFrameNumber();
    // Wraps around at the end: in a movie of 5 frames, 4 is followed by 0.
    showAnimationFrame(current == m_movie->frameCount() - 1 ? 0 : current + 1);
}

void GraphicsImageViewer::prevFrame()
{
    if (!m_movie)
        return;
    const int current = m_movie->currentFrameNumber();
    // Wraps the other way: from frame 0 of 5 it goes to 5 - 1 = 4.
    showAnimationFrame((current != 0 ? current : m_movie->frameCount()) - 1);
}

// ---- scrolling -------------------------------------------------------------------------------

void GraphicsImageViewer::scrollUp() { scrollAnimated(0, -1); }
void GraphicsImageViewer::scrollDown() { scrollAnimated(0, 1); }
void GraphicsImageViewer::scrollLeft() { scrollAnimated(-1, 0); }
void GraphicsImageViewer::scrollRight() { scrollAnimated(1, 0); }

void GraphicsImageViewer::scrollAnimated(int dx, int dy)
{
    const struct { int dir; QScrollBar *bar; QTimeLine *line; } axes[] = {
        {dx, horizontalScrollBar(), m_scrollTimeLineX},
        {dy, verticalScrollBar(), m_scrollTimeLineY},
    };
    for (const auto &axis : axes) {
        if (axis.dir == 0)
            continue;
        const int v = axis.bar->value();
        int target = axis.dir > 0 ? v + m_scrollStep : v - m_scrollStep;
        // A repeat in the same direction extends the running scroll from its old end instead of
        // the present position. With a step of 100 and an acceleration of 1.5, a scroll on its way
        // to 100 then heads for 250. A change of direction starts afresh from the present value.
        if (axis.line->state() == QTimeLine::Running) {
            const int end = axis.line->endFrame();
            const int boost = int(m_scrollStep * m_scrollAcceleration);
            if (axis.dir > 0 && end >= v)
                target = end + boost;
            else if (axis.dir < 0 && end <= v)
                target = end - boost;
        }
        // A running time line ignores start(), so it has to be stopped before it gets its new
        // range.
        axis.line->stop();
        // Frame numbers serve as scroll bar values, which scrollToX and scrollToY receive
        // directly.
        axis.line->setFrameRange(v, target);
        axis.line->start();
    }
    if (m_lockMode == LockView)
        recordViewPosition();
}

void GraphicsImageViewer::scrollToX(int x)
{
    horizontalScrollBar()->setValue(x);
    // Corrects every step, so a target beyond the picture's edge stops at the edge and a fitting
    // axis does not move.
    centerFittingAxes();
    closeViewportGaps();
    viewport()->update();
    // Lets the repaint happen between steps; input is handled here too, so another scroll can
    // start before this returns.
    QCoreApplication::processEvents();
}

void GraphicsImageViewer::scrollToY(int y)
{
    verticalScrollBar()->setValue(y);
    centerFittingAxes();
    closeViewportGaps();
    viewport()->update();
    QCoreApplication::processEvents();
}

// scrollAnimated records the position when the movement has only begun; this stores where it
// ended.
void GraphicsImageViewer::onScrollTimelineFinished()
{
    if (m_lockMode == LockView)
        recordViewPosition();
}

void GraphicsImageViewer::scrollTo(int x, int y)
{
    // A pending animation step would otherwise overwrite the new position.
    stopScrollTimeLines();
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    centerFittingAxes();
    closeViewportGaps();
    if (m_lockMode == LockView)
        recordViewPosition();
}

void GraphicsImageViewer::scrollBy(int dx, int dy)
{
    scrollTo(horizontalScrollBar()->value() + dx, verticalScrollBar()->value() + dy);
}

void GraphicsImageViewer::enableInteraction() { m_interactionEnabled = true; }
void GraphicsImageViewer::disableInteraction() { m_interactionEnabled = false; }

// ---- pointer, wheel, keys and gestures -------------------------------------------------------

void GraphicsImageViewer::mousePressEvent(QMouseEvent *event)
{
    if (!hasImage() || !m_interactionEnabled) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    QGraphicsView::mousePressEvent(event);
    if (event->isAccepted())
        return; // a scene item (a crop handle) took the press
    // m_lastMousePos follows the drag, while m_pressPos stays at its start for the distance
    // checks.
    m_lastMousePos = m_pressPos = event->position().toPoint();
    // A right drag zooms, and it does so around the point where it began.
    if (event->button() == Qt::RightButton)
        setZoomAnchor(m_pressPos);
    s_mousePressed = true;
}

void GraphicsImageViewer::mouseMoveEvent(QMouseEvent *event)
{
    if (!hasImage() || !m_interactionEnabled) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    QGraphicsView::mouseMoveEvent(event);
    // Also skips drags whose press was taken by a scene item, since mousePressEvent returns before
    // setting the flag.
    if (!s_mousePressed || m_mouseMode == MouseWheelZooming)
        return;
    const QPoint pos = event->position().toPoint();
    if (event->buttons() & Qt::LeftButton) {
        // The first move decides for the whole drag: a picture that fits can be dragged out, a
        // larger one is panned.
        if (m_mouseMode == MouseIdle) {
            if (displayedImageFits()) {
                m_mouseMode = MouseDragOutPending;
            } else {
                m_mouseMode = MousePanning;
                if (cursor().shape() != Qt::ClosedHandCursor)
                    setCursor(Qt::ClosedHandCursor);
            }
        }
        if (m_mouseMode == MouseDragOutPending) {
            if (qAbs(pos.x() - m_pressPos.x()) > m_dragOutDistance
                || qAbs(pos.y() - m_pressPos.y()) > m_dragOutDistance) {
                m_mouseMode = MouseIdle;
                emit draggedOut();
            }
        } else if (m_mouseMode == MousePanning) {
            if (displayedImageFits())
                return;
            // Previous minus present position: moving the pointer 10 to the right lowers the
            // scroll value by 10, so the picture follows the pointer.
            const QPoint delta = m_lastMousePos - pos;
            scrollBy(delta.x(), delta.y());
            m_lastMousePos = pos;
            if (m_lockMode == LockView)
                recordViewPosition();
        }
    } else if (event->buttons() & Qt::RightButton) {
        // The dead zone was multiplied by the ratio and is divided by it here, so at a ratio of
        // 1.5 it is 6 / 1.5 = 4 units. A right click with a slight tremor does not zoom.
        if (m_mouseMode != MouseZooming
            && qAbs(m_pressPos.y() - pos.y()) <= m_zoomDragDeadZone / m_devicePixelRatio)
            return;
        if (cursor().shape() != Qt::SizeVerCursor)
            setCursor(Qt::SizeVerCursor);
        m_mouseMode = MouseZooming;
        // Over a large viewport the drag uses the fast transformation until the button is
        // released. The 64-bit product cannot overflow.
        if (qint64(viewport()->width()) * viewport()->height() > m_fastTransformationArea) {
            m_fastTransformation = true;
            updateTransformationMode();
        }
        // Moving up is positive and zooms in: 10 units at a ratio of 1 multiply the scale by 1.03,
        // at a ratio of 2 by 1.06.
        const int d = m_lastMousePos.y() - pos.y();
        const float s = float((double(float(d) * 0.003f) * m_devicePixelRatio + 1) * viewScale());
        m_fitMode = FitFree;
        m_lastMousePos = pos;
        zoomToScale(s);
        centerFittingAxes();
        closeViewportGaps();
        if (float(m_pixmapItem->scale()) == m_fitWindowScale)
            m_fitMode = FitWindow;
    } else {
        event->ignore();
    }
}

void GraphicsImageViewer::mouseReleaseEvent(QMouseEvent *event)
{
    // Before the interaction check, so that a release ends the press even when interaction has
    // been switched off meanwhile.
    s_mousePressed = false;
    if (!m_interactionEnabled) {
        QGraphicsView::mouseReleaseEvent(event);
        return;
    }
    unsetCursor();
    if (m_fastTransformation) {
        m_fastTransformation = false;
        updateTransformationMode();
    }
    // No drag took place, so the event is ignored and a plain click can reach the parent widget.
    if (!hasImage() || m_mouseMode == MouseIdle) {
        QGraphicsView::mouseReleaseEvent(event);
        event->ignore();
    }
    m_mouseMode = MouseIdle;
}

void GraphicsImageViewer::wheelEvent(QWheelEvent *event)
{
    // Accepted even when nothing is zoomed, so that the wheel does not also act on a parent
    // widget.
    event->accept();
    if (event->phase() == Qt::ScrollBegin || event->phase() == Qt::ScrollEnd
        || !m_interactionEnabled)
        return;
    // Keeps mouseMoveEvent from panning or zooming while the wheel step is carried out.
    m_mouseMode = MouseWheelZooming;
    const int dy = event->angleDelta().y();
    // Only the sign counts: an event with a delta of 120 and one with 15 both make a single step.
    if (dy > 0)
        zoomInCursor();
    else if (dy < 0)
        zoomOutCursor();
    m_mouseMode = MouseIdle;
}

// Swallows the key: the base class would scroll on arrow keys, and an ignored event would go on to
// the parent.
void GraphicsImageViewer::keyPressEvent(QKeyEvent *event) { event->accept(); }

bool GraphicsImageViewer::gestureEvent(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch || !testAttribute(Qt::WA_UnderMouse)
        || !(pinch->changeFlags() & QPinchGesture::ScaleFactorChanged))
        return false;
    event->accept();
    const qreal f = pinch->totalScaleFactor();
    // A total factor of 1.3 passes on 0.3, of which nativeMagnifyEvent uses the sign alone, so
    // each gesture event makes one zoom step.
    if (f != 1)
        nativeMagnifyEvent(float(f - 1), 0, 0);
    return true;
}

bool GraphicsImageViewer::nativeMagnifyEvent(float delta, float, float)
{
    if (m_interactionEnabled) {
        if (delta > 0)
            zoomInCursor();
        else if (delta < 0)
            zoomOutCursor();
    }
    return m_interactionEnabled;
}

bool GraphicsImageViewer::nativeSmartMagnifyEvent(float, float, float)
{
    if (!m_interactionEnabled)
        return false;
    // Switches between the whole picture and its original size; FitWidth stays as it is, though
    // the event counts as handled.
    if (m_fitMode == FitOriginal || m_fitMode == FitFree)
        setFitWindow();
    else if (m_fitMode == FitWindow)
        setFitOriginal();
    return true;
}

// Claims the swipe without moving anything.
bool GraphicsImageViewer::nativeSwipeEvent(float, float, float) { return true; }
