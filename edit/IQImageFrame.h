#pragma once
#include <QFrame>
#include <QImage>

class QAction;
class QLayout;
class QDoubleSlider;
class QMovieProxy;
class ImageViewerWidget;

// Base of the editing page: owns the page's viewer, remembers the image shown and offers the zoom
// commands. The four actions are optional and owned by whoever assigns them.
class IQImageFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IQImageFrame(QWidget *parent = nullptr);
    ~IQImageFrame() override;

    QAction *actualSizeAction = nullptr;
    QAction *fitAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;

    // Creates the viewer once, in the given layout.
    void createViewer(QLayout *layout);
    // Keeps the slider and the viewer's scale in step both ways.
    void setZoomSlider(QDoubleSlider *slider);

    // The formats a pixmap keeps opaque and transparent pictures in on this screen; asked on
    // the GUI thread.
    struct PixmapFormats {
        QImage::Format opaque = QImage::Format_RGB32;
        QImage::Format alpha = QImage::Format_ARGB32_Premultiplied;
    };
    static PixmapFormats pixmapFormats();
    // The picture as a pixmap keeps it and in sRGB, so that the conversion QPixmap::fromImage
    // would do on the GUI thread (over a second for a very large picture with alpha) and the one
    // of its colours can be done ahead on a worker. What is drawn is the same.
    static QImage pixmapReady(const QImage &image, PixmapFormats formats);

    // Show with a new layout, replace in place (same scale and position), or lay out again
    // without dropping a loaded movie. ready, when given, is the pixmapReady() form of the image
    // for the view.
    void showImage(const QImage &image, const QImage &ready = QImage());
    void replaceImage(const QImage &image, const QImage &ready = QImage());
    void reloadImage(const QImage &image);
    // The viewer takes the movie; false when it refused it.
    bool showAnimation(QMovieProxy *movie);
    void closeImage();
    QImage image() const { return m_image; }
    double viewScale() const;

    // 0 fit to window (or no viewer), 1 original size, 2 free zoom between the limits or fit
    // to width, 3 at the largest scale, 4 at the smallest.
    int zoomState() const;

public slots:
    void updateZoomAction();
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();

protected:
    void resizeEvent(QResizeEvent *event) override;

    ImageViewerWidget *viewer = nullptr;
    QLayout *viewerLayout = nullptr;
    QDoubleSlider *zoomSlider = nullptr;
    QImage m_image;

private:
    void onViewerScaleChanged(double scale);
    void onViewerScaleRangeChanged(double min, double max);
    void onZoomSliderValueChanged(double scale);
};
