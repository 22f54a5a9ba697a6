/*
 * Wraps a GraphicsImageViewer in a widget that relays its signals, forwards commands to it and
 * times the mouse cursor. Showing a picture or movie first runs prepareToShow, which reactivates
 * an inactive viewer or stops the animation it still holds. Most zoom, scroll and fit commands
 * travel as this widget's own signals, so they reach the viewer only while connectCommands'
 * connections exist; playback calls and slotZoom go to it directly. The active state and
 * m_commandsConnected are separate: the first governs the display and relays, the second user
 * interaction.
 */
#include "viewer/ImageViewerWidget.h"

#include "core/convert/IQSRgbPixels.h"
#include "core/movies/QMovieProxy.h"

#include <QMouseEvent>

ImageViewerWidget::ImageViewerWidget(QWidget *parent) : QWidget(parent)
{
    m_viewer = new GraphicsImageViewer(this);
    init();
}

// Takes over the given viewer: it is reparented here and deleted in the destructor, so the caller
// must not delete it. It must not be null, and the assertion checks that only in debug builds.
ImageViewerWidget::ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent) : QWidget(parent)
{
    Q_ASSERT(viewer);
    m_viewer = viewer;
    m_viewer->setParent(this);
    init();
}

ImageViewerWidget::~ImageViewerWidget()
{
    m_cursorTimer.stop();
    // Deleted while the layout and timer members still exist. A destroyed QObject leaves its
    // parent's child list, so QWidget's destructor does not delete it again.
    delete m_viewer;
}

// Needs m_viewer set, so both constructors assign it first. The connections made directly here
// last as long as the two objects; those made in activateViewer come and go with the active state.
void ImageViewerWidget::init()
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_MouseTracking);
    m_layout.setContentsMargins(0, 0, 0, 0);
    m_layout.setSpacing(0);
    setLayout(&m_layout);

    m_layout.addWidget(m_viewer);
    m_viewer->hide();

    connect(m_viewer, &GraphicsImageViewer::scalingRequested, this,
            &ImageViewerWidget::scalingRequested);
    connect(m_viewer, &GraphicsImageViewer::scaleChanged, this, &ImageViewerWidget::onScaleChanged);
    connect(m_viewer, &GraphicsImageViewer::scaleRangeChanged, this,
            &ImageViewerWidget::onScaleRangeChanged);
    connect(m_viewer, &GraphicsImageViewer::playbackFinished, this,
            &ImageViewerWidget::onAnimationPlaybackFinished);
    connect(this, &ImageViewerWidget::setFilterNearest, m_viewer,
            &GraphicsImageViewer::setFilterNearest);
    connect(this, &ImageViewerWidget::setFilterBilinear, m_viewer,
            &GraphicsImageViewer::setFilterBilinear);

    activateViewer();
    connectCommands();
    // hideCursor stops the timer, so one countdown gives one timeout even if the timer repeats.
    connect(&m_cursorTimer, &QTimer::timeout, this, &ImageViewerWidget::hideCursor);
}

// Call only while inactive, as prepareToShow does. Qt allows duplicate connections, so a second
// call in a row would relay each frameChanged twice.
void ImageViewerWidget::activateViewer()
{
    connect(m_viewer, SIGNAL(durationChanged(int,int)), this, SIGNAL(durationChanged(int,int)));
    connect(m_viewer, SIGNAL(frameChanged(int,QImage)), this, SIGNAL(frameChanged(int,QImage)));
    connect(m_viewer, SIGNAL(animationPaused(bool)), this, SIGNAL(animationPaused(bool)));
    m_viewer->show();
    m_viewerState = ViewerActive;
}

void ImageViewerWidget::deactivateViewer()
{
    if (!isActive())
        return;
    // The state changes before the image is closed, while the relays are still connected; a
    // frameChanged emitted directly during closeImage therefore still reaches listeners.
    m_viewerState = ViewerInactive;
    m_viewer->closeImage();
    m_viewer->hide();
    disconnect(m_viewer, SIGNAL(durationChanged(int,int)), this, SIGNAL(durationChanged(int,int)));
    disconnect(m_viewer, SIGNAL(frameChanged(int,QImage)), this, SIGNAL(frameChanged(int,QImage)));
    disconnect(m_viewer, SIGNAL(animationPaused(bool)), this, SIGNAL(animationPaused(bool)));
}

// Makes the command signals effective: slotZoomIn, for example, only emits zoomIn, and the
// connection here does the zooming.
void ImageViewerWidget::connectCommands()
{
    using V = GraphicsImageViewer;
    using W = ImageViewerWidget;
    connect(this, &W::toggleLockZoom, m_viewer, &V::toggleLockZoom);
    connect(this, &W::toggleLockView, m_viewer, &V::toggleLockView);
    connect(this, &W::zoomIn, m_viewer, &V::zoomIn);
    connect(this, &W::zoomOut, m_viewer, &V::zoomOut);
    connect(this, &W::zoomInCursor, m_viewer, &V::zoomInCursor);
    connect(this, &W::zoomOutCursor, m_viewer, &V::zoomOutCursor);
    connect(this, &W::scrollUp, m_viewer, &V::scrollUp);
    connect(this, &W::scrollDown, m_viewer, &V::scrollDown);
    connect(this, &W::scrollLeft, m_viewer, &V::scrollLeft);
    connect(this, &W::scrollRight, m_viewer, &V::scrollRight);
    connect(this, &W::fitWindow, m_viewer, &V::setFitWindow);
    connect(this, &W::fitWidth, m_viewer, &V::setFitWidth);
    connect(this, &W::fitOriginal, m_viewer, &V::setFitOriginal);
    connect(m_viewer, &V::draggedOut, this, &W::draggedOut);
    m_viewer->enableInteraction();
    m_commandsConnected = true;
}

void ImageViewerWidget::disconnectCommands()
{
    // A repeated call ends here. Once disconnected, setFitMode and slotZoomIn still emit but the
    // viewer no longer reacts, whereas slotZoom still works because it calls the viewer itself.
    if (!m_commandsConnected)
        return;
    using V = GraphicsImageViewer;
    using W = ImageViewerWidget;
    // The lock toggles stay connected.
    disconnect(this, &W::zoomIn, m_viewer, &V::zoomIn);
    disconnect(this, &W::zoomOut, m_viewer, &V::zoomOut);
    disconnect(this, &W::zoomInCursor, m_viewer, &V::zoomInCursor);
    disconnect(this, &W::zoomOutCursor, m_viewer, &V::zoomOutCursor);
    disconnect(this, &W::scrollUp, m_viewer, &V::scrollUp);
    disconnect(this, &W::scrollDown, m_viewer, &V::scrollDown);
    disconnect(this, &W::scrollLeft, m_viewer, &V::scrollLeft);
    disconnect(this, &W::scrollRight, m_viewer, &V::scrollRight);
    disconnect(this, &W::fitWindow, m_viewer, &V::setFitWindow);
    disconnect(this, &W::fitWidth, m_viewer, &V::setFitWidth);
    disconnect(this, &W::fitOriginal, m_viewer, &V::setFitOriginal);
    disconnect(m_viewer, &V::draggedOut, this, &W::draggedOut);
    m_viewer->disableInteraction();
    m_commandsConnected = false;
}

// ---- relays ----------------------------------------------------------------------------------

void ImageViewerWidget::onScaleChanged(double scale)
{
    // A change that happens while the widget is hidden is dropped, not queued, so listeners get no
    // catch-up signal from here when it is shown again.
    if (isVisible())
        emit scaleChanged(scale);
}

void ImageViewerWidget::onScaleRangeChanged(double min, double max)
{
    if (isVisible())
        emit scaleRangeChanged(min, max);
}

void ImageViewerWidget::onAnimationPlaybackFinished()
{
    if (isActive())
        emit playbackFinished();
}

// ---- showing ---------------------------------------------------------------------------------

void ImageViewerWidget::prepareToShow()
{
    if (!isActive())
        activateViewer();
    else if (m_viewer->hasAnimation())
        m_viewer->stopAnimation();
}

// Despite the name, a countdown already running is left alone, so a quick series of images does
// not keep postponing the timeout. mouseMoveEvent restarts it unconditionally instead.
void ImageViewerWidget::restartCursorTimer()
{
    if (!m_cursorTimer.isActive())
        m_cursorTimer.start(m_cursorHideDelay);
}

bool ImageViewerWidget::showImage(std::unique_ptr<QPixmap> pixmap)
{
    // Checked before prepareToShow, so a null pointer leaves the current image, animation and
    // active state untouched.
    if (!pixmap)
        return false;
    prepareToShow();
    m_viewer->showImage(std::move(pixmap));
    restartCursorTimer();
    return true;
}

void ImageViewerWidget::replaceImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    prepareToShow();
    m_viewer->replaceImage(std::move(pixmap));
    restartCursorTimer();
}

void ImageViewerWidget::reloadImage(std::unique_ptr<QPixmap> pixmap)
{
    if (!pixmap)
        return;
    prepareToShow();
    m_viewer->reloadImage(std::move(pixmap));
    restartCursorTimer();
}

bool ImageViewerWidget::setImage(const QImage &image)
{
    // The pointer passed on is never null, so this returns true even for an empty image.
    return showImage(std::make_unique<QPixmap>(QPixmap::fromImage(toSRgbPixels(image))));
}

// When a non-null movie is refused, it is deleted here, so the caller must not touch it after
// false. By then prepareToShow has already stopped any earlier animation.
bool ImageViewerWidget::showAnimation(QMovieProxy *movie)
{
    if (!movie)
        return false;
    prepareToShow();
    if (!m_viewer->showAnimation(movie)) {
        // Refused: the caller must learn it, so the page can say the file cannot be opened.
        delete movie;
        return false;
    }
    restartCursorTimer();
    return true;
}

void ImageViewerWidget::setFrameFilter(GraphicsImageViewer::FrameFilter filter, void *userData)
{
    m_viewer->setFrameFilter(filter, userData);
}

// ---- queries ---------------------------------------------------------------------------------

QImage ImageViewerWidget::currentImage() const { return m_viewer->currentImage(); }
// While inactive, the scale, source size, view rectangle and hasImage answer with neutral values
// (1.0, 0 x 0, empty, false). The other queries ask the viewer in either state.
double ImageViewerWidget::viewScale() const { return isActive() ? m_viewer->viewScale() : 1.0; }
double ImageViewerWidget::minScale() const { return m_viewer->minScale(); }
double ImageViewerWidget::maxScale() const { return m_viewer->maxScale(); }
ImageFitMode ImageViewerWidget::fitMode() const { return m_viewer->fitMode(); }
QSize ImageViewerWidget::sourceSize() const { return isActive() ? m_viewer->sourceSize() : QSize(0, 0); }
QRect ImageViewerWidget::imageViewRect() const { return isActive() ? m_viewer->imageViewRect() : QRect(); }
bool ImageViewerWidget::hasImage() const { return isActive() && m_viewer->hasImage(); }
ScalingFilter ImageViewerWidget::scalingFilter() const { return m_viewer->scalingFilter(); }
bool ImageViewerWidget::lockZoomEnabled() const { return m_viewer->lockZoomEnabled(); }
bool ImageViewerWidget::lockViewEnabled() const { return m_viewer->lockViewEnabled(); }
void ImageViewerWidget::setExpandImage(bool expand) { m_viewer->setExpandImage(expand); }
void ImageViewerWidget::setZoomStep(double step) { m_viewer->setZoomStep(step); }

// ---- commands --------------------------------------------------------------------------------

void ImageViewerWidget::setFitMode(ImageFitMode mode)
{
    switch (mode) {
    case FitWindow: emit fitWindow(); break;
    case FitWidth: emit fitWidth(); break;
    case FitOriginal: emit fitOriginal(); break;
    // A free zoom has no fit command, so the current scale stays.
    case FitFree: break;
    }
}

void ImageViewerWidget::slotZoomIn() { emit zoomIn(); }
void ImageViewerWidget::slotZoomOut() { emit zoomOut(); }
// The scale is narrowed to float: 0.1 arrives as about 0.1000000015, so compare scales with a
// tolerance.
void ImageViewerWidget::slotZoom(double scale) { m_viewer->zoom(float(scale)); }

void ImageViewerWidget::stopPlayback()
{
    if (isActive() && m_viewer->hasAnimation())
        m_viewer->stopAnimation();
}

void ImageViewerWidget::startPlayback()
{
    if (isActive() && m_viewer->hasAnimation())
        m_viewer->startAnimation();
}

void ImageViewerWidget::pauseResumePlayback()
{
    if (m_viewer->hasAnimation())
        m_viewer->pauseResumeAnimation();
}

void ImageViewerWidget::seek(int pos)
{
    if (!m_viewer->hasAnimation())
        return;
    // Playback is stopped first so that it cannot advance past the requested frame. It is not
    // resumed here; frameStep and frameStepBack work the same way.
    m_viewer->stopAnimation();
    m_viewer->showAnimationFrame(pos);
}

void ImageViewerWidget::frameStep()
{
    if (!m_viewer->hasAnimation())
        return;
    m_viewer->stopAnimation();
    m_viewer->nextFrame();
}

void ImageViewerWidget::frameStepBack()
{
    if (!m_viewer->hasAnimation())
        return;
    m_viewer->stopAnimation();
    m_viewer->prevFrame();
}

void ImageViewerWidget::setLoopPlayback(bool mode) { m_viewer->setLoopPlayback(mode); }

// ---- cursor ----------------------------------------------------------------------------------

void ImageViewerWidget::showCursor()
{
    m_cursorTimer.stop();
    // Only a blank cursor is replaced, so another shape set on the widget survives.
    if (cursor().shape() == Qt::BlankCursor)
        setCursor(Qt::ArrowCursor);
}

void ImageViewerWidget::hideCursorTimed(bool restartTimer)
{
    // With restartTimer a running countdown begins again from the full delay; without it, one is
    // started only if none is running.
    if (restartTimer || !m_cursorTimer.isActive())
        m_cursorTimer.start(m_cursorHideDelay);
}

// The cursor is left visible: a preview without commands would have no mouse move to bring it back.
void ImageViewerWidget::hideCursor() { m_cursorTimer.stop(); }

// Closes the image but keeps the viewer active, so the next showImage needs no reactivation.
// showCursor also cancels the pending countdown.
void ImageViewerWidget::closeImage()
{
    m_viewer->closeImage();
    showCursor();
}

// ---- events ----------------------------------------------------------------------------------

void ImageViewerWidget::mousePressEvent(QMouseEvent *event) { event->ignore(); }

void ImageViewerWidget::mouseReleaseEvent(QMouseEvent *event)
{
    showCursor();
    // showCursor has just stopped the timer, so this begins a full new delay. The ignored event
    // then goes on to the parent widget.
    restartCursorTimer();
    event->ignore();
}

void ImageViewerWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Returning without ignore() leaves the event accepted, so it does not reach the parent.
    if (!m_commandsConnected)
        return;
    // During a left or right drag, cursor and countdown stay as they are. Otherwise the timer must
    // be started after showCursor, which stops it.
    if (!(event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        showCursor();
        m_cursorTimer.start(m_cursorHideDelay);
    }
    event->ignore();
}

// Accepting each key keeps it from propagating to the parent widget.
void ImageViewerWidget::keyPressEvent(QKeyEvent *event) { event->accept(); }

// Returning false keeps Tab and Backtab from moving the focus; QWidget then delivers them to
// keyPressEvent like other keys.
bool ImageViewerWidget::focusNextPrevChild(bool) { return false; }

void ImageViewerWidget::onFullscreenModeChanged(bool mode)
{
    m_viewer->onFullscreenModeChanged(mode);
    m_fullscreenMode = mode;
}

void ImageViewerWidget::showContextMenu() {}
void ImageViewerWidget::hideContextMenu() {}
void ImageViewerWidget::showContextMenu(QPoint) {}
