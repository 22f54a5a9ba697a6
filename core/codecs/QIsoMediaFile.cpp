#include "core/codecs/QIsoMediaFile.h"

#include <QIODevice>
#include <QtEndian>

namespace QIsoMediaFile {

QList<QByteArray> ftypBrands(QIODevice *device)
{
    if (!device)
        return {};
    const QByteArray head = device->peek(8);
    if (head.size() < 8 || head.mid(4, 4) != "ftyp")
        return {};
    const quint32 boxSize = qFromBigEndian<quint32>(head.constData());
    // Size, type, major brand and minor version take 16 bytes; the compatible brands follow.
    if (boxSize < 16 || boxSize > maxFtypBytes)
        return {};
    const QByteArray box = device->peek(boxSize);
    if (box.size() < int(boxSize))
        return {};
    QList<QByteArray> brands{box.mid(8, 4)};
    for (quint32 off = 16; off + 4 <= boxSize; off += 4)
        brands << box.mid(int(off), 4);
    return brands;
}

bool namesAvifBrand(const QList<QByteArray> &brands)
{
    return brands.contains("avif") || brands.contains("avis");
}

bool boxesIn(const QByteArray &data, qsizetype from, qsizetype to, QList<Box> *boxes)
{
    boxes->clear();
    if (from < 0 || to > data.size() || from > to)
        return false;
    const auto *d = reinterpret_cast<const uchar *>(data.constData());
    for (qsizetype at = from; at < to;) {
        if (to - at < 8)
            return false;
        quint64 size = qFromBigEndian<quint32>(d + at);
        qsizetype header = 8;
        if (size == 1) {
            if (to - at < 16)
                return false;
            size = qFromBigEndian<quint64>(d + at + 8);
            header = 16;
        } else if (size == 0) {
            // "To the end of the file" is the last box's right, but libheif reads such a box
            // nowhere: its walk of the file, or of the box around it, ends there.
            return false;
        }
        if (size < quint64(header) || size > quint64(to - at))
            return false;
        boxes->append(Box{data.mid(at + 4, 4), at + header, qsizetype(size) - header});
        at += qsizetype(size);
    }
    return true;
}

} // namespace QIsoMediaFile
