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

void capHeaps()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, IQConvertLimits::maxFilesInFlight);
#endif
}

namespace {
#if defined(__GLIBC__)
// Batches running now, each counted once by its thread until that thread ends.
std::mutex heldMutex;
int batchesHolding = 0;

// What glibc's own sliding threshold settles at once a large picture has been freed (32 MB
// blocks and up mapped, twice that kept at the top of a heap): setting any threshold ends the
// sliding for good, so this is what there is to return to.
constexpr int heapThresholdAfter = 32 << 20;
constexpr int heapTrimAfter = 64 << 20;
// glibc's starting value, which a batch in a fresh process of its own keeps throughout.
constexpr int batchTrimThreshold = 128 << 10;

struct BatchHold
{
    bool held = false;
    ~BatchHold()
    {
        if (!held)
            return;
        const std::lock_guard<std::mutex> lock(heldMutex);
        if (--batchesHolding == 0) {
            mallopt(M_MMAP_THRESHOLD, heapThresholdAfter);
            mallopt(M_TRIM_THRESHOLD, heapTrimAfter);
        }
    }
};
thread_local BatchHold batchHold;
#endif
} // namespace

void limitFreedMemoryHeld()
{
#if defined(__GLIBC__)
    if (batchHold.held)
        return;
    batchHold.held = true;
    const std::lock_guard<std::mutex> lock(heldMutex);
    if (batchesHolding++ == 0) {
        mallopt(M_MMAP_THRESHOLD, int(IQConvertLimits::mappedBlockBytes));
        mallopt(M_TRIM_THRESHOLD, batchTrimThreshold);
    }
#endif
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
