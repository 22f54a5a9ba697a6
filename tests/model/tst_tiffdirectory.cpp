// The TIFF structure reader: headers of both byte orders and both sizes, chains that loop,
// leave the file or are cut short, and the bound on a directory's entries; the camera-file
// test that reads its first directory.
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQTiffDirectoryReader.h"

#include <QBuffer>
#include <QSet>
#include <QTest>

namespace {

constexpr quint16 kDngVersion = 50706;

// A file laid out as a header, then each directory right after the one before, each linked to
// the next. Entries are SHORTs of one value, but the DNG version tag is four BYTEs.
struct TiffFile {
    bool bigEndian = false;
    bool bigTiff = false;
    QByteArray bytes;
    QList<quint64> offsets; // of the directories
    QList<quint64> links;   // where each directory keeps the next one's offset

    int linkSize() const { return bigTiff ? 8 : 4; }

    void put(qsizetype at, quint64 v, int size)
    {
        if (bytes.size() < at + size)
            bytes.resize(at + size, '\0');
        for (int i = 0; i < size; ++i)
            bytes[at + (bigEndian ? size - 1 - i : i)] = char((v >> (8 * i)) & 0xff);
    }
    void append(quint64 v, int size) { put(bytes.size(), v, size); }
    void link(int directory, quint64 to) { put(qsizetype(links.at(directory)), to, linkSize()); }
};

TiffFile tiffFile(bool bigEndian, bool bigTiff, const QList<QList<quint16>> &directories)
{
    TiffFile f;
    f.bigEndian = bigEndian;
    f.bigTiff = bigTiff;
    f.bytes = bigEndian ? QByteArray("MM") : QByteArray("II");
    f.append(bigTiff ? 43 : 42, 2);
    if (bigTiff) {
        f.append(8, 2);
        f.append(0, 2);
    }
    const qsizetype firstLink = f.bytes.size();
    f.append(0, f.linkSize());
    f.links.append(quint64(firstLink));
    for (const QList<quint16> &tags : directories) {
        f.link(int(f.offsets.size()), quint64(f.bytes.size()));
        f.offsets.append(quint64(f.bytes.size()));
        f.append(quint64(tags.size()), bigTiff ? 8 : 2);
        for (quint16 tag : tags) {
            f.append(tag, 2);
            f.append(tag == kDngVersion ? 1 : 3, 2);
            f.append(tag == kDngVersion ? 4 : 1, bigTiff ? 8 : 4);
            f.append(0, f.linkSize());
        }
        f.links.append(quint64(f.bytes.size()));
        f.append(0, f.linkSize());
    }
    // The links list the header's first; each directory's own follows it.
    f.links.removeFirst();
    return f;
}

QList<quint16> manyTags(int n, quint16 last)
{
    QList<quint16> tags;
    for (int i = 1; i < n; ++i)
        tags.append(quint16(i));
    tags.append(last);
    return tags;
}

} // namespace

class TestTiffDirectory : public QObject
{
    Q_OBJECT

private slots:
    void readsChain_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("chained"); // directories along the chain
        QTest::addColumn<int>("lastFit"); // of the last one taken
        QTest::addColumn<int>("entries"); // read from the first
        QTest::addColumn<bool>("dng");
        const int whole = IQTiffDirectoryReader::Directory::Whole;
        const int cut = IQTiffDirectoryReader::Directory::Cut;
        const QList<QList<quint16>> three{{256, 257, kDngVersion}, {256}, {256, 257}};

        for (bool bigTiff : {false, true}) {
            for (bool bigEndian : {false, true}) {
                const QByteArray name = QByteArray(bigTiff ? "bigtiff-" : "classic-") + (bigEndian ? "big" : "little");
                QTest::newRow(name + "-endian") << tiffFile(bigEndian, bigTiff, three).bytes << true << 3 << whole << 3
                                                << true;
                TiffFile loop = tiffFile(bigEndian, bigTiff, three);
                loop.link(2, loop.offsets.at(0));
                QTest::newRow(name + "-loop-to-first") << loop.bytes << true << 3 << whole << 3 << true;
                TiffFile self = tiffFile(bigEndian, bigTiff, three);
                self.link(1, self.offsets.at(1));
                QTest::newRow(name + "-loop-to-itself") << self.bytes << true << 2 << whole << 3 << true;
                // A link to the end of the file, or far past it, names no directory.
                TiffFile end = tiffFile(bigEndian, bigTiff, three);
                end.link(2, quint64(end.bytes.size()));
                QTest::newRow(name + "-link-to-end") << end.bytes << true << 3 << whole << 3 << true;
                TiffFile far = tiffFile(bigEndian, bigTiff, three);
                far.link(1, bigTiff ? ~quint64(0) : 0xffffffffu);
                QTest::newRow(name + "-link-far-past-end") << far.bytes << true << 2 << whole << 3 << true;
                // A directory that starts in the file but does not fit in it is taken, and ends
                // the chain.
                TiffFile entriesCut = tiffFile(bigEndian, bigTiff, three);
                entriesCut.bytes.chop(entriesCut.linkSize() + 3);
                QTest::newRow(name + "-cut-in-entries") << entriesCut.bytes << true << 3 << cut << 3 << true;
                TiffFile linkCut = tiffFile(bigEndian, bigTiff, three);
                linkCut.bytes.chop(1);
                QTest::newRow(name + "-cut-in-link") << linkCut.bytes << true << 3 << cut << 3 << true;
                TiffFile countCut = tiffFile(bigEndian, bigTiff, three);
                countCut.link(2, quint64(countCut.bytes.size()));
                countCut.bytes.append('\0');
                QTest::newRow(name + "-cut-in-count") << countCut.bytes << true << 4 << cut << 3 << true;
                QTest::newRow(name + "-first-cut") << tiffFile(bigEndian, bigTiff, three).bytes.left(int(bigTiff ? 16 + 8 + 20 : 8 + 2 + 12))
                                                   << true << 1 << cut << 0 << false;
                QTest::newRow(name + "-empty-chain") << tiffFile(bigEndian, bigTiff, {}).bytes << true << 0 << whole << 0
                                                     << false;
            }
        }

        const int most = int(IQTiffDirectoryReader::maxEntries);
        QTest::newRow("entries-at-bound") << tiffFile(false, false, {manyTags(most, kDngVersion), {256}}).bytes << true
                                          << 2 << whole << most << true;
        QTest::newRow("entries-past-bound") << tiffFile(false, false, {manyTags(most + 1, kDngVersion), {256}}).bytes
                                            << true << 1 << cut << 0 << false;
        QTest::newRow("bigtiff-entries-past-bound") << tiffFile(true, true, {manyTags(most + 1, kDngVersion)}).bytes
                                                    << true << 1 << cut << 0 << false;

        TiffFile wrongSize = tiffFile(false, true, three);
        wrongSize.put(4, 4, 2);
        QTest::newRow("bigtiff-offsets-of-4") << wrongSize.bytes << false << 0 << whole << 0 << false;
        TiffFile wrongMagic = tiffFile(true, false, three);
        wrongMagic.put(2, 41, 2);
        QTest::newRow("wrong-magic") << wrongMagic.bytes << false << 0 << whole << 0 << false;
        QTest::newRow("mixed-byte-order") << QByteArray("IM*\0\x08\0\0\0", 8) + QByteArray(16, '\0') << false << 0
                                          << whole << 0 << false;
        QTest::newRow("short-header") << QByteArray("II*\0\x08\0", 6) << false << 0 << whole << 0 << false;
        QTest::newRow("bigtiff-short-header") << tiffFile(false, true, three).bytes.left(12) << false << 0 << whole
                                              << 0 << false;
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) << false << 0 << whole << 0
                             << false;
        QTest::newRow("empty") << QByteArray() << false << 0 << whole << 0 << false;
    }

    void readsChain()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        QFETCH(int, chained);
        QFETCH(int, lastFit);
        QFETCH(int, entries);
        QFETCH(bool, dng);
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));

        const IQTiffDirectoryReader tiff(&buffer);
        QCOMPARE(tiff.isValid(), valid);
        const QVector<quint64> chain = tiff.chain(100);
        QCOMPARE(chain.size(), chained);
        QCOMPARE(QSet<quint64>(chain.cbegin(), chain.cend()).size(), chain.size());
        if (!chain.isEmpty()) {
            QCOMPARE(chain.first(), tiff.firstOffset());
            QCOMPARE(int(tiff.directory(chain.last()).fit), lastFit);
        }
        const QVector<IQTiffDirectoryReader::Entry> read = tiff.entries(tiff.directory(tiff.firstOffset()));
        QCOMPARE(read.size(), entries);
        for (const IQTiffDirectoryReader::Entry &e : read) {
            QCOMPARE(e.type, quint16(e.tag == kDngVersion ? 1 : 3));
            QCOMPARE(e.count, quint64(e.tag == kDngVersion ? 4 : 1));
        }

        // The camera-file test reads the same and puts the device back.
        QVERIFY(buffer.seek(qMin<qint64>(3, file.size())));
        const qint64 at = buffer.pos();
        QCOMPARE(isDngTiff(&buffer), dng);
        QCOMPARE(buffer.pos(), at);

        // Read through a header pointing at it, the last directory comes first.
        if (!chain.isEmpty()) {
            QByteArray moved = tiff.headerPointingAt(chain.last()) + file.mid(tiff.isBigTiff() ? 16 : 8);
            QBuffer view(&moved);
            QVERIFY(view.open(QIODevice::ReadOnly));
            QCOMPARE(IQTiffDirectoryReader(&view).firstOffset(), chain.last());
        }
    }

    void chainStopsShort()
    {
        // The walk takes at most what it is asked for, and nothing once a stop is set.
        QByteArray file = tiffFile(false, false, {{256}, {256}, {256}, {256}}).bytes;
        QBuffer buffer(&file);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const IQTiffDirectoryReader tiff(&buffer);
        QCOMPARE(tiff.chain(2).size(), 2);
        QCOMPARE(tiff.chain(4).size(), 4);
        QCOMPARE(tiff.chain(0).size(), 0);
        std::atomic<bool> stop{true};
        QVERIFY(tiff.chain(4, &stop).isEmpty());
    }
};

QTEST_MAIN(TestTiffDirectory)
#include "tst_tiffdirectory.moc"
