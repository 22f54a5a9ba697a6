/*
 * Reads and writes icon containers made of big-endian blocks, each a four-byte type and a length
 * that counts its own 8-byte header. The first call that needs the entries scans the device once,
 * recording offsets, formats and guessed sizes in icons and masks; pixels are decoded only when
 * read() is called for currentIndex. Raw and run-length icons are decoded here and then matched
 * with a mask from the same scan, while PNG and JPEG 2000 data goes to a shared decoder. Writing
 * is separate from that state: images become square PNGs, preceded by a table of contents.
 */
#include "core/codecs/icns/QICNSHandler.h"

#include "core/codecs/ico/IQIconLimits.h"
#include "core/model/IQSmoothScale.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QRegularExpression>
#include <QVariant>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstring>

namespace {

// Packs four characters with the first in the highest byte, so "icns" becomes 0x69636E73 and
// compares directly with a type read as big-endian. The quint8 casts stop a character above 0x7F
// from sign-extending over its neighbours.
constexpr quint32 fourCC(const char (&s)[5])
{
    return quint32(quint8(s[0])) << 24 | quint32(quint8(s[1])) << 16 | quint32(quint8(s[2])) << 8
        | quint32(quint8(s[3]));
}

constexpr quint32 kIcns = fourCC("icns");
constexpr quint32 kToc = fourCC("TOC ");
constexpr quint32 kIcnV = fourCC("icnV");
constexpr quint32 kClut = fourCC("clut");
// Types whose payload is itself a run of blocks; scanDevice() descends into them and tags what it
// finds with the outer type.
constexpr quint32 kVariants[] = {fourCC("tile"), fourCC("over"), fourCC("open"), fourCC("drop"),
                                 fourCC("odrp")};
constexpr int kBlockHeaderSize = 8;

bool isVariant(quint32 osType)
{
    for (quint32 v : kVariants) {
        if (v == osType)
            return true;
    }
    return false;
}

// The inverse of fourCC(): gives back the four characters in file order, for the name pattern and
// for the SubType option.
QByteArray osTypeBytes(quint32 osType)
{
    char b[4];
    qToBigEndian(osType, b);
    return QByteArray(b, 4);
}

// Leaves the device at the block's data on success. Fewer than 8 remaining bytes is a failure, and
// the outputs are then untouched. The length is returned as stored, header included and unchecked,
// so callers must test it before subtracting.
bool readBlockHeader(QIODevice *device, quint32 *osType, quint32 *length)
{
    char b[kBlockHeaderSize];
    if (device->read(b, kBlockHeaderSize) != kBlockHeaderSize)
        return false;
    *osType = qFromBigEndian<quint32>(b);
    *length = qFromBigEndian<quint32>(b + 4);
    return true;
}

const QList<QRgb> &palette4()
{
    static const QList<QRgb> table = {0xFFFFFFFF, 0xFFFCF305, 0xFFFF6402, 0xFFDD0806, 0xFFF20884, 0xFF4600A5,
                                      0xFF0000D4, 0xFF02ABEA, 0xFF1FB714, 0xFF006411, 0xFF562C05, 0xFF90713A,
                                      0xFFC0C0C0, 0xFF808080, 0xFF404040, 0xFF000000};
    return table;
}

// Builds the 256 colours that 8-bit icons index: 215 from the cube, 40 from the four ramps and the
// final black. The order is the format, so 0 is white, 215 is the first red of the ramps and 255
// is black.
const QList<QRgb> &palette8()
{
    static const QList<QRgb> table = [] {
        QList<QRgb> t;
        const int cube[] = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
        // Blue varies fastest, so an index is 36 times the red step plus 6 times the green step
        // plus the blue step: 35 is pure red and 36 is 0xCCFFFF.
        for (int r : cube)
            for (int g : cube)
                for (int b : cube)
                    t << qRgb(r, g, b);
        t.removeLast(); // black comes last, after the ramps
        const int ramp[] = {0xEE, 0xDD, 0xBB, 0xAA, 0x88, 0x77, 0x55, 0x44, 0x22, 0x11};
        for (int v : ramp)
            t << qRgb(v, 0, 0);
        for (int v : ramp)
            t << qRgb(0, v, 0);
        for (int v : ramp)
            t << qRgb(0, 0, v);
        for (int v : ramp)
            t << qRgb(v, v, v);
        t << qRgb(0, 0, 0);
        return t;
    }();
    return table;
}

bool isPowerOfTwo(quint32 v) { return v && !(v & (v - 1)); }

// Accepts a guessed side only when the square root came out whole, which means the data length
// fits a square exactly. A side of 48 passes and a root of 45.25 does not. Empty data gives side
// 0, which also passes here; readIcon() later returns a null image for it.
bool plausibleSide(quint32 side, double root)
{
    return double(side) == root && (side % 16 == 0 || (root >= 16 && isPowerOfTwo(side)));
}

// The largest power of two from 16 to 1024 not above the shorter side; icons are square.
QImage powerOfTwoSized(const QImage &image, int *power)
{
    // Raising the side to 16 keeps the exponent at 4 or more, the smallest that write() has a name
    // for.
    const int s = qMax(qMin(image.width(), image.height()), 16);
    int p = 0;
    // Counts halvings, which is the base-2 logarithm rounded down: 60, 30, 15, 7, 3 gives 5 and so
    // a 32-pixel icon. The limit of 10 holds larger images at 1024.
    for (int v = s; v > 1 && p < 10; v /= 2)
        ++p;
    *power = p;
    const int target = 1 << p;
    // Smaller squares are scaled up too, or the 16-pixel type would misdescribe them.
    if (image.width() != target || image.height() != target)
        return smoothScaled(image, QSize(target, target));
    return image;
}

bool encodePng(const QImage &image, QByteArray *png)
{
    QBuffer buffer(png);
    return buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "png");
}

} // namespace

QICNSHandler::QICNSHandler() = default;
QICNSHandler::~QICNSHandler() = default;

// Sequential devices are refused because scanning and reading both seek. Peeking leaves the
// position where it was.
bool QICNSHandler::canRead(QIODevice *device)
{
    if (!device || !device->isReadable() || device->isSequential())
        return false;
    return device->peek(4) == QByteArrayLiteral("icns");
}

bool QICNSHandler::canRead() const
{
    // The signature is checked only before the first scan; afterwards the position may be anywhere
    // in the device, so the stored scan result answers instead.
    if (scanState == 0 && !canRead(device()))
        return false;
    if (scanState == -1)
        return false;
    setFormat("icns");
    return true;
}

// scanState is 0 before the scan, 1 after success and -1 after failure. Both outcomes are kept, so
// a failed device is not scanned again by this handler. The const_cast lets const queries such as
// imageCount() trigger the scan that fills the lists.
bool QICNSHandler::ensureScanned() const
{
    if (scanState == 0) {
        auto *self = const_cast<QICNSHandler *>(this);
        self->scanState = self->scanDevice() ? 1 : -1;
    }
    return scanState == 1;
}

// Data offsets identify entries here, since the same block can be reached through the table of
// contents and again by walking the file. Masks are searched too because a pure mask is absent
// from icons.
bool QICNSHandler::hasEntryAt(qint64 dataOffset) const
{
    auto at = [dataOffset](const IconEntry &e) { return e.dataOffset == dataOffset; };
    return std::any_of(icons.cbegin(), icons.cend(), at) || std::any_of(masks.cbegin(), masks.cend(), at);
}

// Walks the blocks from the start of the device and fills icons and masks. A truncated header or a
// zero type fails the whole scan, whereas a bad length ends it successfully with the entries found
// so far, possibly none.
bool QICNSHandler::scanDevice()
{
    QIODevice *dev = device();
    if (!dev || !dev->seek(0))
        return false;
    const qint64 deviceSize = dev->size();
    qint64 fileSize = deviceSize;
    bool incomplete = false;

    while (dev->pos() < deviceSize) {
        quint32 osType = 0;
        quint32 length = 0;
        if (!readBlockHeader(dev, &osType, &length))
            return false;
        const qint64 blockOffset = dev->pos();
        if (osType == 0)
            return false;
        // For a length below 8 this wraps to a huge unsigned value. That is harmless only because
        // the length test further down returns before dataLength or nextBlock is used.
        const quint32 dataLength = length - kBlockHeaderSize;
        const qint64 nextBlock = blockOffset + dataLength;

        // A data offset of 8 means the header sits at byte 0, so this is the file's own header.
        // Its length covers the whole file, so the loop continues into its contents instead of
        // skipping over them.
        if (osType == kIcns && blockOffset == kBlockHeaderSize) {
            fileSize = length;
            if (deviceSize < fileSize)
                return false;
            continue;
        }
        // A length below the header or past the end cannot be trusted, and with it nothing
        // after it: keep what was found so far.
        if (length < kBlockHeaderSize || nextBlock > deviceSize)
            return true;
        if (icons.size() + masks.size() >= IQIconLimits::maxIcnsEntries)
            return true;

        // These blocks hold no icon for this reader, so they are stepped over whole.
        if (osType == kIcns || osType == kIcnV || osType == kClut) {
            if (!dev->seek(nextBlock))
                return false;
        } else if (isVariant(osType)) {
            // Requires room for a complete inner header before reading one, so leftover bytes at
            // the end of the container are not taken for a block.
            while (dev->pos() + kBlockHeaderSize <= nextBlock) {
                quint32 innerType = 0;
                quint32 innerLength = 0;
                if (!readBlockHeader(dev, &innerType, &innerLength))
                    return false;
                const qint64 innerData = dev->pos();
                // An inner block must fit within its container, or it would claim data of the next
                // one. On a misfit the inner blocks already added are kept and the walk resumes
                // after the container.
                if (innerType == 0 || innerLength < kBlockHeaderSize || innerLength > dataLength
                    || innerData + (innerLength - kBlockHeaderSize) > nextBlock)
                    break;
                if (!addEntry(innerType, innerLength, innerData, osType))
                    return false;
                if (!dev->seek(innerData + innerLength - kBlockHeaderSize))
                    return false;
            }
            if (dev->pos() != nextBlock && !dev->seek(nextBlock))
                return false;
        } else if (osType == kToc) {
            // The table is used only directly after the 8-byte file header, where its data starts
            // at 16, because the offsets below are computed from that position.
            if (blockOffset != 16) {
                if (!dev->seek(nextBlock))
                    return false;
                continue;
            }
            const quint32 tocCount = dataLength / kBlockHeaderSize;
            if (tocCount == 0) {
                incomplete = true;
                continue;
            }
            // The table starts at byte 8 and ends at 8 + length; the first icon's data lies one
            // header further on. With a single entry the length is 16 and the data starts at 32.
            qint64 dataPos = 16 + qint64(length);
            for (quint32 i = 0; i < tocCount; ++i) {
                quint32 entryType = 0;
                quint32 entryLength = 0;
                if (!readBlockHeader(dev, &entryType, &entryLength))
                    return false;
                // A zero type or a length that does not fit the file makes the rest untrusted.
                if (entryType == 0 || entryLength < kBlockHeaderSize
                    || dataPos + (entryLength - kBlockHeaderSize) > deviceSize
                    || icons.size() + masks.size() >= IQIconLimits::maxIcnsEntries) {
                    break;
                }
                // addEntry() looks at the icon's data elsewhere in the file, so the place in the
                // table is saved and restored for the next entry.
                const qint64 tablePos = dev->pos();
                if (!addEntry(entryType, entryLength, dataPos, 0) || !dev->seek(tablePos))
                    return false;
                // Adding the full entry length skips this entry's data and the next block's header
                // together, so dataPos again points at data.
                dataPos += entryLength;
                // Taking off the header that was skipped in advance gives the end of the last
                // listed block. When that equals the file length the table has described the whole
                // file, and walking the blocks would only find them again.
                if (dataPos - kBlockHeaderSize == fileSize)
                    return true;
            }
            // The table did not account for the whole file, so the walk goes on through the blocks
            // and hasEntryAt() filters out those already listed.
            incomplete = true;
            if (!dev->seek(nextBlock))
                return false;
        } else {
            if (!(incomplete && hasEntryAt(blockOffset))) {
                if (!addEntry(osType, length, blockOffset, 0))
                    return false;
            }
            if (!dev->seek(nextBlock))
                return false;
        }
    }
    return true;
}

// Classifies one block and appends it to icons, masks or both. It puts the device position back
// after looking at the data. False means only that a seek failed; a type whose name does not fit
// the pattern is dropped with true, so the scan continues.
bool QICNSHandler::addEntry(quint32 osType, quint32 length, qint64 dataOffset, quint32 variant)
{
    QIODevice *dev = device();
    IconEntry entry;
    entry.osType = osType;
    entry.variant = variant;
    entry.dataOffset = dataOffset;
    entry.dataLength = length - kBlockHeaderSize;

    const qint64 oldPos = dev->pos();
    if (oldPos != dataOffset && !dev->seek(dataOffset))
        return false;
    const QByteArray head = dev->peek(12);
    if (oldPos != dataOffset && !dev->seek(oldPos))
        return false;
    // The explicit size of 12 is needed because both signatures contain zero bytes, at which a
    // plain C string would end. The PNG one also includes the length of the first chunk, which is
    // 13.
    static const QByteArray pngMagic("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
    static const QByteArray jp2Magic("\x00\x00\x00\x0cjP  \r\n\x87\n", 12);
    if (head == pngMagic) {
        entry.flags = IconEntry::IsIcon;
        entry.dataFormat = IconEntry::PNG;
    } else if (head == jp2Magic) {
        entry.flags = IconEntry::IsIcon;
        entry.dataFormat = IconEntry::JP2;
    }

    // Splits a type into a size letter, a bit depth and a mask suffix. For example "il32" gives
    // group l and depth 32, "l8mk" gives l, 8 and mk, and "ICN#" gives N, no depth and #.
    static const QRegularExpression namePattern(QStringLiteral(
        "^(?<junk>[a-z|A-Z]{0,4})(?<group>[a-z|A-Z]{1})(?<depth>[\\d]{0,2})(?<mask>[#mk]{0,2})$"));
    const QRegularExpressionMatch match = namePattern.match(QString::fromLatin1(osTypeBytes(osType)));
    if (!match.hasMatch())
        return true;
    entry.group = match.captured(QStringLiteral("group")).at(0).toLatin1();

    if (entry.dataFormat == IconEntry::Unknown) {
        entry.depth = match.captured(QStringLiteral("depth")).toInt();
        // A name without digits means one bit per pixel, and this also keeps the divisions below
        // away from zero.
        if (entry.depth == 0)
            entry.depth = 1;
        const bool hasMaskSuffix = !match.captured(QStringLiteral("mask")).isEmpty();
        const int singleFlag = hasMaskSuffix ? IconEntry::IsMask : IconEntry::IsIcon;
        const double bytesPerPixel = entry.depth / 8.0;
        // The side is derived from the data length: root1 assumes one image, root2 an image
        // followed by its mask. For "ics#" with 64 bytes at 1 bit, root1 is about 22.6 and fails,
        // while root2 is 16, so the entry is both icon and mask. For "l8mk" with 1024 bytes, root1
        // is 32 and the entry is a mask alone.
        const double root1 = std::sqrt(entry.dataLength / bytesPerPixel);
        const double root2 = std::sqrt(entry.dataLength / bytesPerPixel / 2);
        const quint32 side1 = quint32(std::lround(root1));
        const quint32 side2 = quint32(std::lround(root2));
        if (plausibleSide(side1, root1)) {
            entry.width = entry.height = side1;
            entry.dataFormat = IconEntry::RawIcon;
            entry.flags = singleFlag;
        } else if (plausibleSide(side2, root2)) {
            entry.width = entry.height = side2;
            entry.dataFormat = IconEntry::RawIcon;
            // Both flags together mean that the second half of the data is the mask; applyMask()
            // relies on this to find it.
            entry.flags = IconEntry::IsIcon | IconEntry::IsMask;
        } else if (entry.group == 'm') {
            // These icons are not square, so the root test cannot find them. At 1 bit, 16 by 12
            // takes 24 bytes, and 48 bytes therefore means an icon with its mask.
            entry.width = 16;
            entry.height = 12;
            entry.dataFormat = IconEntry::RawIcon;
            entry.flags = entry.dataLength == 192 * bytesPerPixel * 2 ? (IconEntry::IsIcon | IconEntry::IsMask)
                                                                     : int(IconEntry::IsIcon);
        } else if (entry.depth == 32) {
            // Compressed data has no predictable length, so the size comes from the group letter.
            // An unknown letter leaves it at 0, and readIcon() then gives a null image.
            entry.dataFormat = IconEntry::RLE24;
            entry.flags = singleFlag;
            switch (entry.group) {
            case 's': entry.width = 16; break;
            case 'l': entry.width = 32; break;
            case 'h': entry.width = 48; break;
            case 't': entry.width = 128; break;
            default: entry.width = 0; break;
            }
            entry.height = entry.width;
        }
    }
    if (entry.flags & IconEntry::IsMask)
        masks << entry;
    if (entry.flags & IconEntry::IsIcon)
        icons << entry;
    return true;
}

// Decodes the icon at currentIndex without advancing it, so repeated calls give the same icon
// until a jump. When decoding fails, the caller's image is still overwritten, with a null one.
bool QICNSHandler::read(QImage *image)
{
    if (!ensureScanned() || currentIndex < 0 || currentIndex >= icons.size())
        return false;
    const IconEntry &icon = icons.at(currentIndex);
    if (!device()->seek(icon.dataOffset))
        return false;
    QImage result;
    if (icon.dataFormat == IconEntry::RawIcon || icon.dataFormat == IconEntry::RLE24) {
        result = readIcon(icon);
        if (!result.isNull())
            applyMask(result, icon);
    } else if (icon.dataFormat == IconEntry::PNG || icon.dataFormat == IconEntry::JP2) {
        const QByteArray data = device()->read(icon.dataLength);
        result = IQIconLimits::decodeCompressed(data, icon.dataFormat == IconEntry::PNG ? "png" : "jp2");
    }
    if (image)
        *image = result;
    return !result.isNull();
}

// Expects the device to stand at the icon's data, as read() arranges. Short raw data is not an
// error: each loop stops at the bytes actually read.
QImage QICNSHandler::readIcon(const IconEntry &icon)
{
    if (icon.width == 0 || icon.height == 0)
        return QImage();
    const int w = int(icon.width);
    const int h = int(icon.height);
    const qint64 pixels = qint64(w) * h;
    // Whatever the stream leaves unset stays zero (raw) or opaque black (RLE).
    const QByteArray data = device()->read(icon.dataLength);
    const uchar *src = reinterpret_cast<const uchar *>(data.constData());
    const qint64 size = data.size();

    QImage image;
    switch (icon.depth) {
    case 1: {
        image = QImage(w, h, QImage::Format_Mono);
        if (image.isNull())
            return QImage();
        // A set bit is black, so the zero fill starts from white.
        image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        image.fill(0);
        for (qint64 i = 0; i < pixels && i / 8 < size; ++i) {
            if (src[i / 8] & (0x80 >> (i % 8)))
                image.setPixel(int(i % w), int(i / w), 1);
        }
        break;
    }
    case 4: {
        image = QImage(w, h, QImage::Format_Indexed8);
        if (image.isNull())
            return QImage();
        image.setColorTable(palette4());
        image.fill(0);
        for (qint64 i = 0; i < pixels && i / 2 < size; ++i) {
            const uchar b = src[i / 2];
            // Two pixels share a byte, the even one in the high half.
            image.scanLine(int(i / w))[i % w] = (i & 1) ? (b & 0x0f) : (b >> 4);
        }
        break;
    }
    case 8: {
        image = QImage(w, h, QImage::Format_Indexed8);
        if (image.isNull())
            return QImage();
        image.setColorTable(palette8());
        image.fill(0);
        for (qint64 i = 0; i < pixels && i < size; ++i)
            image.scanLine(int(i / w))[i % w] = src[i];
        break;
    }
    case 32: {
        image = QImage(w, h, QImage::Format_RGB32);
        if (image.isNull())
            return QImage();
        image.fill(qRgb(0, 0, 0));
        if (icon.dataFormat == IconEntry::RawIcon) {
            for (qint64 i = 0; i < pixels && i * 4 + 3 < size; ++i) {
                const uchar *p = src + i * 4;
                // Bytes are taken as red, green, blue, and the fourth is ignored; transparency
                // comes from a separate mask.
                reinterpret_cast<QRgb *>(image.scanLine(int(i / w)))[i % w] = qRgb(p[0], p[1], p[2]);
            }
            break;
        }
        if (size == 0)
            return QImage();
        qint64 pos = 0;
        // Some data begins with four zero bytes before the first run; they are skipped so that
        // they are not decoded as literal runs.
        if (size >= 4 && src[0] == 0 && src[1] == 0 && src[2] == 0 && src[3] == 0)
            pos = 4;
        // The colours are stored one after another as full planes: red at shift 16, then green at
        // 8, then blue at 0. pos carries over between them, so each plane starts where the
        // previous one stopped.
        for (int channel = 0; channel < 3; ++channel) {
            const int shift = 16 - 8 * channel;
            const QRgb keep = ~(QRgb(0xff) << shift);
            qint64 done = 0;
            auto put = [&](uchar value) {
                // Replaces one colour byte and keeps those that earlier planes wrote.
                QRgb *px = reinterpret_cast<QRgb *>(image.scanLine(int(done / w))) + done % w;
                *px = (*px & keep) | (QRgb(value) << shift) | 0xff000000u;
                ++done;
            };
            while (done < pixels && pos < size) {
                const uchar c = src[pos++];
                if (!(c & 0x80)) {
                    // A control byte below 0x80 copies the next c + 1 bytes, so 0x02 copies three.
                    for (int n = c + 1; n > 0 && done < pixels && pos < size; --n)
                        put(src[pos++]);
                } else {
                    if (pos >= size)
                        break;
                    const uchar value = src[pos++];
                    // Otherwise the next byte is repeated c - 125 times, from 3 for 0x80 to 130
                    // for 0xFF. The limit on done stops a long run from writing past the image.
                    for (int n = c - 125; n > 0 && done < pixels; --n)
                        put(value);
                }
            }
        }
        break;
    }
    default:
        return QImage();
    }
    return image;
}

// Gives the image transparency if a fitting mask exists and otherwise leaves it unchanged,
// including when the mask data is short. The device position is restored after the mask is read.
void QICNSHandler::applyMask(QImage &image, const IconEntry &icon)
{
    // 32-bit icons look for an 8-bit mask and the others for a 1-bit one. The first mask of the
    // same variant, size and depth wins; without one, the icon itself is tried, which works only
    // if it carries its own mask.
    const int maskDepth = icon.depth == 32 ? 8 : 1;
    const IconEntry *mask = &icon;
    for (const IconEntry &m : masks) {
        if (m.variant == icon.variant && m.width == icon.width && m.height == icon.height && m.depth == maskDepth) {
            mask = &m;
            break;
        }
    }
    if (!(mask->flags & IconEntry::IsMask) || (mask->depth != 1 && mask->depth != 8))
        return;
    const int w = int(icon.width);
    const int h = int(icon.height);
    const qint64 pixels = qint64(w) * h;
    qint64 offset = mask->dataOffset;
    // Skips the picture half of a combined entry: for 32 by 32 at 1 bit the mask starts 128 bytes
    // in.
    if (mask->flags == (IconEntry::IsIcon | IconEntry::IsMask))
        offset += pixels * mask->depth / 8;
    const qint64 needed = mask->depth == 8 ? pixels : (pixels + 7) / 8;

    QIODevice *dev = device();
    const qint64 oldPos = dev->pos();
    if (!dev->seek(offset))
        return;
    const QByteArray data = dev->read(needed);
    dev->seek(oldPos);
    if (data.size() != needed)
        return;
    QImage alpha(w, h, QImage::Format_Grayscale8);
    if (alpha.isNull())
        return;
    const uchar *src = reinterpret_cast<const uchar *>(data.constData());
    for (qint64 i = 0; i < pixels; ++i) {
        const uchar v = mask->depth == 8 ? src[i] : ((src[i / 8] & (0x80 >> (i % 8))) ? 255 : 0);
        alpha.scanLine(int(i / w))[i % w] = v;
    }
    image.setAlphaChannel(alpha);
}

// Writes a file with a single PNG icon. Encoding comes first, so a failure there leaves the device
// untouched.
bool QICNSHandler::write(const QImage &image)
{
    QIODevice *dev = device();
    if (!dev || !dev->isWritable() || image.isNull() || image.width() == 0 || image.height() == 0)
        return false;
    int p = 0;
    const QImage sized = powerOfTwoSized(image, &p);
    // Exponents 4 to 6 give "icp4" to "icp6", and 7 to 10 give "ic07" to "ic10".
    const QByteArray name = p < 7 ? QByteArray("icp") + QByteArray::number(p)
                                  : QByteArray("ic") + QByteArray::number(p).rightJustified(2, '0');
    const quint32 osType = qFromBigEndian<quint32>(name.constData());
    QByteArray png;
    if (!encodePng(sized, &png))
        return false;

    QDataStream out(dev);
    out.setByteOrder(QDataStream::BigEndian);
    const quint32 pngSize = quint32(png.size());
    // The 32 extra bytes are the file header (8), the table with one entry (16) and the icon's
    // block header (8). The icon's type and length appear twice, once in the table and once in
    // front of the data, and must agree.
    out << kIcns << quint32(pngSize + 32) << kToc << quint32(16) << osType << quint32(pngSize + 8) << osType
        << quint32(pngSize + 8);
    out.writeRawData(png.constData(), int(png.size()));
    return out.status() == QDataStream::Ok;
}

// Writes several icons under the given types, pairing them by index; surplus types are ignored. A
// type is rejected only when zero and is not compared with the size its image ends up with. All
// images are encoded before anything is written, because the header needs the total length.
bool QICNSHandler::writeImages(const QList<QImage> &images, const QList<quint32> &osTypes)
{
    QIODevice *dev = device();
    if (!dev || !dev->isWritable() || osTypes.size() < images.size())
        return false;
    QList<QByteArray> pngs;
    quint64 total = 16;
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images.at(i);
        if (image.isNull() || image.width() == 0 || image.height() == 0 || osTypes.at(i) == 0)
            return false;
        int p = 0;
        QByteArray png;
        if (!encodePng(powerOfTwoSized(image, &p), &png))
            return false;
        // Each icon costs 8 bytes in the table and 8 for its block header besides the PNG; the
        // initial 16 are the file and table headers. Summing in 64 bits lets the check below
        // detect a file too long for its 32-bit length field.
        total += 16 + quint64(png.size());
        pngs << png;
    }
    if (total > std::numeric_limits<quint32>::max())
        return false;

    QDataStream out(dev);
    out.setByteOrder(QDataStream::BigEndian);
    out << kIcns << quint32(total) << kToc << quint32(8 * pngs.size() + 8);
    for (int i = 0; i < pngs.size(); ++i)
        out << osTypes.at(i) << quint32(pngs.at(i).size() + 8);
    // Blocks follow in table order, which scanDevice() depends on when it computes data offsets
    // from the listed lengths.
    for (int i = 0; i < pngs.size(); ++i) {
        out << osTypes.at(i) << quint32(pngs.at(i).size() + 8);
        out.writeRawData(pngs.at(i).constData(), int(pngs.at(i).size()));
    }
    return out.status() == QDataStream::Ok;
}

bool QICNSHandler::writeImages(const QList<QImage> &images, const QList<int> &osTypes)
{
    QList<quint32> types;
    types.reserve(osTypes.size());
    for (int t : osTypes)
        types << quint32(t);
    return writeImages(images, types);
}

bool QICNSHandler::supportsOption(ImageOption option) const
{
    return option == SubType;
}

// Names the current icon by its type, prefixed with the container's type if it came from one, as
// in "open-il32".
QVariant QICNSHandler::option(ImageOption option) const
{
    if (option != SubType || !ensureScanned() || currentIndex < 0 || currentIndex >= icons.size())
        return QVariant();
    const IconEntry &icon = icons.at(currentIndex);
    if (icon.variant)
        return osTypeBytes(icon.variant) + '-' + osTypeBytes(icon.osType);
    return osTypeBytes(icon.osType);
}

int QICNSHandler::imageCount() const
{
    return ensureScanned() ? int(icons.size()) : 0;
}

// Checks the range through imageCount(), which scans if needed and gives 0 after a failed scan. On
// refusal currentIndex keeps its value, so jumpToNextImage() at the last icon stays there.
bool QICNSHandler::jumpToImage(int imageNumber)
{
    if (imageNumber < 0 || imageNumber >= imageCount())
        return false;
    currentIndex = imageNumber;
    return true;
}

bool QICNSHandler::jumpToNextImage()
{
    return jumpToImage(currentIndex + 1);
}

int QICNSHandler::currentImageNumber() const
{
    return currentIndex;
}
