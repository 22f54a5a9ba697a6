#include "edit/IQImageFrame.h"

#include "core/convert/IQSRgbPixels.h"
#include "core/movies/QMovieProxy.h"
#include "viewer/ImageViewerWidget.h"
#include "viewer/widgets/QDoubleSlider.h"

#include <QAction>
#include <QLayout>
#include <QPixmap>
#include <QSignalBlocker>

#include <memory>

#include <cmath>

IQImageFrame::IQImageFrame(QWidget *parent)
    : QFrame(parent)
{
}

IQImageFrame::~IQImageFrame() = default;

void IQImageFrame::createViewer(QLayout *layout)
{
    if (viewer || !layout)
        return;
    viewer = new ImageViewerWidget();
    viewerLayout = layout;
    layout->addWidget(viewer);
    connect(viewer, &ImageViewerWidget::scaleChanged, this, &IQImageFrame::onViewerScaleChanged);
    connect(viewer, &ImageViewerWidget::scaleRangeChanged, this, &IQImageFrame::onViewerScaleRangeChanged);
}

void IQImageFrame::setZoomSlider(QDoubleSlider *slider)
{
    zoomSlider = slider;
    if (slider) {
        connect(slider, qOverload<double>(&QDoubleSlider::valueChanged), this,
                &IQImageFrame::onZoomSliderValueChanged);
    }
}

IQImageFrame::PixmapFormats IQImageFrame::pixmapFormats()
{
    // Asked of QPixmap itself, which picks them from the screen.
    static const PixmapFormats formats = [] {
        QImage opaque(1, 1, QImage::Format_RGB32);
        opaque.fill(Qt::black);
        QImage clear(1, 1, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        return PixmapFormats{QPixmap::fromImage(opaque).toImage().format(),
                             QPixmap::fromImage(clear).toImage().format()};
    }();
    return formats;
}

QImage IQImageFrame::pixmapReady(const QImage &image, PixmapFormats formats)
{
    if (image.isNull())
        return image;
    // QPixmap's own choice, except that a picture with an alpha channel keeps it even where every
    // pixel is opaque: finding that out is a scan of its own, and it draws the same.
    QImage::Format format = image.hasAlphaChannel() ? formats.alpha : formats.opaque;
    if (image.depth() == 1)
        format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // The colours first, while the alpha is straight: premultiplied, the low alphas lose levels.
    // The conversion to the format then runs in the copy the colours made, where there is one.
    QImage ready = toSRgbPixels(image);
    ready.convertTo(format);
    return ready;
}

namespace {
// The screen form when it is one: converted from the picture already, it needs no opaque
// detection, which alone would scan the whole picture on the GUI thread. Without one, the
// picture is converted here, colours included.
std::unique_ptr<QPixmap> screenPixmap(const QImage &image, const QImage &ready)
{
    if (ready.isNull() || ready.size() != image.size())
        return std::make_unique<QPixmap>(QPixmap::fromImage(toSRgbPixels(image)));
    return std::make_unique<QPixmap>(QPixmap::fromImage(ready, Qt::NoOpaqueDetection));
}
} // namespace

void IQImageFrame::showImage(const QImage &image, const QImage &ready)
{
    m_image = image;
    if (viewer)
        viewer->showImage(screenPixmap(image, ready));
    updateZoomAction();
}

void IQImageFrame::replaceImage(const QImage &image, const QImage &ready)
{
    m_image = image;
    if (viewer)
        viewer->replaceImage(screenPixmap(image, ready));
}

void IQImageFrame::reloadImage(const QImage &image)
{
    m_image = image;
    if (viewer)
        viewer->reloadImage(std::make_unique<QPixmap>(QPixmap::fromImage(toSRgbPixels(image))));
}

bool IQImageFrame::showAnimation(QMovieProxy *movie)
{
    const bool shown = viewer->showAnimation(movie);
    updateZoomAction();
    return shown;
}

void IQImageFrame::closeImage()
{
    if (viewer)
        viewer->closeImage();
    m_image = QImage();
}

double IQImageFrame::viewScale() const
{
    return viewer ? viewer->viewScale() : 1.0;
}

int IQImageFrame::zoomState() const
{
    if (!viewer)
        return 0;
    switch (viewer->fitMode()) {
    case FitWindow:
        return 0;
    case FitOriginal:
        return 1;
    case FitWidth:
        return 2;
    case FitFree:
        break;
    }
    const double scale = viewer->viewScale();
    // The largest scale is tested first, so an empty range counts as the largest.
    if (std::abs(scale - viewer->maxScale()) < 1e-6)
        return 3;
    if (std::abs(scale - viewer->minScale()) < 1e-6)
        return 4;
    return 2;
}

void IQImageFrame::updateZoomAction()
{
    QAction *const actions[] = {fitAction, actualSizeAction, zoomInAction, zoomOutAction};
    if (m_image.isNull()) {
        for (QAction *action : actions) {
            if (action)
                action->setEnabled(false);
        }
        return;
    }
    if (fitAction)
        fitAction->setEnabled(zoomState() != 0);
    if (actualSizeAction)
        actualSizeAction->setEnabled(zoomState() != 1);
    if (zoomInAction)
        zoomInAction->setEnabled(zoomState() != 3);
    if (zoomOutAction) {
        const int state = zoomState();
        zoomOutAction->setEnabled(state != 0 && state != 4);
    }
}

void IQImageFrame::zoomIn()
{
    viewer->slotZoomIn();
}

void IQImageFrame::zoomOut()
{
    viewer->slotZoomOut();
}

void IQImageFrame::zoomFit()
{
    viewer->setFitMode(FitWindow);
}

void IQImageFrame::zoomActual()
{
    viewer->setFitMode(FitOriginal);
}

void IQImageFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

void IQImageFrame::onViewerScaleChanged(double scale)
{
    if (m_image.isNull())
        return;
    // Moved without a signal, so the viewer's own change never comes back as a slider zoom.
    if (zoomSlider)
        zoomSlider->setValue(scale, true);
    updateZoomAction();
}

void IQImageFrame::onViewerScaleRangeChanged(double min, double max)
{
    if (m_image.isNull())
        return;
    if (zoomSlider) {
        const QSignalBlocker blocker(zoomSlider);
        zoomSlider->setRange(min, max);
        zoomSlider->setValue(viewScale(), true);
    }
    updateZoomAction();
}

void IQImageFrame::onZoomSliderValueChanged(double scale)
{
    if (m_image.isNull() || !viewer)
        return;
    viewer->slotZoom(scale);
}
