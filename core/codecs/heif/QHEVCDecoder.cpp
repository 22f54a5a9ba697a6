#include "core/codecs/heif/QHEVCDecoder.h"

#include "core/codecs/heif/QHEIFLimits.h"
#include "core/codecs/heif/QHEVCParameters.h"

#include <QThread>

#include <libde265/de265.h>
#include <libheif/heif.h>
#include <libheif/heif_plugin.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace {

std::atomic<bool> enabled{true};
std::atomic<qint64> decodeCount{0};

// Above libheif's own decoder, which says 100.
constexpr int priority = 120;

// Coded bytes worth one more thread: a tile of a phone's grid (which libheif already decodes
// beside its neighbours) gets one, a large single picture several.
constexpr size_t bytesPerThread = size_t(256) << 10;

struct Decoder {
    de265_decoder_context *context = nullptr;
    size_t bytes = 0;
    int units = 0;
    QByteArray pushed; // kept for a look at its slices before decoding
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

// Planes handed to libde265 zeroed: it leaves what damaged data never reaches as it found it,
// which would otherwise be whatever an earlier picture of the process left in that memory.
// Laid out as libde265's own allocator lays them out.
int zeroedPlanes(de265_decoder_context *, de265_image_spec *wanted, de265_image *image, void *)
{
    static_assert(alignof(std::max_align_t) >= 16, "libde265 takes its planes 16-byte aligned");
    const de265_chroma chroma = de265_get_chroma_format(image);
    const int planes = chroma == de265_chroma_mono ? 1 : 3;
    const int align = qMax(wanted->alignment, 1);
    for (int c = 0; c < 3; ++c) {
        if (c >= planes) {
            de265_set_image_plane(image, c, nullptr, 0, nullptr);
            continue;
        }
        const int shiftX = c > 0 && chroma != de265_chroma_444 ? 1 : 0;
        const int shiftY = c > 0 && chroma == de265_chroma_420 ? 1 : 0;
        const size_t width = size_t(wanted->width >> shiftX), height = size_t(wanted->height >> shiftY);
        const size_t stride = (width + size_t(align) - 1) / size_t(align) * size_t(align)
                              * size_t((de265_get_bits_per_pixel(image, c) + 7) / 8);
        void *memory = stride <= size_t(INT_MAX) ? std::calloc(height ? height : 1, stride) : nullptr;
        if (!memory) {
            for (int done = 0; done < c; ++done)
                std::free(de265_get_image_plane_user_data(image, done));
            for (int unset = 0; unset < 3; ++unset)
                de265_set_image_plane(image, unset, nullptr, 0, nullptr);
            return 0;
        }
        de265_set_image_plane(image, c, memory, int(stride), memory);
    }
    return 1;
}

void freePlanes(de265_decoder_context *, de265_image *image, void *)
{
    for (int c = 0; c < 3; ++c)
        std::free(de265_get_image_plane_user_data(image, c));
}

de265_image_allocation zeroedAllocation = {zeroedPlanes, freePlanes};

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
    de265_set_image_allocation_functions(decoder->context, &zeroedAllocation, nullptr);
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
// item's configuration, then the item's data. libde265 refuses an empty unit, which libheif's own
// decoder passes over.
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
        if (length == 0)
            continue;
        if (de265_push_NAL(decoder->context, p + at, int(length), 0, nullptr) != DE265_OK)
            return failure("libde265 refused an HEVC NAL unit");
        decoder->pushed.append(reinterpret_cast<const char *>(p + at - 4), qsizetype(length + 4));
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

// Whether libde265 reported damage while decoding: each warning is kept until read, and only
// those about threads say nothing of the picture.
const char *damage(de265_decoder_context *context)
{
    const char *first = nullptr;
    for (de265_error w = de265_get_warning(context); w != DE265_OK; w = de265_get_warning(context)) {
        if (!first && w != DE265_WARNING_NO_WPP_CANNOT_USE_MULTITHREADING
            && w != DE265_WARNING_NUMBER_OF_THREADS_LIMITED_TO_MAXIMUM)
            first = de265_get_error_text(w);
    }
    return first;
}

// Decodes the data pushed, handing each picture to take() while it is valid, in the loop of
// libheif's own decoder: it keeps the last picture it is handed, and passes over the one after
// each (libde265's queue drops it on the second release).
heif_error decodePictures(Decoder *decoder, const std::function<heif_error(const de265_image *)> &take)
{
    // Worker threads decode rows of coding blocks side by side (the encoders' default stream
    // layout). At least one, as libheif starts: libde265 decodes damaged rows differently on the
    // calling thread.
    const int threads = int(std::clamp<size_t>(decoder->bytes / bytesPerThread, 1,
                                               size_t(std::max(1, std::min(QHEIFLimits::maxDecoderThreads,
                                                                           QThread::idealThreadCount())))));
    // libde265's threads pass over the rows a slice cut short never reaches, and report nothing.
    bool cut = false;
    QHEVCParameters::Sequence sequence;
    QHEVCParameters::readUnits(decoder->pushed.constData(), decoder->pushed.size(), &sequence, &cut);
    if (cut)
        return failure("an HEVC slice ends before the rows it says it holds");
    decodeCount.fetch_add(1, std::memory_order_relaxed);
    if (de265_start_worker_threads(decoder->context, threads) != DE265_OK)
        return failure("libde265 could not start its threads");
    if (de265_flush_data(decoder->context) != DE265_OK)
        return failure("libde265 refused the end of the HEVC data");
    // Each call decodes one unit or hands out a picture; the bound only guards against a decoder
    // that stops making progress.
    const long long maxCalls = 4LL * decoder->units + 64;
    bool taken = false;
    de265_error stopped = DE265_OK;
    int more = 1;
    for (long long calls = 0; more && calls < maxCalls; ++calls) {
        more = 0;
        stopped = de265_decode(decoder->context, &more);
        if (stopped != DE265_OK)
            break;
        if (const de265_image *picture = de265_get_next_picture(decoder->context)) {
            const heif_error error = take(picture);
            if (error.code != heif_error_Ok)
                return error;
            taken = true;
            de265_release_next_picture(decoder->context);
        }
    }
    // A picture cut short decodes without an error: the damage shows only in the warnings.
    if (const char *damaged = damage(decoder->context))
        return failure(damaged);
    if (stopped != DE265_OK)
        return failure(de265_get_error_text(stopped));
    return taken ? ok() : failure("the HEVC data holds no picture");
}

heif_error decodeImage(void *data, heif_image **out)
{
    heif_image *last = nullptr;
    const heif_error error = decodePictures(static_cast<Decoder *>(data), [&last](const de265_image *picture) {
        heif_image *image = nullptr;
        const heif_error copied = copyPicture(picture, &image);
        if (copied.code == heif_error_Ok) {
            heif_image_release(last);
            last = image;
        }
        return copied;
    });
    if (error.code != heif_error_Ok) {
        heif_image_release(last);
        return error;
    }
    *out = last;
    return ok();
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

qint64 QHEVCDecoder::decodes()
{
    return decodeCount.load(std::memory_order_relaxed);
}

bool QHEVCDecoder::decodeUnits(const QByteArray &units, const std::function<bool(const Planes &)> &take, QString *reason)
{
    void *data = nullptr;
    heif_error error = newDecoder(&data);
    if (error.code == heif_error_Ok)
        error = pushData(data, units.constData(), size_t(units.size()));
    if (error.code == heif_error_Ok) {
        error = decodePictures(static_cast<Decoder *>(data), [&take](const de265_image *picture) {
            Planes p;
            p.width = de265_get_image_width(picture, 0);
            p.height = de265_get_image_height(picture, 0);
            p.chroma = int(chromaOf(de265_get_chroma_format(picture)));
            const int planes = p.chroma == heif_chroma_monochrome ? 1 : 3;
            p.bits = de265_get_bits_per_pixel(picture, 0);
            for (int c = 0; c < planes; ++c) {
                p.data[c] = de265_get_image_plane(picture, c, &p.stride[c]);
                if (de265_get_bits_per_pixel(picture, c) != p.bits)
                    p.bits = 0;
            }
            p.colour = colourOf(picture);
            return take(p) ? ok() : failure("the HEVC picture is not the one its parameters describe");
        });
    }
    if (data)
        freeDecoder(data);
    if (error.code != heif_error_Ok)
        *reason = QString::fromUtf8(error.message ? error.message : "unknown error");
    return error.code == heif_error_Ok;
}
