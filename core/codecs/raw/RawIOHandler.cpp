#include "core/codecs/raw/RawIOHandler.h"

#include "core/CoreLogging.h"

#include <QBuffer>
#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <QTransform>
#include <QVariant>

#include <libraw/libraw.h>

#include <algorithm>

namespace {

// What a file may ask of us. Real sensors stay well below the pixel cap; the per-byte bound
// (half a bit per pixel) stops a tiny file from claiming a huge sensor, except for small
// images that decode quickly anyway.
constexpr qint64 kMaxFileBytes = qint64(512) << 20;
// A probe reads the directories LibRaw looks at to tell a camera file, never its image data; a
// file that needs more than this to be told is refused. A decode may read the whole file once
// after its headers.
constexpr qint64 kMaxProbeBytes = qint64(4) << 20;
constexpr quint64 kMaxPixels = 160'000'000;
constexpr quint64 kPixelsPerFileByte = 16;
constexpr quint64 kPixelsWithoutBound = 4'000'000;
constexpr unsigned kMaxRawMemoryMb = 1024;

// LibRaw 0.20's four-colour interpolation keeps a static cursor, so two decodes running at once
// on different threads corrupt each other (and crash). Processing is serialised for that.
QMutex &processMutex()
{
    static QMutex mutex;
    return mutex;
}

bool plausiblePixelCount(quint64 w, quint64 h, qint64 fileBytes)
{
    const quint64 pixels = w * h;
    if (w == 0 || h == 0 || pixels > kMaxPixels)
        return false;
    return pixels <= kPixelsWithoutBound || pixels <= quint64(fileBytes) * kPixelsPerFileByte;
}

// Qt's reader limit is process-wide; 0 means none.
bool withinAllocationLimit(const QSize &size)
{
    if (size.isEmpty() || quint64(size.width()) * quint64(size.height()) > kMaxPixels)
        return false;
    const int limitMb = QImageReader::allocationLimit();
    return limitMb <= 0 || quint64(size.width()) * size.height() * 4 <= quint64(limitMb) << 20;
}

void ignoreMemoryError(void *, const char *, const char *) {}

struct ProcessedImageDeleter {
    void operator()(libraw_processed_image_t *img) const { LibRaw::dcraw_clear_mem(img); }
};
using ProcessedImage = std::unique_ptr<libraw_processed_image_t, ProcessedImageDeleter>;

// LibRaw's flip (EXIF Orientation 1-8 give 0, 1, 3, 2, 4, 6, 7, 5): bit 1 mirrors left to right,
// bit 2 top to bottom, then bit 4 swaps rows and columns; exact turns and mirrors only.
QImage turnedByFlip(const QImage &img, int flip)
{
    const auto turned = [&img](int degrees) {
        return img.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
    };
    switch (flip) {
    case 1: return img.mirrored(true, false);
    case 2: return img.mirrored(false, true);
    case 3: return turned(180);
    case 4: return turned(90).mirrored(true, false);
    case 5: return turned(-90);
    case 6: return turned(90);
    case 7: return turned(-90).mirrored(true, false);
    default: return img;
    }
}

QImage fromJpeg(const libraw_processed_image_t &processed)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(processed.data),
                                               int(std::min<quint64>(processed.data_size, INT_MAX)));
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "jpeg");
    // The thumbnail's own header may claim any size; check it before decoding.
    const QSize size = reader.size();
    if (!withinAllocationLimit(size) || !plausiblePixelCount(size.width(), size.height(), bytes.size()))
        return {};
    return reader.read();
}

QImage fromBitmap(const libraw_processed_image_t &processed, qint64 fileBytes)
{
    const int colorSize = processed.bits / 8;
    const int colors = processed.colors;
    const QSize size(processed.width, processed.height);
    if ((colorSize != 1 && colorSize != 2) || colors < 1 || !withinAllocationLimit(size)
        || !plausiblePixelCount(processed.width, processed.height, fileBytes))
        return {};
    const quint64 pixelBytes = quint64(colors) * colorSize;
    if (quint64(processed.data_size) < pixelBytes * processed.width * processed.height)
        return {};
    QImage img;
    if (!QImageIOHandler::allocateImage(size, QImage::Format_RGB32, &img))
        return {};
    // 16-bit samples are native-endian words; their high byte is the 8-bit value.
    auto sample = [colorSize](const unsigned char *p) -> uint {
        return colorSize == 1 ? p[0] : uint(*reinterpret_cast<const quint16 *>(p) >> 8);
    };
    const unsigned char *src = processed.data;
    for (int y = 0; y < size.height(); ++y) {
        auto *dst = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x, src += pixelBytes) {
            if (colors == 3)
                dst[x] = qRgb(sample(src), sample(src + colorSize), sample(src + 2 * colorSize));
            else
                dst[x] = qRgb(sample(src), sample(src), sample(src));
        }
    }
    return img;
}

// LibRaw reads the device itself, a window at a time, instead of a copy of the whole file: a
// probe costs only the headers it looks at, and a decode only what the file's directories point
// to (a sparse file claiming 500 MB holds little else). Every read counts against a budget.
class DeviceStream : public LibRaw_abstract_datastream
{
public:
    DeviceStream(QIODevice *device, qint64 budget)
        : m_device(device)
        , m_size(device->size())
        , m_budget(budget)
    {
    }

    int valid() override { return m_device && m_device->isOpen() ? 1 : 0; }

    int read(void *ptr, size_t sz, size_t nmemb) override
    {
        if (sz == 0 || nmemb == 0)
            return 0;
        const qint64 wanted = qint64(std::min<quint64>(quint64(sz) * nmemb, quint64(m_size - m_pos)));
        auto *out = static_cast<char *>(ptr);
        qint64 done = 0;
        while (done < wanted) {
            if (!inWindow(m_pos) && !fill(m_pos))
                break;
            const qint64 n = std::min(wanted - done, m_windowStart + m_window.size() - m_pos);
            memcpy(out + done, m_window.constData() + (m_pos - m_windowStart), size_t(n));
            done += n;
            m_pos += n;
        }
        return int((quint64(done) + sz - 1) / sz);
    }

    int seek(INT64 o, int whence) override
    {
        qint64 base = 0;
        if (whence == SEEK_CUR)
            base = m_pos;
        else if (whence == SEEK_END)
            base = m_size;
        else if (whence != SEEK_SET)
            return 0;
        // Clamped to the file, as LibRaw's own memory stream does.
        if (o < 0)
            m_pos = o < -base ? 0 : base + o;
        else
            m_pos = o > m_size - base ? m_size : base + o;
        return 0;
    }

    INT64 tell() override { return m_pos; }
    INT64 size() override { return m_size; }

    int get_char() override
    {
        if (m_pos >= m_size || (!inWindow(m_pos) && !fill(m_pos)))
            return -1;
        return uchar(m_window.at(m_pos++ - m_windowStart));
    }

    // As fgets: up to sz - 1 characters, through the first newline.
    char *gets(char *str, int sz) override
    {
        if (sz <= 0 || m_pos >= m_size)
            return nullptr;
        int n = 0;
        while (n < sz - 1) {
            const int c = get_char();
            if (c < 0)
                break;
            str[n++] = char(c);
            if (c == '\n')
                break;
        }
        str[n] = 0;
        return n > 0 ? str : nullptr;
    }

    // One whitespace-separated field, as LibRaw's memory stream scans it.
    int scanf_one(const char *fmt, void *val) override
    {
        int c = get_char();
        while (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            c = get_char();
        char field[32];
        int n = 0;
        while (c > 0 && c != ' ' && c != '\t' && c != '\n' && c != '\r' && n < int(sizeof field) - 1) {
            field[n++] = char(c);
            c = get_char();
        }
        field[n] = 0;
        return n > 0 ? sscanf(field, fmt, val) : 0;
    }

    int eof() override { return m_pos >= m_size ? 1 : 0; }
    void *make_jas_stream() override { return nullptr; }

private:
    static constexpr qint64 kWindowBytes = 64 * 1024;

    bool inWindow(qint64 at) const { return at >= m_windowStart && at < m_windowStart + m_window.size(); }

    bool fill(qint64 at)
    {
        const qint64 want = std::min({kWindowBytes, m_size - at, m_budget});
        if (want <= 0 || !m_device->seek(at))
            return false;
        m_window = m_device->read(want);
        m_windowStart = at;
        m_budget -= m_window.size();
        return !m_window.isEmpty();
    }

    QIODevice *m_device;
    const qint64 m_size;
    qint64 m_budget;
    qint64 m_pos = 0;
    QByteArray m_window;
    qint64 m_windowStart = 0;
};

} // namespace

class RawIOHandlerPrivate
{
public:
    explicit RawIOHandlerPrivate(RawIOHandler *owner) : handler(owner) {}
    ~RawIOHandlerPrivate() { release(); }

    void release()
    {
        raw.reset();
        stream.reset();
        fileBytes = 0;
    }

    // Opens the file's headers; budget bounds the bytes LibRaw may read, now and while decoding.
    bool load(QIODevice *device, qint64 budget = kMaxFileBytes + kMaxProbeBytes);

    std::unique_ptr<LibRaw> raw;
    std::unique_ptr<DeviceStream> stream;
    qint64 fileBytes = 0;
    QSize defaultSize{-1, -1};
    QSize scaledSize{-1, -1};
    int quality = -1;
    RawIOHandler *handler;
};

bool RawIOHandlerPrivate::load(QIODevice *device, qint64 budget)
{
    if (!device || device->isSequential() || !device->isReadable())
        return false;
    if (raw)
        return true;

    const qint64 pos = device->pos();
    const qint64 size = device->size();
    if (size <= 0 || size > kMaxFileBytes)
        return false;
    fileBytes = size;
    stream = std::make_unique<DeviceStream>(device, budget);
    raw = std::make_unique<LibRaw>(LIBRAW_OPIONS_NO_DATAERR_CALLBACK);
    raw->set_memerror_handler(ignoreMemoryError, nullptr);
    raw->set_dataerror_handler(nullptr, nullptr);
    libraw_output_params_t &params = raw->imgdata.params;
    params.four_color_rgb = 1;
    params.use_camera_wb = 1;
    params.use_camera_matrix = 1;
    params.output_color = 1;
    params.output_tiff = 0;
    params.use_fuji_rotate = 1;
    params.green_matching = 1;
    params.max_raw_memory_mb = kMaxRawMemoryMb;

    const libraw_image_sizes_t &sizes = raw->imgdata.sizes;
    const bool opened = raw->open_datastream(stream.get()) == LIBRAW_SUCCESS
        && plausiblePixelCount(sizes.raw_width, sizes.raw_height, size)
        && plausiblePixelCount(sizes.width, sizes.height, size);
    if (!opened) {
        device->seek(pos);
        release();
        return false;
    }
    defaultSize = QSize(sizes.width, sizes.height);
    if (sizes.flip & 4)
        defaultSize.transpose();
    return true;
}

RawIOHandler::RawIOHandler() : d(std::make_unique<RawIOHandlerPrivate>(this)) {}

RawIOHandler::~RawIOHandler() = default;

bool RawIOHandler::canRead(QIODevice *device)
{
    if (!device)
        return false;
    // A probe must leave the device where it found it, for the next plugin to look.
    const qint64 pos = device->isSequential() ? 0 : device->pos();
    RawIOHandler probe;
    const bool ok = probe.d->load(device, kMaxProbeBytes);
    if (!device->isSequential())
        device->seek(pos);
    return ok;
}

bool RawIOHandler::canRead() const
{
    if (!device() || !canRead(device()))
        return false;
    const_cast<RawIOHandler *>(this)->setFormat("raw");
    return true;
}

bool RawIOHandler::read(QImage *image)
{
    if (!image || !d->load(device()))
        return false;
    LibRaw &raw = *d->raw;
    const QSize finalSize = d->scaledSize.isValid() ? d->scaledSize : d->defaultSize;
    // A thumbnail is a smaller copy of the image: one that claims more pixels than the sensor
    // gives, or more than its file could hold, is a lie that would cost a huge buffer.
    const libraw_thumbnail_t &thumb = raw.imgdata.thumbnail;
    const libraw_image_sizes_t &sizes = raw.imgdata.sizes;
    const qint64 fileBytes = d->fileBytes;
    const bool thumbnailSane = plausiblePixelCount(thumb.twidth, thumb.theight, fileBytes)
        && quint64(thumb.twidth) * thumb.theight <= quint64(sizes.width) * sizes.height
        && std::max<int>(thumb.twidth, thumb.theight) <= std::max<int>(sizes.width, sizes.height);
    // The best quality asks for the sensor's own picture, never the camera's preview; exactly
    // half of it is then the half-size pass (each 2 x 2 cell one pixel, no interpolation).
    const bool sensorOnly = d->quality >= 100;
    const bool half = sensorOnly && finalSize * 2 == d->defaultSize;
    const bool useThumbnail = !sensorOnly && thumbnailSane
        && (finalSize.width() < thumb.twidth || finalSize.height() < thumb.theight);

    int err = LIBRAW_SUCCESS;
    ProcessedImage processed;
    if (useThumbnail) {
        qCDebug(lcCore) << "Using thumbnail";
        if (raw.unpack_thumb() == LIBRAW_SUCCESS)
            processed.reset(raw.dcraw_make_mem_thumb(&err));
    } else {
        qCDebug(lcCore) << "Decoding raw data";
        raw.imgdata.params.half_size = half ? 1 : 0;
        if (raw.unpack() == LIBRAW_SUCCESS) {
            QMutexLocker lock(&processMutex());
            if (raw.dcraw_process() == LIBRAW_SUCCESS)
                processed.reset(raw.dcraw_make_mem_image(&err));
        }
    }
    if (!processed)
        return false;

    QImage unscaled;
    if (processed->type == LIBRAW_IMAGE_JPEG)
        unscaled = fromJpeg(*processed);
    else if (processed->type == LIBRAW_IMAGE_BITMAP)
        unscaled = fromBitmap(*processed, fileBytes);
    // The full decode comes out turned already; a thumbnail, JPEG or bitmap, is stored as shot.
    if (useThumbnail)
        unscaled = turnedByFlip(unscaled, raw.imgdata.sizes.flip);
    processed.reset();
    if (unscaled.isNull())
        return false;

    QImage result;
    if (unscaled.size() == finalSize) {
        result = unscaled;
    } else {
        if (!withinAllocationLimit(finalSize))
            return false;
        result = unscaled.scaled(finalSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (result.isNull())
        return false;
    *image = result;
    return true;
}

bool RawIOHandler::supportsOption(ImageOption option) const
{
    return option == Size || option == ScaledSize || option == ImageFormat || option == Quality;
}

QVariant RawIOHandler::option(ImageOption option) const
{
    switch (option) {
    case Size:
        if (!d->load(device()))
            return QSize(-1, -1);
        return d->defaultSize;
    case ScaledSize:
        return d->scaledSize;
    case Quality:
        return d->quality;
    case ImageFormat:
        return int(QImage::Format_RGB32);
    default:
        return {};
    }
}

void RawIOHandler::setOption(ImageOption option, const QVariant &value)
{
    if (option == ScaledSize)
        d->scaledSize = value.toSize();
    else if (option == Quality)
        d->quality = value.toInt();
}
