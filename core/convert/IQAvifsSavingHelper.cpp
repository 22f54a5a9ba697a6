#include "core/convert/IQAvifsSavingHelper.h"

#include "core/codecs/avif/QAVIFQuality.h"
#include "core/convert/IQSaveFile.h"

#include <QColorSpace>
#include <QSaveFile>

#include <avif/avif.h>

#include <cmath>
#include <cstring>

namespace {

// Largest frame we hand to the encoder: each side and the pixel count.
constexpr int kMaxAvifSide = 65535;
constexpr int kMaxAvifPixels = 268435456;

// ITU-T H.273 codes as libavif uses them.
constexpr int kUnspecified = 2;

int primariesCode(const QColorSpace &cs)
{
    switch (cs.primaries()) {
    case QColorSpace::Primaries::SRgb:
        return 1;
    case QColorSpace::Primaries::DciP3D65:
        return 12;
    default:
        return kUnspecified;
    }
}

int transferCode(const QColorSpace &cs)
{
    switch (cs.transferFunction()) {
    case QColorSpace::TransferFunction::Linear:
        return 8;
    case QColorSpace::TransferFunction::SRgb:
        return 13;
    case QColorSpace::TransferFunction::Gamma:
        if (std::fabs(cs.gamma() - 2.2f) < 0.1f)
            return 4;
        if (std::fabs(cs.gamma() - 2.8f) < 0.1f)
            return 5;
        return kUnspecified;
    default:
        return kUnspecified;
    }
}

bool isTenBitFormat(QImage::Format f)
{
    switch (f) {
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
        return true;
    default:
        return false;
    }
}

bool greyLuma(const QImage &image, int depth, avifImage **out)
{
    const QImage grey = image.convertToFormat(depth == 10 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    if (grey.isNull())
        return false;
    avifImage *img = avifImageCreate(grey.width(), grey.height(), uint32_t(depth), AVIF_PIXEL_FORMAT_YUV400);
    if (!img)
        return false;
    if (avifImageAllocatePlanes(img, AVIF_PLANES_YUV) != AVIF_RESULT_OK) {
        avifImageDestroy(img);
        return false;
    }
    const QColorSpace cs = grey.colorSpace();
    if (cs.isValid()) {
        img->colorPrimaries = 1;
        img->matrixCoefficients = 1;
        if (cs.transferFunction() == QColorSpace::TransferFunction::Linear)
            img->transferCharacteristics = 8;
        else if (cs.transferFunction() == QColorSpace::TransferFunction::SRgb)
            img->transferCharacteristics = 13;
    }
    uint8_t *plane = img->yuvPlanes[AVIF_CHAN_Y];
    const uint32_t stride = img->yuvRowBytes[AVIF_CHAN_Y];
    for (int y = 0; y < grey.height(); ++y) {
        uint8_t *dst = plane + size_t(y) * stride;
        if (depth == 8) {
            std::memcpy(dst, grey.constScanLine(y), size_t(grey.width()));
        } else {
            const auto *src = reinterpret_cast<const quint16 *>(grey.constScanLine(y));
            auto *dst16 = reinterpret_cast<uint16_t *>(dst);
            for (int x = 0; x < grey.width(); ++x) {
                const int v = int(float(src[x]) / 65535.0f * 1023.0f + 0.5f);
                dst16[x] = uint16_t(qBound(0, v, 1023));
            }
        }
    }
    *out = img;
    return true;
}

} // namespace

IQAvifsSavingHelper::~IQAvifsSavingHelper()
{
    // A helper dropped without finish writes nothing.
    release();
}

void IQAvifsSavingHelper::release()
{
    if (m_encoder) {
        avifEncoderDestroy(m_encoder);
        m_encoder = nullptr;
    }
    delete m_file; // discards the temporary file unless it was committed
    m_file = nullptr;
}

bool IQAvifsSavingHelper::open(const QString &path, int quality)
{
    release();
    m_file = new QSaveFile(path);
    if (!m_file->open(QIODevice::WriteOnly))
        return false;
    m_encoder = avifEncoderCreate();
    if (!m_encoder)
        return false;
    applyAvifQuality(m_encoder, avifQualitySettings(quality));
    m_encoder->timescale = 1000;
    return true;
}

bool IQAvifsSavingHelper::addFrame(const QImage &image, int duration, int quality)
{
    if (!m_encoder || image.isNull())
        return false;
    avifImage *frame = nullptr;
    if (!toAvifImage(image, &frame, quality))
        return false;
    const avifResult rc = avifEncoderAddImage(m_encoder, frame, uint64_t(qMax(0, duration)), AVIF_ADD_IMAGE_FLAG_NONE);
    avifImageDestroy(frame);
    return rc == AVIF_RESULT_OK;
}

bool IQAvifsSavingHelper::finish()
{
    bool ok = false;
    if (m_encoder && m_file && m_file->isOpen()) {
        avifRWData output = AVIF_DATA_EMPTY;
        if (avifEncoderFinish(m_encoder, &output) == AVIF_RESULT_OK) {
            const qint64 written = m_file->write(reinterpret_cast<const char *>(output.data), qint64(output.size));
            ok = written == qint64(output.size) && IQSaveFile::commitChecked(*m_file);
        }
        avifRWDataFree(&output);
    }
    release();
    return ok;
}

bool IQAvifsSavingHelper::toAvifImage(const QImage &image, avifImage **out, int quality)
{
    const QImage::Format format = image.format();
    const int w = image.width();
    const int h = image.height();
    if (format == QImage::Format_Invalid || w <= 0 || h <= 0 || w > kMaxAvifSide || h > kMaxAvifSide
        || kMaxAvifPixels / h < w)
        return false;
    if (!avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE))
        return false;

    const QAVIFQuality settings = avifQualitySettings(quality);
    const bool lossless = settings.lossless;
    const bool grey = format == QImage::Format_Mono || format == QImage::Format_MonoLSB
        || format == QImage::Format_Grayscale8 || format == QImage::Format_Grayscale16
        || (format == QImage::Format_Indexed8 && image.isGrayscale());
    int depth = isTenBitFormat(format) || image.depth() > 32 ? 10 : 8;
    const bool alpha = image.hasAlphaChannel();

    if (grey && !alpha)
        return greyLuma(image, depth, out);

    QImage work = image.convertToFormat(depth == 10 ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                                    : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888));
    if (work.isNull())
        return false;
    const avifPixelFormat pixelFormat = lossless ? AVIF_PIXEL_FORMAT_YUV444 : settings.yuvFormat;

    int primaries = kUnspecified;
    int transfer = kUnspecified;
    int matrix = 1;
    QByteArray icc;
    const QColorSpace cs = work.colorSpace();
    if (cs.isValid()) {
        primaries = primariesCode(cs);
        transfer = transferCode(cs);
        matrix = primaries;
        if (primaries != kUnspecified && transfer != kUnspecified) {
            // Described exactly by the codes.
        } else if (lossless) {
            icc = cs.iccProfile();
        } else {
            // Bring the pixels to a space the codes can describe, with headroom for the conversion.
            if (depth == 8) {
                work = work.convertToFormat(alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
                depth = 10;
            }
            if (primaries == kUnspecified && transfer != kUnspecified) {
                work.convertToColorSpace(QColorSpace(QColorSpace::Primaries::SRgb, cs.transferFunction(), cs.gamma()));
                primaries = 1;
                matrix = 1;
            } else if (primaries != kUnspecified) {
                work.convertToColorSpace(cs.withTransferFunction(QColorSpace::TransferFunction::SRgb));
                transfer = 13;
                matrix = primaries;
            } else {
                work.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
                primaries = 1;
                matrix = 1;
                transfer = 13;
            }
            if (work.isNull())
                return false;
        }
    } else {
        icc = cs.iccProfile();
        matrix = icc.isEmpty() ? 1 : 6;
    }
    if (lossless)
        matrix = 0;

    avifImage *img = avifImageCreate(work.width(), work.height(), uint32_t(depth), pixelFormat);
    if (!img)
        return false;
    img->colorPrimaries = avifColorPrimaries(primaries);
    img->transferCharacteristics = avifTransferCharacteristics(transfer);
    img->matrixCoefficients = avifMatrixCoefficients(matrix);
    if (!icc.isEmpty())
        avifImageSetProfileICC(img, reinterpret_cast<const uint8_t *>(icc.constData()), size_t(icc.size()));

    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, img);
    rgb.rowBytes = uint32_t(work.bytesPerLine());
    rgb.pixels = const_cast<uint8_t *>(work.constBits());
    if (depth == 8) {
        rgb.depth = 8;
        rgb.format = alpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
    } else {
        rgb.depth = 16;
        rgb.format = AVIF_RGB_FORMAT_RGBA;
        rgb.ignoreAlpha = alpha ? AVIF_FALSE : AVIF_TRUE;
    }
    if (avifImageRGBToYUV(img, &rgb) != AVIF_RESULT_OK) {
        avifImageDestroy(img);
        return false;
    }
    *out = img;
    return true;
}
