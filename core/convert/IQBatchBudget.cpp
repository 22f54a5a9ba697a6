#include "core/convert/IQBatchBudget.h"

#include "core/convert/IQConvertLimits.h"

#include <QThread>

#include <mutex>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

int batchFilesInFlight(int cores)
{
    return qBound(1, cores, IQConvertLimits::maxFilesInFlight);
}

int batchFilesInFlight()
{
    return batchFilesInFlight(QThread::idealThreadCount());
}

qint64 batchMemoryBudget(qint64 physicalBytes)
{
    if (physicalBytes <= 0)
        return IQConvertLimits::fallbackMemoryBudget;
    return physicalBytes / 100 * IQConvertLimits::inFlightMemoryPercent;
}

namespace {
qint64 physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0;
}
} // namespace

qint64 batchMemoryBudget()
{
    return batchMemoryBudget(physicalMemory());
}

void limitFreedMemoryHeld()
{
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // A fixed threshold also stops glibc raising it, up to 32 MB, after each large free.
        mallopt(M_MMAP_THRESHOLD, int(IQConvertLimits::mappedBlockBytes));
        // A heap keeps what its threads freed; eight times the cores of them by default.
        mallopt(M_ARENA_MAX, IQConvertLimits::maxFilesInFlight);
#endif
    });
}

qint64 previewBufferBudget(qint64 physicalBytes)
{
    if (physicalBytes <= 0)
        return IQConvertLimits::maxPreviewBufferBytes;
    return qMin(IQConvertLimits::maxPreviewBufferBytes, physicalBytes / IQConvertLimits::previewBufferMemoryShare);
}

qint64 previewBufferBudget()
{
    return previewBufferBudget(physicalMemory());
}

qint64 stillBytesInFlight(QSize size, QImage::Format sourceFormat, int outputFormat)
{
    IQConvertLimits::StillBytesPerPixel row = IQConvertLimits::otherStillBytesPerPixel;
    for (const auto &r : IQConvertLimits::stillBytesPerPixel) {
        if (r.format == outputFormat)
            row = r;
    }
    // A reader's promise may be any number: only the forms Qt knows are asked about.
    const bool deep = sourceFormat > QImage::Format_Invalid && sourceFormat < QImage::NImageFormats
                      && QImage::toPixelFormat(sourceFormat).bitsPerPixel() > 32;
    return qint64(qMax(1, size.width())) * qMax(1, size.height()) * (deep ? row.deep : row.shallow);
}
