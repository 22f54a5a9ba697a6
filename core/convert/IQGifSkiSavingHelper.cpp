#include "core/convert/IQGifSkiSavingHelper.h"

#include "core/codecs/gif/gifski.h"
#include "core/convert/IQConvertLimits.h"

#include <QtGlobal>

IQGifSkiSavingHelper::~IQGifSkiSavingHelper()
{
    // A helper dropped without finish writes nothing.
    abort();
}

void IQGifSkiSavingHelper::abort()
{
    if (m_handle)
        gifski_abort(m_handle);
    m_handle = nullptr;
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
    m_handle = gifski_new(&settings);
    if (gifski_set_file_output(m_handle, path.toUtf8().constData()) != GIFSKI_OK) {
        // Refused: no frame is quantized for a file that cannot be written.
        abort();
        return false;
    }
    return true;
}

QImage IQGifSkiSavingHelper::fitToCanvas(const QImage &image)
{
    // Scaled to the canvas width, a very tall frame would need a huge buffer of which only the
    // middle rows show; cut the source to those rows first.
    QImage source = image;
    const qint64 scaledHeight = qint64(image.height()) * width / qMax(1, image.width());
    if (scaledHeight > height) {
        const int visible = int(qMin<qint64>(image.height(), (qint64(height) * image.width() + width - 1) / width + 2));
        source = image.copy(0, (image.height() - visible) / 2, image.width(), visible);
    }
    return letterbox(width, height, source.scaledToWidth(width, Qt::SmoothTransformation));
}

bool IQGifSkiSavingHelper::addFrame(const QImage &image, int delay)
{
    if (!m_handle || image.isNull())
        return false;
    QImage frame = image.size() == QSize(width, height) ? image : fitToCanvas(image);
    if (frame.format() != QImage::Format_RGBA8888)
        frame = frame.convertToFormat(QImage::Format_RGBA8888);
    const double timestamp = double(qint64(delay) * frameCount) / 1000.0;
    const int rc = gifski_add_frame_rgba_stride(m_handle, uint32_t(m_nextNumber), uint32_t(frame.width()),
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
    const int rc = gifski_finish(m_handle);
    m_handle = nullptr;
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
