#include "core/convert/IQBatchBudget.h"

#include "core/convert/IQConvertLimits.h"

#include <QThread>

#include <unistd.h>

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

qint64 batchMemoryBudget()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    return batchMemoryBudget(pages > 0 && pageSize > 0 ? qint64(pages) * pageSize : 0);
}
