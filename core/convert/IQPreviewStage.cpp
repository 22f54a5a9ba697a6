/*
 * Sorts modules by what must be redone: resizing, turning and flipping recompute from the source,
 * while border, text and stamp repaint on the cached geometry.
 */
#include "core/convert/IQPreviewStage.h"

#include "core/model/IQConvertSettings.h"

IQPreviewStage previewStageForModule(int module)
{
    switch (module) {
    case ConvertModule::Resize:
        return {true, IQRTConvertEngine::ResizeChanged, false};
    case ConvertModule::Rotate:
    case ConvertModule::Flip:
    case ConvertModule::RotateFlip:
        return {true, IQRTConvertEngine::RotateChanged, true};
    case ConvertModule::Border:
        return {true, IQRTConvertEngine::DecorationChanged, true};
    case ConvertModule::Text:
    case ConvertModule::ImageStamp:
        return {true, IQRTConvertEngine::DecorationChanged, false};
    default:
        // Leaves renders false and stage 0, so a new module gets no preview until it has a case
        // here.
        return {};
    }
}
