#pragma once
#include <QString>

class QIODevice;

// The one walk of a PNG's chunks up to its image data, shared by detection, the in-place guard
// and the animated-PNG reader's probe, so that none of them calls animated what another does not.
// Only chunk headers are read; the data is skipped by seeking.
namespace IQPngChunks {

enum class Animation {
    Absent,   // no PNG, or image data with no animation control chunk before it
    Present,  // an acTL chunk before the first IDAT, whatever chunks come before it
    Unread,   // more than maxChunksBeforeImage chunks before the image data: the walk stopped
};

// Real PNGs hold a handful of chunks before their image data; walking millions of tiny ones
// would take seconds.
constexpr int maxChunksBeforeImage = 4096;

// Bytes of a sequential device looked at: it can only be peeked, not sought.
constexpr qint64 maxSequentialPeek = qint64(1) << 20;

// From the device's position, which is left where it was.
Animation findAnimation(QIODevice *device);
// The same for the regular file at path; anything else is Absent.
Animation findAnimation(const QString &path);

} // namespace IQPngChunks
