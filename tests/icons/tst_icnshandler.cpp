// ICNS reading and writing: our writers' bytes and sizes, round trips, the legacy block kinds
// built by hand, the scan's table and container rules, and hostile files.
#include "core/codecs/icns/QICNSHandler.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>

namespace {

// Feeds QICNSHandler files that are either assembled here byte by byte or written by the handler
// itself, then checks the image count, sizes, subtypes and pixels it reports. The helpers nest:
// be32 encodes lengths, block puts a type and length before a payload, and container wraps blocks
// in the outer "icns" block. Reader keeps the bytes, the buffer and the handler together and moves
// the handler's current image as it reads. Many of the files also go to saveFuzzSeed, so changing
// a row changes the fuzzing seeds too. Type codes are compared as big-endian numbers, the byte
// order of the format.
quint32 fourCC(const char *s) { return qFromBigEndian<quint32>(s); }

// Red follows x, green follows y and blue their product, so swapped axes or channels change the
// pixels. The image is fully opaque, which keeps comparisons after a PNG round trip exact.
QImage testImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba((x * 7) & 255, (y * 13) & 255, (x * y) & 255, 255));
    return image;
}

// High byte first: 16 becomes 00 00 00 10, whatever the byte order of the host.
QByteArray be32(quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    return QByteArray(b, 4);
}
quint32 be32At(const QByteArray &d, int at) { return qFromBigEndian<quint32>(d.constData() + at); }

// The length field counts its own 8-byte header, so a 40-byte payload is stored with length 48.
QByteArray block(const char *type, const QByteArray &data) { return QByteArray(type, 4) + be32(quint32(data.size() + 8)) + data; }
QByteArray container(const QByteArray &blocks) { return block("icns", blocks); }

// Uses the default PNG settings. The layout test relies on the handler's PNGs having the same size
// as these.
QByteArray pngBytes(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return png;
}

// A run-length channel: value bytes repeated in runs of at most 130.
QByteArray rleChannel(int pixels, uchar value)
{
    QByteArray out;
    while (pixels > 0) {
        int n = qMin(pixels, 130);
        // A control byte below 128 introduces literals, one more than its value, so 1 or 2
        // leftover pixels are stored as control 0 or 1 plus their bytes. From 3 pixels on it is a
        // run stored as length + 125: 3 gives 128 and 130 gives 255. A 256-pixel channel is thus
        // runs of 130 and 126, with controls 255 and 251, four bytes in all.
        if (n < 3) {
            out.append(char(n - 1));
            for (int i = 0; i < n; ++i)
                out.append(char(value));
        } else {
            out.append(char(n + 125)).append(char(value));
        }
        pixels -= n;
    }
    return out;
}

// Member order matters: the buffer points at the data member and the handler uses the buffer, so
// they are built in this order and destroyed in reverse.
struct Reader
{
    QByteArray data;
    QBuffer buffer;
    QICNSHandler handler;
    explicit Reader(const QByteArray &bytes) : data(bytes), buffer(&data)
    {
        buffer.open(QIODevice::ReadOnly);
        handler.setDevice(&buffer);
    }
    // Gives a null image when either the jump or the decoding fails. A successful jump stays in
    // effect, so a subtype asked for afterwards belongs to image i.
    QImage imageAt(int i)
    {
        QImage image;
        if (handler.jumpToImage(i))
            handler.read(&image);
        return image;
    }
};

// Returns the bytes whatever the outcome, which lets the refusal test check that nothing was
// written.
QByteArray writeMany(const QList<QImage> &images, const QList<quint32> &types, bool *ok)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QICNSHandler handler;
    handler.setDevice(&buffer);
    *ok = handler.writeImages(images, types);
    return data;
}

} // namespace

class TestIcnsHandler : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void writeOne_data();
    void writeOne();
    void writeImagesLayout();
    void writeImagesRefuses_data();
    void writeImagesRefuses();
    void roundTrip();
    void tableOrderAndNoWrap();
    void tableNotSecondBlock();
    void legacyBlocks_data();
    void legacyBlocks();
    void variantContainer();
    void probe();
    void hostileFiles_data();
    void hostileFiles();
};

void TestIcnsHandler::writeOne_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("osType");
    QTest::addColumn<int>("side");
    // The shorter side decides: 60 leads to the 32-pixel type, while 100 x 100 reaches 64. Sides
    // above 1024 are scaled down to it.
    QTest::newRow("100x60") << QSize(100, 60) << QByteArray("icp5") << 32;
    QTest::newRow("100x100") << QSize(100, 100) << QByteArray("icp6") << 64;
    QTest::newRow("2048") << QSize(2048, 2048) << QByteArray("ic10") << 1024;
    QTest::newRow("512-unscaled") << QSize(512, 512) << QByteArray("ic09") << 512;
    QTest::newRow("128") << QSize(128, 128) << QByteArray("ic07") << 128;
    // A smaller square would be misdescribed by the 16-pixel type: it is scaled up.
    QTest::newRow("10x10-scaled-up") << QSize(10, 10) << QByteArray("icp4") << 16;
}

void TestIcnsHandler::writeOne()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, osType);
    QFETCH(int, side);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QICNSHandler writer;
    writer.setDevice(&buffer);
    QVERIFY(writer.write(testImage(size.width(), size.height())));

    // The 32 bytes around the PNG are four groups of 8: the file header, the table header, its
    // single entry and the header of the icon block.
    const quint32 pngSize = quint32(data.size() - 32);
    QCOMPARE(data.left(4), QByteArray("icns"));
    QCOMPARE(be32At(data, 4), pngSize + 32);
    QCOMPARE(data.mid(8, 4), QByteArray("TOC "));
    // The table header plus one 8-byte entry. The entry therefore starts at offset 16 and the icon
    // block at 24, and both must carry the same type.
    QCOMPARE(be32At(data, 12), 16u);
    QCOMPARE(data.mid(16, 4), osType);
    QCOMPARE(data.mid(24, 4), osType);
    QCOMPARE(be32At(data, 28), pngSize + 8);

    Reader reader(data);
    QCOMPARE(reader.handler.imageCount(), 1);
    QCOMPARE(reader.imageAt(0).size(), QSize(side, side));
    // Asked after imageAt has made image 0 current.
    QCOMPARE(reader.handler.option(QImageIOHandler::SubType).toByteArray(), osType);
    // Keeps the larger PNGs out of the fuzzing seeds.
    if (side <= 32)
        tqtest::saveFuzzSeed(QStringLiteral("fuzz_icns"),
                             QStringLiteral("one-%1.icns").arg(QTest::currentDataTag()), data);
}

void TestIcnsHandler::writeImagesLayout()
{
    const QList<QImage> images = {testImage(16, 16), testImage(32, 32), testImage(1024, 1024)};
    const QList<quint32> types = {fourCC("icp4"), fourCC("icp5"), fourCC("ic10")};
    bool ok = false;
    const QByteArray data = writeMany(images, types, &ok);
    QVERIFY(ok);
    quint32 pngTotal = 0;
    for (const QImage &image : images)
        pngTotal += quint32(pngBytes(image).size());
    // With three images the overhead is 8 for the file header, 8 + 3 * 8 = 32 for the table and 3
    // * 8 = 24 for the icon headers, 64 in all.
    QCOMPARE(quint32(data.size()), 64 + pngTotal);
    QCOMPARE(be32At(data, 4), 64 + pngTotal);
    QCOMPARE(be32At(data, 12), 32u);
    // Entries are 8 bytes apart, so the types sit at offsets 16, 24 and 32 in the order they were
    // passed.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(be32At(data, 16 + 8 * i), types[i]);

    // An empty list is valid and gives a 16-byte file: the header and a table without entries.
    bool emptyOk = false;
    const QByteArray empty = writeMany({}, {}, &emptyOk);
    QVERIFY(emptyOk);
    QCOMPARE(empty, QByteArray("icns") + be32(16) + QByteArray("TOC ") + be32(8));
}

void TestIcnsHandler::writeImagesRefuses_data()
{
    QTest::addColumn<QList<QImage>>("images");
    QTest::addColumn<QList<quint32>>("types");
    const QImage a = testImage(16, 16);
    // In each row the first image is good and the trouble comes later, so a writer that checked
    // images one at a time while writing would leave bytes behind and fail the test.
    QTest::newRow("ostype-0") << QList<QImage>{a, a} << QList<quint32>{fourCC("icp4"), 0};
    QTest::newRow("fewer-types-than-images") << QList<QImage>{a, a} << QList<quint32>{fourCC("icp4")};
    QTest::newRow("null-image") << QList<QImage>{a, QImage()} << QList<quint32>{fourCC("icp4"), fourCC("icp5")};
}

void TestIcnsHandler::writeImagesRefuses()
{
    QFETCH(QList<QImage>, images);
    QFETCH(QList<quint32>, types);
    // Starts as true so that the refusal has to be reported by the handler.
    bool ok = true;
    const QByteArray data = writeMany(images, types, &ok);
    QVERIFY(!ok);
    QVERIFY(data.isEmpty());

    // Images that are otherwise valid must also be refused when the device cannot be written.
    QByteArray readOnly("x");
    QBuffer buffer(&readOnly);
    buffer.open(QIODevice::ReadOnly);
    QICNSHandler handler;
    handler.setDevice(&buffer);
    QVERIFY(!handler.writeImages({testImage(16, 16)}, QList<quint32>{fourCC("icp4")}));
    QVERIFY(!handler.write(testImage(16, 16)));
}

void TestIcnsHandler::roundTrip()
{
    // Each side is exactly that of its type, so nothing is scaled and the pixels can be compared
    // for equality.
    const QList<QImage> images = {testImage(16, 16), testImage(32, 32), testImage(64, 64), testImage(256, 256)};
    // A list of int, where the other tests pass quint32; writeImages has to accept both.
    const QList<int> types = {int(fourCC("icp4")), int(fourCC("icp5")), int(fourCC("icp6")), int(fourCC("ic08"))};
    QByteArray data;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QICNSHandler writer;
        writer.setDevice(&buffer);
        QVERIFY(writer.writeImages(images, types));
    }
    Reader reader(data);
    QVERIFY(reader.handler.canRead());
    QCOMPARE(reader.handler.format(), QByteArray("icns"));
    QCOMPARE(reader.handler.imageCount(), images.size());
    for (int i = 0; i < images.size(); ++i)
        QCOMPARE(reader.imageAt(i).convertToFormat(QImage::Format_ARGB32), images[i]);
}

void TestIcnsHandler::tableOrderAndNoWrap()
{
    // Three different sides, so the size alone tells which image was returned.
    const QByteArray p1 = pngBytes(testImage(16, 16));
    const QByteArray p2 = pngBytes(testImage(32, 32));
    const QByteArray p3 = pngBytes(testImage(64, 64));
    // The table is taken in its own order, each image once.
    const QByteArray toc = QByteArray("icp5") + be32(quint32(p2.size() + 8)) + QByteArray("icp4")
        + be32(quint32(p1.size() + 8)) + QByteArray("icp6") + be32(quint32(p3.size() + 8));
    // The order 32, 16, 64 is neither ascending nor descending, so a reader that sorted by size
    // would fail the checks below.
    const QByteArray data = container(block("TOC ", toc) + block("icp5", p2) + block("icp4", p1) + block("icp6", p3));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_icns"), QStringLiteral("toc-three.icns"), data);

    Reader reader(data);
    QCOMPARE(reader.handler.imageCount(), 3);
    QCOMPARE(reader.imageAt(0).size(), QSize(32, 32));
    QCOMPARE(reader.imageAt(1).size(), QSize(16, 16));
    QCOMPARE(reader.imageAt(2).size(), QSize(64, 64));
    QCOMPARE(reader.handler.currentImageNumber(), 2);
    // At the last image the next jump fails instead of wrapping to the first. This and the jump to
    // -1 must leave the current number at 2.
    QVERIFY(!reader.handler.jumpToNextImage());
    QCOMPARE(reader.handler.currentImageNumber(), 2);
    QVERIFY(!reader.handler.jumpToImage(-1));
    QCOMPARE(reader.handler.currentImageNumber(), 2);
    QVERIFY(reader.handler.supportsOption(QImageIOHandler::SubType));
    QVERIFY(!reader.handler.supportsOption(QImageIOHandler::Size));
}

void TestIcnsHandler::tableNotSecondBlock()
{
    const QByteArray p1 = pngBytes(testImage(16, 16));
    const QByteArray p2 = pngBytes(testImage(32, 32));
    // A table after the first icon is ignored; a short table leaves the rest to the block scan.
    const QByteArray late = container(block("icp4", p1) + block("TOC ", QByteArray("icp4") + be32(8)) + block("icp5", p2));
    // The file has two icons, and the misplaced table between them must add no image and not end
    // the scan.
    Reader lateReader(late);
    QCOMPARE(lateReader.handler.imageCount(), 2);
    QCOMPARE(lateReader.imageAt(1).size(), QSize(32, 32));

    // The table lists only icp4. The scan then has to add icp5 without counting icp4 again, so the
    // total is 2 and not 3.
    const QByteArray shortToc = container(block("TOC ", QByteArray("icp4") + be32(quint32(p1.size() + 8)))
                                          + block("icp4", p1) + block("icp5", p2));
    Reader shortReader(shortToc);
    QCOMPARE(shortReader.handler.imageCount(), 2);
    QCOMPARE(shortReader.imageAt(0).size(), QSize(16, 16));
    QCOMPARE(shortReader.imageAt(1).size(), QSize(32, 32));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_icns"), QStringLiteral("late-toc.icns"), late);
}

void TestIcnsHandler::legacyBlocks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("count");
    // The image of the file to decode. The points and colors lists run in parallel, one expected
    // colour for each point.
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QPoint>>("points");
    QTest::addColumn<QList<QRgb>>("colors");

    {
        // is32: RLE 16 x 16, paired with the 8-bit mask s8mk.
        QByteArray rle = rleChannel(256, 0x11) + rleChannel(256, 0x22) + rleChannel(256, 0x33);
        // One byte of opacity per pixel, 16 * 16 = 256. Only pixel (0,0) is made transparent, and
        // the expected count of 1 shows that a mask is not an image of its own.
        QByteArray mask(256, char(0xff));
        mask[0] = 0;
        QTest::newRow("is32+s8mk") << container(block("is32", rle) + block("s8mk", mask)) << 1 << 0 << QSize(16, 16)
                                   << QList<QPoint>{{0, 0}, {15, 15}}
                                   << QList<QRgb>{qRgba(0, 0, 0, 0), qRgb(0x11, 0x22, 0x33)};
    }
    {
        // it32 starts with four zero bytes that are not part of the stream.
        const int n = 128 * 128;
        // The channels follow one another whole, red, green, then blue. Read as controls, the four
        // zeros would be literals and shift everything after them.
        const QByteArray rle = QByteArray(4, '\0') + rleChannel(n, 0x40) + rleChannel(n, 0x50) + rleChannel(n, 0x60);
        QTest::newRow("it32-zero-prefix") << container(block("it32", rle)) << 1 << 0 << QSize(128, 128)
                                          << QList<QPoint>{{127, 127}} << QList<QRgb>{qRgb(0x40, 0x50, 0x60)};
    }
    {
        // A stream whose first control byte is 0: one literal, decoded from the very first byte.
        const int n = 128 * 128;
        // Control 0 and the literal 0x7f, then 16383 pixels in runs. Skipping four bytes
        // regardless would lose this pixel and the run after it. The explicit length 2 is needed
        // because the string begins with a zero byte.
        QByteArray red = QByteArray("\x00\x7f", 2) + rleChannel(n - 1, 0x01);
        const QByteArray rle = red + rleChannel(n, 0x02) + rleChannel(n, 0x03);
        QTest::newRow("it32-literal-first") << container(block("it32", rle)) << 1 << 0 << QSize(128, 128)
                                            << QList<QPoint>{{0, 0}, {1, 0}}
                                            << QList<QRgb>{qRgb(0x7f, 0x02, 0x03), qRgb(0x01, 0x02, 0x03)};
    }
    {
        // ICN#: 32 x 32 icon and mask in one block; it lands in both lists but is one image.
        QByteArray data(256, '\0');
        // One bit per pixel makes 32 * 32 / 8 = 128 bytes, so the mask starts at offset 128. The
        // highest bit is the leftmost pixel.
        data[0] = char(0x80);             // icon: pixel (0,0) black
        // 0xC0 has its two top bits set. Pixel (1,0) is opaque with a clear icon bit and so is
        // white, while (2,0) lies outside the mask and is transparent.
        data[128] = char(0xC0);           // mask: (0,0) and (1,0) opaque
        QTest::newRow("ICN#") << container(block("ICN#", data)) << 1 << 0 << QSize(32, 32)
                              << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}}
                              << QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255), qRgba(0, 0, 0, 0)};
    }
    {
        // icl8 and icl4 take their colours from the system palettes and their mask from ICN#.
        QByteArray icn(256, '\0');
        // Makes the first eight pixels of the top row opaque, so (8,0) is the first transparent
        // one.
        icn[128] = char(0xff);
        QByteArray icl8(1024, '\0');
        // One palette index per byte: 5 is expected to give yellow and 255 black.
        icl8[0] = 5;
        icl8[1] = char(255);
        QByteArray icl4(512, '\0');
        // Two pixels per byte, high half first: 0x3f is index 3 for (0,0) and index 15 for (1,0).
        icl4[0] = char(0x3f);
        QTest::newRow("icl8+icl4+ICN#") << container(block("ICN#", icn) + block("icl8", icl8) + block("icl4", icl4))
                                        << 3 << 1 << QSize(32, 32) << QList<QPoint>{{0, 0}, {1, 0}, {8, 0}}
                                        << QList<QRgb>{qRgb(0xff, 0xff, 0x00), qRgb(0, 0, 0), qRgba(0, 0, 0, 0)};
        // The same file as the row before, read at index 2 instead of 1. Images keep the order of
        // their blocks: ICN#, icl8, icl4.
        QTest::newRow("icl4-palette") << container(block("ICN#", icn) + block("icl8", icl8) + block("icl4", icl4))
                                      << 3 << 2 << QSize(32, 32) << QList<QPoint>{{0, 0}, {1, 0}}
                                      << QList<QRgb>{0xFFDD0806, 0xFF000000};
    }
    {
        // Raw 32-bit pixels take the first three bytes as red, green and blue.
        QByteArray raw;
        // The type is is32 as in the compressed row, so only the payload shows that these 4 * 256
        // = 1024 bytes are raw. The fourth byte, 0x0d, must not be taken as opacity: the expected
        // pixel is fully opaque.
        for (int i = 0; i < 16 * 16; ++i)
            raw.append("\x0a\x0b\x0c\x0d", 4);
        QTest::newRow("raw-32") << container(block("is32", raw)) << 1 << 0
                                << QSize(16, 16) << QList<QPoint>{{3, 3}} << QList<QRgb>{qRgb(0x0a, 0x0b, 0x0c)};
    }
}

void TestIcnsHandler::legacyBlocks()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, points);
    QFETCH(QList<QRgb>, colors);
    Reader reader(file);
    QCOMPARE(reader.handler.imageCount(), count);
    const QImage image = reader.imageAt(index).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);
    for (int i = 0; i < points.size(); ++i) {
        // Under zero opacity the colour has no visible meaning, so only the opacity is compared.
        if (qAlpha(colors[i]) == 0)
            QCOMPARE(qAlpha(image.pixel(points[i])), 0);
        else
            QCOMPARE(image.pixel(points[i]), colors[i]);
    }
    // Limits the seeds to small files. The '#' in some row names is replaced to keep it out of the
    // file name.
    if (file.size() < 8192)
        tqtest::saveFuzzSeed(QStringLiteral("fuzz_icns"),
                             QStringLiteral("legacy-%1.icns").arg(QTest::currentDataTag()).replace('#', 'H'), file);
}

void TestIcnsHandler::variantContainer()
{
    const QByteArray p1 = pngBytes(testImage(16, 16));
    // The payload of the "tile" block is a complete icon block, so the same type occurs at two
    // levels.
    const QByteArray data = container(block("icp4", p1) + block("tile", block("icp4", p1)));
    Reader reader(data);
    QCOMPARE(reader.handler.imageCount(), 2);
    // Answered before any jump or read, so it describes the first image. The nested one must put
    // its container's type in front to be told apart.
    QCOMPARE(reader.handler.option(QImageIOHandler::SubType).toByteArray(), QByteArray("icp4"));
    QVERIFY(reader.handler.jumpToImage(1));
    QCOMPARE(reader.handler.option(QImageIOHandler::SubType).toByteArray(), QByteArray("tile-icp4"));
    QCOMPARE(reader.imageAt(1).size(), QSize(16, 16));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_icns"), QStringLiteral("variant.icns"), data);
}

void TestIcnsHandler::probe()
{
    // A bare 8-byte header is enough for the probe, even though it holds no image.
    QByteArray good = container(QByteArray());
    QBuffer buffer(&good);
    buffer.open(QIODevice::ReadOnly);
    QVERIFY(QICNSHandler::canRead(&buffer));
    // The probe may only peek, because whoever reads next expects the data from its start.
    QCOMPARE(buffer.pos(), 0);
    // The length is right and only the case of the type differs, so the match is case-sensitive.
    QByteArray bad("ICNS\0\0\0\x08", 8);
    QBuffer badBuffer(&bad);
    badBuffer.open(QIODevice::ReadOnly);
    QVERIFY(!QICNSHandler::canRead(&badBuffer));
    QVERIFY(!QICNSHandler::canRead(nullptr));
    QICNSHandler noDevice;
    QVERIFY(!noDevice.canRead());
    QCOMPARE(noDevice.imageCount(), 0);
    // A failed read must leave the caller's image as it was, which the odd 1 x 1 size makes
    // visible.
    QImage untouched(1, 1, QImage::Format_RGB32);
    QVERIFY(!noDevice.read(&untouched));
    QCOMPARE(untouched.size(), QSize(1, 1));
}

void TestIcnsHandler::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // How many images the scan lists, against how many of them decode below. They differ where the
    // block structure holds but its payload is bad.
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("readable");

    const QByteArray png = pngBytes(testImage(16, 16));
    // Placed before or after the damage to show which faults cost only the bad part and which cost
    // the whole file.
    const QByteArray good = block("icp4", png);
    QTest::newRow("header-only") << QByteArray("icns") + be32(8) << 0 << 0;
    QTest::newRow("container-longer-than-file") << QByteArray("icns") + be32(1000) + good << 0 << 0;
    // 100 bytes claiming a 16384 x 16384 raw image: dropped, not allocated.
    QTest::newRow("length-claims-1GiB") << QByteArray("icns") + be32(108) + QByteArray("ih32") + be32(0x40000008)
            + QByteArray(92, 'x') << 0 << 0;
    // A step of 4 would land inside the block's own header, and the length 0 of the next row would
    // never move on. The scan has to stop at both and keep the icon already found.
    QTest::newRow("length-below-8") << container(good + QByteArray("is32") + be32(4) + QByteArray(16, 'x')) << 1 << 1;
    QTest::newRow("length-0") << container(good + QByteArray("is32") + be32(0)) << 1 << 1;
    QTest::newRow("truncated-last-block") << container(good + good.left(40)) << 1 << 1;
    // Unlike the zero length above, a zero type rejects the whole file, including the good icon
    // before it.
    QTest::newRow("ostype-0") << container(good + QByteArray(8, '\0')) << 0 << 0;
    // An entry that reaches past the file is dropped, and the block scan still finds the icon.
    QTest::newRow("toc-huge-count") << container(block("TOC ", QByteArray("icp4") + be32(0xfffffff0)) + good) << 1 << 1;
    QTest::newRow("toc-length-below-8") << container(block("TOC ", QByteArray("icp4") + be32(2)) + good) << 1 << 1;
    // The table cuts the PNG short: one entry, which does not decode.
    QTest::newRow("toc-lies-about-size") << container(block("TOC ", QByteArray("icp4") + be32(48)) + good) << 1 << 0;
    QTest::newRow("variant-inner-lies") << container(block("tile", QByteArray("icp4") + be32(0x7fffffff) + png)) << 0 << 0;
    // The tile block ends right after the inner header and the PNG follows outside it. The inner
    // length fits the file but not its container, so it must not be accepted.
    QTest::newRow("variant-inner-past-container")
        << container(block("tile", QByteArray("icp4") + be32(quint32(png.size() + 8))) + png) << 0 << 0;
    QTest::newRow("rle-empty") << container(block("is32", QByteArray())) << 1 << 0;
    // Control 0x85 is 133, a run of 133 - 125 = 8 pixels, after which the stream ends. The icon
    // still decodes, unlike the empty stream in the row before.
    QTest::newRow("rle-short-stream") << container(block("il32", QByteArray("\x85\x01", 2))) << 1 << 1;
    QTest::newRow("unknown-group-rle") << container(block("iz32", QByteArray(17, '\x01'))) << 1 << 0;
    {
        QByteArray huge("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        // Width and height are both 0x000186a0, which is 100000. At four bytes a pixel that would
        // be 40 billion bytes, so the image is listed but decoding must fail.
        huge.append("\x00\x01\x86\xa0\x00\x01\x86\xa0\x08\x06\x00\x00\x00", 13).append(QByteArray(4, '\0'));
        QTest::newRow("png-huge-claim") << container(block("ic10", huge)) << 1 << 0;
    }
    QTest::newRow("broken-png") << container(block("ic10", png.left(40))) << 1 << 0;
    QTest::newRow("jp2-without-decoder")
        << container(block("ic09", QByteArray("\0\0\0\x0cjP  \r\n\x87\n", 12) + QByteArray(40, 'x'))) << 1 << 0;
    // The stated length has to match the file exactly: three bytes too many lose everything, just
    // as a container longer than the file does.
    QTest::newRow("trailing-junk") << container(good) + QByteArray("abc") << 0 << 0;
}

void TestIcnsHandler::hostileFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, count);
    QFETCH(int, readable);
    Reader reader(file);
    // Compared first, as a wrong count ends the test here and the loop can rely on the expected
    // number.
    QCOMPARE(reader.handler.imageCount(), count);
    int decoded = 0;
    for (int i = 0; i < count; ++i)
        decoded += reader.imageAt(i).isNull() ? 0 : 1;
    // Compares the total only, so it does not tell which of several images failed.
    QCOMPARE(decoded, readable);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_icns"),
                         QStringLiteral("hostile-%1.icns").arg(QTest::currentDataTag()), file);
}

QTEST_GUILESS_MAIN(TestIcnsHandler)
#include "tst_icnshandler.moc"
