#include "core/convert/IQGifSkiSavingHelper.h"

#include "core/codecs/gif/gifski.h"
#include "core/convert/IQConvertLimits.h"
#include "core/convert/IQFitRules.h"
#include "core/convert/IQSRgbPixels.h"

#include <QtGlobal>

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
    frameCount = 0;
    m_nextNumber = 0;
}

bool IQGifSkiSavingHelper::open(int w, int h, const QString &path, int quality)
{
    abort();
    if (w < IQConvertLimits::minGifSide || h < IQConvertLimits::minGifSide)
        return false;
    width = w;
    height = h;

    GifskiSettings settings{};
    settings.width = uint32_t(w);
    settings.height = uint32_t(h);
    settings.quality = uint8_t(quality);
    settings.fast = false;
    settings.repeat = 0; // loop for ever
    m_handle.reset(gifski_new(&settings));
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
    const int rc = gifski_add_frame_rgba_stride(m_handle.get(), uint32_t(m_nextNumber), uint32_t(frame.width()),
                                                uint32_t(frame.height()), uint32_t(frame.bytesPerLine()),
                                                frame.constBits(), timestamp);
    // A failed frame keeps its time slot, so the frame before it lasts until the next one.
    ++frameCount;
    if (rc != GIFSKI_OK)
        return false;
    ++m_nextNumber;
    return true;
}

bool IQGifSkiSavingHelper::finish()
{
    if (!m_handle)
        return false;
    // The encoder frees its handle on finish, whatever the result.
    const int rc = gifski_finish(m_handle.release());
    frameCount = 0;
    m_nextNumber = 0;
    return rc == GIFSKI_OK;
}

bool IQGifSkiSavingHelper::saveGif(const QImage &image, const QString &path, int quality)
{
    if (image.isNull() || image.width() < IQConvertLimits::minGifSide || image.height() < IQConvertLimits::minGifSide)
        return false;
    IQGifSkiSavingHelper helper;
    return helper.open(image.width(), image.height(), path, quality) && helper.addFrame(image, 0) && helper.finish();
}
