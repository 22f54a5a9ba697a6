#include "core/convert/IQRTConvertEngine.h"

#include "core/convert/IQBandRunner.h"
#include "core/convert/IQImageBuffer.h"

#include <algorithm>
#include <cstring>
#include <thread>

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
    screenSourceImage = QImage();
    screenCache = QImage();
    screenShown = QImage();
}

void IQRTConvertEngine::setScreenSource(const QImage &form)
{
    // Only the conversion of straight alpha to premultiplied is redone here, row by row.
    const bool usable = form.size() == source.size() && source.format() == QImage::Format_ARGB32
        && form.format() == QImage::Format_ARGB32_Premultiplied;
    screenSourceImage = usable ? form : QImage();
    screenCache = QImage();
    screenShown = QImage();
}

void IQRTConvertEngine::releaseBuffers()
{
    cache = QImage();
    stage = 0;
    for (int part = 0; part < bufferParts; ++part)
        bufferPart(&kept, part)->release();
    nextShown = 0;
    screenCache = QImage();
    screenShown = QImage();
    nextScreen = 0;
}

qsizetype IQRTConvertEngine::bufferBytes(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    // A turn keeps the byte count, and decorations go on a 32-bit form at most.
    const QImage::Format format = picture.depth() > 32 ? picture.format() : QImage::Format_ARGB32;
    return imageBytes(picture.size(), format);
}

IQRTConvertEngine::Buffers IQRTConvertEngine::reserveBuffers(const QImage &picture, bool screenForm)
{
    Buffers buffers;
    const qsizetype bytes = bufferBytes(picture);
    if (bytes > 0) {
        for (int part = 0; part < bufferPartsFor(screenForm); ++part)
            bufferPart(&buffers, part)->reserve(bytes);
    }
    return buffers;
}

qsizetype IQRTConvertEngine::leastKeptBufferBytes(bool screenForm) const
{
    qsizetype least = keptBufferBytes(0);
    for (int part = 1; part < bufferPartsFor(screenForm); ++part)
        least = std::min(least, keptBufferBytes(part));
    return least;
}

qsizetype IQRTConvertEngine::keptBufferBytes(int part) const
{
    const IQImageBuffer *buffer = bufferPart(&kept, part);
    return buffer ? buffer->capacity() : 0;
}

const IQImageBuffer *IQRTConvertEngine::bufferPart(const Buffers *buffers, int part)
{
    const IQImageBuffer *const parts[] = {&buffers->turned,       &buffers->shown[0],       &buffers->shown[1],
                                          &buffers->screenTurned, &buffers->screenShown[0], &buffers->screenShown[1]};
    return part >= 0 && part < bufferParts ? parts[part] : nullptr;
}

IQImageBuffer *IQRTConvertEngine::bufferPart(Buffers *buffers, int part)
{
    return const_cast<IQImageBuffer *>(bufferPart(static_cast<const Buffers *>(buffers), part));
}

void IQRTConvertEngine::adoptBuffers(Buffers &&buffers)
{
    for (int part = 0; part < bufferParts; ++part)
        adoptBuffer(part, std::move(*bufferPart(&buffers, part)));
}

void IQRTConvertEngine::adoptBuffer(int part, IQImageBuffer &&buffer)
{
    IQImageBuffer *mine = bufferPart(&kept, part);
    if (mine && buffer.capacity() > mine->capacity())
        *mine = std::move(buffer);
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
    const QImage screenInput = sharesMemory(input, source) ? screenSourceImage
        : sharesMemory(input, cache)                      ? screenCache
                                                          : QImage();
    cache = QImage();
    screenCache = QImage();
    screenShown = QImage();
    if (picture.isNull() || !m_settings)
        return QImage();
    // Turns and flips move whole pixels, so the screen's form follows exactly; a resampled one
    // would not, and is left to a conversion. It is turned, and its canvas made ready, on a
    // thread of its own meanwhile, so that a picture with alpha takes about as long as one without.
    bool screenReady = false;
    std::thread screenWork;
    if (!screenInput.isNull()) {
        screenWork = std::thread([this, &screenReady, screenInput, steps] {
            screenCache = applyGeometry(screenInput, source.size(), steps & RotateChanged, false, &kept.screenTurned);
            screenReady = shapeInto(screenCache, &kept.screenShown[nextScreen]);
        });
    }
    // The same geometry as the batch conversion, so that the preview shows what the output will be.
    cache = applyGeometry(picture, source.size(), steps & RotateChanged, steps & ResizeChanged, &kept.turned);
    QImage result;
    if (!cache.isNull()) {
        // The cache holds the geometry only; the decorations go on a copy of it.
        IQImageBuffer &canvas = kept.shown[nextShown];
        result = paintDecorations(cache, &canvas);
        // What is returned stays on screen while the next turn rewrites the turn buffer.
        if (sharesMemory(result, kept.turned.image) && copyInto(result, &canvas))
            result = canvas.image;
        if (sharesMemory(result, canvas.image))
            nextShown = 1 - nextShown;
    }
    if (screenWork.joinable())
        screenWork.join();
    const bool screenFits = screenReady && !result.isNull() && screenCache.size() == cache.size();
    // Undecorated and not turned, the screen's form is shown as it is; nothing rewrites it.
    if (screenFits && sharesMemory(result, cache) && !sharesMemory(screenCache, kept.screenTurned.image))
        screenShown = screenCache;
    else if (screenFits)
        renderScreenForm(result);
    else
        screenCache = QImage();
    return result;
}

void IQRTConvertEngine::renderScreenForm(const QImage &result)
{
    // Each row of the canvas is the cache's screen form where the decorations left it alone, and
    // converted afresh where they changed it: one pass, not a copy and a second one.
    if (result.format() != cache.format() || result.size() != cache.size())
        return;
    QImage &screen = kept.screenShown[nextScreen].image;
    const int width = result.width();
    const int height = result.height();
    const size_t rowBytes = size_t(width) * 4;
    // Taken here, before the bands start: bits() may detach, and the bands only write rows.
    uchar *const screenBits = screen.bits();
    const qsizetype screenLine = screen.bytesPerLine();
    const int bands = IQBandRunner::bandsFor(result.sizeInBytes(), height);
    IQBandRunner::run(bands, [&](int band) {
        const int last = int(qint64(height) * (band + 1) / bands);
        for (int y = int(qint64(height) * band / bands); y < last; ++y) {
            const auto *painted = reinterpret_cast<const QRgb *>(result.constScanLine(y));
            auto *out = reinterpret_cast<QRgb *>(screenBits + y * screenLine);
            if (std::memcmp(painted, cache.constScanLine(y), rowBytes) == 0) {
                std::memcpy(out, screenCache.constScanLine(y), rowBytes);
                continue;
            }
            for (int x = 0; x < width; ++x)
                out[x] = qPremultiply(painted[x]);
        }
    });
    screenShown = screen;
    nextScreen = 1 - nextScreen;
}
