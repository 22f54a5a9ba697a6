#pragma once
// A multi-page uncompressed RGB TIFF, for the frame budget and cut-short tests.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

#include <iterator>

namespace tqtest {

// Page p is solid red, green, blue or yellow (p % 4) and holds w x h pixels, but claims the size
// `claimed[p]`: a page that claims more than it holds cannot be decoded, and the others still read.
inline QByteArray pagedTiff(const QList<QSize> &claimed, int w, int h)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QByteArray d("II*\0", 4);
    auto u16 = [&](quint16 v) { d.append(char(v & 0xff)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) { u16(quint16(v & 0xffff)); u16(quint16(v >> 16)); };
    auto put32 = [&](qsizetype at, quint32 v) {
        for (int b = 0; b < 4; ++b)
            d[at + b] = char((v >> (8 * b)) & 0xff);
    };
    const quint32 stripBytes = quint32(w * h * 3);
    u32(0); // first IFD, patched below
    qsizetype nextLink = 4;
    for (int p = 0; p < claimed.size(); ++p) {
        const QColor c = colours[p % 4];
        const quint32 strip = quint32(d.size());
        for (int i = 0; i < w * h; ++i)
            d.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
        const quint32 bits = quint32(d.size());
        u16(8), u16(8), u16(8);
        if (d.size() % 2)
            d.append('\0');
        put32(nextLink, quint32(d.size()));
        const quint32 cw = quint32(claimed[p].width()), ch = quint32(claimed[p].height());
        const struct { quint16 tag, type; quint32 count, value; } entries[] = {
            {256, 4, 1, cw}, {257, 4, 1, ch}, {258, 3, 3, bits}, {259, 3, 1, 1}, {262, 3, 1, 2},
            {273, 4, 1, strip}, {277, 3, 1, 3}, {278, 4, 1, ch}, {279, 4, 1, stripBytes}, {284, 3, 1, 1},
        };
        u16(quint16(std::size(entries)));
        for (const auto &e : entries) {
            u16(e.tag), u16(e.type), u32(e.count);
            if (e.type == 3 && e.count == 1)
                u16(quint16(e.value)), u16(0);
            else
                u32(e.value);
        }
        nextLink = d.size();
        u32(0);
    }
    return d;
}

} // namespace tqtest
