#include "core/codecs/avif/QAVIFHandler.h"

#include "core/codecs/avif/QAVIFQuality.h"

#include <QColorSpace>
#include <QIODevice>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <avif/avif.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

struct EncoderDeleter {
    void operator()(avifEncoder *e) const { avifEncoderDestroy(e); }
};
struct ImageDeleter {
    void operator()(avifImage *i) const { avifImageDestroy(i); }
};

bool isBrand(const char *p)
{
    return qstrncmp(p, "avif", 4) == 0 || qstrncmp(p, "avis", 4) == 0;
}

// CICP colour primaries that QColorSpace has no name for: white, red, green, blue.
bool primariesPoints(int code, QPointF points[4])
{
    struct Entry { int code; double w[2], r[2], g[2], b[2]; };
    static const Entry table[] = {
        {4, {0.310, 0.316}, {0.670, 0.330}, {0.210, 0.710}, {0.140, 0.080}},   // BT.470 M
        {5, {0.3127, 0.3290}, {0.640, 0.330}, {0.290, 0.600}, {0.150, 0.060}}, // BT.601 625
        {6, {0.3127, 0.3290}, {0.630, 0.340}, {0.310, 0.595}, {0.155, 0.070}}, // BT.601 525
        {7, {0.3127, 0.3290}, {0.630, 0.340}, {0.310, 0.595}, {0.155, 0.070}}, // SMPTE 240
        {9, {0.3127, 0.3290}, {0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}}, // BT.2020
        {11, {0.314, 0.351}, {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}},  // DCI-P3
    };
    for (const Entry &e : table) {
        if (e.code == code) {
            points[0] = QPointF(e.w[0], e.w[1]);
            points[1] = QPointF(e.r[0], e.r[1]);
            points[2] = QPointF(e.g[0], e.g[1]);
            points[3] = QPointF(e.b[0], e.b[1]);
            return true;
        }
    }
    return false;
}

QColorSpace colorSpaceFromCicp(int primaries, int transfer)
{
    QColorSpace::TransferFunction tf = QColorSpace::TransferFunction::SRgb;
    float gamma = 0.0f;
    switch (transfer) {
    case AVIF_TRANSFER_CHARACTERISTICS_LINEAR:
        tf = QColorSpace::TransferFunction::Linear;
        break;
    case AVIF_TRANSFER_CHARACTERISTICS_BT470M:
        tf = QColorSpace::TransferFunction::Gamma;
        gamma = 2.2f;
        break;
    case AVIF_TRANSFER_CHARACTERISTICS_BT470BG:
        tf = QColorSpace::TransferFunction::Gamma;
        gamma = 2.8f;
        break;
    default:
        // sRGB, the camera curves and the HDR curves, which a plain display shows best as sRGB.
        break;
    }

    if (primaries == AVIF_COLOR_PRIMARIES_SMPTE432)
        return QColorSpace(QColorSpace::Primaries::DciP3D65, tf, gamma);
    QPointF p[4];
    if (primariesPoints(primaries, p)) {
        QColorSpace cs(p[0], p[1], p[2], p[3], tf, gamma);
        if (cs.isValid())
            return cs;
    }
    return QColorSpace(QColorSpace::Primaries::SRgb, tf, gamma);
}

// CICP codes for a QImage colour space; 2 where CICP has no code for it.
void cicpFromColorSpace(const QColorSpace &cs, int *primaries, int *transfer)
{
    *primaries = AVIF_COLOR_PRIMARIES_UNSPECIFIED;
    *transfer = AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED;
    switch (cs.primaries()) {
    case QColorSpace::Primaries::SRgb:
        *primaries = AVIF_COLOR_PRIMARIES_BT709;
        break;
    case QColorSpace::Primaries::DciP3D65:
        *primaries = AVIF_COLOR_PRIMARIES_SMPTE432;
        break;
    default:
        break;
    }
    switch (cs.transferFunction()) {
    case QColorSpace::TransferFunction::Linear:
        *transfer = AVIF_TRANSFER_CHARACTERISTICS_LINEAR;
        break;
    case QColorSpace::TransferFunction::SRgb:
        *transfer = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
        break;
    case QColorSpace::TransferFunction::Gamma:
        if (std::abs(cs.gamma() - 2.2f) < 0.1f)
            *transfer = AVIF_TRANSFER_CHARACTERISTICS_BT470M;
        else if (std::abs(cs.gamma() - 2.8f) < 0.1f)
            *transfer = AVIF_TRANSFER_CHARACTERISTICS_BT470BG;
        break;
    default:
        break;
    }
}

bool isDeepFormat(const QImage &image)
{
    switch (image.format()) {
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
        return image.depth() > 32;
    }
}

bool isGreyFormat(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    case QImage::Format_Indexed8:
        return image.isGrayscale();
    default:
        return false;
    }
}

// YUV to RGB into the QImage. Deep images have no fast converter in libavif, so they are
// converted in bands on all cores; each band sees one chroma row more on either side, which
// keeps the bilinear chroma upsampling identical to a conversion in one piece.
bool yuvToRgb(const avifImage *image, avifRGBImage rgb, QImage *out)
{
    const int h = int(image->height);
    const qsizetype bpl = out->bytesPerLine();
    const int bands = image->depth > 8 ? qMin(avifMaxThreads(), h / 64) : 1;
    if (bands <= 1) {
        rgb.pixels = out->bits();
        rgb.rowBytes = uint32_t(bpl);
        return avifImageYUVToRGB(image, &rgb) == AVIF_RESULT_OK;
    }

    const int rowsPerBand = (((h + bands - 1) / bands) + 1) & ~1;  // even, for 4:2:0
    std::atomic<bool> ok{true};
    std::vector<std::thread> workers;
    for (int y0 = 0; y0 < h; y0 += rowsPerBand) {
        const int y1 = qMin(h, y0 + rowsPerBand);
        workers.emplace_back([=, &ok]() {
            const int a = qMax(0, y0 - 2);
            const int b = qMin(h, y1 + 2);
            avifImage *view = avifImageCreateEmpty();
            const avifCropRect rect{0, uint32_t(a), image->width, uint32_t(b - a)};
            if (!view || avifImageSetViewRect(view, image, &rect) != AVIF_RESULT_OK) {
                ok = false;
                if (view)
                    avifImageDestroy(view);
                return;
            }
            view->yuvRange = image->yuvRange;
            view->yuvChromaSamplePosition = image->yuvChromaSamplePosition;
            view->colorPrimaries = image->colorPrimaries;
            view->transferCharacteristics = image->transferCharacteristics;
            view->matrixCoefficients = image->matrixCoefficients;
            view->alphaPremultiplied = image->alphaPremultiplied;

            QByteArray band(bpl * (b - a), Qt::Uninitialized);
            avifRGBImage part = rgb;
            part.height = uint32_t(b - a);
            part.pixels = reinterpret_cast<uint8_t *>(band.data());
            part.rowBytes = uint32_t(bpl);
            if (avifImageYUVToRGB(view, &part) == AVIF_RESULT_OK)
                memcpy(out->bits() + y0 * bpl, band.constData() + (y0 - a) * bpl, size_t(bpl) * (y1 - y0));
            else
                ok = false;
            avifImageDestroy(view);
        });
    }
    for (std::thread &t : workers)
        t.join();
    return ok;
}

} // namespace

QAVIFHandler::QAVIFHandler() = default;

QAVIFHandler::~QAVIFHandler()
{
    if (m_decoder)
        avifDecoderDestroy(m_decoder);
}

bool QAVIFHandler::canRead(QIODevice *device)
{
    if (!device)
        return false;
    const QByteArray head = device->peek(8);
    if (head.size() < 8 || head.mid(4, 4) != "ftyp")
        return false;
    const quint32 boxSize = qFromBigEndian<quint32>(head.constData());
    // A real ftyp box is small; refuse odd sizes instead of peeking far into the device.
    if (boxSize < 16 || boxSize > 4096)
        return false;
    const QByteArray box = device->peek(boxSize);
    if (box.size() < int(boxSize))
        return false;
    if (isBrand(box.constData() + 8))
        return true;
    for (quint32 off = 16; off + 4 <= boxSize; off += 4) {
        if (isBrand(box.constData() + off))
            return true;
    }
    return false;
}

bool QAVIFHandler::canRead() const
{
    if (m_state == State::Failed)
        return false;
    if (m_state == State::Parsed) {
        const int next = m_pending ? m_current : m_current + 1;
        return next < m_decoder->imageCount;
    }
    return canRead(device());
}

bool QAVIFHandler::ensureParsed() const
{
    if (m_state == State::NotParsed)
        const_cast<QAVIFHandler *>(this)->parse();
    return m_state == State::Parsed;
}

bool QAVIFHandler::parse()
{
    m_state = State::Failed;
    QIODevice *dev = device();
    if (!dev || !canRead(dev))
        return false;

    if (!dev->isSequential()) {
        const qint64 left = dev->size() - dev->pos();
        if (left <= 0 || left > QAVIFLimits::maxFileBytes)
            return false;
        m_data = dev->readAll();
    } else {
        // Sequential devices give no size: read in pieces up to the limit.
        constexpr qint64 chunk = 1 << 20;
        while (!dev->atEnd() || dev->bytesAvailable() > 0) {
            const QByteArray part = dev->read(chunk);
            if (part.isEmpty())
                break;
            if (m_data.size() + part.size() > QAVIFLimits::maxFileBytes)
                return false;
            m_data += part;
        }
    }
    if (m_data.isEmpty())
        return false;

    m_decoder = avifDecoderCreate();
    if (!m_decoder)
        return false;
    m_decoder->maxThreads = avifMaxThreads();
    // A viewer shows what it can: odd crop offsets, missing pixi or ispe boxes are accepted.
    m_decoder->strictFlags = AVIF_STRICT_DISABLED;
    m_decoder->ignoreExif = AVIF_TRUE;
    m_decoder->ignoreXMP = AVIF_TRUE;

    if (avifDecoderSetIOMemory(m_decoder, reinterpret_cast<const uint8_t *>(m_data.constData()),
                               size_t(m_data.size())) != AVIF_RESULT_OK)
        return false;
    if (avifDecoderParse(m_decoder) != AVIF_RESULT_OK)
        return false;
    if (m_decoder->imageCount < 1 || m_decoder->image->width == 0 || m_decoder->image->height == 0)
        return false;

    m_state = State::Parsed;
    m_current = 0;
    m_pending = true;
    return true;
}

// The clean-aperture rectangle in stored pixels, or the whole image when there is none or it
// makes no sense. Computed here rather than by libavif so that odd offsets on subsampled
// images, which libavif refuses, still crop as the file asks.
static QRect cleanAperture(const avifImage *image)
{
    const QRect whole(0, 0, int(image->width), int(image->height));
    if (!(image->transformFlags & AVIF_TRANSFORM_CLAP))
        return whole;
    const avifCleanApertureBox &c = image->clap;
    if (c.widthD == 0 || c.heightD == 0 || c.horizOffD == 0 || c.vertOffD == 0)
        return whole;
    const double w = double(c.widthN) / double(c.widthD);
    const double h = double(c.heightN) / double(c.heightD);
    const double offX = double(int32_t(c.horizOffN)) / double(int32_t(c.horizOffD));
    const double offY = double(int32_t(c.vertOffN)) / double(int32_t(c.vertOffD));
    if (!(w >= 1.0) || !(h >= 1.0) || w > whole.width() || h > whole.height())
        return whole;
    const double left = offX + (whole.width() - w) / 2.0;
    const double top = offY + (whole.height() - h) / 2.0;
    if (!std::isfinite(left) || !std::isfinite(top) || std::abs(left) > 1e6 || std::abs(top) > 1e6)
        return whole;
    const QRect crop = QRect(int(std::lround(left)), int(std::lround(top)), int(std::lround(w)),
                             int(std::lround(h))).intersected(whole);
    return crop.isEmpty() ? whole : crop;
}

QSize QAVIFHandler::displaySize() const
{
    const avifImage *image = m_decoder->image;
    QSize size = cleanAperture(image).size();
    if ((image->transformFlags & AVIF_TRANSFORM_IROT) && (image->irot.angle & 1))
        size.transpose();
    return size;
}

QImage::Format QAVIFHandler::outputFormat() const
{
    const avifImage *image = m_decoder->image;
    const bool alpha = m_decoder->alphaPresent || image->alphaPlane;
    const bool premultiplied = image->alphaPremultiplied;
    if (image->depth > 8) {
        if (!alpha)
            return QImage::Format_RGBX64;
        return premultiplied ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA64;
    }
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    if (!alpha)
        return QImage::Format_RGB32;
    return premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
#else
    if (!alpha)
        return QImage::Format_RGBX8888;
    return premultiplied ? QImage::Format_RGBA8888_Premultiplied : QImage::Format_RGBA8888;
#endif
}

QImage QAVIFHandler::toQImage(const avifImage *image)
{
    const QImage::Format format = outputFormat();
    QImage result;
    if (!allocateImage(QSize(int(image->width), int(image->height)), format, &result))
        return QImage();

    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, image);
    if (image->depth > 8) {
        rgb.depth = 16;
        rgb.format = AVIF_RGB_FORMAT_RGBA;
    } else {
        rgb.depth = 8;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        rgb.format = AVIF_RGB_FORMAT_BGRA;
#else
        rgb.format = AVIF_RGB_FORMAT_RGBA;
#endif
    }
    rgb.alphaPremultiplied = image->alphaPremultiplied;
    if (!yuvToRgb(image, rgb, &result))
        return QImage();

    QColorSpace cs;
    if (image->icc.size > 0 && image->icc.size < (1u << 26))
        cs = QColorSpace::fromIccProfile(QByteArray(reinterpret_cast<const char *>(image->icc.data),
                                                    qsizetype(image->icc.size)));
    // An ICC profile Qt cannot use falls back to the CICP codes.
    if (!cs.isValid())
        cs = colorSpaceFromCicp(image->colorPrimaries, image->transferCharacteristics);
    result.setColorSpace(cs);
    return result;
}

QImage QAVIFHandler::applyTransforms(const avifImage *image, QImage img) const
{
    const QRect crop = cleanAperture(image);
    if (crop != img.rect())
        img = img.copy(crop);
    if ((image->transformFlags & AVIF_TRANSFORM_IROT) && (image->irot.angle & 3)) {
        // irot turns anti-clockwise; QTransform turns clockwise on screen.
        QTransform t;
        t.rotate(-90.0 * (image->irot.angle & 3));
        // transformed() does not carry the colour space over.
        const QColorSpace cs = img.colorSpace();
        img = img.transformed(t);
        img.setColorSpace(cs);
    }
    if (image->transformFlags & AVIF_TRANSFORM_IMIR) {
        if (image->imir.mode == 0)
            img = img.mirrored(false, true);
        else
            img = img.mirrored(true, false);
    }
    return img;
}

bool QAVIFHandler::decodeFrame(int index, QImage *out)
{
    // Refuse before decoding when the picture would pass the allocation limit.
    {
        const avifImage *image = m_decoder->image;
        const qint64 bytesPerPixel = image->depth > 8 ? 8 : 4;
        const qint64 bytes = qint64(image->width) * qint64(image->height) * bytesPerPixel;
        const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
        if (limit > 0 && bytes > limit)
            return false;
    }

    avifResult r;
    if (index == m_decoder->imageIndex)
        r = AVIF_RESULT_OK;
    else if (index == m_decoder->imageIndex + 1)
        r = avifDecoderNextImage(m_decoder);
    else
        r = avifDecoderNthImage(m_decoder, uint32_t(index));
    if (r != AVIF_RESULT_OK)
        return false;

    const avifImage *image = m_decoder->image;
    QImage img = toQImage(image);
    if (img.isNull())
        return false;
    img = applyTransforms(image, std::move(img));
    if (m_scaledSize.isValid() && !m_scaledSize.isEmpty() && m_scaledSize != img.size()) {
        const QColorSpace cs = img.colorSpace();
        img = img.scaled(m_scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        img.setColorSpace(cs);
    }
    if (img.isNull())
        return false;
    *out = std::move(img);
    return true;
}

bool QAVIFHandler::read(QImage *image)
{
    if (!ensureParsed())
        return false;
    const int index = m_pending ? m_current : m_current + 1;
    if (index >= m_decoder->imageCount)
        return false;
    m_current = index;
    m_pending = false;
    // A frame that fails is passed over: the next read goes on with the frame after it.
    QImage img;
    if (!decodeFrame(index, &img))
        return false;
    *image = std::move(img);
    return true;
}

bool QAVIFHandler::write(const QImage &source)
{
    if (source.isNull() || !device() || !device()->isWritable())
        return false;
    const int w = source.width();
    const int h = source.height();
    if (w <= 0 || h <= 0 || w > QAVIFLimits::maxWriteSide || h > QAVIFLimits::maxWriteSide
        || qint64(w) * h > QAVIFLimits::maxWritePixels)
        return false;
    if (!avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE))
        return false;

    const QAVIFQuality settings = avifQualitySettings(m_quality < 0 ? 90 : m_quality);
    const bool deep = isDeepFormat(source);
    const uint32_t depth = deep ? 10 : 8;
    const bool alpha = source.hasAlphaChannel();
    std::unique_ptr<avifImage, ImageDeleter> avif;

    if (isGreyFormat(source) && !alpha) {
        const QImage grey = source.convertToFormat(deep ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
        avif.reset(avifImageCreate(uint32_t(w), uint32_t(h), depth, AVIF_PIXEL_FORMAT_YUV400));
        if (!avif || avifImageAllocatePlanes(avif.get(), AVIF_PLANES_YUV) != AVIF_RESULT_OK)
            return false;
        avif->yuvRange = AVIF_RANGE_FULL;
        avif->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
        avif->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
        avif->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
        if (grey.colorSpace().isValid()
            && grey.colorSpace().transferFunction() == QColorSpace::TransferFunction::Linear)
            avif->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_LINEAR;
        uint8_t *plane = avif->yuvPlanes[AVIF_CHAN_Y];
        const uint32_t stride = avif->yuvRowBytes[AVIF_CHAN_Y];
        for (int y = 0; y < h; ++y) {
            if (!deep) {
                memcpy(plane + size_t(y) * stride, grey.constScanLine(y), size_t(w));
            } else {
                const auto *src = reinterpret_cast<const quint16 *>(grey.constScanLine(y));
                auto *dst = reinterpret_cast<uint16_t *>(plane + size_t(y) * stride);
                for (int x = 0; x < w; ++x)
                    dst[x] = uint16_t(qBound(0, int(src[x] / 65535.0f * 1023.0f + 0.5f), 1023));
            }
        }
    } else {
        QImage work = source.convertToFormat(
            deep ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                 : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888));
        if (work.isNull())
            return false;

        // CICP where it can name the colour space, else the ICC profile; untagged images are sRGB.
        int primaries = AVIF_COLOR_PRIMARIES_BT709;
        int transfer = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
        QByteArray icc;
        const QColorSpace cs = work.colorSpace();
        if (cs.isValid()) {
            cicpFromColorSpace(cs, &primaries, &transfer);
            if (primaries == AVIF_COLOR_PRIMARIES_UNSPECIFIED || transfer == AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED) {
                icc = cs.iccProfile();
                if (icc.isEmpty()) {
                    work.convertToColorSpace(QColorSpace::SRgb);
                    primaries = AVIF_COLOR_PRIMARIES_BT709;
                    transfer = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
                }
            }
        }
        int matrix = primaries == AVIF_COLOR_PRIMARIES_UNSPECIFIED ? int(AVIF_MATRIX_COEFFICIENTS_BT601) : primaries;
        if (!icc.isEmpty()) {
            primaries = AVIF_COLOR_PRIMARIES_UNSPECIFIED;
            transfer = AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED;
            matrix = AVIF_MATRIX_COEFFICIENTS_BT601;
        }
        if (settings.lossless)
            matrix = AVIF_MATRIX_COEFFICIENTS_IDENTITY;

        const avifPixelFormat yuv = settings.lossless ? AVIF_PIXEL_FORMAT_YUV444 : settings.yuvFormat;
        avif.reset(avifImageCreate(uint32_t(w), uint32_t(h), depth, yuv));
        if (!avif)
            return false;
        avif->yuvRange = AVIF_RANGE_FULL;
        avif->colorPrimaries = avifColorPrimaries(primaries);
        avif->transferCharacteristics = avifTransferCharacteristics(transfer);
        avif->matrixCoefficients = avifMatrixCoefficients(matrix);
        if (!icc.isEmpty())
            avifImageSetProfileICC(avif.get(), reinterpret_cast<const uint8_t *>(icc.constData()), size_t(icc.size()));

        avifRGBImage rgb;
        avifRGBImageSetDefaults(&rgb, avif.get());
        rgb.depth = deep ? 16 : 8;
        rgb.format = AVIF_RGB_FORMAT_RGBA;
        rgb.ignoreAlpha = alpha ? AVIF_FALSE : AVIF_TRUE;
        rgb.pixels = work.bits();
        rgb.rowBytes = uint32_t(work.bytesPerLine());
        if (avifImageRGBToYUV(avif.get(), &rgb) != AVIF_RESULT_OK)
            return false;
    }

    std::unique_ptr<avifEncoder, EncoderDeleter> encoder(avifEncoderCreate());
    if (!encoder)
        return false;
    applyAvifQuality(encoder.get(), settings);
    avifRWData output = AVIF_DATA_EMPTY;
    const avifResult r = avifEncoderWrite(encoder.get(), avif.get(), &output);
    bool ok = false;
    if (r == AVIF_RESULT_OK && output.size > 0)
        ok = device()->write(reinterpret_cast<const char *>(output.data), qint64(output.size)) == qint64(output.size);
    avifRWDataFree(&output);
    return ok;
}

QVariant QAVIFHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        return ensureParsed() ? QVariant(displaySize()) : QVariant();
    case ScaledSize:
        return m_scaledSize;
    case ImageFormat:
        return ensureParsed() ? QVariant(outputFormat()) : QVariant();
    case Animation:
        return ensureParsed() && m_decoder->imageCount > 1;
    case Quality:
        return m_quality;
    default:
        return QVariant();
    }
}

void QAVIFHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        m_scaledSize = value.toSize();
    else if (option == Quality)
        m_quality = value.toInt() < 0 ? -1 : qMin(value.toInt(), 100);
}

bool QAVIFHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat || option == Animation
        || option == Quality;
}

int QAVIFHandler::imageCount() const
{
    return ensureParsed() ? m_decoder->imageCount : 0;
}

int QAVIFHandler::currentImageNumber() const
{
    return ensureParsed() ? m_current : 0;
}

bool QAVIFHandler::jumpToImage(int imageNumber)
{
    if (!ensureParsed() || imageNumber < 0 || imageNumber >= m_decoder->imageCount)
        return false;
    m_current = imageNumber;
    m_pending = true;
    return true;
}

bool QAVIFHandler::jumpToNextImage()
{
    if (!ensureParsed())
        return false;
    return jumpToImage(m_current + 1);
}

int QAVIFHandler::frameDelay(int index) const
{
    avifImageTiming timing;
    if (avifDecoderNthImageTiming(m_decoder, uint32_t(index), &timing) != AVIF_RESULT_OK
        || timing.timescale == 0)
        return 0;
    const double ms = double(timing.durationInTimescales) * 1000.0 / double(timing.timescale);
    return ms > 0 && ms < 1e9 ? int(std::lround(ms)) : 0;
}

int QAVIFHandler::nextImageDelay() const
{
    if (!ensureParsed() || m_decoder->imageCount < 2)
        return 0;
    return frameDelay(m_current);
}

int QAVIFHandler::loopCount() const
{
    if (!ensureParsed())
        return 0;
    return m_decoder->imageCount > 1 ? -1 : 0;
}
