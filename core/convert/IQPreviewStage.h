#pragma once
#include "core/convert/IQRTConvertEngine.h"

// What a change of one module costs the live preview: the IQRTConvertEngine::preview() code to
// render with, or no render at all, and whether a burst of such changes is throttled.
struct IQPreviewStage {
    bool renders = false;              // false: the change shows nothing (rename, or an unknown module)
    IQRTConvertEngine::Change stage{}; // 0 when nothing renders
    bool throttled = false;            // rendered at most once per throttle window
};

// Maps a ConvertModule::ModuleType value to its preview stage. Flip (16) is a module value
// here, not the engine's decoration code that happens to be 16 too.
IQPreviewStage previewStageForModule(int module);
