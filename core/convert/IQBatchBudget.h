#pragma once
#include <QImage>
#include <QSize>

// How much of the machine a batch, or the live preview, may take at once.

// Files converted at once: one per core, within IQConvertLimits::maxFilesInFlight.
int batchFilesInFlight();
int batchFilesInFlight(int cores);

// Bytes the files in flight may hold together: a share of the physical memory.
qint64 batchMemoryBudget();
qint64 batchMemoryBudget(qint64 physicalBytes);

// Has the C library give a large block back to the system when it is freed, rather than keep it
// for later, and share its heaps among no more threads' worth than the batch converts at once:
// files in flight on many threads would otherwise leave the process holding the largest pictures
// and encoder state each thread ever had. Once a process; the batch calls it when it starts.
void limitFreedMemoryHeld();

// Bytes the editing page's live preview may keep in its render buffers, made ahead or kept
// after the page is left.
qint64 previewBufferBudget();
qint64 previewBufferBudget(qint64 physicalBytes);

// Bytes one still picture of this size holds while it converts to the output format, from the
// form its header promises (Format_Invalid counts as 8 bits a channel).
qint64 stillBytesInFlight(QSize size, QImage::Format sourceFormat, int outputFormat);
