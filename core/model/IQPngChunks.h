#pragma once
#include <QString>
#include <QtGlobal>

class QIODevice;

// The one walk of a PNG's chunks up to its image data, shared by detection, the in-place guard
// and the animated-PNG reader's probe, so that none of them calls animated what another does not.
// The reader walks every chunk again to find its frames, and judges the animation control chunk
// by the same rule (readAnimationControl). Only chunk headers and that chunk's data are read; the
// rest is skipped by seeking.
namespace IQPngChunks {

enum class Animation {
    Absent,   // no PNG, or image data with no animation control chunk before it
    Present,  // a valid acTL chunk before the first IDAT, whatever chunks come before it
    Damaged,  // an acTL chunk before the first IDAT that readAnimationControl refuses: an
              // animation whose frames cannot be read, which reads as its default image
    Unread,   // more than maxChunksBeforeImage chunks before the image data: the walk stopped
};

// Present or Damaged: the file is an animation, read by the animated-PNG reader.
inline bool isAnimation(Animation found)
{
    return found == Animation::Present || found == Animation::Damaged;
}

// Real PNGs hold a handful of chunks before their image data; walking millions of tiny ones
// would take seconds.
constexpr int maxChunksBeforeImage = 4096;

// Bytes of a sequential device looked at: it can only be peeked, not sought.
constexpr qint64 maxSequentialPeek = qint64(1) << 20;

struct AnimationControl {
    quint32 frames = 0;
    quint32 plays = 0;  // 0 for ever
};

// The rule for an acTL chunk's data: 8 bytes, a frame count of 1 to 2^31 - 1 (the largest number
// a PNG field may hold). False for anything else, with control left alone.
bool readAnimationControl(const char *data, qint64 length, AnimationControl *control);

// From the device's position, which is left where it was.
Animation findAnimation(QIODevice *device);
// The same for the regular file at path; anything else is Absent.
Animation findAnimation(const QString &path);

} // namespace IQPngChunks
