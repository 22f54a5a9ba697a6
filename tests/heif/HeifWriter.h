#pragma once
// Writes HEIF files of our own making around one coded HEVC picture taken from a file heif-enc
// wrote: coded items that all share its bytes (each with the size it is said to have), grids,
// overlays and identities over them, in any arrangement, sound or hostile.
#include "tests/heif/HevcStream.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QtEndian>

#include <utility>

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

    // Property boxes, for addProperty and addEntry.
    static QByteArray ispe(QSize size) { return fullBox("ispe", 0, u32(quint32(size.width())) + u32(quint32(size.height()))); }
    // A clean aperture of whole pixels, centred.
    static QByteArray clap(QSize size)
    {
        return box("clap", u32(quint32(size.width())) + u32(1) + u32(quint32(size.height())) + u32(1) + u32(0) + u32(1)
                               + u32(0) + u32(1));
    }
    // Turned anticlockwise by quarters.
    static QByteArray irot(int quarters) { return box("irot", QByteArray(1, char(quarters))); }
    QByteArray config() const { return m_config; }
    // One byte of the configuration's own fields (after its box header) set to the value.
    void setConfigField(int at, char value) { m_config[8 + at] = value; }

    // One more property of the item, after those it has.
    void addProperty(quint32 id, const QByteArray &property) { m_items[int(id) - 1].properties.append(property); }
    // A second property association entry for the item, after all the first ones.
    void addEntry(quint32 id, const QList<QByteArray> &properties) { m_entries.append({id, properties}); }
    // A second item information entry for the item, of another type, after all the first ones.
    void addInfoEntry(quint32 id, const char *type) { m_infos.append({id, QByteArray(type)}); }
    // Items named, without the terminating zero byte libheif needs (their names are empty else).
    void setNamesTerminated(bool on) { m_terminated = on; }
    // The iloc box's field sizes (version 1): offset, length and, in the low nibble of its next
    // byte, the extent index. Fields of another size than 4 or 8 are written as no bytes.
    void setIlocSizes(int offset, int length, int index)
    {
        m_offsetSize = offset;
        m_lengthSize = length;
        m_indexSize = index;
    }
    // Boxes written into the meta box after its own.
    void appendToMeta(const QByteArray &boxes) { m_extraMeta += boxes; }
    void appendToIdat(const QByteArray &bytes) { m_extraIdat += bytes; }
    QByteArray metaBox() const { return meta(codedAt()); }
    // The meta box's child of that type as file() writes it.
    QByteArray metaChild(const char *type) const
    {
        const QByteArray meta = this->meta(codedAt());
        for (int at = 12; at + 8 <= meta.size();) {
            const int size = int(qFromBigEndian<quint32>(meta.constData() + at));
            if (size < 8)
                break;
            if (meta.mid(at + 4, 4) == type)
                return meta.mid(at, size);
            at += size;
        }
        return QByteArray();
    }

    // The decoder configuration's sequence parameter set made to code pictures of that size (a
    // multiple of 8, its coding block), whatever the coded bytes hold.
    bool setCodedSize(QSize size)
    {
        QByteArray sps;
        const int at = spsAt(&sps);
        if (at < 0)
            return false;
        const QByteArray resized = resizedSps(sps, size);
        if (resized.isEmpty())
            return false;
        m_config = m_config.left(at - 2) + u16(quint32(resized.size())) + resized + m_config.mid(at + sps.size());
        qToBigEndian(quint32(m_config.size()), m_config.data());
        return true;
    }
    // The configuration's SPS unit behind a 4-byte length, as a coded item's data would carry it.
    QByteArray spsUnit() const
    {
        QByteArray sps;
        return spsAt(&sps) < 0 ? QByteArray() : u32(quint32(sps.size())) + sps;
    }
    void prependToCoded(const QByteArray &units) { m_coded.prepend(units); }

    void setPrimary(quint32 id) { m_primary = id; }
    // Each coded item's location names its coded bytes this many times over, one extent each.
    void setCodedExtents(int count) { m_codedExtents = count; }
    quint32 nextId() const { return quint32(m_items.size()) + 1; }

    QByteArray file() const
    {
        return head() + meta(codedAt()) + box("mdat", m_coded);
    }

private:
    struct Item {
        QByteArray type;
        QSize stored;
        QList<quint32> inputs;
        QByteArray data;
        QList<QByteArray> properties;
    };

    // Where the SPS unit lies in the configuration box (after its 2-byte length), and the unit.
    int spsAt(QByteArray *sps) const
    {
        const auto *d = reinterpret_cast<const uchar *>(m_config.constData());
        int at = 8 + 23;
        const int arrays = m_config.size() > 30 ? d[30] : 0;
        for (int a = 0; a < arrays && at + 3 <= m_config.size(); ++a) {
            const int type = d[at] & 0x3f;
            const int count = qFromBigEndian<quint16>(d + at + 1);
            at += 3;
            for (int n = 0; n < count && at + 2 <= m_config.size(); ++n) {
                const int length = qFromBigEndian<quint16>(d + at);
                if (type == 33) {
                    *sps = m_config.mid(at + 2, length);
                    return at + 2;
                }
                at += 2 + length;
            }
        }
        return -1;
    }
    // Rewrites pic_width/height_in_luma_samples, keeping every other bit.
    static QByteArray resizedSps(const QByteArray &unit, QSize size)
    {
        QByteArray rbsp;
        for (int i = 2, zeros = 0; i < unit.size(); ++i) {
            if (zeros >= 2 && unit[i] == 3) {
                zeros = 0;
                continue;
            }
            zeros = unit[i] == 0 ? zeros + 1 : 0;
            rbsp += unit[i];
        }
        QList<bool> in;
        for (char c : std::as_const(rbsp))
            for (int b = 7; b >= 0; --b)
                in << ((quint8(c) >> b) & 1);
        int pos = 0;
        auto ue = [&in, &pos]() {
            int zeros = 0;
            while (pos < in.size() && !in[pos++])
                ++zeros;
            quint32 v = 0;
            for (int k = 0; k < zeros && pos < in.size(); ++k)
                v = (v << 1) | in[pos++];
            return (quint32(1) << zeros) - 1 + v;
        };
        QList<bool> out = in.mid(0, 8 + 96);
        pos = 8 + 96;
        auto putUe = [&out](quint32 v) {
            const quint32 x = v + 1;
            int bits = 0;
            while ((x >> bits) > 1)
                ++bits;
            for (int k = 0; k < bits; ++k)
                out << false;
            for (int k = bits; k >= 0; --k)
                out << bool((x >> k) & 1);
        };
        putUe(ue()); // seq_parameter_set_id
        const quint32 chroma = ue();
        putUe(chroma);
        if (chroma == 3)
            out << in[pos++];
        ue();
        ue();
        putUe(quint32(size.width()));
        putUe(quint32(size.height()));
        out += in.mid(pos);
        return nalUnit(unit.left(2), out);
    }

    static QByteArray head() { return box("ftyp", QByteArray("heic") + QByteArray(4, '\0') + "mif1heic"); }
    // The coded bytes follow the meta box, whose size does not depend on where they lie.
    quint32 codedAt() const { return quint32(head().size() + meta(0).size() + 8); }
    QByteArray sized(quint64 v, int size) const
    {
        if (size == 8)
            return u32(quint32(v >> 32)) + u32(quint32(v));
        return size == 4 ? u32(quint32(v)) : QByteArray();
    }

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
        m_items.append(Item{QByteArray(type), stored, inputs, data, {}});
        return quint32(m_items.size());
    }

    QByteArray meta(quint32 codedAt) const
    {
        const quint32 count = quint32(m_items.size());
        QByteArray infe, refs, iloc, idat, ipma;
        // Property 1 is the decoder configuration, then one ispe for each size in use.
        QByteArray ipco = m_config;
        QList<QSize> sizes;
        QList<int> sizeIndices;
        int properties = 1;
        auto property = [&](const QByteArray &box) {
            ipco += box;
            return char(0x80 | ++properties);
        };
        iloc += u16(count);
        ipma += u32(count + quint32(m_entries.size()));
        const QByteArray name = m_terminated ? QByteArray(1, '\0') : QByteArray("item");
        for (quint32 id = 1; id <= count; ++id) {
            const Item &item = m_items[int(id) - 1];
            infe += fullBox("infe", 2, u16(id) + u16(0) + item.type + name);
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
                iloc += item.data.isEmpty() ? sized(codedAt, m_offsetSize) + sized(quint32(m_coded.size()), m_lengthSize)
                                            : sized(quint32(idat.size()), m_offsetSize) + sized(quint32(item.data.size()), m_lengthSize);
            idat += item.data;
            if (!sizes.contains(item.stored)) {
                sizes.append(item.stored);
                ipco += ispe(item.stored);
                sizeIndices.append(++properties);
            }
            const int index = sizeIndices[sizes.indexOf(item.stored)];
            const bool coded = item.type == "hvc1";
            ipma += u16(id) + QByteArray(1, char((coded ? 2 : 1) + item.properties.size()));
            if (coded)
                ipma += char(0x81);
            ipma += char(index);
            for (const QByteArray &extra : item.properties)
                ipma += property(extra);
        }
        for (const auto &[id, list] : m_entries) {
            ipma += u16(id) + QByteArray(1, char(list.size()));
            for (const QByteArray &extra : list)
                ipma += property(extra);
        }
        for (const auto &[id, type] : m_infos)
            infe += fullBox("infe", 2, u16(id) + u16(0) + type + name);
        idat += m_extraIdat;
        QByteArray content = fullBox("hdlr", 0, u32(0) + "pict" + QByteArray(12, '\0') + QByteArray(1, '\0'));
        content += fullBox("pitm", 0, u16(m_primary));
        content += fullBox("iinf", 0, u16(count + quint32(m_infos.size())) + infe);
        if (!refs.isEmpty())
            content += fullBox("iref", 0, refs);
        content += box("iprp", box("ipco", ipco) + fullBox("ipma", 0, ipma));
        content += fullBox("iloc", 1, QByteArray(1, char(m_offsetSize << 4 | m_lengthSize)) + QByteArray(1, char(m_indexSize)) + iloc);
        if (!idat.isEmpty())
            content += box("idat", idat);
        return fullBox("meta", 0, content + m_extraMeta);
    }

    QByteArray m_config;
    QByteArray m_coded;
    QList<Item> m_items;
    quint32 m_primary = 1;
    int m_codedExtents = 1;
    QList<std::pair<quint32, QList<QByteArray>>> m_entries;
    QList<std::pair<quint32, QByteArray>> m_infos;
    bool m_terminated = true;
    int m_offsetSize = 4, m_lengthSize = 4, m_indexSize = 0;
    QByteArray m_extraMeta, m_extraIdat;
};

} // namespace tqtest
