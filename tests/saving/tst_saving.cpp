// The still, TIFF and GIF writers: files read back, letterboxing, and failures that keep the old file.
#include "core/convert/IQAnimationWriter.h"
#include "core/convert/IQAvifsSavingHelper.h"
#include "core/convert/IQFitRules.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQSavingHelper.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQStillWriter.h"
#include "tests/common/PagedTiff.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TinyDisk.h"
#include "tests/common/FailOnWarnings.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using tqtest::entries;
using tqtest::noise;
using tqtest::readAll;
using tqtest::writeBytes;

// Draws a blue ground with a yellow top-left quadrant, so a flipped, shifted or mirrored copy
// differs from the original. With a side of 1 the halved length is 0 and nothing yellow is drawn:
// picture(65536, 1) is plain blue.
QImage picture(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(QColor(30, 140, 200));
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(240, 200, 20));
    return img;
}

// Mean absolute channel difference, for lossy formats.
double meanChannelDiff(const QImage &a, const QImage &b)
{
    // Both sides become 8-bit RGB first, so the stored formats may differ and alpha takes no part
    // in the result.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    // The bounds come from the first picture alone, so the second must be at least as large; an
    // empty first picture would end in 0/0 below.
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    // The sum covers three channels per pixel: if red alone is off by 30 everywhere, the result is
    // 10.
    return sum / (3.0 * x.width() * x.height());
}

// One of the writers, by name, on one target.
// Takes the warnings logged while it lives off the test's log: a full disk is provoked on purpose,
// and what the writers and the image libraries say about it differs by writer and size.
class QuietWarnings
{
public:
    // Installing returns the handler that was active, which is kept for drop to forward to and for
    // the destructor to put back. Only one instance may live at a time: a second would store drop
    // itself as the previous handler, and forwarding would then recurse without end.
    QuietWarnings() { previous() = qInstallMessageHandler(&QuietWarnings::drop); }
    ~QuietWarnings() { qInstallMessageHandler(previous()); }
    // A copy would restore the old handler when it died, while the original still expected its own
    // to be installed.
    QuietWarnings(const QuietWarnings &) = delete;
    QuietWarnings &operator=(const QuietWarnings &) = delete;

private:
    // A message handler is a plain function without an object, so the saved pointer has to be
    // reachable statically.
    static QtMessageHandler &previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void drop(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        // Only warnings are swallowed. Debug, critical and fatal messages still reach the earlier
        // handler, so a real breakdown during the quiet stretch shows up.
        if (type != QtWarningMsg && previous())
            previous()(type, context, text);
    }
};

// Maps a row's writer name to one complete write and returns whether it succeeded. A name that
// matches no branch, such as "image", goes to the general image helper, which takes the format
// from the target's suffix.
bool writeWith(const QString &writer, const QImage &img, const QString &target)
{
    if (writer == "tiff")
        return IQTiffSavingHelper::saveTiff(img, target, false);
    if (writer == "tiff-lzw")
        return IQTiffSavingHelper::saveTiff(img, target, true);
    if (writer == "gif") {
        IQGifSkiSavingHelper gif;
        // The results of open and addFrame are dropped here and below: a failure at any step has
        // to show in what finish returns, which is what the callers test.
        gif.open(img.width(), img.height(), target, 100);
        gif.addFrame(img, 100);
        // The second frame is the first one flipped, so the animation has two frames that really
        // differ.
        gif.addFrame(img.mirrored(), 100);
        return gif.finish();
    }
    if (writer == "avifs") {
        IQAvifsSavingHelper avifs;
        avifs.open(target, 100);
        avifs.addFrame(img, 100, 100);
        avifs.addFrame(img.mirrored(), 100, 100);
        return avifs.finish();
    }
    IQImageSavingHelper helper;
    helper.quality = 100;
    return helper.save(img, target);
}

// Gives the largest difference in any one channel of any one pixel, so 0 means equal RGB
// throughout. Unlike the mean, it is not diluted: one pixel off by 50 in a large picture still
// gives 50. Alpha is ignored and the second picture must be at least as large as the first.
int maxChannelDiff(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            worst = qMax(worst, qMax(qAbs(qRed(p) - qRed(q)), qMax(qAbs(qGreen(p) - qGreen(q)), qAbs(qBlue(p) - qBlue(q)))));
        }
    return worst;
}

// Asks ImageMagick about a file, so the check does not rest on the same image library that may
// have written it. If the program cannot start or says nothing, the result is empty and a
// comparison with an expected word fails.
QString identify(const QString &format, const QString &path)
{
    QProcess p;
    p.start("/usr/bin/identify", {"-format", format, path});
    // The wait is capped at 30 seconds so that a hanging program cannot stall the whole run.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// The slots share one temporary folder, so each has to pick file names no other relies on. Tests
// that compare a folder's whole listing make a folder or disk of their own, where files left by
// other tests cannot disturb the count.
class TestSaving : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Qt Test calls init before every test function and again before every data row, so the check
    // on warnings is set up afresh for each of them.
    void init() { failOnUnexpectedWarnings(); }
    // This runs once before everything else, and when it fails Qt Test runs none of the tests, so
    // the others can use the folder without checking it.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void letterbox_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRect>("covered");
        // The spare height is split in two: (100 - 50) / 2 = 25 black rows above the picture and
        // 25 below.
        QTest::newRow("wide-centred") << QSize(100, 100) << QSize(100, 50) << QRect(0, 25, 100, 50);
        QTest::newRow("narrow-centred") << QSize(100, 100) << QSize(40, 100) << QRect(30, 0, 40, 100);
        // (10 - 7) / 2 is 1 in whole numbers, so the picture covers columns 1 to 7, leaving one
        // black column on the left and two on the right; rows behave the same.
        QTest::newRow("odd-margin-truncates") << QSize(10, 10) << QSize(7, 7) << QRect(1, 1, 7, 7);
        // A source larger than the canvas is cut, not scaled. It is white throughout, so this row
        // does not tell which part of it survives.
        QTest::newRow("larger-is-cut") << QSize(20, 20) << QSize(40, 40) << QRect(0, 0, 20, 20);
    }

    void letterbox()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSize, source);
        QFETCH(QRect, covered);
        // With a plain white source each output pixel is either white picture or black bar, which
        // makes the check below exact.
        QImage src(source, QImage::Format_RGB32);
        src.fill(Qt::white);
        // The leading colons are needed: inside the class the plain name means this test slot, not
        // the function under test.
        const QImage out = ::letterbox(canvas.width(), canvas.height(), src);
        QCOMPARE(out.size(), canvas);
        QCOMPARE(out.format(), QImage::Format_RGBA8888);
        // Every pixel is checked, and qRgb sets alpha to 255, so the bars must be opaque black and
        // not merely transparent.
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                QCOMPARE(out.pixel(x, y), covered.contains(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }

    void stillFormats_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // The tolerance is the largest mean channel difference allowed; 0 asks for pixels that
        // match exactly.
        QTest::addColumn<int>("tolerance");
        QTest::newRow("png") << "out.png" << QByteArray("png") << 0;
        QTest::newRow("bmp") << "out.bmp" << QByteArray("bmp") << 0;
        // The reader reports "jpeg" for a .jpg file, so the expected format is not simply the
        // suffix.
        QTest::newRow("jpg") << "out.jpg" << QByteArray("jpeg") << 4;
        // AVIF depends on an image plugin being installed; without it the row is left out instead
        // of failing.
        if (QImageWriter::supportedImageFormats().contains("avif"))
            QTest::newRow("avif") << "out.avif" << QByteArray("avif") << 6;
        // The suffix must be recognised whatever its case, or this name would be refused as an
        // unknown format.
        QTest::newRow("upper-case-suffix") << "OUT.PNG" << QByteArray("png") << 0;
    }

    void stillFormats()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(int, tolerance);
        const QImage img = picture(64, 48);
        IQImageSavingHelper helper;
        QVERIFY(helper.save(img, path(name)));
        QImageReader reader(path(name));
        // The format is taken from what the reader finds in the file, so a file whose contents do
        // not match its suffix is caught here.
        QCOMPARE(reader.format(), format);
        const QImage back = reader.read();
        QCOMPARE(back.size(), img.size());
        // Lossless formats are held to the worst pixel, where one wrong value fails the row. Lossy
        // ones are judged by the mean, because single pixels at the edges may stray further than
        // the tolerance.
        if (tolerance == 0)
            QCOMPARE(maxChannelDiff(back, img), 0);
        else
            QVERIFY2(meanChannelDiff(back, img) <= tolerance, qPrintable(QString::number(meanChannelDiff(back, img))));
    }

    void jpegQualityAndAuthor()
    {
        const QImage img = picture(128, 128);
        // The copy shares its pixels until the first setPixel detaches it, so img stays the plain
        // picture used for the PNG below.
        QImage noisy = img;
        // The remainders make neighbouring pixels jump, which gives JPEG plenty of detail to
        // discard. On a nearly flat picture the two qualities would differ far less in size.
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x)
                noisy.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
        IQImageSavingHelper low;
        low.quality = 10;
        IQImageSavingHelper high;
        high.quality = 95;
        QVERIFY(low.save(noisy, path("low.jpg")));
        QVERIFY(high.save(noisy, path("high.jpg")));
        QVERIFY(QFileInfo(path("low.jpg")).size() < QFileInfo(path("high.jpg")).size());

        IQImageSavingHelper png;
        // The text goes in through the helper and must come back under the key "Author".
        png.text = QStringLiteral("Someone");
        QVERIFY(png.save(img, path("author.png")));
        QCOMPARE(QImageReader(path("author.png")).text("Author"), QString("Someone"));
    }

    void pngAsSmallAsDefault_data()
    {
        QTest::addColumn<bool>("encoded");
        QTest::newRow("written") << false;
        QTest::newRow("encoded-ahead") << true;
    }

    void pngAsSmallAsDefault()
    {
        // PNG is lossless: the JPEG quality the options carry must not reach its writer, which
        // would store the pixels almost uncompressed.
        QFETCH(bool, encoded);
        QImage img(256, 192, QImage::Format_RGB32);
        // A smooth but varied picture that PNG compresses well. Its raw pixels take 256 * 192 * 3
        // = 147456 bytes, so a writer that barely compressed would stand out clearly.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x, (x + y) / 2, (x * y / 64) % 256));
        QByteArray plain;
        {
            // The yardstick is Qt's own PNG writer with no quality set. The inner scope ends the
            // buffer before the bytes are measured.
            QBuffer buffer(&plain);
            QVERIFY(buffer.open(QIODevice::WriteOnly));
            QVERIFY(QImageWriter(&buffer, "png").write(img));
        }
        IQStillWriter writer;
        writer.format = IQOutputFormat::Png;
        writer.jpegQuality = 90;
        QByteArray bytes;
        // Encoding into memory and writing to a file are separate entry points, and each must keep
        // the JPEG quality away from the PNG writer.
        if (encoded) {
            QVERIFY(writer.encode(img, "png", &bytes));
        } else {
            QVERIFY(writer.write(img, path("compressed.png")));
            bytes = readAll(path("compressed.png"));
        }
        // The 64 bytes of slack allow for a small difference in the file's extras, and are tiny
        // beside what lost compression would add.
        QVERIFY2(bytes.size() <= plain.size() + 64,
                 qPrintable(QStringLiteral("%1 > %2").arg(bytes.size()).arg(plain.size())));
        QCOMPARE(maxChannelDiff(QImage::fromData(bytes, "png"), img), 0);
    }

    void tiff_data()
    {
        QTest::addColumn<bool>("compression");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << false << "None";
        QTest::newRow("lzw") << true << "LZW";
    }

    void tiff()
    {
        QFETCH(bool, compression);
        QFETCH(QString, expected);
        const QString target = path(compression ? "lzw.tif" : "plain.tif");
        const QImage img = picture(64, 48);
        QVERIFY(IQTiffSavingHelper::saveTiff(img, target, compression));
        const QImage back(target);
        QCOMPARE(maxChannelDiff(back, img), 0);
        // The pixels read back alike with or without compression, so only the "%C" query,
        // ImageMagick's compression name, shows that the flag took effect.
        QCOMPARE(identify("%C", target), expected);
    }

    // Palette pictures keep their colours and transparency in a TIFF.
    void tiffPalette_data()
    {
        // The format travels as an int and is cast back to QImage::Format in the test.
        QTest::addColumn<int>("format");
        QTest::addColumn<QRgb>("first");
        QTest::addColumn<QRgb>("second");
        QTest::newRow("1-bit-colour") << int(QImage::Format_Mono) << qRgb(255, 0, 0) << qRgb(0, 0, 255);
        QTest::newRow("1-bit-lsb-colour") << int(QImage::Format_MonoLSB) << qRgb(0, 200, 0) << qRgb(250, 250, 0);
        // Here the first palette entry is fully transparent, so its colour cannot be seen and only
        // its alpha is checked.
        QTest::newRow("8-bit-transparent") << int(QImage::Format_Indexed8) << qRgba(0, 0, 0, 0) << qRgb(0, 0, 255);
        QTest::newRow("8-bit-half-alpha") << int(QImage::Format_Indexed8) << qRgba(200, 40, 40, 128) << qRgb(30, 30, 30);
    }

    void tiffPalette()
    {
        QFETCH(int, format);
        QFETCH(QRgb, first);
        QFETCH(QRgb, second);
        QImage img(32, 32, QImage::Format(format));
        img.setColorTable({first, second});
        // Columns 0 to 15 take palette entry 0 and columns 16 to 31 entry 1; setPixel on a palette
        // image expects an index, not a colour.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                img.setPixel(x, y, x < 16 ? 0 : 1);
        for (bool lzw : {false, true}) {
            const QString target = path(QStringLiteral("palette-%1-%2.tif").arg(format).arg(lzw));
            QVERIFY(IQTiffSavingHelper::saveTiff(img, target, lzw));
            // ARGB32 keeps the alpha channel that the comparison helpers above would throw away.
            const QImage back = QImage(target).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(back.size(), img.size());
            // Column 3 lies well inside the half with the first colour and column 28 inside the
            // half with the second.
            const QRgb left = back.pixel(3, 3), right = back.pixel(28, 3);
            QCOMPARE(qAlpha(left), qAlpha(first));
            if (qAlpha(first) == 255 || qAlpha(first) == 128) {
                // A half-transparent colour is compared after multiplying by its alpha, since
                // storing it that way loses low bits. Red 200 at alpha 128 becomes 100, which
                // turns back into about 199, so the plain values could differ although nothing
                // visible changed.
                const QRgb want = qAlpha(first) == 255 ? first : qPremultiply(first);
                const QRgb got = qAlpha(first) == 255 ? left : qPremultiply(left);
                QVERIFY2(qAbs(qRed(got) - qRed(want)) <= 1 && qAbs(qGreen(got) - qGreen(want)) <= 1
                             && qAbs(qBlue(got) - qBlue(want)) <= 1,
                         qPrintable(QString::number(left, 16)));
            }
            QCOMPARE(right, second);
        }
    }

    // A write that fails leaves an existing target as it was, and no temporary file behind.
    void failureKeepsTarget_data()
    {
        QTest::addColumn<QString>("writer");
        // Each name starts with its writer, and the test derives both the target's suffix and the
        // branch to run from it.
        QTest::newRow("image-null") << "image-null";
        QTest::newRow("image-unknown-suffix") << "image-unknown-suffix";
        QTest::newRow("image-avifs-suffix") << "image-avifs-suffix";
        QTest::newRow("tiff-null") << "tiff-null";
        QTest::newRow("gif-no-frames") << "gif-no-frames";
        QTest::newRow("gif-too-large") << "gif-too-large";
        QTest::newRow("gif-still-too-large") << "gif-still-too-large";
    }

    void failureKeepsTarget()
    {
        QFETCH(QString, writer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The suffix has to suit the writer, so that the refusal comes from the fault being
        // tested. "image-null" matches none of the conditions and gets "png".
        const QString suffix = writer.startsWith("gif") ? "gif"
            : writer == "image-unknown-suffix"          ? "xyz"
            : writer == "image-avifs-suffix"            ? "avifs"
            : writer == "tiff-null"                     ? "tif"
                                                        : "png";
        const QString target = dir.filePath("keep." + suffix);
        const QByteArray old("previous contents");
        QVERIFY(writeBytes(target, old));
        // The listing is taken with the old file in place, so an equal listing afterwards means
        // that nothing was added and nothing removed.
        const QStringList before = entries(dir.path());

        // It starts as true so that a row name matching no branch fails the test instead of
        // passing unnoticed.
        bool ok = true;
        if (writer == "image-null") {
            ok = IQImageSavingHelper().save(QImage(), target);
        } else if (writer.startsWith("image-")) {
            // The picture itself is valid here, so only the suffix can be the reason for the
            // refusal.
            ok = IQImageSavingHelper().save(picture(20, 20), target);
        } else if (writer == "tiff-null") {
            ok = IQTiffSavingHelper::saveTiff(QImage(), target, true);
        } else if (writer == "gif-no-frames") {
            IQGifSkiSavingHelper gif;
            // Opening succeeds; it is finish that must refuse a GIF without a single frame.
            QVERIFY(gif.open(32, 32, target, 100));
            ok = gif.finish();
        } else if (writer == "gif-too-large") {
            // A GIF's sides are 16-bit.
            IQGifSkiSavingHelper gif;
            // The largest 16-bit side is 65535, so 65536 is the first size over the limit.
            QVERIFY(!gif.open(65536, 1, target, 100));
            // After a refused open the helper must go on refusing: it takes no frame, and finish
            // reports failure.
            QVERIFY(!gif.addFrame(picture(65536, 1), 100));
            ok = gif.finish();
        } else if (writer == "gif-still-too-large") {
            // The same limit is tried on the height this time, through the call that does
            // everything in one go.
            ok = IQGifSkiSavingHelper::saveGif(picture(1, 65536), target, 100);
        }
        QVERIFY(!ok);
        QCOMPARE(readAll(target), old);
        QCOMPARE(entries(dir.path()), before);
    }

    void writers_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("suffix");
        // The "image" writer is the fallback branch of writeWith, where the suffix alone picks the
        // format.
        QTest::newRow("png") << "image" << "png";
        QTest::newRow("bmp") << "image" << "bmp";
        QTest::newRow("jpg") << "image" << "jpg";
        if (QImageWriter::supportedImageFormats().contains("avif"))
            QTest::newRow("avif") << "image" << "avif";
        QTest::newRow("tiff") << "tiff" << "tif";
        QTest::newRow("tiff-lzw") << "tiff-lzw" << "tif";
        QTest::newRow("gif") << "gif" << "gif";
        QTest::newRow("avifs") << "avifs" << "avifs";
    }

    // The disk fills up part way through the file: the writer fails and the file it was to
    // replace stays byte for byte, with no temporary file left beside it. A small picture fails
    // only in the last flush, a large one on the way.
    void fullDisk_data() { writers_data(); }
    void fullDisk()
    {
        QFETCH(QString, writer);
        QFETCH(QString, suffix);
        for (int side : {64, 400}) {
            // Qt's PNG writer leaks its row table when a write fails part way (not at the end).
            if (suffix == "png" && side > 64)
                continue;
            // Each size gets a fresh disk, because the last write of a round succeeds and replaces
            // the old file.
            tqtest::TinyDisk disk(96);
            if (!disk.isMounted())
                QSKIP("mounting a small file system needs root");
            const QString target = disk.filePath("full." + suffix);
            // Leaves one page free.
            QByteArray old;
            // The pattern repeats only every 251 bytes, so contents that were shortened, shifted
            // or partly overwritten do not compare equal.
            for (int i = 0; i < 94000; ++i)
                old.append(char(i * 31 % 251));
            QVERIFY(writeBytes(target, old));
            const QStringList before = entries(disk.path());

            {
                // The inner scope limits the silence to the write that is meant to fail; warnings
                // from the later, successful write are still reported.
                const QuietWarnings quiet;
                // Noise hardly compresses, so the output outgrows the free space even in the
                // compressing formats.
                QVERIFY2(!writeWith(writer, noise(side, side), target), qPrintable(QString::number(side)));
            }
            QCOMPARE(readAll(target), old);
            QCOMPARE(entries(disk.path()), before);
            // With room for it a small file goes through: the failure came from the disk.
            QVERIFY(writeWith(writer, picture(32, 32), target));
        }
    }

    // A link named like the target is never written through, dangling or not, and whatever it
    // points at stays as it was.
    void linkTargets_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("dangling");
        // Both kinds matter: a link to a file could let its contents be overwritten, and a
        // dangling one could let a new file be created where it points.
        for (bool dangling : {false, true}) {
            const char *kind = dangling ? "dangling" : "to-file";
            QTest::addRow("png-%s", kind) << "image" << "png" << dangling;
            QTest::addRow("tiff-%s", kind) << "tiff" << "tif" << dangling;
            QTest::addRow("gif-%s", kind) << "gif" << "gif" << dangling;
            QTest::addRow("avifs-%s", kind) << "avifs" << "avifs" << dangling;
        }
    }

    void linkTargets()
    {
        QFETCH(QString, writer);
        QFETCH(QString, suffix);
        QFETCH(bool, dangling);
        // The link and what it points at live in separate folders, so each listing shows on its
        // own whether something was written there.
        QTemporaryDir folder, outside;
        const QString pointee = outside.filePath("notes.txt");
        if (!dangling)
            QVERIFY(writeBytes(pointee, "keep me"));
        const QString link = folder.filePath("out." + suffix);
        QVERIFY(QFile::link(pointee, link));

        // The expectation must be set before the write. Qt Test also fails the row if the warning
        // never comes, so the refusal has to happen for this very reason.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^not a file we may replace: ")));
        QVERIFY(!writeWith(writer, picture(32, 32), link));
        // The link itself must survive too, and not be replaced by a regular file.
        QVERIFY(QFileInfo(link).isSymLink());
        // For a dangling link the outside folder must still be empty, which shows that no file was
        // created through it.
        QCOMPARE(entries(outside.path()), dangling ? QStringList() : QStringList{"notes.txt"});
        if (!dangling)
            QCOMPARE(readAll(pointee), QByteArray("keep me"));
        QCOMPARE(entries(folder.path()), QStringList{"out." + suffix});
    }

    void missingFolderWritesNothing()
    {
        const QString folder = path("no-such-folder");
        QVERIFY(!IQImageSavingHelper().save(picture(20, 20), folder + "/a.png"));
        QVERIFY(!IQTiffSavingHelper::saveTiff(picture(20, 20), folder + "/a.tif", false));
        IQGifSkiSavingHelper gif;
        QVERIFY(!gif.open(20, 20, folder + "/a.gif", 90));
        // Refused at open: no frame is taken, so none is quantized for nothing.
        QVERIFY(!gif.addFrame(picture(20, 20), 100));
        QVERIFY(!gif.finish());
        // No writer may create the folder on its own to make the path valid.
        QVERIFY(!QFileInfo::exists(folder));
    }

    void replacesOnSuccess()
    {
        const QString target = path("replace.png");
        // The old contents are not an image, so reading a 16 by 16 picture afterwards is only
        // possible if the file was replaced.
        QVERIFY(writeBytes(target, "old"));
        QVERIFY(IQImageSavingHelper().save(picture(16, 16), target));
        QCOMPARE(QImage(target).size(), QSize(16, 16));
    }

    void gifAnimation()
    {
        // More frames than the writer quantizes at once: they still come out in order.
        constexpr int count = 40;
        // Each frame gets its own hue, from 0 for the first to 39 * 9 = 351 for the last, so a
        // swapped or repeated frame is noticed. Hues must stay below 360, so a larger count would
        // need a smaller step.
        auto colour = [](int i) { return QColor::fromHsv(i * 9, 255, 255).rgb(); };
        const QString target = path("anim.gif");
        IQGifSkiSavingHelper gif;
        QVERIFY(gif.open(100, 100, target, 100));
        for (int i = 0; i < count; ++i) {
            QImage frame(100, 100, QImage::Format_RGB32);
            frame.fill(colour(i));
            QVERIFY(gif.addFrame(frame, 100));
        }
        QCOMPARE(gif.frameCount, count);
        QVERIFY(gif.finish());
        // A successful finish also resets the count, leaving the helper ready for another file.
        QCOMPARE(gif.frameCount, 0);

        QImageReader reader(target);
        QCOMPARE(reader.imageCount(), count);
        // Qt reports -1 for an animation that repeats forever.
        QCOMPARE(reader.loopCount(), -1);
        // Presentation times 0, 0.1, 0.2 s...: every frame but the last lasts 100 ms.
        for (int i = 0; i < count; ++i) {
            const QImage frame = reader.read();
            QCOMPARE(frame.size(), QSize(100, 100));
            QCOMPARE(frame.pixel(50, 50), colour(i));
            // The last frame has no successor whose time would fix its length, so its delay is
            // left unchecked.
            if (i < count - 1)
                QCOMPARE(reader.nextImageDelay(), 100);
        }
    }

    void gifEncodedAsWritten()
    {
        // The batch encodes a GIF into memory and writes the bytes in its turn: the same file.
        const QImage img = picture(120, 80);
        const QString target = path("written.gif");
        QVERIFY(IQGifSkiSavingHelper::saveGif(img, target, 90));
        QByteArray bytes;
        QVERIFY(IQGifSkiSavingHelper::encodeGif(img, 90, &bytes));
        // Equal bytes are possible only if both routes use the same settings and the encoder gives
        // the same result on every run.
        QCOMPARE(bytes, readAll(target));
        // The parentheses are escaped because they would otherwise form a group in the pattern and
        // never match the printed size.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the GIF writer refused: QSize\\(65536, 1\\)$")));
        QVERIFY(!IQGifSkiSavingHelper::encodeGif(picture(65536, 1), 90, &bytes));
    }

    // Frames of another size are scaled to the canvas width and centred on black.
    void gifOddFrames_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("top");    // first covered row
        QTest::addColumn<int>("bottom"); // last covered row
        // Scaling 200x100 to a width of 100 gives 100x50, so (100 - 50) / 2 = 25 rows stay black
        // above and rows 25 to 74 are covered.
        QTest::newRow("wide-200x100") << QSize(200, 100) << 25 << 74;
        // At a width of 100 this frame becomes 400 rows high, so it fills the canvas and 150 rows
        // are lost at either end.
        QTest::newRow("tall-50x200") << QSize(50, 200) << 0 << 99;
        // Fitted to the width this frame would be 100000 rows high, of which only the middle 100
        // can show.
        QTest::newRow("very-tall-4x4000") << QSize(4, 4000) << 0 << 99;
    }

    void gifOddFrames()
    {
        QFETCH(QSize, frame);
        QFETCH(int, top);
        QFETCH(int, bottom);
        const QString target = path(QStringLiteral("odd-%1x%2.gif").arg(frame.width()).arg(frame.height()));
        // White with a red band across its middle quarter, so the middle rows can be recognised.
        QImage img(frame, QImage::Format_RGB32);
        img.fill(Qt::white);
        // For the 50x200 frame the band covers rows 75 to 124, which after doubling are rows 150
        // to 249: just the part the canvas should show. The painter is a temporary, so it has
        // finished with the image before the frame is used.
        QPainter(&img).fillRect(0, frame.height() * 3 / 8, frame.width(), frame.height() / 4, Qt::red);

        IQGifSkiSavingHelper gif;
        QVERIFY(gif.open(100, 100, target, 100));
        QVERIFY(gif.addFrame(img, 100));
        QVERIFY(gif.finish());
        const QImage back = QImage(target).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(back.size(), QSize(100, 100));
        // The limit of 20 leaves room for colour rounding, while the white and red of the frame
        // stay far above it in at least one channel.
        auto isBlack = [](QRgb p) { return qRed(p) < 20 && qGreen(p) < 20 && qBlue(p) < 20; };
        for (int y = 0; y < 100; ++y)
            QCOMPARE(isBlack(back.pixel(50, y)), y < top || y > bottom);
        // Only the two tall frames are cut. Had their top been kept instead of their middle, this
        // pixel would be white.
        if (frame.height() > frame.width() * 2)
            QVERIFY(qRed(back.pixel(50, 50)) > 200 && qGreen(back.pixel(50, 50)) < 60); // the middle shows
    }

    // Converting a file onto itself: the source is read frame by frame while the output is being
    // written to the same path; the source stays whole until the output replaces it.
    void targetIsTheSource()
    {
        const QString target = path("self.gif");
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
        {
            // Noisy frames, so the file is far larger than what the reader buffers ahead.
            IQGifSkiSavingHelper gif;
            QVERIFY(gif.open(200, 200, target, 100));
            // A fixed seed and unsigned arithmetic, which wraps by definition, give the same noise
            // on every run.
            quint32 seed = 1;
            for (const QColor &c : colours) {
                QImage frame(200, 200, QImage::Format_RGB32);
                // The square from 80 to 120 in both directions keeps this plain colour, so each
                // frame can be recognised by its centre despite the noise.
                frame.fill(c);
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 200; ++x)
                        if (qAbs(x - 100) > 20 || qAbs(y - 100) > 20) {
                            seed = seed * 1664525u + 1013904223u;
                            frame.setPixel(x, y, seed >> 8);
                        }
                QVERIFY(gif.addFrame(frame, 50));
            }
            QVERIFY(gif.finish());
        }

        QImageReader reader(target);
        // The first frame is read before the output is opened, so the reader already holds the
        // source file when the writer starts on the same path.
        QImage frame = reader.read();
        QVERIFY(!frame.isNull());
        // Makes sure that the file is too big to have been read ahead in full, since otherwise the
        // later frames would come from memory and prove nothing.
        QVERIFY(QFileInfo(target).size() > 4 * 16384);
        IQGifSkiSavingHelper gif;
        QVERIFY(gif.open(200, 200, target, 100));
        int frames = 0;
        while (!frame.isNull()) {
            // The source's own colours in their own order show that the reader still sees the old
            // file and not the output in progress.
            QCOMPARE(QColor(frame.pixel(100, 100)), colours[frames]);
            QImage mirrored = frame.mirrored(true, false);
            // The white corner is painted after mirroring, so it marks the output's top left and
            // tells the new file from the old one.
            QPainter(&mirrored).fillRect(0, 0, 4, 4, Qt::white);
            QVERIFY(gif.addFrame(mirrored, 50));
            ++frames;
            // Asking canRead first ends the loop with a null image instead of attempting a read
            // past the last frame.
            frame = reader.canRead() ? reader.read() : QImage();
        }
        QCOMPARE(frames, 4);
        QVERIFY(gif.finish());
        QImageReader result(target);
        QCOMPARE(result.imageCount(), 4);
        // Pixel (1, 1) lies inside the 4 by 4 white mark. The threshold of 220 allows for the
        // GIF's limited palette.
        const QRgb corner = result.read().pixel(1, 1);
        QVERIFY(qRed(corner) > 220 && qGreen(corner) > 220 && qBlue(corner) > 220);
    }

    // A GIF helper opened again, or dropped before finish, writes nothing for the file it had.
    void gifDroppedUnfinished()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.gif"), second = dir.filePath("second.gif");
        const QString kept = dir.filePath("kept.gif");
        QVERIFY(writeBytes(kept, "previous contents"));
        {
            IQGifSkiSavingHelper gif;
            QVERIFY(gif.open(32, 32, first, 90));
            QVERIFY(gif.addFrame(picture(32, 32), 100));
            // Opening again without finish gives up the first file along with its frame, so the
            // count starts from 0.
            QVERIFY(gif.open(32, 32, second, 90));
            QCOMPARE(gif.frameCount, 0);
            QVERIFY(gif.addFrame(picture(32, 32), 100));
            QVERIFY(gif.finish());

            // The third file gets a frame but no finish: the helper dies at the end of this scope
            // and must leave the existing file alone.
            QVERIFY(gif.open(32, 32, kept, 90));
            QVERIFY(gif.addFrame(picture(32, 32), 100));
        }
        // The first file never appears, and no temporary files remain from either abandoned one.
        QCOMPARE(entries(dir.path()), (QStringList{"kept.gif", "second.gif"}));
        QCOMPARE(readAll(kept), QByteArray("previous contents"));
        // A count of 2 would mean that the frame meant for the first file had leaked into the
        // second.
        QCOMPARE(QImageReader(second).imageCount(), 1);
    }

    void gifStill()
    {
        const QString target = path("still.gif");
        QVERIFY(IQGifSkiSavingHelper::saveGif(picture(40, 30), target, 90));
        QImageReader reader(target);
        QCOMPARE(reader.imageCount(), 1);
        QCOMPARE(reader.size(), QSize(40, 30));
        QVERIFY(!IQGifSkiSavingHelper::saveGif(QImage(), path("null.gif"), 90));
        QVERIFY(!QFile::exists(path("null.gif")));
    }

    void colourProfile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("space"); // a QColorSpace::NamedColorSpace, or 0 for none
        QTest::addColumn<bool>("kept"); // whether the file carries the profile
        const int p3 = QColorSpace::DisplayP3, adobe = QColorSpace::AdobeRgb, srgb = QColorSpace::SRgb;
        // These writers keep no profile, so each is tried with two spaces whose colours have to be
        // converted.
        for (const char *writer : {"bmp", "bmp-encoded", "gif", "gif-animation", "gif-animation-writer"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1-display-p3").arg(writer))) << writer << p3 << false;
            QTest::newRow(qPrintable(QStringLiteral("%1-adobe-rgb").arg(writer))) << writer << adobe << false;
        }
        // An sRGB source already has the numbers such a file should hold, so conversion must leave
        // it unchanged.
        QTest::newRow("bmp-srgb") << "bmp" << srgb << false;
        // Without a colour space there is nothing to convert from, and the pixels must pass
        // through as they are.
        QTest::newRow("bmp-no-space") << "bmp" << 0 << false;
        QTest::newRow("gif-no-space") << "gif" << 0 << false;
        QTest::newRow("png-display-p3") << "png" << p3 << true;
        QTest::newRow("jpg-adobe-rgb") << "jpg" << adobe << true;
        QTest::newRow("tif-display-p3") << "tif" << p3 << true;
    }

    void colourProfile()
    {
        // A format that keeps no profile gets the colours the source shows in a colour-managed
        // viewer: its pixels in sRGB. One that keeps it gets the pixels as they are, and it.
        QFETCH(QString, writer);
        QFETCH(int, space);
        QFETCH(bool, kept);
        QImage source = picture(40, 30);
        // Setting the space only tags the picture: the numbers stay the same but now stand for
        // other colours.
        if (space)
            source.setColorSpace(QColorSpace(QColorSpace::NamedColorSpace(space)));
        // The copy is converted, so its numbers change while the colours they stand for remain; it
        // is the expected result for formats without a profile.
        QImage shown = source;
        if (space)
            shown.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
        // The spaces differ from sRGB by more than any writer's rounding.
        QVERIFY(space == 0 || space == QColorSpace::SRgb || maxChannelDiff(source, shown) > 10);

        IQStillWriter still;
        // The part before the first dash is the suffix, so "gif-animation-writer" gives "gif".
        const QString suffix = writer.section('-', 0, 0);
        still.format = outputFormatFromSuffix(suffix);
        still.jpegQuality = 100;
        const QString target = path("profile." + suffix);
        // Several rows share a name such as profile.gif, so an earlier row's result must not be
        // there to be read by mistake.
        QFile::remove(target);
        QList<QImage> back;
        if (writer == "bmp-encoded") {
            QByteArray bytes;
            QVERIFY(still.encode(source, "bmp", &bytes));
            back << QImage::fromData(bytes, "bmp");
        } else if (writer == "gif-animation") {
            IQGifSkiSavingHelper gif;
            QVERIFY(gif.open(40, 30, target, 100));
            // The frame is added with its profile still attached, so the conversion has to happen
            // inside the helper.
            QVERIFY(gif.addFrame(source, 100));
            // Of another size, so it is fitted to the canvas too.
            QVERIFY(gif.addFrame(source.scaled(80, 60), 100));
            QVERIFY(gif.finish());
            QImageReader reader(target);
            for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
                back << frame;
            QCOMPARE(back.size(), 2);
        } else if (writer == "gif-animation-writer") {
            // The batch's and the export's way, pages of two sizes in the profile's space.
            const QString pages = path("profile-pages.tif");
            QVERIFY(writeBytes(pages, tqtest::mixedTiff({picture(40, 30), picture(80, 60)})));
            // Gives a page the source's colour space without touching its pixels, so the pages
            // reach the writer just as the tagged source does.
            const auto tagged = [&source](const QImage &frame) {
                QImage copy = frame;
                copy.setColorSpace(source.colorSpace());
                return copy;
            };
            IQFrameReader reader;
            QVERIFY(reader.open(pages));
            IQAnimationWriter animation;
            animation.quality = 100;
            animation.convert = tagged;
            // The first page is passed in ready-made and so is tagged here, while the convert hook
            // is set to do the same for the pages that the writer reads itself.
            QCOMPARE(animation.write(reader, tagged(reader.read(0)), reader.imageCount(), target),
                     IQAnimationWriter::Written);
            QImageReader gif(target);
            for (QImage frame = gif.read(); !frame.isNull(); frame = gif.read())
                back << frame;
            QCOMPARE(back.size(), 2);
        } else {
            QVERIFY(still.write(source, target));
            back << QImage(target);
        }
        for (const QImage &image : back) {
            QVERIFY(!image.isNull());
            if (kept)
                QCOMPARE(image.colorSpace(), source.colorSpace());
            else
                QVERIFY(!image.colorSpace().isValid() || image.colorSpace() == QColorSpace(QColorSpace::SRgb));
            // A kept profile goes with untouched pixels, a dropped one with converted pixels.
            // Mixing the two would show wrong colours in a viewer.
            const QImage &expected = kept ? source : shown;
            // JPEG's halved chroma blurs the edges between the quadrants: its mean is taken.
            const double diff = suffix == "jpg" ? meanChannelDiff(image, expected) : maxChannelDiff(image, expected);
            QVERIFY2(diff <= (suffix == "jpg" ? 6 : 3), qPrintable(QString::number(diff)));
        }
    }
};

// The guiless main needs no display: these tests paint into images and draw no text, so a core
// application is enough.
QTEST_GUILESS_MAIN(TestSaving)
#include "tst_saving.moc"
