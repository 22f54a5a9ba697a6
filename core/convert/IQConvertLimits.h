#pragma once
#include <QtGlobal>

// The batch, export and saving limits in one place; the decode limits are in IQImageLimits.h.
namespace IQConvertLimits {

// The longest file name, in bytes, a batch output gets: the file system's 255 less the
// ".XXXXXX" that the temporary file beside the target adds.
constexpr int maxOutputNameBytes = 248;

// Files the batch converts at once, at most; fewer on a machine with fewer cores.
constexpr int maxFilesInFlight = 8;

// Share of the physical memory the files in flight may take together, and the budget used
// where the platform does not tell its memory.
constexpr int inFlightMemoryPercent = 25;
constexpr qint64 fallbackMemoryBudget = qint64(1) << 30;

// Blocks from this size up are mapped on their own and unmapped when freed: a 1600 x 1200
// picture's rows (7.7 MB) and a decoder's planes are, a JPEG's scan buffers are not.
constexpr qint64 mappedBlockBytes = qint64(1) << 20;

// The editing page's preview keeps its render buffers within the smaller of these: a 24 MP
// picture's six (96 MB each) fit, a 12000 x 12000 one's (576 MB each) do not.
constexpr qint64 maxPreviewBufferBytes = qint64(1) << 30;
constexpr int previewBufferMemoryShare = 16; // 1/16 of the physical memory

// Bytes one still picture holds per pixel at its peak while it converts (the decoded picture, its
// converted copy, the encoder's own buffers and the encoded file), by output format and by whether
// the source decodes to more than 8 bits a channel. Measured with tarvelo-batch --measure-bpp on
// 12 MP photos and rounded up; larger pictures take slightly less (60 MP to AVIF: 19.9 and 28.8).
struct StillBytesPerPixel
{
    int format; // IQOutputFormat::Format
    int shallow;
    int deep;
};
constexpr StillBytesPerPixel stillBytesPerPixel[] = {
    {0 /* jpg */, 13, 13},
    {1 /* png */, 13, 15},
    {2 /* bmp */, 13, 16},
    {3 /* tif */, 13, 15},
    {6 /* avif */, 22, 31},
    {7 /* avifs */, 22, 31},
};
// Formats not measured take the largest.
constexpr StillBytesPerPixel otherStillBytesPerPixel = {-1, 22, 31};

// Bytes a pixel of the scaled image stamp holds: the part that lands on the picture, and its
// padded copy when it is turned.
constexpr int stampBytesPerPixel = 8;

} // namespace IQConvertLimits
