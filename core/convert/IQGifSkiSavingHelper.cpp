#include "core/convert/IQGifSkiSavingHelper.h"

#include "core/CoreLogging.h"
#include "core/codecs/gif/gifski.h"
#include "core/convert/IQBandRunner.h"
#include "core/convert/IQConvertLimits.h"
#include "core/convert/IQFitRules.h"
#include "core/convert/IQSRgbPixels.h"
#include "core/model/IQSaveFile.h"

#include "core/IQThreadHandOver.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <algorithm>

namespace {

// Pixels of the frames in flight at once: each holds its frame, the quantizer's copy and its
// working rows, about 24 bytes a pixel, so they stay near 100 MB whatever the canvas.
constexpr qint64 kInFlightPixels = qint64(4) << 20;

int inFlightFor(int width, int height)
{
    // A few frames a core, so a core that finishes early still finds one.
    const qint64 most = 2 * qint64(qMax(1, QThread::idealThreadCount()));
    return int(std::clamp<qint64>(kInFlightPixels / qMax<qint64>(1, qint64(width) * height), 1, most));
}

int appendTo(size_t length, const uint8_t *bytes, void *user)
{
    static_cast<QByteArray *>(user)->append(reinterpret_cast<const char *>(bytes), qsizetype(length));
    return 0;
}

int writeTo(size_t length, const uint8_t *bytes, void *user)
{
    const qint64 size = qint64(length);
    return static_cast<IQSaveFile *>(user)->write(reinterpret_cast<const char *>(bytes), size) == size ? 0 : 1;
}

} // namespace

void IQGifSkiSavingHelper::Abort::operator()(gifski *handle) const
{
    gifski_abort(handle);
}

struct IQGifSkiSavingHelper::Workers {
    explicit Workers(int inFlight)
        : room(inFlight)
    {
        // The caller reads and prepares the next frames on its own core.
        pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    }
    ~Workers() { IQThreadHandOver::waitForDone(pool); }

    QThreadPool pool;
    QSemaphore room; // frames that may be in flight
    std::atomic<bool> failed{false};
};

IQGifSkiSavingHelper::IQGifSkiSavingHelper() = default;

// A helper dropped without finish writes nothing.
IQGifSkiSavingHelper::~IQGifSkiSavingHelper() = default;

void IQGifSkiSavingHelper::abort()
{
    m_workers.reset();
    m_handle.reset();
    m_file.reset();
    frameCount = 0;
    m_nextNumber = 0;
}

bool IQGifSkiSavingHelper::start(int w, int h, int quality, bool still)
{
    abort();
    error.clear();
    if (w < 1 || h < 1)
        return false;
    width = w;
    height = h;
    const int inFlight = still ? 1 : inFlightFor(w, h);

    GifskiSettings settings{};
    settings.width = uint32_t(w);
    settings.height = uint32_t(h);
    settings.quality = uint8_t(quality);
    // Animation frames take the quicker palette search and half the dithering: about half the
    // work a frame, less than a decibel lost on photo-like frames and none on few colours.
    settings.fast = !still;
    settings.repeat = 0; // loop for ever
    // The quantizer's own threads would spin on the cores that the batch's workers or the other
    // frames in flight hold; only a lone frame outside the batch takes every core.
    settings.threads = inFlight > 1 || IQBandRunner::BatchWork::active() ? 1 : 0;
    m_handle.reset(gifski_new(&settings));
    if (m_handle && inFlight > 1)
        m_workers = std::make_unique<Workers>(inFlight);
    return bool(m_handle);
}

bool IQGifSkiSavingHelper::open(int w, int h, const QString &path, int quality)
{
    return start(w, h, quality, false) && output(path);
}

bool IQGifSkiSavingHelper::output(const QString &path)
{
    m_file = std::make_unique<IQSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly) || gifski_set_write_callback(m_handle.get(), writeTo, m_file.get()) != GIFSKI_OK) {
        error = m_file->errorString();
        // Refused: no frame is quantized for a file that cannot be written.
        abort();
        return false;
    }
    return true;
}

bool IQGifSkiSavingHelper::addFrame(const QImage &image, int delay)
{
    if (!m_handle || image.isNull())
        return false;
    // A GIF carries no colour profile.
    QImage frame = fitToCanvas(toSRgbPixels(image), QSize(width, height));
    // The encoder reads 32-bit words as they are; any other form is converted to its bytes.
    const bool words = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32;
    if (!words && frame.format() != QImage::Format_RGBA8888)
        frame = frame.convertToFormat(QImage::Format_RGBA8888);
    const double timestamp = double(qint64(delay) * frameCount) / 1000.0;
    // A frame that cannot be converted keeps its time slot, so the frame before it lasts until
    // the next one.
    ++frameCount;
    if (frame.isNull())
        return false;
    const uint32_t number = uint32_t(m_nextNumber);
    // The encoder takes frames from any thread, in any order, and writes them in number order.
    auto add = [handle = m_handle.get(), number, timestamp, words](const QImage &pixels) {
        const uint32_t w = uint32_t(pixels.width()), h = uint32_t(pixels.height());
        const uint32_t stride = uint32_t(pixels.bytesPerLine());
        if (words)
            return gifski_add_frame_argb32_stride(handle, number, w, h, stride, pixels.constBits(),
                                                  pixels.format() == QImage::Format_RGB32, timestamp);
        return gifski_add_frame_rgba_stride(handle, number, w, h, stride, pixels.constBits(), timestamp);
    };
    if (!m_workers) {
        if (add(frame) != GIFSKI_OK)
            return false;
        ++m_nextNumber;
        return true;
    }
    // Numbered before its quantizing: one that fails leaves a gap, after which the frames wait
    // for finish to write them in order.
    ++m_nextNumber;
    Workers *workers = m_workers.get();
    workers->room.acquire();
    IQThreadHandOver::start(workers->pool, [workers, add, frame] {
        if (add(frame) != GIFSKI_OK)
            workers->failed = true;
        workers->room.release();
    });
    return !workers->failed;
}

bool IQGifSkiSavingHelper::drain()
{
    if (!m_workers)
        return true;
    IQThreadHandOver::waitForDone(m_workers->pool);
    const bool ok = !m_workers->failed;
    m_workers.reset();
    return ok;
}

bool IQGifSkiSavingHelper::finish()
{
    if (!m_handle)
        return false;
    const bool quantized = drain();
    // The encoder frees its handle on finish, whatever the result.
    const int rc = gifski_finish(m_handle.release());
    frameCount = 0;
    m_nextNumber = 0;
    bool ok = quantized && rc == GIFSKI_OK;
    if (m_file) {
        ok = ok && m_file->commitChecked();
        if (!ok)
            error = m_file->failureReason();
        m_file.reset();
    }
    return ok;
}

bool IQGifSkiSavingHelper::saveGif(const QImage &image, const QString &path, int quality)
{
    IQGifSkiSavingHelper helper;
    return !image.isNull() && helper.start(image.width(), image.height(), quality, true) && helper.output(path)
           && helper.addFrame(image, 0) && helper.finish();
}

bool IQGifSkiSavingHelper::encodeGif(const QImage &image, int quality, QByteArray *bytes)
{
    QByteArray out;
    IQGifSkiSavingHelper helper;
    if (!bytes || image.isNull() || !helper.start(image.width(), image.height(), quality, true)
        || gifski_set_write_callback(helper.m_handle.get(), appendTo, &out) != GIFSKI_OK
        || !helper.addFrame(image, 0) || !helper.finish()) {
        qCWarning(lcCore) << "the GIF writer refused:" << image.size();
        return false;
    }
    *bytes = std::move(out);
    return true;
}
