#include "core/convert/IQAvifsSavingHelper.h"

#include "core/codecs/avif/QAVIFEncoder.h"
#include "core/codecs/avif/QAVIFQuality.h"
#include "core/model/IQSaveFile.h"
#include "core/CoreLogging.h"


#include <avif/avif.h>

void IQAvifsSavingHelper::EncoderDeleter::operator()(avifEncoder *encoder) const
{
    avifEncoderDestroy(encoder);
}

IQAvifsSavingHelper::IQAvifsSavingHelper() = default;

// A helper dropped without finish writes nothing.
IQAvifsSavingHelper::~IQAvifsSavingHelper() = default;

void IQAvifsSavingHelper::release()
{
    m_encoder.reset();
    m_file.reset();
}

bool IQAvifsSavingHelper::open(const QString &path, int quality)
{
    release();
    error.clear();
    m_file = std::make_unique<IQSaveFile>(path);
    if (!m_file->open(QIODevice::WriteOnly)) {
        error = m_file->errorString();
        return false;
    }
    m_encoder.reset(avifEncoderCreate());
    if (!m_encoder)
        return false;
    applyAvifQuality(m_encoder.get(), avifQualitySettings(quality));
    m_encoder->timescale = 1000;
    m_frames = 0;
    return true;
}

bool IQAvifsSavingHelper::addFrame(const QImage &image, int duration, int quality)
{
    if (!m_encoder || image.isNull())
        return false;
    avifImage *frame = nullptr;
    if (!toAvifImage(image, &frame, quality))
        return false;
    // The first frame decides whether the sequence has an alpha stream, and with it the speed
    // the encoder gets before it starts (later frames cannot change either).
    if (m_frames == 0)
        applyAvifQuality(m_encoder.get(), avifSequenceSettings(quality, frame->alphaPlane != nullptr));
    const avifResult rc = avifEncoderAddImage(m_encoder.get(), frame, uint64_t(qMax(0, duration)), AVIF_ADD_IMAGE_FLAG_NONE);
    avifImageDestroy(frame);
    if (rc != AVIF_RESULT_OK) {
        qCWarning(lcCore) << "the AVIF encoder refused frame" << m_frames + 1 << avifResultToString(rc);
        return false;
    }
    ++m_frames;
    return true;
}

bool IQAvifsSavingHelper::finish()
{
    bool ok = false;
    if (m_encoder && m_file && m_file->isOpen()) {
        avifRWData output = AVIF_DATA_EMPTY;
        if (avifEncoderFinish(m_encoder.get(), &output) == AVIF_RESULT_OK) {
            const qint64 written = m_file->write(reinterpret_cast<const char *>(output.data), qint64(output.size));
            ok = written == qint64(output.size) && m_file->commitChecked();
            if (!ok)
                error = m_file->failureReason();
        }
        avifRWDataFree(&output);
    }
    release();
    return ok;
}

bool IQAvifsSavingHelper::toAvifImage(const QImage &image, avifImage **out, int quality)
{
    // The still writer codes its picture through the same core; the sequence adds only the
    // encoder's timescale and per-frame durations.
    return QAVIFEncoder::toAvifImage(image, quality, out);
}
