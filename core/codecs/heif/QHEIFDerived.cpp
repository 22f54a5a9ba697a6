#include "core/codecs/heif/QHEIFDerived.h"

#include "core/codecs/QIsoMediaFile.h"
#include "core/codecs/heif/QHEIFLimits.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

using QIsoMediaFile::Box;

// Big-endian fields of one box's content; a read past its end leaves ok false and yields 0.
struct Fields {
    const QByteArray &data;
    qsizetype at;
    qsizetype end;
    bool ok = true;

    quint64 take(int bytes)
    {
        if (!ok || bytes < 0 || bytes > 8 || end - at < bytes) {
            ok = false;
            return 0;
        }
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(data[at++]);
        return v;
    }
    quint32 u8() { return quint32(take(1)); }
    quint32 u16() { return quint32(take(2)); }
    quint32 u32() { return quint32(take(4)); }
    QByteArray fourcc()
    {
        const qsizetype from = at;
        take(4);
        return ok ? data.mid(from, 4) : QByteArray();
    }
};

Fields fieldsOf(const QByteArray &data, const Box &box)
{
    return Fields{data, box.content, box.content + box.contentSize};
}

bool childBoxes(const QByteArray &data, const Box &box, qsizetype skip, QList<Box> *children)
{
    return skip <= box.contentSize && QIsoMediaFile::boxesIn(data, box.content + skip, box.content + box.contentSize, children);
}

// HEVC's largest coding tree block, in luma samples.
constexpr int largestCodingTreeBlock = 64;

// A derived picture's box is a few bytes; an overlay's grows by 16 a layer at most.
constexpr qsizetype maxDerivedBoxBytes = 32 + 16 * qsizetype(QHEIFLimits::maxTileReferences);

QString unreadable(const char *box)
{
    return QStringLiteral("its %1 box cannot be read").arg(QLatin1String(box));
}

quint32 fourccCode(const QByteArray &type)
{
    return type.size() == 4 ? qFromBigEndian<quint32>(type.constData()) : 0;
}

// The bytes of an item's data, extent after extent, as libheif hands them to its decoder.
struct DataCursor {
    const QByteArray &file;
    QList<std::pair<qsizetype, qsizetype>> spans;
    qsizetype span = 0;
    qsizetype at = 0;

    bool next(quint8 *byte)
    {
        while (span < spans.size() && at >= spans[span].second) {
            ++span;
            at = 0;
        }
        if (span >= spans.size())
            return false;
        *byte = quint8(file[spans[span].first + at++]);
        return true;
    }
    void skip(quint64 n)
    {
        while (n > 0 && span < spans.size()) {
            const quint64 left = quint64(spans[span].second - at);
            if (n < left) {
                at += qsizetype(n);
                return;
            }
            n -= left;
            ++span;
            at = 0;
        }
    }
};

enum class Units { Plain, ParameterSets, TooMany };

// Whether the NAL units of the data (each behind a 4-byte length) hold a parameter set (VPS, SPS,
// PPS), which would change what libde265 decodes after those of the decoder configuration.
// Each unit read counts against what is left for the file's items together.
Units unitsOf(DataCursor cursor, qint64 *unitsLeft)
{
    for (;;) {
        if (--*unitsLeft < 0)
            return Units::TooMany;
        quint64 length = 0;
        for (int k = 0; k < 4; ++k) {
            quint8 b = 0;
            if (!cursor.next(&b))
                return Units::Plain;
            length = (length << 8) | b;
        }
        if (length == 0)
            continue;
        quint8 header = 0;
        if (!cursor.next(&header))
            return Units::Plain;
        const int type = (header >> 1) & 0x3f;
        if (type >= 32 && type <= 34)
            return Units::ParameterSets;
        cursor.skip(length - 1);
    }
}

QString itemName(quint32 id, const QByteArray &type)
{
    return QStringLiteral("item %1 (%2)").arg(id).arg(QString::fromLatin1(type));
}

QString tooDeep(quint32 id, const QByteArray &type)
{
    return QStringLiteral("%1 is nested more than %2 derived pictures deep")
        .arg(itemName(id, type))
        .arg(QHEIFLimits::maxDerivedDepth);
}

// A turned picture's stored size is written either way round: libheif's own writer gives the
// turned one.
bool sameSize(const QSize &stored, quint64 w, quint64 h)
{
    const quint64 sw = quint64(stored.width()), sh = quint64(stored.height());
    return stored.isValid() && ((sw == w && sh == h) || (sw == h && sh == w));
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// libheif makes the canvas at the size of the picture's own box, whatever the stored size tells
// those who ask before decoding.
QString sizesDisagree(const QString &name, const char *box, quint64 w, quint64 h, const QSize &stored)
{
    return QStringLiteral("%1 says %2 x %3 in its %4 box but %5 as its stored size")
        .arg(name)
        .arg(w)
        .arg(h)
        .arg(QLatin1String(box))
        .arg(stored.isValid() ? sizeText(stored) : QStringLiteral("no size"));
}

// The item types libheif 1.15.1 reads as pictures: VVC among them, JPEG not (it knows a JPEG
// item as no picture, and a file whose primary is one as having none).
bool isPictureType(const QByteArray &type)
{
    static const QByteArray types[] = {"hvc1", "av01", "vvc1", "grid", "iovl", "iden"};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

} // namespace

bool QHEIFDerived::spansOf(const QByteArray &file, const Box &idat, const Location &location, Spans *spans)
{
    const qsizetype origin = location.method == 1 ? idat.content : 0;
    const quint64 room = location.method == 1 ? quint64(idat.contentSize) : quint64(file.size());
    for (const auto &[offset, length] : location.extents) {
        const quint64 start = location.base + offset;
        if (start < location.base || start > room)
            return false;
        const quint64 taken = qMin(length == 0 ? room - start : length, room - start);
        spans->append({origin + qsizetype(start), qsizetype(taken)});
    }
    return true;
}

QByteArray QHEIFDerived::itemData(const QByteArray &file, const Box &idat, const Location &location)
{
    Spans spans;
    if (!spansOf(file, idat, location, &spans))
        return QByteArray();
    QByteArray out;
    for (const auto &[start, length] : std::as_const(spans)) {
        if (length > maxDerivedBoxBytes - out.size())
            return QByteArray();
        out += file.mid(start, length);
    }
    return out;
}

bool QHEIFDerived::readIloc(const QByteArray &file, const Box &iloc, QHash<quint32, Location> *locations, QString *reason)
{
    Fields f = fieldsOf(file, iloc);
    const quint32 version = f.u8();
    f.take(3);
    const quint32 sizes = f.u8();
    const quint32 more = f.u8();
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseSize = int(more >> 4);
    const int indexSize = version == 2 ? int(more & 15) : 0;
    // libheif reads a field of any other size as no bytes, and extent indices only in version 2.
    auto usual = [](int size) { return size == 0 || size == 4 || size == 8; };
    if (!f.ok || version > 2) {
        *reason = unreadable("iloc");
        return false;
    }
    if (!usual(offsetSize) || !usual(lengthSize) || !usual(baseSize) || !usual(indexSize)) {
        *reason = QStringLiteral("its iloc box has fields of %1, %2, %3 and %4 bytes, not 0, 4 or 8")
                      .arg(offsetSize).arg(lengthSize).arg(baseSize).arg(indexSize);
        return false;
    }
    if (version == 1 && (more & 15) != 0) {
        *reason = QStringLiteral("its iloc box of version 1 gives extent indices, which libheif reads only in version 2");
        return false;
    }
    const quint32 count = version < 2 ? f.u16() : f.u32();
    for (quint32 i = 0; i < count && f.ok; ++i) {
        const quint32 id = version < 2 ? f.u16() : f.u32();
        Location location;
        if (version >= 1)
            location.method = int(f.u16() & 15);
        f.u16(); // data reference
        location.base = f.take(baseSize);
        const quint32 extents = f.u16();
        for (quint32 e = 0; e < extents && f.ok; ++e) {
            f.take(indexSize);
            const quint64 offset = f.take(offsetSize);
            location.extents.emplace_back(offset, f.take(lengthSize));
        }
        if (f.ok && locations->contains(id)) {
            *reason = QStringLiteral("item %1 is listed twice in its iloc box").arg(id);
            return false;
        }
        locations->insert(id, std::move(location));
    }
    if (!f.ok)
        *reason = unreadable("iloc");
    return f.ok;
}

bool QHEIFDerived::readItemInfo(const QByteArray &file, const Box &iinf, QString *reason)
{
    Fields f = fieldsOf(file, iinf);
    const quint32 version = f.u8();
    f.take(3);
    const quint32 count = version == 0 ? f.u16() : f.u32();
    QList<Box> entries;
    if (!f.ok || !childBoxes(file, iinf, f.at - iinf.content, &entries)) {
        *reason = unreadable("iinf");
        return false;
    }
    if (entries.size() > QHEIFLimits::maxItems) {
        *reason = QStringLiteral("the file holds %1 items, more than %2").arg(entries.size()).arg(QHEIFLimits::maxItems);
        return false;
    }
    if (quint32(entries.size()) != count) {
        *reason = QStringLiteral("its iinf box counts %1 items but holds %2").arg(count).arg(entries.size());
        return false;
    }
    for (const Box &entry : std::as_const(entries)) {
        if (entry.type != "infe")
            continue;
        Fields e = fieldsOf(file, entry);
        const quint32 v = e.u8();
        const bool hidden = (e.take(3) & 1) != 0;
        const quint32 id = v < 3 ? e.u16() : e.u32();
        e.u16(); // protection
        // Entries before version 2 name no item type: libheif knows them as items of none.
        const QByteArray type = v >= 2 ? e.fourcc() : QByteArray();
        if (!e.ok) {
            *reason = unreadable("infe");
            return false;
        }
        // libheif keeps the first entry of an item.
        if (m_items.contains(id)) {
            *reason = QStringLiteral("item %1 is listed twice in its iinf box").arg(id);
            return false;
        }
        Item &item = m_items[id];
        item.type = type;
        item.hidden = hidden;
        m_order.append(id);
    }
    return true;
}

bool QHEIFDerived::readReferences(const QByteArray &file, const Box &iref, QString *reason)
{
    // libheif reads the references one after another and takes no notice of the size each one's
    // header gives, so neither does this walk: a reference whose size lies is still one libheif
    // follows.
    Fields f = fieldsOf(file, iref);
    const bool wide = f.u8() != 0;
    f.take(3);
    quint32 references = 0;
    QSet<std::pair<quint32, quint32>> seen;
    while (f.ok && f.at < f.end) {
        if (f.u32() == 1)
            f.take(8);
        const QByteArray type = f.fourcc();
        if (type == "uuid")
            f.take(16);
        const quint32 id = wide ? f.u32() : f.u16();
        const quint32 count = f.u16();
        if (!f.ok)
            break;
        // libheif follows the first reference of a kind from an item.
        const std::pair<quint32, quint32> kind{id, fourccCode(type)};
        if (seen.contains(kind)) {
            *reason = QStringLiteral("item %1 has two %2 references").arg(id).arg(QString::fromLatin1(type));
            return false;
        }
        seen.insert(kind);
        const bool dimg = type == "dimg";
        if (dimg) {
            references += count;
            if (references > quint32(QHEIFLimits::maxItems)) {
                *reason = QStringLiteral("the file's derived pictures name more than %1 inputs").arg(QHEIFLimits::maxItems);
                return false;
            }
        }
        // libheif keeps the inputs read before a reference runs out of bytes.
        for (quint32 k = 0; k < count && f.at < f.end; ++k) {
            const quint32 input = wide ? f.u32() : f.u16();
            if (!f.ok)
                break;
            if (dimg) {
                m_items[id].inputs.push_back(input);
                m_inputs.insert(input);
            } else if (type == "thmb" || type == "auxl") {
                // A thumbnail or an auxiliary picture (alpha, depth) belongs to another one.
                m_belonging.insert(id);
                (type == "thmb" ? m_items[id].thumbnailOf : m_items[id].auxiliaryOf).push_back(input);
            }
        }
    }
    if (!f.ok)
        *reason = unreadable("iref");
    return f.ok;
}

bool QHEIFDerived::readProperties(const QByteArray &file, const Box &iprp, QList<Box> *properties,
                                  QHash<quint32, QList<quint32>> *associations, QString *reason) const
{
    QList<Box> children;
    if (!childBoxes(file, iprp, 0, &children)) {
        *reason = unreadable("iprp");
        return false;
    }
    bool ipco = false, ipma = false;
    for (const Box &child : std::as_const(children)) {
        if (child.type == "ipco") {
            if (ipco) {
                *reason = QStringLiteral("its iprp box holds more than one ipco box");
                return false;
            }
            ipco = true;
            if (!childBoxes(file, child, 0, properties)) {
                *reason = unreadable("ipco");
                return false;
            }
        }
        if (child.type != "ipma")
            continue;
        if (ipma) {
            *reason = QStringLiteral("its iprp box holds more than one ipma box");
            return false;
        }
        ipma = true;
        Fields f = fieldsOf(file, child);
        const quint32 version = f.u8();
        const bool wideIndex = (f.take(3) & 1) != 0;
        const quint32 entries = f.u32();
        // libheif stops at the box's end when it holds fewer entries than it counts.
        for (quint32 i = 0; i < entries && f.ok && f.at < f.end; ++i) {
            const quint32 id = version < 1 ? f.u16() : f.u32();
            // libheif takes the first entry of an item.
            if (associations->contains(id)) {
                *reason = QStringLiteral("item %1 has more than one ipma entry").arg(id);
                return false;
            }
            QList<quint32> &list = (*associations)[id];
            const quint32 n = f.u8();
            for (quint32 k = 0; k < n && f.ok; ++k)
                list.append(wideIndex ? (f.u16() & 0x7fff) : (f.u8() & 0x7f));
        }
        if (!f.ok) {
            *reason = unreadable("ipma");
            return false;
        }
    }
    return true;
}

bool QHEIFDerived::assignProperties(const QByteArray &file, quint32 id, const QList<Box> &properties,
                                    const QList<quint32> &indices, QString *reason)
{
    Item &item = m_items[id];
    QSet<QByteArray> kinds;
    for (quint32 index : indices) {
        if (index == 0 || index > quint32(properties.size()))
            continue;
        const Box &p = properties[qsizetype(index) - 1];
        Fields f = fieldsOf(file, p);
        // An ICC profile and colour codes may both be given, each in a colr box of its own.
        const QByteArray kind = p.type == "colr" ? p.type + file.mid(p.content, 4) : p.type;
        if (kinds.contains(kind)) {
            *reason = QStringLiteral("item %1 has two %2 properties").arg(id).arg(QString::fromLatin1(p.type));
            return false;
        }
        kinds.insert(kind);
        const bool sized = item.size.isValid();
        if (p.type == "ispe") {
            f.take(4);
            const quint32 w = f.u32(), h = f.u32();
            if (f.ok && w > 0 && h > 0 && w <= quint32(INT_MAX) && h <= quint32(INT_MAX))
                item.size = item.shown = QSize(int(w), int(h));
        } else if (p.type == "irot" || p.type == "clap") {
            // libheif applies every turn and crop, but sizes the handle by those after the stored
            // size alone; its own writer gives a turned picture's stored size after them, turned.
            Transform t;
            if (p.type == "irot") {
                t.turn = (f.u8() & 1) != 0;
                if (t.turn && sized)
                    item.shown.transpose();
            } else {
                const qint32 wn = qint32(f.u32()), wd = qint32(f.u32()), hn = qint32(f.u32()), hd = qint32(f.u32());
                // A crop of a fractional size is cropped a pixel either way by libheif's rounding.
                if (!f.ok || wn <= 0 || wd <= 0 || hn <= 0 || hd <= 0 || wn % wd != 0 || hn % hd != 0) {
                    *reason = QStringLiteral("item %1 has a crop of no whole size").arg(id);
                    return false;
                }
                t.crop = QSize(wn / wd, hn / hd);
                if (sized)
                    item.shown = t.crop;
            }
            item.transforms.push_back(t);
            item.plain = false;
        } else if (p.type == "imir" || p.type == "colr") {
            item.plain = false;
        } else if (p.type == "hvcC") {
            item.configAt = p.content;
            item.configSize = p.contentSize;
        } else if (p.type == "auxC" && p.contentSize > 4) {
            const QByteArray urn = file.mid(p.content + 4, p.contentSize - 4);
            item.auxiliary = urn.left(urn.indexOf('\0'));
        }
    }
    return true;
}

void QHEIFDerived::locate(const QByteArray &file, const Box &idat, const QHash<quint32, Location> &locations)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        Item &item = it.value();
        const auto location = locations.constFind(it.key());
        if (location == locations.cend())
            continue;
        if (item.type == "hvc1") {
            item.method = location->method;
            item.base = location->base;
            item.extents = location->extents;
        }
        if (item.type == "grid" || item.type == "iovl")
            item.data = itemData(file, idat, *location);
    }
}

bool QHEIFDerived::readSequence(const QByteArray &file, const Box &idat, quint32 id, Item *item, const Location &location,
                                qint64 *unitsLeft, QString *reason) const
{
    QHEVCParameters::Sequence &s = item->sequence;
    const QByteArray config = item->configAt < 0 ? QByteArray() : file.mid(item->configAt, item->configSize);
    if (!QHEVCParameters::readHvcC(config, &s)) {
        *reason = QStringLiteral("item %1 has no sequence parameters libde265 reads").arg(id);
        return false;
    }
    // libheif tells the depths the configuration's own fields give; libde265 decodes at the SPS's.
    if (config.size() < 19 || int(quint8(config[17]) & 7) + 8 != s.lumaBits || int(quint8(config[18]) & 7) + 8 != s.chromaBits) {
        *reason = QStringLiteral("item %1 says other bit depths in its decoder configuration than in its sequence parameters").arg(id);
        return false;
    }
    // libde265 decodes at the coded size whatever the stored size says, which encoders round up
    // to a coding tree block at most (libheif's own writer codes a small cropped picture as
    // 64 x 64); libheif's writer gives a turned picture's stored size turned.
    const qint64 block = qMax(largestCodingTreeBlock, s.minCodingBlock);
    auto up = [block](int v) { return (qint64(v) + block - 1) / block * block; };
    auto fits = [&](QSize stored) { return s.width <= up(stored.width()) && s.height <= up(stored.height()); };
    if (!item->size.isValid() || (!fits(item->size) && !fits(item->size.transposed()))) {
        *reason = QStringLiteral("item %1 codes a %2 x %3 picture but says %4")
                      .arg(id).arg(s.width).arg(s.height)
                      .arg(item->size.isValid() ? sizeText(item->size) : QStringLiteral("no size"));
        return false;
    }
    item->coded = true;
    DataCursor cursor{file, {}};
    // libheif cannot read data that starts past the end of the file, and decodes nothing.
    if (!spansOf(file, idat, location, &cursor.spans))
        return true;
    quint64 total = 0;
    for (const auto &span : std::as_const(cursor.spans))
        total += quint64(span.second);
    if (total > quint64(QHEIFLimits::maxFileBytes)) {
        *reason = QStringLiteral("item %1 names more than %2 bytes of data").arg(id).arg(QHEIFLimits::maxFileBytes);
        return false;
    }
    switch (unitsOf(cursor, unitsLeft)) {
    case Units::Plain:
        return true;
    case Units::ParameterSets:
        *reason = QStringLiteral("item %1 carries parameter sets in its data").arg(id);
        return false;
    case Units::TooMany:
        break;
    }
    *reason = QStringLiteral("the file's coded items hold more than %1 units").arg(QHEIFLimits::maxCodedUnits);
    return false;
}

bool QHEIFDerived::sequenceOf(quint32 id, QHEVCParameters::Sequence *out) const
{
    const auto it = m_items.constFind(id);
    if (it == m_items.cend() || !it->coded)
        return false;
    *out = it->sequence;
    return true;
}

bool QHEIFDerived::readMetaBox(const QByteArray &file, const Box &meta, QString *reason)
{
    QList<Box> boxes;
    if (meta.contentSize < 4 || !QIsoMediaFile::boxesIn(file, meta.content + 4, meta.content + meta.contentSize, &boxes)) {
        *reason = unreadable("meta");
        return false;
    }
    // libheif reads the first box of each kind and passes over the others.
    Box iinf, iloc, iref, iprp, pitm, idat;
    const std::pair<const char *, Box *> kinds[] = {{"iinf", &iinf}, {"iloc", &iloc}, {"iref", &iref},
                                                    {"iprp", &iprp}, {"pitm", &pitm}, {"idat", &idat}};
    for (const Box &box : std::as_const(boxes)) {
        for (const auto &[type, slot] : kinds) {
            if (box.type != type)
                continue;
            if (!slot->type.isEmpty()) {
                *reason = QStringLiteral("its meta box holds more than one %1 box").arg(QLatin1String(type));
                return false;
            }
            *slot = box;
        }
    }
    QHash<quint32, Location> locations;
    QList<Box> properties;
    QHash<quint32, QList<quint32>> associations;
    if ((!iinf.type.isEmpty() && !readItemInfo(file, iinf, reason))
        || (!iloc.type.isEmpty() && !readIloc(file, iloc, &locations, reason))
        || (!iref.type.isEmpty() && !readReferences(file, iref, reason))
        || (!iprp.type.isEmpty() && !readProperties(file, iprp, &properties, &associations, reason)))
        return false;
    if (!pitm.type.isEmpty()) {
        Fields f = fieldsOf(file, pitm);
        const quint32 version = f.u8();
        f.take(3);
        m_primary = version == 0 ? f.u16() : f.u32();
        if (!f.ok) {
            *reason = unreadable("pitm");
            return false;
        }
    }
    for (const quint32 id : std::as_const(m_order)) {
        if (!assignProperties(file, id, properties, associations.value(id), reason))
            return false;
    }
    locate(file, idat, locations);
    qint64 unitsLeft = QHEIFLimits::maxCodedUnits;
    for (const quint32 id : std::as_const(m_order)) {
        Item &item = m_items[id];
        if (item.type == "hvc1" && !readSequence(file, idat, id, &item, locations.value(id), &unitsLeft, reason))
            return false;
    }
    return true;
}

bool QHEIFDerived::plainCodedUnits(quint32 id, const QByteArray &file, QByteArray *units) const
{
    units->clear();
    const auto it = m_items.constFind(id);
    if (it == m_items.constEnd() || it->type != "hvc1" || !it->plain || it->configAt < 0 || it->method != 0
        || it->extents.empty())
        return false;
    // The configuration: 21 bytes of profile and format fields, the NAL length size, then arrays
    // of NAL units, each behind a 2-byte length.
    Fields f{file, it->configAt, it->configAt + it->configSize};
    f.take(8);
    f.take(8);
    f.take(5);
    const bool fourByteLengths = (f.u8() & 3) == 3;
    const quint32 arrays = f.u8();
    if (!f.ok || !fourByteLengths)
        return false;
    for (quint32 a = 0; a < arrays; ++a) {
        f.u8();
        const quint32 count = f.u16();
        for (quint32 n = 0; n < count && f.ok; ++n) {
            const quint32 length = f.u16();
            if (!f.ok || length > quint32(f.end - f.at))
                return false;
            const char prefix[4] = {0, 0, char(length >> 8), char(length & 0xff)};
            units->append(prefix, 4);
            units->append(file.constData() + f.at, qsizetype(length));
            f.at += qsizetype(length);
        }
        if (!f.ok)
            return false;
    }
    // The extents may name the same bytes over and over: the picture's data is never more than
    // the file.
    quint64 total = 0;
    for (const auto &[offset, length] : it->extents) {
        const quint64 start = it->base + offset;
        const quint64 room = quint64(file.size());
        if (start < it->base || start > room || length == 0 || length > room - start || length > room - total)
            return false;
        total += length;
    }
    units->reserve(units->size() + qsizetype(total));
    for (const auto &[offset, length] : it->extents)
        units->append(file.constData() + (it->base + offset), qsizetype(length));
    return true;
}

bool QHEIFDerived::read(const QByteArray &file, QString *reason)
{
    reason->clear();
    clear();
    QList<Box> top;
    QIsoMediaFile::boxesIn(file, 0, file.size(), &top);
    // libheif keeps the last meta box it reads whole, and one it cannot read can end its walk of
    // the file and leave it with an earlier one: only a file of one is read.
    const auto isMeta = [](const Box &box) { return box.type == "meta"; };
    const auto metas = std::count_if(top.cbegin(), top.cend(), isMeta);
    if (metas > 1) {
        *reason = QStringLiteral("the file holds %1 meta boxes").arg(metas);
        return false;
    }
    // libheif refuses a file without one in turn.
    if (metas == 0)
        return true;
    if (!readMetaBox(file, *std::find_if(top.cbegin(), top.cend(), isMeta), reason)) {
        clear();
        return false;
    }
    for (const quint32 id : topLevel()) {
        if (!m_inputs.contains(id))
            ++m_pictures;
    }
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        Derivation d;
        if (!derive(it.key(), 0, &d, reason)) {
            clear();
            return false;
        }
        m_largest.insert(it.key(), d.largestPixels);
    }
    return true;
}

QList<quint32> QHEIFDerived::topLevel() const
{
    QList<quint32> out;
    for (const quint32 id : m_order) {
        const Item &item = m_items[id];
        if (!item.hidden && !m_belonging.contains(id) && isPictureType(item.type))
            out.append(id);
    }
    return out;
}

QHEIFDerived::Handle QHEIFDerived::handleOf(quint32 id) const
{
    Handle out;
    const QSize shown = m_items.value(id).shown;
    out.size = shown.isValid() ? shown : QSize(0, 0);
    // libheif knows an item of another type as no picture, of anything.
    for (const quint32 other : m_order) {
        const Item &item = m_items[other];
        if (!isPictureType(item.type))
            continue;
        if (std::find(item.thumbnailOf.cbegin(), item.thumbnailOf.cend(), id) != item.thumbnailOf.cend())
            out.thumbnails.push_back(other);
        if (std::find(item.auxiliaryOf.cbegin(), item.auxiliaryOf.cend(), id) == item.auxiliaryOf.cend())
            continue;
        out.auxiliaries.push_back(other);
        // libheif passes over an alpha picture of another size than the picture's.
        out.alpha = out.alpha
                    || (item.shown == out.size
                        && (item.auxiliary == "urn:mpeg:hevc:2015:auxid:1"
                            || item.auxiliary == "urn:mpeg:mpegB:cicp:systems:auxiliary:alpha"));
        out.depth = out.depth || item.auxiliary == "urn:mpeg:hevc:2015:auxid:2"
                    || item.auxiliary == "urn:mpeg:mpegB:cicp:systems:auxiliary:depth";
    }
    const Item &item = m_items[id];
    if (item.coded)
        out.lumaBits = item.sequence.lumaBits;
    return out;
}

void QHEIFDerived::clear()
{
    m_items.clear();
    m_order.clear();
    m_derived.clear();
    m_visiting.clear();
    m_inputs.clear();
    m_largest.clear();
    m_belonging.clear();
    m_pictures = 0;
    m_primary = 0;
}

QSize QHEIFDerived::transformed(const Item &item, QSize decoded)
{
    for (const Transform &t : item.transforms) {
        if (t.turn)
            decoded.transpose();
        else
            decoded = decoded.boundedTo(t.crop);
    }
    return decoded;
}

bool QHEIFDerived::derive(quint32 id, int chain, Derivation *out, QString *reason)
{
    const auto known = m_derived.constFind(id);
    if (known != m_derived.cend()) {
        *out = *known;
        return true;
    }
    const auto found = m_items.constFind(id);
    // A reference from an item the file does not describe: libheif passes over it.
    if (found == m_items.cend())
        return true;
    const Item &item = *found;
    Derivation d;
    if (item.size.isValid())
        d.largestPixels = qint64(item.size.width()) * item.size.height();
    const bool derived = item.type == "grid" || item.type == "iovl" || item.type == "iden" || !item.inputs.empty();
    if (!derived) {
        d.codedPictures = 1;
        const QSize decoded = item.coded ? QSize(item.sequence.width, item.sequence.height) : item.size;
        d.codedPixels = item.coded ? qint64(item.sequence.codedWidth) * item.sequence.codedHeight : d.largestPixels;
        d.largestPixels = qMax(d.largestPixels, d.codedPixels);
        d.pasted = transformed(item, decoded);
        m_derived.insert(id, d);
        *out = d;
        return true;
    }
    // A chain longer than the depth allowed is refused before it is followed further, and so
    // is one that comes back to a picture it passed.
    if (chain >= QHEIFLimits::maxDerivedDepth) {
        *reason = tooDeep(id, item.type);
        return false;
    }
    if (m_visiting.contains(id)) {
        *reason = QStringLiteral("%1 is made from itself").arg(itemName(id, item.type));
        return false;
    }
    if (item.inputs.empty()) {
        *reason = QStringLiteral("%1 is made from no picture").arg(itemName(id, item.type));
        return false;
    }
    if (item.inputs.size() > size_t(QHEIFLimits::maxTileReferences)) {
        *reason = QStringLiteral("%1 refers to %2 pictures, more than %3")
                      .arg(itemName(id, item.type))
                      .arg(item.inputs.size())
                      .arg(QHEIFLimits::maxTileReferences);
        return false;
    }
    m_visiting.insert(id);
    for (quint32 input : item.inputs) {
        // libheif asserts, ending the process, on an input it does not know as a picture.
        const auto named = m_items.constFind(input);
        if (named == m_items.cend() || !isPictureType(named->type)) {
            *reason = QStringLiteral("%1 is made from item %2, which is no picture").arg(itemName(id, item.type)).arg(input);
            return false;
        }
        Derivation in;
        if (!derive(input, chain + 1, &in, reason))
            return false;
        d.depth = qMax(d.depth, in.depth);
        d.codedPictures += in.codedPictures;
        d.codedPixels += in.codedPixels;
        d.largestPixels = qMax(d.largestPixels, in.largestPixels);
        if (d.codedPixels > QHEIFLimits::maxCodedPixels) {
            *reason = QStringLiteral("%1 is decoded from more than %2 coded pixels")
                          .arg(itemName(id, item.type))
                          .arg(QHEIFLimits::maxCodedPixels);
            return false;
        }
        // The same tile may be named again and again, at every level.
        if (d.codedPictures > QHEIFLimits::maxTileReferences) {
            *reason = QStringLiteral("%1 is made of more than %2 coded pictures")
                          .arg(itemName(id, item.type))
                          .arg(QHEIFLimits::maxTileReferences);
            return false;
        }
    }
    m_visiting.remove(id);
    // An input met before on a shorter chain tells its depth only now.
    if (++d.depth > QHEIFLimits::maxDerivedDepth) {
        *reason = tooDeep(id, item.type);
        return false;
    }
    // What the picture is made at before its own crops and turns.
    QSize canvas = item.type == "iden" ? m_derived.value(item.inputs.front()).pasted : item.size;
    if (item.type == "grid" && !checkGrid(id, item, &canvas, reason))
        return false;
    if (item.type == "iovl" && !checkOverlay(id, item, &canvas, reason))
        return false;
    d.pasted = transformed(item, canvas);
    m_derived.insert(id, d);
    *out = d;
    return true;
}

bool QHEIFDerived::checkGrid(quint32 id, const Item &item, QSize *canvas, QString *reason) const
{
    // version, flags (bit 0: 32-bit sizes), rows - 1, columns - 1, width, height
    Fields f{item.data, 0, item.data.size()};
    f.u8();
    const int field = (f.u8() & 1) ? 4 : 2;
    const quint32 rows = f.u8() + 1, columns = f.u8() + 1;
    const quint64 w = f.take(field), h = f.take(field);
    const QString name = itemName(id, item.type);
    if (!f.ok) {
        *reason = QStringLiteral("%1 has no grid box").arg(name);
        return false;
    }
    if (!sameSize(item.size, w, h)) {
        *reason = sizesDisagree(name, "grid", w, h, item.size);
        return false;
    }
    if (item.inputs.size() != size_t(rows) * columns) {
        *reason = QStringLiteral("%1 has %2 x %3 tiles but names %4").arg(name).arg(columns).arg(rows).arg(item.inputs.size());
        return false;
    }
    // libheif places the tiles a first tile's shown size apart (cropped and turned) and cuts
    // what reaches past the canvas.
    const QSize tile = m_items.value(item.inputs.front()).shown;
    for (quint32 input : item.inputs) {
        if (!tile.isValid() || m_items.value(input).shown != tile) {
            *reason = QStringLiteral("%1 has tiles of different or unknown sizes").arg(name);
            return false;
        }
    }
    // The tiles cover the canvas and reach past it by less than a tile, so what is decoded stays
    // near what is shown.
    auto covers = [](quint64 count, quint64 side, quint64 canvas) {
        return count * side >= canvas && (count - 1) * side < canvas;
    };
    if (!covers(columns, quint64(tile.width()), w) || !covers(rows, quint64(tile.height()), h)) {
        *reason = QStringLiteral("%1: %2 x %3 tiles of %4 do not fit its %5 x %6 canvas")
                      .arg(name)
                      .arg(columns)
                      .arg(rows)
                      .arg(sizeText(tile))
                      .arg(w)
                      .arg(h);
        return false;
    }
    *canvas = QSize(int(w), int(h));
    return true;
}

bool QHEIFDerived::checkOverlay(quint32 id, const Item &item, QSize *canvas, QString *reason) const
{
    // version, flags (bit 0: 32-bit fields), fill colour, width, height, then each layer's offset
    Fields f{item.data, 0, item.data.size()};
    f.u8();
    const int field = (f.u8() & 1) ? 4 : 2;
    f.take(8);
    const qint64 w = qint64(f.take(field)), h = qint64(f.take(field));
    const QString name = itemName(id, item.type);
    if (!f.ok) {
        *reason = QStringLiteral("%1 has no overlay box").arg(name);
        return false;
    }
    if (!sameSize(item.size, quint64(w), quint64(h))) {
        *reason = sizesDisagree(name, "overlay", quint64(w), quint64(h), item.size);
        return false;
    }
    auto offset = [&f, field]() {
        const quint64 v = f.take(field);
        return field == 4 ? qint64(qint32(quint32(v))) : qint64(qint16(quint16(v)));
    };
    for (size_t k = 0; k < item.inputs.size(); ++k) {
        const qint64 x = offset(), y = offset();
        const QSize size = m_derived.value(item.inputs[k]).pasted;
        if (!f.ok || !size.isValid()) {
            *reason = QStringLiteral("%1 tells no place or no size for layer %2").arg(name).arg(k);
            return false;
        }
        if (x < 0 || y < 0 || x + size.width() > w || y + size.height() > h) {
            *reason = QStringLiteral("%1: layer %2 (%3 at %4, %5) is not inside its %6 x %7 canvas")
                          .arg(name).arg(k).arg(sizeText(size)).arg(x).arg(y).arg(w).arg(h);
            return false;
        }
    }
    *canvas = QSize(int(w), int(h));
    return true;
}
