#include "core/codecs/heif/QHEVCDecoder.h"

#include "core/codecs/heif/QHEIFLimits.h"

#include <QThread>

#include <libde265/de265.h>
#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

namespace {

std::atomic<bool> enabled{true};

// Above libheif's own decoder, which says 100.
constexpr int priority = 120;

// Coded bytes worth one more thread: a tile of a phone's grid (which libheif already decodes
// beside its neighbours) stays on the calling thread, a large single picture gets several.
constexpr size_t bytesPerThread = size_t(256) << 10;

struct Decoder {
    de265_decoder_context *context = nullptr;
    size_t bytes = 0;
    int units = 0;
};

heif_error ok()
{
    return {heif_error_Ok, heif_suberror_Unspecified, "Success"};
}

heif_error failure(const char *message)
{
    return {heif_error_Decoder_plugin_error, heif_suberror_Unspecified, message};
}

const char *pluginName()
{
    return "Tarvelo libde265 decoder";
}

int supportsFormat(heif_compression_format format)
{
    return format == heif_compression_HEVC && enabled.load(std::memory_order_relaxed) ? priority : 0;
}

heif_error newDecoder(void **out)
{
    auto *decoder = new (std::nothrow) Decoder;
    if (!decoder)
        return failure("no memory for an HEVC decoder");
    decoder->context = de265_new_decoder();
    if (!decoder->context) {
        delete decoder;
        return failure("no memory for an HEVC decoder");
    }
    *out = decoder;
    return ok();
}

void freeDecoder(void *data)
{
    auto *decoder = static_cast<Decoder *>(data);
    de265_free_decoder(decoder->context);
    delete decoder;
}

// libheif hands over NAL units, each behind a 4-byte big-endian length: first the headers of the
// item's configuration, then the item's data.
heif_error pushData(void *data, const void *bytes, size_t size)
{
    auto *decoder = static_cast<Decoder *>(data);
    const auto *p = static_cast<const uint8_t *>(bytes);
    size_t at = 0;
    while (at < size) {
        if (size - at < 4)
            return failure("HEVC data ends inside a NAL unit's length");
        const size_t length = size_t(p[at]) << 24 | size_t(p[at + 1]) << 16 | size_t(p[at + 2]) << 8 | p[at + 3];
        at += 4;
        if (length > size - at || length > size_t(INT32_MAX))
            return failure("an HEVC NAL unit runs past its data");
        if (de265_push_NAL(decoder->context, p + at, int(length), 0, nullptr) != DE265_OK)
            return failure("libde265 refused an HEVC NAL unit");
        at += length;
        decoder->bytes += length;
        ++decoder->units;
    }
    return ok();
}

heif_chroma chromaOf(de265_chroma chroma)
{
    switch (chroma) {
    case de265_chroma_mono:
        return heif_chroma_monochrome;
    case de265_chroma_420:
        return heif_chroma_420;
    case de265_chroma_422:
        return heif_chroma_422;
    case de265_chroma_444:
        return heif_chroma_444;
    }
    return heif_chroma_undefined;
}

QHEVCDecoder::StreamColour colourOf(const de265_image *picture)
{
    return {int(de265_get_image_colour_primaries(picture)), int(de265_get_image_transfer_characteristics(picture)),
            int(de265_get_image_matrix_coefficients(picture)), de265_get_image_full_range_flag(picture) != 0};
}

// The stream's own colour description goes with the picture, as libheif's decoder does: libheif
// converts by it when the file carries none.
void attachColour(heif_image *image, const de265_image *picture)
{
    heif_color_profile_nclx *nclx = heif_nclx_color_profile_alloc();
    if (!nclx)
        return;
    const QHEVCDecoder::StreamColour colour = colourOf(picture);
    heif_nclx_color_profile_set_color_primaries(nclx, uint16_t(colour.primaries));
    heif_nclx_color_profile_set_transfer_characteristics(nclx, uint16_t(colour.transfer));
    heif_nclx_color_profile_set_matrix_coefficients(nclx, uint16_t(colour.matrix));
    nclx->full_range_flag = uint8_t(colour.fullRange);
    heif_image_set_nclx_color_profile(image, nclx);
    heif_nclx_color_profile_free(nclx);
}

heif_error copyPicture(const de265_image *picture, heif_image **out)
{
    const heif_chroma chroma = chromaOf(de265_get_chroma_format(picture));
    if (chroma == heif_chroma_undefined)
        return failure("an HEVC picture of unknown chroma format");
    const bool mono = chroma == heif_chroma_monochrome;
    heif_image *image = nullptr;
    heif_error error = heif_image_create(de265_get_image_width(picture, 0), de265_get_image_height(picture, 0),
                                         mono ? heif_colorspace_monochrome : heif_colorspace_YCbCr, chroma, &image);
    if (error.code != heif_error_Ok)
        return error;
    const heif_channel channels[] = {heif_channel_Y, heif_channel_Cb, heif_channel_Cr};
    for (int c = 0; c < (mono ? 1 : 3); ++c) {
        const int width = de265_get_image_width(picture, c);
        const int height = de265_get_image_height(picture, c);
        const int bits = de265_get_bits_per_pixel(picture, c);
        int sourceStride = 0;
        const uint8_t *source = de265_get_image_plane(picture, c, &sourceStride);
        if (width <= 0 || height <= 0 || bits <= 0 || bits > 16 || !source) {
            heif_image_release(image);
            return failure("an HEVC picture without a plane");
        }
        error = heif_image_add_plane(image, channels[c], width, height, bits);
        if (error.code != heif_error_Ok) {
            heif_image_release(image);
            return error;
        }
        int stride = 0;
        uint8_t *target = heif_image_get_plane(image, channels[c], &stride);
        const size_t rowBytes = size_t(width) * (bits > 8 ? 2 : 1);
        for (int y = 0; y < height; ++y)
            std::memcpy(target + size_t(y) * size_t(stride), source + size_t(y) * size_t(sourceStride), rowBytes);
    }
    attachColour(image, picture);
    *out = image;
    return ok();
}

// The one picture of the data pushed, or null with the error.
const de265_image *decodePicture(Decoder *decoder, heif_error *error)
{
    // Worker threads decode rows of coding blocks side by side (the encoders' default stream
    // layout); with none, the calling thread decodes.
    const int threads = int(std::min<size_t>(decoder->bytes / bytesPerThread,
                                             size_t(std::min(QHEIFLimits::maxDecoderThreads,
                                                             QThread::idealThreadCount()))));
    if (threads > 1 && de265_start_worker_threads(decoder->context, threads) != DE265_OK) {
        *error = failure("libde265 could not start its threads");
        return nullptr;
    }
    if (de265_flush_data(decoder->context) != DE265_OK) {
        *error = failure("libde265 refused the end of the HEVC data");
        return nullptr;
    }
    // Each call decodes one unit or hands out a picture; the bound only guards against a decoder
    // that stops making progress.
    const long long maxCalls = 4LL * decoder->units + 64;
    const de265_image *picture = nullptr;
    int more = 1;
    for (long long calls = 0; more && !picture && calls < maxCalls; ++calls) {
        if (de265_decode(decoder->context, &more) != DE265_OK)
            break;
        picture = de265_get_next_picture(decoder->context);
    }
    if (!picture)
        picture = de265_get_next_picture(decoder->context);
    if (!picture)
        *error = failure("the HEVC data holds no picture");
    return picture;
}

heif_error decodeImage(void *data, heif_image **out)
{
    heif_error error = ok();
    const de265_image *picture = decodePicture(static_cast<Decoder *>(data), &error);
    return picture ? copyPicture(picture, out) : error;
}

const heif_decoder_plugin plugin = [] {
    heif_decoder_plugin p{};
    p.plugin_api_version = 1;
    p.get_plugin_name = pluginName;
    p.does_support_format = supportsFormat;
    p.new_decoder = newDecoder;
    p.free_decoder = freeDecoder;
    p.push_data = pushData;
    p.decode_image = decodeImage;
    return p;
}();

} // namespace

void QHEVCDecoder::install()
{
    static std::once_flag once;
    std::call_once(once, [] { heif_register_decoder_plugin(&plugin); });
}

void QHEVCDecoder::setEnabled(bool on)
{
    enabled.store(on, std::memory_order_relaxed);
}

bool QHEVCDecoder::isEnabled()
{
    return enabled.load(std::memory_order_relaxed);
}

QHEVCDecoder::Picture::Picture() = default;

QHEVCDecoder::Picture::~Picture()
{
    if (m_decoder)
        freeDecoder(m_decoder);
}

bool QHEVCDecoder::Picture::decode(const QByteArray &units, QString *reason)
{
    if (m_decoder)
        return false;
    heif_error error = newDecoder(&m_decoder);
    if (error.code == heif_error_Ok)
        error = pushData(m_decoder, units.constData(), size_t(units.size()));
    if (error.code == heif_error_Ok)
        m_picture = decodePicture(static_cast<Decoder *>(m_decoder), &error);
    if (!m_picture)
        *reason = QString::fromUtf8(error.message ? error.message : "unknown error");
    return m_picture != nullptr;
}

int QHEVCDecoder::Picture::width() const
{
    return m_picture ? de265_get_image_width(static_cast<const de265_image *>(m_picture), 0) : 0;
}

int QHEVCDecoder::Picture::height() const
{
    return m_picture ? de265_get_image_height(static_cast<const de265_image *>(m_picture), 0) : 0;
}

int QHEVCDecoder::Picture::chroma() const
{
    return m_picture ? int(chromaOf(de265_get_chroma_format(static_cast<const de265_image *>(m_picture))))
                     : int(heif_chroma_undefined);
}

int QHEVCDecoder::Picture::bits() const
{
    const auto *picture = static_cast<const de265_image *>(m_picture);
    if (!picture)
        return 0;
    const int luma = de265_get_bits_per_pixel(picture, 0);
    const int planes = chroma() == heif_chroma_monochrome ? 1 : 3;
    for (int c = 1; c < planes; ++c) {
        if (de265_get_bits_per_pixel(picture, c) != luma)
            return 0;
    }
    return luma;
}

QHEVCDecoder::StreamColour QHEVCDecoder::Picture::colour() const
{
    return m_picture ? colourOf(static_cast<const de265_image *>(m_picture)) : StreamColour();
}

const uint8_t *QHEVCDecoder::Picture::plane(int channel, int *stride) const
{
    *stride = 0;
    if (!m_picture || channel < 0 || channel > 2)
        return nullptr;
    return de265_get_image_plane(static_cast<const de265_image *>(m_picture), channel, stride);
}
