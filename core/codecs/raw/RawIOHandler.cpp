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

QImage turnedByFlip(const QImage &img, int flip)
{
    int degrees = 0;
    switch (flip) {
    case 3: degrees = 180; break;
    case 5: degrees = -90; break;
    case 6: degrees = 90; break;
    default: return img;
    }
    return img.transformed(QTransform().rotate(degrees), Qt::FastTransformation);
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
        data.clear();
    }

    bool load(QIODevice *device);

    std::unique_ptr<LibRaw> raw;
    std::unique_ptr<LibRaw_buffer_datastream> stream;
    QByteArray data;
    QSize defaultSize{-1, -1};
    QSize scaledSize{-1, -1};
    RawIOHandler *handler;
};

bool RawIOHandlerPrivate::load(QIODevice *device)
{
    if (!device || device->isSequential())
        return false;
    const qint64 pos = device->pos();
    if (!device->seek(0))
        return false;
    if (raw)
        return true;

    const qint64 size = device->size();
    if (size <= 0 || size > kMaxFileBytes) {
        device->seek(pos);
        return false;
    }
    data = device->read(size);
    data.detach();
    stream = std::make_unique<LibRaw_buffer_datastream>(data.data(), size_t(data.size()));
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
    const bool opened = data.size() == size && raw->open_datastream(stream.get()) == LIBRAW_SUCCESS
        && plausiblePixelCount(sizes.raw_width, sizes.raw_height, size)
        && plausiblePixelCount(sizes.width, sizes.height, size);
    if (!opened) {
        device->seek(pos);
        release();
        return false;
    }
    defaultSize = QSize(sizes.width, sizes.height);
    if (sizes.flip == 5 || sizes.flip == 6)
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
    const bool ok = probe.d->load(device);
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
    const qint64 fileBytes = d->data.size();
    const bool thumbnailSane = plausiblePixelCount(thumb.twidth, thumb.theight, fileBytes)
        && quint64(thumb.twidth) * thumb.theight <= quint64(sizes.width) * sizes.height
        && std::max<int>(thumb.twidth, thumb.theight) <= std::max<int>(sizes.width, sizes.height);
    const bool useThumbnail = thumbnailSane
        && (finalSize.width() < thumb.twidth || finalSize.height() < thumb.theight);

    int err = LIBRAW_SUCCESS;
    ProcessedImage processed;
    if (useThumbnail) {
        qCDebug(lcCore) << "Using thumbnail";
        if (raw.unpack_thumb() == LIBRAW_SUCCESS)
            processed.reset(raw.dcraw_make_mem_thumb(&err));
    } else {
        qCDebug(lcCore) << "Decoding raw data";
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
    return option == Size || option == ScaledSize || option == ImageFormat;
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
}
