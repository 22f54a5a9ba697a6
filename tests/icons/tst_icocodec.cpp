// ICO reading and writing: the bytes our writer produces, round trips through our reader and
// Qt's, hand-made entries of every decoded depth, and hostile directories.
#include "core/codecs/ico/IQIcoCodec.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTest>
#include <QtEndian>

#include <limits>

namespace {

// The pattern gives every fourth diagonal alpha 0 while keeping its colour, so a round trip meets
// transparent pixels whose RGB is not black. Tests rely on pixel (1, 0) being opaque, since (1 +
// 0) % 4 is 1, for widths above 2.
QImage testImage(int w, int h)
{
    // qMax(1, w - 1) in the loop below keeps the gradient from dividing by zero when a side is one
    // pixel long.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba((x * 255) / qMax(1, w - 1), (y * 255) / qMax(1, h - 1), 90, (x + y) % 4 ? 255 : 0));
    // Partly transparent pixels too, including the faintest one.
    image.setPixel(0, h - 1, qRgba(10, 20, 30, 1));
    image.setPixel(w - 1, 0, qRgba(200, 100, 50, 128));
    return image;
}

// A refused write comes back as an empty array, which callers notice through a size or isEmpty()
// check. The buffer writes straight into data, so nothing has to be flushed before returning.
QByteArray writeIco(const QList<QImage> &images)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!IQIcoCodec::write(&buffer, images))
        return QByteArray();
    return data;
}

// Neither reader checks bounds: the caller must know that at + 2 or at + 4 bytes lie inside the
// array. writtenLayout compares the file size first for that reason.
quint16 le16(const QByteArray &d, int at) { return qFromLittleEndian<quint16>(d.constData() + at); }
quint32 le32(const QByteArray &d, int at) { return qFromLittleEndian<quint32>(d.constData() + at); }
void put16(QByteArray &d, quint16 v) { char b[2]; qToLittleEndian(v, b); d.append(b, 2); }
void put32(QByteArray &d, quint32 v) { char b[4]; qToLittleEndian(v, b); d.append(b, 4); }

// Six bytes: a reserved word of 0, the type (1 for icons, 2 for cursors) and the number of entries
// that should follow. The count is written as given, so a test can claim more entries than it
// appends.
QByteArray dirHeader(quint16 count, quint16 type = 1)
{
    QByteArray d;
    put16(d, 0);
    put16(d, type);
    put16(d, count);
    return d;
}

// Sixteen bytes, with planes at 4, bits at 6, the byte count at 8 and the offset at 12. Sides are
// single bytes, so 256 cannot be stored; 0 stands for it, or for a larger side that only the
// bitmap header knows.
QByteArray dirEntry(quint8 w, quint8 h, quint16 bits, quint32 bytes, quint32 offset, quint16 planes = 1)
{
    QByteArray d;
    d.append(char(w)).append(char(h)).append(char(0)).append(char(0));
    put16(d, planes);
    put16(d, bits);
    put32(d, bytes);
    put32(d, offset);
    return d;
}

// The 40-byte bitmap header with width at 4, height at 8 and bits at 14. h2 is the height of the
// picture and its mask together, so a 4 x 4 image passes 8. A colorsUsed of 0 means the full table
// for the depth, such as 16 colours for 4 bits.
QByteArray bitmapHeader(qint32 w, qint32 h2, quint16 bits, quint32 colorsUsed = 0)
{
    QByteArray d;
    put32(d, 40);
    put32(d, quint32(w));
    put32(d, quint32(h2));
    put16(d, 1);
    put16(d, bits);
    for (int i = 0; i < 4; ++i)
        put32(d, 0);
    put32(d, colorsUsed);
    put32(d, 0);
    return d;
}

// One-entry icon: directory, then the given bitmap bytes at offset 22.
QByteArray singleEntryIcon(quint8 w, quint8 h, quint16 bits, const QByteArray &payload)
{
    // Offset 22 is the 6-byte header plus one 16-byte entry. The size is taken from the payload,
    // so tests wanting a false length or offset build the entry themselves.
    return dirHeader(1) + dirEntry(w, h, bits, quint32(payload.size()), 22) + payload;
}

// Table entries are stored blue, green, red and a zero byte, the reverse of how qRgb() takes its
// arguments.
QByteArray colorTable(const QList<QRgb> &colors)
{
    QByteArray d;
    for (QRgb c : colors)
        d.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append(char(0));
    return d;
}

// One bit a pixel, each row rounded up to 4 bytes: width 5 takes 4 bytes a row and width 512 takes
// 64. Zero bits leave every pixel visible.
QByteArray zeroMask(int w, int h) { return QByteArray(((w + 31) / 32) * 4 * h, '\0'); }

// A device that cannot seek, to check that the probe gives back what it read.
class SequentialDevice : public QIODevice
{
public:
    // The device opens itself, so it can be read as soon as it is built.
    explicit SequentialDevice(const QByteArray &data) : m_data(data) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // The base class part counts bytes held in QIODevice's own buffer, where peeked or put-back
    // data sits. Without it, bytes returned by a probe would be missing from the total.
    qint64 bytesAvailable() const override { return m_data.size() - m_pos + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char *out, qint64 max) override
    {
        // The copy is capped at what is left, so at the end n is 0 and nothing is copied. m_pos
        // only moves forward; going back is left to QIODevice's buffer.
        const qint64 n = qMin<qint64>(max, m_data.size() - m_pos);
        memcpy(out, m_data.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_pos = 0;
};

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data, and calls
// init() before each of those runs. A column name must match the QFETCH name and type in its test.
class TestIcoCodec : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void writtenLayout_data();
    void writtenLayout();
    void maskKeepsFaintPixels();
    void writeRefusesEmptyList();
    void roundTrip_data();
    void roundTrip();
    void decodesBitmapDepths_data();
    void decodesBitmapDepths();
    void pngEntry();
    void entrySizes_data();
    void entrySizes();
    void probe_data();
    void probe();
    void probeRestoresSequentialDevice();
    void indexOutOfRange();
    void hostileFiles_data();
    void hostileFiles();
};

void TestIcoCodec::writtenLayout_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<int>>("entryWidths");
    QTest::addColumn<QList<int>>("entryHeights");
    QTest::addColumn<QList<quint32>>("offsets");
    QTest::addColumn<QList<quint32>>("resourceBytes");
    QTest::addColumn<int>("fileSize");

    // A resource is 40 header bytes, 4 bytes a pixel and the padded mask: 40 + 16 * 16 * 4 + 4 *
    // 16 = 1128. With the 22 bytes in front, the file has 1150.
    QTest::newRow("16") << QList<QSize>{{16, 16}} << QList<int>{16} << QList<int>{16} << QList<quint32>{22}
                        << QList<quint32>{1128} << 1150;
    // The mask row here is 32 bytes, giving 40 + 262144 + 8192 = 270376.
    QTest::newRow("256-stored-as-0") << QList<QSize>{{256, 256}} << QList<int>{0} << QList<int>{0}
                                     << QList<quint32>{22} << QList<quint32>{270376} << 270398;
    // Each side is stored on its own: 300 does not fit a byte and becomes 0, while 200 stays. The
    // mask row is 300 bits rounded up to 40 bytes, so the resource is 40 + 240000 + 8000.
    QTest::newRow("300x200-not-scaled") << QList<QSize>{{300, 200}} << QList<int>{0} << QList<int>{200}
                                        << QList<quint32>{22} << QList<quint32>{248040} << 248062;
    // Three entries push the first bitmap to 6 + 3 * 16 = 54. The others follow without gaps: 54 +
    // 1128 = 1182, then 1182 + 4264 = 5446, and 5446 + 9640 = 15086 ends the file.
    QTest::newRow("16+32+48") << QList<QSize>{{16, 16}, {32, 32}, {48, 48}} << QList<int>{16, 32, 48}
                              << QList<int>{16, 32, 48} << QList<quint32>{54, 1182, 5446}
                              << QList<quint32>{1128, 4264, 9640} << 15086;
}

void TestIcoCodec::writtenLayout()
{
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<int>, entryWidths);
    QFETCH(QList<int>, entryHeights);
    QFETCH(QList<quint32>, offsets);
    QFETCH(QList<quint32>, resourceBytes);
    QFETCH(int, fileSize);

    QList<QImage> images;
    for (const QSize &s : sizes)
        images << testImage(s.width(), s.height());
    const QByteArray data = writeIco(images);
    // This must come before the field checks: QCOMPARE leaves the test on a mismatch, so a failed
    // write never reaches the unchecked reads below.
    QCOMPARE(data.size(), fileSize);
    QCOMPARE(le16(data, 0), quint16(0));
    QCOMPARE(le16(data, 2), quint16(1));
    QCOMPARE(le16(data, 4), quint16(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i) {
        // Start of entry i in the directory; b below is the start of its bitmap, taken from the
        // expected offset already compared with the stored one.
        const int e = 6 + 16 * i;
        QCOMPARE(int(quint8(data[e])), entryWidths[i]);
        QCOMPARE(int(quint8(data[e + 1])), entryHeights[i]);
        QCOMPARE(le16(data, e + 4), quint16(1));
        QCOMPARE(le16(data, e + 6), quint16(32));
        QCOMPARE(le32(data, e + 8), resourceBytes[i]);
        QCOMPARE(le32(data, e + 12), offsets[i]);
        const int b = int(offsets[i]);
        QCOMPARE(le32(data, b), quint32(40));
        QCOMPARE(le32(data, b + 4), quint32(sizes[i].width()));
        // The header height covers the picture and the mask, so it is twice the height in the
        // directory.
        QCOMPARE(le32(data, b + 8), quint32(2 * sizes[i].height()));
        QCOMPARE(le16(data, b + 14), quint16(32));
        // The image size field counts pixel rows and mask together, everything in the resource
        // after the 40-byte header.
        QCOMPARE(le32(data, b + 20), resourceBytes[i] - 40);
    }
    if (sizes.size() > 1)
        tqtest::saveFuzzSeed(QStringLiteral("fuzz_ico"), QStringLiteral("multi.ico"), data);
}

void TestIcoCodec::maskKeepsFaintPixels()
{
    // 16x16: pixel rows start at 62, the mask (4 bytes a row, bottom row first) at 62 + 1024.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(0, 15, qRgba(255, 0, 0, 1)); // bottom-left: first bit of the first mask row
    const QByteArray data = writeIco({image});
    // The directory takes 22 bytes, the header 40 and the pixels 16 * 16 * 4 = 1024, which puts
    // the mask at 1086. In each mask byte the highest bit is the leftmost pixel.
    const int mask = 22 + 40 + 1024;
    QCOMPARE(quint8(data[mask]) & 0x80, 0);    // alpha 1: opaque in the AND mask
    QCOMPARE(quint8(data[mask]) & 0x40, 0x40); // alpha 0: transparent
    // Four bytes on is the next row up, y = 14, where all pixels have alpha 0. This shows that the
    // faint pixel clears its own bit and no other row's.
    QCOMPARE(quint8(data[mask + 4]), quint8(0xff));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_ico"), QStringLiteral("faint.ico"), data);
}

void TestIcoCodec::writeRefusesEmptyList()
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(!IQIcoCodec::write(&buffer, {}));
    QVERIFY(data.isEmpty());
    // A list holding only a null image is refused as well. The array must still be empty
    // afterwards, so the refusal has to come before any header byte is written.
    QVERIFY(!IQIcoCodec::write(&buffer, {QImage()}));
    QVERIFY(data.isEmpty());
}

void TestIcoCodec::roundTrip_data()
{
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("single-16") << QList<QSize>{{16, 16}};
    QTest::newRow("multi-size") << QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}};
    // 5 x 3 needs padding in the mask rows, and a width of 300 can only be recovered from the
    // bitmap header because its directory byte is 0.
    QTest::newRow("odd-and-wide") << QList<QSize>{{5, 3}, {300, 40}};
}

void TestIcoCodec::roundTrip()
{
    QFETCH(QList<QSize>, sizes);
    QList<QImage> images;
    for (const QSize &s : sizes)
        images << testImage(s.width(), s.height());
    QByteArray data = writeIco(images);
    QVERIFY(!data.isEmpty());

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The codec is built on the same buffer without a seek, so this also depends on the probe
    // leaving the position at the start.
    QVERIFY(IQIcoCodec::canRead(&buffer));
    IQIcoCodec codec(&buffer);
    QCOMPARE(codec.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const QImage read = codec.imageAt(i);
        QCOMPARE(read.size(), sizes[i]);
        QCOMPARE(read.text(QStringLiteral("_q_icoOrigDepth")), QStringLiteral("32"));
        // Premultiplying turns any pixel with alpha 0 into plain zero, so the colour hidden under
        // a transparent pixel does not count as a difference.
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 images[i].convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    // Decoding has moved the buffer, and readAll() is to start from the directory again.
    buffer.seek(0);
    QCOMPARE(IQIcoCodec::readAll(&buffer).size(), sizes.size());

    // Qt's own reader accepts what we write, image for image (it knows no sides above 256).
    buffer.seek(0);
    QImageReader qt(&buffer, "ico");
    QCOMPARE(qt.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        if (sizes[i].width() > 256)
            continue;
        QVERIFY(qt.jumpToImage(i));
        const QImage read = qt.read();
        QCOMPARE(read.size(), sizes[i]);
        // One opaque pixel is compared. Pixel (0, 0) would not do, as testImage makes it fully
        // transparent.
        QCOMPARE(read.pixel(1, 0), images[i].pixel(1, 0));
    }
}

void TestIcoCodec::decodesBitmapDepths_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QRgb>>("colors");

    {
        // 1 bit, 8x2: top row all index 1 (stored last), bottom row alternating, right half masked.
        QByteArray rows;
        rows.append(char(0xAA)).append(QByteArray(3, '\0')); // bottom row
        rows.append(char(0xFF)).append(QByteArray(3, '\0')); // top row
        QByteArray mask;
        mask.append(char(0x0F)).append(QByteArray(3, '\0'));
        mask.append(char(0x0F)).append(QByteArray(3, '\0'));
        const QByteArray bmp = bitmapHeader(8, 4, 1) + colorTable({qRgb(0, 0, 255), qRgb(255, 255, 0)}) + rows + mask;
        // 0xAA is 10101010, so in the bottom row x = 0 takes index 1 (yellow) and x = 1 index 0
        // (blue). Mask byte 0x0F hides x = 4 to 7, hence the transparent (7, 0).
        QTest::newRow("1-bit") << singleEntryIcon(8, 2, 1, bmp) << QSize(8, 2)
                               << QList<QPoint>{{0, 0}, {0, 1}, {1, 1}, {7, 0}}
                               << QList<QRgb>{qRgb(255, 255, 0), qRgb(255, 255, 0), qRgb(0, 0, 255), qRgba(0, 0, 0, 0)};
    }
    {
        // 4 bit, odd width 5: the last pixel takes the high nibble of the last byte.
        QByteArray rows;
        rows.append(char(0x12)).append(char(0x34)).append(char(0x5F)).append(char(0));
        QList<QRgb> palette;
        for (int i = 0; i < 16; ++i)
            palette << qRgb(i * 16, 0, 255 - i * 16);
        const QByteArray bmp = bitmapHeader(5, 2, 4) + colorTable(palette) + rows + zeroMask(5, 1);
        // The high nibble comes first, so the bytes 12 34 5F give indexes 1, 2, 3, 4, 5. The F is
        // padding; reading it for the last pixel would give palette[15] instead of palette[5].
        QTest::newRow("4-bit-odd-width") << singleEntryIcon(5, 1, 4, bmp) << QSize(5, 1)
                                         << QList<QPoint>{{0, 0}, {1, 0}, {4, 0}}
                                         << QList<QRgb>{palette[1], palette[2], palette[5]};
    }
    {
        // 8 bit with a short colour table (colours used 3), header width taken when the byte is 0.
        QByteArray rows;
        rows.append(char(2)).append(char(1)).append(char(0)).append(char(0));
        const QList<QRgb> palette = {qRgb(1, 2, 3), qRgb(40, 50, 60), qRgb(200, 100, 0)};
        const QByteArray bmp = bitmapHeader(3, 2, 8, 3) + colorTable(palette) + rows + zeroMask(3, 1);
        // The table has 3 entries, 12 bytes, and the pixels start right after it. A reader
        // assuming 256 entries would look for them 1012 bytes too far on.
        QTest::newRow("8-bit-short-table") << singleEntryIcon(0, 1, 8, bmp) << QSize(3, 1)
                                           << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}}
                                           << QList<QRgb>{palette[2], palette[1], palette[0]};
    }
    {
        // 24 bit, rows padded to 4 bytes, bottom row first.
        QByteArray rows;
        rows.append("\x01\x02\x03\x04\x05\x06", 6).append(QByteArray(2, '\0')); // bottom
        rows.append("\x10\x20\x30\x40\x50\x60", 6).append(QByteArray(2, '\0')); // top
        const QByteArray bmp = bitmapHeader(2, 4, 24) + rows + zeroMask(2, 2);
        // Pixel bytes are blue, green, red. (0, 0) comes from the row stored last, 10 20 30, and
        // (1, 1) from the second pixel of the row stored first, 04 05 06.
        QTest::newRow("24-bit") << singleEntryIcon(2, 2, 24, bmp) << QSize(2, 2)
                                << QList<QPoint>{{0, 0}, {1, 1}}
                                << QList<QRgb>{qRgb(0x30, 0x20, 0x10), qRgb(0x06, 0x05, 0x04)};
    }
    {
        // 32 bit: own alpha is kept and combined with the AND mask.
        QByteArray rows;
        rows.append("\x10\x20\x30\x80\x11\x22\x33\xff", 8);
        QByteArray mask;
        mask.append(char(0x40)).append(QByteArray(3, '\0'));
        const QByteArray bmp = bitmapHeader(2, 2, 32) + rows + mask;
        // Mask bit 0x40 is x = 1, which turns transparent although its own alpha is 0xff. x = 0
        // has a clear mask bit and keeps alpha 0x80.
        QTest::newRow("32-bit-alpha-and-mask") << singleEntryIcon(2, 1, 32, bmp) << QSize(2, 1)
                                               << QList<QPoint>{{0, 0}, {1, 0}}
                                               << QList<QRgb>{qRgba(0x30, 0x20, 0x10, 0x80), qRgba(0, 0, 0, 0)};
    }
    {
        // Entry bytes 0: the header's 512 x 1024 give a 512 x 512 image.
        const QByteArray rows(64 * 512, '\0');
        const QByteArray bmp = bitmapHeader(512, 1024, 1) + colorTable({qRgb(9, 9, 9), qRgb(0, 0, 0)}) + rows
            + zeroMask(512, 512);
        QTest::newRow("512-from-header") << singleEntryIcon(0, 0, 1, bmp) << QSize(512, 512)
                                         << QList<QPoint>{{511, 511}} << QList<QRgb>{qRgb(9, 9, 9)};
    }
    {
        // A missing mask leaves the pixels as decoded.
        const QByteArray bmp = bitmapHeader(1, 2, 24) + QByteArray("\x05\x06\x07\x00", 4);
        // The payload ends after the single padded pixel row, although the header height of 2
        // promises a mask row.
        QTest::newRow("no-mask") << singleEntryIcon(1, 1, 24, bmp) << QSize(1, 1) << QList<QPoint>{{0, 0}}
                                 << QList<QRgb>{qRgb(7, 6, 5)};
    }
}

void TestIcoCodec::decodesBitmapDepths()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QRgb>, colors);

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    IQIcoCodec codec(&buffer);
    // A failure here stops the row before any pixel is read from what may be a null image.
    QCOMPARE(codec.imageCount(), 1);
    const QImage image = codec.imageAt(0).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);
    for (int i = 0; i < points.size(); ++i) {
        const QRgb got = image.pixel(points[i]);
        // For a transparent pixel only the alpha is compared, since its colour has no visible
        // effect.
        if (qAlpha(colors[i]) == 0)
            QCOMPARE(qAlpha(got), 0);
        else
            QCOMPARE(got, colors[i]);
    }
    // The size limit keeps the 512 x 512 icon, about 64 KB, out of the seeds.
    if (file.size() < 4096)
        tqtest::saveFuzzSeed(QStringLiteral("fuzz_ico"),
                             QStringLiteral("depth-%1.ico").arg(QTest::currentDataTag()), file);
}

void TestIcoCodec::pngEntry()
{
    QImage source(20, 10, QImage::Format_ARGB32);
    source.fill(qRgba(10, 200, 30, 255));
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&pngBuffer, "png"));
    // The entry says 24 bits although the PNG is saved from a 32-bit image. The depth text checked
    // below must therefore be the directory's number.
    QByteArray file = singleEntryIcon(20, 10, 24, png);

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    IQIcoCodec codec(&buffer);
    const QImage image = codec.imageAt(0);
    QCOMPARE(image.size(), QSize(20, 10));
    QCOMPARE(image.pixel(5, 5), source.pixel(5, 5));
    QCOMPARE(image.text(QStringLiteral("_q_icoOrigDepth")), QStringLiteral("24"));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_ico"), QStringLiteral("png-entry.ico"), file);
}

void TestIcoCodec::entrySizes_data()
{
    // The size an entry decodes to, from its own header; the directory may claim anything.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QByteArray png;
    {
        // The inner scope closes the buffer before png is used in the rows.
        QBuffer pngBuffer(&png);
        pngBuffer.open(QIODevice::WriteOnly);
        QImage(20, 10, QImage::Format_ARGB32).save(&pngBuffer, "png");
    }
    // A PNG signature and IHDR chunk claiming 16384 x 16384, no pixel data.
    QByteArray huge("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    // PNG numbers are big-endian, so 00 00 40 00 is 16384. The length of 13 must be given, because
    // the literal holds zero bytes that would otherwise end it.
    huge.append("\x00\x00\x40\x00\x00\x00\x40\x00\x08\x06\x00\x00\x00", 13);
    const QByteArray pixels = QByteArray(4 * 4 * 4, '\x7f') + zeroMask(4, 4);
    QTest::newRow("png-as-claimed") << singleEntryIcon(20, 10, 32, png) << QSize(20, 10);
    QTest::newRow("png-claimed-256") << singleEntryIcon(0, 0, 32, png) << QSize(20, 10);
    QTest::newRow("png-16384-claimed-256") << singleEntryIcon(0, 0, 32, huge) << QSize(16384, 16384);
    QTest::newRow("png-16384-claimed-16") << singleEntryIcon(16, 16, 32, huge) << QSize(16384, 16384);
    QTest::newRow("png-without-ihdr") << singleEntryIcon(0, 0, 32, QByteArray(huge).replace("IHDR", "IDAT")) << QSize();
    // The width sits at offset 16, after the 8-byte signature, the chunk length and the chunk
    // type.
    QTest::newRow("png-zero-width") << singleEntryIcon(0, 0, 32, QByteArray(huge).replace(16, 4, QByteArray(4, 0)))
                                    << QSize();
    // Twenty bytes end just after the width, so the height is missing.
    QTest::newRow("png-truncated") << singleEntryIcon(0, 0, 32, huge.left(20)) << QSize();
    QTest::newRow("bitmap-directory-size") << singleEntryIcon(4, 4, 32, bitmapHeader(4, 8, 32) + pixels) << QSize(4, 4);
    // There are no pixels behind this header: the size must be found without decoding, with 400
    // halved to 200.
    QTest::newRow("bitmap-256-from-header") << singleEntryIcon(0, 0, 32, bitmapHeader(300, 400, 32)) << QSize(300, 200);
    QTest::newRow("bitmap-negative-width") << singleEntryIcon(0, 4, 32, bitmapHeader(-4, 8, 32)) << QSize();
    // A height that cannot hold the picture and its mask makes the entry bad, not a huge one.
    QTest::newRow("bitmap-negative-height") << singleEntryIcon(4, 0, 32, bitmapHeader(4, -32, 32) + pixels) << QSize();
    QTest::newRow("bitmap-zero-height") << singleEntryIcon(0, 0, 32, bitmapHeader(4, 0, 32) + pixels) << QSize();
    // The directory's 4 x 4 is plausible here, yet it must not stand in for a header whose height
    // is bad.
    QTest::newRow("bitmap-negative-height-directory-size") << singleEntryIcon(4, 4, 32, bitmapHeader(4, -8, 32) + pixels)
                                                           << QSize();
    // The lowest 32-bit value has no positive counterpart in that type, so simply negating it
    // would overflow.
    QTest::newRow("bitmap-lowest-height") << singleEntryIcon(0, 0, 32, bitmapHeader(4, std::numeric_limits<qint32>::min(), 32) + pixels)
                                          << QSize();
    // Width and height lie within the first 12 bytes and are present, but an incomplete header
    // still gives no size.
    QTest::newRow("bitmap-truncated") << singleEntryIcon(0, 0, 32, bitmapHeader(4, 8, 32).left(20)) << QSize();
    QTest::newRow("offset-past-end") << dirHeader(1) + dirEntry(4, 4, 32, 104, 0xfffffff0) << QSize();
}

void TestIcoCodec::entrySizes()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    IQIcoCodec codec(&buffer);
    // The size is asked for before anything is decoded. QSize() is the invalid size, the expected
    // answer for a bad entry and for an index outside the one-entry directory.
    QCOMPARE(codec.imageSize(0), size);
    QCOMPARE(codec.imageSize(1), QSize());
    QCOMPARE(codec.imageSize(-1), QSize());
    // Where an entry decodes, it decodes to the size told.
    const QImage image = codec.imageAt(0);
    // A null image is accepted, as some rows have a readable size but no pixels. A bad entry that
    // did decode would fail here, because no image has the size QSize().
    if (!image.isNull())
        QCOMPARE(image.size(), size);
}

void TestIcoCodec::probe_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");
    // No bitmap follows the entry, so the probe must judge from these 22 bytes alone. Forty bytes,
    // the length of a bitmap header, is the smallest resource accepted; the row with 39 tests the
    // other side of that limit.
    QTest::newRow("icon") << dirHeader(1) + dirEntry(16, 16, 32, 40, 22) << true;
    // In a cursor these two fields hold the hotspot, so 7 and 99 are valid there though an icon
    // would be refused for them.
    QTest::newRow("cursor-ignores-planes-and-bits") << dirHeader(1, 2) + dirEntry(16, 16, 99, 40, 22, 7) << true;
    QTest::newRow("bytes-in-resource-39") << dirHeader(1) + dirEntry(16, 16, 32, 39, 22) << false;
    QTest::newRow("type-3") << dirHeader(1, 3) + dirEntry(16, 16, 32, 40, 22) << false;
    QTest::newRow("planes-2") << dirHeader(1) + dirEntry(16, 16, 32, 40, 22, 2) << false;
    QTest::newRow("bits-33") << dirHeader(1) + dirEntry(16, 16, 33, 40, 22) << false;
    // left(15) applies to the entry only, leaving it one byte short after a whole header.
    QTest::newRow("entry-truncated") << dirHeader(1) + dirEntry(16, 16, 32, 40, 22).left(15) << false;
    QTest::newRow("header-only") << dirHeader(1) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TestIcoCodec::probe()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(IQIcoCodec::canRead(&buffer), expected);
    // The position must be back at the start after a refusal as well as after a match, so another
    // reader can try the same device.
    QCOMPARE(buffer.pos(), 0);
    QVERIFY(!IQIcoCodec::canRead(nullptr));
}

void TestIcoCodec::probeRestoresSequentialDevice()
{
    // A resource size of 39 makes the probe refuse only after it has read the header and entry.
    // Those bytes, and the tail behind them, must then come back in order.
    const QByteArray file = dirHeader(1) + dirEntry(16, 16, 32, 39, 22) + QByteArray("tail");
    SequentialDevice device(file);
    QVERIFY(!IQIcoCodec::canRead(&device));
    QCOMPARE(device.readAll(), file);
}

void TestIcoCodec::indexOutOfRange()
{
    QByteArray data = writeIco({testImage(16, 16), testImage(32, 32), testImage(8, 8)});
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    IQIcoCodec codec(&buffer);
    // Index 3 is one past the last image. The valid index is asked for last, which also shows that
    // the failed requests leave the codec usable.
    QVERIFY(codec.imageAt(3).isNull());
    QVERIFY(codec.imageAt(-1).isNull());
    QVERIFY(!codec.imageAt(2).isNull());
}

void TestIcoCodec::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");

    // 40 header bytes, 64 of pixels and 16 of mask: a bitmap that fits a 4 x 4 entry, so rows
    // using it fail for the one thing they change.
    const QByteArray good = bitmapHeader(4, 8, 32) + QByteArray(4 * 4 * 4, '\x7f') + zeroMask(4, 4);
    // The count is reported as the header states it, even though the file stops 10 bytes into the
    // first of 3 entries.
    QTest::newRow("truncated-directory") << dirHeader(3) + dirEntry(4, 4, 32, 40, 54).left(10) << 3;
    // Read as a signed 32-bit number, 0xfffffff0 is -16, which would pass a plain check against
    // the file size.
    QTest::newRow("offset-past-end") << dirHeader(1) + dirEntry(4, 4, 32, 104, 0xfffffff0) << 1;
    QTest::newRow("offset-into-header") << dirHeader(1) + dirEntry(4, 4, 32, 104, 4) << 1;
    // Only 20 of the 64 pixel bytes are left.
    QTest::newRow("truncated-pixels") << singleEntryIcon(4, 4, 32, good).left(22 + 40 + 20) << 1;
    QTest::newRow("huge-header-sides") << singleEntryIcon(0, 0, 32, bitmapHeader(0x7fffffff, -2, 32)) << 1;
    // 40000 * 40000 pixels at 4 bytes each are 6.4 billion bytes, more than 32 bits can count.
    QTest::newRow("40000-square-claim") << singleEntryIcon(0, 0, 32, bitmapHeader(40000, 80000, 32)) << 1;
    QTest::newRow("negative-width") << singleEntryIcon(0, 4, 32, bitmapHeader(-4, 8, 32) + QByteArray(128, 0)) << 1;
    // The 2048 bytes are ample for 257 table entries (1028 bytes), pixels and mask, so the entry
    // is bad for its colour count and not for missing data.
    QTest::newRow("257-colours") << singleEntryIcon(4, 4, 8, bitmapHeader(4, 8, 8, 257) + QByteArray(2048, 0)) << 1;
    QTest::newRow("huge-colour-count") << singleEntryIcon(4, 4, 8, bitmapHeader(4, 8, 8, 0xffffffff)) << 1;
    // With colorsUsed 0, 8 bits call for 256 entries or 1024 bytes, and only 100 are there.
    QTest::newRow("short-colour-table") << singleEntryIcon(4, 4, 8, bitmapHeader(4, 8, 8) + QByteArray(100, 0)) << 1;
    // This and the 2-, 0- and 64-bit rows carry more bytes than their pixels and mask need, so the
    // depth alone must lead to a null image.
    QTest::newRow("16-bit") << singleEntryIcon(4, 4, 16, bitmapHeader(4, 8, 16) + QByteArray(256, 0)) << 1;
    QTest::newRow("2-bit-undecoded") << singleEntryIcon(4, 4, 2, bitmapHeader(4, 8, 2) + QByteArray(256, 0)) << 1;
    QTest::newRow("0-bit-undecoded") << singleEntryIcon(4, 4, 0, bitmapHeader(4, 8, 0) + QByteArray(256, 0)) << 1;
    QTest::newRow("64-bit") << singleEntryIcon(4, 4, 64, bitmapHeader(4, 8, 64) + QByteArray(512, 0)) << 1;
    // The largest count the field can hold, with a single entry whose offset 22 is already the end
    // of the file.
    QTest::newRow("count-65535-one-entry") << dirHeader(65535) + dirEntry(4, 4, 32, 40, 22) << 65535;
    // The entry and bitmap are good, but a count of 0 means neither may be used.
    QTest::newRow("count-0") << dirHeader(0) + dirEntry(4, 4, 32, 40, 22) + good << 0;
    QTest::newRow("png-lying-length") << dirHeader(1) + dirEntry(4, 4, 32, 0xffffffff, 22)
            + QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << 1;
    {
        // A PNG header claiming 100000 x 100000 pixels.
        QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // 00 01 86 a0 is 100000 in big-endian order.
        png.append("\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00\x00", 13);
        png.append(QByteArray(4, '\0'));
        QTest::newRow("png-huge-claim") << singleEntryIcon(0, 0, 32, png) << 1;
    }
    QTest::newRow("reserved-not-0") << QByteArray("\x01\x00\x01\x00\x01\x00", 6) + dirEntry(4, 4, 32, 40, 22) << 0;
}

void TestIcoCodec::hostileFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    IQIcoCodec codec(&buffer);
    // The count comes from the directory header alone, so bad entries do not lower it. The loop
    // stops at 64 to keep the 65535-entry row short.
    QCOMPARE(codec.imageCount(), count);
    // Every entry points at bad data: each gives a null image, none a guess.
    for (int i = 0; i < qMin(count, 64); ++i)
        QVERIFY2(codec.imageAt(i).isNull(), qPrintable(QString::number(i)));
    // For a count of 0 the loop does not run, and this is the only decode the row makes.
    QVERIFY(codec.imageAt(count).isNull());
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_ico"),
                         QStringLiteral("hostile-%1.ico").arg(QTest::currentDataTag()), file);
}

QTEST_GUILESS_MAIN(TestIcoCodec)
#include "tst_icocodec.moc"
