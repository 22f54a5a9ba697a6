/*
 * Runs IQExportThread against small generated images and checks the files it leaves, the signals
 * it sends and the reason it gives on failure. initTestCase fills one shared folder with a still,
 * animations and damaged sources, checking that the damaged ones fail in the intended way; the
 * tests then only read from it and write to temporary folders of their own. Most of them go
 * through runExport, which starts the worker, waits for its end and hands back what the signals
 * carried, and then read the written files back. In the mode and format numbers passed as plain
 * ints, 0, 1 and 2 are CurrentFrame, AllFrames and Animation, while 0, 1, 4, 5, 6 and 7 are Jpg,
 * Png, Gif, Webp, Avif and Avifs.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <limits>
#include <memory>

#include "core/model/IQImageFile.h"
#include "core/codecs/gif/gifski.h"
#include "core/convert/IQAvifsSavingHelper.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQExportThread.h"
#include "core/convert/IQImageBuffer.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQSavingHelper.h"
#include "tests/common/HugeScreenGif.h"
#include "tests/common/PagedTiff.h"
#include "tests/common/PlainSettings.h"
#include "tests/common/StarvedBuffers.h"
#include "tests/common/TransparentAnimations.h"
#include "tests/common/FailOnWarnings.h"

namespace {
// Frame i of a generated animation has colour i % 4, so a frame's colour tells its place in the
// source. A swapped, repeated or missing frame therefore shows up as a wrong colour and not just
// as a wrong count.
const QColor kFrameColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// The white quarter makes the image asymmetric, so a test can tell a turn from a mere change of
// size. For 40 x 30 it covers x 0 to 19 and y 0 to 14, which is why the tests sample (5, 5) for
// white and (30, 25) for the colour.
QImage picture(int w, int h, QColor color)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::white); // marks the top-left corner
    return img;
}

// RGBA8888 fixes the byte order in memory as red, green, blue, alpha on any platform. writeGif
// hands these bytes straight to the encoder as RGBA, so another 32-bit format here would swap
// channels.
QImage solid(int w, int h, QColor color)
{
    QImage img(w, h, QImage::Format_RGBA8888);
    img.fill(color);
    return img;
}

// An animated GIF of solid frames through our own encoder.
bool writeGif(const QString &path, int frames, int w, int h)
{
    GifskiSettings s{};
    s.width = uint32_t(w);
    s.height = uint32_t(h);
    s.quality = 90;
    gifski *g = gifski_new(&s);
    // The output has to be set before the first frame is added, since the encoder writes while
    // frames come in.
    if (!g || gifski_set_file_output(g, QFile::encodeName(path).constData()) != GIFSKI_OK)
        return false;
    for (int i = 0; i < frames; ++i) {
        const QImage img = solid(w, h, kFrameColors[i % 4]);
        // The stride is taken from the image because a QImage row may be padded. The last argument
        // is the time in seconds at which the frame appears, so i * 0.1 puts frames 100 ms apart;
        // this differs on purpose from the 150 ms that optionsFor asks for.
        if (gifski_add_frame_rgba_stride(g, uint32_t(i), uint32_t(w), uint32_t(h), uint32_t(img.bytesPerLine()),
                                         img.constBits(), i * 0.1)
            != GIFSKI_OK)
            return false;
    }
    // Finishing waits for the encoder to write the rest of the file and releases the handle, so g
    // must not be used afterwards. Errors that arise late in the encoding surface only in this
    // result.
    return gifski_finish(g) == GIFSKI_OK;
}

// Uses the program's own sequence writer in the order it needs: open, one addFrame for each image,
// then finish. A failure at any of these steps ends the helper early and fails initTestCase.
bool writeAvifs(const QString &path, int frames, int w, int h)
{
    IQAvifsSavingHelper avifs;
    if (!avifs.open(path, 90))
        return false;
    for (int i = 0; i < frames; ++i) {
        if (!avifs.addFrame(solid(w, h, kFrameColors[i % 4]), 100, 90))
            return false;
    }
    return avifs.finish();
}

// An animated PNG whose frames after the first cover only the middle of the canvas.
bool writeApng(const QString &path, int frames, int w, int h)
{
    QList<tqtest::ApngFrame> list;
    for (int i = 0; i < frames; ++i) {
        // With a 32 x 24 canvas the later frames are 16 x 12 and sit at (8, 6), so they cover x 8
        // to 23 and y 6 to 17. The tests sample (16, 12), which lies inside that area; the border
        // still shows the red first frame, so a reader has to compose the frames.
        const QImage img = solid(i == 0 ? w : w / 2, i == 0 ? h : h / 2, kFrameColors[i % 4]);
        list.append({img, i == 0 ? QPoint() : QPoint(w / 4, h / 4), 1, 10, 0, 0});
    }
    QFile f(path);
    const QByteArray bytes = tqtest::writeApng(list);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Overwrites the compressed data of one image of a GIF (from 0), leaving its structure intact,
// so the reader still counts every frame but cannot decode them all.
bool spoilGifFrame(const QString &path, int frame)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    QByteArray d = f.readAll();
    // Reading past the end gives 0, which also ends a chain of data blocks, so a truncated file
    // stops the walk instead of reading outside the array.
    auto at = [&](qsizetype i) { return i < d.size() ? uchar(d.at(i)) : 0; };
    // Walks GIF data blocks, each a length byte followed by that many bytes, up to the zero length
    // that closes the chain, and returns the position after it. For the bytes 02 aa bb 00 starting
    // at i, one step of 3 reaches the zero and the result is i + 4.
    auto skipBlocks = [&](qsizetype i) {
        while (i < d.size() && at(i))
            i += at(i) + 1;
        return i + 1;
    };
    // The signature takes 6 bytes and the screen descriptor 7, so blocks start at 13 unless a
    // global colour table comes first. Bit 0x80 of byte 10 announces the table and its low three
    // bits give the size: the value 1 means 1 << 2 = 4 colours, or 12 bytes.
    qsizetype i = 13;
    if (at(10) & 0x80)
        i += 3 * (1 << ((at(10) & 7) + 1));
    int seen = 0;
    while (i < d.size()) {
        // 0x21 opens an extension, such as the timing of a frame: its marker and label are two
        // bytes, and data blocks follow. 0x2C opens an image. Other values, including the 0x3B
        // trailer, end the walk with false, so asking for a frame the file does not have fails.
        if (at(i) == 0x21) {
            i = skipBlocks(i + 2);
        } else if (at(i) == 0x2C) {
            // The image descriptor is 10 bytes long with its flags in the last one. A local colour
            // table, sized by the same rule as the global one, may stand between it and the
            // compressed data.
            const uchar flags = at(i + 9);
            i += 10;
            if (flags & 0x80)
                i += 3 * (1 << ((flags & 7) + 1));
            const qsizetype data = i + 1; // after the LZW code size
            const qsizetype end = skipBlocks(data);
            if (seen++ == frame) {
                // data is the first length byte and end - 1 the closing zero; both stay as they
                // are and only what lies between is overwritten. The walk over the blocks thus
                // still finds the next image, while the LZW codes of this one become nonsense.
                for (qsizetype k = data + 1; k < end - 1; ++k)
                    d[k] = char(0xff);
                // readAll left the position at the end, so without the seek the changed copy would
                // be appended. The length does not change, hence no truncation is needed.
                f.seek(0);
                return f.write(d) == d.size();
            }
            i = end;
        } else {
            return false;
        }
    }
    return false;
}

// A file that cannot be opened gives the same empty result as an empty file. A comparison of two
// results therefore proves something only when one side is known to have content.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden files are listed too, so a temporary file left behind by an export makes the comparison
// fail even if its name starts with a dot. The order is by name, and the expected lists have to be
// written in that order.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

using tqtest::plainSettings;

// Sets only what nearly all tests need. The quality fields and applySettings keep the defaults of
// IQExportOptions, so a test that depends on them either sets them itself or relies on those
// defaults.
IQExportOptions optionsFor(int mode, int format, const QString &folder, const QString &name = "out")
{
    IQExportOptions o;
    o.mode = mode;
    o.format = format;
    o.outputFolder = folder;
    o.name = name;
    // Not the 100 ms spacing that writeGif gives its frames, so that animation() can tell the
    // requested delay from one carried over from the source.
    o.frameDelay = 150;
    return o;
}

// What one export reported through its signals. finished counts the saveFinished signals, so a
// test can notice a missing or a doubled one; saving holds the frame numbers in the order they
// came, counted from 1.
struct ExportRun {
    QList<int> saving;
    int finished = 0;
    IQImageFile *file = nullptr;
    QString path;
    bool ok = false;
    QString reason;
};

// Runs one export to its end and returns what it reported. The settings and the file only have to
// outlive this call, because the thread object is local and has ended before the function returns.
ExportRun runExport(IQImageFile *file, IQConvertSettings *settings, const QImage &image, const IQExportOptions &o)
{
    IQExportThread thread(file, settings, image, o);
    ExportRun run;
    // A direct connection runs the lambda in the worker as it emits. A queued one would need an
    // event loop in this thread, which is blocked in wait() below, and run would stay empty.
    // Writing to run without a lock works because this thread touches it only after wait() has
    // returned.
    QObject::connect(&thread, &IQExportThread::saving, &thread, [&](int index) { run.saving << index; },
                     Qt::DirectConnection);
    QObject::connect(&thread, &IQExportThread::saveFinished, &thread,
                     [&](IQImageFile *f, const QString &path, bool ok, const QString &reason) {
                         ++run.finished;
                         run.file = f;
                         run.path = path;
                         run.ok = ok;
                         run.reason = reason;
                     },
                     Qt::DirectConnection);
    thread.start();
    // Two minutes is a limit for a hang, not an expected duration. The process is aborted because
    // returning would destroy a QThread that is still running and leave the lambdas with
    // references to a dead run.
    if (!thread.wait(120000))
        qFatal("export did not end");
    return run;
}

// Every frame of a file, in order.
QList<QImage> frames(const QString &path, QList<int> *delays = nullptr)
{
    QImageReader reader(path);
    QList<QImage> list;
    // A reader that cannot tell its image count returns 0 or less, but one image may still be
    // there, so at least one read is tried.
    const int count = qMax(1, reader.imageCount());
    for (int k = 0; k < count; ++k) {
        const QImage img = reader.read();
        // Stops at the first frame that does not decode, so the length of the list is the number
        // of frames readable without a gap. Callers compare it with the expected count to detect a
        // damaged output.
        if (img.isNull())
            break;
        // Asked after the read, when the reader reports how long the frame just read is to be
        // shown. The list of delays therefore keeps the same length and order as the list of
        // images.
        if (delays)
            delays->append(reader.nextImageDelay());
        list << img;
    }
    return list;
}

// Compares channel by channel and ignores alpha. The tolerance absorbs what lossy codecs and GIF
// palettes do to a flat colour; 40 is still far below the distance of 255 between pure red, green
// and blue in a channel.
bool near(QColor a, QColor b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}
} // namespace

// The slots ending in _data supply the rows for the test of the same name, and Qt Test finds both
// by name through the private slots. The members are filled in initTestCase and only read after
// that, so the tests do not depend on their order.
class TstExportThread : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each of its rows. A test that provokes a
    // warning on purpose therefore has to announce it with ignoreMessage, and an announced message
    // that never comes fails the test as well.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void currentFrame_data();
    void currentFrame();
    void qualityPerFormat_data();
    void qualityPerFormat();
    void allFrames_data();
    void allFrames();
    void allFramesKeepsOtherFiles();
    void animation_data();
    void animation();
    void transparentAnimation_data();
    void transparentAnimation();
    void writesNothing_data();
    void writesNothing();
    void fileCopiedWhenMade();
    void mixedPages_data();
    void mixedPages();
    void cutShort_data();
    void cutShort();
    void replacesOnlyOnSuccess();
    void applySettings_data();
    void applySettings();
    void finishedQueuedToGuiThread();
    void refusesUnsafe_data();
    void refusesUnsafe();
    void settingsAreCopied();
    void failureNamesItsReason_data();
    void failureNamesItsReason();

private:
    QString in(const QString &name) const { return m_in.filePath(name); }
    // The folder with the shared sources, removed together with the test object. Tests must not
    // write into it, since later ones read the same files.
    QTemporaryDir m_in;
    int m_brokenReadable = 0; // frames of broken.gif that decode before the first that does not
    QList<int> m_brokenFrames; // every frame of broken.gif that decodes
};

void TstExportThread::initTestCase()
{
    QVERIFY(m_in.isValid());
    QVERIFY(picture(64, 48, Qt::red).save(in("still.png")));
    QVERIFY(writeGif(in("anim.gif"), 3, 32, 24));
    QVERIFY(writeAvifs(in("anim.avifs"), 3, 32, 24));
    QVERIFY(writeApng(in("moving.png"), 3, 32, 24));
    QVERIFY(writeGif(in("broken.gif"), 3, 32, 24));
    QVERIFY(spoilGifFrame(in("broken.gif"), 1));
    // The reader still counts three frames but gives up before the last one.
    QImageReader check(in("broken.gif"));
    // The count must survive the damage, because the tests are about a file that promises more
    // frames than it yields. If the reader itself noticed the damage and counted fewer, they would
    // pass without testing that.
    QCOMPARE(check.imageCount(), 3);
    QVERIFY(!check.read().isNull());
    // The first frame was read just above, so counting starts at 1 and goes on to the first
    // failure. The check that the result is below 3 proves that the reader really gives up; a
    // decoder that tolerated the damage would make the broken-file tests pointless.
    m_brokenReadable = 1;
    while (m_brokenReadable < 3 && !check.read().isNull())
        ++m_brokenReadable;
    QVERIFY(m_brokenReadable < 3);
    // A second reader starts at the first frame again and is asked three times even if one read
    // fails. m_brokenReadable stops at the first failure while this list does not, so the two may
    // differ if a frame after the bad one decodes.
    QImageReader again(in("broken.gif"));
    for (int k = 0; k < 3; ++k) {
        if (!again.read().isNull())
            m_brokenFrames << k;
    }

    QFile tiff(in("pages.tif"));
    QVERIFY(tiff.open(QIODevice::WriteOnly));
    // The middle page claims 20000 x 20000 pixels: refused before decoding, the last one still reads.
    tiff.write(tqtest::pagedTiff({QSize(32, 24), QSize(20000, 20000), QSize(32, 24)}, 32, 24));
    tiff.close();
    QImageReader pages(in("pages.tif"));
    QCOMPARE(pages.imageCount(), 3);
    // Jumping and asking for the size uses only the page's header. It proves that the oversized
    // page is reachable and keeps its claimed size, so a later refusal comes from that size and
    // not from a malformed file.
    QVERIFY(pages.jumpToImage(1));
    QCOMPARE(pages.size(), QSize(20000, 20000));
}

// readFormat is the name under which Qt reports the format, and for jpg and tif it is not the file
// extension.
void TstExportThread::currentFrame_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("readFormat");
    QTest::newRow("jpg") << int(IQOutputFormat::Jpg) << "out.jpg" << QByteArray("jpeg");
    QTest::newRow("png") << int(IQOutputFormat::Png) << "out.png" << QByteArray("png");
    QTest::newRow("bmp") << int(IQOutputFormat::Bmp) << "out.bmp" << QByteArray("bmp");
    QTest::newRow("tif") << int(IQOutputFormat::Tif) << "out.tif" << QByteArray("tiff");
    QTest::newRow("gif") << int(IQOutputFormat::Gif) << "out.gif" << QByteArray("gif");
    QTest::newRow("webp") << int(IQOutputFormat::Webp) << "out.webp" << QByteArray("webp");
    QTest::newRow("avif") << int(IQOutputFormat::Avif) << "out.avif" << QByteArray("avif");
}

void TstExportThread::currentFrame()
{
    QFETCH(int, format);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, readFormat);
    QTemporaryDir out;
    IQImageFile file(in("anim.gif"));
    IQConvertSettings s = plainSettings();
    // The shown frame is what is written, not the file's first frame.
    const QImage shown = picture(40, 30, Qt::blue);
    const ExportRun r = runExport(&file, &s, shown, optionsFor(0, format, out.path()));
    QCOMPARE(r.finished, 1);
    // The pointer given to the thread must come back unchanged, since a receiver has only this to
    // tell which record an answer belongs to.
    QCOMPARE(r.file, &file);
    QVERIFY(r.ok);
    QCOMPARE(r.path, out.filePath(fileName));
    QCOMPARE(r.saving, QList<int>{1});
    QCOMPARE(listing(out.path()), QStringList{fileName});
    QImageReader reader(r.path);
    QCOMPARE(reader.format(), readFormat);
    const QImage written = reader.read();
    QCOMPARE(written.size(), QSize(40, 30));
    QVERIFY(near(written.pixelColor(30, 25), Qt::blue, 40));
    QVERIFY(near(written.pixelColor(5, 5), Qt::white, 40));
}

// The quality of each row differs from 95, the value of the decoys in the test. An export that
// used the wrong field would produce other bytes than the reference.
void TstExportThread::qualityPerFormat_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QStringList>("outputs");
    QTest::newRow("frame-avif-uses-avifQuality")
        << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Avif) << 50 << QStringList{"out.avif"};
    QTest::newRow("frame-jpg-uses-jpegQuality")
        << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Jpg) << 30 << QStringList{"out.jpg"};
    QTest::newRow("frame-webp-uses-webpQuality")
        << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Webp) << 40 << QStringList{"out.webp"};
    QTest::newRow("frames-avif-uses-avifQuality")
        << int(IQExportThread::AllFrames) << int(IQOutputFormat::Avif) << 50
        << QStringList{"out_1.avif", "out_2.avif", "out_3.avif"};
}

void TstExportThread::qualityPerFormat()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(int, quality);
    QFETCH(QStringList, outputs);
    QTemporaryDir out;
    QTemporaryDir ref;
    IQImageFile file(in("anim.avifs"));
    IQConvertSettings s = plainSettings();
    IQExportOptions o = optionsFor(mode, format, out.path());
    // Only the field of the chosen format may reach the writer; the others hold decoys.
    o.jpegQuality = format == 0 ? quality : 95;
    o.webpQuality = format == 5 ? quality : 95;
    o.avifQuality = format == 6 ? quality : 95;
    o.applySettings = false; // frames as read, so the bytes can be compared with a direct save
    const QImage shown = picture(40, 30, Qt::green);
    const ExportRun r = runExport(&file, &s, shown, o);
    QVERIFY(r.ok);
    QCOMPARE(listing(out.path()), outputs);

    // The reference is made by saving the same pixels directly with IQImageSavingHelper at the
    // expected quality and comparing whole files. This relies on the encoders giving the same
    // bytes for the same input. The reader moves on by one frame with each read, so pass k pairs
    // frame k with output k.
    QImageReader source(in("anim.avifs"));
    for (int k = 0; k < outputs.size(); ++k) {
        const QImage frame = mode == 0 ? shown : source.read();
        IQImageSavingHelper helper;
        helper.quality = quality;
        const QString expected = ref.filePath(outputs.at(k));
        QVERIFY(helper.save(frame, expected));
        QCOMPARE(fileBytes(out.filePath(outputs.at(k))), fileBytes(expected));
    }
}

// Numbers start at 1 in the file names as in the saving signals, and a source with a single image
// gets the suffix _1 too.
void TstExportThread::allFrames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QList<int>>("saving");
    QTest::newRow("still-one-file")
        << "still.png" << int(IQOutputFormat::Png) << QStringList{"out_1.png"} << QList<int>{1};
    QTest::newRow("gif-to-png")
        << "anim.gif" << int(IQOutputFormat::Png) << QStringList{"out_1.png", "out_2.png", "out_3.png"}
        << QList<int>{1, 2, 3};
    QTest::newRow("gif-to-one-frame-gifs")
        << "anim.gif" << int(IQOutputFormat::Gif) << QStringList{"out_1.gif", "out_2.gif", "out_3.gif"}
        << QList<int>{1, 2, 3};
    QTest::newRow("avifs-to-jpg")
        << "anim.avifs" << int(IQOutputFormat::Jpg) << QStringList{"out_1.jpg", "out_2.jpg", "out_3.jpg"}
        << QList<int>{1, 2, 3};
    QTest::newRow("avifs-to-tif")
        << "anim.avifs" << int(IQOutputFormat::Tif) << QStringList{"out_1.tif", "out_2.tif", "out_3.tif"}
        << QList<int>{1, 2, 3};
    QTest::newRow("apng-to-png")
        << "moving.png" << int(IQOutputFormat::Png) << QStringList{"out_1.png", "out_2.png", "out_3.png"}
        << QList<int>{1, 2, 3};
}

void TstExportThread::allFrames()
{
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(QStringList, outputs);
    QFETCH(QList<int>, saving);
    QTemporaryDir out;
    IQImageFile file(in(source));
    IQConvertSettings s = plainSettings();
    // No shown image is passed: in this mode the frames come from the source file, so a null
    // QImage must not make the export fail.
    const ExportRun r = runExport(&file, &s, QImage(), optionsFor(1, format, out.path()));
    QCOMPARE(r.finished, 1);
    QVERIFY(r.ok);
    QCOMPARE(r.saving, saving);
    // With several files written, the path reported at the end is that of the last one.
    QCOMPARE(r.path, out.filePath(outputs.last()));
    QCOMPARE(listing(out.path()), outputs);
    for (int k = 0; k < outputs.size(); ++k) {
        const QList<QImage> written = frames(out.filePath(outputs.at(k)));
        QCOMPARE(written.size(), 1);
        // The still is left out because (16, 12) lies in its white quarter, which for 64 x 48
        // reaches to x 31 and y 23. For the animations this point is inside the smaller APNG
        // frames as well.
        if (source != "still.png")
            QVERIFY2(near(written.first().pixelColor(16, 12), kFrameColors[k], 40), qPrintable(outputs.at(k)));
    }
}

void TstExportThread::allFramesKeepsOtherFiles()
{
    // The export dialog asks only about out.png; frame files already in the folder are kept.
    QTemporaryDir out;
    QVERIFY(solid(20, 20, Qt::black).save(out.filePath("out_2.png")));
    const QByteArray before = fileBytes(out.filePath("out_2.png"));
    IQImageFile file(in("anim.gif"));
    IQConvertSettings s = plainSettings();
    const ExportRun r = runExport(&file, &s, QImage(), optionsFor(1, 1, out.path()));
    QVERIFY(r.ok);
    // Only the taken name gives way: frame 2 goes to out_2_1.png while frames 1 and 3 keep their
    // plain names. The colour check below makes sure that the renamed file holds frame 2 and not
    // another one.
    QCOMPARE(listing(out.path()), (QStringList{"out_1.png", "out_2.png", "out_2_1.png", "out_3.png"}));
    QCOMPARE(fileBytes(out.filePath("out_2.png")), before);
    QVERIFY(near(QImage(out.filePath("out_2_1.png")).pixelColor(16, 12), kFrameColors[1], 40));
}

void TstExportThread::animation_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("frameCount");
    QTest::newRow("gif-to-gif") << "anim.gif" << int(IQOutputFormat::Gif) << "out.gif" << 3;
    QTest::newRow("gif-to-avifs") << "anim.gif" << int(IQOutputFormat::Avifs) << "out.avifs" << 3;
    QTest::newRow("avifs-to-gif") << "anim.avifs" << int(IQOutputFormat::Gif) << "out.gif" << 3;
    QTest::newRow("avifs-to-avifs") << "anim.avifs" << int(IQOutputFormat::Avifs) << "out.avifs" << 3;
    QTest::newRow("apng-to-gif") << "moving.png" << int(IQOutputFormat::Gif) << "out.gif" << 3;
    QTest::newRow("apng-to-avifs") << "moving.png" << int(IQOutputFormat::Avifs) << "out.avifs" << 3;
    QTest::newRow("still-to-gif") << "still.png" << int(IQOutputFormat::Gif) << "out.gif" << 1;
}

// Makes one animated file from each source and checks the number of frames, their order and their
// timing. The composed APNG frames also have to arrive at full canvas content, or the colour in
// the middle would be wrong.
void TstExportThread::animation()
{
    QFETCH(QString, source);
    QFETCH(int, format);
    QFETCH(QString, fileName);
    QFETCH(int, frameCount);
    QTemporaryDir out;
    IQImageFile file(in(source));
    IQConvertSettings s = plainSettings();
    const ExportRun r = runExport(&file, &s, QImage(), optionsFor(2, format, out.path()));
    QCOMPARE(r.finished, 1);
    QVERIFY(r.ok);
    QCOMPARE(r.path, out.filePath(fileName));
    QList<int> expectedSaving;
    for (int n = 1; n <= frameCount; ++n)
        expectedSaving << n;
    QCOMPARE(r.saving, expectedSaving);
    QCOMPARE(listing(out.path()), QStringList{fileName});

    QList<int> delays;
    const QList<QImage> written = frames(r.path, &delays);
    QCOMPARE(written.size(), frameCount);
    for (int k = 0; k < frameCount; ++k) {
        if (source != "still.png")
            QVERIFY2(near(written.at(k).pixelColor(16, 12), kFrameColors[k], 40), qPrintable(QString::number(k)));
        // The requested 150 ms must replace the timing of the source. A file with a single frame
        // has no interval between frames, so its delay is not checked.
        if (frameCount > 1)
            QCOMPARE(delays.at(k), 150);
    }
}

// The counts are above ten because the failure that the test guards against needed more than ten
// transparent frames.
void TstExportThread::transparentAnimation_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("gif-12") << "gif" << 12;
    QTest::newRow("webp-30") << "webp" << 30;
    QTest::newRow("apng-12") << "png" << 12;
}

void TstExportThread::transparentAnimation()
{
    // More than ten transparent frames to an AVIF sequence once aborted the process in the encoder.
    QFETCH(QString, kind);
    QFETCH(int, count);
    QTemporaryDir dir, out;
    const QString source = QDir(dir.path()).filePath("t." + kind);
    QVERIFY(kind == "gif"   ? tqtest::writeTransparentGif(source, count)
            : kind == "png" ? tqtest::writeTransparentApng(source, count)
                            : tqtest::writeTransparentWebp(source, count));
    IQImageFile file(source);
    IQConvertSettings s = plainSettings();
    ExportRun r = runExport(&file, &s, QImage(), optionsFor(2, 7, out.path()));
    QVERIFY(r.ok);
    QCOMPARE(r.saving.size(), count);
    // Compares the transparency of the source with that of the output and returns a description of
    // the first problem, or an empty text if they agree, so the text itself serves as the failure
    // message.
    const QString difference = tqtest::alphaDifference(source, out.filePath("out.avifs"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // And the next export runs.
    IQImageFile next(in("anim.gif"));
    r = runExport(&next, &s, QImage(), optionsFor(2, 7, out.path(), "next"));
    QVERIFY(r.ok);
    QCOMPARE(frames(out.filePath("next.avifs")).size(), 3);
}

// path is the name the export must report although it writes nothing. For frames-as-pdf it is
// out_3.pdf, the name of the last of three frames. It is empty for the unknown mode, where no
// target is ever chosen, and the marker <no folder> makes the test pass an empty folder.
void TstExportThread::writesNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("path");
    QTest::newRow("animation-as-jpg") << int(IQExportThread::Animation) << int(IQOutputFormat::Jpg) << "out.jpg";
    QTest::newRow("animation-as-avif-still")
        << int(IQExportThread::Animation) << int(IQOutputFormat::Avif) << "out.avif";
    QTest::newRow("animation-as-pdf") << int(IQExportThread::Animation) << int(IQOutputFormat::Pdf) << "out.pdf";
    QTest::newRow("frame-as-pdf") << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Pdf) << "out.pdf";
    QTest::newRow("frames-as-pdf") << int(IQExportThread::AllFrames) << int(IQOutputFormat::Pdf) << "out_3.pdf";
    QTest::newRow("unknown-mode") << 5 << int(IQOutputFormat::Jpg) << "";
    QTest::newRow("no-folder") << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Jpg) << "<no folder>";
}

void TstExportThread::writesNothing()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(QString, path);
    QTemporaryDir out;
    IQImageFile file(in("anim.gif"));
    IQConvertSettings s = plainSettings();
    const bool noFolder = path == "<no folder>";
    const QString folder = noFolder ? QString() : out.path();
    const ExportRun r = runExport(&file, &s, picture(40, 30, Qt::blue), optionsFor(mode, format, folder));
    QCOMPARE(r.finished, 1);
    QVERIFY(!r.ok);
    QCOMPARE(r.path, path.isEmpty() || noFolder ? QString() : out.filePath(path));
    QVERIFY(listing(out.path()).isEmpty());
    // An empty folder joined with a slash and the file name would give a path in the root of the
    // file system, so that place is checked too.
    QVERIFY(!QFile::exists("/out.jpg"));
}

void TstExportThread::fileCopiedWhenMade()
{
    // The worker reads nothing through the page's record: it may go while the export runs, and
    // the pointer only comes back in the answer.
    QTemporaryDir out;
    auto record = std::make_unique<IQImageFile>(in("anim.gif"));
    IQImageFile *handed = record.get();
    IQConvertSettings s = plainSettings();
    // The constructor has to take what it needs from the record, because the record is destroyed
    // before start() is called. From then on handed is only compared as an address and must not be
    // dereferenced, neither here nor by a receiver.
    IQExportThread thread(handed, &s, QImage(), optionsFor(2, 4, out.path()));
    IQImageFile *back = nullptr;
    bool ok = false;
    // The lambda leaves out the reason, since Qt lets a slot take fewer arguments than the signal
    // has. It runs in the worker, and back and ok are read only after wait().
    QObject::connect(&thread, &IQExportThread::saveFinished, &thread,
                     [&](IQImageFile *f, const QString &, bool success) {
                         back = f;
                         ok = success;
                     },
                     Qt::DirectConnection);
    record.reset();
    thread.start();
    QVERIFY(thread.wait(120000));
    QVERIFY(ok);
    QCOMPARE(back, handed);
    QCOMPARE(frames(out.filePath("out.gif")).size(), 3);
}

void TstExportThread::mixedPages_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("gif") << int(IQOutputFormat::Gif);
    QTest::newRow("avifs") << int(IQOutputFormat::Avifs);
}

// The export goes into the folder that holds the source; the names mixed.tif and out differ, so
// the source is not overwritten.
void TstExportThread::mixedPages()
{
    // Pages of other forms and sizes (RGB, 16-bit grey, a smaller half-transparent one) are all
    // in the animation; the sequence has alpha since a page's header promises it.
    QFETCH(int, format);
    QTemporaryDir dir;
    QImage grey(40, 30, QImage::Format_Grayscale16);
    grey.fill(QColor(128, 128, 128));
    QImage half(20, 15, QImage::Format_ARGB32);
    half.fill(QColor(0, 0, 255, 128));
    const QString path = dir.filePath("mixed.tif");
    QFile tiff(path);
    QVERIFY(tiff.open(QIODevice::WriteOnly));
    tiff.write(tqtest::mixedTiff({solid(40, 30, Qt::red).convertToFormat(QImage::Format_RGB32), grey, half}));
    tiff.close();
    IQImageFile file(path);
    IQConvertSettings s = plainSettings();
    const ExportRun r = runExport(&file, &s, QImage(), optionsFor(2, format, dir.path()));
    QVERIFY(r.ok);
    QCOMPARE(r.saving, (QList<int>{1, 2, 3}));
    const QList<QImage> written = frames(r.path);
    // The first page sets the size of the animation: the 20 x 15 page must come out as 40 x 30 as
    // well.
    QCOMPARE(written.size(), 3);
    for (const QImage &frame : written)
        QCOMPARE(frame.size(), QSize(40, 30));
    // Checked only for the sequence, because a GIF pixel is either opaque or fully transparent and
    // cannot hold an alpha of 128. The point (20, 15) is the middle of the canvas; a small page
    // left unscaled in the top-left corner would end at (19, 14) and miss it. The opaque first
    // page must keep 255 even though the sequence has an alpha channel.
    if (format == 7) {
        const int a = qAlpha(written.at(2).pixel(20, 15));
        QVERIFY2(qAbs(a - 128) <= 8, qPrintable(QString::number(a)));
        QCOMPARE(qAlpha(written.at(0).pixel(20, 15)), 255);
    }
}

void TstExportThread::cutShort_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    // pages.tif: the middle page is refused, the last one fine.
    QTest::newRow("middle-page-gif") << "pages.tif" << int(IQExportThread::Animation) << int(IQOutputFormat::Gif);
    QTest::newRow("middle-page-avifs") << "pages.tif" << int(IQExportThread::Animation) << int(IQOutputFormat::Avifs);
    QTest::newRow("middle-page-frames") << "pages.tif" << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png);
    // broken.gif: the reader gives up before the last frame.
    QTest::newRow("gif-gives-up-gif") << "broken.gif" << int(IQExportThread::Animation) << int(IQOutputFormat::Gif);
    QTest::newRow("gif-gives-up-avifs") << "broken.gif" << int(IQExportThread::Animation) << int(IQOutputFormat::Avifs);
    QTest::newRow("gif-gives-up-frames") << "broken.gif" << int(IQExportThread::AllFrames) << int(IQOutputFormat::Gif);
}

void TstExportThread::cutShort()
{
    QFETCH(QString, source);
    QFETCH(int, mode);
    QFETCH(int, format);
    QTemporaryDir out;
    IQImageFile file(in(source));
    IQConvertSettings s = plainSettings();
    // Only the animation modes announce a warning, so a warning in the frame-by-frame rows fails
    // the test. The number counts from 1: the refused page of pages.tif is frame 2, and the reader
    // of broken.gif fails at frame 3.
    if (mode == 2) {
        // A GIF goes on past the frame, an AVIF sequence ends before it.
        const QString lost = QStringLiteral("^frame %1 of 3 does not decode, %2: ")
                                 .arg(source == "pages.tif" ? 2 : 3)
                                 .arg(format == 4 ? "left out" : "the animation ends before it");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(lost));
    }
    const ExportRun r = runExport(&file, &s, QImage(), optionsFor(mode, format, out.path()));
    QCOMPARE(r.finished, 1);
    const QStringList left = listing(out.path());
    const QString ext = format == 1 ? "png" : "gif";
    if (mode == 2) {
        // A new file gets what could be read: a GIF leaves out the frames that do not decode, an
        // AVIF sequence ends before the first of them; no temporary file stays.
        const QList<int> decoded = source == "pages.tif" ? QList<int>{0, 2} : m_brokenFrames;
        QList<int> want;
        // A GIF takes all decoded frames. A sequence takes k only while k equals the number taken
        // so far, meaning that nothing is missing before it. For pages.tif the decoded frames are
        // 0 and 2, so the GIF wants both; for the sequence 0 is taken, then 2 is compared with 1
        // and dropped.
        for (int k : decoded) {
            if (format == 4 || k == want.size())
                want << k;
        }
        const QString name = format == 4 ? "out.gif" : "out.avifs";
        QVERIFY(r.ok);
        QCOMPARE(r.path, out.filePath(name));
        QCOMPARE(left, QStringList{name});
        const QList<QImage> written = frames(r.path);
        QCOMPARE(written.size(), want.size());
        // In an animation the signal names the frame's number in the source and is not sent for a
        // frame that is left out. The GIF made from pages.tif therefore reports 1 and 3, not 1 and
        // 2.
        QList<int> saving;
        for (int i = 0; i < want.size(); ++i) {
            saving << want[i] + 1;
            // The spoiled frame of broken.gif decodes to garbage.
            if (source == "pages.tif" || want[i] == 0)
                QVERIFY2(near(written[i].pixelColor(16, 12), kFrameColors[want[i]], 40), qPrintable(QString::number(i)));
        }
        QCOMPARE(r.saving, saving);
        return;
    }
    // Separate files are judged more strictly than a new animation: one missing frame makes the
    // whole export a failure, although the frames that could be read stay on disk.
    QVERIFY(!r.ok);
    if (source == "pages.tif") {
        // The readable frames are written all the same, under their own numbers.
        QCOMPARE(left, (QStringList{"out_1.png", "out_3.png"}));
        // The tolerance is 0 because PNG keeps the pixels exactly. The colour of the third page
        // shows that out_3.png was not filled from an earlier page.
        QVERIFY(near(QImage(out.filePath("out_3.png")).pixelColor(16, 12), kFrameColors[2], 0));
        // Unlike in an animation, the signal is sent for the frame that then fails as well, so the
        // numbers have no gap.
        QCOMPARE(r.saving, (QList<int>{1, 2, 3}));
    } else {
        QCOMPARE(left.size(), m_brokenReadable);
        QCOMPARE(left.first(), "out_1." + ext);
        // The reported path is that of the last frame even though this file was never written, so
        // after a failure a receiver must not assume that the path exists.
        QCOMPARE(r.path, out.filePath("out_3." + ext));
    }
}

// Tests the other half of the rule in cutShort: an incomplete animation is accepted where no file
// exists, but it must not take the place of an existing one. Each format goes through a failed and
// then a successful export onto the same target.
void TstExportThread::replacesOnlyOnSuccess()
{
    // The dialog has asked before out.gif is replaced; a failed export must still keep it.
    QTemporaryDir out;
    IQImageFile broken(in("broken.gif"));
    IQImageFile good(in("anim.gif"));
    IQConvertSettings s = plainSettings();
    for (int format : {4, 7}) {
        const QString target = out.filePath(format == 4 ? "out.gif" : "out.avifs");
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the user's old file");
        old.close();

        const bool gif = format == 4;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(gif ? QStringLiteral("^frame 3 of 3 does not decode, left out: ")
                                                    : QStringLiteral("^frame 3 of 3 does not decode, the animation ends before it: ")));
        // A second warning follows the one about the lost frame, because the finished but
        // incomplete animation is thrown away instead of being moved onto the target.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(gif ? QStringLiteral("^an animation with frames left out does not replace the file there: ")
                                                    : QStringLiteral("^an animation cut short does not replace the file there: ")));
        ExportRun r = runExport(&broken, &s, QImage(), optionsFor(2, format, out.path()));
        QVERIFY(!r.ok);
        QCOMPARE(fileBytes(target), QByteArray("the user's old file"));
        // One file means that the discarded attempt left no temporary file next to the old one.
        QCOMPARE(listing(out.path()).size(), 1);

        // The same target with a complete source must be replaced. This rules out that the old
        // file survived above merely because existing files are never overwritten.
        r = runExport(&good, &s, QImage(), optionsFor(2, format, out.path()));
        QVERIFY(r.ok);
        QCOMPARE(frames(target).size(), 3);
        QCOMPARE(listing(out.path()).size(), 1);
        // Clears the folder so that the count of one file holds in the next pass too, and so that
        // out.png is alone at the end of the test.
        QFile::remove(target);
    }

    const QString still = out.filePath("out.png");
    QFile old(still);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the user's old file");
    old.close();
    ExportRun r = runExport(&good, &s, QImage(), optionsFor(0, 1, out.path()));
    QVERIFY(!r.ok); // nothing to write: the shown frame is null
    QCOMPARE(fileBytes(still), QByteArray("the user's old file"));
    r = runExport(&good, &s, picture(40, 30, Qt::blue), optionsFor(0, 1, out.path()));
    QVERIFY(r.ok);
    QCOMPARE(QImage(still).size(), QSize(40, 30));
    QCOMPARE(listing(out.path()), QStringList{"out.png"});
}

// Each mode runs with and without the settings. Only the applied rows swap the sides, so the size
// alone shows whether the turn took place.
void TstExportThread::applySettings_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("apply");
    QTest::addColumn<QSize>("size");
    // The still is 64 x 48 with a white top-left quarter; a right turn makes it 48 x 64.
    QTest::newRow("frame-applied")
        << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Png) << true << QSize(48, 64);
    QTest::newRow("frame-as-shown")
        << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Png) << false << QSize(64, 48);
    QTest::newRow("frames-applied")
        << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png) << true << QSize(48, 64);
    QTest::newRow("frames-as-read")
        << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png) << false << QSize(64, 48);
    QTest::newRow("animation-applied")
        << int(IQExportThread::Animation) << int(IQOutputFormat::Gif) << true << QSize(48, 64);
    QTest::newRow("animation-as-read")
        << int(IQExportThread::Animation) << int(IQOutputFormat::Gif) << false << QSize(64, 48);
}

void TstExportThread::applySettings()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(bool, apply);
    QFETCH(QSize, size);
    QTemporaryDir out;
    IQImageFile file(in("still.png"));
    IQConvertSettings s = plainSettings();
    s.rotateEnabled = true;
    s.rotation = Rotation::Right;
    IQExportOptions o = optionsFor(mode, format, out.path());
    o.applySettings = apply;
    const ExportRun r = runExport(&file, &s, QImage(in("still.png")), o);
    QVERIFY(r.ok);
    const QImage written(r.path);
    QCOMPARE(written.size(), size);
    // The white quarter moves to the top-right after a right turn.
    const QPoint whiteCorner = apply ? QPoint(size.width() - 4, 4) : QPoint(4, 4);
    QVERIFY(near(written.pixelColor(whiteCorner), Qt::white, 40));
}

// Covers the way the program's window receives the result, which runExport bypasses with its
// direct connections.
void TstExportThread::finishedQueuedToGuiThread()
{
    QTemporaryDir out;
    IQImageFile file(in("anim.gif"));
    IQConvertSettings s = plainSettings();
    IQExportThread thread(&file, &s, QImage(), optionsFor(2, 4, out.path()));
    QList<int> saving;
    IQImageFile *received = nullptr;
    bool ok = false;
    bool onGuiThread = false;
    int finished = 0;
    // The receiver lives in the GUI thread while the worker emits, so the default connection
    // queues these calls. They run only when this thread handles events, which means that the
    // variables are touched by one thread alone.
    connect(&thread, &IQExportThread::saving, this, [&](int i) { saving << i; });
    connect(&thread, &IQExportThread::saveFinished, this, [&](IQImageFile *f, const QString &, bool success) {
        received = f;
        ok = success;
        onGuiThread = QThread::currentThread() == qApp->thread();
        ++finished;
    });
    thread.start();
    // Handles events while it waits. A plain wait() here would block the queued calls and finished
    // would stay 0.
    QTRY_COMPARE_WITH_TIMEOUT(finished, 1, 60000);
    QVERIFY(thread.wait(10000));
    // Delivers what may still be queued after the thread has ended, so that a second saveFinished
    // would be counted before the next check.
    QCoreApplication::processEvents();
    QCOMPARE(finished, 1);
    QCOMPARE(received, &file);
    QVERIFY(ok);
    QVERIFY(onGuiThread);
    QCOMPARE(saving, (QList<int>{1, 2, 3}));
}

// The rows use the name of a source kind, not always a file name: screen, pages and pipe are
// created in the test, while anim.gif comes from the shared folder.
void TstExportThread::refusesUnsafe_data()
{
    // "screen": huge screen GIF; "pages": a TIFF whose 1 x 1 first page hides ten pages of
    // 15000 x 15000; "pipe": a FIFO
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("link"); // a link named like the target, to a file outside
    QTest::newRow("huge-screen-animation")
        << "screen" << int(IQExportThread::Animation) << int(IQOutputFormat::Gif) << "";
    QTest::newRow("huge-screen-frames") << "screen" << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png) << "";
    QTest::newRow("large-pages-gif") << "pages" << int(IQExportThread::Animation) << int(IQOutputFormat::Gif) << "";
    QTest::newRow("large-pages-avifs") << "pages" << int(IQExportThread::Animation) << int(IQOutputFormat::Avifs) << "";
    QTest::newRow("large-pages-frames") << "pages" << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png) << "";
    QTest::newRow("pipe-animation") << "pipe" << int(IQExportThread::Animation) << int(IQOutputFormat::Gif) << "";
    QTest::newRow("pipe-frames") << "pipe" << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png) << "";
    QTest::newRow("link-frame-png")
        << "anim.gif" << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Png) << "out.png";
    QTest::newRow("link-frame-gif")
        << "anim.gif" << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Gif) << "out.gif";
    QTest::newRow("link-animation-gif")
        << "anim.gif" << int(IQExportThread::Animation) << int(IQOutputFormat::Gif) << "out.gif";
    QTest::newRow("link-animation-avifs")
        << "anim.gif" << int(IQExportThread::Animation) << int(IQOutputFormat::Avifs) << "out.avifs";
}

// For sources the point is that the refusal comes before the costly work, and for links that the
// export neither writes through the link nor replaces it.
void TstExportThread::refusesUnsafe()
{
    // A source that would cost minutes or block for ever, or a target that is a link: the
    // export fails, nothing is written and nothing outside the folder changes.
    QFETCH(QString, source);
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(QString, link);
    QTemporaryDir dir, out, outside;
    QString path = in(source);
    if (source == "screen") {
        path = dir.filePath("screen.gif");
        QVERIFY(tqtest::writeHugeScreenGif(path, 5792, 200));
    } else if (source == "pages") {
        path = dir.filePath("pages.tif");
        QList<QSize> pages{QSize(1, 1)};
        // Ten pages of 225 million pixels come to 2.25 billion, about 9 GB at 4 bytes a pixel. A
        // check that looked only at the 1 x 1 first page would let them all through, so the sizes
        // of the later pages have to be read too.
        for (int p = 0; p < 10; ++p)
            pages << QSize(15000, 15000);
        QFile tiff(path);
        QVERIFY(tiff.open(QIODevice::WriteOnly) && tiff.write(tqtest::pagedTiff(pages, 1, 1)) > 0);
    } else if (source == "pipe") {
        path = dir.filePath("pipe.gif");
        // Opening a pipe for reading blocks until someone opens it for writing, and nobody does
        // here. An export that tried to open it would hang until the limit in runExport aborts the
        // process.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    // The file that the link points to lies in a third folder. Its known content and the listing
    // of that folder at the end show whether a write went through the link.
    const QString pointee = outside.filePath("notes.txt");
    QFile note(pointee);
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("outside") == 7);
    note.close();
    if (!link.isEmpty())
        QVERIFY(QFile::link(pointee, out.filePath(link)));

    IQImageFile file(path);
    IQConvertSettings s = plainSettings();
    if (source == "screen")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^too many frames of this size: ")));
    else if (source == "pages")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^frames claim more than the animation budget: ")));
    else if (!link.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^not a file we may replace: ")));
    // An animation with a link as its target gives two warnings: the check of the target speaks
    // first, then the writer that could not be opened because of it. The single frame gives only
    // the first.
    if (!link.isEmpty() && mode == 2) {
        const char *refused = format == 4 ? "^the GIF writer refused: " : "^the AVIF sequence writer refused: ";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromLatin1(refused)));
    }
    const ExportRun r = runExport(&file, &s, picture(40, 30, Qt::blue), optionsFor(mode, format, out.path()));
    QCOMPARE(r.finished, 1);
    QVERIFY(!r.ok);
    // System entries are asked for as well, so that dangling links and special files would show
    // up. The folder must hold nothing but the link placed there before the export.
    QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             link.isEmpty() ? QStringList() : QStringList{link});
    if (!link.isEmpty())
        QVERIFY(QFileInfo(out.filePath(link)).isSymLink());
    QCOMPARE(listing(outside.path()), QStringList{"notes.txt"});
    QCOMPARE(fileBytes(pointee), QByteArray("outside"));
}

// The settings change between the construction and start(), so the result is right only if the
// constructor made the copy. A copy taken at the start of the worker would already see the turn
// switched off and write 64 x 48.
void TstExportThread::settingsAreCopied()
{
    // The page may change its settings while the export runs: the worker has its own copy.
    QTemporaryDir out;
    IQImageFile file(in("still.png"));
    IQConvertSettings s = plainSettings();
    s.rotateEnabled = true;
    s.rotation = Rotation::Right;
    IQExportOptions o = optionsFor(0, 0, out.path());
    o.applySettings = true;
    IQExportThread thread(&file, &s, QImage(in("still.png")), o);
    s.rotateEnabled = false;
    s.text = QStringLiteral("changed");
    // Compares the addresses: the pointer that the worker uses must not be the caller's object.
    QVERIFY(thread.settings != &s);
    bool ok = false;
    QString path;
    QObject::connect(&thread, &IQExportThread::saveFinished, &thread,
                     [&](IQImageFile *, const QString &written, bool success) {
                         ok = success;
                         path = written;
                     },
                     Qt::DirectConnection);
    thread.start();
    QVERIFY(thread.wait(120000));
    QVERIFY(ok);
    QCOMPARE(QImage(path).size(), QSize(48, 64));
}

// An empty reason stands for a successful export, so the last row also checks that success carries
// no leftover text. size matters only for the CurrentFrame rows, since the other modes read their
// frames from the file.
void TstExportThread::failureNamesItsReason_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QString>("reason");
    const QString noMemory = QStringLiteral("There is not enough memory.");
    QTest::newRow("frame-no-memory") << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Jpg) << QSize(40, 30)
                                     << true << noMemory;
    QTest::newRow("frames-no-memory") << int(IQExportThread::AllFrames) << int(IQOutputFormat::Png) << QSize(40, 30)
                                      << true << noMemory;
    QTest::newRow("animation-no-memory") << int(IQExportThread::Animation) << int(IQOutputFormat::Gif)
                                         << QSize(40, 30) << true << noMemory;
    // Wider than an AVIF side may be: the encoder's own words come back.
    QTest::newRow("avif-refused") << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Avif)
                                  << QSize(65536, 1) << false << QStringLiteral("Invalid argument");
    QTest::newRow("written") << int(IQExportThread::CurrentFrame) << int(IQOutputFormat::Avif) << QSize(40, 30)
                             << false << QString();
}

// A failed export says why: the conversion that got no memory, or what the encoder said.
void TstExportThread::failureNamesItsReason()
{
    QFETCH(int, mode);
    QFETCH(int, format);
    QFETCH(QSize, size);
    QFETCH(bool, memory);
    QFETCH(QString, reason);
    QTemporaryDir out;
    IQImageFile file(in("anim.gif"));
    IQConvertSettings s = plainSettings();
    // A turn asks for a buffer, which gets no memory.
    s.rotateEnabled = memory;
    s.rotation = 2;
    // Kept in a named local so that it lives until the end of the test. As an unnamed temporary it
    // would be gone before the export starts.
    const auto restore = tqtest::starvedBuffers(memory);
    const ExportRun r = runExport(&file, &s, picture(size.width(), size.height(), Qt::blue),
                                  optionsFor(mode, format, out.path()));
    QCOMPARE(r.finished, 1);
    QCOMPARE(r.ok, reason.isEmpty());
    QCOMPARE(r.reason, reason);
}

// Supplies a main() with an application object, which the image plugins and the queued signals
// need. The include after it brings in the moc output, required because the class with Q_OBJECT is
// defined in a source file and not in a header.
QTEST_MAIN(TstExportThread)
#include "tst_exportthread.moc"
