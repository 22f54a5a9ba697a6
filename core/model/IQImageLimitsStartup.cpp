// Every program links this unit as an object (core/CMakeLists.txt), so Qt's process-wide reader
// guard is set once, before main, and no loader depends on which one ran first.
#include "core/model/IQImageLimits.h"

namespace {
const bool readerGuardSet = (IQImageLimits::applyReaderAllocationLimit(), true);
}
