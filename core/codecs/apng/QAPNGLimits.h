#pragma once
#include <QtGlobal>

// What an animated PNG may make us hold, beyond the process-wide reader guard and the frame-size
// and frame-count limits of IQImageLimits.
namespace QAPNGLimits {

// Bytes read from a device: every frame's data is kept in memory, as frames are composed on
// demand and may be read again after a jump back.
constexpr qint64 maxFileBytes = qint64(1) << 30;

// Piece read at a time from a sequential device, which tells no size up front.
constexpr qint64 sequentialReadChunk = qint64(1) << 20;

// The largest chunk length the PNG format allows.
constexpr quint32 maxChunkLength = 0x7fffffffu;

} // namespace QAPNGLimits
