/*
 * Reads a device's remaining bytes into memory under a size cap, by known size or piece by piece.
 */
#include "core/codecs/QCodecDevice.h"

#include <QIODevice>

namespace QCodecDevice {

bool readAll(QIODevice *device, qint64 maxBytes, qint64 chunkBytes, QByteArray *out)
{
    out->clear();
    if (!device->isSequential()) {
        // Counted from the current position, not from the start.
        const qint64 left = device->size() - device->pos();
        if (left > maxBytes)
            return false;
        *out = device->read(qMax<qint64>(0, left));
        return true;
    }
    while (!device->atEnd() || device->bytesAvailable() > 0) {
        const QByteArray part = device->read(chunkBytes);
        // An empty piece, from an error or a lack of data, ends the loop and still returns true.
        if (part.isEmpty())
            break;
        // Checked before appending, so out never grows beyond maxBytes.
        if (out->size() + part.size() > maxBytes)
            return false;
        *out += part;
    }
    return true;
}

} // namespace QCodecDevice
