#pragma once
#include <QImageReader>

// The fuzzer caps the process's memory (scripts/fuzz.sh). A reader guard far below that cap turns
// a header that lies about its size into a refused read instead of an out-of-memory stop. Each
// target sets it once, at start-up, over the program's own guard.
inline void applyFuzzReaderLimit()
{
    QImageReader::setAllocationLimit(64);
}
