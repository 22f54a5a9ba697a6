#include "core/convert/IQGifSkiSavingHelper.h"

#include "core/CoreLogging.h"
#include "core/codecs/gif/gifski.h"
#include "core/convert/IQBandRunner.h"
#include "core/convert/IQConvertLimits.h"
#include "core/convert/IQFitRules.h"

#include <QThread>
#include <QtGlobal>

#include <algorithm>

namespace {

// Pixels of the frames quantized at once: each holds its waiting frame, the quantizer's copy and
// its working rows, about 24 bytes a pixel, so a group stays near 100 MB whatever the canvas.
constexpr qint64 kGroupPixels = qint64(4) << 20;

int groupFor(int width, int height)
{
    // A few frames a core, so a core that finishes early still finds one.
    const qint64 most = 2 * qint64(qMax(1, QThread::idealThreadCount()));
    return int(std::clamp<qint64>(kGroupPixels / qMax<qint64>(1, qint64(width) * height), 1, most));
}

int appendTo(size_t length, const uint8_t *bytes, void *user)
{
    static_cast<QByteArray *>(user)->append(reinterpret_cast<const char *>(bytes), qsizetype(length));
    return 0;
}

} // namespace

void IQGifSkiSavingHelper::Abort::operator()(gifski *handle) const
{
    gifski_abort(handle);
}

IQGifSkiSavingHelper::IQGifSkiSavingHelper() = default;

// A helper dropped without finish writes nothing.
IQGifSkiSavingHelper::~IQGifSkiSavingHelper() = default;

void IQGifSkiSavingHelper::abort()
{
    m_handle.reset();
    m_waiting.clear();
    frameCount = 0;
    m_nextNumber = 0;
}

bool IQGifSkiSavingHelper::start(int w, int h, int quality, bool still)
{
    abort();
    if (w < IQConvertLimits::minGifSide || h < IQConvertLimits::minGifSide)
        return false;
    width = w;
    height = h;
    m_group = still ? 1 : groupFor(w, h);

    GifskiSettings settings{};
    settings.width = uint32_t(w);
    settings.height = uint32_t(h);
    settings.quality = uint8_t(quality);
    settings.fast = false;
    settings.repeat = 0; // loop for ever
    // The quantizer's own threads would spin on the cores that the batch's workers or the other
    // frames of the group hold; only a lone frame outside the batch takes every core.
    settings.threads = m_group > 1 || IQBandRunner::BatchWork::active() ? 1 : 0;
    m_handle.reset(gifski_new(&settings));
    return bool(m_handle);
}

bool IQGifSkiSavingHelper::open(int w, int h, const QString &path, int quality)
{
    if (!start(w, h, quality, false))
        return false;
    if (gifski_set_file_output(m_handle.get(), path.toUtf8().constData()) != GIFSKI_OK) {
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
    if (frame.format() != QImage::Format_RGBA8888)
        frame = frame.convertToFormat(QImage::Format_RGBA8888);
    const double timestamp = double(qint64(delay) * frameCount) / 1000.0;
    // A frame that cannot be converted keeps its time slot, so the frame before it lasts until
    // the next one.
    ++frameCount;
    if (frame.isNull())
        return false;
    m_waiting.push_back({std::move(frame), timestamp});
    return int(m_waiting.size()) < m_group || quantizeWaiting();
}

bool IQGifSkiSavingHelper::quantizeWaiting()
{
    const int count = int(m_waiting.size());
    if (count == 0)
        return true;
    std::vector<int> results(size_t(count), GIFSKI_OK);
    // The encoder takes frames from any thread, in any order, and writes them in number order.
    IQBandRunner::run(count, [&](int i) {
        const Waiting &w = m_waiting[size_t(i)];
        results[size_t(i)] = gifski_add_frame_rgba_stride(
            m_handle.get(), uint32_t(m_nextNumber + i), uint32_t(w.frame.width()), uint32_t(w.frame.height()),
            uint32_t(w.frame.bytesPerLine()), w.frame.constBits(), w.timestamp);
    });
    m_waiting.clear();
    // The numbers taken are gone even when one failed: the frames after it wait for finish,
    // which writes them in order.
    m_nextNumber += count;
    return std::all_of(results.begin(), results.end(), [](int rc) { return rc == GIFSKI_OK; });
}

bool IQGifSkiSavingHelper::finish()
{
    if (!m_handle)
        return false;
    const bool quantized = quantizeWaiting();
    // The encoder frees its handle on finish, whatever the result.
    const int rc = gifski_finish(m_handle.release());
    frameCount = 0;
    m_nextNumber = 0;
    return quantized && rc == GIFSKI_OK;
}

bool IQGifSkiSavingHelper::saveGif(const QImage &image, const QString &path, int quality)
{
    IQGifSkiSavingHelper helper;
    return !image.isNull() && helper.start(image.width(), image.height(), quality, true)
           && gifski_set_file_output(helper.m_handle.get(), path.toUtf8().constData()) == GIFSKI_OK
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
