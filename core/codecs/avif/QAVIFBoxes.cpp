/*
 * Walks the box tree of an AVIF file held in memory and reads the frame size out of raw AV1 bytes.
 * Both box functions go through metaChildren, which finds the top-level meta box and splits it
 * into Box records; findChild and children then lead further down. A Box holds offsets, not bytes,
 * so it has meaning only with the byte array it was read from. The integer readers check no
 * bounds: callers compare with the end of the box first. The frame size takes a separate path,
 * from the AV1 unit headers to a BitReader.
 */
#include "core/codecs/avif/QAVIFBoxes.h"

#include <QtEndian>

#include <map>
#include <vector>

namespace {

// Children looked at in one box before we give up; real files have a handful.
constexpr int kMaxChildren = 4096;
// ipma boxes in one iprp that we agree to merge (libavif itself keeps track of eight pairs).
constexpr int kMaxIpmaBoxes = 16;

// Offsets count from the start of the whole file, not from the parent box.
struct Box
{
    qint64 start = 0;   // first byte of the header
    qint64 payload = 0; // first byte after the header (and after version/flags for full boxes)
    qint64 end = 0;     // one past the last byte
    QByteArray type;
};

// The caller makes sure that four bytes are there. The address need not be aligned.
quint32 u32(const QByteArray &d, qint64 at)
{
    return qFromBigEndian<quint32>(d.constData() + at);
}

quint16 u16(const QByteArray &d, qint64 at)
{
    return qFromBigEndian<quint16>(d.constData() + at);
}

// Reads the box header at pos, inside [pos, limit). Only 32-bit sizes: a 64-bit or "to the end"
// size in the boxes we look at is not what an encoder writes for metadata.
bool readBox(const QByteArray &d, qint64 pos, qint64 limit, Box *box)
{
    if (pos < 0 || limit > d.size() || pos + 8 > limit)
        return false;
    // A size below 8 is refused, which also covers the special values 0 and 1 and makes each box
    // move the walk forward. At position 100 with a limit of 120, a size of 24 fails because only
    // 20 bytes are left.
    const quint32 size = u32(d, pos);
    if (size < 8 || qint64(size) > limit - pos)
        return false;
    box->start = pos;
    // This is the byte after size and type for full boxes too, so callers add 4 to get past
    // version and flags.
    box->payload = pos + 8;
    box->end = pos + size;
    box->type = d.mid(pos + 4, 4);
    return true;
}

// The children of [from, to), in order; false when a header does not fit.
bool children(const QByteArray &d, qint64 from, qint64 to, std::vector<Box> *out)
{
    // An empty range succeeds with no children, while one to seven stray bytes at the end fail it.
    // On failure *out keeps the boxes read so far.
    qint64 pos = from;
    while (pos < to) {
        if (int(out->size()) >= kMaxChildren)
            return false;
        Box b;
        if (!readBox(d, pos, to, &b))
            return false;
        out->push_back(b);
        pos = b.end;
    }
    return true;
}

// The first box of the type wins; *out is left alone when there is none.
bool findChild(const std::vector<Box> &boxes, const char *type, Box *out)
{
    for (const Box &b : boxes) {
        if (b.type == type) {
            *out = b;
            return true;
        }
    }
    return false;
}

// The top-level meta box's children.
bool metaChildren(const QByteArray &d, std::vector<Box> *out)
{
    std::vector<Box> top;
    qint64 pos = 0;
    Box meta;
    bool found = false;
    // Only the boxes before meta are walked; mdat may be huge, but it is skipped in one step.
    while (pos < d.size() && int(top.size()) < kMaxChildren) {
        Box b;
        if (!readBox(d, pos, d.size(), &b))
            return false;
        if (b.type == "meta") {
            meta = b;
            found = true;
            break;
        }
        top.push_back(b);
        pos = b.end;
    }
    if (!found || meta.payload + 4 > meta.end)
        return false;
    // meta is a full box, so its children begin after four bytes of version and flags.
    return children(d, meta.payload + 4, meta.end, out);
}

// The version sits in the top byte and the flags in the lower 24 bits. The whole value is the key
// by which boxes are grouped for merging.
struct Ipma
{
    Box box;
    quint32 versionFlags = 0;
};

// Item ID to its association bytes, appended from one ipma box.
bool readIpmaEntries(const QByteArray &d, const Ipma &ipma, std::map<quint32, QByteArray> *entries)
{
    // Version and flags set the entry layout: 0x01000001 is version 1 with flag bit 0 set, giving
    // four-byte item IDs and two-byte associations.
    const int version = int(ipma.versionFlags >> 24);
    const int assocBytes = (ipma.versionFlags & 1) ? 2 : 1;
    const int idBytes = version < 1 ? 2 : 4;
    qint64 pos = ipma.box.payload + 4;
    const qint64 end = ipma.box.end;
    if (pos + 4 > end)
        return false;
    const quint32 count = u32(d, pos);
    pos += 4;
    // Each entry takes at least three bytes: a count beyond that cannot be real.
    if (qint64(count) > (end - pos) / 3)
        return false;
    for (quint32 i = 0; i < count; ++i) {
        // The extra byte is the association count that follows the ID.
        if (pos + idBytes + 1 > end)
            return false;
        const quint32 id = idBytes == 2 ? u16(d, pos) : u32(d, pos);
        pos += idBytes;
        const int n = quint8(d.at(pos));
        pos += 1;
        if (pos + qint64(n) * assocBytes > end)
            return false;
        // All boxes read into one map must share version and flags, because the stored length is
        // turned back into a count with this box's association size. Four stored bytes at two
        // bytes each are two associations, so n may be 253 at most.
        QByteArray &assoc = (*entries)[id];
        // An item listed in two boxes keeps both lists, within the one-byte count.
        if (assoc.size() / assocBytes + n > 255)
            return false;
        assoc += d.mid(pos, qint64(n) * assocBytes);
        pos += qint64(n) * assocBytes;
    }
    // Bytes left over after the last entry would be lost in a merge, so they make the box
    // malformed.
    return pos == end;
}

// Inverse of readIpmaEntries. IDs fit 16 bits in version 0 because they were read as 16 bits from
// boxes of that version, and each count fits its byte because the reader caps it at 255.
QByteArray ipmaBox(quint32 versionFlags, const std::map<quint32, QByteArray> &entries)
{
    const int version = int(versionFlags >> 24);
    const int assocBytes = (versionFlags & 1) ? 2 : 1;
    // Sixteen bytes come before the entries: size, type, version with flags, and entry count, four
    // bytes each.
    QByteArray box(16, '\0');
    memcpy(box.data() + 4, "ipma", 4);
    qToBigEndian<quint32>(versionFlags, box.data() + 8);
    qToBigEndian<quint32>(quint32(entries.size()), box.data() + 12);
    for (const auto &[id, assoc] : entries) {
        char idBytes[4];
        if (version < 1) {
            qToBigEndian<quint16>(quint16(id), idBytes);
            box.append(idBytes, 2);
        } else {
            qToBigEndian<quint32>(id, idBytes);
            box.append(idBytes, 4);
        }
        box.append(char(assoc.size() / assocBytes));
        box.append(assoc);
    }
    // The size is filled in last, once all entries are appended.
    qToBigEndian<quint32>(quint32(box.size()), box.data());
    return box;
}

// Reads n bits at a time from an AV1 header, most significant first.
class BitReader
{
public:
    BitReader(const uchar *data, qint64 size) : m_data(data), m_size(size) {}
    // Takes up to 32 bits. Reading past the end gives 0 and clears ok for good, so a caller can
    // read many fields and check once.
    quint32 bits(int n)
    {
        quint32 v = 0;
        for (int i = 0; i < n; ++i) {
            if (m_pos >= m_size * 8) {
                m_ok = false;
                return 0;
            }
            // At bit position 10 this takes byte 1 shifted right by 5, the third bit from the top.
            v = (v << 1) | ((m_data[m_pos >> 3] >> (7 - (m_pos & 7))) & 1);
            ++m_pos;
        }
        return v;
    }
    bool ok() const { return m_ok; }

private:
    const uchar *m_data;
    qint64 m_size;
    qint64 m_pos = 0;
    bool m_ok = true;
};

// Fields have no fixed place: each has to be consumed, even if its value is dropped, for the next
// one to be read from the right bit.
QSize sequenceHeaderSize(const uchar *data, qint64 size)
{
    BitReader r(data, size);
    r.bits(3); // seq_profile
    r.bits(1); // still_picture
    const bool reduced = r.bits(1);
    if (reduced) {
        r.bits(5); // seq_level_idx
    } else {
        bool decoderModel = false;
        int bufferDelayLength = 0;
        if (r.bits(1)) { // timing_info_present_flag
            r.bits(32);
            r.bits(32);
            if (r.bits(1)) { // equal_picture_interval: num_ticks_per_picture_minus_1 as uvlc
                // The count of leading zeros says how many bits follow the first 1: 00101 gives
                // two zeros, then the bits 01. Past the end bits() returns 0 for ever, so the ok
                // check is what stops the loop.
                int zeros = 0;
                while (!r.bits(1)) {
                    if (!r.ok() || ++zeros >= 32)
                        return QSize();
                }
                r.bits(zeros);
            }
            decoderModel = r.bits(1);
            if (decoderModel) {
                bufferDelayLength = int(r.bits(5)) + 1;
                r.bits(32);
                r.bits(5);
                r.bits(5);
            }
        }
        const bool initialDisplayDelay = r.bits(1);
        const int points = int(r.bits(5)) + 1;
        for (int i = 0; i < points && r.ok(); ++i) {
            r.bits(12); // operating_point_idc
            // The tier bit is present only for levels above 7.
            if (r.bits(5) > 7) // seq_level_idx
                r.bits(1);     // seq_tier
            if (decoderModel && r.bits(1)) {
                r.bits(bufferDelayLength);
                r.bits(bufferDelayLength);
                r.bits(1);
            }
            if (initialDisplayDelay && r.bits(1))
                r.bits(4);
        }
    }
    // The header first gives the bit width of each dimension less one, then the dimension less
    // one: a field of 9 means ten bits, and 639 in them means 640.
    const int widthBits = int(r.bits(4)) + 1;
    const int heightBits = int(r.bits(4)) + 1;
    const qint64 w = qint64(r.bits(widthBits)) + 1;
    const qint64 h = qint64(r.bits(heightBits)) + 1;
    if (!r.ok() || w > 65536 || h > 65536)
        return QSize();
    return QSize(int(w), int(h));
}

} // namespace

// Works in three passes: collect the ipma boxes, parse them all into groups, then rebuild iprp.
// Nothing is written to *out until the last step, so a malformed box met on the way leaves it
// alone.
bool QAVIFBoxes::mergeIpmaBoxes(const QByteArray &d, QByteArray *out)
{
    std::vector<Box> meta;
    Box iprp;
    if (!metaChildren(d, &meta) || !findChild(meta, "iprp", &iprp))
        return false;
    std::vector<Box> props;
    if (!children(d, iprp.payload, iprp.end, &props))
        return false;

    std::vector<Ipma> ipmas;
    for (const Box &b : props) {
        if (b.type != "ipma")
            continue;
        if (int(ipmas.size()) >= kMaxIpmaBoxes || b.payload + 4 > b.end)
            return false;
        ipmas.push_back({b, u32(d, b.payload)});
    }

    // Merge every group of one version and flags into the place of its first box.
    std::map<quint32, std::map<quint32, QByteArray>> groups;
    std::map<quint32, int> boxesPerGroup;
    for (const Ipma &ipma : ipmas) {
        if (!readIpmaEntries(d, ipma, &groups[ipma.versionFlags]))
            return false;
        ++boxesPerGroup[ipma.versionFlags];
    }
    bool needed = false;
    for (const auto &[key, n] : boxesPerGroup)
        needed = needed || n > 1;
    if (!needed)
        return false;

    // Other children are copied byte for byte in their old order, so the property indexes in the
    // associations still point at the same properties.
    QByteArray content;
    std::map<quint32, bool> written;
    for (const Box &b : props) {
        if (b.type != "ipma") {
            content += d.mid(b.start, b.end - b.start);
            continue;
        }
        // The first pass has already checked that these four bytes exist.
        const quint32 key = u32(d, b.payload);
        if (boxesPerGroup[key] == 1) {
            content += d.mid(b.start, b.end - b.start);
        } else if (!written[key]) {
            content += ipmaBox(key, groups[key]);
            written[key] = true;
        }
    }

    // Each box merged away saves at least its 16 leading bytes. An iprp of 200 bytes whose new
    // content is 176 shrinks to 184 and leaves 16 for the free box, which needs 8 for its own
    // header.
    const qint64 saved = (iprp.end - iprp.start) - (8 + content.size());
    if (saved < 8)
        return false;
    QByteArray header(8, '\0');
    qToBigEndian<quint32>(quint32(8 + content.size()), header.data());
    memcpy(header.data() + 4, "iprp", 4);
    QByteArray padding(saved, '\0');
    qToBigEndian<quint32>(quint32(saved), padding.data());
    memcpy(padding.data() + 4, "free", 4);

    // The pieces add up to the old length, so the size field of the enclosing meta box stays right
    // as well.
    QByteArray merged;
    merged.reserve(d.size());
    merged += d.left(iprp.start);
    merged += header;
    merged += content;
    merged += padding;
    merged += d.mid(iprp.end);
    *out = merged;
    return true;
}

// Follows three boxes: pitm names the primary item, iinf gives its type, and iref lists the items
// it is built from. A box that is absent or does not fit gives 0.
int QAVIFBoxes::gridTileCount(const QByteArray &d)
{
    std::vector<Box> meta;
    if (!metaChildren(d, &meta))
        return 0;
    Box pitm, iinf, iref;
    if (!findChild(meta, "pitm", &pitm) || !findChild(meta, "iinf", &iinf))
        return 0;

    if (pitm.payload + 4 > pitm.end)
        return 0;
    const int pitmVersion = quint8(d.at(pitm.payload));
    const qint64 idAt = pitm.payload + 4;
    if (idAt + (pitmVersion ? 4 : 2) > pitm.end)
        return 0;
    const quint32 primary = pitmVersion ? u32(d, idAt) : u16(d, idAt);

    // Is the primary item a grid?
    if (iinf.payload + 4 > iinf.end)
        return 0;
    const int iinfVersion = quint8(d.at(iinf.payload));
    // The entry count is stepped over, not read: the entries are found by walking their sizes.
    const qint64 infeFrom = iinf.payload + 4 + (iinfVersion ? 4 : 2);
    std::vector<Box> infes;
    if (infeFrom > iinf.end || !children(d, infeFrom, iinf.end, &infes))
        return 0;
    bool grid = false;
    for (const Box &infe : infes) {
        if (infe.type != "infe" || infe.payload + 4 > infe.end)
            continue;
        const int v = quint8(d.at(infe.payload));
        // Entries before version 2 have no four-character item type.
        if (v < 2)
            continue;
        const qint64 at = infe.payload + 4;
        const int idBytes = v == 2 ? 2 : 4;
        // After the ID come two bytes of protection index and the four of the type.
        if (at + idBytes + 2 + 4 > infe.end)
            continue;
        const quint32 id = idBytes == 2 ? u16(d, at) : u32(d, at);
        if (id == primary) {
            grid = d.mid(at + idBytes + 2, 4) == "grid";
            break;
        }
    }
    if (!grid || !findChild(meta, "iref", &iref) || iref.payload + 4 > iref.end)
        return 0;

    const int idBytes = quint8(d.at(iref.payload)) ? 4 : 2;
    std::vector<Box> refs;
    if (!children(d, iref.payload + 4, iref.end, &refs))
        return 0;
    for (const Box &ref : refs) {
        if (ref.type != "dimg" || ref.payload + idBytes + 2 > ref.end)
            continue;
        const quint32 from = idBytes == 2 ? u16(d, ref.payload) : u32(d, ref.payload);
        if (from != primary)
            continue;
        const int count = u16(d, ref.payload + idBytes);
        // The listed IDs must fit in the box: four tiles with 16-bit IDs need eight bytes after
        // the count.
        return qint64(count) * idBytes <= ref.end - (ref.payload + idBytes + 2) ? count : 0;
    }
    return 0;
}

// Steps over at most eight units until it meets a sequence header (type 1).
QSize QAVIFBoxes::av1CodedSize(const uchar *data, qint64 size)
{
    // The sequence header leads an AVIF item or key sample; a temporal delimiter or padding
    // may come first.
    qint64 pos = 0;
    for (int n = 0; n < 8 && pos < size; ++n) {
        const uchar header = data[pos++];
        // A header byte of 0x0A gives type 1 with the size flag set.
        const int type = (header >> 3) & 0xf;
        const bool extension = header & 0x4;
        const bool hasSize = header & 0x2;
        // The top bit must be zero, and without a size field there is no telling where the next
        // unit starts.
        if (header & 0x80 || !hasSize)
            return QSize();
        if (extension)
            ++pos;
        // Seven bits per byte, lowest first, with the top bit meaning that more follow: 0x85 0x01
        // is 5 + 128 = 133.
        quint64 obuSize = 0;
        for (int i = 0; i < 8; ++i) {
            if (pos >= size)
                return QSize();
            const uchar b = data[pos++];
            obuSize |= quint64(b & 0x7f) << (7 * i);
            if (!(b & 0x80))
                break;
        }
        // Compared with what is left rather than added to pos, so a huge size cannot overflow.
        if (obuSize > quint64(size - pos))
            return QSize();
        if (type == 1)
            return sequenceHeaderSize(data + pos, qint64(obuSize));
        pos += qint64(obuSize);
    }
    return QSize();
}
