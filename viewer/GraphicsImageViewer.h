/*
 * Declares a graphics view for stills and animations, together with the enums that its slots and
 * signals exchange. Stills arrive as unique_ptr, so the caller gives them up with the call, while
 * an animation arrives as a raw pointer that changes hands on success. The fit mode, scale limits,
 * lock mode and zoom anchor are kept as members between calls. Loading, fitting and zooming are
 * virtual, and a derived viewer reaches the pixmap item and the stored fit mode through protected
 * accessors. Scale, source size, image area and playback are reported by signals.
 */
#pragma once
#include <QGraphicsView>
#include <QMetaType>
#include <QPixmap>
#include <memory>

class QGestureEvent;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QTimeLine;
class QTimer;
class QMovieProxy;

enum ImageFitMode { FitWindow = 0, FitWidth = 1, FitOriginal = 2, FitFree = 3 };
enum ScalingFilter { FilterNearest = 0, FilterBilinear = 1 };
// No enumerator has the value 0, so a value-initialized ImageScrolling matches none of them and
// has to be set explicitly.
enum ImageScrolling { ScrollingNormal = 1 };

// These let the enums travel inside a QVariant. They must stay at namespace scope, after the
// complete enum definitions.
Q_DECLARE_METATYPE(ImageFitMode)
Q_DECLARE_METATYPE(ScalingFilter)
Q_DECLARE_METATYPE(ImageScrolling)

// Shows one picture (a still image or the current frame of an animation) on a pixmap item of its
// own scene. Zooming only scales the item; the picture is never resampled here.
class GraphicsImageViewer : public QGraphicsView
{
    Q_OBJECT
public:
    using FrameFilter = bool (*)(QPixmap *frame, void *userData);

    enum LockMode { LockNone = 0, LockZoom = 1, LockView = 2 };
    enum ScaleAnchor { AnchorNone = 0, AnchorViewCenter = 1, AnchorCursor = 2 };
    // The values skip 2, so a mode cannot index a dense table or be reached by adding one to the
    // mode before. m_mouseMode stores it as a plain int, so the compiler does not reject a number
    // outside the enum.
    enum MouseMode {
        MouseIdle = 0,
        MouseDragOutPending = 1,
        MousePanning = 3,
        MouseZooming = 4,
        MouseWheelZooming = 5
    };

    explicit GraphicsImageViewer(QWidget *parent = nullptr);
    // Must be defined where QMovieProxy is a complete type, because m_movie is a unique_ptr to a
    // class that is merely forward-declared here. Defaulting it in the header would fail to
    // compile wherever the class is used without that definition.
    ~GraphicsImageViewer() override;

    virtual ImageFitMode fitMode() const;
    virtual QRect imageViewRect() const;
    virtual double viewScale() const;
    virtual QSize sourceSize() const;
    virtual void showImage(std::unique_ptr<QPixmap> pixmap);
    virtual void replaceImage(std::unique_ptr<QPixmap> pixmap);
    virtual void reloadImage(std::unique_ptr<QPixmap> pixmap);
    // Takes the movie and returns true when it is valid and has a frame to show; otherwise the
    // caller keeps it and the view is left as it was.
    virtual bool showAnimation(QMovieProxy *movie);
    virtual bool hasImage() const;
    virtual bool imageFitsViewport() const;
    virtual ScalingFilter scalingFilter() const;
    virtual QWidget *asWidget();

    // A plain function pointer cannot hold a capturing lambda, so state goes through userData. It
    // is kept as a bare pointer, and the caller has to keep the data alive as long as the filter
    // is set. The filter receives a non-const pixmap and can alter the frame in place.
    void setFrameFilter(FrameFilter filter, void *userData);
    bool hasAnimation() const;
    void pauseResumeAnimation();
    void enableInteraction();
    void disableInteraction();
    void scrollTo(int x, int y);
    void scrollBy(int dx, int dy);
    double minScale() const;
    double maxScale() const;
    // Null objects while no image is shown.
    QPixmap currentPixmap() const;
    QImage currentImage() const;
    void setBackgroundColor(const QColor &color);
    void removeSceneItem(QGraphicsItem *item);

signals:
    void scalingRequested(QSize size, ScalingFilter filter);
    void scaleChanged(double scale);
    void scaleRangeChanged(double min, double max);
    void sourceSizeChanged(QSize size);
    void imageAreaChanged(QRect rect);
    void draggedOut();
    void playbackFinished();
    void animationPaused(bool paused);
    // Passing the image by value is cheap, since QImage shares its pixels until one side writes.
    // Unlike a QPixmap, it may also be used by a receiver outside the GUI thread.
    void frameChanged(int frame, QImage image);
    void durationChanged(int nextFrameDealy, int frames);
    void positionChanged(int x, int y);

public slots:
    virtual void setFitMode(ImageFitMode mode);
    virtual void setFitOriginal();
    virtual void setFitWidth();
    virtual void setFitWindow();
    virtual void zoomIn();
    virtual void zoomOut();
    virtual void zoomInCursor();
    virtual void zoomOutCursor();
    virtual void zoom(float scale);
    virtual void readSettings();
    virtual void scrollUp();
    virtual void scrollDown();
    virtual void scrollLeft();
    virtual void scrollRight();
    virtual void startAnimation();
    virtual void stopAnimation();
    virtual void closeImage();
    virtual void setExpandImage(bool mode);
    virtual void setFilterNearest();
    virtual void setFilterBilinear();
    virtual void setScalingFilter(ScalingFilter filter);

    void setLoopPlayback(bool mode);
    void nextFrame();
    void prevFrame();
    bool showAnimationFrame(int frame);
    void onFullscreenModeChanged(bool mode);
    void toggleLockZoom();
    bool lockZoomEnabled() const;
    void toggleLockView();
    bool lockViewEnabled() const;
    // The default argument, 0.05, differs from the 0.2 that m_zoomStep starts with, so a call
    // without an argument does not ask for the initial step.
    void setZoomStep(double step = 0.05);
    ImageScrolling imageScrolling() const;
    bool nativeMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSmartMagnifyEvent(float delta, float deltaX, float deltaY);
    bool nativeSwipeEvent(float delta, float deltaX, float deltaY);

protected slots:
    void onAnimationTimer();

private slots:
    void requestScaling();
    // Horizontal and vertical scrolling have a slot and a time line apiece. The single int
    // parameter has the shape of QTimeLine::frameChanged.
    void scrollToX(int x);
    void scrollToY(int y);
    void onScrollTimelineFinished();

protected:
    // Qt delivers gestures through event() as QEvent::Gesture; QGraphicsView has no handler of its
    // own for them, which is why gestureEvent is a new virtual and not an override.
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Mouse tracking follows visibility here, the one place every way of showing passes,
    // a parent showing its children included.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    virtual bool gestureEvent(QGestureEvent *event);
    // The scale is narrowed to float here, while viewScale() and the signals use double. A double
    // 0.1 arrives as about 0.1000000015, so compare scales with a tolerance instead of for
    // equality.
    virtual void applyScale(float scale);

    QGraphicsPixmapItem *pixmapItem() const { return m_pixmapItem; }
    float fitWindowScale() const { return m_fitWindowScale; }
    // Records a fit mode without laying the picture out again.
    void storeFitMode(ImageFitMode mode) { m_fitMode = mode; }
    void centerFittingAxes();
    void closeViewportGaps();

private:
    QPoint viewportCenter() const;
    QPointF visibleSceneCenter() const;
    QSize displayedImageSize() const;
    bool displayedImageFits() const;
    void updateFitWindowScale();
    void updateScaleRange();
    Qt::TransformationMode currentTransformationMode() const;
    void updateTransformationMode();
    void setZoomAnchor(QPoint viewPos);
    void zoomToScale(float scale);
    void fitToWindow();
    void fitToWidth();
    void scaleWithAnchor(float scale);
    void applyFitMode();
    void applyZoomFitRule();
    // Neither this nor restoreViewPosition takes or returns a value, so the position passes
    // between them through the view's own state. Recording has to come first.
    void recordViewPosition();
    void restoreViewPosition();
    void layoutPixmap(std::unique_ptr<QPixmap> pixmap);
    void swapPixmap(std::unique_ptr<QPixmap> pixmap);
    void centerItemInScene();
    void releasePixmap();
    void showMovieFrame(bool alwaysSwap);
    void scrollAnimated(int dx, int dy);
    void stopScrollTimeLines();
    void applyLayoutForNewPicture();

    QGraphicsScene *m_scene = nullptr;
    QGraphicsPixmapItem *m_pixmapItem = nullptr;
    std::shared_ptr<QPixmap> m_pixmap;
    std::unique_ptr<QMovieProxy> m_movie;
    QTimer *m_animationTimer = nullptr;
    QTimer *m_scalingTimer = nullptr;
    QTimeLine *m_scrollTimeLineX = nullptr;
    QTimeLine *m_scrollTimeLineY = nullptr;

    bool m_expandImage = true;
    double m_expandLimit = 4.0;
    bool m_smoothAnimation = true;
    bool m_smoothMagnified = true;
    bool m_fastTransformation = false;
    bool m_keepFitMode = false;
    bool m_loopPlayback = true;
    bool m_fullscreenMode = false;
    double m_zoomStep = 0.2;
    double m_devicePixelRatio = 1.0;
    // Widened from float on purpose of comparison: the value is about 0.00999999978, exactly what
    // a float scale of 0.01f becomes as a double. Against a plain 0.01 that same scale would
    // compare as too small.
    double m_minScale = double(0.01f);
    double m_maxScale = 10.0;
    float m_fitWindowScale = 0.125f;
    double m_lockedScale = 1.0;
    double m_lockedViewX = 0.0;
    double m_lockedViewY = 0.0;
    int m_lockMode = LockNone;
    ImageFitMode m_fitMode = FitWindow;
    ImageFitMode m_defaultFitMode = FitWindow;
    int m_scaleAnchor = AnchorViewCenter;
    ScalingFilter m_scalingFilter = FilterBilinear;
    float m_scalingThreshold = 1.0f;
    // Fractional, because a point on a scaled item seldom falls on a whole unit, while the view
    // position below is in whole pixels.
    QPointF m_zoomAnchorItemPos;
    QPoint m_zoomAnchorViewPos;
    bool m_interactionEnabled = true;
    FrameFilter m_frameFilter = nullptr;
    void *m_frameFilterData = nullptr;

    int m_scrollStep = 220;
    double m_scrollAcceleration = 1.3;
    int m_mouseMode = MouseIdle;
    QPoint m_lastMousePos;
    QPoint m_pressPos;
    int m_dragOutDistance = 10;
    int m_zoomDragDeadZone = 4;
    // An area of 2,073,600, not a side length: a 4000 x 500 picture has 2,000,000 pixels and lies
    // below it despite being wider than 1920.
    int m_fastTransformationArea = 1920 * 1080;

    // Static, so all viewers in the process share one flag, and a press noted by one view is
    // visible to the others.
    static bool s_mousePressed;
};
