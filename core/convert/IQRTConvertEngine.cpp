#include "core/convert/IQRTConvertEngine.h"

#include <QPainter>
#include <QTransform>

#include <utility>

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings *settings)
    : IQConvertEngine(settings)
{
}

IQRTConvertEngine::~IQRTConvertEngine() = default;

void IQRTConvertEngine::setImage(const QImage &image)
{
    source = image;
    cache = QImage();
    stage = 0;
}

QImage IQRTConvertEngine::preview(int change)
{
    if (stage == 0) {
        stage = Everything;
        return render(source, Everything);
    }
    if (change == ResizeChanged || change == RotateChanged || change == Everything)
        return render(source, Everything);
    return render(cache, DecorationChanged);
}

QImage IQRTConvertEngine::render(const QImage &input, int steps)
{
    if (input.isNull() || !m_settings) {
        cache = QImage();
        return QImage();
    }
    const IQConvertSettings *s = m_settings;
    int w = source.width();
    int h = source.height();
    QImage result = input;

    // The same exact turns, flips and single resampling as the batch conversion, so that the
    // preview shows what the output will be.
    if (s->rotateEnabled && (steps & RotateChanged)) {
        const double angle = s->rotationAngle();
        if (angle != 0)
            result = result.transformed(QTransform().rotate(angle));
        if (isQuarterTurn(angle))
            std::swap(w, h);
        if (s->flipHorizontal || s->flipVertical)
            result = result.mirrored(s->flipHorizontal, s->flipVertical);
    }
    if (s->resizeEnabled && (steps & ResizeChanged)) {
        const QSize target = targetSize(w, h, s);
        if ((s->enlargeSmall || target.width() < w || target.height() < h) && target != result.size())
            result = result.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (result.isNull()) {
        cache = QImage();
        return result;
    }
    // The cache holds the geometry only; painting below detaches the result from it.
    cache = result;

    const bool border = s->borderEnabled && s->borderWidth > 0;
    const bool text = s->textEnabled && !s->text.trimmed().isEmpty();
    const bool stamp = s->stampEnabled && !s->stampImage.isNull();
    if (border || text || stamp) {
        if (!isPaintable(result.format()))
            result = result.convertToFormat(result.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        QPainter painter(&result);
        if (border)
            drawBorder(&painter, &result);
        if (text)
            drawText(&painter, &result);
        if (stamp)
            drawImageStamp(&painter, &result);
        painter.end();
    }
    return result;
}
