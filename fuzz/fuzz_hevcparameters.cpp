// Feeds arbitrary bytes to the HEVC parameter reader: as one item's units, as an hvcC box's payload
// and as one sequence parameter set.
#include "core/codecs/heif/QHEVCParameters.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *bytes = reinterpret_cast<const char *>(data);
    QHEVCParameters::Sequence sequence;
    bool cutShort = false;
    QHEVCParameters::readUnits(bytes, qsizetype(size), &sequence, &cutShort);
    QHEVCParameters::readHvcC(QByteArray::fromRawData(bytes, qsizetype(size)), &sequence);
    QHEVCParameters::readSps(bytes, qsizetype(size), &sequence);
    return 0;
}
