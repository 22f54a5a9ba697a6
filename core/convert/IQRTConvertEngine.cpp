#include "core/convert/IQRTConvertEngine.h"

#include "core/CoreLogging.h"
#include "core/convert/IQBandRunner.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQImageBuffer.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {
bool sharesMemory(const QImage &a, const QImage &b)
{
    return !a.isNull() && !b.isNull() && a.constBits() == b.constBits();
}
} // namespace

// One long-lived thread that runs one job at a time for the GUI thread, which waits for it before
// it returns from the render: the job writes the engine's screen form and reads the caller's values.
class IQRTConvertEngine::Helper
{
public:
    ~Helper()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }

    // False when the job could not be handed over (no thread to be had); the caller runs it then.
    // Whatever the job throws is caught on the helper and reported by wait().
    bool start(std::function<void()> work)
    {
        try {
            if (!thread.joinable())
                thread = std::thread([this] { run(); });
        } catch (const std::system_error &error) {
            qCWarning(lcCore) << "preview helper thread not started:" << error.what();
            return false;
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            job = std::move(work);
            busy = true;
            failed = false;
        }
        wake.notify_all();
        return true;
    }
    // Until the job handed over last is done; false when it threw.
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return !busy; });
        return !failed;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || job; });
            if (stopping)
                return;
            std::function<void()> work = std::move(job);
            job = nullptr;
            lock.unlock();
            bool threw = false;
            try {
                work();
            } catch (...) {
                threw = true;
            }
            // Its captures go here, before the caller is told.
            work = nullptr;
            lock.lock();
            failed = threw;
            busy = false;
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake; // a job, or the end
    std::condition_variable done; // the job is done
    std::function<void()> job;
    bool busy = false;
    bool failed = false;
    bool stopping = false;
    std::thread thread;
};

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings *settings)
    : IQConvertEngine(settings)
    , budget(previewBufferBudget())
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
    return picture.isNull() ? 0 : bufferBytes(picture.size(), picture.format());
}

qsizetype IQRTConvertEngine::bufferBytes(QSize size, QImage::Format format)
{
    // A turn keeps the byte count, and decorations go on a 32-bit form at most.
    const bool deep = QImage::toPixelFormat(format).bitsPerPixel() > 32;
    return size.isEmpty() ? 0 : imageBytes(size, deep ? format : QImage::Format_ARGB32);
}

int IQRTConvertEngine::partsWithinBudget(const QImage &picture, bool screenForm) const
{
    return partsWithinBudget(picture.size(), picture.format(), screenForm);
}

int IQRTConvertEngine::partsWithinBudget(QSize size, QImage::Format format, bool screenForm) const
{
    const qsizetype bytes = bufferBytes(size, format);
    const int parts = bufferPartsFor(screenForm);
    return bytes > 0 ? int(std::min<qint64>(parts, std::max<qint64>(0, budget) / bytes)) : parts;
}

bool IQRTConvertEngine::withinBudget() const
{
    const bool screenForm = !screenSourceImage.isNull();
    return partsWithinBudget(source, screenForm) == bufferPartsFor(screenForm);
}

qsizetype IQRTConvertEngine::keptBufferBytes(int part) const
{
    const IQImageBuffer *buffer = bufferPart(&kept, part);
    return buffer ? buffer->capacity() : 0;
}

qsizetype IQRTConvertEngine::keptBytes() const
{
    qsizetype bytes = 0;
    for (int part = 0; part < bufferParts; ++part)
        bytes += keptBufferBytes(part);
    return bytes;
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

void IQRTConvertEngine::adoptBuffer(int part, IQImageBuffer &&buffer)
{
    IQImageBuffer *mine = bufferPart(&kept, part);
    if (mine && buffer.capacity() > mine->capacity())
        *mine = std::move(buffer);
}

void IQRTConvertEngine::releaseBuffer(int part)
{
    if (IQImageBuffer *buffer = bufferPart(&kept, part))
        buffer->release();
}

void IQRTConvertEngine::trimBuffers()
{
    qint64 bytes = 0;
    for (int part = 0; part < bufferParts; ++part) {
        bytes += keptBufferBytes(part);
        if (bytes > budget)
            releaseBuffer(part);
    }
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
    QImage result;
    try {
        result = renderGeometry(picture, screenInput, steps);
        if (result.isNull())
            qCWarning(lcCore) << "preview render failed: no memory for" << picture.size();
    } catch (const std::exception &error) {
        // Memory (or a thread) the render could not get: errors are values past this point.
        qCWarning(lcCore) << "preview render failed:" << error.what();
    }
    if (result.isNull()) {
        cache = QImage();
        screenCache = QImage();
        screenShown = QImage();
        stage = 0;
    }
    return result;
}

QImage IQRTConvertEngine::renderGeometry(const QImage &picture, const QImage &screenInput, int steps)
{
    // Within the budget, the returned picture is a copy, so that the next turn rewrites the turn
    // buffer in place while the view still shows it; beyond it the turned picture itself is
    // returned.
    const bool copyOut = withinBudget();
    // Turns and flips move whole pixels, so the screen's form follows exactly; a resampled one
    // would not, and is left to a conversion. It is turned (and its canvas made ready) on the
    // helper meanwhile, so that a picture with alpha takes about as long as one without.
    bool screenReady = false;
    bool screenOk = true;
    QImage result;
    const auto screenWork = [this, &screenReady, screenInput, steps, copyOut] {
        screenCache = applyGeometry(screenInput, source.size(), steps & RotateChanged, false, &kept.screenTurned);
        screenReady = copyOut && shapeInto(screenCache, &kept.screenShown[nextScreen]);
    };
    {
        // Waits for the helper on every way out, a throw included: its job writes this engine's
        // members and reads the locals above.
        struct Joined
        {
            Helper *helper = nullptr;
            bool *ok = nullptr;
            ~Joined()
            {
                if (helper)
                    *ok = helper->wait();
            }
        } joined;
        if (!screenInput.isNull()) {
            if (!helper)
                helper = std::make_unique<Helper>();
            if (helper->start(screenWork)) {
                joined.helper = helper.get();
                joined.ok = &screenOk;
            } else {
                screenWork();
            }
        }
        // The same geometry as the batch conversion, so that the preview shows what the output will be.
        cache = applyGeometry(picture, source.size(), steps & RotateChanged, steps & ResizeChanged, &kept.turned);
        if (!cache.isNull()) {
            // The cache holds the geometry only; the decorations go on a copy of it.
            IQImageBuffer &canvas = kept.shown[nextShown];
            result = paintDecorations(cache, &canvas);
            // What is returned stays on screen while the next turn rewrites the turn buffer.
            if (copyOut && sharesMemory(result, kept.turned.image) && copyInto(result, &canvas))
                result = canvas.image;
            if (sharesMemory(result, canvas.image))
                nextShown = 1 - nextShown;
        }
    }
    if (!screenOk)
        throw std::bad_alloc();
    if (result.isNull() || screenInput.isNull())
        return result;
    if (screenCache.isNull())
        return QImage(); // the screen's form got no memory
    if (screenCache.size() != cache.size()) {
        // Resampled: the view converts the result itself.
        screenCache = QImage();
        return result;
    }
    // Undecorated, the screen's form is shown as it is where nothing rewrites it while shown: not
    // turned, or beyond the budget, where the turned picture itself is handed out too.
    if (sharesMemory(result, cache) && (!copyOut || !sharesMemory(screenCache, kept.screenTurned.image)))
        screenShown = screenCache;
    else if (screenReady || shapeInto(screenCache, &kept.screenShown[nextScreen]))
        renderScreenForm(result);
    else
        return QImage();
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
