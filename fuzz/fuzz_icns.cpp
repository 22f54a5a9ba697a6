// Feeds arbitrary bytes through the ICNS scan and reader, decoding every image.
#include "core/codecs/icns/QICNSHandler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QVariant>

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzStartup.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    applyFuzzReaderLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_icns";
    static char *argv[] = {name, nullptr};
    // Built on the first input and kept, along with the arguments it refers to, for the rest of
    // the process.
    static QCoreApplication app(argc, argv);

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Driven directly rather than through QImageReader, so no format detection stands between the
    // input and the handler.
    QICNSHandler handler;
    handler.setDevice(&buffer);
    (void)handler.canRead();
    const int count = handler.imageCount();
    // At most 32 images are decoded, however many the input claims, which bounds the time per run;
    // a count of zero skips the loop.
    for (int i = 0; i < qMin(count, 32); ++i) {
        if (!handler.jumpToImage(i))
            break;
        (void)handler.option(QImageIOHandler::SubType);
        QImage image;
        (void)handler.read(&image);
    }
    (void)handler.jumpToNextImage();
    return 0;
}
