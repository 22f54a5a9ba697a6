#include "core/convert/IQFitRules.h"

#include <QColorSpace>
#include <QPainter>

#include <algorithm>

#include "core/model/IQSmoothScale.h"

void fitScale(int &width, int &height, int boxWidth, int boxHeight)
{
    if (width == 0 || height == 0)
        return;
    const double r = std::min(double(boxWidth) / width, double(boxHeight) / height);
    width = int(width * r + 0.5);
    height = int(height * r + 0.5);
}

double fillScale(int &width, int &height, int boxWidth, int boxHeight, bool allowEnlarge)
{
    if (width == 0 || height == 0)
        return 1.0;
    const double ratio = std::max(double(boxWidth) / width, double(boxHeight) / height);
    if (ratio >= 1.0 && !allowEnlarge)
        return 1.0;
    width = int(width * ratio + 0.5);
    height = int(height * ratio + 0.5);
    return ratio;
}

double fitRatio(QSize size, const QRect &area, double *outWidth, double *outHeight)
{
    if ((size.width() > area.width() || size.height() > area.height()) && size.width() > 0 && size.height() > 0) {
        const double r = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        if (outWidth)
            *outWidth = size.width() * r;
        if (outHeight)
            *outHeight = size.height() * r;
        return r - 0.001;
    }
    if (outWidth)
        *outWidth = size.width();
    if (outHeight)
        *outHeight = size.height();
    return 1.0;
}

QImage letterbox(int w, int h, const QImage &source)
{
    QImage canvas(w, h, QImage::Format_RGBA8888);
    if (canvas.isNull())
        return canvas;
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    painter.drawImage(QPoint((w - source.width()) / 2, (h - source.height()) / 2), source);
    return canvas;
}

QImage fitToCanvas(const QImage &image, const QSize &canvas)
{
    if (image.size() == canvas || image.isNull())
        return image;
    const int width = canvas.width();
    const int height = canvas.height();
    // Scaled to the canvas width, a very tall frame would need a huge buffer of which only the
    // middle rows show; cut the source to those rows first.
    QImage source = image;
    const qint64 scaledHeight = qint64(image.height()) * width / qMax(1, image.width());
    if (scaledHeight > height) {
        const int visible = int(qMin<qint64>(image.height(), (qint64(height) * image.width() + width - 1) / width + 2));
        source = image.copy(0, (image.height() - visible) / 2, image.width(), visible);
    }
    // Qt premultiplies a 16-bit frame of straight alpha into another deep form with its alpha
    // multiplied too (64 becomes 16), as smooth scaling down and putting it in place both do: it
    // goes to the canvas's 8-bit form first, which Qt converts right.
    if (source.format() == QImage::Format_RGBA64)
        source = source.convertToFormat(QImage::Format_RGBA8888);
    const QImage scaled = smoothScalable(source).scaledToWidth(width, Qt::SmoothTransformation);
    QImage framed = letterbox(width, height, scaled);
    // Drawn over the black, a transparent frame would lose its alpha: it is put in place as it is.
    if (scaled.hasAlphaChannel() && !framed.isNull()) {
        QPainter painter(&framed);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint((width - scaled.width()) / 2, (height - scaled.height()) / 2), scaled);
    }
    // The pixels are the frame's, moved and scaled but not converted; unnamed, a writer would take
    // them to be in the first frame's space.
    if (!framed.isNull())
        framed.setColorSpace(image.colorSpace());
    return framed;
}
