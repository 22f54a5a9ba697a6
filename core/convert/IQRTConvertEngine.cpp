#include "core/convert/IQRTConvertEngine.h"

#include "core/CoreLogging.h"
#include "core/convert/IQBandRunner.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQImageBuffer.h"
#include "core/convert/IQSRgbPixels.h"
#include "core/IQSimd.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {
bool sharesMemory(const QImage &a, const QImage &b)
{
    return !a.isNull() && !b.isNull() && a.constBits() == b.constBits();
}

// A row of straight alpha premultiplied, pixel for pixel as qPremultiply() and Qt's conversion
// give it. Four pixels at a time, stored past the cache: the row is not read again here, and a
// store through the cache would read each line of the output first.
void premultiplyRow(const QRgb *in, QRgb *out, int width)
{
    int x = 0;
#ifdef TQ_SSE2
    for (; x < width && (quintptr(out + x) & 15) != 0; ++x)
        out[x] = qPremultiply(in[x]);
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i alphaMask = _mm_set1_epi32(int(0xff000000));
    for (; x + 4 <= width; x += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x));
        __m128i lo = _mm_unpacklo_epi8(v, zero);
        __m128i hi = _mm_unpackhi_epi8(v, zero);
        const __m128i alphaLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lo, 0xff), 0xff);
        const __m128i alphaHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hi, 0xff), 0xff);
        // (c * a + (c * a >> 8) + 0x80) >> 8, which stays within 16 bits.
        lo = _mm_mullo_epi16(lo, alphaLo);
        hi = _mm_mullo_epi16(hi, alphaHi);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), half), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), half), 8);
        const __m128i colour = _mm_andnot_si128(alphaMask, _mm_packus_epi16(lo, hi));
        _mm_stream_si128(reinterpret_cast<__m128i *>(out + x), _mm_or_si128(colour, _mm_and_si128(v, alphaMask)));
    }
    // Streamed stores are not ordered with the rest: fenced before the band is handed back.
    _mm_sfence();
#endif
    for (; x < width; ++x)
        out[x] = qPremultiply(in[x]);
}

// Qt transforms a picture of more pixels than this on a pool of its own; the bands already use
// every core, so each band hands it pieces it does on the band's thread.
constexpr int kTransformPiece = 1 << 16;

// Straight pixels of the screen's form, already in place, brought to sRGB where they lie, then
// premultiplied where the form is.
void recolourInPlace(uchar *out, int width, int rows, qsizetype line, QImage::Format format,
                     const QColorTransform &toSRgb, bool premultiplied)
{
    QImage piece(out, width, rows, line, format);
    piece.applyColorTransform(toSRgb);
    if (!premultiplied)
        return;
    for (int r = 0; r < rows; ++r) {
        auto *row = reinterpret_cast<QRgb *>(out + r * line);
        premultiplyRow(row, row, width);
    }
}

// Rows [first, last) of the picture in sRGB, written into the same rows of the screen's form: the
// colours transformed from the straight pixels, then premultiplied where the form is. False when
// a piece found no memory for its conversion.
bool recolourRows(const QImage &picture, const QColorTransform &toSRgb, int first, int last, uchar *screenBits,
                  qsizetype screenLine, bool premultiplied)
{
    const int width = picture.width();
    const qsizetype line = picture.bytesPerLine();
    const QImage::Format format = picture.format();
    // Qt transforms these in place; any other format is converted to one first.
    const bool direct = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    const QImage::Format straight = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const int step = std::max(1, kTransformPiece / std::max(1, width));
    for (int y = first; y < last; y += step) {
        const int rows = std::min(step, last - y);
        uchar *const out = screenBits + y * screenLine;
        if (direct) {
            for (int r = 0; r < rows; ++r)
                std::memcpy(out + r * screenLine, picture.constScanLine(y + r), size_t(width) * 4);
        } else {
            QImage piece(picture.constScanLine(y), width, rows, line, format);
            piece.setColorTable(picture.colorTable());
            const QImage converted = piece.convertToFormat(straight);
            if (converted.isNull())
                return false;
            for (int r = 0; r < rows; ++r)
                std::memcpy(out + r * screenLine, converted.constScanLine(r), size_t(width) * 4);
        }
        recolourInPlace(out, width, rows, screenLine, direct ? format : straight, toSRgb, premultiplied);
    }
    return true;
}
} // namespace

// One long-lived thread that runs one job at a time for the GUI thread, which waits for it before
// it returns from the render: the job writes the engine's screen form and reads the caller's values.
class IQRTConvertEngine::Helper
{
public:
    ~Helper()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }

    // False when the job could not be handed over (no thread to be had); the caller runs it then.
    // Whatever the job throws is caught on the helper and reported by wait().
    bool start(std::function<void()> work)
    {
        try {
            if (!thread.joinable())
                thread = std::thread([this] { run(); });
        } catch (const std::system_error &error) {
            qCWarning(lcCore) << "preview helper thread not started:" << error.what();
            return false;
        }
        {
            const std::lock_guard<std::mutex> lock(mutex);
            job = std::move(work);
            busy = true;
            failed = false;
        }
        wake.notify_all();
        return true;
    }
    // Until the job handed over last is done; false when it threw.
    bool wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return !busy; });
        return !failed;
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || job; });
            if (stopping)
                return;
            std::function<void()> work = std::move(job);
            job = nullptr;
            lock.unlock();
            bool threw = false;
            try {
                work();
            } catch (...) {
                threw = true;
            }
            // Its captures go here, before the caller is told.
            work = nullptr;
            lock.lock();
            failed = threw;
            busy = false;
            done.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake; // a job, or the end
    std::condition_variable done; // the job is done
    std::function<void()> job;
    bool busy = false;
    bool failed = false;
    bool stopping = false;
    std::thread thread;
};

IQRTConvertEngine::IQRTConvertEngine(IQConvertSettings *settings)
    : IQConvertEngine(settings)
    , budget(previewBufferBudget())
{
}

IQRTConvertEngine::~IQRTConvertEngine() = default;

void IQRTConvertEngine::setImage(const QImage &image)
{
    source = image;
    cache = QImage();
    stage = 0;
    screenSourceImage = QImage();
    screenCache = QImage();
    screenShown = QImage();
}

void IQRTConvertEngine::setScreenSource(const QImage &form)
{
    // Redone here, row by row: the conversion of straight alpha to premultiplied, and that of
    // the colours of a picture in another space to sRGB.
    const bool recoloured = needsSRgbPixels(source) && form.colorSpace() == QColorSpace(QColorSpace::SRgb);
    const bool premultiplied = !needsSRgbPixels(source) && source.format() == QImage::Format_ARGB32
        && form.format() == QImage::Format_ARGB32_Premultiplied;
    const bool usable = form.size() == source.size() && (recoloured || premultiplied);
    screenSourceImage = usable ? form : QImage();
    screenCache = QImage();
    screenShown = QImage();
}

void IQRTConvertEngine::releaseBuffers()
{
    cache = QImage();
    stage = 0;
    for (int part = 0; part < bufferParts; ++part)
        bufferPart(&kept, part)->release();
    nextShown = 0;
    screenCache = QImage();
    screenShown = QImage();
    nextScreen = 0;
}

qsizetype IQRTConvertEngine::bufferBytes(const QImage &picture)
{
    return picture.isNull() ? 0 : bufferBytes(picture.size(), picture.format());
}

qsizetype IQRTConvertEngine::bufferBytes(QSize size, QImage::Format format)
{
    // A turn keeps the byte count, and decorations go on a 32-bit form at most.
    const bool deep = QImage::toPixelFormat(format).bitsPerPixel() > 32;
    return size.isEmpty() ? 0 : imageBytes(size, deep ? format : QImage::Format_ARGB32);
}

int IQRTConvertEngine::partsWithinBudget(const QImage &picture, bool screenForm) const
{
    return partsWithinBudget(picture.size(), picture.format(), screenForm);
}

int IQRTConvertEngine::partsWithinBudget(QSize size, QImage::Format format, bool screenForm) const
{
    const qsizetype bytes = bufferBytes(size, format);
    const int parts = bufferPartsFor(screenForm);
    return bytes > 0 ? int(std::min<qint64>(parts, std::max<qint64>(0, budget) / bytes)) : parts;
}

bool IQRTConvertEngine::withinBudget() const
{
    const bool screenForm = !screenSourceImage.isNull();
    return partsWithinBudget(source, screenForm) == bufferPartsFor(screenForm);
}

qsizetype IQRTConvertEngine::keptBufferBytes(int part) const
{
    const IQImageBuffer *buffer = bufferPart(&kept, part);
    return buffer ? buffer->capacity() : 0;
}

qsizetype IQRTConvertEngine::keptBytes() const
{
    qsizetype bytes = 0;
    for (int part = 0; part < bufferParts; ++part)
        bytes += keptBufferBytes(part);
    return bytes;
}

const IQImageBuffer *IQRTConvertEngine::bufferPart(const Buffers *buffers, int part)
{
    const IQImageBuffer *const parts[] = {&buffers->turned,       &buffers->shown[0],       &buffers->shown[1],
                                          &buffers->screenTurned, &buffers->screenShown[0], &buffers->screenShown[1]};
    return part >= 0 && part < bufferParts ? parts[part] : nullptr;
}

IQImageBuffer *IQRTConvertEngine::bufferPart(Buffers *buffers, int part)
{
    return const_cast<IQImageBuffer *>(bufferPart(static_cast<const Buffers *>(buffers), part));
}

void IQRTConvertEngine::adoptBuffer(int part, IQImageBuffer &&buffer)
{
    IQImageBuffer *mine = bufferPart(&kept, part);
    if (mine && buffer.capacity() > mine->capacity())
        *mine = std::move(buffer);
}

void IQRTConvertEngine::releaseBuffer(int part)
{
    if (IQImageBuffer *buffer = bufferPart(&kept, part))
        buffer->release();
}

void IQRTConvertEngine::trimBuffers()
{
    qint64 bytes = 0;
    for (int part = 0; part < bufferParts; ++part) {
        bytes += keptBufferBytes(part);
        if (bytes > budget)
            releaseBuffer(part);
    }
}

QImage IQRTConvertEngine::preview(Change change)
{
    if (stage == 0) {
        stage = Everything;
        return render(source, Everything);
    }
    if (change == ResizeChanged || change == RotateChanged || change == Everything)
        return render(source, Everything);
    return render(cache, DecorationChanged);
}

QImage IQRTConvertEngine::render(const QImage &input, int steps)
{
    // Held here, since the input may be the cache, which is dropped first: the cache may share
    // the turn buffer, and a shared buffer cannot be written in place.
    const QImage picture = input;
    const bool fromSource = sharesMemory(input, source);
    const bool fromCache = !fromSource && sharesMemory(input, cache);
    const QImage screenInput = fromSource ? screenSourceImage : fromCache ? screenCache : QImage();
    // The screen's form follows a picture that is the source moved by whole pixels.
    const bool exact = !screenSourceImage.isNull()
        && (fromSource || (fromCache && cacheExact && !(steps & (RotateChanged | ResizeChanged))));
    cache = QImage();
    cacheExact = false;
    screenCache = QImage();
    screenShown = QImage();
    if (picture.isNull() || !m_settings)
        return QImage();
    QImage result;
    try {
        result = renderGeometry(picture, screenInput, exact, steps);
        if (result.isNull())
            qCWarning(lcCore) << "preview render failed: no memory for" << picture.size();
    } catch (const std::exception &error) {
        // Memory (or a thread) the render could not get: errors are values past this point.
        qCWarning(lcCore) << "preview render failed:" << error.what();
    }
    if (result.isNull()) {
        cache = QImage();
        cacheExact = false;
        screenCache = QImage();
        screenShown = QImage();
        stage = 0;
    }
    // Beyond the budget a render may still have filled buffers it needed (a decorated copy, a
    // screen form); they are not kept for the next one.
    if (!withinBudget())
        trimBuffers();
    return result;
}

QImage IQRTConvertEngine::renderGeometry(const QImage &picture, const QImage &screenInput, bool exact, int steps)
{
    // Within the budget, the returned picture is a copy, so that the next turn rewrites the turn
    // buffer in place while the view still shows it; beyond it the turned picture itself is
    // returned.
    const bool copyOut = withinBudget();
    // A decorated render's screen form is the render converted, in one pass on the cores: less
    // to move than turning the screen's form as well and mending the rows the decorations
    // changed. Undecorated, the screen's form is turned (and copied where the render is) on the
    // helper meanwhile, so that a picture with alpha takes about as long as one without. Turns
    // and flips move whole pixels, so the screen's form follows exactly; a resampled one would
    // not, and is left to a conversion. Colours to convert cost far more than the move: the
    // screen's form of a picture in another space is turned even when decorated, and only what
    // the decorations changed is converted.
    const bool decorated = hasDecorations();
    const bool followed = !decorated || needsSRgbPixels(source);
    bool screenCopied = false;
    bool screenOk = true;
    QImage result;
    const auto screenWork = [this, &screenCopied, screenInput, steps, copyOut] {
        screenCache = applyGeometry(screenInput, source.size(), steps & RotateChanged, false, &kept.screenTurned);
        if (copyOut && sharesMemory(screenCache, kept.screenTurned.image))
            screenCopied = copyInto(screenCache, &kept.screenShown[nextScreen]);
    };
    {
        // Waits for the helper on every way out, a throw included: its job writes this engine's
        // members and reads the locals above.
        struct Joined
        {
            Helper *helper = nullptr;
            bool *ok = nullptr;
            ~Joined()
            {
                if (helper)
                    *ok = helper->wait();
            }
        } joined;
        if (exact && followed && !screenInput.isNull()) {
            if (!helper)
                helper = std::make_unique<Helper>();
            if (helper->start(screenWork)) {
                joined.helper = helper.get();
                joined.ok = &screenOk;
            } else {
                screenWork();
            }
        }
        // The same geometry as the batch conversion, so that the preview shows what the output will be.
        cache = applyGeometry(picture, source.size(), steps & RotateChanged, steps & ResizeChanged, &kept.turned);
        if (!cache.isNull()) {
            // The cache holds the geometry only; the decorations go on a copy of it.
            IQImageBuffer &canvas = kept.shown[nextShown];
            result = paintDecorations(cache, &canvas);
            // What is returned stays on screen while the next turn rewrites the turn buffer.
            if (copyOut && sharesMemory(result, kept.turned.image) && copyInto(result, &canvas))
                result = canvas.image;
            if (sharesMemory(result, canvas.image))
                nextShown = 1 - nextShown;
        }
    }
    if (!screenOk)
        throw std::bad_alloc();
    if (exact && !cache.isNull()) {
        const bool quarter = m_settings->rotateEnabled && (steps & RotateChanged)
            && isQuarterTurn(m_settings->rotationAngle());
        cacheExact = !(steps & ResizeChanged) || cache.size() == (quarter ? source.size().transposed() : source.size());
    }
    if (result.isNull() || !cacheExact) {
        // Resampled: the view converts the result itself, but for colours in another space.
        screenCache = QImage();
        if (result.isNull() || screenSourceImage.isNull() || !needsSRgbPixels(result))
            return result;
        return convertScreenForm(result) ? result : QImage();
    }
    if (!decorated && !screenCache.isNull()) {
        // Shown as it is where nothing rewrites it while shown: not turned, or beyond the budget,
        // where the turned picture itself is handed out too.
        if (sharesMemory(result, cache) && (!copyOut || !sharesMemory(screenCache, kept.screenTurned.image))) {
            screenShown = screenCache;
            return result;
        }
        if (screenCopied) {
            screenShown = kept.screenShown[nextScreen].image;
            nextScreen = 1 - nextScreen;
            return result;
        }
    }
    if (decorated && !screenCache.isNull())
        return mendScreenForm(result, screenCopied) ? result : QImage();
    return convertScreenForm(result) ? result : QImage();
}

bool IQRTConvertEngine::mendScreenForm(const QImage &result, bool copied)
{
    const QImage::Format format = result.format();
    const QImage::Format screenFormat = format == QImage::Format_ARGB32 ? QImage::Format_ARGB32_Premultiplied
                                                                        : QImage::Format_RGB32;
    const QColorTransform toSRgb = sRgbTransform(result.colorSpace());
    if ((format != QImage::Format_ARGB32 && format != QImage::Format_RGB32) || cache.format() != format
        || cache.size() != result.size() || screenCache.size() != result.size()
        || screenCache.format() != screenFormat || toSRgb.isIdentity()) {
        return convertScreenForm(result);
    }
    IQImageBuffer &buffer = kept.screenShown[nextScreen];
    if (!copied && !copyInto(screenCache, &buffer))
        return false;
    QImage &screen = buffer.image;
    const int width = result.width();
    uchar *const screenBits = screen.bits();
    const qsizetype screenLine = screen.bytesPerLine();
    const bool premultiplied = screenFormat == QImage::Format_ARGB32_Premultiplied;
    IQBandRunner::runRanges(result.sizeInBytes(), result.height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const auto *drawn = reinterpret_cast<const QRgb *>(result.constScanLine(y));
            const auto *plain = reinterpret_cast<const QRgb *>(cache.constScanLine(y));
            if (std::memcmp(drawn, plain, size_t(width) * 4) == 0)
                continue;
            int from = 0;
            int to = width;
            while (drawn[from] == plain[from])
                ++from;
            while (drawn[to - 1] == plain[to - 1])
                --to;
            uchar *const out = screenBits + y * screenLine + qsizetype(from) * 4;
            std::memcpy(out, drawn + from, size_t(to - from) * 4);
            recolourInPlace(out, to - from, 1, screenLine, format, toSRgb, premultiplied);
        }
    });
    screenShown = screen;
    nextScreen = 1 - nextScreen;
    return true;
}

bool IQRTConvertEngine::convertScreenForm(const QImage &result)
{
    const QColorTransform toSRgb = sRgbTransform(result.colorSpace());
    const bool recolour = !toSRgb.isIdentity();
    if (!recolour && result.format() != QImage::Format_ARGB32)
        return true; // the view converts it
    const bool premultiplied = result.hasAlphaChannel();
    IQImageBuffer &buffer = kept.screenShown[nextScreen];
    if (!shapeInto(result, premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32, &buffer))
        return false;
    QImage &screen = buffer.image;
    // Said before anyone else holds it, or the pixels would be copied.
    if (recolour)
        screen.setColorSpace(QColorSpace(QColorSpace::SRgb));
    const int width = result.width();
    const int height = result.height();
    // Taken here, before the bands start: bits() may detach, and the bands only write rows.
    uchar *const screenBits = screen.bits();
    const qsizetype screenLine = screen.bytesPerLine();
    const uchar *const bits = result.constBits();
    const qsizetype line = result.bytesPerLine();
    std::atomic<bool> recoloured{true};
    IQBandRunner::runRanges(result.sizeInBytes(), height, [&](int first, int last) {
        if (recolour) {
            if (!recolourRows(result, toSRgb, first, last, screenBits, screenLine, premultiplied))
                recoloured = false;
            return;
        }
        for (int y = first; y < last; ++y) {
            premultiplyRow(reinterpret_cast<const QRgb *>(bits + y * line),
                           reinterpret_cast<QRgb *>(screenBits + y * screenLine), width);
        }
    });
    if (!recoloured)
        return false;
    screenShown = screen;
    nextScreen = 1 - nextScreen;
    return true;
}
