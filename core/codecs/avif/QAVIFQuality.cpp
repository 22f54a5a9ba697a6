/*
 * Turns one quality number into encoder settings and copies them into a libavif encoder. Stills
 * use the quality mapping as it is; sequences start from the same mapping and may only have their
 * speed lowered.
 */
#include "core/codecs/avif/QAVIFQuality.h"

#include <QThread>
#include <QtGlobal>

QAVIFQuality avifQualitySettings(int quality)
{
    const int q = qBound(0, quality, 100);
    const int level = 63 * (100 - q);

    QAVIFQuality s;
    s.maxQuantizer = level / 100;
    // Quality 60 gives level 2520, so quantizers 5 to 25 and 4:2:0; quality 90 gives level 630, so
    // 0 to 6 and 4:4:4.
    s.minQuantizer = level < 2100 ? 0 : level / 100 - 20;
    s.minQuantizerAlpha = 0;
    s.maxQuantizerAlpha = 0;
    if (level < 1000)
        s.yuvFormat = AVIF_PIXEL_FORMAT_YUV444;
    else if (level < 2000)
        s.yuvFormat = AVIF_PIXEL_FORMAT_YUV422;
    else
        s.yuvFormat = AVIF_PIXEL_FORMAT_YUV420;
    s.lossless = q >= 100 && avifLosslessEncoderAvailable();
    s.speed = 8;
    return s;
}

namespace {
// libavif hands libaom's real-time mode the speeds from this one up.
constexpr int realTimeSpeed = 7;
// The smallest largest-quantizer a stream may have under real-time rate control (measured with
// libaom 3.6: 1 aborts whatever the picture, 2 converts).
constexpr int realTimeMinMaxQuantizer = 2;
constexpr int sequenceSafeSpeed = 6;
} // namespace

QAVIFQuality avifSequenceSettings(int quality, bool alpha)
{
    QAVIFQuality s = avifQualitySettings(quality);
    // Quality 96 gives a largest quantizer of 2 and keeps its speed, 97 gives 1 and is slowed;
    // with alpha, whose quantizer is 0, every quality is slowed.
    const bool pinned = s.maxQuantizer < realTimeMinMaxQuantizer
                        || (alpha && s.maxQuantizerAlpha < realTimeMinMaxQuantizer);
    if (pinned && s.speed >= realTimeSpeed)
        s.speed = sequenceSafeSpeed;
    return s;
}

bool avifLosslessEncoderAvailable()
{
    return avifCodecName(AVIF_CODEC_CHOICE_AOM, AVIF_CODEC_FLAG_CAN_ENCODE) != nullptr;
}

int avifMaxThreads()
{
    return qBound(1, QThread::idealThreadCount(), 64);
}

// The pixel format is not applied here, so the caller must use it when building the image.
void applyAvifQuality(avifEncoder *encoder, const QAVIFQuality &settings)
{
    encoder->minQuantizer = settings.minQuantizer;
    encoder->maxQuantizer = settings.maxQuantizer;
    encoder->minQuantizerAlpha = settings.minQuantizerAlpha;
    encoder->maxQuantizerAlpha = settings.maxQuantizerAlpha;
    encoder->speed = settings.speed;
    encoder->maxThreads = avifMaxThreads();
    if (settings.lossless)
        encoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
}
