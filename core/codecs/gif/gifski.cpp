#include "core/codecs/gif/gifski.h"

#include "core/model/IQSaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <gif_lib.h>
#include <libimagequant.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// GIF stores sides in 16 bits. The pixel limit keeps one frame's quantizer working set (about
// 16 bytes per pixel) and the queue of waiting frames within reach of an ordinary machine.
constexpr uint32_t kMaxSide = 65535;
constexpr uint64_t kMaxFramePixels = uint64_t(1) << 25;
// Frames that arrive ahead of their turn wait here, one byte per pixel.
constexpr uint64_t kMaxQueuedBytes = uint64_t(1) << 30;
// Presentation times beyond this (about 11 days) would overflow the centisecond arithmetic.
constexpr double kMaxTimestamp = 1.0e6;
constexpr int kMaxDelay = 65535;
constexpr int kSingleFrameDelay = 10;

struct QuantizedFrame {
    std::vector<GifByteType> indices;
    std::array<GifColorType, 256> palette{};
    int transparent = NO_TRANSPARENT_COLOR;
    int64_t centis = 0; // presentation time in centiseconds
};

#ifdef TQ_HAVE_GOMP
// libgomp's, declared here so that no OpenMP compile flag (and, with clang, no second OpenMP
// runtime) comes in with them.
extern "C" int omp_get_max_threads(void);
extern "C" void omp_set_num_threads(int);
#endif

// libgomp keeps the team size per calling thread: a quantizer given one thread opens no team,
// so no waiting threads spin on cores that other work holds. Without libgomp, nothing to set.
class QuantizerThreads
{
public:
    explicit QuantizerThreads([[maybe_unused]] int threads)
    {
#ifdef TQ_HAVE_GOMP
        if (threads > 0) {
            m_saved = omp_get_max_threads();
            omp_set_num_threads(threads);
        }
#endif
    }
    ~QuantizerThreads()
    {
#ifdef TQ_HAVE_GOMP
        if (m_saved > 0)
            omp_set_num_threads(m_saved);
#endif
    }
    QuantizerThreads(const QuantizerThreads &) = delete;
    QuantizerThreads &operator=(const QuantizerThreads &) = delete;

private:
    [[maybe_unused]] int m_saved = 0;
};

struct LiqDeleter {
    void operator()(liq_attr *a) const { liq_attr_destroy(a); }
    void operator()(liq_image *i) const { liq_image_destroy(i); }
    void operator()(liq_result *r) const { liq_result_destroy(r); }
};

// The caller's pixels as the quantizer asks for them, a row at a time: no copy of the frame is
// held beside the quantizer's own.
struct SourceRows {
    const unsigned char *pixels;
    uint32_t stride;
    bool argb32; // 32-bit 0xAARRGGBB words in the machine's byte order, else R, G, B, A bytes
    bool opaque; // the words' alpha is not read
};

// GIF has one transparent palette entry: alpha becomes all or nothing before quantizing, so
// the quantizer never spends entries on half-transparent colours.
void sourceRow(liq_color rowOut[], int row, int width, void *user)
{
    const auto *rows = static_cast<const SourceRows *>(user);
    const unsigned char *src = rows->pixels + size_t(row) * rows->stride;
    for (int x = 0; x < width; ++x, src += 4) {
        liq_color c;
        if (rows->argb32) {
            uint32_t word;
            std::memcpy(&word, src, 4);
            c = {uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word), rows->opaque ? uint8_t(255) : uint8_t(word >> 24)};
        } else {
            c = {src[0], src[1], src[2], src[3]};
        }
        rowOut[x] = c.a < 128 ? liq_color{0, 0, 0, 0} : liq_color{c.r, c.g, c.b, 255};
    }
}

int quantize(const GifskiSettings &settings, uint32_t width, uint32_t height, const SourceRows &rows,
             QuantizedFrame &out)
{
    const QuantizerThreads threads(settings.threads);
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    if (!attr)
        return GIFSKI_QUANT;
    // 7 is the quickest search that keeps every bit of the input: from 8 up the quantizer
    // posterizes it, and a few-colour frame no longer comes out exact.
    liq_set_speed(attr.get(), settings.fast ? 7 : 4);
    // One entry stays free for a transparent index (see below).
    liq_set_max_colors(attr.get(), 255);
    liq_set_quality(attr.get(), 0, std::clamp<int>(settings.quality, 1, 100));
    std::unique_ptr<liq_image, LiqDeleter> image(liq_image_create_custom(
        attr.get(), sourceRow, const_cast<SourceRows *>(&rows), int(width), int(height), 0));
    if (!image)
        return GIFSKI_QUANT;
    liq_result *rawResult = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &rawResult) != LIQ_OK || !rawResult)
        return GIFSKI_QUANT;
    std::unique_ptr<liq_result, LiqDeleter> result(rawResult);
    liq_set_dithering_level(result.get(), settings.fast ? 0.5f : 1.0f);

    out.indices.resize(size_t(width) * height);
    if (liq_write_remapped_image(result.get(), image.get(), out.indices.data(), out.indices.size()) != LIQ_OK)
        return GIFSKI_QUANT;
    const liq_palette *pal = liq_get_palette(result.get());
    if (!pal || pal->count == 0 || pal->count > 255)
        return GIFSKI_QUANT;

    // Every entry the quantizer left transparent folds into one transparent index.
    std::array<GifByteType, 256> remap{};
    for (unsigned i = 0; i < pal->count; ++i) {
        remap[i] = GifByteType(i);
        out.palette[i] = {pal->entries[i].r, pal->entries[i].g, pal->entries[i].b};
        if (pal->entries[i].a < 128) {
            if (out.transparent == NO_TRANSPARENT_COLOR) {
                out.transparent = int(i);
                out.palette[i] = {0, 0, 0};
            }
            remap[i] = GifByteType(out.transparent);
        }
    }
    if (out.transparent != NO_TRANSPARENT_COLOR) {
        for (GifByteType &index : out.indices)
            index = remap[index];
    } else {
        // Readers clear a disposed frame with that frame's transparent colour, or with the opaque
        // background colour when it has none; an unused index keeps the clearing transparent.
        out.transparent = int(pal->count);
    }
    return GIFSKI_OK;
}

} // namespace

struct gifski {
    GifskiSettings settings{};
    std::mutex mutex;
    // The output: a temporary file beside the target, or the caller's callback.
    std::unique_ptr<IQSaveFile> file;
    gifski_write_fn write = nullptr;
    void *writeUser = nullptr;
    bool writeFailed = false;
    GifFileType *gif = nullptr;
    // Frames not yet written, by frame number; a frame is written once its successor is known.
    std::map<uint32_t, QuantizedFrame> queue;
    uint64_t queuedBytes = 0;
    uint64_t nextNumber = 0; // lowest frame number not yet written
    uint64_t framesWritten = 0;
    int lastDelay = -1;
    int error = GIFSKI_OK; // first failure; the file is then abandoned

    ~gifski()
    {
        closeGif();
        if (file)
            file->cancelWriting();
    }

    bool hasOutput() const { return file || write; }

    bool outputFailed() const { return file ? file->error() != QFileDevice::NoError : writeFailed; }

    static int writeOut(GifFileType *gif, const GifByteType *bytes, int length)
    {
        auto *self = static_cast<gifski *>(gif->UserData);
        if (self->file) {
            const qint64 written = self->file->write(reinterpret_cast<const char *>(bytes), length);
            return written < 0 ? 0 : int(written);
        }
        if (length < 0 || self->write(size_t(length), bytes, self->writeUser) != 0) {
            self->writeFailed = true;
            return 0;
        }
        return length;
    }

    bool closeGif()
    {
        if (!gif)
            return true;
        int err = 0;
        const bool ok = EGifCloseFile(gif, &err) == GIF_OK;
        gif = nullptr;
        return ok;
    }

    int startGif()
    {
        int err = 0;
        gif = EGifOpen(this, writeOut, &err);
        if (!gif)
            return GIFSKI_GIF;
        EGifSetGifVersion(gif, true);
        if (EGifPutScreenDesc(gif, int(settings.width), int(settings.height), 8, 0, nullptr) != GIF_OK)
            return GIFSKI_GIF;
        if (settings.repeat >= 0) {
            static const GifByteType appId[] = "NETSCAPE2.0";
            const GifByteType loop[3] = {1, GifByteType(settings.repeat & 0xff),
                                         GifByteType((settings.repeat >> 8) & 0xff)};
            if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
                || EGifPutExtensionBlock(gif, 11, appId) != GIF_OK
                || EGifPutExtensionBlock(gif, 3, loop) != GIF_OK
                || EGifPutExtensionTrailer(gif) != GIF_OK)
                return GIFSKI_GIF;
        }
        return GIFSKI_OK;
    }

    int writeFrame(QuantizedFrame &frame, int delay)
    {
        if (!gif) {
            if (int rc = startGif())
                return rc;
        }
        GraphicsControlBlock gcb{};
        // Each frame is a whole picture: clearing it before the next one keeps transparent
        // pixels from showing the frame underneath.
        gcb.DisposalMode = DISPOSE_BACKGROUND;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delay;
        gcb.TransparentColor = frame.transparent;
        GifByteType ext[4];
        const size_t extLen = EGifGCBToExtension(&gcb, ext);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(extLen), ext) != GIF_OK)
            return GIFSKI_GIF;
        ColorMapObject *map = GifMakeMapObject(256, frame.palette.data());
        if (!map)
            return GIFSKI_GIF;
        const int rc = EGifPutImageDesc(gif, 0, 0, int(settings.width), int(settings.height), false, map);
        GifFreeMapObject(map);
        if (rc != GIF_OK)
            return GIFSKI_GIF;
        for (uint32_t y = 0; y < settings.height; ++y) {
            if (EGifPutLine(gif, frame.indices.data() + size_t(y) * settings.width, int(settings.width)) != GIF_OK)
                return GIFSKI_GIF;
        }
        if (outputFailed())
            return GIFSKI_WRITE_ZERO;
        ++framesWritten;
        lastDelay = delay;
        return GIFSKI_OK;
    }

    static int delayBetween(int64_t from, int64_t to)
    {
        // Both ends are rounded absolute times, so rounding never accumulates over frames.
        return int(std::clamp<int64_t>(to - from, 0, kMaxDelay));
    }

    // Writes every frame whose successor has arrived, in frame-number order.
    int flushReady()
    {
        for (;;) {
            auto it = queue.find(uint32_t(nextNumber));
            if (it == queue.end() || nextNumber + 1 > UINT32_MAX)
                return GIFSKI_OK;
            auto next = queue.find(uint32_t(nextNumber + 1));
            if (next == queue.end())
                return GIFSKI_OK;
            if (int rc = writeFrame(it->second, delayBetween(it->second.centis, next->second.centis)))
                return rc;
            queuedBytes -= it->second.indices.size();
            queue.erase(it);
            ++nextNumber;
        }
    }

    // At the end, frames left waiting (after a gap in the numbering) go out in order.
    int flushAll()
    {
        while (!queue.empty()) {
            auto it = queue.begin();
            auto next = std::next(it);
            int delay;
            if (next != queue.end())
                delay = delayBetween(it->second.centis, next->second.centis);
            else
                delay = lastDelay >= 0 ? lastDelay : kSingleFrameDelay;
            if (int rc = writeFrame(it->second, delay))
                return rc;
            queue.erase(it);
        }
        queuedBytes = 0;
        return GIFSKI_OK;
    }
};

extern "C" {

gifski *gifski_new(const GifskiSettings *settings)
{
    if (!settings || settings->width > kMaxSide || settings->height > kMaxSide)
        return nullptr;
    if (uint64_t(settings->width) * settings->height > kMaxFramePixels)
        return nullptr;
    auto *handle = new (std::nothrow) gifski;
    if (handle)
        handle->settings = *settings;
    return handle;
}

int gifski_set_file_output(gifski *handle, const char *destination_path)
{
    if (!handle || !destination_path)
        return GIFSKI_NULL_ARG;
    std::lock_guard<std::mutex> lock(handle->mutex);
    if (handle->hasOutput())
        return GIFSKI_INVALID_STATE;
    const QString path = QString::fromUtf8(destination_path);
    if (path.isEmpty())
        return GIFSKI_INVALID_INPUT;
    const QFileInfo info(path);
    if (info.isDir())
        return GIFSKI_INVALID_INPUT;
    if (!info.absoluteDir().exists())
        return GIFSKI_NOT_FOUND;
    // The frames go to a temporary file beside the target, renamed into place by finish.
    auto file = std::make_unique<IQSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return GIFSKI_PERMISSION_DENIED;
    handle->file = std::move(file);
    return GIFSKI_OK;
}

int gifski_set_write_callback(gifski *handle, gifski_write_fn write, void *user_data)
{
    if (!handle || !write)
        return GIFSKI_NULL_ARG;
    std::lock_guard<std::mutex> lock(handle->mutex);
    if (handle->hasOutput())
        return GIFSKI_INVALID_STATE;
    handle->write = write;
    handle->writeUser = user_data;
    return GIFSKI_OK;
}

static int addFrame(gifski *handle, uint32_t frame_number, uint32_t width, uint32_t height, uint32_t bytes_per_row,
                    const unsigned char *pixels, bool argb32, bool opaque, double presentation_timestamp)
{
    if (!handle || !pixels)
        return GIFSKI_NULL_ARG;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide
        || uint64_t(width) * height > kMaxFramePixels || bytes_per_row < uint64_t(width) * 4)
        return GIFSKI_INVALID_INPUT;
    if (!std::isfinite(presentation_timestamp) || presentation_timestamp < 0
        || presentation_timestamp > kMaxTimestamp)
        return GIFSKI_INVALID_INPUT;

    {
        std::lock_guard<std::mutex> lock(handle->mutex);
        if (!handle->hasOutput())
            return GIFSKI_INVALID_STATE;
        if (handle->error)
            return handle->error;
        // The first frame fixes a canvas size left open in the settings.
        if (handle->framesWritten == 0 && handle->queue.empty()) {
            if (handle->settings.width == 0)
                handle->settings.width = width;
            if (handle->settings.height == 0)
                handle->settings.height = height;
        }
        if (width != handle->settings.width || height != handle->settings.height)
            return GIFSKI_INVALID_INPUT;
        if (frame_number < handle->nextNumber || handle->queue.count(frame_number))
            return GIFSKI_INVALID_INPUT;
        if (handle->queuedBytes + uint64_t(width) * height > kMaxQueuedBytes)
            return GIFSKI_OTHER;
    }

    // Quantizing is the slow part; it runs outside the lock so several threads can feed one handle.
    QuantizedFrame frame;
    frame.centis = std::llround(presentation_timestamp * 100.0);
    if (int rc = quantize(handle->settings, width, height, SourceRows{pixels, bytes_per_row, argb32, opaque}, frame))
        return rc;

    std::lock_guard<std::mutex> lock(handle->mutex);
    if (handle->error)
        return handle->error;
    if (frame_number < handle->nextNumber || handle->queue.count(frame_number))
        return GIFSKI_INVALID_INPUT;
    if (handle->queuedBytes + frame.indices.size() > kMaxQueuedBytes)
        return GIFSKI_OTHER;
    handle->queuedBytes += frame.indices.size();
    handle->queue.emplace(frame_number, std::move(frame));
    if (int rc = handle->flushReady()) {
        handle->error = rc;
        return rc;
    }
    return GIFSKI_OK;
}

int gifski_add_frame_rgba_stride(gifski *handle, uint32_t frame_number, uint32_t width, uint32_t height,
                                 uint32_t bytes_per_row, const unsigned char *pixels,
                                 double presentation_timestamp)
{
    return addFrame(handle, frame_number, width, height, bytes_per_row, pixels, false, false, presentation_timestamp);
}

int gifski_add_frame_argb32_stride(gifski *handle, uint32_t frame_number, uint32_t width, uint32_t height,
                                   uint32_t bytes_per_row, const unsigned char *pixels, bool opaque,
                                   double presentation_timestamp)
{
    return addFrame(handle, frame_number, width, height, bytes_per_row, pixels, true, opaque, presentation_timestamp);
}

int gifski_finish(gifski *handle)
{
    if (!handle)
        return GIFSKI_NULL_ARG;
    std::unique_ptr<gifski> owner(handle);
    std::lock_guard<std::mutex> lock(handle->mutex);
    if (!handle->hasOutput())
        return GIFSKI_INVALID_STATE;
    if (handle->error)
        return handle->error;
    if (handle->framesWritten == 0 && handle->queue.empty())
        return GIFSKI_INVALID_STATE;
    if (int rc = handle->flushAll())
        return rc;
    if (!handle->closeGif() || handle->outputFailed())
        return GIFSKI_WRITE_ZERO;
    if (handle->file && !handle->file->commitChecked())
        return GIFSKI_WRITE_ZERO;
    handle->file.reset();
    return GIFSKI_OK;
}

void gifski_abort(gifski *handle)
{
    delete handle; // the unfinished temporary file goes with it
}

} // extern "C"
