// Camera RAW input through the RAW handler: once asking for a small size (the thumbnail path)
// and once for the full decode, with Qt's allocation limit off as the program runs it.
// Seed and regression files: fuzz/corpus/raw (tests/raw reads them too).
#include "core/codecs/raw/RawIOHandler.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QVariant>

#include <cstddef>
#include <cstdio>
#include <cstdint>

namespace {
constexpr size_t kMaxInput = 1 << 20;

void quietDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The handler notes its choice of source on every read; that would drown the fuzzer's output.
    qInstallMessageHandler(quietDebug);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > kMaxInput)
        return 0;
    QImageReader::setAllocationLimit(0);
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
