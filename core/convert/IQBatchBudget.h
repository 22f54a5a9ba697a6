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

// Caps the C library's heaps at the files the batch converts at once: each heap keeps what its
// threads freed, and glibc makes up to eight a core. Process-wide, and glibc keeps the cap it
// first works out, so it is set before main (IQBatchBudgetStartup.cpp) and never undone.
void capHeaps();

// Has the C library give a block of IQConvertLimits::mappedBlockBytes and up back to the system
// when it is freed, rather than keep it for later: files in flight on many threads would
// otherwise leave the process holding the largest pictures each thread ever had. For as long as
// the calling thread runs (the batch calls it on its thread when it starts); when the last such
// thread ends, blocks up to 32 MB come from the heaps again, so that the viewer's pictures reuse
// touched pages instead of fresh ones.
void limitFreedMemoryHeld();

// Bytes the editing page's live preview may keep in its render buffers, made ahead or kept
// after the page is left.
qint64 previewBufferBudget();
qint64 previewBufferBudget(qint64 physicalBytes);

// Bytes one still picture of this size holds while it converts to the output format, from the
// form its header promises (Format_Invalid counts as 8 bits a channel).
qint64 stillBytesInFlight(QSize size, QImage::Format sourceFormat, int outputFormat);
