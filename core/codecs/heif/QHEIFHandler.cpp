#include "core/codecs/heif/QHEIFHandler.h"

#include "core/CoreLogging.h"
#include "core/IQSimd.h"
#include "core/codecs/QCicpColorSpace.h"
#include "core/codecs/QCodecDevice.h"
#include "core/codecs/QIsoMediaFile.h"
#include "core/codecs/heif/QHEIFLimits.h"
#include "core/codecs/heif/QHEVCDecoder.h"
#include "core/codecs/heif/QHEVCParameters.h"

#include <QColorSpace>
#include <QFileDevice>
#include <QImageReader>
#include <QtEndian>

#include <libheif/heif.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

bool isHeifBrand(const char *p)
{
    static const char *const brands[] = {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
    return std::any_of(std::begin(brands), std::end(brands), [p](const char *b) { return qstrncmp(p, b, 4) == 0; });
}

struct ImageDeleter {
    void operator()(heif_image *image) const { heif_image_release(image); }
};
struct OptionsDeleter {
    void operator()(heif_decoding_options *options) const { heif_decoding_options_free(options); }
};

// libheif registers its decoders once per process and keeps them for every reader: no deinit
// follows, as another reader may start at any time.
void initLibheif()
{
    static std::once_flag once;
    std::call_once(once, [] {
        heif_init(nullptr);
        QHEVCDecoder::install();
    });
}

bool isDeep(int lumaBits)
{
    return lumaBits > 8;
}

QImage::Format formatFor(bool deep, bool alpha, bool premultiplied)
{
    if (deep) {
        if (!alpha)
            return QImage::Format_RGBX64;
        return premultiplied ? QImage::Format_RGBA64_Premultiplied : QImage::Format_RGBA64;
    }
    if (!alpha)
        return QImage::Format_RGB32;
    return premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
}

// Bytes a decode holds at its peak. libheif decodes into planes (4:4:4 at worst), turns or
// mirrors them into a second set, and converts them into its interleaved RGB picture; ours is
// filled from that once its planes are gone.
qint64 decodeBytes(qint64 pixels, bool deep, bool alpha)
{
    const qint64 planes = pixels * (deep ? 2 : 1) * (alpha ? 4 : 3);
    const qint64 ours = pixels * (deep ? 8 : 4);
    return planes + qMax(planes, ours);
}

qint64 decodeBudget()
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
    return limit > 0 ? limit : QHEIFLimits::maxDecodeBytes;
}

QString errorText(const heif_error &error)
{
    return QString::fromUtf8(error.message ? error.message : "unknown error");
}

// Spreads samples of the given depth over 16 bits; a stray sample above the depth is clamped.
inline quint16 widen(quint16 v, quint32 max)
{
    return quint16((qMin<quint32>(v, max) * 65535u + max / 2) / max);
}

// Premultiplied colour above its alpha is clamped to it: Qt's premultiplied formats take
// r, g, b <= a for granted, and un-premultiplying more would wrap.
void copyRows(const uint8_t *plane, int stride, int bits, bool deep, bool alpha, bool premultiplied, QImage *out)
{
    const int w = out->width();
    for (int y = 0; y < out->height(); ++y) {
        const uint8_t *src = plane + qsizetype(y) * stride;
        if (!deep) {
            auto *dst = reinterpret_cast<QRgb *>(out->scanLine(y));
            if (alpha) {
                if (premultiplied) {
                    for (int x = 0; x < w; ++x, src += 4) {
                        const uint8_t a = src[3];
                        dst[x] = qRgba(qMin(src[0], a), qMin(src[1], a), qMin(src[2], a), a);
                    }
                } else {
                    for (int x = 0; x < w; ++x, src += 4)
                        dst[x] = qRgba(src[0], src[1], src[2], src[3]);
                }
            } else {
                for (int x = 0; x < w; ++x, src += 3)
                    dst[x] = qRgb(src[0], src[1], src[2]);
            }
            continue;
        }
        const quint32 max = (quint32(1) << bits) - 1;
        auto *dst = reinterpret_cast<QRgba64 *>(out->scanLine(y));
        const int channels = alpha ? 4 : 3;
        for (int x = 0; x < w; ++x, src += 2 * channels) {
            const quint16 r = widen(qFromLittleEndian<quint16>(src), max);
            const quint16 g = widen(qFromLittleEndian<quint16>(src + 2), max);
            const quint16 b = widen(qFromLittleEndian<quint16>(src + 4), max);
            const quint16 a = alpha ? widen(qFromLittleEndian<quint16>(src + 6), max) : quint16(65535);
            if (premultiplied)
                dst[x] = QRgba64::fromRgba64(qMin(r, a), qMin(g, a), qMin(b, a), a);
            else
                dst[x] = QRgba64::fromRgba64(r, g, b, a);
        }
    }
}

// The file's ICC profile, else its nclx codes (from the colr box, else from the stream: the one
// the decoder saw when libheif has not kept it on the picture).
QColorSpace colorSpaceOf(const heif_image_handle *handle, const heif_image *image,
                         const QHEVCDecoder::StreamColour *stream = nullptr)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    if (type == heif_color_profile_type_rICC || type == heif_color_profile_type_prof) {
        const size_t size = heif_image_handle_get_raw_color_profile_size(handle);
        if (size > 0 && size <= QHEIFLimits::maxIccBytes) {
            QByteArray icc(qsizetype(size), Qt::Uninitialized);
            if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code == heif_error_Ok) {
                const QColorSpace cs = QColorSpace::fromIccProfile(icc);
                if (cs.isValid())
                    return cs;
            }
        }
    }
    // libheif allocates the profile before it checks its codes: one it refuses is ours to free.
    heif_color_profile_nclx *nclx = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &nclx).code != heif_error_Ok || !nclx) {
        heif_nclx_color_profile_free(nclx);
        nclx = nullptr;
        if (stream) {
            const QColorSpace cs = colorSpaceFromCicp(stream->primaries, stream->transfer);
            return cs.isValid() ? cs : QColorSpace(QColorSpace::SRgb);
        }
        if (image && heif_image_get_nclx_color_profile(image, &nclx).code != heif_error_Ok) {
            heif_nclx_color_profile_free(nclx);
            nclx = nullptr;
        }
    }
    QColorSpace cs;
    if (nclx) {
        cs = colorSpaceFromCicp(int(nclx->color_primaries), int(nclx->transfer_characteristics));
        heif_nclx_color_profile_free(nclx);
    }
    return cs.isValid() ? cs : QColorSpace(QColorSpace::SRgb);
}

std::atomic<bool> ownConversion{true};
std::atomic<qint64> ownConversionCount{0};

// libheif 1.15's step from 8-bit YCbCr to RGB, to the bit, so a picture reads the same whichever
// makes it: float sums in its order, each truncated after adding a half, chroma from the nearest
// sample, limited range stretched by its factors. Ours writes straight into the picture, where
// libheif copies the planes, makes planar RGB, then interleaved RGB, and we copy that.
struct YCbCrFactors {
    float rCr = 0, gCb = 0, gCr = 0, bCb = 0;
    bool fullRange = true;
};

// The matrices whose factors libheif works out as below; others are left to libheif.
bool factorsFor(int matrix, bool fullRange, YCbCrFactors *out)
{
    float kr = 0, kb = 0;
    switch (matrix) {
    case 1:
        kr = 0.2126f, kb = 0.0722f;
        break;
    case 4:
        kr = 0.30f, kb = 0.11f;
        break;
    case 5:
    case 6:
        kr = 0.299f, kb = 0.114f;
        break;
    case 7:
        kr = 0.212f, kb = 0.087f;
        break;
    case 9:
    case 10:
        kr = 0.2627f, kb = 0.0593f;
        break;
    case 2:
    case 3:
        // Unspecified: libheif's fixed BT.601 figures, which differ from the worked-out ones.
        *out = {1.402f, -0.344136f, -0.714136f, 1.772f, fullRange};
        return true;
    default:
        return false;
    }
    out->rCr = 2 * (-kr + 1);
    out->gCb = 2 * kb * (-kb + 1) / (kb + kr - 1);
    out->gCr = 2 * kr * (-kr + 1) / (kb + kr - 1);
    out->bCb = 2 * (-kb + 1);
    out->fullRange = fullRange;
    return true;
}

inline quint32 clampedChannel(float v)
{
    const int t = int(v);
    return quint32(t < 0 ? 0 : (t > 255 ? 255 : t));
}

#ifdef TQ_SSE2
// Eight pixels at a time with the same float operations in the same order; the saturating packs
// clamp exactly as the plain loop does after truncating (which still takes each row's last few).
int convertRowSse2(const uint8_t *ys, const uint8_t *cbs, const uint8_t *crs, int w, int xShift,
                   const YCbCrFactors &k, QRgb *dst)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i offset = _mm_set1_epi32(128);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 black = _mm_set1_ps(16.0f), lumaScale = _mm_set1_ps(1.1689f), chromaScale = _mm_set1_ps(1.1429f);
    const __m128 rCr = _mm_set1_ps(k.rCr), gCb = _mm_set1_ps(k.gCb), gCr = _mm_set1_ps(k.gCr), bCb = _mm_set1_ps(k.bCb);
    const __m128i opaque = _mm_set1_epi8(char(0xff));
    auto widen = [&](__m128i bytes16, bool high) {
        return high ? _mm_unpackhi_epi16(bytes16, zero) : _mm_unpacklo_epi16(bytes16, zero);
    };
    auto chromaOf = [&](__m128i c32) {
        const __m128 c = _mm_cvtepi32_ps(_mm_sub_epi32(c32, offset));
        return k.fullRange ? c : _mm_mul_ps(c, chromaScale);
    };
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        __m128i y16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(ys + x)), zero);
        __m128i cb16, cr16;
        if (xShift) {
            int cb4 = 0, cr4 = 0;
            std::memcpy(&cb4, cbs + x / 2, 4);
            std::memcpy(&cr4, crs + x / 2, 4);
            const __m128i cb8 = _mm_cvtsi32_si128(cb4), cr8 = _mm_cvtsi32_si128(cr4);
            cb16 = _mm_unpacklo_epi8(_mm_unpacklo_epi8(cb8, cb8), zero);
            cr16 = _mm_unpacklo_epi8(_mm_unpacklo_epi8(cr8, cr8), zero);
        } else {
            cb16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(cbs + x)), zero);
            cr16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(crs + x)), zero);
        }
        __m128i r[2], g[2], b[2];
        for (int half4 = 0; half4 < 2; ++half4) {
            __m128 l = _mm_cvtepi32_ps(widen(y16, half4 != 0));
            if (!k.fullRange)
                l = _mm_mul_ps(_mm_sub_ps(l, black), lumaScale);
            const __m128 cb = chromaOf(widen(cb16, half4 != 0));
            const __m128 cr = chromaOf(widen(cr16, half4 != 0));
            r[half4] = _mm_cvttps_epi32(_mm_add_ps(_mm_add_ps(_mm_mul_ps(rCr, cr), l), half));
            g[half4] = _mm_cvttps_epi32(
                _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(gCb, cb), l), _mm_mul_ps(gCr, cr)), half));
            b[half4] = _mm_cvttps_epi32(_mm_add_ps(_mm_add_ps(_mm_mul_ps(bCb, cb), l), half));
        }
        const __m128i r8 = _mm_packus_epi16(_mm_packs_epi32(r[0], r[1]), zero);
        const __m128i g8 = _mm_packus_epi16(_mm_packs_epi32(g[0], g[1]), zero);
        const __m128i b8 = _mm_packus_epi16(_mm_packs_epi32(b[0], b[1]), zero);
        // Memory order of RGB32 on a little-endian machine: blue, green, red, 0xff.
        const __m128i bg = _mm_unpacklo_epi8(b8, g8);
        const __m128i ra = _mm_unpacklo_epi8(r8, opaque);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x), _mm_unpacklo_epi16(bg, ra));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x + 4), _mm_unpackhi_epi16(bg, ra));
    }
    return x;
}
#endif

// Chroma samples cover 1 << xShift pixels across and 1 << yShift down.
void convertYCbCr(const uint8_t *const planes[3], const int strides[3], int xShift, int yShift,
                  const YCbCrFactors &k, QImage *out)
{
    // Each product depends on one sample: made once for its 256 values, the same floats.
    float luma[256], red[256], greenCb[256], greenCr[256], blue[256];
    for (int v = 0; v < 256; ++v) {
        luma[v] = k.fullRange ? float(v) : (float(v) - 16.0f) * 1.1689f;
        const float c = k.fullRange ? float(v - 128) : float(v - 128) * 1.1429f;
        red[v] = k.rCr * c;
        greenCb[v] = k.gCb * c;
        greenCr[v] = k.gCr * c;
        blue[v] = k.bCb * c;
    }
    const int w = out->width();
    for (int y = 0; y < out->height(); ++y) {
        const uint8_t *ys = planes[0] + qsizetype(y) * strides[0];
        const uint8_t *cbs = planes[1] + qsizetype(y >> yShift) * strides[1];
        const uint8_t *crs = planes[2] + qsizetype(y >> yShift) * strides[2];
        auto *dst = reinterpret_cast<QRgb *>(out->scanLine(y));
        int x = 0;
#if defined(TQ_SSE2) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        x = convertRowSse2(ys, cbs, crs, w, xShift, k, dst);
#endif
        for (; x < w; ++x) {
            const float l = luma[ys[x]];
            const uint8_t cb = cbs[x >> xShift], cr = crs[x >> xShift];
            const quint32 r = clampedChannel(red[cr] + l + 0.5f);
            const quint32 g = clampedChannel(greenCb[cb] + l + greenCr[cr] + 0.5f);
            const quint32 b = clampedChannel(blue[cb] + l + 0.5f);
            dst[x] = 0xff000000u | r << 16 | g << 8 | b;
        }
    }
}

QString deviceName(const QIODevice *device)
{
    const auto *file = qobject_cast<const QFileDevice *>(device);
    return file ? file->fileName() : QStringLiteral("(a stream)");
}

} // namespace

void QHEIFHandler::ContextDeleter::operator()(heif_context *context) const
{
    heif_context_free(context);
}

void QHEIFHandler::HandleDeleter::operator()(heif_image_handle *handle) const
{
    heif_image_handle_release(handle);
}

QHEIFHandler::QHEIFHandler() = default;

// The handle goes before the context it came from.
QHEIFHandler::~QHEIFHandler()
{
    m_handle.reset();
    m_context.reset();
}

bool QHEIFHandler::canRead(QIODevice *device)
{
    const QList<QByteArray> brands = QIsoMediaFile::ftypBrands(device);
    // An AVIF lists mif1 too: it is the AVIF reader's.
    if (QIsoMediaFile::namesAvifBrand(brands))
        return false;
    return std::any_of(brands.begin(), brands.end(), [](const QByteArray &b) { return isHeifBrand(b.constData()); });
}

bool QHEIFHandler::canRead() const
{
    if (m_state == State::Failed)
        return false;
    if (m_state == State::Parsed)
        return nextIndex() < int(m_ids.size());
    if (canRead(device()))
        return true;
    // Qt drops a handler chosen by the file's name when it cannot read the content, and tries the
    // other readers: the file may still be read, so this is no warning.
    qCInfo(lcCore).noquote() << "not a HEIF file, whatever its name:" << deviceName(device());
    return false;
}

void QHEIFHandler::refuse(const QString &reason) const
{
    qCWarning(lcCore).noquote() << "HEIF picture not read:" << deviceName(device()) << reason;
}

bool QHEIFHandler::ensureParsed() const
{
    if (m_state == State::NotParsed) {
        auto *self = const_cast<QHEIFHandler *>(this);
        try {
            self->parse();
        } catch (...) {
            self->m_state = State::Failed;
            refuse(QStringLiteral("out of memory while parsing"));
        }
    }
    return m_state == State::Parsed;
}

bool QHEIFHandler::parse()
{
    m_state = State::Failed;
    if (!device()) {
        refuse(QStringLiteral("no device"));
        return false;
    }
    if (!canRead(device())) {
        refuse(QStringLiteral("no HEIF brand in a leading ftyp box"));
        return false;
    }
    if (!QCodecDevice::readAll(device(), QHEIFLimits::maxFileBytes, QHEIFLimits::sequentialReadChunk, &m_data)) {
        refuse(QStringLiteral("the file is larger than %1 bytes").arg(QHEIFLimits::maxFileBytes));
        return false;
    }

    // The boxes are read as libheif will read them, and derived and coded pictures checked,
    // before libheif sees the file.
    QString derivedReason;
    if (!m_derived.read(m_data, &derivedReason)) {
        refuse(derivedReason);
        return false;
    }
    auto tooMany = [this](qsizetype pictures) {
        if (pictures <= QHEIFLimits::maxImages)
            return false;
        refuse(QStringLiteral("the file holds %1 pictures, more than the %2 read from one file")
                   .arg(pictures)
                   .arg(QHEIFLimits::maxImages));
        return true;
    };
    if (tooMany(m_derived.pictureCount()))
        return false;

    initLibheif();
    m_context.reset(heif_context_alloc());
    if (!m_context) {
        refuse(QStringLiteral("libheif has no memory for a context"));
        return false;
    }
    // libheif refuses a side equal to its limit.
    heif_context_set_maximum_image_size_limit(m_context.get(), QHEIFLimits::maxSide + 1);
    heif_context_set_max_decoding_threads(m_context.get(), QHEIFLimits::maxTileThreads);
    const heif_error error = heif_context_read_from_memory_without_copy(m_context.get(), m_data.constData(),
                                                                        size_t(m_data.size()), nullptr);
    if (error.code != heif_error_Ok) {
        refuse(errorText(error));
        return false;
    }

    const int count = heif_context_get_number_of_top_level_images(m_context.get());
    if (count <= 0) {
        refuse(QStringLiteral("the file holds no picture"));
        return false;
    }
    std::vector<heif_item_id> ids(static_cast<size_t>(count));
    const int listed = heif_context_get_list_of_top_level_image_IDs(m_context.get(), ids.data(), int(ids.size()));
    ids.resize(size_t(qBound(0, listed, int(ids.size()))));
    heif_item_id primary = 0;
    if (heif_context_get_primary_image_ID(m_context.get(), &primary).code != heif_error_Ok)
        primary = 0;
    // A grid's tiles and an overlay's layers are parts of another picture, not pictures of their own.
    ids.erase(std::remove_if(ids.begin(), ids.end(),
                             [this, primary](heif_item_id id) { return id != primary && m_derived.isInput(id); }),
              ids.end());
    if (tooMany(qsizetype(ids.size())))
        return false;
    const auto at = std::find(ids.begin(), ids.end(), primary);
    if (at != ids.end())
        std::rotate(ids.begin(), at, at + 1);
    if (ids.empty()) {
        refuse(QStringLiteral("the file lists no picture"));
        return false;
    }
    m_ids.assign(ids.begin(), ids.end());
    m_state = State::Parsed;
    m_cursor.reset();
    return true;
}

heif_image_handle *QHEIFHandler::handle(int index) const
{
    if (index < 0 || index >= int(m_ids.size()))
        return nullptr;
    if (index != m_handleIndex) {
        m_handle.reset();
        m_handleIndex = index;
        heif_image_handle *h = nullptr;
        const heif_error error = heif_context_get_image_handle(m_context.get(), m_ids[size_t(index)], &h);
        if (error.code != heif_error_Ok || !h) {
            refuse(QStringLiteral("picture %1: %2").arg(index).arg(errorText(error)));
            return nullptr;
        }
        m_handle.reset(h);
    }
    return m_handle.get();
}

QImage::Format QHEIFHandler::outputFormat(int index) const
{
    const heif_image_handle *h = handle(index);
    if (!h)
        return QImage::Format_Invalid;
    const bool alpha = heif_image_handle_has_alpha_channel(h);
    const bool premultiplied = alpha && heif_image_handle_is_premultiplied_alpha(h);
    return formatFor(isDeep(heif_image_handle_get_luma_bits_per_pixel(h)), alpha, premultiplied);
}

bool QHEIFHandler::decode(int index, QImage *out)
{
    heif_image_handle *h = handle(index);
    if (!h)
        return false;
    const qint64 w = heif_image_handle_get_width(h);
    const qint64 hgt = heif_image_handle_get_height(h);
    // A derived picture's tiles or layers may be larger than what it shows.
    const qint64 storedPixels = qMax(qint64(heif_image_handle_get_ispe_width(h)) * heif_image_handle_get_ispe_height(h),
                                     m_derived.largestPixels(m_ids[size_t(index)]));
    if (w <= 0 || hgt <= 0) {
        refuse(QStringLiteral("picture %1 has no size").arg(index));
        return false;
    }
    if (w * hgt > QHEIFLimits::maxPixels || storedPixels > QHEIFLimits::maxPixels) {
        refuse(QStringLiteral("picture %1 (%2 x %3) has more than %4 pixels").arg(index).arg(w).arg(hgt).arg(QHEIFLimits::maxPixels));
        return false;
    }
    const int lumaBits = heif_image_handle_get_luma_bits_per_pixel(h);
    const bool deep = isDeep(lumaBits);
    const bool alpha = heif_image_handle_has_alpha_channel(h);
    // Refused before decoding when the decode would pass the memory budget.
    const qint64 bytes = decodeBytes(qMax(w * hgt, storedPixels), deep, alpha);
    if (bytes > decodeBudget()) {
        refuse(QStringLiteral("decoding picture %1 (%2 x %3) would take %4 MB, more than the %5 MB allowed")
                   .arg(index).arg(w).arg(hgt).arg(bytes >> 20).arg(decodeBudget() >> 20));
        return false;
    }

    const heif_chroma chroma = deep ? (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE)
                                    : (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB);
    std::unique_ptr<heif_decoding_options, OptionsDeleter> options(heif_decoding_options_alloc());
    if (!options) {
        refuse(QStringLiteral("libheif has no memory for its options"));
        return false;
    }
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 0;
    if (!deep && !alpha) {
        switch (decodeOwn(index, h, out)) {
        case Direct::Done:
            return true;
        case Direct::Failed:
            return false;
        case Direct::NotTaken:
            break;
        }
    }
    heif_image *raw = nullptr;
    const heif_error error = heif_decode_image(h, &raw, heif_colorspace_RGB, chroma, options.get());
    std::unique_ptr<heif_image, ImageDeleter> image(raw);
    if (error.code != heif_error_Ok || !image) {
        refuse(QStringLiteral("picture %1: %2").arg(index).arg(errorText(error)));
        return false;
    }

    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int iw = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int ih = heif_image_get_height(image.get(), heif_channel_interleaved);
    const int bits = heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved);
    const int pixelBytes = (deep ? 2 : 1) * (alpha ? 4 : 3);
    if (!plane || iw <= 0 || ih <= 0 || qint64(iw) * ih > QHEIFLimits::maxPixels || stride < qint64(iw) * pixelBytes
        || (deep && (bits <= 8 || bits > 16))) {
        refuse(QStringLiteral("picture %1 decoded to no usable pixels").arg(index));
        return false;
    }
    // Alpha as the file stores it: premultiplied only when the file says so.
    const bool premultiplied = alpha && heif_image_is_premultiplied_alpha(image.get());
    QImage result;
    if (!allocateImage(QSize(iw, ih), formatFor(deep, alpha, premultiplied), &result)) {
        refuse(QStringLiteral("picture %1 (%2 x %3) passes the reader's allocation limit").arg(index).arg(iw).arg(ih));
        return false;
    }
    copyRows(plane, stride, bits, deep, alpha, premultiplied, &result);
    result.setColorSpace(colorSpaceOf(h, image.get()));
    *out = std::move(result);
    return true;
}

QHEIFHandler::Direct QHEIFHandler::decodeOwn(int index, heif_image_handle *h, QImage *out)
{
    // libheif 1.15 turns every picture it decodes from YCbCr to RGB and back when asked for
    // YCbCr, so a plain picture is decoded here with the same decoder and converted once.
    QByteArray units;
    if (!ownConversion.load(std::memory_order_relaxed) || !QHEVCDecoder::isEnabled()
        || heif_image_handle_get_luma_bits_per_pixel(h) != 8 || heif_image_handle_get_chroma_bits_per_pixel(h) != 8
        || !m_derived.plainCodedUnits(m_ids[size_t(index)], m_data, &units))
        return Direct::NotTaken;
    // Told from the stream's parameters before anything decodes: what is not converted here (a
    // grey or deeper picture, a stored size other than the file says, a matrix not reproduced
    // here, parameters that cannot be read) is left to libheif, which decodes it once.
    QHEVCParameters::Sequence sequence;
    YCbCrFactors factors;
    const int w = heif_image_handle_get_width(h), hgt = heif_image_handle_get_height(h);
    if (!QHEVCParameters::readUnits(units.constData(), units.size(), &sequence) || sequence.chroma < 1
        || sequence.chroma > 3 || sequence.lumaBits != 8 || sequence.chromaBits != 8 || sequence.width != w
        || sequence.height != hgt || !factorsFor(sequence.matrix, sequence.fullRange, &factors))
        return Direct::NotTaken;
    const int chroma = sequence.chroma == 1 ? heif_chroma_420 : (sequence.chroma == 2 ? heif_chroma_422 : heif_chroma_444);
    const int xShift = chroma == heif_chroma_444 ? 0 : 1;
    const int yShift = chroma == heif_chroma_420 ? 1 : 0;
    QImage result;
    if (!allocateImage(QSize(w, hgt), QImage::Format_RGB32, &result)) {
        refuse(QStringLiteral("picture %1 (%2 x %3) passes the reader's allocation limit").arg(index).arg(w).arg(hgt));
        return Direct::Failed;
    }
    QHEVCDecoder::StreamColour colour;
    QString reason;
    const bool decoded = QHEVCDecoder::decodeUnits(units, [&](const QHEVCDecoder::Planes &p) {
        // The decoded picture is checked against what the parameters said, not taken for it.
        if (p.width != w || p.height != hgt || p.chroma != chroma || p.bits != 8
            || p.colour.matrix != sequence.matrix || p.colour.fullRange != sequence.fullRange)
            return false;
        for (int c = 0; c < 3; ++c) {
            if (!p.data[c] || p.stride[c] < (c == 0 ? w : ((w - 1) >> xShift) + 1))
                return false;
        }
        convertYCbCr(p.data, p.stride, xShift, yShift, factors, &result);
        colour = p.colour;
        return true;
    }, &reason);
    // A damaged picture is refused here rather than decoded again by libheif.
    if (!decoded) {
        refuse(QStringLiteral("picture %1: %2").arg(index).arg(reason));
        return Direct::Failed;
    }
    result.setColorSpace(colorSpaceOf(h, nullptr, &colour));
    ownConversionCount.fetch_add(1, std::memory_order_relaxed);
    *out = std::move(result);
    return Direct::Done;
}

void QHEIFHandler::setOwnConversion(bool on)
{
    ownConversion.store(on, std::memory_order_relaxed);
}

qint64 QHEIFHandler::ownConversions()
{
    return ownConversionCount.load(std::memory_order_relaxed);
}

bool QHEIFHandler::read(QImage *image)
{
    // Nothing thrown below (a failed allocation in Qt or in our own buffers) leaves the plugin.
    try {
        if (!ensureParsed())
            return false;
        int index = 0;
        if (!m_cursor.take(int(m_ids.size()), &index))
            return false;
        QImage img;
        if (!decode(index, &img))
            return false;
        *image = std::move(img);
        return true;
    } catch (...) {
        refuse(QStringLiteral("out of memory while decoding"));
        return false;
    }
}

QVariant QHEIFHandler::option(ImageOption option) const
{
    switch (option) {
    case Size: {
        if (!ensureParsed())
            return QVariant();
        const heif_image_handle *h = handle(nextIndex());
        return h ? QVariant(QSize(heif_image_handle_get_width(h), heif_image_handle_get_height(h))) : QVariant();
    }
    case ImageFormat:
        return ensureParsed() ? QVariant(outputFormat(nextIndex())) : QVariant();
    case ImageTransformation:
        // libheif has applied the file's own boxes already.
        return int(TransformationNone);
    default:
        return QVariant();
    }
}

bool QHEIFHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ImageFormat || option == ImageTransformation;
}

int QHEIFHandler::imageCount() const
{
    return ensureParsed() ? int(m_ids.size()) : 0;
}

int QHEIFHandler::currentImageNumber() const
{
    return ensureParsed() ? m_cursor.current() : 0;
}

bool QHEIFHandler::jumpToImage(int imageNumber)
{
    return ensureParsed() && m_cursor.jumpTo(imageNumber, int(m_ids.size()));
}

bool QHEIFHandler::jumpToNextImage()
{
    return ensureParsed() && m_cursor.jumpToNext(int(m_ids.size()));
}
