#pragma once
#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// What the readers that need their whole file in memory share of reading it.
namespace QCodecDevice {

// The rest of the device, at most maxBytes of it, read in pieces of chunkBytes from a sequential
// device, which tells no size up front. False when there is more than that.
bool readAll(QIODevice *device, qint64 maxBytes, qint64 chunkBytes, QByteArray *out);

} // namespace QCodecDevice
