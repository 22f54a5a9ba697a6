/*
 * Shows two images in two viewers within one box layout and keeps their zoom and scroll position
 * in step while the images have the same size. Commands go out as signals of this widget, which
 * connectCommands() links to both viewers. Changes come back through onScaleChanged() and
 * onPositionChanged(), which copy them to the other viewer. Questions about scale, size or fit are
 * answered from the primary viewer. m_synchronized decides whether changes are copied, and the
 * active state decides whether the viewers are shown at all.
 */
#include "viewer/BAImageViewerWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

BAImageViewerWidget::BAImageViewerWidget(QWidget *parent) : QWidget(parent)
{
    m_secondaryViewer = new GraphicsImageViewer(this);
    m_primaryViewer = new GraphicsImageViewer(this);
    init();
}

// Takes ownership of both viewers: they are reparented here and deleted in the destructor, so they
// must come from new and not be deleted by the caller.
BAImageViewerWidget::BAImageViewerWidget(GraphicsImageViewer *secondary,
                                         GraphicsImageViewer *primary, QWidget *parent)
    : QWidget(parent)
{
    // Checked in debug builds only; a null viewer in a release build is dereferenced a few lines
    // below.
    Q_ASSERT(secondary && primary);
    m_secondaryViewer = secondary;
    m_primaryViewer = primary;
    m_secondaryViewer->setParent(this);
    m_primaryViewer->setParent(this);
    init();
}

BAImageViewerWidget::~BAImageViewerWidget()
{
    // Neither viewer may call back into this widget while the other one is torn down.
    m_secondaryViewer->disconnect(this);
    m_primaryViewer->disconnect(this);
    // Deleting a child takes it out of its parent's child list, so the QWidget destructor does not
    // delete it a second time.
    delete m_secondaryViewer;
    delete m_primaryViewer;
}

// Shared end of both constructors; the two viewer pointers must be set before it runs.
void BAImageViewerWidget::init()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    m_layout.setContentsMargins(1, 1, 1, 1);
    m_layout.setSpacing(1);
    // The layout is a member, not a heap object: it is destroyed before the QWidget base and
    // detaches itself, so Qt does not try to delete it.
    setLayout(&m_layout);

    m_layout.addWidget(m_secondaryViewer, 1);
    setupViewer(m_secondaryViewer);
    m_layout.addWidget(m_primaryViewer, 1);
    setupViewer(m_primaryViewer);

    // Must follow both setupViewer() calls, since those hide the viewers again.
    activateViewers(m_secondaryVisible);
    // connectCommands() does not test the flag itself; running it twice would deliver each command
    // to each viewer twice.
    if (!m_commandsConnected)
        connectCommands();
}

void BAImageViewerWidget::setupViewer(GraphicsImageViewer *viewer)
{
    viewer->setExpandImage(false);
    connect(viewer, &GraphicsImageViewer::scalingRequested, this,
            &BAImageViewerWidget::scalingRequested);
    connect(viewer, &GraphicsImageViewer::scaleChanged, this, &BAImageViewerWidget::onScaleChanged);
    connect(viewer, &GraphicsImageViewer::scaleRangeChanged, this,
            &BAImageViewerWidget::onScaleRangeChanged);
    connect(viewer, &GraphicsImageViewer::positionChanged, this,
            &BAImageViewerWidget::onPositionChanged);
    connect(this, &BAImageViewerWidget::setFilterNearest, viewer,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &BAImageViewerWidget::setFilterBilinear, viewer,
            &GraphicsImageViewer::setFilterBilinear);
    // Starts hidden; activateViewers() decides which viewers appear.
    viewer->hide();
}

void BAImageViewerWidget::connectCommands()
{
    using V = GraphicsImageViewer;
    using W = BAImageViewerWidget;
    for (V *v : {m_secondaryViewer, m_primaryViewer}) {
        connect(this, &W::toggleLockZoom, v, &V::toggleLockZoom);
        connect(this, &W::toggleLockView, v, &V::toggleLockView);
        // A lambda cannot be disconnected by naming the viewer's zoom method, and no handle is
        // kept. The viewer is the context object, so the connection ends with it.
        connect(this, &W::zoom, v, [v](double s) { v->zoom(float(s)); });
        connect(this, &W::zoomIn, v, &V::zoomIn);
        connect(this, &W::zoomOut, v, &V::zoomOut);
        connect(this, &W::zoomInCursor, v, &V::zoomInCursor);
        connect(this, &W::zoomOutCursor, v, &V::zoomOutCursor);
        connect(this, &W::scrollUp, v, &V::scrollUp);
        connect(this, &W::scrollDown, v, &V::scrollDown);
        connect(this, &W::scrollLeft, v, &V::scrollLeft);
        connect(this, &W::scrollRight, v, &V::scrollRight);
        connect(this, &W::fitWindow, v, &V::setFitWindow);
        connect(this, &W::fitWidth, v, &V::setFitWidth);
        connect(this, &W::fitOriginal, v, &V::setFitOriginal);
        connect(v, &V::draggedOut, this, &W::draggedOut);
        // Lets the viewer receive the mouse itself; disconnectCommands() sets the opposite.
        v->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        v->enableInteraction();
    }
    m_commandsConnected = true;
}

// Each disconnect must name the same signal and slot as its partner in connectCommands(); a
// command added there and not here stays live.
void BAImageViewerWidget::disconnectCommands()
{
    if (!m_commandsConnected)
        return;
    using V = GraphicsImageViewer;
    using W = BAImageViewerWidget;
    // The lock toggles and the absolute zoom stay connected.
    for (V *v : {m_secondaryViewer, m_primaryViewer}) {
        disconnect(this, &W::zoomIn, v, &V::zoomIn);
        disconnect(this, &W::zoomOut, v, &V::zoomOut);
        disconnect(this, &W::zoomInCursor, v, &V::zoomInCursor);
        disconnect(this, &W::zoomOutCursor, v, &V::zoomOutCursor);
        disconnect(this, &W::scrollUp, v, &V::scrollUp);
        disconnect(this, &W::scrollDown, v, &V::scrollDown);
        disconnect(this, &W::scrollLeft, v, &V::scrollLeft);
        disconnect(this, &W::scrollRight, v, &V::scrollRight);
        disconnect(this, &W::fitWindow, v, &V::setFitWindow);
        disconnect(this, &W::fitWidth, v, &V::setFitWidth);
        disconnect(this, &W::fitOriginal, v, &V::setFitOriginal);
        disconnect(v, &V::draggedOut, this, &W::draggedOut);
        // Mouse events now pass through the viewer to this widget, whose handlers ignore them and
        // so let them travel on to its parent.
        v->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        v->disableInteraction();
    }
    m_commandsConnected = false;
}

// ---- synchronisation -------------------------------------------------------------------------

void BAImageViewerWidget::onScaleChanged(double scale)
{
    if (!isVisible())
        return;
    // Tells which viewer changed. It is null when the slot is called directly, and then nothing is
    // copied or reported.
    QObject *from = sender();
    // Zooming the other viewer would make it report its own change and call this slot again, so
    // both are silenced. The earlier states are kept, so a viewer that was already blocked stays
    // blocked afterwards.
    const bool primaryBlocked = m_primaryViewer->blockSignals(true);
    const bool secondaryBlocked = m_secondaryViewer->blockSignals(true);
    if (m_synchronized) {
        GraphicsImageViewer *other = from == m_primaryViewer ? m_secondaryViewer
                                     : from == m_secondaryViewer ? m_primaryViewer
                                                                 : nullptr;
        if (other) {
            // If the primary viewer goes to 2.0, the secondary one is set to 2.0 here, and one
            // scaleChanged(2.0) leaves this widget below.
            other->zoom(float(scale));
            other->viewport()->update();
        }
    }
    m_primaryViewer->blockSignals(primaryBlocked);
    m_secondaryViewer->blockSignals(secondaryBlocked);
    // Emitted after the signals are restored, so a listener that zooms in response is handled
    // normally. A hidden secondary viewer is not reported, as its scale is not what the user sees.
    if (from == m_primaryViewer || (from == m_secondaryViewer && m_secondaryViewer->isVisible()))
        emit scaleChanged(scale);
}

void BAImageViewerWidget::onScaleRangeChanged(double min, double max)
{
    // Only the primary range is passed on, in line with minScale() and maxScale().
    if (isVisible() && sender() == m_primaryViewer)
        emit scaleRangeChanged(min, max);
}

void BAImageViewerWidget::onPositionChanged(int x, int y)
{
    if (!isVisible())
        return;
    QObject *from = sender();
    // Breaks the loop in which each viewer answers the other's scrolling. Only this connection is
    // cut, so other listeners still hear of the move. No return may be added before the
    // reconnection below, or the viewers would stop following each other.
    for (GraphicsImageViewer *v : {m_primaryViewer, m_secondaryViewer})
        disconnect(v, &GraphicsImageViewer::positionChanged, this,
                   &BAImageViewerWidget::onPositionChanged);
    if (m_synchronized) {
        if (from == m_primaryViewer)
            m_secondaryViewer->scrollTo(x, y);
        else if (from == m_secondaryViewer)
            m_primaryViewer->scrollTo(x, y);
    }
    for (GraphicsImageViewer *v : {m_primaryViewer, m_secondaryViewer})
        connect(v, &GraphicsImageViewer::positionChanged, this,
                &BAImageViewerWidget::onPositionChanged);
}

// The first image goes to the secondary viewer and the second to the primary one. The first stays
// the caller's, while the second is taken over. With either missing, it returns false and leaves
// the viewers as they were.
bool BAImageViewerWidget::showImages(const QPixmap *first, std::unique_ptr<QPixmap> second)
{
    if (!first || !second)
        return false;
    // Decided afresh for each pair, whatever setSynchronized() was last given: 800x600 with
    // 800x600 turns it on, 800x600 with 800x601 turns it off.
    m_synchronized = first->size() == second->size();
    // Brings the viewers back after deactivateViewers(), with the secondary one shown or hidden as
    // it was last set.
    if (!isActive())
        activateViewers(m_secondaryVisible);
    m_primaryViewer->showImage(std::move(second));
    // Copies the pixels, so the caller may change or delete its pixmap afterwards.
    m_secondaryViewer->showImage(std::make_unique<QPixmap>(first->copy()));
    return true;
}

bool BAImageViewerWidget::imagesHaveSameSize() const
{
    // False while either viewer is empty, so two missing images do not count as equal.
    return m_primaryViewer->hasImage() && m_secondaryViewer->hasImage()
           && m_primaryViewer->sourceSize() == m_secondaryViewer->sourceSize();
}

void BAImageViewerWidget::updatePrimaryImage(std::unique_ptr<QPixmap> pixmap, bool reload)
{
    // Works on a complete pair only; otherwise the given pixmap is freed on return and nothing
    // changes.
    if (!m_primaryViewer->hasImage() || !m_secondaryViewer->hasImage())
        return;
    if (reload)
        m_primaryViewer->reloadImage(std::move(pixmap));
    else
        m_primaryViewer->replaceImage(std::move(pixmap));
    // The new image may have another size. This also switches following back on for equal sizes,
    // even after setSynchronized(false).
    m_synchronized = imagesHaveSameSize();
}

void BAImageViewerWidget::updateSecondaryImage(std::unique_ptr<QPixmap> pixmap, bool reload)
{
    if (!m_primaryViewer->hasImage() || !m_secondaryViewer->hasImage())
        return;
    if (reload)
        m_secondaryViewer->reloadImage(std::move(pixmap));
    else
        m_secondaryViewer->replaceImage(std::move(pixmap));
    m_synchronized = imagesHaveSameSize();
}

void BAImageViewerWidget::setSynchronized(bool on)
{
    if (on == m_synchronized)
        return;
    // A request to turn it on is dropped when the sizes differ, because one scroll position would
    // then mean different places in the two images.
    if (on && imagesHaveSameSize()) {
        m_synchronized = true;
        // The primary viewer is set from the secondary one. The scale comes first because the
        // scroll range depends on it: a position of 500 may not exist before zooming in.
        m_primaryViewer->zoom(float(m_secondaryViewer->viewScale()));
        m_primaryViewer->scrollTo(m_secondaryViewer->horizontalScrollBar()->value(),
                                  m_secondaryViewer->verticalScrollBar()->value());
    } else {
        m_synchronized = false;
    }
}

void BAImageViewerWidget::setSecondaryVisible(bool show)
{
    // Ignored while inactive, and then the wish is not remembered either.
    if (!isActive())
        return;
    m_primaryViewer->show();
    if (show)
        m_secondaryViewer->show();
    else
        m_secondaryViewer->hide();
    // Lines the reappearing viewer up with the primary one, for instance at 300 and 120 if its
    // scroll bars stand there.
    if (show && m_synchronized)
        m_secondaryViewer->scrollTo(m_primaryViewer->horizontalScrollBar()->value(),
                                    m_primaryViewer->verticalScrollBar()->value());
    m_secondaryVisible = show;
}

// ---- other operations ------------------------------------------------------------------------

void BAImageViewerWidget::activateViewers(bool showSecondary)
{
    if (isActive())
        return;
    m_primaryViewer->show();
    // A false argument hides nothing; it relies on setupViewer() or deactivateViewers() having
    // hidden the viewer before.
    if (showSecondary)
        m_secondaryViewer->show();
    m_viewerState = ViewerActive;
}

void BAImageViewerWidget::deactivateViewers()
{
    if (!isActive())
        return;
    // Set before the images close, so the state is already inactive when anything reacts to the
    // closing. m_secondaryVisible is kept for the next activation.
    m_viewerState = ViewerInactive;
    for (GraphicsImageViewer *v : {m_primaryViewer, m_secondaryViewer}) {
        v->closeImage();
        v->hide();
    }
}

void BAImageViewerWidget::setDirection(QBoxLayout::Direction direction)
{
    m_layout.setDirection(direction);
}

void BAImageViewerWidget::setContentsMargins(int left, int top, int right, int bottom)
{
    // Sets the margins of the layout, not of the widget, replacing the 1 pixel from init(). The
    // QWidget method is not virtual, so a call through a QWidget pointer does not come here.
    m_layout.setContentsMargins(left, top, right, bottom);
}

void BAImageViewerWidget::setZoomStep(double step)
{
    m_primaryViewer->setZoomStep(step);
    m_secondaryViewer->setZoomStep(step);
}

// Falls back to 1.0 while inactive, so callers can divide by it; the range getters below have no
// such fallback.
double BAImageViewerWidget::viewScale() const { return isActive() ? m_primaryViewer->viewScale() : 1.0; }
double BAImageViewerWidget::minScale() const { return m_primaryViewer->minScale(); }
double BAImageViewerWidget::maxScale() const { return m_primaryViewer->maxScale(); }
ImageFitMode BAImageViewerWidget::fitMode() const { return m_primaryViewer->fitMode(); }
QSize BAImageViewerWidget::sourceSize() const
{
    // Zero by zero rather than a default QSize, whose sides are -1.
    return isActive() ? m_primaryViewer->sourceSize() : QSize(0, 0);
}
QRect BAImageViewerWidget::imageViewRect() const
{
    return isActive() ? m_primaryViewer->imageViewRect() : QRect();
}
ScalingFilter BAImageViewerWidget::scalingFilter() const { return m_primaryViewer->scalingFilter(); }
bool BAImageViewerWidget::lockZoomEnabled() const { return m_primaryViewer->lockZoomEnabled(); }
bool BAImageViewerWidget::lockViewEnabled() const { return m_primaryViewer->lockViewEnabled(); }
QImage BAImageViewerWidget::currentImage() const { return m_primaryViewer->currentImage(); }
QImage BAImageViewerWidget::secondaryCurrentImage() const { return m_secondaryViewer->currentImage(); }

void BAImageViewerWidget::setFitMode(ImageFitMode mode)
{
    // Goes through this widget's own signals, so the viewers react only while the commands are
    // connected.
    switch (mode) {
    case FitWindow: emit fitWindow(); break;
    case FitWidth: emit fitWidth(); break;
    case FitOriginal: emit fitOriginal(); break;
    // Names the absence of a fit, so the present scale is left alone.
    case FitFree: break;
    }
}

void BAImageViewerWidget::closeImage()
{
    // Empties the viewers but leaves them shown and active, unlike deactivateViewers().
    m_primaryViewer->closeImage();
    m_secondaryViewer->closeImage();
}

void BAImageViewerWidget::slotZoomIn() { emit zoomIn(); }
void BAImageViewerWidget::slotZoomOut() { emit zoomOut(); }
// Still reaches the viewers after disconnectCommands(), unlike the two step commands above.
void BAImageViewerWidget::slotZoom(double scale) { emit zoom(scale); }
void BAImageViewerWidget::showContextMenu() {}
void BAImageViewerWidget::hideContextMenu() {}
void BAImageViewerWidget::showContextMenu(QPoint) {}

void BAImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    m_primaryViewer->onFullscreenModeChanged(mode);
    m_secondaryViewer->onFullscreenModeChanged(mode);
    m_fullscreenMode = mode;
}

// An ignored mouse event is offered to the parent widget, so the surrounding window can react to
// it.
void BAImageViewerWidget::mousePressEvent(QMouseEvent *event) { event->ignore(); }
void BAImageViewerWidget::mouseReleaseEvent(QMouseEvent *event) { event->ignore(); }
void BAImageViewerWidget::mouseMoveEvent(QMouseEvent *event) { event->ignore(); }
// Accepted without being used, so keys that arrive here do not go on to the parent.
void BAImageViewerWidget::keyPressEvent(QKeyEvent *event) { event->accept(); }
// Keeps Tab from moving the focus. Qt's default in a child asks its parent, so this also holds for
// children that do not override it.
bool BAImageViewerWidget::focusNextPrevChild(bool) { return false; }
