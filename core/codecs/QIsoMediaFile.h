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

} // namespace QIsoMediaFile
