/*
 * Tells an animated PNG from a still one by walking its chunk headers from the signature to the
 * first acTL or IDAT. Both findAnimation overloads end in the same walk: the path one opens a
 * regular file first, and the device one picks between seeking and peeking. The walk hands an
 * acTL's data to readAnimationControl, whose verdict separates Present from Damaged.
 */
#include "core/model/IQPngChunks.h"

#include "core/model/IQRegularFile.h"

#include <QBuffer>
#include <QtEndian>

#include <cstring>

namespace IQPngChunks {

bool readAnimationControl(const char *data, qint64 length, AnimationControl *control)
{
    if (length != 8)
        return false;
    const quint32 frames = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data));
    if (frames == 0 || frames > 0x7fffffffu)
        return false;
    // Written only after both checks passed, so a refused chunk leaves the caller's values
    // untouched.
    control->frames = frames;
    control->plays = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(data) + 4);
    return true;
}

namespace {

Animation walk(QIODevice *device)
{
    if (device->read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return Animation::Absent;
    const qint64 size = device->size();
    // The header after the last chunk allowed may still be the image data's.
    for (int chunk = 0; chunk <= maxChunksBeforeImage; ++chunk) {
        // Length, type, then the data and a CRC, skipped unread.
        uchar head[8];
        if (device->read(reinterpret_cast<char *>(head), 8) != 8)
            return Animation::Absent;
        const quint32 length = qFromBigEndian<quint32>(head);
        if (memcmp(head + 4, "acTL", 4) == 0) {
            char data[8];
            AnimationControl control;
            // The length is tested first, so an acTL of another size is Damaged without its data
            // being read.
            const bool valid = length == sizeof data && device->read(data, sizeof data) == qint64(sizeof data)
                               && readAnimationControl(data, length, &control);
            return valid ? Animation::Present : Animation::Damaged;
        }
        if (memcmp(head + 4, "IDAT", 4) == 0)
            return Animation::Absent;
        // The position is already past the 8 header bytes: an IHDR at offset 8 with length 13
        // gives 16 + 13 + 4 = 33. The sum is 64-bit because a length near 2^32 would wrap in 32
        // bits.
        const qint64 next = device->pos() + qint64(length) + 4;
        // Seeking a file past its end can succeed, so a chunk that overruns the file is caught by
        // size.
        if (next > size || !device->seek(next))
            return Animation::Absent;
    }
    return Animation::Unread;
}

} // namespace

Animation findAnimation(QIODevice *device)
{
    if (!device || !device->isOpen() || !device->isReadable())
        return Animation::Absent;
    if (device->isSequential()) {
        QByteArray head = device->peek(maxSequentialPeek);
        QBuffer buffer(&head);
        buffer.open(QIODevice::ReadOnly);
        return walk(&buffer);
    }
    const qint64 start = device->pos();
    const Animation found = walk(device);
    device->seek(start);
    return found;
}

Animation findAnimation(const QString &path)
{
    IQRegularFile file(path);
    return file.open() ? findAnimation(&file) : Animation::Absent;
}

} // namespace IQPngChunks
