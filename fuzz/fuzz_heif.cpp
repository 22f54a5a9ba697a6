// Feeds arbitrary bytes through QImageReader and the HEIF plugin, reading every picture.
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
    static char name[] = "fuzz_heif";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "heic");
    reader.setAutoDetectImageFormat(false);  // stay with the HEIF plugin
    exerciseFrames(reader, INT_MAX);
    return 0;
}
