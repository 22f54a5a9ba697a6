#pragma once
// Writes HEIF files of our own making around one coded HEVC picture taken from a file heif-enc
// wrote: coded items that all share its bytes (each with the size it is said to have), grids,
// overlays and identities over them, in any arrangement, sound or hostile.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QtEndian>

namespace tqtest {

class HeifWriter
{
public:
    // Takes the decoder configuration and the coded bytes of a one-picture file without a grid.
    bool takeCodedFrom(const QByteArray &file)
    {
        const int hvcC = file.indexOf("hvcC") - 4;
        const int mdat = file.indexOf("mdat") - 4;
        if (hvcC < 0 || mdat < 0)
            return false;
        m_config = file.mid(hvcC, int(qFromBigEndian<quint32>(file.constData() + hvcC)));
        m_coded = file.mid(mdat + 8, int(qFromBigEndian<quint32>(file.constData() + mdat)) - 8);
        return !m_config.isEmpty() && !m_coded.isEmpty();
    }

    quint32 addCoded(QSize stored) { return add("hvc1", stored, {}, QByteArray()); }
    // An item of another type, with no data.
    quint32 addOther(const char *type, QSize stored) { return add(type, stored, {}, QByteArray()); }

    // A grid of columns x rows tiles (row by row) on a canvas of the given size; its stored size
    // is the canvas unless said otherwise.
    quint32 addGrid(int columns, int rows, QSize canvas, const QList<quint32> &tiles, QSize stored = QSize())
    {
        const bool wide = canvas.width() > 0xffff || canvas.height() > 0xffff;
        QByteArray box;
        box += char(0);
        box += char(wide ? 1 : 0);
        box += char(rows - 1);
        box += char(columns - 1);
        box += field(quint32(canvas.width()), wide) + field(quint32(canvas.height()), wide);
        return add("grid", stored.isValid() ? stored : canvas, tiles, box);
    }

    // Layers placed at their offsets on a canvas of the given size.
    quint32 addOverlay(QSize canvas, const QList<quint32> &layers, const QList<QPoint> &offsets, QSize stored = QSize())
    {
        QByteArray box;
        box += char(0);
        box += char(1); // 32-bit fields
        box += QByteArray(8, '\xff'); // fill: opaque white
        box += field(quint32(canvas.width()), true) + field(quint32(canvas.height()), true);
        for (const QPoint &p : offsets)
            box += field(quint32(p.x()), true) + field(quint32(p.y()), true);
        return add("iovl", stored.isValid() ? stored : canvas, layers, box);
    }

    void setPrimary(quint32 id) { m_primary = id; }
    // Each coded item's location names its coded bytes this many times over, one extent each.
    void setCodedExtents(int count) { m_codedExtents = count; }
    quint32 nextId() const { return quint32(m_items.size()) + 1; }

    QByteArray file() const
    {
        const QByteArray head = box("ftyp", QByteArray("heic") + QByteArray(4, '\0') + "mif1heic");
        // The coded bytes follow the meta box, whose size does not depend on where they lie.
        const QByteArray sized = meta(0);
        return head + meta(quint32(head.size() + sized.size() + 8)) + box("mdat", m_coded);
    }

private:
    struct Item {
        QByteArray type;
        QSize stored;
        QList<quint32> inputs;
        QByteArray data;
    };

    static QByteArray u16(quint32 v)
    {
        QByteArray b(2, '\0');
        qToBigEndian(quint16(v), b.data());
        return b;
    }
    static QByteArray u32(quint32 v)
    {
        QByteArray b(4, '\0');
        qToBigEndian(v, b.data());
        return b;
    }
    static QByteArray field(quint32 v, bool wide) { return wide ? u32(v) : u16(v); }
    static QByteArray box(const char *type, const QByteArray &content)
    {
        return u32(quint32(content.size() + 8)) + QByteArray(type, 4) + content;
    }
    static QByteArray fullBox(const char *type, int version, const QByteArray &content)
    {
        return box(type, QByteArray(1, char(version)) + QByteArray(3, '\0') + content);
    }

    quint32 add(const char *type, QSize stored, const QList<quint32> &inputs, const QByteArray &data)
    {
        m_items.append(Item{QByteArray(type), stored, inputs, data});
        return quint32(m_items.size());
    }

    QByteArray meta(quint32 codedAt) const
    {
        const quint32 count = quint32(m_items.size());
        QByteArray infe, refs, iloc, idat, ipma;
        // Property 1 is the decoder configuration, then one ispe for each size in use.
        QByteArray ipco = m_config;
        QList<QSize> sizes;
        iloc += u16(count);
        ipma += u32(count);
        for (quint32 id = 1; id <= count; ++id) {
            const Item &item = m_items[int(id) - 1];
            infe += fullBox("infe", 2, u16(id) + u16(0) + item.type + QByteArray(1, '\0'));
            if (!item.inputs.isEmpty()) {
                QByteArray ref = u16(id) + u16(quint32(item.inputs.size()));
                for (quint32 input : item.inputs)
                    ref += u16(input);
                refs += box("dimg", ref);
            }
            // Coded items point at the one coded picture; derived ones at their box in idat.
            const int extents = item.data.isEmpty() ? m_codedExtents : 1;
            iloc += u16(id) + u16(item.data.isEmpty() ? 0 : 1) + u16(0) + u16(quint32(extents));
            for (int e = 0; e < extents; ++e)
                iloc += item.data.isEmpty() ? u32(codedAt) + u32(quint32(m_coded.size()))
                                            : u32(quint32(idat.size())) + u32(quint32(item.data.size()));
            idat += item.data;
            int index = int(sizes.indexOf(item.stored));
            if (index < 0) {
                sizes.append(item.stored);
                index = int(sizes.size()) - 1;
                ipco += fullBox("ispe", 0, u32(quint32(item.stored.width())) + u32(quint32(item.stored.height())));
            }
            const bool coded = item.type == "hvc1";
            ipma += u16(id) + QByteArray(1, char(coded ? 2 : 1));
            if (coded)
                ipma += char(0x81);
            ipma += char(index + 2);
        }
        QByteArray content = fullBox("hdlr", 0, u32(0) + "pict" + QByteArray(12, '\0') + QByteArray(1, '\0'));
        content += fullBox("pitm", 0, u16(m_primary));
        content += fullBox("iinf", 0, u16(count) + infe);
        if (!refs.isEmpty())
            content += fullBox("iref", 0, refs);
        content += box("iprp", box("ipco", ipco) + fullBox("ipma", 0, ipma));
        content += fullBox("iloc", 1, QByteArray("\x44\x00", 2) + iloc);
        if (!idat.isEmpty())
            content += box("idat", idat);
        return fullBox("meta", 0, content);
    }

    QByteArray m_config;
    QByteArray m_coded;
    QList<Item> m_items;
    quint32 m_primary = 1;
    int m_codedExtents = 1;
};

} // namespace tqtest
