#pragma once
#include <QSize>
#include <QtGlobal>

// How large a picture we agree to decode. Real photos stay far below these; a hostile header that
// claims a gigantic image is refused instead of costing gigabytes.
namespace IQImageLimits {

// Qt's reader guard is process-wide. Its default (128-256 MB) refuses large photos, and 0 would
// remove the guard altogether; this keeps it, well above any camera's output.
constexpr int readerAllocationLimitMb = 2048;

// Frames above this many pixels are skipped before decoding.
constexpr qint64 maxFramePixels = qint64(16384) * 16384;

// Whether a header's claimed size is beyond maxFramePixels; an invalid one (no claim) is not.
inline bool beyondFrameLimit(const QSize &claimed)
{
    return claimed.isValid() && qint64(claimed.width()) * claimed.height() > maxFramePixels;
}

// Canvas pixels times frames that one animated file may ask for: each frame is composited and
// encoded at full canvas size, so a few KB of one-pixel frames on a huge screen would take
// minutes. About a thousand full-HD frames.
constexpr qint64 maxAnimationPixels = qint64(1) << 31;

// Frames or pages one file may hold for the batch and the export to read it: the pixel budget
// alone lets a few megabytes of tiny TIFF pages ask for hundreds of thousands, each a decode and
// a written frame. Ten thousand is near seven minutes of a 25 fps animation.
constexpr int maxAnimationFrames = 10000;

// Largest embedded ICC profile taken, by every reader; real ones are a few KB, a few MB at most.
constexpr qint64 maxIccBytes = qint64(1) << 26;

// Sets the process-wide reader guard. Runs once before main in every program
// (IQImageLimitsStartup.cpp); loaders do not set it again.
void applyReaderAllocationLimit();

} // namespace IQImageLimits
