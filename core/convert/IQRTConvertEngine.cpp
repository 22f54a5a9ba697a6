#include "core/convert/IQRTConvertEngine.h"

#include "core/convert/IQImageBuffer.h"

namespace {
bool sharesMemory(const QImage &a, const QImage &b)
{
    return !a.isNull() && !b.isNull() && a.constBits() == b.constBits();
}
} // namespace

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

void IQRTConvertEngine::releaseBuffers()
{
    cache = QImage();
    stage = 0;
    turned = QImage();
    shown[0] = QImage();
    shown[1] = QImage();
    nextShown = 0;
}

QImage IQRTConvertEngine::preview(Change change)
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
    // Held here, since the input may be the cache, which is dropped first: the cache may share
    // the turn buffer, and a shared buffer cannot be written in place.
    const QImage picture = input;
    cache = QImage();
    if (picture.isNull() || !m_settings)
        return QImage();
    // The same geometry as the batch conversion, so that the preview shows what the output will be.
    cache = applyGeometry(picture, source.size(), steps & RotateChanged, steps & ResizeChanged, &turned);
    if (cache.isNull())
        return cache;
    // The cache holds the geometry only; the decorations go on a copy of it.
    QImage &canvas = shown[nextShown];
    QImage result = paintDecorations(cache, &canvas);
    // What is returned stays on screen while the next turn rewrites the turn buffer.
    if (sharesMemory(result, turned) && copyInto(result, &canvas))
        result = canvas;
    if (sharesMemory(result, canvas))
        nextShown = 1 - nextShown;
    return result;
}
