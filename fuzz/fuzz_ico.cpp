// Feeds arbitrary bytes through the ICO probe and reader, decoding every entry.
#include "core/codecs/ico/IQIcoCodec.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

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
    static char name[] = "fuzz_ico";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    (void)IQIcoCodec::canRead(&buffer);
    IQIcoCodec codec(&buffer);
    const int count = codec.imageCount();
    // A directory may claim 65535 entries; the first few reach every path.
    for (int i = 0; i < qMin(count, 16); ++i) {
        (void)codec.imageSize(i);
        const QImage image = codec.imageAt(i);
        (void)image.text(QStringLiteral("_q_icoOrigDepth"));
    }
    if (count > 16)
        (void)codec.imageAt(count - 1);
    return 0;
}
