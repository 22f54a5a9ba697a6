#pragma once
#include "core/model/IQImageLimits.h"

#include <QtGlobal>

// What a HEIF file may make us hold, beyond the reader's allocation guard.
namespace QHEIFLimits {

// Bytes read from a device: libheif parses the whole file from memory.
constexpr qint64 maxFileBytes = qint64(1) << 30;

// Memory a decode may take when the reader's process-wide allocation limit is off (0): libheif's
// planes, its RGB picture and ours, counted before decoding.
constexpr qint64 maxDecodeBytes = qint64(2) << 30;

// Pixels of one picture, the same as the AVIF reader's: the stored size and the shown one.
constexpr qint64 maxPixels = IQImageLimits::maxFramePixels;

// Largest side libheif itself accepts; the pixel limit above is the one that bites first.
constexpr int maxSide = 32768;

// Piece read at a time from a sequential device, which tells no size up front.
constexpr qint64 sequentialReadChunk = qint64(1) << 20;

// Largest embedded ICC profile taken; real ones are a few KB, a few MB at most.
constexpr size_t maxIccBytes = size_t(1) << 26;

// Top-level pictures listed; a phone's burst or bracket holds a handful.
constexpr int maxImages = 10000;

// Decoding threads libheif starts for the tiles of one grid picture: the batch decodes several
// files at once already.
constexpr int maxTileThreads = 4;

} // namespace QHEIFLimits
