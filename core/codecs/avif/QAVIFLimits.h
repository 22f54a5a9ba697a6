#pragma once
#include "core/model/IQImageLimits.h"

#include <QtGlobal>

// What an AVIF file may make us hold, beyond libavif's own limits (16384 x 16384 pixels,
// 32768 per side), and what we hand to the encoder.
namespace QAVIFLimits {

// Bytes read from a device: the decoder needs the whole file in memory.
constexpr qint64 maxFileBytes = qint64(1) << 30;

// Memory a decode may take when the reader's process-wide allocation limit is off (0): the
// decoder's planes, the picture and its transformed copy, all counted before decoding.
constexpr qint64 maxDecodeBytes = qint64(2) << 30;

// A picture whose header claims more than this many times the area its AV1 stream codes is
// refused: libavif would scale the tiny coded picture up to the claimed size.
constexpr qint64 maxClaimedToCodedArea = 4;

// Piece read at a time from a sequential device, which tells no size up front.
constexpr qint64 sequentialReadChunk = qint64(1) << 20;

// Bytes of the first sample searched for the AV1 sequence header that gives the coded size; it
// stands at the start of the sample.
constexpr quint64 maxSequenceHeaderSearch = quint64(1) << 16;

constexpr quint64 maxIccBytes = quint64(IQImageLimits::maxIccBytes);

// A clean-aperture offset beyond this many pixels is nonsense in an image of at most 32768 per
// side; the aperture is then ignored rather than rounded into an int.
constexpr double maxApertureOffset = 1e6;

// A frame duration of this many milliseconds or more (about eleven days) is taken as none.
constexpr double maxFrameDelayMs = 1e9;

// Largest side and pixel count we write (the encoder's own side limit is 65535).
constexpr int maxWriteSide = 65535;
constexpr qint64 maxWritePixels = qint64(1) << 28;

} // namespace QAVIFLimits
