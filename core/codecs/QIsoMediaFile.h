#pragma once
#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QIODevice;

// What the AVIF and HEIF readers share of an ISO media file before their libraries see it.
namespace QIsoMediaFile {

// A real ftyp box is small: a larger one is refused instead of peeked far into the device.
constexpr quint32 maxFtypBytes = 4096;

// The brands of the ftyp box the device starts with, the major one first, peeked without moving
// the device; none when there is no such box or it is larger than maxFtypBytes.
QList<QByteArray> ftypBrands(QIODevice *device);

// Whether the brands name an AVIF picture or sequence. Such a file is the AVIF reader's alone,
// though it lists HEIF brands too, so both readers ask this one test.
bool namesAvifBrand(const QList<QByteArray> &brands);

// One box of a file held in memory: its type and where its content (after the header) lies.
struct Box {
    QByteArray type;
    qsizetype content = 0;
    qsizetype contentSize = 0;
};

// The boxes that fill data[from, to) one after another, as libheif walks them; false, with the
// boxes before it, when one is shorter than its header, reaches past the end or has a size of 0.
bool boxesIn(const QByteArray &data, qsizetype from, qsizetype to, QList<Box> *boxes);

} // namespace QIsoMediaFile
