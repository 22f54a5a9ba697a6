#pragma once
#include <QtGlobal>

// The batch, export and saving limits in one place; the decode limits are in IQImageLimits.h.
namespace IQConvertLimits {

// The longest file name, in bytes, a batch output gets: the file system's 255 less the
// ".XXXXXX" that the temporary file beside the target adds.
constexpr int maxOutputNameBytes = 248;

// GIF canvases below this side are refused.
constexpr int minGifSide = 16;

// Names tried for a staged animation file before the export gives up.
constexpr int stagedNameAttempts = 16;

// Files the batch converts at once, at most; fewer on a machine with fewer cores.
constexpr int maxFilesInFlight = 8;

// Share of the physical memory the files in flight may take together, and the budget used
// where the platform does not tell its memory.
constexpr int inFlightMemoryPercent = 25;
constexpr qint64 fallbackMemoryBudget = qint64(1) << 30;

// Bytes one still picture holds per pixel while it converts: the decoded picture, its
// converted copy and the encoder's planes.
constexpr int inFlightBytesPerPixel = 12;

} // namespace IQConvertLimits
