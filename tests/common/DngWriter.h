/*
 * Builds the whole file in memory as header, raw samples, preview bytes and then directories.
 * writeDng encodes the pixel data first, so their sizes give the offsets that the tags must hold.
 * The small helpers turn tag values into little-endian bytes, and ifd() packs a list of such
 * entries into a directory. A directory contains absolute file offsets, so it is valid only at the
 * offset it was built for, and the final join has to keep the order in which the offsets were
 * added up.
 */
#pragma once
// Writes small DNG files for tests: a little-endian TIFF with an uncompressed 16-bit RGGB Bayer
// image (12-bit values) and, optionally, an 8-bit RGB or JPEG preview in IFD0 with the raw image in
// a SubIFD. The colour matrix maps XYZ to linear sRGB, so the camera colours are the picture's own.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace tqtest {

struct DngOptions {
    QImage picture;         // the scene; the raw image gets its size (22 x 22 and up opens)
    QImage thumbnail;       // null: no preview, the raw image is IFD0
    bool jpegThumbnail = false;
    int orientation = 1;    // TIFF orientation of the file
    bool monochrome = false; // one linear grey sample per pixel instead of the Bayer mosaic
};

namespace dngdetail {

enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4, Rational = 5, SRational = 10 };

struct Entry {
    quint16 tag;
    quint16 type;
    // Counts values of the type, not bytes: three shorts give 3 here and six bytes in value.
    quint32 count;
    QByteArray value; // little-endian bytes
};

inline QByteArray le16(quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; }
inline QByteArray le32(quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; }

inline Entry shorts(quint16 tag, std::initializer_list<quint16> values)
{
    QByteArray b;
    for (quint16 v : values)
        b += le16(v);
    return {tag, Short, quint32(values.size()), b};
}
inline Entry longs(quint16 tag, std::initializer_list<quint32> values)
{
    QByteArray b;
    for (quint32 v : values)
        b += le32(v);
    return {tag, Long, quint32(values.size()), b};
}
inline Entry bytes(quint16 tag, std::initializer_list<quint8> values)
{
    QByteArray b;
    for (quint8 v : values)
        b += char(v);
    return {tag, Byte, quint32(values.size()), b};
}
// The terminating NUL is part of the count, as TIFF asks of ASCII values.
inline Entry ascii(quint16 tag, const QByteArray &text) { return {tag, Ascii, quint32(text.size() + 1), text + '\0'}; }
// Each value is a numerator followed by the shared denominator, eight bytes in all: 32406 over
// 10000 stands for 3.2406. The cast to unsigned keeps the two's complement bits of negative
// numerators.
inline Entry rationals(quint16 tag, quint16 type, std::initializer_list<qint32> nums, qint32 den)
{
    QByteArray b;
    for (qint32 n : nums)
        b += le32(quint32(n)) + le32(quint32(den));
    return {tag, type, quint32(nums.size()), b};
}

// One IFD placed at offset, its long values right after it; entries must be sorted by tag.
inline QByteArray ifd(const std::vector<Entry> &entries, quint32 offset)
{
    QByteArray head = le16(quint16(entries.size()));
    QByteArray extra;
    // Skips the entry count, twelve bytes per entry and the closing link: three entries at offset
    // 8 put the first long value at 8 + 2 + 36 + 4 = 50.
    const quint32 extraStart = offset + 2 + 12 * quint32(entries.size()) + 4;
    for (const Entry &e : entries) {
        head += le16(e.tag) + le16(e.type) + le32(e.count);
        // Up to four bytes sit in the entry itself, zero filled at the end; a longer value leaves
        // its file offset there instead.
        if (e.value.size() <= 4) {
            head += e.value + QByteArray(4 - e.value.size(), 0);
        } else {
            head += le32(extraStart + quint32(extra.size()));
            extra += e.value;
            // Keeps the next long value on an even offset, as TIFF requires.
            if (extra.size() % 2)
                extra += char(0);
        }
    }
    // Ends the directory chain; the SubIFD is reached through tag 330 of IFD0, not through this
    // link.
    head += le32(0);
    return head + extra;
}

// Returns the samples row by row without padding, two bytes each. Integer arithmetic stretches
// 8-bit levels to 12 bits: 255 becomes 4095 and 128 becomes 2055.
inline QByteArray bayer(const QImage &picture, bool monochrome)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    if (monochrome) {
        QByteArray out;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                out += le16(quint16(qGray(img.pixel(x, y)) * 4095 / 255));
        return out;
    }
    QByteArray out;
    out.reserve(img.width() * img.height() * 2);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Even rows alternate red and green, odd rows green and blue. Tag 33422 in writeDng
            // declares this as 0, 1, 1, 2, so the two must change together.
            const int v = (y % 2 == 0) ? (x % 2 == 0 ? qRed(p) : qGreen(p)) : (x % 2 == 0 ? qGreen(p) : qBlue(p));
            out += le16(quint16(v * 4095 / 255));
        }
    }
    return out;
}

} // namespace dngdetail

inline QByteArray writeDng(const DngOptions &o)
{
    using namespace dngdetail;
    const quint32 w = quint32(o.picture.width()), h = quint32(o.picture.height());
    const QByteArray raw = bayer(o.picture, o.monochrome);

    QByteArray thumb;
    if (!o.thumbnail.isNull()) {
        if (o.jpegThumbnail) {
            QBuffer buf(&thumb);
            buf.open(QIODevice::WriteOnly);
            QImageWriter writer(&buf, "jpeg");
            writer.setQuality(95);
            writer.write(o.thumbnail.convertToFormat(QImage::Format_RGB888));
        } else {
            const QImage t = o.thumbnail.convertToFormat(QImage::Format_RGB888);
            // QImage pads its scan lines to four bytes but the strip has no padding: rows 22
            // pixels wide lie 68 bytes apart, and 66 of them are copied.
            for (int y = 0; y < t.height(); ++y)
                thumb += QByteArray(reinterpret_cast<const char *>(t.constScanLine(y)), t.width() * 3);
        }
        // The raw samples have an even length already, so an even preview puts the first directory
        // on an even offset.
        if (thumb.size() % 2)
            thumb += char(0);
    }

    const quint32 rawOffset = 8;
    const quint32 thumbOffset = rawOffset + quint32(raw.size());
    const quint32 firstIfd = thumbOffset + quint32(thumb.size());

    std::vector<Entry> rawTags = {
        longs(254, {0}), longs(256, {w}), longs(257, {h}), shorts(258, {16}), shorts(259, {1}),
        shorts(262, {quint16(o.monochrome ? 34892 : 32803)}), longs(273, {rawOffset}), shorts(277, {1}),
        longs(278, {h}), longs(279, {quint32(raw.size())}), shorts(284, {1}),
        shorts(33421, {2, 2}), bytes(33422, {0, 1, 1, 2}), longs(50714, {0}), longs(50717, {4095}),
    };
    // Positions 11 and 12 hold tags 33421 and 33422; a tag inserted ahead of them in the list
    // shifts these indices.
    if (o.monochrome) // no mosaic to describe
        rawTags.erase(rawTags.begin() + 11, rawTags.begin() + 13);
    const std::vector<Entry> dngTags = {
        bytes(50706, {1, 4, 0, 0}), ascii(50708, "Tarvelo Test Camera"),
        rationals(50721, SRational, {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570}, 10000),
        rationals(50728, Rational, {1, 1, 1}, 1), shorts(50778, {21}),
    };
    auto sorted = [](std::vector<Entry> v) {
        std::sort(v.begin(), v.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
        return v;
    };

    QByteArray body;
    quint32 ifd0Offset = firstIfd;
    // Tests the bytes, not the option, so a JPEG preview that produced no data also ends up here.
    if (thumb.isEmpty()) {
        std::vector<Entry> tags = rawTags;
        tags.push_back(shorts(274, {quint16(o.orientation)}));
        tags.insert(tags.end(), dngTags.begin(), dngTags.end());
        body = ifd(sorted(tags), ifd0Offset);
    } else {
        const quint32 subOffset = firstIfd;
        // rawTags is written in tag order and nothing is added to it here, so it needs no sorting.
        // IFD0 comes second because its offset depends on the size of this directory.
        const QByteArray sub = ifd(rawTags, subOffset);
        ifd0Offset = subOffset + quint32(sub.size());
        const quint32 tw = quint32(o.thumbnail.width()), th = quint32(o.thumbnail.height());
        std::vector<Entry> tags = {
            longs(254, {1}), longs(256, {tw}), longs(257, {th}), shorts(258, {8, 8, 8}),
            shorts(259, {quint16(o.jpegThumbnail ? 7 : 1)}), shorts(262, {quint16(o.jpegThumbnail ? 6 : 2)}),
            longs(273, {thumbOffset}), shorts(274, {quint16(o.orientation)}), shorts(277, {3}), longs(278, {th}),
            longs(279, {quint32(thumb.size())}), shorts(284, {1}), longs(330, {subOffset}),
        };
        tags.insert(tags.end(), dngTags.begin(), dngTags.end());
        body = sub + ifd(sorted(tags), ifd0Offset);
    }
    return QByteArray("II") + le16(42) + le32(ifd0Offset) + raw + thumb + body;
}

} // namespace tqtest
