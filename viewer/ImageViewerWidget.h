#pragma once
#include "viewer/GraphicsImageViewer.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QWidget>
#include <memory>

class QMovieProxy;

// The picture widget that pages and dialogs embed: one viewer, command signals that drive it while
// connected, relays of its reports and a cursor timer.
class ImageViewerWidget : public QWidget
{
    Q_OBJECT
public:
    enum ViewerState { ViewerActive = 0, ViewerInactive = 1 };

    explicit ImageViewerWidget(QWidget *parent = nullptr);
    // Takes ownership of a viewer made by the caller (for a subclass such as the editing viewer).
    ImageViewerWidget(GraphicsImageViewer *viewer, QWidget *parent = nullptr);
    ~ImageViewerWidget() override;

    GraphicsImageViewer *viewer() const { return m_viewer; }

    // The pixmaps are shown as they are: a picture in another space than sRGB must come converted.
    bool showImage(std::unique_ptr<QPixmap> pixmap);
    void replaceImage(std::unique_ptr<QPixmap> pixmap);
    void reloadImage(std::unique_ptr<QPixmap> pixmap);
    // Shows the picture in sRGB, converted here, on the calling (GUI) thread.
    bool setImage(const QImage &image);
    // Takes ownership; false when no movie is given or the viewer refused it (then it is deleted).
    bool showAnimation(QMovieProxy *movie);
    void setFrameFilter(GraphicsImageViewer::FrameFilter filter, void *userData);

    QImage currentImage() const;
    double viewScale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    QSize sourceSize() const;
    QRect imageViewRect() const;
    bool hasImage() const;
    ScalingFilter scalingFilter() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    void setExpandImage(bool expand);
    void setZoomStep(double step);
    bool commandsConnected() const { return m_commandsConnected; }

    void activateViewer();
    void deactivateViewer();
    void connectCommands();
    void disconnectCommands();

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoomIn();
    void zoomOut();
    void zoomInCursor();
    void zoomOutCursor();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();
    void fitWindow();
    void fitWidth();
    void fitOriginal();
    void toggleTransparencyGrid();
    void draggedOut();
    void setFilterNearest();
    void setFilterBilinear();
    void playbackFinished();
    void toggleLockZoom();
    void toggleLockView();
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
    void animationPaused(bool paused);
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDelay, int frames);

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);
    void onAnimationPlaybackFinished();

public slots:
    void stopPlayback();
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void hideCursor();
    void showCursor();
    void hideCursorTimed(bool restartTimer);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void pauseResumePlayback();
    void frameStep();
    void frameStepBack();
    void seek(int pos);
    void startPlayback();
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);
    void setLoopPlayback(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void init();
    bool isActive() const { return m_viewerState == ViewerActive; }
    // Steps 2 and 4 shared by every show operation.
    void prepareToShow();
    void restartCursorTimer();

    QHBoxLayout m_layout;
    GraphicsImageViewer *m_viewer = nullptr;
    int m_viewerState = ViewerInactive;
    bool m_commandsConnected = false;
    QTimer m_cursorTimer;
    int m_cursorHideDelay = 1000;
    bool m_fullscreenMode = false;
};
