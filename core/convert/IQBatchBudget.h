#pragma once
#include <QtGlobal>

// How much of the machine a batch may take at once.

// Files converted at once: one per core, within IQConvertLimits::maxFilesInFlight.
int batchFilesInFlight();
int batchFilesInFlight(int cores);

// Bytes the files in flight may hold together: a share of the physical memory.
qint64 batchMemoryBudget();
qint64 batchMemoryBudget(qint64 physicalBytes);
