#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QIODevice;

// What the AVIF and HEIF readers share of an ISO media file before their libraries see it.
namespace QIsoMediaFile {

// The brands of the ftyp box the device starts with, the major one first, peeked without moving
// the device; none when there is no such box or it is larger than maxBoxBytes.
QList<QByteArray> ftypBrands(QIODevice *device, quint32 maxBoxBytes);

// The rest of the device, at most maxBytes of it, read in pieces of chunkBytes from a sequential
// device, which tells no size up front. False when there is more than that.
bool readAll(QIODevice *device, qint64 maxBytes, qint64 chunkBytes, QByteArray *out);

} // namespace QIsoMediaFile
