// Camera RAW input through the RAW handler: once asking for a small size (the thumbnail path)
// and once for the full decode, under the program's own reader guard.
// Seed and regression files: fuzz/corpus/raw (tests/raw reads them too).
#include "core/codecs/raw/RawIOHandler.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QVariant>

#include <cstddef>
#include <cstdint>

namespace {
constexpr size_t kMaxInput = 1 << 20;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    for (const QSize &scaled : {QSize(16, 16), QSize()}) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        RawIOHandler handler;
        handler.setDevice(&buffer);
        if (!handler.canRead())
            return 0;
        handler.option(QImageIOHandler::Size);
        if (scaled.isValid())
            handler.setOption(QImageIOHandler::ScaledSize, scaled);
        QImage image;
        handler.read(&image);
    }
    return 0;
}
