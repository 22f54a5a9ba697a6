#include "core/convert/IQRTConvertEngine.h"

#include "core/convert/IQImageBuffer.h"

#include <algorithm>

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
    turned.release();
    shown[0].release();
    shown[1].release();
    nextShown = 0;
}

qsizetype IQRTConvertEngine::bufferBytes(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    // A turn keeps the byte count, and decorations go on a 32-bit form at most.
    const QImage::Format format = picture.depth() > 32 ? picture.format() : QImage::Format_ARGB32;
    return imageBytes(picture.size(), format);
}

IQRTConvertEngine::Buffers IQRTConvertEngine::reserveBuffers(const QImage &picture)
{
    Buffers buffers;
    const qsizetype bytes = bufferBytes(picture);
    if (bytes > 0) {
        buffers.turned.reserve(bytes);
        buffers.shown[0].reserve(bytes);
        buffers.shown[1].reserve(bytes);
    }
    return buffers;
}

qsizetype IQRTConvertEngine::keptBufferBytes() const
{
    return std::min({turned.capacity(), shown[0].capacity(), shown[1].capacity()});
}

void IQRTConvertEngine::adoptBuffers(Buffers &&buffers)
{
    const auto adopt = [](IQImageBuffer &kept, IQImageBuffer &given) {
        if (given.capacity() > kept.capacity())
            kept = std::move(given);
    };
    adopt(turned, buffers.turned);
    adopt(shown[0], buffers.shown[0]);
    adopt(shown[1], buffers.shown[1]);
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
    IQImageBuffer &canvas = shown[nextShown];
    QImage result = paintDecorations(cache, &canvas);
    // What is returned stays on screen while the next turn rewrites the turn buffer.
    if (sharesMemory(result, turned.image) && copyInto(result, &canvas))
        result = canvas.image;
    if (sharesMemory(result, canvas.image))
        nextShown = 1 - nextShown;
    return result;
}
