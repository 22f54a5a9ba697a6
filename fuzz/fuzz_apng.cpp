// Feeds arbitrary bytes through the PNG chunk walk and the animated-PNG reader, composing frames
// in order and after jumps.
#include "core/model/IQPngChunks.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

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
    static char name[] = "fuzz_apng";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    (void)IQPngChunks::findAnimation(&buffer);
    QImageReader reader(&buffer, "apng");
    reader.setAutoDetectImageFormat(false);  // stay with the animated-PNG reader
    // Composing the last frame composes every one before it.
    exerciseFrames(reader, 64);
    return 0;
}
