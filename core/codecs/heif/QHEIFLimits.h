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

// Largest side libheif accepts: the side of the largest square the pixel limit allows. libheif
// makes a grid's or an overlay's canvas at the size of its own box, which the HEIF checks hold to
// the picture's stored size before libheif sees it.
constexpr int maxSide = 16384;
static_assert(qint64(maxSide) * maxSide == maxPixels);

// Piece read at a time from a sequential device, which tells no size up front.
constexpr qint64 sequentialReadChunk = qint64(1) << 20;

// Largest embedded ICC profile taken; real ones are a few KB, a few MB at most.
constexpr size_t maxIccBytes = size_t(1) << 26;

// Pictures one file may list, as many as the frames or pages of any other file; a phone's burst
// or bracket holds a handful. A file with more is refused rather than cut short.
constexpr int maxImages = IQImageLimits::maxAnimationFrames;

// Items of one file's meta box: the pictures above, the tiles of a few large grids, their
// thumbnails and metadata. Also bounds the inputs all derived pictures name together.
constexpr int maxItems = 65536;

// Levels of derived pictures (grids, overlays, identities) made from derived pictures: phones and
// cameras write one, a grid of coded tiles; libheif follows any depth, each level a full canvas.
constexpr int maxDerivedDepth = 3;

// Coded pictures one derived picture is made of, counted through every level and each time a
// tile is named again: a 16384-pixel-wide grid of 256-pixel tiles has 4096.
constexpr int maxTileReferences = 4096;

// Pixels of the coded pictures one picture is decoded from, counted through every level and each
// time one is named again: the pixel limit and an edge of tiles that reach past the canvas (a
// 16384-pixel canvas of 1024-pixel tiles that do not divide it). Bounds the decoding a small
// canvas or a tile said to be small can ask for.
constexpr qint64 maxCodedPixels = maxPixels + maxPixels / 8;

// NAL units in the data of one file's coded items together, each read before decoding: a picture
// has its slices, a few hundred at most when cut into rows or tiles, and a grid of the most tiles
// read has 4096 such pictures.
constexpr qint64 maxCodedUnits = qint64(1) << 20;

// Decoding threads libheif starts for the tiles of one grid picture: the batch decodes several
// files at once already.
constexpr int maxTileThreads = 4;

// Threads one HEVC picture is decoded on, at most: a lone large photo gets the cores of a usual
// machine; the files a batch decodes side by side share them.
constexpr int maxDecoderThreads = 8;

} // namespace QHEIFLimits
