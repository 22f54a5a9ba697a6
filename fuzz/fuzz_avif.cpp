// Feeds arbitrary bytes through QImageReader and the AVIF plugin, reading every frame, and through
// the plugin's own box readings (the ipma merge, the grid tile count, the AV1 coded size) alone.
#include "core/codecs/avif/QAVIFBoxes.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include <climits>
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzReader.h"
#include "fuzz/FuzzStartup.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    applyFuzzReaderLimit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_avif";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));

    // Most inputs have one ipma box or none; the merge runs on whatever they hold, and a merged
    // file must keep its length so that every offset past iprp stays valid.
    QByteArray merged;
    if (QAVIFBoxes::mergeIpmaBoxes(bytes, &merged) && merged.size() != bytes.size())
        __builtin_trap();
    (void)QAVIFBoxes::gridTileCount(bytes);
    (void)QAVIFBoxes::av1CodedSize(data, qint64(size));
    for (const char *format : {"avif", "avifs"}) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);  // stay with the AVIF plugin
        exerciseFrames(reader, INT_MAX);
    }
    return 0;
}
