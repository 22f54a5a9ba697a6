#include "core/codecs/raw/QRawPlugin.h"
#include "tests/common/DngWriter.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>

#include <thread>
#include <vector>

namespace {

// Four coloured quadrants, so a turn or a mirror shows in where each colour ends up.
QImage quadrants(const QSize &size, const QColor &tl, const QColor &tr, const QColor &bl, const QColor &br)
{
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    const int w = size.width() / 2, h = size.height() / 2;
    p.fillRect(0, 0, w, h, tl);
    p.fillRect(w, 0, size.width() - w, h, tr);
    p.fillRect(0, h, w, size.height() - h, bl);
    p.fillRect(w, h, size.width() - w, size.height() - h, br);
    return img;
}

QImage scene(const QSize &size = {64, 48})
{
    return quadrants(size, Qt::red, Qt::green, Qt::blue, Qt::white);
}

// What each TIFF orientation makes of four quadrants, tl, tr, bl, br, as LibRaw turns and mirrors
// the picture; 5 to 8 swap its sides.
struct Turn {
    int orientation;
    const char *name;
    const char *colours; // of red | green over blue | white
};
const Turn kTurns[] = {
    {1, "upright", "rgbw"},     {2, "mirrored", "grwb"},     {3, "turned-180", "wbgr"},
    {4, "upside-down", "bwrg"}, {5, "transposed", "rbgw"},   {6, "turned-right", "brwg"},
    {7, "transverse", "wgbr"},  {8, "turned-left", "gwrb"},
};

QSize turnedSize(const QSize &size, int orientation)
{
    return orientation >= 5 ? size.transposed() : size;
}

// The same turn of yellow | cyan over magenta | black.
QByteArray inPreviewColours(QByteArray colours)
{
    for (char &c : colours)
        c = c == 'r' ? 'y' : c == 'g' ? 'c' : c == 'b' ? 'm' : 'k';
    return colours;
}

// The dominant channel of a pixel: 'r', 'g', 'b', or 'w' when all three are alike.
char dominant(QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    if (hi - lo < 48)
        return hi > 96 ? 'w' : 'k';
    if (r == hi && r - std::max(g, b) > 40)
        return 'r';
    if (g == hi && g - std::max(r, b) > 40)
        return 'g';
    if (b == hi && b - std::max(r, g) > 40)
        return 'b';
    return '?';
}

// Dominant colours at the centres of the four quadrants: top-left, top-right, bottom-left, bottom-right.
QByteArray quadrantColours(const QImage &img)
{
    const int w = img.width(), h = img.height();
    QByteArray out;
    for (QPoint p : {QPoint(w / 4, h / 4), QPoint(3 * w / 4, h / 4), QPoint(w / 4, 3 * h / 4),
                     QPoint(3 * w / 4, 3 * h / 4)})
        out += dominant(img.pixel(p));
    return out;
}

QImage readDng(const QByteArray &bytes, const QSize &scaled = QSize(), QSize *size = nullptr, int quality = -1)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf, "dng");
    if (size)
        *size = reader.size();
    if (scaled.isValid())
        reader.setScaledSize(scaled);
    reader.setQuality(quality);
    return reader.read();
}

const QString kLibRawProgram = QStringLiteral("/usr/bin/dcraw_emu");

// The picture LibRaw's own program makes of the file with the settings the reader gives LibRaw,
// turned as its orientation says; null when it fails.
QImage decodedByLibRaw(const QByteArray &dng, bool halfSize = false)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("camera.dng"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(dng) != dng.size())
        return QImage();
    file.close();
    QStringList args = {"-w", "+M", "-o", "1", "-f", "-G", path};
    if (halfSize)
        args.prepend("-h");
    if (!tqtest::runPeerTool(kLibRawProgram, args))
        return QImage();
    return QImage(path + QStringLiteral(".ppm"));
}

// A file that counts the bytes read from it.
class CountingFile : public QFile
{
public:
    using QFile::QFile;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char *data, qint64 len) override
    {
        const qint64 n = QFile::readData(data, len);
        if (n > 0)
            bytesRead += n;
        return n;
    }
};

class SequentialBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    bool isSequential() const override { return true; }
};

} // namespace

class TestRawPlugin : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void registered();
    void capabilitiesByFormat_data();
    void capabilitiesByFormat();
    void probeByContent_data();
    void probeByContent();
    void fullDecode_data();
    void fullDecode();
    void thumbnail_data();
    void sensorOnly_data();
    void sensorOnly();
    void thumbnail();
    void readFromFile();
    void monochrome();
    void readsOnSeveralThreads();
    void brokenFiles_data();
    void brokenFiles();
    void sequentialDevice();
    void lyingThumbnails_data();
    void lyingThumbnails();
    void largeSparseFilesReadOnlyWhatTheirDirectoriesPointTo_data();
    void largeSparseFilesReadOnlyWhatTheirDirectoriesPointTo();
};

void TestRawPlugin::initTestCase()
{
    const QByteArray seeds = qgetenv("TQ_FUZZ_SEEDS");
    if (seeds.isEmpty())
        return;
    const QString dir = QString::fromLocal8Bit(seeds) + "/fuzz_raw";
    QVERIFY(QDir().mkpath(dir));
    const QImage small = scene({24, 24});
    const QImage thumb = quadrants({16, 12}, Qt::yellow, Qt::cyan, Qt::magenta, Qt::black);
    const QList<QPair<QString, tqtest::DngOptions>> files = {
        {"plain.dng", {small, {}, false, 1}},
        {"bitmap-thumb-rot90.dng", {small, thumb, false, 6}},
        {"bitmap-thumb-transposed.dng", {small, thumb, false, 5}},
        {"jpeg-thumb.dng", {small, thumb, true, 3}},
    };
    for (const auto &f : files) {
        QFile out(dir + "/" + f.first);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(tqtest::writeDng(f.second));
    }
}

void TestRawPlugin::registered()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QVERIFY(formats.contains("dng"));
    QVERIFY(formats.contains("nef"));
    QVERIFY(formats.contains("x3f"));
    QVERIFY(QImageReader::supportedMimeTypes().contains("image/x-adobe-dng"));
}

void TestRawPlugin::capabilitiesByFormat_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("canRead");
    QTest::newRow("nef") << QByteArray("nef") << true;
    QTest::newRow("cr3") << QByteArray("cr3") << true;
    QTest::newRow("upper-case-NEF") << QByteArray("NEF") << false;
    QTest::newRow("tiff") << QByteArray("tiff") << true;
    QTest::newRow("tif") << QByteArray("tif") << true;
    QTest::newRow("png") << QByteArray("png") << false;
}

void TestRawPlugin::capabilitiesByFormat()
{
    QFETCH(QByteArray, format);
    QFETCH(bool, canRead);
    QRawPlugin plugin;
    // The key alone decides: the device is not touched, so an empty one does.
    QBuffer empty;
    empty.open(QIODevice::ReadOnly);
    QCOMPARE(bool(plugin.capabilities(&empty, format) & QImageIOPlugin::CanRead), canRead);
    QVERIFY(!(plugin.capabilities(&empty, format) & QImageIOPlugin::CanWrite));
    QCOMPARE(empty.pos(), 0);
}

void TestRawPlugin::probeByContent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("canRead");
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        scene().save(&buf, "png");
    }
    QTest::newRow("dng") << tqtest::writeDng({scene(), {}, false, 1}) << true;
    QTest::newRow("png") << png << false;
}

void TestRawPlugin::probeByContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, canRead);
    QRawPlugin plugin;
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    buf.seek(5);
    QCOMPARE(bool(plugin.capabilities(&buf, QByteArray()) & QImageIOPlugin::CanRead), canRead);
    QCOMPARE(buf.pos(), 5);
    QCOMPARE(bool(plugin.capabilities(nullptr, QByteArray())), false);
}

void TestRawPlugin::fullDecode_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("colours"); // quadrants tl, tr, bl, br of the result

    // The scene is red | green over blue | white.
    for (const Turn &t : kTurns)
        QTest::newRow(t.name) << t.orientation << turnedSize({64, 48}, t.orientation) << QByteArray(t.colours);
}

void TestRawPlugin::fullDecode()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QByteArray, colours);
    const QByteArray dng = tqtest::writeDng({scene(), {}, false, orientation});
    QSize reported;
    const QImage img = readDng(dng, QSize(), &reported);
    QCOMPARE(reported, size);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), size);
    QCOMPARE(img.format(), QImage::Format_RGB32);
    QCOMPARE(quadrantColours(img), colours);

    // A scaled size the thumbnail cannot serve still decodes the raw data, scaled.
    const QImage scaled = readDng(dng, size / 2);
    QCOMPARE(scaled.size(), size / 2);
    QCOMPARE(quadrantColours(scaled), colours);

    // LibRaw's own program makes the same picture.
    if (!QFile::exists(kLibRawProgram))
        QSKIP("no dcraw_emu (libraw-bin)");
    const QImage oracle = decodedByLibRaw(dng);
    QCOMPARE(oracle.size(), size);
    QCOMPARE(tqtest::psnr(img, oracle), 100.0);
}

void TestRawPlugin::thumbnail_data()
{
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<QByteArray>("colours");

    // The preview is yellow | cyan over magenta | black; the raw scene is grey, so the colours
    // show which one was used.
    for (bool jpeg : {false, true}) {
        for (const Turn &t : kTurns)
            QTest::newRow(qPrintable(QString("%1-%2").arg(jpeg ? "jpeg" : "bitmap", t.name)))
                << jpeg << t.orientation << turnedSize({32, 24}, t.orientation) << inPreviewColours(t.colours);
    }
}

void TestRawPlugin::thumbnail()
{
    QFETCH(bool, jpeg);
    QFETCH(int, orientation);
    QFETCH(QSize, request);
    QFETCH(QByteArray, colours);
    const QImage grey = quadrants({64, 48}, Qt::gray, Qt::gray, Qt::gray, Qt::gray);
    const QImage preview = quadrants({40, 30}, Qt::yellow, Qt::cyan, Qt::magenta, Qt::black);
    const QByteArray dng = tqtest::writeDng({grey, preview, jpeg, orientation});

    const QImage img = readDng(dng, request);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), request);
    QByteArray got = quadrantColours(img);
    // Yellow, cyan and magenta have two strong channels; name them from the source side.
    for (char &c : got) {
        const int i = int(&c - got.data());
        const QRgb p = img.pixel(i % 2 ? 3 * img.width() / 4 : img.width() / 4,
                                 i / 2 ? 3 * img.height() / 4 : img.height() / 4);
        const bool r = qRed(p) > 160, g = qGreen(p) > 160, b = qBlue(p) > 160;
        c = r && g && !b ? 'y' : g && b && !r ? 'c' : r && b && !g ? 'm' : !r && !g && !b ? 'k' : '?';
    }
    QCOMPARE(got, colours);
}

void TestRawPlugin::sensorOnly_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<QByteArray>("colours");
    // The scene is red | green over blue | white; the preview, large enough for every request,
    // yellow | cyan over magenta | black.
    for (const Turn &t : kTurns)
        QTest::newRow(qPrintable(QString("half-%1").arg(t.name)))
            << t.orientation << turnedSize({32, 24}, t.orientation) << QByteArray(t.colours);
    QTest::newRow("quarter") << 1 << QSize(16, 12) << QByteArray("rgbw");
    QTest::newRow("whole") << 1 << QSize(64, 48) << QByteArray("rgbw");
}

void TestRawPlugin::sensorOnly()
{
    // At the best quality the sensor's data is read, never the camera's preview: at exactly
    // half in its half-size pass, else whole and scaled.
    QFETCH(int, orientation);
    QFETCH(QSize, request);
    QFETCH(QByteArray, colours);
    const QImage preview = quadrants({60, 45}, Qt::yellow, Qt::cyan, Qt::magenta, Qt::black);
    const QByteArray dng = tqtest::writeDng({scene(), preview, true, orientation});
    const QImage img = readDng(dng, request, nullptr, 100);
    QCOMPARE(img.size(), request);
    QCOMPARE(quadrantColours(img), colours);
    // The half-size pass is LibRaw's own.
    if (QByteArray(QTest::currentDataTag()).startsWith("half-") && QFile::exists(kLibRawProgram))
        QCOMPARE(tqtest::psnr(img, decodedByLibRaw(dng, true)), 100.0);
}

void TestRawPlugin::readFromFile()
{
    // Through a file name, the suffix picks the plugin, as the program's readers do.
    QTemporaryDir dir;
    const QString path = dir.filePath("shot.dng");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tqtest::writeDng({scene(), {}, false, 6}));
    f.close();
    QImageReader reader(path);
    QCOMPARE(reader.size(), QSize(48, 64));
    QCOMPARE(reader.imageFormat(), QImage::Format_RGB32);
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(48, 64));
    QCOMPARE(quadrantColours(img), QByteArray("brwg"));
}

void TestRawPlugin::monochrome()
{
    // One sample per pixel: red, green and blue all take it.
    const QImage picture = quadrants({64, 48}, Qt::black, Qt::white, Qt::white, Qt::black);
    tqtest::DngOptions options{picture, {}, false, 1};
    options.monochrome = true;
    const QImage img = readDng(tqtest::writeDng(options));
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QSize(64, 48));
    QCOMPARE(quadrantColours(img), QByteArray("kwwk"));
    const QRgb p = img.pixel(48, 12);
    QCOMPARE(qRed(p), qGreen(p));
    QCOMPARE(qGreen(p), qBlue(p));
}

void TestRawPlugin::readsOnSeveralThreads()
{
    // Each reader has its own handler and LibRaw state; nothing may leak between them.
    const QByteArray dng = tqtest::writeDng({scene(), scene({40, 30}), false, 6});
    QList<QByteArray> results(8);
    std::vector<std::thread> threads;
    for (int i = 0; i < results.size(); ++i) {
        threads.emplace_back([&, i] {
            const QImage img = readDng(dng, i % 2 ? QSize(24, 32) : QSize());
            results[i] = quadrantColours(img) + QByteArray::number(img.width());
        });
    }
    for (auto &t : threads)
        t.join();
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(results[i], i % 2 ? QByteArray("brwg24") : QByteArray("brwg48"));
}

void TestRawPlugin::brokenFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("opens"); // the raw part is sound, only the thumbnail is not
    const QByteArray good = tqtest::writeDng({scene(), {}, false, 1});
    const QByteArray withThumb = tqtest::writeDng({scene(), scene({40, 30}), false, 1});

    QByteArray noise(4096, 0);
    quint32 state = 12345;
    for (char &c : noise)
        c = char((state = state * 1103515245u + 12345u) >> 16);

    // Width and height patched to 60000 x 60000 in the single IFD: a 6 KB file cannot hold that.
    QByteArray huge = good;
    const quint32 ifd = qFromLittleEndian<quint32>(huge.constData() + 4);
    const quint16 count = qFromLittleEndian<quint16>(huge.constData() + ifd);
    for (int i = 0; i < count; ++i) {
        char *e = huge.data() + ifd + 2 + 12 * i;
        const quint16 tag = qFromLittleEndian<quint16>(e);
        if (tag == 256 || tag == 257)
            qToLittleEndian<quint32>(60000, e + 8);
    }

    // A thumbnail whose strip claims more bytes than the file holds.
    QByteArray lyingThumb = withThumb;
    const quint32 ifd0 = qFromLittleEndian<quint32>(lyingThumb.constData() + 4);
    const quint16 n0 = qFromLittleEndian<quint16>(lyingThumb.constData() + ifd0);
    for (int i = 0; i < n0; ++i) {
        char *e = lyingThumb.data() + ifd0 + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(e) == 279)
            qToLittleEndian<quint32>(0x7fffffff, e + 8);
    }

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("tiff-header-only") << QByteArray("II*\0\x08\0\0\0", 8) << false;
    QTest::newRow("noise") << noise << false;
    QTest::newRow("cut-before-ifd") << good.left(good.size() / 2) << false;
    QTest::newRow("too-small-sensor") << tqtest::writeDng({scene({21, 21}), {}, false, 1}) << false;
    QTest::newRow("huge-claimed-size") << huge << false;
    QTest::newRow("thumbnail-past-end") << lyingThumb << true;
}

void TestRawPlugin::brokenFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, opens);
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QCOMPARE(bool(QRawPlugin().capabilities(&buf, QByteArray()) & QImageIOPlugin::CanRead), opens);
    QImageReader reader(&buf, "dng");
    reader.setScaledSize(QSize(20, 15)); // asks for the thumbnail where there is one
    QVERIFY(reader.read().isNull());
    QImageReader full(&buf, "dng");
    QCOMPARE(full.read().isNull(), !opens);
}

void TestRawPlugin::sequentialDevice()
{
    SequentialBuffer buf;
    buf.setData(tqtest::writeDng({scene(), {}, false, 1}));
    buf.open(QIODevice::ReadOnly);
    QVERIFY(!(QRawPlugin().capabilities(&buf, QByteArray()) & QImageIOPlugin::CanRead));
    QImageReader reader(&buf, "dng");
    QVERIFY(reader.read().isNull());
}

// Files whose thumbnail claims far more pixels than the sensor (and the file) could give, kept
// from fuzzing. The thumbnail is passed over and the raw image decoded, at no great cost.
void TestRawPlugin::lyingThumbnails_data()
{
    QTest::addColumn<QString>("path");
    const QDir corpus(qEnvironmentVariable("TQ_SOURCE_DIR") + "/fuzz/corpus/raw");
    const QStringList names = corpus.entryList({"thumb-*.dng"}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << corpus.filePath(name);
}

void TestRawPlugin::lyingThumbnails()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() < 4096);
    for (const QSize &request : {QSize(16, 16), QSize()}) {
        QSize size;
        const QImage img = readDng(bytes, request, &size);
        QVERIFY(!img.isNull());
        QCOMPARE(img.size(), request.isValid() ? request : size);
        QVERIFY(size.width() <= 64 && size.height() <= 64);
        // The thumbnails are yellow, the raw scene grey.
        const QRgb p = img.pixel(img.width() / 2, img.height() / 2);
        QVERIFY2(qAbs(qRed(p) - qBlue(p)) < 40, qPrintable(QString::number(p, 16)));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QVERIFY2(usage.ru_maxrss < 400 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
}

// A DNG followed by 500 MB of nothing (a sparse file, a few KB on disk): the probe reads its
// headers, the decode what its directories point to, and neither the whole file.
void TestRawPlugin::largeSparseFilesReadOnlyWhatTheirDirectoriesPointTo_data()
{
    QTest::addColumn<bool>("withThumbnail");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("raw-only") << false << QSize() << QSize(64, 48);
    QTest::newRow("thumbnail") << true << QSize(20, 15) << QSize(20, 15);
    QTest::newRow("thumbnail-full-decode") << true << QSize() << QSize(64, 48);
}

void TestRawPlugin::largeSparseFilesReadOnlyWhatTheirDirectoriesPointTo()
{
    QFETCH(bool, withThumbnail);
    QFETCH(QSize, request);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath("sparse.dng");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(tqtest::writeDng({scene(), withThumbnail ? scene({40, 30}) : QImage(), false, 1}));
        QVERIFY(out.resize(qint64(500) << 20));
    }
    constexpr qint64 bound = qint64(1) << 20;

    CountingFile probed(path);
    QVERIFY(probed.open(QIODevice::ReadOnly));
    QVERIFY(QRawPlugin().capabilities(&probed, QByteArray()) & QImageIOPlugin::CanRead);
    QCOMPARE(probed.pos(), 0);
    QVERIFY2(probed.bytesRead < bound, qPrintable(QString::number(probed.bytesRead)));

    CountingFile decoded(path);
    QVERIFY(decoded.open(QIODevice::ReadOnly));
    QImageReader reader(&decoded, "dng");
    QVERIFY(reader.canRead());
    QCOMPARE(reader.size(), QSize(64, 48));
    if (request.isValid())
        reader.setScaledSize(request);
    const QImage img = reader.read();
    QCOMPARE(img.size(), expected);
    QCOMPARE(quadrantColours(img), QByteArray("rgbw"));
    QVERIFY2(decoded.bytesRead < bound, qPrintable(QString::number(decoded.bytesRead)));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    QVERIFY2(usage.ru_maxrss < 400 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
}

QTEST_GUILESS_MAIN(TestRawPlugin)
#include "tst_rawplugin.moc"
