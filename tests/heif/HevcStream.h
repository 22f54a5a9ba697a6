#pragma once
// The coded stream of a file heif-enc wrote with one picture and no thumbnail, taken apart the
// way libheif hands it to its decoder: the configuration's NAL units, then the item's data.
#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace tqtest {

// A NAL unit from its 2-byte header and payload bits: the bits packed into bytes (the last padded
// with zeros, trailing zero bytes dropped) and escaped against start codes.
template <typename Bits>
QByteArray nalUnit(const QByteArray &header, const Bits &bits)
{
    QByteArray raw;
    for (qsizetype i = 0; i < bits.size(); i += 8) {
        uchar b = 0;
        for (qsizetype k = i; k < i + 8; ++k)
            b = uchar(b << 1 | (k < bits.size() && bits[k] ? 1 : 0));
        raw += char(b);
    }
    while (raw.endsWith('\0'))
        raw.chop(1);
    QByteArray out = header;
    int zeros = 0;
    for (char c : raw) {
        if (zeros >= 2 && uchar(c) <= 3) {
            out += char(3);
            zeros = 0;
        }
        out += c;
        zeros = c == 0 ? zeros + 1 : 0;
    }
    return out;
}

inline QByteArray lengthPrefixed(const QByteArray &unit)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(unit.size()), out.data());
    return out + unit;
}

struct HevcStream {
    QByteArray hvcC; // the box's payload, from configurationVersion on
    QList<QByteArray> headers;
    QByteArray data;

    // Each unit behind a 4-byte length, as libheif hands them over: the headers (or others in
    // their place), then the data.
    QByteArray units(const QList<QByteArray> &replaced = {}) const
    {
        QByteArray out;
        for (const QByteArray &unit : replaced.isEmpty() ? headers : replaced)
            out += lengthPrefixed(unit);
        return out + data;
    }
};

inline bool hevcStreamOf(const QByteArray &file, HevcStream *out)
{
    const qsizetype hvcC = file.indexOf("hvcC") - 4, mdat = file.indexOf("mdat") - 4;
    if (hvcC < 0 || mdat < 0)
        return false;
    out->hvcC = file.mid(hvcC + 8, qFromBigEndian<quint32>(file.constData() + hvcC) - 8);
    out->data = file.mid(mdat + 8, qFromBigEndian<quint32>(file.constData() + mdat) - 8);
    const auto *p = reinterpret_cast<const uchar *>(out->hvcC.constData());
    qsizetype at = 23;
    for (int a = 0; out->hvcC.size() >= 23 && a < p[22]; ++a) {
        const int count = p[at + 1] << 8 | p[at + 2];
        at += 3;
        for (int n = 0; n < count; ++n) {
            const int length = p[at] << 8 | p[at + 1];
            out->headers << out->hvcC.mid(at + 2, length);
            at += 2 + length;
        }
    }
    return !out->headers.isEmpty() && !out->data.isEmpty();
}

} // namespace tqtest
