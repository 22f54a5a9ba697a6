#pragma once
#include "core/model/IQConvertSettings.h"

namespace tqtest {

// A record with every module off, so each test switches on only what it looks at.
inline IQConvertSettings plainSettings()
{
    IQConvertSettings s;
    s.resizeEnabled = false;
    s.renameEnabled = false;
    s.rotateEnabled = false;
    s.borderEnabled = false;
    s.textEnabled = false;
    s.stampEnabled = false;
    return s;
}

} // namespace tqtest
