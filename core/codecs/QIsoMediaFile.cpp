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

} // namespace QIsoMediaFile
