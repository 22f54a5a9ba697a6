// Linked into every program as an object (core/CMakeLists.txt): the heap cap is set before main,
// before any thread has made a heap of its own.
#include "core/convert/IQBatchBudget.h"

namespace {
const bool heapsCapped = (capHeaps(), true);
}
