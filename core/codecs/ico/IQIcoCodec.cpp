/*
 * Reads icon and cursor directories together with the PNG or bitmap images they point to, and
 * writes sets of images back as 32-bit bitmap icons. The directory header is read once, on first
 * need, and its count bounds each index that is asked for. Decoding a bitmap then runs straight
 * through the device: bitmap header, colour table, pixel rows, mask rows, each step starting where
 * the previous one stopped. The bit count and colour count found on the way are kept in members
 * that the later steps rely on, so one codec decodes one entry at a time. Failure is reported as a
 * null image.
 */
#include "core/codecs/ico/IQIcoCodec.h"

#include "core/codecs/ico/IQIconLimits.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>
#include <limits>

namespace {

constexpr int kHeaderSize = 6;
constexpr int kEntrySize = 16;
constexpr int kBitmapHeaderSize = 40;
// The directory stores its image count in 16 bits, so write() refuses a longer list.
constexpr int kMaxImages = 65535;
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Taking a raw pointer lets these read fields at any offset in a buffer, without regard to
// alignment or the host's byte order.
quint16 u16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 u32(const char *p) { return qFromLittleEndian<quint32>(p); }

void put16(QByteArray &out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Reads exactly n bytes or nothing: a short read counts as a failure.
bool readExactly(QIODevice *device, char *out, qint64 n) { return device->read(out, n) == n; }

// Seeking past the end of a buffer is refused noisily; refuse it quietly instead.
bool seekTo(QIODevice *device, qint64 pos)
{
    if (!device->isSequential() && pos > device->size())
        return false;
    return device->seek(pos);
}

// File rows are padded to whole 32-bit words: a 33-pixel mono row gives (64 / 32) * 4 = 8 bytes.
qint64 monoBytesPerLine(qint64 w) { return ((w + 31) / 32) * 4; }

// The size a bitmap entry decodes to: the directory's where it gives one, else the header's, whose
// height counts the mask rows too. A header height that cannot hold any rows (zero or negative)
// makes the entry bad, whatever the directory claims.
QSize bitmapSize(quint8 entryWidth, quint8 entryHeight, qint32 headerWidth, qint32 headerHeight)
{
    if (headerHeight <= 0)
        return QSize();
    // A directory byte of 0 means the header decides: 0 and 0 with a header of 256 by 512 gives
    // 256 by 256, as half of the header's rows belong to the mask. A negative header width is
    // caught by the test below.
    const int w = entryWidth ? entryWidth : headerWidth;
    const int h = entryHeight ? entryHeight : headerHeight / 2;
    return w > 0 && h > 0 ? QSize(w, h) : QSize();
}
// One byte per pixel, padded to four: 5 pixels take 8 bytes.
qint64 indexed8BytesPerLine(qint64 w) { return ((w + 3) / 4) * 4; }

} // namespace

// Nothing is read here. The device is only borrowed and must outlive the codec.
IQIcoCodec::IQIcoCodec(QIODevice *device)
    : device(device)
{
}

// Judges the content by the file header and the first directory entry, 22 bytes in all, and then
// puts the device back as it was. An icon without a complete first entry is therefore not
// recognised.
bool IQIcoCodec::canRead(QIODevice *device)
{
    if (!device)
        return false;
    const qint64 oldPos = device->pos();
    char header[kHeaderSize];
    char entry[kEntrySize];
    const qint64 headerRead = device->read(header, kHeaderSize);
    qint64 entryRead = 0;
    bool ok = false;
    if (headerRead == kHeaderSize) {
        entryRead = device->read(entry, kEntrySize);
        if (entryRead == kEntrySize) {
            const quint16 reserved = u16(header);
            const quint16 type = u16(header + 2);
            const quint8 entryReserved = quint8(entry[3]);
            const quint16 planes = u16(entry + 4);
            const quint16 bitCount = u16(entry + 6);
            const quint32 bytesInRes = u32(entry + 8);
            // In a cursor the planes and bit count fields hold the hotspot instead, so their
            // limits apply to icons only. An entry smaller than the 40 bytes of a bitmap header is
            // refused.
            ok = reserved == 0 && (type == 1 || type == 2) && entryReserved == 0
                && (planes <= 1 || type == 2) && (bitCount <= 32 || type == 2) && bytesInRes >= 40;
        }
    }
    // A sequential device cannot seek back, so the bytes are pushed back last one first: the entry
    // before the header, each from its end. A failed read returns -1, which qMax turns into no
    // bytes to push.
    if (device->isSequential()) {
        for (qint64 i = qMax<qint64>(entryRead, 0) - 1; i >= 0; --i)
            device->ungetChar(entry[i]);
        for (qint64 i = qMax<qint64>(headerRead, 0) - 1; i >= 0; --i)
            device->ungetChar(header[i]);
    } else {
        device->seek(oldPos);
    }
    return ok;
}

// Succeeds once and then answers from the members. It is also where a null device is caught: the
// count stays 0, so no index gets as far as the methods that use the device unchecked.
bool IQIcoCodec::readHeader()
{
    if (!headerRead && device) {
        // The directory may begin anywhere in the device; readEntry() counts its entries from this
        // position.
        startPos = device->pos();
        char buf[kHeaderSize];
        if (readExactly(device, buf, kHeaderSize)) {
            reserved = u16(buf);
            type = u16(buf + 2);
            count = u16(buf + 4);
            headerRead = reserved == 0 && (type == 1 || type == 2);
        }
    }
    return headerRead;
}

bool IQIcoCodec::readEntry(int index, Entry *entry)
{
    if (!seekTo(device, startPos + kHeaderSize + qint64(kEntrySize) * index))
        return false;
    char buf[kEntrySize];
    if (!readExactly(device, buf, kEntrySize))
        return false;
    entry->width = quint8(buf[0]);
    entry->height = quint8(buf[1]);
    entry->colorCount = quint8(buf[2]);
    entry->reserved = quint8(buf[3]);
    entry->planes = u16(buf + 4);
    entry->bitCount = u16(buf + 6);
    entry->bytesInRes = u32(buf + 8);
    entry->imageOffset = u32(buf + 12);
    return true;
}

bool IQIcoCodec::readBitmapHeader(BitmapHeader *header)
{
    char buf[kBitmapHeaderSize];
    if (!readExactly(device, buf, kBitmapHeaderSize))
        return false;
    header->size = u32(buf);
    header->width = qint32(u32(buf + 4));
    header->height = qint32(u32(buf + 8));
    header->planes = u16(buf + 12);
    header->bitCount = u16(buf + 14);
    header->compression = u32(buf + 16);
    header->imageSize = u32(buf + 20);
    header->xPelsPerMeter = qint32(u32(buf + 24));
    header->yPelsPerMeter = qint32(u32(buf + 28));
    header->colorsUsed = u32(buf + 32);
    header->colorsImportant = u32(buf + 36);
    return true;
}

// Measured from the current position, so the result depends on how much of the entry has been read
// already.
qint64 IQIcoCodec::bytesLeft() const
{
    if (device->isSequential())
        return device->bytesAvailable();
    return qMax<qint64>(0, device->size() - device->pos());
}

int IQIcoCodec::imageCount()
{
    return readHeader() ? count : 0;
}

QSize IQIcoCodec::imageSize(int index)
{
    if (index < 0 || index >= imageCount())
        return QSize();
    Entry entry;
    if (!readEntry(index, &entry) || !seekTo(device, entry.imageOffset))
        return QSize();
    // A PNG's signature, then its IHDR chunk: length, type, big-endian width and height.
    char png[24];
    // The first 8 bytes decide the kind of entry. The next 16 complete the buffer, with the chunk
    // type at 12, the width at 16 and the height at 20.
    if (readExactly(device, png, 8) && memcmp(png, kPngSignature, 8) == 0) {
        if (!readExactly(device, png + 8, 16) || memcmp(png + 12, "IHDR", 4) != 0)
            return QSize();
        const quint32 w = qFromBigEndian<quint32>(png + 16);
        const quint32 h = qFromBigEndian<quint32>(png + 20);
        // The fields are unsigned 32-bit, while QSize holds ints; a larger value would turn
        // negative in the cast.
        constexpr quint32 largest = std::numeric_limits<int>::max();
        if (w == 0 || h == 0 || w > largest || h > largest)
            return QSize();
        return QSize(int(w), int(h));
    }
    BitmapHeader header;
    // The signature test has consumed bytes of the bitmap header, so go back to the start of the
    // entry.
    if (!seekTo(device, entry.imageOffset) || !readBitmapHeader(&header))
        return QSize();
    return bitmapSize(entry.width, entry.height, header.width, header.height);
}

// Tries the entry as a PNG first and otherwise as a bitmap. Sizes and colour counts are checked
// before the image is allocated, and a null image is returned when any check or required read
// fails.
QImage IQIcoCodec::imageAt(int index)
{
    if (index < 0 || index >= imageCount())
        return QImage();
    Entry entry;
    if (!readEntry(index, &entry))
        return QImage();

    char signature[8];
    if (seekTo(device, entry.imageOffset) && readExactly(device, signature, 8)
        && memcmp(signature, kPngSignature, 8) == 0) {
        if (!seekTo(device, entry.imageOffset))
            return QImage();
        // The directory's byte count is only a claim: never ask for more than the file holds.
        const QByteArray data = device->read(qMin<qint64>(entry.bytesInRes, bytesLeft()));
        QImage image = IQIconLimits::decodeCompressed(data, "png");
        image.setText(QStringLiteral("_q_icoOrigDepth"), QString::number(entry.bitCount));
        return image;
    }

    BitmapHeader header;
    if (!seekTo(device, entry.imageOffset) || !readBitmapHeader(&header))
        return QImage();

    // The bitmap's own bit count wins; the directory's is used only where the header gives 0.
    nbits = header.bitCount ? header.bitCount : entry.bitCount;
    // 16-bit bitmaps and unknown bit counts would leave the pixels undecoded.
    if (nbits != 1 && nbits != 4 && nbits != 8 && nbits != 24 && nbits != 32)
        return QImage();
    if (nbits >= 16) {
        depth = 32;
        ncolors = 0;
    } else {
        depth = nbits == 1 ? 1 : 8;
        // A colour count of 0 means the full palette, 16 entries for 4 bits. The cap at 257 comes
        // before the cast because a huge unsigned value could become a negative int and slip past
        // the test below.
        ncolors = header.colorsUsed ? int(qMin<quint32>(header.colorsUsed, 257)) : (1 << nbits);
    }
    if (ncolors > 256)
        return QImage();

    const QSize size = bitmapSize(entry.width, entry.height, header.width, header.height);
    if (!size.isValid())
        return QImage();
    width = size.width();
    height = size.height();

    // Testing depth as well keeps a 4-bit or 8-bit entry with two colours out of Format_Mono,
    // since its pixels are stored one byte each.
    QImage::Format format;
    if (nbits == 24)
        format = QImage::Format_RGB32;
    else if (ncolors == 2 && depth == 1)
        format = QImage::Format_Mono;
    else if (ncolors > 0)
        format = QImage::Format_Indexed8;
    else
        format = QImage::Format_ARGB32;

    // Refuse before allocating when the file cannot hold the colour table and pixel rows the
    // directory claims: the image size is then bounded by the data we were given.
    qint64 rowBytes;
    if (nbits == 4)
        rowBytes = ((qint64(width) + 7) / 8) * 4;
    else if (nbits >= 24)
        rowBytes = ((qint64(width) * nbits + 31) / 32) * 4;
    else
        rowBytes = format == QImage::Format_Mono ? monoBytesPerLine(width) : indexed8BytesPerLine(width);
    // The device now stands just after the bitmap header. Mask rows are not counted, as an image
    // may lack them. For 32 x 32 at 32 bits a row is 128 bytes: with 4095 bytes left, 4095 / 128 =
    // 31 rows, so the entry is refused.
    const qint64 pixelBytes = bytesLeft() - qint64(ncolors) * 4;
    if (pixelBytes < 0 || rowBytes <= 0 || height > pixelBytes / rowBytes)
        return QImage();

    QImage image(width, height, format);
    // The order is that of the file, since each step reads on from the last. A step that fails
    // sets the image to null, which stops the ones after it.
    if (!image.isNull()) {
        readColorTable(image);
        if (!image.isNull())
            readPixels(image);
        if (!image.isNull())
            readMask(image);
    }
    // Records the directory's bit count, which can differ from the one used for decoding.
    image.setText(QStringLiteral("_q_icoOrigDepth"), QString::number(entry.bitCount));
    return image;
}

void IQIcoCodec::readColorTable(QImage &image)
{
    if (ncolors > 0) {
        image.setColorCount(ncolors);
        QByteArray table(ncolors * 4, Qt::Uninitialized);
        if (!readExactly(device, table.data(), table.size())) {
            image = QImage();
            return;
        }
        const uchar *p = reinterpret_cast<const uchar *>(table.constData());
        // Table entries are stored blue, green, red and an unused fourth byte, so qRgb makes each
        // colour opaque.
        for (int i = 0; i < ncolors; ++i, p += 4)
            image.setColor(i, qRgb(p[2], p[1], p[0]));
    }
}

// Rows are stored bottom up, hence the loops from the last line to the first. A short row discards
// the whole image.
void IQIcoCodec::readPixels(QImage &image)
{
    const int h = image.height();
    const int w = image.width();
    if (nbits == 1 || nbits == 8) {
        // QImage also pads its lines to 32 bits, so a file row can be read straight into the scan
        // line.
        const qsizetype bpl = image.bytesPerLine();
        for (int y = h - 1; y >= 0; --y) {
            if (!readExactly(device, reinterpret_cast<char *>(image.scanLine(y)), bpl)) {
                image = QImage();
                return;
            }
        }
    } else if (nbits == 4) {
        QByteArray row(qsizetype((qint64(w) + 7) / 8 * 4), Qt::Uninitialized);
        for (int y = h - 1; y >= 0; --y) {
            if (!readExactly(device, row.data(), row.size())) {
                image = QImage();
                return;
            }
            const uchar *src = reinterpret_cast<const uchar *>(row.constData());
            uchar *dst = image.scanLine(y);
            // Two pixels share a byte, the left one in the high half: 0x3A gives index 3 and then
            // 10.
            for (int x = 0; x < w; ++x)
                dst[x] = (x & 1) ? (src[x / 2] & 0x0f) : (src[x / 2] >> 4);
        }
    } else if (nbits == 24 || nbits == 32) {
        QByteArray row(qsizetype(((qint64(w) * nbits + 31) / 32) * 4), Qt::Uninitialized);
        for (int y = h - 1; y >= 0; --y) {
            if (!readExactly(device, row.data(), row.size())) {
                image = QImage();
                return;
            }
            const uchar *src = reinterpret_cast<const uchar *>(row.constData());
            QRgb *dst = reinterpret_cast<QRgb *>(image.scanLine(y));
            if (nbits == 24) {
                for (int x = 0; x < w; ++x, src += 3)
                    dst[x] = qRgb(src[2], src[1], src[0]);
            } else {
                for (int x = 0; x < w; ++x, src += 4)
                    dst[x] = qFromLittleEndian<quint32>(src);
            }
        }
    } else {
        image = QImage();
    }
}

// A missing or short mask is no error: the image is then left as decoded.
void IQIcoCodec::readMask(QImage &image)
{
    QImage mask(image.width(), image.height(), QImage::Format_Mono);
    if (mask.isNull())
        return;
    mask.setColorCount(2);
    // The mask serves as alpha by its brightness: bit 0 is white and keeps the pixel, bit 1 is
    // black and clears it. Qt multiplies this with alpha already present, so partial transparency
    // in 32-bit pixels survives.
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    const qsizetype bpl = mask.bytesPerLine();
    for (int y = mask.height() - 1; y >= 0; --y) {
        if (!readExactly(device, reinterpret_cast<char *>(mask.scanLine(y)), bpl))
            return;
    }
    image.setAlphaChannel(mask);
}

QList<QImage> IQIcoCodec::readAll(QIODevice *device)
{
    QList<QImage> images;
    IQIcoCodec codec(device);
    const int n = codec.imageCount();
    for (int i = 0; i < n; ++i)
        images << codec.imageAt(i);
    return images;
}

// Builds everything in memory first, so an image that is null or too large fails before the device
// is touched. A failing device write can still leave part of the file behind.
bool IQIcoCodec::write(QIODevice *device, const QList<QImage> &images)
{
    if (!device || images.isEmpty() || images.size() > kMaxImages)
        return false;
    const qint64 origin = device->pos();
    const int n = int(images.size());

    QByteArray entries;
    QList<QByteArray> headers;
    QList<QByteArray> blocks;
    // Image data follows the whole directory. From position 0, two images start their data at 6 +
    // 32 = 38; if the first is 16 x 16, it takes 40 + 1024 + 64 = 1128 bytes and the second starts
    // at 1166.
    qint64 offset = origin + kHeaderSize + qint64(kEntrySize) * n;
    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            return false;
        const int w = image.width();
        const int h = image.height();
        const qint64 rowSize = qint64(w) * 4;
        const qint64 maskBpl = monoBytesPerLine(w);
        const qint64 bytesInRes = kBitmapHeaderSize + h * rowSize + maskBpl * h;
        if (bytesInRes > std::numeric_limits<quint32>::max() || offset > std::numeric_limits<quint32>::max())
            return false;

        // A side above 255 does not fit the byte and is written as 0, which sends bitmapSize() to
        // the header for the real value.
        entries.append(char(w > 255 ? 0 : w));
        entries.append(char(h > 255 ? 0 : h));
        entries.append(char(0));
        entries.append(char(0));
        put16(entries, 1);
        put16(entries, 32);
        put32(entries, quint32(bytesInRes));
        put32(entries, quint32(offset));
        offset += bytesInRes;

        QByteArray header;
        put32(header, kBitmapHeaderSize);
        put32(header, quint32(w));
        // The header height counts colour and mask rows together, so 48 rows are written as 96.
        put32(header, quint32(2 * h));
        put16(header, 1);
        put16(header, 32);
        put32(header, 0);
        put32(header, quint32(bytesInRes - kBitmapHeaderSize));
        put32(header, 0);
        put32(header, 0);
        put32(header, 0);
        put32(header, 0);
        headers << header;

        // Only fully transparent pixels are masked away; the AND mask bit means transparent.
        QByteArray block(qsizetype(bytesInRes - kBitmapHeaderSize), '\0');
        // Four-byte pixels need no row padding, so after the colour loop this pointer stands
        // exactly at the first mask row.
        uchar *out = reinterpret_cast<uchar *>(block.data());
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *src = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                *out++ = uchar(qBlue(src[x]));
                *out++ = uchar(qGreen(src[x]));
                *out++ = uchar(qRed(src[x]));
                *out++ = uchar(qAlpha(src[x]));
            }
        }
        for (int y = h - 1; y >= 0; --y) {
            const QRgb *src = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                if (qAlpha(src[x]) == 0)
                    out[x / 8] |= uchar(0x80 >> (x % 8));
            }
            out += maskBpl;
        }
        blocks << block;
    }

    QByteArray header;
    put16(header, 0);
    put16(header, 1);
    put16(header, quint16(n));
    if (device->write(header) != header.size())
        return false;
    for (int i = 0; i < n; ++i) {
        if (device->write(entries.constData() + i * kEntrySize, kEntrySize) != kEntrySize)
            return false;
    }
    // Each header goes directly before its own block, matching the offsets worked out above.
    for (int i = 0; i < n; ++i) {
        if (device->write(headers.at(i)) != headers.at(i).size())
            return false;
        if (device->write(blocks.at(i)) != blocks.at(i).size())
            return false;
    }
    return true;
}
