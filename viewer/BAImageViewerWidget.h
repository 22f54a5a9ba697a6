/*
 * Declares a widget that holds two GraphicsImageViewer pointers and a box layout and gives them
 * one interface for images, zoom, fit mode and scrolling. Callers hand over pixmaps through the
 * show and update methods and read scale, fit mode and images back through const queries.
 * Activity, connected commands, secondary visibility and synchronization are kept as separate
 * state members, whose initializers start them off.
 */
#pragma once
#include "viewer/GraphicsImageViewer.h"

#include <QBoxLayout>
#include <QWidget>
#include <memory>

// Two viewers side by side (before and after a change); pictures of the same size zoom and scroll
// together.
class BAImageViewerWidget : public QWidget
{
    Q_OBJECT
public:
    // ViewerActive is 0, so a state has to be compared with the enumerator, as isActive() does;
    // read as a boolean it would come out inverted.
    enum ViewerState { ViewerActive = 0, ViewerInactive = 1 };

    explicit BAImageViewerWidget(QWidget *parent = nullptr);
    // Takes ownership of both viewers.
    BAImageViewerWidget(GraphicsImageViewer *secondary, GraphicsImageViewer *primary,
                        QWidget *parent = nullptr);
    ~BAImageViewerWidget() override;

    // The primary viewer shows second, the secondary viewer a copy of first.
    bool showImages(const QPixmap *first, std::unique_ptr<QPixmap> second);
    // The unique_ptr takes the pixmap from the caller, so a caller that needs the picture
    // afterwards has to keep its own copy.
    void updatePrimaryImage(std::unique_ptr<QPixmap> pixmap, bool reload);
    void updateSecondaryImage(std::unique_ptr<QPixmap> pixmap, bool reload);
    void setSynchronized(bool on);
    bool isSynchronized() const { return m_synchronized; }
    void setSecondaryVisible(bool show);
    bool secondaryVisible() const { return m_secondaryVisible; }

    void activateViewers(bool showSecondary);
    void deactivateViewers();
    void connectCommands();
    void disconnectCommands();
    bool commandsConnected() const { return m_commandsConnected; }

    void setDirection(QBoxLayout::Direction direction);
    void setContentsMargins(int left, int top, int right, int bottom);
    void setZoomStep(double step);

    double viewScale() const;
    double minScale() const;
    double maxScale() const;
    ImageFitMode fitMode() const;
    QSize sourceSize() const;
    QRect imageViewRect() const;
    ScalingFilter scalingFilter() const;
    bool lockZoomEnabled() const;
    bool lockViewEnabled() const;
    QImage currentImage() const;
    QImage secondaryCurrentImage() const;

    // The viewer stays owned on the widget's side; callers may use the pointer but must not delete
    // it.
    GraphicsImageViewer *primaryViewer() const { return m_primaryViewer; }
    GraphicsImageViewer *secondaryViewer() const { return m_secondaryViewer; }

signals:
    // Has the parameters of GraphicsImageViewer::scalingRequested, where the size counts device
    // pixels.
    void scalingRequested(QSize size, ScalingFilter filter);
    void zoom(double scale);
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

private slots:
    void onScaleChanged(double scale);
    void onScaleRangeChanged(double min, double max);
    void onPositionChanged(int x, int y);

public slots:
    void setFitMode(ImageFitMode mode);
    void closeImage();
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom(double scale);
    void showContextMenu();
    void hideContextMenu();
    void showContextMenu(QPoint pos);
    void onFullscreenModeChanged(bool mode);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void init();
    void setupViewer(GraphicsImageViewer *viewer);
    bool imagesHaveSameSize() const;
    bool isActive() const { return m_viewerState == ViewerActive; }

    // Held by value, so it is destroyed before the QWidget base deletes its children; a layout
    // does not delete the widgets it arranges.
    QHBoxLayout m_layout;
    GraphicsImageViewer *m_primaryViewer = nullptr;
    GraphicsImageViewer *m_secondaryViewer = nullptr;
    // Holds a ViewerState value; a plain 0 here would mean active.
    int m_viewerState = ViewerInactive;
    bool m_commandsConnected = false;
    bool m_fullscreenMode = false;
    bool m_secondaryVisible = false;
    bool m_synchronized = false;
};
