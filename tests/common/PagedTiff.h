#pragma once
// Multi-page uncompressed TIFFs, for the frame budget, cut-short and mixed-page tests.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>

namespace tqtest {

// A little-endian TIFF written page by page: the strip's bytes, then the page's directory.
class TiffBuilder
{
public:
    struct Entry {
        quint16 tag, type;
        quint32 count, value;
    };

    TiffBuilder() : m_bytes("II*\0\0\0\0\0", 8) {}

    quint32 offset() const { return quint32(m_bytes.size()); }
    void append(const char *data, qsizetype size) { m_bytes.append(data, size); }
    void u16(quint16 v) { m_bytes.append(char(v & 0xff)).append(char(v >> 8)); }

    // Links the page's directory from the previous one (or the header).
    void directory(const QList<Entry> &entries)
    {
        if (m_bytes.size() % 2)
            m_bytes.append('\0');
        put32(m_nextLink, offset());
        u16(quint16(entries.size()));
        for (const Entry &e : entries) {
            u16(e.tag), u16(e.type), u32(e.count);
            if (e.type == 3 && e.count == 1)
                u16(quint16(e.value)), u16(0);
            else
                u32(e.value);
        }
        m_nextLink = m_bytes.size();
        u32(0);
    }

    QByteArray bytes() const { return m_bytes; }

private:
    void u32(quint32 v) { u16(quint16(v & 0xffff)), u16(quint16(v >> 16)); }
    void put32(qsizetype at, quint32 v)
    {
        for (int b = 0; b < 4; ++b)
            m_bytes[at + b] = char((v >> (8 * b)) & 0xff);
    }

    QByteArray m_bytes;
    qsizetype m_nextLink = 4;
};

// Page p is solid red, green, blue or yellow (p % 4) and holds w x h pixels, but claims the size
// `claimed[p]`: a page that claims more than it holds cannot be decoded, and the others still read.
inline QByteArray pagedTiff(const QList<QSize> &claimed, int w, int h)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    TiffBuilder tiff;
    const quint32 stripBytes = quint32(w * h * 3);
    for (int p = 0; p < claimed.size(); ++p) {
        const QColor c = colours[p % 4];
        const quint32 strip = tiff.offset();
        const char pixel[] = {char(c.red()), char(c.green()), char(c.blue())};
        for (int i = 0; i < w * h; ++i)
            tiff.append(pixel, 3);
        const quint32 bits = tiff.offset();
        tiff.u16(8), tiff.u16(8), tiff.u16(8);
        const quint32 cw = quint32(claimed[p].width()), ch = quint32(claimed[p].height());
        tiff.directory({{256, 4, 1, cw}, {257, 4, 1, ch}, {258, 3, 3, bits}, {259, 3, 1, 1}, {262, 3, 1, 2},
                        {273, 4, 1, strip}, {277, 3, 1, 3}, {278, 4, 1, ch}, {279, 4, 1, stripBytes},
                        {284, 3, 1, 1}});
    }
    return tiff.bytes();
}

// A TIFF whose pages are the given pictures, each in its own form: Grayscale8 and Grayscale16 as
// grey pages of 8 and 16 bits, RGBA64 as RGBA of 16 bits, other pictures with alpha as RGBA of 8
// (all unassociated alpha), the rest as RGB.
inline QByteArray mixedTiff(const QList<QImage> &pages)
{
    TiffBuilder tiff;
    for (const QImage &page : pages) {
        const bool grey16 = page.format() == QImage::Format_Grayscale16;
        const bool grey = grey16 || page.format() == QImage::Format_Grayscale8;
        const bool rgba16 = page.format() == QImage::Format_RGBA64;
        const bool alpha = !grey && page.hasAlphaChannel();
        const int samples = grey ? 1 : alpha ? 4 : 3;
        const int bits = grey16 || rgba16 ? 16 : 8;
        // The builder writes little-endian files, as 16-bit rows lie in memory here.
        const QImage rows = grey || rgba16 ? page
                                           : page.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
        const quint32 strip = tiff.offset();
        for (int y = 0; y < rows.height(); ++y)
            tiff.append(reinterpret_cast<const char *>(rows.constScanLine(y)), rows.width() * samples * bits / 8);
        const quint32 stripBytes = tiff.offset() - strip;
        const quint32 bitsAt = tiff.offset();
        for (int i = 0; i < samples; ++i)
            tiff.u16(quint16(bits));
        QList<TiffBuilder::Entry> entries{{256, 4, 1, quint32(page.width())}, {257, 4, 1, quint32(page.height())},
                                          {258, 3, quint32(samples), samples == 1 ? quint32(bits) : bitsAt},
                                          {259, 3, 1, 1}, {262, 3, 1, grey ? 1u : 2u}, {273, 4, 1, strip},
                                          {277, 3, 1, quint32(samples)}, {278, 4, 1, quint32(page.height())},
                                          {279, 4, 1, stripBytes}, {284, 3, 1, 1}};
        if (alpha)
            entries.append({338, 3, 1, 2});
        tiff.directory(entries);
    }
    return tiff.bytes();
}

} // namespace tqtest
