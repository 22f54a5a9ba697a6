#include "core/codecs/avif/QAVIFHandler.h"

#include "core/CoreLogging.h"
#include "core/IQThreadHandOver.h"
#include "core/codecs/QCicpColorSpace.h"
#include "core/codecs/QCodecDevice.h"
#include "core/codecs/QIsoMediaFile.h"
#include "core/codecs/avif/QAVIFBoxes.h"
#include "core/codecs/avif/QAVIFEncoder.h"
#include "core/codecs/avif/QAVIFLimits.h"
#include "core/codecs/avif/QAVIFQuality.h"

#include <QColorSpace>
#include <QIODevice>
#include <QImageReader>
#include <QSemaphore>
#include <QThreadPool>
#include <QTransform>

#include <avif/avif.h>

#include <atomic>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace {

struct EncoderDeleter {
    void operator()(avifEncoder *e) const { avifEncoderDestroy(e); }
};
struct ImageDeleter {
    void operator()(avifImage *i) const { avifImageDestroy(i); }
};

Q_GLOBAL_STATIC(QThreadPool, bandThreads)

// One pool for the band conversions of every decoder in the process, so that parallel readers
// share the cores instead of each starting a thread per band per frame.
QThreadPool *bandPool()
{
    static QThreadPool *pool = [] {
        QThreadPool *p = bandThreads();
        p->setMaxThreadCount(avifMaxThreads());
        return p;
    }();
    return pool;
}

// Runs every job on the band pool and waits for all of them. A job that throws counts as failed.
bool runOnBandPool(const std::vector<std::function<bool()>> &jobs)
{
    struct Shared {
        std::atomic<bool> ok{true};
        QSemaphore done;
    };
    // Each job holds the shared state until it has returned, past its release of the semaphore.
    auto shared = std::make_shared<Shared>();
    for (const auto &job : jobs) {
        IQThreadHandOver::start(*bandPool(), [job, shared] {
            try {
                if (!job())
                    shared->ok = false;
            } catch (const std::exception &e) {
                qCWarning(lcCore) << "an AVIF band failed:" << e.what();
                shared->ok = false;
            } catch (...) {
                qCWarning(lcCore) << "an AVIF band failed";
                shared->ok = false;
            }
            shared->done.release();
        });
    }
    shared->done.acquire(int(jobs.size()));
    return shared->ok;
}

// Converts rows [y0, y1) of the YUV image into dst, rows of bpl bytes.
bool convertRows(const avifImage *image, const avifRGBImage &rgb, int y0, int y1, uchar *dst, qsizetype bpl)
{
    avifImage *view = avifImageCreateEmpty();
    const avifCropRect rect{0, uint32_t(y0), image->width, uint32_t(y1 - y0)};
    bool ok = view && avifImageSetViewRect(view, image, &rect) == AVIF_RESULT_OK;
    if (ok) {
        avifRGBImage part = rgb;
        part.height = uint32_t(y1 - y0);
        part.pixels = dst;
        part.rowBytes = uint32_t(bpl);
        ok = avifImageYUVToRGB(view, &part) == AVIF_RESULT_OK;
    }
    if (view)
        avifImageDestroy(view);
    return ok;
}

// YUV to RGB into the picture at base. Deep images have no fast converter in libavif, so they
// are converted in bands on the band pool, each straight into the picture. In 4:2:0 a band's
// first and last rows lack the chroma row beyond the band for the bilinear upsampling; a second
// pass converts four rows around each seam and puts back the two in the middle, so the result is
// the same as a conversion in one piece.
bool yuvToRgb(const avifImage *image, const avifRGBImage &rgb, uchar *base, qsizetype bpl)
{
    const int h = int(image->height);
    const int bands = image->depth > 8 ? qMin(avifMaxThreads(), h / 64) : 1;
    if (bands <= 1)
        return convertRows(image, rgb, 0, h, base, bpl);

    const int rowsPerBand = (((h + bands - 1) / bands) + 1) & ~1;  // even, for 4:2:0
    std::vector<std::function<bool()>> jobs;
    for (int y0 = 0; y0 < h; y0 += rowsPerBand) {
        const int y1 = qMin(h, y0 + rowsPerBand);
        jobs.push_back([=] { return convertRows(image, rgb, y0, y1, base + y0 * bpl, bpl); });
    }
    if (!runOnBandPool(jobs))
        return false;
    if (image->yuvFormat != AVIF_PIXEL_FORMAT_YUV420)
        return true;

    jobs.clear();
    for (int seam = rowsPerBand; seam < h; seam += rowsPerBand) {
        jobs.push_back([=] {
            const int a = seam - 2;
            const int b = qMin(h, seam + 2);
            QByteArray rows(bpl * (b - a), Qt::Uninitialized);
            uchar *scratch = reinterpret_cast<uchar *>(rows.data());
            if (!convertRows(image, rgb, a, b, scratch, bpl))
                return false;
            memcpy(base + (seam - 1) * bpl, scratch + bpl, size_t(bpl) * 2);
            return true;
        });
    }
    return runOnBandPool(jobs);
}

// The nearest matrix that libavif can convert, for one it cannot.
avifMatrixCoefficients nearestConvertibleMatrix(avifMatrixCoefficients mc)
{
    switch (mc) {
    case AVIF_MATRIX_COEFFICIENTS_BT2020_CL:
    case AVIF_MATRIX_COEFFICIENTS_ICTCP:
        // Constant luminance and ICtCp come with BT.2020 primaries: the usual approximation.
        return AVIF_MATRIX_COEFFICIENTS_BT2020_NCL;
    case AVIF_MATRIX_COEFFICIENTS_CHROMA_DERIVED_CL:
        return AVIF_MATRIX_COEFFICIENTS_CHROMA_DERIVED_NCL;
    default:
        // What libavif itself assumes for an unspecified matrix.
        return AVIF_MATRIX_COEFFICIENTS_BT601;
    }
}

// The conversion as the file asks, else the nearest one libavif supports: a picture that
// decoded is shown, never dropped for its matrix.
bool yuvToRgbOrNearest(const avifImage *image, const avifRGBImage &rgb, uchar *base, qsizetype bpl)
{
    if (yuvToRgb(image, rgb, base, bpl))
        return true;
    // A shallow copy: it shares the decoder's planes and is never destroyed.
    avifImage patched = *image;
    const avifMatrixCoefficients fallbacks[] = {nearestConvertibleMatrix(image->matrixCoefficients),
                                                AVIF_MATRIX_COEFFICIENTS_BT601};
    for (avifMatrixCoefficients mc : fallbacks) {
        if (mc == patched.matrixCoefficients)
            continue;
        patched.matrixCoefficients = mc;
        if (yuvToRgb(&patched, rgb, base, bpl))
            return true;
    }
    return false;
}

// Bytes a decode holds at its peak: libavif's planes (the codec's and, for grids and scaled
// items, the output's) and our picture with one transformed or scaled copy.
qint64 decodeBytes(const avifDecoder *decoder)
{
    const avifImage *image = decoder->image;
    const qint64 pixels = qint64(image->width) * qint64(image->height);
    const qint64 sample = image->depth > 8 ? 2 : 1;
    qint64 quarters = 4;  // luma
    switch (image->yuvFormat) {
    case AVIF_PIXEL_FORMAT_YUV444: quarters += 8; break;
    case AVIF_PIXEL_FORMAT_YUV422: quarters += 4; break;
    case AVIF_PIXEL_FORMAT_YUV420: quarters += 2; break;
    default: break;
    }
    if (decoder->alphaPresent)
        quarters += 4;
    const qint64 yuv = pixels * sample * quarters / 4;
    const qint64 rgb = pixels * (image->depth > 8 ? 8 : 4);
    return 2 * yuv + 2 * rgb;
}

qint64 decodeBudget()
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    return limit > 0 ? limit : QAVIFLimits::maxDecodeBytes;
}

// libavif gives every grid tile its own AV1 decoder with maxThreads threads: share one
// machine's worth among the tiles.
int decoderThreads(int tiles)
{
    return tiles > 1 ? qMax(1, avifMaxThreads() / tiles) : avifMaxThreads();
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
    return QIsoMediaFile::namesAvifBrand(QIsoMediaFile::ftypBrands(device));
}

bool QAVIFHandler::canRead() const
{
    if (m_state == State::Failed)
        return false;
    if (m_state == State::Parsed) {
        return m_cursor.next() < m_decoder->imageCount;
    }
    return canRead(device());
}

bool QAVIFHandler::ensureParsed() const
{
    if (m_state == State::NotParsed) {
        try {
            const_cast<QAVIFHandler *>(this)->parse();
        } catch (const std::exception &e) {
            qCWarning(lcCore) << "the AVIF file could not be parsed:" << e.what();
            const_cast<QAVIFHandler *>(this)->m_state = State::Failed;
        } catch (...) {
            qCWarning(lcCore) << "the AVIF file could not be parsed";
            const_cast<QAVIFHandler *>(this)->m_state = State::Failed;
        }
    }
    return m_state == State::Parsed;
}

bool QAVIFHandler::openDecoder(int tiles)
{
    if (m_decoder)
        avifDecoderDestroy(m_decoder);
    m_decoder = avifDecoderCreate();
    if (!m_decoder)
        return false;
    m_decoder->maxThreads = decoderThreads(tiles);
    // A viewer shows what it can: odd crop offsets, missing pixi or ispe boxes are accepted.
    m_decoder->strictFlags = AVIF_STRICT_DISABLED;
    m_decoder->ignoreExif = AVIF_TRUE;
    m_decoder->ignoreXMP = AVIF_TRUE;
    return avifDecoderSetIOMemory(m_decoder, reinterpret_cast<const uint8_t *>(m_data.constData()),
                                  size_t(m_data.size())) == AVIF_RESULT_OK
        && avifDecoderParse(m_decoder) == AVIF_RESULT_OK;
}

// libavif scales the decoded picture to the size the header claims, whatever size the AV1
// stream codes: a 64 x 64 picture claiming 16384 x 16384 would cost gigabytes. The first
// sample's sequence header gives the coded size (per tile for a grid).
bool QAVIFHandler::claimsFarMoreThanCoded(int tiles) const
{
    avifExtent extent{};
    if (avifDecoderNthImageMaxExtent(m_decoder, 0, &extent) != AVIF_RESULT_OK || extent.size == 0
        || extent.offset >= quint64(m_data.size()))
        return false;
    const qint64 available = qMin<qint64>(qint64(qMin<quint64>(extent.size, QAVIFLimits::maxSequenceHeaderSearch)),
                                          m_data.size() - qint64(extent.offset));
    const QSize coded = QAVIFBoxes::av1CodedSize(reinterpret_cast<const uchar *>(m_data.constData()) + extent.offset, available);
    if (!coded.isValid())
        return false;
    const qint64 claimed = qint64(m_decoder->image->width) * qint64(m_decoder->image->height);
    const qint64 codedArea = qint64(coded.width()) * coded.height() * qMax(1, tiles);
    return claimed > codedArea * QAVIFLimits::maxClaimedToCodedArea;
}

bool QAVIFHandler::parse()
{
    m_state = State::Failed;
    QIODevice *dev = device();
    if (!dev || !canRead(dev))
        return false;

    if (!QCodecDevice::readAll(dev, QAVIFLimits::maxFileBytes, QAVIFLimits::sequentialReadChunk, &m_data)
        || m_data.isEmpty())
        return false;

    const int tiles = QAVIFBoxes::gridTileCount(m_data);
    if (!openDecoder(tiles)) {
        // Costs nothing on files libavif takes; only a refused one is looked at again.
        QByteArray merged;
        if (!QAVIFBoxes::mergeIpmaBoxes(m_data, &merged))
            return false;
        m_data = merged;
        if (!openDecoder(tiles))
            return false;
    }
    if (m_decoder->imageCount < 1 || m_decoder->image->width == 0 || m_decoder->image->height == 0)
        return false;
    if (claimsFarMoreThanCoded(tiles))
        return false;

    m_state = State::Parsed;
    m_cursor.reset();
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
    if (!std::isfinite(left) || !std::isfinite(top) || std::abs(left) > QAVIFLimits::maxApertureOffset
        || std::abs(top) > QAVIFLimits::maxApertureOffset)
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
    // The pointer is taken once, here: bits() on every band thread would race on the detach check.
    if (!yuvToRgbOrNearest(image, rgb, result.bits(), result.bytesPerLine()))
        return QImage();

    QColorSpace cs;
    if (image->icc.size > 0 && image->icc.size < QAVIFLimits::maxIccBytes)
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
    // Refuse before decoding when the decode would pass the memory budget.
    if (decodeBytes(m_decoder) > decodeBudget())
        return false;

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
    // Nothing thrown below (a failed allocation in Qt or in our own buffers) leaves the plugin:
    // the frame is refused.
    try {
        if (!ensureParsed())
            return false;
        int index = 0;
        if (!m_cursor.take(m_decoder->imageCount, &index))
            return false;
        // A frame that fails is passed over: the next read goes on with the frame after it.
        QImage img;
        if (!decodeFrame(index, &img))
            return false;
        *image = std::move(img);
        return true;
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "an AVIF frame could not be read:" << e.what();
        return false;
    } catch (...) {
        qCWarning(lcCore) << "an AVIF frame could not be read";
        return false;
    }
}

namespace {
struct WriteError {
    QString text;
    bool outOfMemory = false;
};
thread_local WriteError lastWriteError;

bool failWrite(avifResult result, const char *detail = nullptr)
{
    QString text = QString::fromUtf8(avifResultToString(result));
    if (detail && *detail)
        text += QStringLiteral(": ") + QString::fromUtf8(detail);
    qCWarning(lcCore) << "the AVIF image could not be written:" << text;
    lastWriteError = {text, result == AVIF_RESULT_OUT_OF_MEMORY};
    return false;
}
} // namespace

QString QAVIFHandler::takeWriteError(bool *outOfMemory)
{
    const WriteError error = std::exchange(lastWriteError, WriteError());
    if (outOfMemory)
        *outOfMemory = error.outOfMemory;
    return error.text;
}

bool QAVIFHandler::write(const QImage &source)
{
    lastWriteError = WriteError();
    if (source.isNull() || !device() || !device()->isWritable())
        return false;
    try {
        // Where the still differs from a sequence frame: a quality of 90 when none is set, and
        // one avifEncoderWrite instead of per-frame adds with durations.
        const int quality = m_quality < 0 ? 90 : m_quality;
        avifImage *raw = nullptr;
        int prepared = AVIF_RESULT_OK;
        if (!QAVIFEncoder::toAvifImage(source, quality, &raw, &prepared))
            return failWrite(avifResult(prepared));
        std::unique_ptr<avifImage, ImageDeleter> avif(raw);
        std::unique_ptr<avifEncoder, EncoderDeleter> encoder(avifEncoderCreate());
        if (!encoder)
            return failWrite(AVIF_RESULT_OUT_OF_MEMORY);
        applyAvifQuality(encoder.get(), avifQualitySettings(quality));
        avifRWData output = AVIF_DATA_EMPTY;
        const avifResult r = avifEncoderWrite(encoder.get(), avif.get(), &output);
        bool ok = false;
        if (r == AVIF_RESULT_OK && output.size > 0)
            ok = device()->write(reinterpret_cast<const char *>(output.data), qint64(output.size)) == qint64(output.size);
        avifRWDataFree(&output);
        if (r != AVIF_RESULT_OK)
            return failWrite(r, encoder->diag.error);
        return ok;
    } catch (const std::bad_alloc &) {
        return failWrite(AVIF_RESULT_OUT_OF_MEMORY);
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "the AVIF image could not be written:" << e.what();
        lastWriteError = {QString::fromUtf8(e.what()), false};
        return false;
    } catch (...) {
        qCWarning(lcCore) << "the AVIF image could not be written";
        return false;
    }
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
    return ensureParsed() ? m_cursor.current() : 0;
}

bool QAVIFHandler::jumpToImage(int imageNumber)
{
    return ensureParsed() && m_cursor.jumpTo(imageNumber, m_decoder->imageCount);
}

bool QAVIFHandler::jumpToNextImage()
{
    return ensureParsed() && m_cursor.jumpToNext(m_decoder->imageCount);
}

int QAVIFHandler::frameDelay(int index) const
{
    avifImageTiming timing;
    if (avifDecoderNthImageTiming(m_decoder, uint32_t(index), &timing) != AVIF_RESULT_OK
        || timing.timescale == 0)
        return 0;
    const double ms = double(timing.durationInTimescales) * 1000.0 / double(timing.timescale);
    return ms > 0 && ms < QAVIFLimits::maxFrameDelayMs ? int(std::lround(ms)) : 0;
}

int QAVIFHandler::nextImageDelay() const
{
    if (!ensureParsed() || m_decoder->imageCount < 2)
        return 0;
    return frameDelay(m_cursor.current());
}

int QAVIFHandler::loopCount() const
{
    if (!ensureParsed())
        return 0;
    return m_decoder->imageCount > 1 ? -1 : 0;
}
