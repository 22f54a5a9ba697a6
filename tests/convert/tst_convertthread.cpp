/*
 * Runs IQConvertThread over small generated pictures and checks the files it writes: names,
 * pixels, timing, colour data, reported failures, and that files which must survive keep their
 * bytes. initTestCase() makes a shared folder of inputs once; tests that write into an input's
 * folder work on copies or on files of their own. runBatch() and runInFlight() configure a thread,
 * start it, wait for its end and gather what it announced and wrote, the latter with a chosen
 * number of files in flight. FrameStepHandler::onFrameRead is a process-wide hook called as frames
 * are read, so a test that sets it has to clear it before its locals go away. A few tests drive
 * IQFrameReader and the size calculations directly, without a batch.
 */
#include <QBuffer>
#include <QColorSpace>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

#include <exiv2/exiv2.hpp>

#include "core/codecs/gif/gifski.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQFrameReader.h"
#include "core/convert/IQImageBuffer.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQConvertThread.h"
#include "core/model/IQImageLimits.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/DngWriter.h"
#include "tests/common/HugeScreenGif.h"
#include "tests/common/PagedTiff.h"
#include "tests/common/PeakMemory.h"
#include "tests/common/PeerTools.h"
#include "tests/common/TestFiles.h"
#include "tests/common/TinyDisk.h"
#include "tests/common/TransparentAnimations.h"
#include "tests/convert/FrameStepPlugin.h"

// The plugin is linked statically, so Qt learns of it through this import alone. The macro stands
// at file scope because it declares a symbol that has to match the global one.
Q_IMPORT_PLUGIN(FrameStepPlugin)

namespace {
// Announces a warning the test provokes on purpose, `times` times.
void expectWarning(const char *pattern, int times = 1)
{
    // One call to ignoreMessage() covers one message, so a warning that comes twice needs two. An
    // announced message that does not come fails the test, which makes this an assertion as well
    // as a filter.
    for (int i = 0; i < times; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QString::fromLatin1(pattern)));
}
} // namespace
#include "tests/common/PlainSettings.h"
#include "tests/common/StarvedBuffers.h"
#include "tests/common/FailOnWarnings.h"

namespace {

using tqtest::entries;
using tqtest::noise;
using tqtest::readAll;
using tqtest::writeBytes;
QColor frameColor(int i)
{
    // Neighbouring frames differ strongly, so a dropped or swapped frame shows. The palette
    // repeats after seven: frame 7 is red again, like frame 0.
    static const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white};
    return colors[i % 7];
}

// The white quarter ends just short of the centre: at 40 x 30 it covers x 0 to 19 and y 0 to 14,
// so the pixel at (20, 15) that centre() samples still has the given colour.
QImage picture(int w, int h, QColor color = Qt::red)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::white); // marks the top-left, so turns can be seen
    return img;
}

bool writeImage(const QImage &img, const QString &path, const QByteArray &format = QByteArray())
{
    // With an empty format QImageWriter goes by the file's extension. A format is passed where the
    // name should not decide.
    QImageWriter writer(path, format);
    return writer.write(img);
}

// An animated GIF of `frames` solid frames, through our own encoder.
// An animated PNG of solid frames: the first covers the canvas, the others a part of it.
bool writeApng(const QString &path, int frames, int w = 32, int h = 24)
{
    QList<tqtest::ApngFrame> list;
    for (int i = 0; i < frames; ++i) {
        // At 32 x 24 the later frames are 28 x 20 and placed at (2, 2), so a correct reader keeps
        // a two-pixel rim of the first frame around them. The centre still shows the frame's own
        // colour.
        QImage img(i == 0 ? QSize(w, h) : QSize(w - 4, h - 4), QImage::Format_ARGB32);
        img.fill(frameColor(i));
        list.append({img, i == 0 ? QPoint() : QPoint(2, 2), 12, 100, 0, 0});
    }
    return writeBytes(path, tqtest::writeApng(list));
}

bool writeGif(const QString &path, int frames, int w = 32, int h = 24)
{
    // The braces zero the whole struct, so settings not named below do not hold stray values.
    GifskiSettings s{};
    s.width = uint32_t(w);
    s.height = uint32_t(h);
    s.quality = 90;
    s.repeat = 0;
    gifski *g = gifski_new(&s);
    if (!g || gifski_set_file_output(g, QFile::encodeName(path).constData()) != GIFSKI_OK)
        return false;
    for (int i = 0; i < frames; ++i) {
        // RGBA8888 fixes the byte order in memory as red, green, blue, alpha, which is what the
        // encoder's rgba call takes. ARGB32 would arrive with red and blue exchanged on a
        // little-endian machine.
        QImage img(w, h, QImage::Format_RGBA8888);
        img.fill(frameColor(i));
        // The last argument is the presentation time in seconds, so source frames are 100 ms
        // apart. That differs from the 120 ms of optionsFor(), so a test can tell which of the two
        // timed the output.
        if (gifski_add_frame_rgba_stride(g, uint32_t(i), uint32_t(w), uint32_t(h), uint32_t(img.bytesPerLine()),
                                         img.constBits(), i * 0.1) != GIFSKI_OK)
            return false;
    }
    // Encoding errors can surface as late as this call, and the file is complete only after it, so
    // its result decides.
    return gifski_finish(g) == GIFSKI_OK;
}

// A PNG whose header claims a picture far beyond any sane size, with no pixel data.
QByteArray hugePngHeader()
{
    // 8-bit RGBA, deflate, no interlace.
    const QByteArray ihdr = tqtest::be32(200000) + tqtest::be32(200000) + QByteArray("\x08\x06\x00\x00\x00", 5);
    // Signature and header chunk are all there is: a reader can learn the size, 200000 x 200000 or
    // 40 billion pixels, but finds nothing to decode. The width starts at byte 16, after 8 bytes
    // of signature and 8 of chunk length and type, and another test patches it there.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + tqtest::chunkBytes({"IHDR", ihdr});
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty hash, which differs from the hash of any file
    // that was there before, so a vanished file counts as changed.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

QStringList listing(const QString &folder)
{
    // Hidden files are included so that a temporary file left behind under a dotted name spoils
    // the comparison. The order by name is what lets tests compare with a fixed or sorted list.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

bool near(const QColor &a, const QColor &b)
{
    // The margin of 40 a channel allows for lossy encoding and palettes, while the primaries the
    // tests use lie 255 apart in at least one channel. Alpha is not compared.
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

QColor centre(const QString &path)
{
    const QImage img(path);
    // An unreadable picture gives an invalid colour, whose channels read as 0. It would pass as
    // black in near(), so callers compare with bright colours.
    return img.isNull() ? QColor() : img.pixelColor(img.width() / 2, img.height() / 2);
}

using tqtest::plainSettings;

// Several tests pass the format as a bare code: 0 is JPEG, 1 PNG, 3 TIFF, 4 GIF and 6 AVIF, where
// an animation becomes an .avifs file instead.
IQOutputOptions optionsFor(int format, const QString &folder, bool overwrite = false)
{
    IQOutputOptions o;
    o.format = format;
    o.jpegQuality = 90;
    o.gifQuality = 90;
    o.avifQuality = 60;
    // In milliseconds. The source animations made here use other delays, so reading 120 back
    // proves that this option was applied.
    o.frameDelay = 120;
    o.tiffCompression = 0;
    o.outputFolder = folder;
    o.overwrite = overwrite;
    return o;
}

// What one batch announced while it ran and what it reported at its end. Failed files and reasons
// run in parallel: the reason at a position belongs to the file at that position.
struct BatchResult {
    QList<int> indexes;
    QStringList convertingFiles;
    int finishedCount = 0;
    QStringList finishedFiles;
    QStringList failed;
    QStringList reasons;
};

BatchResult runBatch(const QStringList &files, const IQConvertSettings &settings, const IQOutputOptions &options,
                     int stopAtIndex = -1)
{
    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(settings);
    thread.setOptions(options);
    BatchResult result;
    // The direct connection runs the lambda on the batch thread at the moment of the signal. A
    // queued one would wait for an event loop that does not run while this thread blocks in
    // wait(), and a stop requested from it would come too late.
    QObject::connect(&thread, &IQConvertThread::converting, &thread,
                     [&](int index, const QString &file) {
                         result.indexes << index;
                         result.convertingFiles << file;
                         // Indexes start at 0, so the default of -1 matches none and the batch
                         // runs to its end.
                         if (index == stopAtIndex)
                             thread.stop();
                     },
                     Qt::DirectConnection);
    QObject::connect(&thread, &IQConvertThread::convertFinished, &thread,
                     [&](const QStringList &list) {
                         ++result.finishedCount;
                         result.finishedFiles = list;
                     },
                     Qt::DirectConnection);
    thread.start();
    // A batch that hangs ends the whole process: returning would destroy a running QThread and
    // leave its lambdas writing into a result that no longer exists.
    if (!thread.wait(120000))
        qFatal("batch did not end");
    // Read after wait(), when the batch thread has ended, so the lists are final and no lock is
    // needed.
    result.failed = thread.failedFiles();
    result.reasons = thread.failureReasons();
    return result;
}

// The batch with a given number of files in flight: what it announced, what failed, and the
// bytes of every file in the output folder by name.
struct InFlightResult {
    QList<int> indexes;
    QStringList failed;
    QStringList reasons;
    // A QMap hands out its keys sorted, so they compare directly with a sorted list of names, and
    // two runs can be compared entry by entry.
    QMap<QString, QByteArray> written;
};

// The bytes come by value because QBuffer wants an array it may modify.
QList<QImage> framesOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QList<QImage> frames;
    // Reading ends at the first null image, whether that is the end of the file or a frame that
    // does not decode, so the count is the number of frames readable in a row from the start.
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames << frame;
    return frames;
}

// A smooth photo-like picture with a white top-left quarter, so turns and scales can be seen.
QImage smoothPhoto(int w, int h, QColor tint = QColor(200, 80, 40))
{
    // At 320 x 240 the white part is 160 x 120 and the ellipse is centred on (240, 180) with radii
    // 40 and 30. No turn by a right angle maps the picture onto itself, so a wrong turn shows.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, tint);
    g.setColorAt(1, QColor(30, 90, 200));
    p.fillRect(img.rect(), g);
    p.fillRect(0, 0, w / 2, h / 2, Qt::white);
    p.setBrush(QColor(20, 160, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPoint(3 * w / 4, 3 * h / 4), w / 8, h / 8);
    return img;
}

bool setOrientation(const QString &path, int orientation)
{
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        // The existing metadata is loaded before one tag is changed, because writeMetadata()
        // stores what the object holds in memory and would otherwise drop what the file had.
        image->readMetadata();
        // The Exif orientation is a 16-bit value; the cast makes Exiv2 store the tag with that
        // type.
        image->exifData()["Exif.Image.Orientation"] = uint16_t(orientation);
        image->writeMetadata();
        return true;
    } catch (const std::exception &e) {
        qWarning() << e.what();
        return false;
    }
}

// What the batch writes for a file, made without it: Qt's own reader turns the whole picture by
// its orientation, and the engine converts that.
QImage fullReadConverted(const QString &path, const IQConvertSettings &settings)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The engine takes a pointer to settings it may change, so it gets a copy and the caller's
    // record stays const.
    IQConvertSettings copy = settings;
    return IQConvertEngine(&copy).convert(reader.read());
}

InFlightResult runInFlight(const QStringList &files, const IQConvertSettings &settings,
                           const IQOutputOptions &options, int inFlight)
{
    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(settings);
    thread.setOptions(options);
    // Set before start(), since the thread works with the limit from its beginning. The tests
    // compare 1, one file after another, with larger values.
    thread.maxInFlight = inFlight;
    InFlightResult result;
    QObject::connect(&thread, &IQConvertThread::converting, &thread,
                     [&](int index, const QString &) { result.indexes << index; }, Qt::DirectConnection);
    thread.start();
    if (!thread.wait(120000))
        qFatal("batch did not end");
    result.failed = thread.failedFiles();
    result.reasons = thread.failureReasons();
    // Every file of the output folder is taken, not just new ones. In tests that write into the
    // inputs' folder the map therefore holds the inputs too.
    for (const QString &name : QDir(options.outputFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        result.written.insert(name, readAll(QDir(options.outputFolder).filePath(name)));
    return result;
}
// An animated PNG of five frames, one of which has data with a valid CRC but a deflate stream
// that breaks (a block of the reserved type): the third, or, with a default image outside the
// animation, the first.
QByteArray damagedApng(bool defaultOutside)
{
    QList<tqtest::ApngFrame> frames;
    for (int i = 0; i < 5; ++i) {
        QImage img(32, 24, QImage::Format_ARGB32);
        img.fill(frameColor(i));
        frames.append({img, QPoint(), 1, 10, 0, 0});
    }
    tqtest::ApngOptions options;
    if (defaultOutside) {
        options.defaultImage = QImage(32, 24, QImage::Format_ARGB32);
        options.defaultImage.fill(Qt::gray);
    }
    QList<tqtest::PngChunk> chunks = tqtest::apngChunks(frames, options);
    // Without a default image outside the animation, frame 0 is stored in the ordinary image data
    // chunks and has no fdAT chunk to damage, so frame 2 is used. With one outside, frame 0 has
    // fdAT chunks of its own.
    const int broken = defaultOutside ? 0 : 2;
    int frame = -1;
    for (tqtest::PngChunk &chunk : chunks) {
        // A frame control chunk opens each frame, so counting from -1 makes the number zero-based
        // by the time the frame's data chunks follow.
        if (chunk.type == "fcTL")
            ++frame;
        if (chunk.type == "fdAT" && frame == broken) {
            // The first four bytes of an fdAT chunk are its sequence number and stay. Then come a
            // zlib header and the byte 07, whose low bits say last block and type 3, the reserved
            // one, so inflating fails at the first block.
            chunk.data = chunk.data.left(4) + QByteArray("\x78\x9c\x07", 3) + QByteArray(16, '\xff');
            break;
        }
    }
    return tqtest::joinPng(chunks);
}

} // namespace

// QtTest runs the private slots in this order after initTestCase(). The shared inputs are read by
// most of them, so a test that has to change or replace an input makes its own.
class TstConvertThread : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void emptyList();
    void names_data();
    void names();
    void eachFormat_data();
    void eachFormat();
    void animationToAvif();
    void transparentAnimationToAvif_data();
    void transparentAnimationToAvif();
    void overwriteRules_data();
    void overwriteRules();
    void outputOverInput_data();
    void outputOverInput();
    void failedWriteKeepsOldFile();
    void stop();
    void stopInsideAnimation_data();
    void stopInsideAnimation();
    void refusedWriterStopsReading_data();
    void refusedWriterStopsReading();
    void unusableFolder_data();
    void unusableFolder();
    void orientationApplied();
    void turnedPhotoKeepsProfile_data();
    void turnedPhotoKeepsProfile();
    void framesTimedByOneDelay();
    void fullDiskKeepsFiles_data();
    void fullDiskKeepsFiles();
    void entryNamedLikeOutput_data();
    void entryNamedLikeOutput();
    void laterInputNeverReplaced();
    void linkedInputNeverReplaced_data();
    void linkedInputNeverReplaced();
    void animatedPngNotFlattened_data();
    void animatedPngNotFlattened();
    void multiPageTiff();
    void onlyRegularFiles();
    void longNames_data();
    void longNames();
    void hugeAnimationRefused();
    void largePagesRefused();
    void lyingIconRefused();
    void iconKeepsEntriesBesideOneOfNoHeight();
    void mixedPages_data();
    void mixedPages();
    void partialNeverReplaces_data();
    void partialNeverReplaces();
    void manyPages();
    void brokenPageChain_data();
    void brokenPageChain();
    void thrownErrorSkipsFile_data();
    void thrownErrorSkipsFile();
    void damagedAnimationWritesNothing_data();
    void damagedAnimationWritesNothing();
    void largestPageCounted();
    void failureNamesItsReason_data();
    void failureNamesItsReason();
    void inFlightSameResult_data();
    void inFlightSameResult();
    void budgetByFormatAndDepth_data();
    void budgetByFormatAndDepth();
    void reduction_data();
    void reduction();
    void smallerReadSameOutput_data();
    void smallerReadSameOutput();
    void keptBuffersCarryNothingOver_data();
    void keptBuffersCarryNothingOver();
    void keptBuffersNoMoreThanFilesInFlight();

private:
    QString in(const QString &name) const { return m_in.filePath(name); }
    // Made with the test object and removed with it. failedWriteKeepsOldFile() puts a file of its
    // own in here and takes it out again at its end.
    QTemporaryDir m_in;
};

void TstConvertThread::initTestCase()
{
    QVERIFY(m_in.isValid());
    QVERIFY(writeImage(picture(64, 48), in("photo.jpg")));
    QVERIFY(writeImage(picture(40, 30, Qt::green), in("pic.png")));
    QVERIFY(writeImage(picture(40, 30, Qt::blue), in("still.webp")));
    QVERIFY(writeImage(picture(40, 30, Qt::yellow), in("scan.tif")));
    QVERIFY(writeImage(picture(40, 30, Qt::cyan), in("still.avif")));
    QVERIFY(writeImage(picture(10, 10), in("tiny.png")));
    // Four frames here and in moving.png are relied on elsewhere: eachFormat() expects four
    // numbered files or an image count of 4 from both.
    QVERIFY(writeGif(in("anim.gif"), 4));
    QVERIFY(writeApng(in("moving.png"), 4));
    QFile dng(in("raw.dng"));
    QVERIFY(dng.open(QIODevice::WriteOnly));
    dng.write(tqtest::writeDng({picture(64, 48, Qt::magenta), {}, false, 1}));
    dng.close();
    QVERIFY(writeGif(in("long.gif"), 10));
    QFile broken(in("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // A correct signature followed by text: the file is recognised as a PNG and then fails in the
    // decoder, unlike a file of unknown type.
    broken.write("\x89PNG\r\n\x1a\nthis is not a picture");
    broken.close();
    QFile truncated(in("truncated.jpg"));
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    QFile whole(in("photo.jpg"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // Twenty bytes reach into the first header segment but hold no picture, which the JPEG library
    // reports with a warning of its own. Tests that use this file have to announce that warning.
    truncated.write(whole.read(20));
    truncated.close();
    QFile huge(in("huge.png"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(hugePngHeader());
    huge.close();
    // The two folders hold files with equal base names, so converting both into one folder makes
    // their results collide.
    QVERIFY(QDir(m_in.path()).mkdir("a") && QDir(m_in.path()).mkdir("b"));
    QVERIFY(writeImage(picture(20, 20), in("a/cat.png")));
    QVERIFY(writeImage(picture(30, 30), in("b/cat.jpg")));
    QVERIFY(writeGif(in("a/anim.gif"), 2));
    QVERIFY(writeGif(in("b/anim.gif"), 2));
    // The widths run from 336 to 448 in steps of 16, so results exchanged between files would
    // differ in size as well as in bytes.
    for (int i = 1; i <= 8; ++i)
        QVERIFY(writeImage(noise(320 + 16 * i, 240), in(QStringLiteral("noise%1.jpg").arg(i))));
    // With 1.4 million pixels against about 107000 in the largest noise picture, this one keeps a
    // worker busy while the files behind it finish.
    QVERIFY(writeImage(noise(1400, 1000), in("large.jpg")));
}

void TstConvertThread::emptyList()
{
    QTemporaryDir out;
    // A batch without files still has to announce its end once, with an empty list, or a caller
    // waiting for convertFinished would hang.
    const BatchResult r = runBatch({}, plainSettings(), optionsFor(0, out.path()));
    QVERIFY(r.indexes.isEmpty());
    QCOMPARE(r.finishedCount, 1);
    QVERIFY(r.finishedFiles.isEmpty());
    QVERIFY(listing(out.path()).isEmpty());
}

void TstConvertThread::names_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("expected");

    // The number goes up by one for each converted file: 5, 6, 7 for three inputs.
    QTest::newRow("new-name-counts-from-start")
        << QStringList{"photo.jpg", "pic.png", "scan.tif"} << int(IQOutputFormat::Jpg) << true << "trip" << "" << ""
        << 5 << QStringList{"trip_5.jpg", "trip_6.jpg", "trip_7.jpg"};
    // Numbers are given to files that could be read: photo takes 5 and pic takes 6, although an
    // unreadable file stands between them. A gap would appear if the list position were used.
    QTest::newRow("unreadable-does-not-count")
        << QStringList{"photo.jpg", "broken.png", "pic.png", "truncated.jpg", "huge.png", "missing.png"}
        << int(IQOutputFormat::Jpg) << true << "trip" << "" << "" << 5 << QStringList{"trip_5.jpg", "trip_6.jpg"};
    QTest::newRow("prefix-suffix-keep-name")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Png) << true << "" << "a_" << "_b" << 1
        << QStringList{"a_photo_b.png"};
    QTest::newRow("rename-off-ignores-fields")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Png) << false << "trip" << "a_" << "_b" << 9
        << QStringList{"photo.png"};
    QTest::newRow("gif-frames-to-png")
        << QStringList{"anim.gif"} << int(IQOutputFormat::Png) << false << "" << "" << "" << 1
        << QStringList{"anim_1.png", "anim_2.png", "anim_3.png", "anim_4.png"};
    // Two numbers meet here: the still takes 3, the animation takes 4 as a whole, and its frames
    // add their own count from 1, giving x_4_1 to x_4_4.
    QTest::newRow("gif-frames-new-name")
        << QStringList{"pic.png", "anim.gif"} << int(IQOutputFormat::Bmp) << true << "x" << "" << "" << 3
        << QStringList{"x_3.bmp", "x_4_1.bmp", "x_4_2.bmp", "x_4_3.bmp", "x_4_4.bmp"};
    // Formats that the batch does not write leave the folder empty instead of falling back to
    // another format.
    QTest::newRow("webp-writes-nothing")
        << QStringList{"photo.jpg", "anim.gif"} << int(IQOutputFormat::Webp) << true << "" << "" << "" << 1
        << QStringList{};
    QTest::newRow("pdf-writes-nothing")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Pdf) << false << "" << "" << "" << 1 << QStringList{};
    QTest::newRow("avifs-format-writes-nothing")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Avifs) << false << "" << "" << "" << 1 << QStringList{};
    // The leading dot and the slash each become an underscore while the second dot stays: "../up"
    // turns into "_._up", and the number follows. The result stays in the chosen folder.
    QTest::newRow("no-folder-escape")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Jpg) << true << "../up" << "" << "" << 1
        << QStringList{"_._up_1.jpg"};
    // A leading dot from the fields would hide the result.
    QTest::newRow("new-name-dot")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Jpg) << true << "." << "" << "" << 1
        << QStringList{"__1.jpg"};
    // Of two dots the first is replaced, giving "_." and then "_._1". In the row above a single
    // dot becomes "_", so the number's own underscore makes it "__1".
    QTest::newRow("new-name-dot-dot")
        << QStringList{"photo.jpg", "pic.png"} << int(IQOutputFormat::Jpg) << true << ".." << "" << "" << 1
        << QStringList{"_._1.jpg", "_._2.jpg"};
    // The dot rule applies to the finished name, not to one field: prefix and base give ".photo",
    // which becomes "_photo".
    QTest::newRow("prefix-dot-keep-name")
        << QStringList{"photo.jpg"} << int(IQOutputFormat::Png) << true << "" << "." << "" << 1
        << QStringList{"_photo.png"};
}

void TstConvertThread::names()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, format);
    QFETCH(bool, rename);
    QFETCH(QString, newName);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(int, start);
    QFETCH(QStringList, expected);
    // Only this row has inputs that warn. In the other rows an announced warning would not arrive,
    // and that too fails a test.
    if (QByteArray(QTest::currentDataTag()) == "unreadable-does-not-count") {
        expectWarning("^JPEG datastream contains no image$");
        expectWarning("^missing or not a regular file: .*missing\\.png\"$");
    }
    QTemporaryDir out;
    IQConvertSettings s = plainSettings();
    s.renameEnabled = rename;
    s.renameNewName = newName;
    s.renamePrefix = prefix;
    s.renameSuffix = suffix;
    s.renameStart = start;
    QStringList files;
    for (const QString &name : inputs)
        files << in(name);
    const BatchResult r = runBatch(files, s, optionsFor(format, out.path()));
    QCOMPARE(r.finishedCount, 1);
    // The end signal carries the whole input list, failed files included; it does not tell which
    // ones were converted.
    QCOMPARE(r.finishedFiles, files);
    // Unreadable files are announced as well, once each and in list order, so progress based on
    // the index reaches the last file.
    QCOMPARE(r.convertingFiles, files);
    QCOMPARE(r.indexes.size(), files.size());
    QCOMPARE(r.indexes.last(), files.size() - 1);
    // The exact listing is compared, so a leftover temporary file or an extra number fails as
    // surely as a missing result.
    QCOMPARE(listing(out.path()), expected);
    for (const QString &name : expected)
        QVERIFY2(!QImage(QDir(out.path()).filePath(name)).isNull(), qPrintable(name));
}

void TstConvertThread::eachFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("ext");
    // The name under which Qt reports the format, which is not the extension for "jpg" and "tif".
    QTest::addColumn<QByteArray>("readFormat");
    QTest::newRow("jpg") << int(IQOutputFormat::Jpg) << "jpg" << QByteArray("jpeg");
    QTest::newRow("png") << int(IQOutputFormat::Png) << "png" << QByteArray("png");
    QTest::newRow("bmp") << int(IQOutputFormat::Bmp) << "bmp" << QByteArray("bmp");
    QTest::newRow("tif") << int(IQOutputFormat::Tif) << "tif" << QByteArray("tiff");
    QTest::newRow("gif") << int(IQOutputFormat::Gif) << "gif" << QByteArray("gif");
    QTest::newRow("avif") << int(IQOutputFormat::Avif) << "avif" << QByteArray("avif");
}

void TstConvertThread::eachFormat()
{
    QFETCH(int, format);
    QFETCH(QString, ext);
    QFETCH(QByteArray, readFormat);
    QTemporaryDir out;
    IQConvertSettings s = plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = ResizeMode::ByWidth;
    s.resizeWidth = 32; // a GIF canvas needs 16 pixels a side
    QStringList files;
    // Runs parallel to the input list below. The base "still" stands twice, for a WebP and an AVIF
    // input, so the second result has to get a number.
    QStringList bases{"photo", "pic", "still", "scan", "still", "anim", "moving"};
    for (const char *name : {"photo.jpg", "pic.png", "still.webp", "scan.tif", "still.avif", "anim.gif", "moving.png"})
        files << in(name);
    files << in("raw.dng");
    bases << "raw";
    runBatch(files, s, optionsFor(format, out.path()));

    QStringList expected;
    QSet<QString> seen;
    const QStringList animated{"anim", "moving"};
    for (const QString &base : bases) {
        // Codes 4 and 6 can hold an animation in one file. The other formats get one file for each
        // of the four frames.
        if (animated.contains(base) && format != 4 && format != 6) {
            for (int k = 1; k <= 4; ++k)
                expected << QStringLiteral("%1_%2.%3").arg(base).arg(k).arg(ext);
            continue;
        }
        const QString e = (animated.contains(base) && format == 6) ? QStringLiteral("avifs") : ext;
        QString name = QStringLiteral("%1.%2").arg(base, e);
        // Overwrite is off and both stills want the same name, so the second becomes still_1.
        if (seen.contains(name))
            name = QStringLiteral("%1_1.%2").arg(base, e);
        seen.insert(name);
        expected << name;
    }
    // The names were gathered in input order, but listing() returns them sorted.
    expected.sort();
    QCOMPARE(listing(out.path()), expected);
    for (const QString &name : expected) {
        QImageReader reader(QDir(out.path()).filePath(name));
        QCOMPARE(reader.format(), name.endsWith("avifs") ? QByteArray("avifs") : readFormat);
        // Every frame of an animation goes into one GIF or AVIF sequence.
        if (animated.contains(QFileInfo(name).completeBaseName()))
            QCOMPARE(reader.imageCount(), 4);
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(name));
        // All inputs end up 32 pixels wide: the 64 and 40 pixel ones shrink, and the animations
        // already have that width.
        QCOMPARE(img.width(), 32);
    }
}

void TstConvertThread::animationToAvif()
{
    QTemporaryDir out;
    runBatch({in("anim.gif"), in("pic.png")}, plainSettings(), optionsFor(6, out.path()));
    // One output format, two extensions: an animation is written as .avifs and a still as .avif.
    QCOMPARE(listing(out.path()), (QStringList{"anim.avifs", "pic.avif"}));
    QImageReader reader(QDir(out.path()).filePath("anim.avifs"));
    QCOMPARE(reader.imageCount(), 4);
    for (int k = 0; k < 4; ++k) {
        const QImage frame = reader.read();
        QVERIFY(!frame.isNull());
        // The centre of the 32 x 24 frame, away from the edges.
        const QColor c = frame.pixelColor(16, 12);
        const QColor want = frameColor(k);
        QVERIFY2(qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40
                     && qAbs(c.blue() - want.blue()) < 40,
                 qPrintable(QStringLiteral("frame %1").arg(k)));
        // nextImageDelay() after a read belongs to the frame just read. The source says 100 ms, so
        // 120 can only come from the options.
        QCOMPARE(reader.nextImageDelay(), 120);
    }
}

void TstConvertThread::transparentAnimationToAvif_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("frames");
    QTest::newRow("gif-12") << "gif" << 12;
    QTest::newRow("webp-30") << "webp" << 30;
    QTest::newRow("apng-12") << "png" << 12;
}

void TstConvertThread::transparentAnimationToAvif()
{
    // A transparent animation of more than ten frames once aborted the process inside the AV1
    // encoder, taking the rest of the batch with it.
    QFETCH(QString, kind);
    QFETCH(int, frames);
    QTemporaryDir dir, out;
    const QString source = QDir(dir.path()).filePath("t." + kind);
    QVERIFY(kind == "gif"   ? tqtest::writeTransparentGif(source, frames)
            : kind == "png" ? tqtest::writeTransparentApng(source, frames)
                            : tqtest::writeTransparentWebp(source, frames));
    // Guards the fixture: if the writer had produced fewer frames, the test would pass without
    // reaching the long animation it is about.
    QCOMPARE(QImageReader(source).imageCount(), frames);
    // The plain picture behind the animation shows that the batch lived on and converted the next
    // file.
    const BatchResult r = runBatch({source, in("pic.png")}, plainSettings(), optionsFor(6, out.path()));
    QVERIFY(r.failed.isEmpty());
    QCOMPARE(listing(out.path()), (QStringList{"pic.avif", "t.avifs"}));
    const QString difference = tqtest::alphaDifference(source, QDir(out.path()).filePath("t.avifs"));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TstConvertThread::overwriteRules_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("replaced"); // existing files whose bytes must change

    // Both pic.jpg and pic_1.jpg are taken, so the search goes on to pic_2.jpg and leaves both old
    // files alone.
    QTest::newRow("off-numbers")
        << QStringList{"pic.png"} << int(IQOutputFormat::Jpg) << false << QStringList{"pic.jpg", "pic_1.jpg"}
        << QStringList{"pic.jpg", "pic_1.jpg", "pic_2.jpg"} << QStringList{};
    QTest::newRow("on-replaces") << QStringList{"pic.png"} << int(IQOutputFormat::Jpg) << true << QStringList{"pic.jpg"}
                                 << QStringList{"pic.jpg"} << QStringList{"pic.jpg"};
    // The name is searched for each frame by itself: only frame 2 collides, becoming anim_2_1
    // while the others keep their plain numbers.
    QTest::newRow("frames-off-numbers")
        << QStringList{"anim.gif"} << int(IQOutputFormat::Png) << false << QStringList{"anim_2.png"}
        << QStringList{"anim_1.png", "anim_2.png", "anim_2_1.png", "anim_3.png", "anim_4.png"} << QStringList{};
    // Overwrite applies to files from before the batch. The second cat must not replace the result
    // of the first, so it is numbered even with overwrite on.
    QTest::newRow("same-name-in-one-batch")
        << QStringList{"a/cat.png", "b/cat.jpg"} << int(IQOutputFormat::Jpg) << true << QStringList{}
        << QStringList{"cat.jpg", "cat_1.jpg"} << QStringList{};
    // The first cat replaces the old cat.png. The second finds that name used by this batch, moves
    // on to cat_1.png and replaces the old file there, so both old files change once.
    QTest::newRow("same-name-replaces-old-once")
        << QStringList{"a/cat.png", "b/cat.jpg"} << int(IQOutputFormat::Png) << true
        << QStringList{"cat.png", "cat_1.png"} << QStringList{"cat.png", "cat_1.png"}
        << QStringList{"cat.png", "cat_1.png"};
    // The batch number comes behind the frame number: anim_1_1 is frame 1 of the second animation,
    // not a part of the first.
    QTest::newRow("same-frames-in-one-batch")
        << QStringList{"a/anim.gif", "b/anim.gif"} << int(IQOutputFormat::Png) << true << QStringList{}
        << QStringList{"anim_1.png", "anim_1_1.png", "anim_2.png", "anim_2_1.png"} << QStringList{};
}

void TstConvertThread::overwriteRules()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, format);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, replaced);
    QTemporaryDir out;
    QHash<QString, QByteArray> before;
    for (const QString &name : existing) {
        // The old files are 8 x 8 black pictures, unlike anything the batch writes, so a replaced
        // file has a different hash.
        QVERIFY(writeImage(picture(8, 8, Qt::black), QDir(out.path()).filePath(name),
                           name.endsWith("jpg") ? "jpeg" : "png"));
        before.insert(name, fileHash(QDir(out.path()).filePath(name)));
    }
    QStringList files;
    for (const QString &name : inputs)
        files << in(name);
    runBatch(files, plainSettings(), optionsFor(format, out.path(), overwrite));
    QCOMPARE(listing(out.path()), expected);
    for (const QString &name : existing) {
        const bool changed = fileHash(QDir(out.path()).filePath(name)) != before.value(name);
        // The check works in both directions: a listed file has to change, and one that is not
        // listed has to keep its hash.
        QVERIFY2(changed == replaced.contains(name), qPrintable(name));
    }
}

void TstConvertThread::outputOverInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("frames");
    QTest::newRow("png-over-png") << "pic.png" << int(IQOutputFormat::Png) << 1;
    QTest::newRow("gif-over-gif") << "anim.gif" << int(IQOutputFormat::Gif) << 4;
    QTest::newRow("avif-over-avif") << "still.avif" << int(IQOutputFormat::Avif) << 1;
}

void TstConvertThread::outputOverInput()
{
    // Output into the input's own folder with overwrite on: the source is replaced only once the
    // new file is complete, and every frame is still read from the intact source.
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(name);
    // Works on a copy, because the batch replaces its own source here and the shared fixture is
    // needed by other tests.
    QVERIFY(QFile::copy(in(name), path));
    IQConvertSettings s = plainSettings();
    s.borderEnabled = true;
    s.borderWidth = 2;
    s.borderColor = QColor(Qt::black);
    runBatch({path}, s, optionsFor(format, dir.path(), true));
    // One name is left: no numbered result beside the source and no temporary file.
    QCOMPARE(listing(dir.path()), QStringList{name});
    QImageReader reader(path);
    // Some readers report 0 images for a still, which counts as one here.
    QCOMPARE(qMax(1, reader.imageCount()), frames);
    for (int k = 0; k < frames; ++k) {
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(QString::number(k)));
        QVERIFY(qGray(img.pixel(0, 0)) < 40); // the border shows it is the converted picture
        if (frames > 1) {
            const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
            QVERIFY(qAbs(c.red() - frameColor(k).red()) < 40 && qAbs(c.green() - frameColor(k).green()) < 40);
        }
    }
}

void TstConvertThread::failedWriteKeepsOldFile()
{
    // A GIF's sides are 16-bit, so a 65536-pixel strip cannot be encoded: the existing file stays
    // as it was and no temporary file is left beside it.
    QTemporaryDir out;
    // The strip lies in the shared folder and is removed in the last line, so a test that returns
    // early leaves it there until the folder goes.
    const QString wide = QDir(m_in.path()).filePath("strip.png");
    QImage strip(65536, 1, QImage::Format_RGB32);
    strip.fill(Qt::green);
    QVERIFY(strip.save(wide));
    const QString target = QDir(out.path()).filePath("strip.gif");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous contents");
    old.close();
    expectWarning("^the GIF writer refused: QSize\\(65536, 1\\)$");
    // Overwrite is on and the target exists, so a writer working directly on the target would have
    // emptied it before finding that 65536 does not fit where 65535 is the limit.
    runBatch({wide}, plainSettings(), optionsFor(4, out.path(), true));
    QCOMPARE(listing(out.path()), QStringList{"strip.gif"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous contents"));
    QVERIFY(QFile::remove(wide));
}

void TstConvertThread::stop()
{
    QTemporaryDir out;
    const QStringList files{in("photo.jpg"), in("pic.png"), in("scan.tif")};
    // Stopped while the second file is announced: it is read but not written, and nothing follows.
    BatchResult r = runBatch(files, plainSettings(), optionsFor(1, out.path()), 1);
    // The third file is not announced: the stop is looked at before a file is taken up. The end
    // signal still comes once and carries the full list.
    QCOMPARE(r.indexes, (QList<int>{0, 1}));
    QCOMPARE(r.finishedCount, 1);
    QCOMPARE(r.finishedFiles, files);
    QCOMPARE(listing(out.path()), QStringList{"photo.png"});

    // Stopped before it starts: only the end is announced.
    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(plainSettings());
    thread.setOptions(optionsFor(1, out.path()));
    QSignalSpy converting(&thread, &IQConvertThread::converting);
    QSignalSpy finished(&thread, &IQConvertThread::convertFinished);
    // A stop before start() has to hold. If the thread cleared the flag when it begins to run,
    // this request would be lost and the files converted.
    thread.stop();
    thread.start();
    QVERIFY(thread.wait(60000));
    // The spies are read after wait(), when the batch thread can no longer add to them.
    QCOMPARE(converting.count(), 0);
    QCOMPARE(finished.count(), 1);
}

void TstConvertThread::stopInsideAnimation_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("existing"); // the target is there before, and overwrite is on
    QTest::addColumn<QStringList>("expected");
    // The animation in hand is still finished with the frames added before the stop.
    QTest::newRow("gif") << int(IQOutputFormat::Gif) << false << QStringList{"steps.gif"};
    QTest::newRow("avifs") << int(IQOutputFormat::Avif) << false << QStringList{"steps.avifs"};
    // One file per frame: the frame read when the stop came is the last one written.
    QTest::newRow("png-frames")
        << int(IQOutputFormat::Png) << false << QStringList{"steps_1.png", "steps_2.png", "steps_3.png"};
    // But a partial animation never replaces a file: the old one stays byte for byte.
    QTest::newRow("gif-over-old") << int(IQOutputFormat::Gif) << true << QStringList{"steps.gif"};
    QTest::newRow("avifs-over-old") << int(IQOutputFormat::Avif) << true << QStringList{"steps.avifs"};
}

void TstConvertThread::stopInsideAnimation()
{
    QFETCH(int, format);
    QFETCH(bool, existing);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString steps = QDir(dir.path()).filePath("steps.framestep");
    QFile f(steps);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The number in the text is how many frames the test's image plugin offers for this file, so a
    // test picks the length of an animation without encoding one.
    f.write("FRAMESTEP 10\n");
    f.close();
    QDir(dir.path()).mkdir("out");
    const QString out = QDir(dir.path()).filePath("out");
    const QByteArray old = "the old animation";
    if (existing)
        QVERIFY(writeBytes(QDir(out).filePath(expected.first()), old));

    IQConvertThread thread;
    thread.files = {steps, in("pic.png")};
    thread.setSettings(plainSettings());
    thread.setOptions(optionsFor(format, out, existing));
    QSignalSpy converting(&thread, &IQConvertThread::converting);
    QSignalSpy finished(&thread, &IQConvertThread::convertFinished);
    // The hook gets a zero-based frame number and runs as the frame is read, so the stop comes
    // after three frames, 0 to 2. That is where the three files and the image count of 3 come
    // from.
    FrameStepHandler::onFrameRead = [&thread](int frame) {
        if (frame == 2)
            thread.stop();
    };
    thread.start();
    const bool ended = thread.wait(60000);
    // Cleared before the first check: a failing QVERIFY leaves the function, and the hook would
    // keep a reference to a thread that is gone.
    FrameStepHandler::onFrameRead = nullptr;
    QVERIFY(ended);
    // Only the animation was announced; the picture behind it was not reached.
    QCOMPARE(converting.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(listing(out), expected);
    // A stopped file is no failure, even where the partial animation was thrown away to keep the
    // old file.
    QVERIFY(thread.failedFiles().isEmpty());
    if (existing) {
        QCOMPARE(readAll(QDir(out).filePath(expected.first())), old);
        QVERIFY(thread.writtenFiles().isEmpty());
    } else if (format != 1) {
        QImageReader reader(QDir(out).filePath(expected.first()));
        // Ten frames were on offer; the three read before the stop took hold are in the file.
        QCOMPARE(reader.imageCount(), 3);
    }
}

void TstConvertThread::refusedWriterStopsReading_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("gif") << int(IQOutputFormat::Gif);
    QTest::newRow("avifs") << int(IQOutputFormat::Avif);
}

void TstConvertThread::refusedWriterStopsReading()
{
    // A writer that cannot open its file fails the file at once: no further frame is decoded.
    QFETCH(int, format);
    QTemporaryDir dir;
    const QString steps = QDir(dir.path()).filePath("steps.framestep");
    QVERIFY(writeBytes(steps, "FRAMESTEP 10\n"));
    // The folder goes away once the first frame is read, so the writer cannot open its file.
    const QString out = dir.filePath("out");
    // The folder has to exist when the batch starts. If it did not, the batch would refuse the
    // whole list up front and the writer would not be tried.
    QVERIFY(QDir().mkpath(out));
    int read = 0;
    // The path is copied into the hook, while the counter is shared so that the test can read it
    // afterwards.
    FrameStepHandler::onFrameRead = [&read, out](int) {
        ++read;
        QDir(out).removeRecursively();
    };
    expectWarning(format == 4 ? "^the GIF writer refused: " : "^the AVIF sequence writer refused: ");
    const BatchResult r = runBatch({steps}, plainSettings(), optionsFor(format, out));
    FrameStepHandler::onFrameRead = nullptr;
    QCOMPARE(r.failed, QStringList{steps});
    // Ten frames are available. A count above 1 would mean that decoding went on for a writer that
    // had already refused.
    QCOMPARE(read, 1);
}

void TstConvertThread::unusableFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("under-a-file") << "file";
    QTest::newRow("read-only") << "readonly";
    QTest::newRow("empty-name") << "empty";
}

void TstConvertThread::unusableFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir base;
    QString folder;
    if (kind == "missing") {
        // Two levels that do not exist. The last check makes sure that the batch did not create
        // the upper one on its own.
        folder = QDir(base.path()).filePath("nope/deeper");
    } else if (kind == "file") {
        QFile f(QDir(base.path()).filePath("plain"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        folder = f.fileName();
    } else if (kind == "readonly") {
        // Root is not held back by permission bits, so the writes would succeed and the expected
        // failures would not come.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        folder = QDir(base.path()).filePath("ro");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = listing(base.path());
    // The root folder is watched too: a file name joined with a slash to a folder that has no name
    // would land there.
    const QStringList rootBefore = listing("/");
    const QString steps = base.filePath("steps.framestep");
    QVERIFY(writeBytes(steps, "FRAMESTEP 3\n"));
    int read = 0;
    // Counts decoded frames, to tell a batch that gave up at the start from one that decoded first
    // and failed while writing.
    FrameStepHandler::onFrameRead = [&read](int) { ++read; };
    const QStringList files{in("photo.jpg"), in("anim.gif"), steps, in("pic.png")};
    // JPEG, GIF and AVIF: the still path and the two animation writers have to fail alike.
    for (int format : {0, 4, 6}) {
        if (kind != "readonly")
            expectWarning("^the output folder is missing; no file is converted: ");
        const BatchResult r = runBatch(files, plainSettings(), optionsFor(format, folder, true));
        QCOMPARE(r.finishedCount, 1);
        QCOMPARE(r.failed, files);
        // Without a folder to write to, the batch fails every file before decoding any.
        if (kind != "readonly") {
            QVERIFY(r.indexes.isEmpty());
            QCOMPARE(read, 0);
        } else {
            // A read-only folder exists, so it passes the check at the start. The files are taken
            // up one by one, and each fails when it is written.
            QCOMPARE(r.indexes.size(), files.size());
        }
    }
    FrameStepHandler::onFrameRead = nullptr;
    // steps.framestep was made after the first listing. Appending it keeps the order, since the
    // only other name that can be there, "plain", sorts before it.
    QCOMPARE(listing(base.path()), before + QStringList{"steps.framestep"});
    QCOMPARE(listing("/"), rootBefore);
    if (kind == "readonly") {
        QVERIFY(listing(folder).isEmpty());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(!QFileInfo::exists(QDir(base.path()).filePath("nope")));
}

void TstConvertThread::orientationApplied()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("turned.jpg");
    QVERIFY(writeImage(picture(64, 48), path));
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Orientation"] = uint16_t(6); // stored turned left: show turned right
        image->writeMetadata();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QTemporaryDir out;
    runBatch({path}, plainSettings(), optionsFor(1, out.path()));
    const QImage img(QDir(out.path()).filePath("turned.png"));
    // Orientation 6 means a quarter turn clockwise for display, so 64 x 48 becomes 48 x 64.
    QCOMPARE(img.size(), QSize(48, 64));
    // The white top-left quarter moves to the top-right.
    QVERIFY(qGray(img.pixel(40, 10)) > 200);
    // The white part covered x 0 to 31 and y 0 to 23. Turned clockwise it covers x 24 to 47 and y
    // 0 to 31, so (40, 10) is white and (5, 10) is red, whose grey value is about 87.
    QVERIFY(qGray(img.pixel(5, 10)) < 200);
}

void TstConvertThread::turnedPhotoKeepsProfile_data()
{
    // A photo in a wide colour space, turned by its Exif orientation or by the rotate module,
    // against the same photo untouched: the same colour space in every output, the pixels
    // turned.
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<double>("angle");
    // Two of these formats are lossless and two are not, which decides the pixel tolerance in the
    // test.
    const struct { const char *name; int format; } formats[] = {
        {"jpg", IQOutputFormat::Jpg}, {"png", IQOutputFormat::Png}, {"tif", IQOutputFormat::Tif},
        {"avif", IQOutputFormat::Avif}};
    for (const auto &f : formats) {
        // The angle is the clockwise turn that brings the untouched output to the expected one: 90
        // for orientation 6, 270 for 8, 180 for 3.
        QTest::addRow("%s-exif-6", f.name) << f.format << 6 << int(Rotation::None) << 90.0;
        QTest::addRow("%s-exif-8", f.name) << f.format << 8 << int(Rotation::None) << 270.0;
        QTest::addRow("%s-exif-3", f.name) << f.format << 3 << int(Rotation::None) << 180.0;
        // Orientation 1 means stored upright, so in this row the whole turn comes from the
        // settings.
        QTest::addRow("%s-turned-right", f.name) << f.format << 1 << int(Rotation::Right) << 90.0;
    }
}

void TstConvertThread::turnedPhotoKeepsProfile()
{
    QFETCH(int, format);
    QFETCH(int, orientation);
    QFETCH(int, rotation);
    QFETCH(double, angle);
    QTemporaryDir dir, plainOut, turnedOut;
    QImage photo = picture(64, 48, QColor(200, 40, 60));
    // Tags the pixels with the colour space without converting them, so the saved JPEG carries the
    // profile.
    photo.setColorSpace(QColorSpace(QColorSpace::AdobeRgb));
    const QString plain = QDir(dir.path()).filePath("plain.jpg"), turned = QDir(dir.path()).filePath("turned.jpg");
    QVERIFY(photo.save(plain, "JPEG", 95));
    // A byte copy: both photos hold the same compressed data, and differences in the results come
    // from turning and encoding, not from the source.
    QVERIFY(QFile::copy(plain, turned));
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(turned).toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Orientation"] = uint16_t(orientation);
        image->writeMetadata();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    // Checks the fixture: the profile must have survived the metadata write, or the comparison
    // below would blame the batch for its loss.
    QCOMPARE(QImage(turned).colorSpace(), photo.colorSpace());

    runBatch({plain}, plainSettings(), optionsFor(format, plainOut.path()));
    IQConvertSettings s = plainSettings();
    s.rotateEnabled = rotation != Rotation::None;
    s.rotation = rotation;
    runBatch({turned}, s, optionsFor(format, turnedOut.path()));
    const QString ext = outputFormatSuffix(format);
    const QImage expected = QImage(QDir(plainOut.path()).filePath("plain." + ext));
    const QImage got = QImage(QDir(turnedOut.path()).filePath("turned." + ext));
    QVERIFY(!expected.isNull());
    QVERIFY(!got.isNull());
    QVERIFY(expected.colorSpace().isValid());
    QCOMPARE(got.colorSpace(), expected.colorSpace());
    // The untouched result is turned here by Qt and serves as the reference. Both sides go to
    // RGB32 so that pixel values compare in one layout.
    const QImage want = expected.transformed(QTransform().rotate(angle)).convertToFormat(QImage::Format_RGB32);
    const QImage have = got.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(have.size(), want.size());
    // The lossy formats encode the turned picture again: close, not equal.
    int worst = 0;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            const QRgb a = want.pixel(x, y), b = have.pixel(x, y);
            worst = std::max({worst, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
        }
    // PNG and TIFF have to match exactly. JPEG (0) and AVIF (6) may differ by up to 24 of 255 in a
    // channel, because the turned picture is compressed anew.
    QVERIFY2(worst <= (format == 0 || format == 6 ? 24 : 0), qPrintable(QString::number(worst)));
}

void TstConvertThread::framesTimedByOneDelay()
{
    QTemporaryDir out;
    runBatch({in("long.gif")}, plainSettings(), optionsFor(4, out.path()));
    QImageReader reader(QDir(out.path()).filePath("long.gif"));
    // The ten frames include repeated colours, but neighbours always differ, so none can be merged
    // into the one before it.
    QCOMPARE(reader.imageCount(), 10);
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!reader.read().isNull());
        // Asked after each read, so the delay of every frame is checked and not just that of the
        // first.
        QCOMPARE(reader.nextImageDelay(), 120);
    }
}

void TstConvertThread::fullDiskKeepsFiles_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("inFlight");
    // With one file at a time and with several, since a still may be encoded on a different thread
    // in each case and its write error has to reach the result by either way.
    for (int inFlight : {1, 4}) {
        // The target is the source itself: a failure here must not cost the user the only copy.
        QTest::addRow("png-over-its-source-%d", inFlight) << int(IQOutputFormat::Png) << "noise.png" << inFlight;
        QTest::addRow("bmp-over-old-%d", inFlight) << int(IQOutputFormat::Bmp) << "noise.bmp" << inFlight;
        QTest::addRow("tif-over-old-%d", inFlight) << int(IQOutputFormat::Tif) << "noise.tif" << inFlight;
        QTest::addRow("gif-over-old-%d", inFlight) << int(IQOutputFormat::Gif) << "noise.gif" << inFlight;
        // Each page of a two-page TIFF, written as a still of its own.
        QTest::addRow("pages-over-old-%d", inFlight) << int(IQOutputFormat::Png) << "pages_1.png" << inFlight;
        // An animation, written on the batch thread through its own encoders.
        QTest::addRow("gif-animation-over-old-%d", inFlight) << int(IQOutputFormat::Gif) << "moving.gif" << inFlight;
        QTest::addRow("avifs-over-old-%d", inFlight) << int(IQOutputFormat::Avif) << "moving.avifs" << inFlight;
    }
}

void TstConvertThread::fullDiskKeepsFiles()
{
    // The disk fills up while the result is written: the batch counts the file as failed, says
    // why in the system's words, and the file the result was to replace (the source itself in
    // the first row) stays byte for byte.
    QFETCH(int, format);
    QFETCH(QString, target);
    QFETCH(int, inFlight);
    tqtest::TinyDisk disk(256);
    if (!disk.isMounted())
        QSKIP("mounting a small file system needs root");
    const bool pages = target.startsWith("pages");
    const bool moving = target.startsWith("moving");
    const QString source = disk.filePath(pages ? "pages.tif" : moving ? "moving.png" : "noise.png");
    // Small enough to sit in the write buffer until the end, large enough not to fit the disk.
    if (pages) {
        QVERIFY(writeBytes(source, tqtest::mixedTiff({noise(64, 64), noise(64, 64)})));
    } else if (moving) {
        QList<tqtest::ApngFrame> frames;
        for (int i = 0; i < 3; ++i)
            frames.append({noise(64, 64).convertToFormat(QImage::Format_ARGB32), QPoint(), 12, 100, 0, 0});
        QVERIFY(writeBytes(source, tqtest::writeApng(frames)));
    } else
        QVERIFY(writeImage(noise(64, 64), source));
    const QString targetPath = disk.filePath(target);
    // The old file is 3000 bytes of one letter, so that any change shows. Where the target is the
    // source, the picture itself plays that part.
    if (targetPath != source)
        QVERIFY(writeBytes(targetPath, QByteArray(3000, 'o')));
    // Fill the disk up to one page.
    const qint64 room = QStorageInfo(disk.path()).bytesAvailable();
    // Leaves 4096 bytes. A 64 x 64 BMP alone needs at least 12288 bytes for its pixels at three
    // bytes each, so the write starts and then runs out of room.
    QVERIFY(writeBytes(disk.filePath("filler"), QByteArray(int(room - 4096), 'f')));
    // Taken after the filler is written, so the comparisons at the end cover exactly what the
    // batch could have changed.
    const QByteArray sourceBytes = readAll(source), targetBytes = readAll(targetPath);
    const QStringList before = entries(disk.path());

    IQConvertSettings s = plainSettings();
    s.borderEnabled = true;
    s.borderWidth = 2;
    s.borderColor = QColor(Qt::black);
    // The GIF encoder stops at the first write the disk refuses, before any commit.
    const bool gifAnimation = target == "moving.gif";
    // Two warnings for the two pages, one for a single result, and none for the GIF animation,
    // whose failure is reported by the other warning below.
    expectWarning("^write failed: ", pages ? 2 : gifAnimation ? 0 : 1);
    if (moving)
        expectWarning("^the animation could not be written: ");
    const InFlightResult r = runInFlight({source}, s, optionsFor(format, disk.path(), true), inFlight);
    // The file is listed once, even where two of its pages failed.
    QCOMPARE(r.failed, QStringList{source});
    QCOMPARE(r.reasons, QStringList{QStringLiteral("No space left on device")});
    // No entry more and none less: the temporary file that filled the disk is gone as well.
    QCOMPARE(entries(disk.path()), before);
    QCOMPARE(readAll(source), sourceBytes);
    QCOMPARE(readAll(targetPath), targetBytes);
}

void TstConvertThread::entryNamedLikeOutput_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("overwrite");
    // Both settings expect the same outcome: overwrite covers regular files, so it changes nothing
    // for these entries.
    for (bool overwrite : {false, true})
        for (const char *kind : {"dir", "link", "dangling", "fifo"})
            QTest::addRow("%s-%s", kind, overwrite ? "overwrite" : "keep") << QString(kind) << overwrite;
}

void TstConvertThread::entryNamedLikeOutput()
{
    // Whatever stands under the output's name that is not a regular file (a folder, a link to a
    // file outside, a dangling link, a pipe) takes the name: the result is numbered, nothing is
    // written through the link and nothing outside the folder changes.
    QFETCH(QString, kind);
    QFETCH(bool, overwrite);
    QTemporaryDir out, outside;
    const QString entry = QDir(out.path()).filePath("pic.jpg");
    const QString pointee = QDir(outside.path()).filePath("notes.txt");
    // The file outside has known contents, so a write through the link would show in its bytes.
    QVERIFY(writeBytes(pointee, "outside"));
    if (kind == "dir")
        QVERIFY(QDir().mkdir(entry));
    else if (kind == "link")
        QVERIFY(QFile::link(pointee, entry));
    else if (kind == "dangling")
        QVERIFY(QFile::link(QDir(outside.path()).filePath("missing.jpg"), entry));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(entry).constData(), 0600), 0);

    const BatchResult r = runBatch({in("pic.png")}, plainSettings(), optionsFor(0, out.path(), overwrite));
    QVERIFY(r.failed.isEmpty());
    // The entry keeps its name and the result goes to the next number, in all kinds and with
    // either setting.
    QCOMPARE(entries(out.path()), (QStringList{"pic.jpg", "pic_1.jpg"}));
    QCOMPARE(QImage(QDir(out.path()).filePath("pic_1.jpg")).size(), QSize(40, 30));
    // A write through the dangling link would have created missing.jpg here.
    QCOMPARE(entries(outside.path()), QStringList{"notes.txt"});
    QCOMPARE(readAll(pointee), QByteArray("outside"));
    const QFileInfo info(entry);
    // The link has to be a link still. Renaming a finished file over it would leave a regular file
    // under the same name.
    QCOMPARE(info.isSymLink(), kind == "link" || kind == "dangling");
    if (kind == "dir")
        QVERIFY(info.isDir() && entries(entry).isEmpty());
}

void TstConvertThread::laterInputNeverReplaced()
{
    // With overwrite on, into the inputs' own folder: an input not yet read is never a result's
    // target; the result is numbered and the input is converted in its turn.
    QTemporaryDir dir;
    const QString a = QDir(dir.path()).filePath("a.png"), aJpg = QDir(dir.path()).filePath("a.jpg");
    QImage red(40, 30, QImage::Format_RGB32), blue(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    QVERIFY(writeImage(red, a));
    QVERIFY(writeImage(blue, aJpg));
    // a.png wants to become a.jpg, but that name belongs to the second input, so it goes to
    // a_1.jpg. In its own turn a.jpg may be replaced by its own result, hence three files and not
    // four.
    BatchResult r = runBatch({a, aJpg}, plainSettings(), optionsFor(0, dir.path(), true));
    QVERIFY(r.failed.isEmpty());
    QCOMPARE(listing(dir.path()), (QStringList{"a.jpg", "a.png", "a_1.jpg"}));
    QVERIFY(near(centre(QDir(dir.path()).filePath("a_1.jpg")), Qt::red));
    // Red here would mean that the first result had been written over the second input before that
    // was read.
    QVERIFY2(near(centre(aJpg), Qt::blue), qPrintable(centre(aJpg).name()));

    // A frame result named like a later input.
    QTemporaryDir frames;
    const QString b = QDir(frames.path()).filePath("b.gif"), b2 = QDir(frames.path()).filePath("b_2.png");
    QVERIFY(writeGif(b, 2));
    QVERIFY(writeImage(blue, b2));
    r = runBatch({b, b2}, plainSettings(), optionsFor(1, frames.path(), true));
    QVERIFY(r.failed.isEmpty());
    // Frame 2 of b.gif wants b_2.png, which is the second input, so it becomes b_2_1.png. Frame 1
    // meets no such obstacle.
    QCOMPARE(listing(frames.path()), (QStringList{"b.gif", "b_1.png", "b_2.png", "b_2_1.png"}));
    QVERIFY(near(centre(QDir(frames.path()).filePath("b_2_1.png")), frameColor(1)));
    QVERIFY(near(centre(b2), Qt::blue));
}

void TstConvertThread::linkedInputNeverReplaced_data()
{
    QTest::addColumn<QString>("linkAt"); // where the link to the output folder's file lies
    QTest::addColumn<bool>("linkedFolder"); // the link names the folder, not the file
    QTest::addColumn<int>("inFlight");
    QTest::newRow("file-link-one-at-a-time") << "src2/a.jpg" << false << 1;
    QTest::newRow("file-link-several") << "src2/a.jpg" << false << 4;
    QTest::newRow("renamed-link") << "src2/other.jpg" << false << 1;
    QTest::newRow("folder-link") << "src2/a.jpg" << true << 1;
}

void TstConvertThread::linkedInputNeverReplaced()
{
    // A later input reached through a link to a file of the output folder is that file: no
    // earlier result may replace it before it is read.
    QFETCH(QString, linkAt);
    QFETCH(bool, linkedFolder);
    QFETCH(int, inFlight);
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath("src1") && root.mkpath("src2") && root.mkpath("out"));
    QImage red(40, 30, QImage::Format_RGB32), blue(40, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QString first = root.filePath("src1/a.png"), target = root.filePath("out/a.jpg");
    QVERIFY(writeImage(red, first));
    QVERIFY(writeImage(blue, target));
    // The path as the batch sees it. It differs in text from the output file it leads to, so
    // comparing path strings would not reveal the conflict.
    QString second = root.filePath(linkAt);
    if (linkedFolder) {
        // The real folder makes way for a link of the same name to the output folder. The path
        // src2/a.jpg then leads to out/a.jpg although its last part is no link.
        QVERIFY(QDir(root.filePath("src2")).removeRecursively());
        QVERIFY(QFile::link(root.filePath("out"), root.filePath("src2")));
    } else {
        QVERIFY(QFile::link(target, second));
    }
    // Checks the setup: read through the link, the second input is the blue picture.
    QVERIFY(near(centre(second), Qt::blue));
    const InFlightResult r = runInFlight({first, second}, plainSettings(), optionsFor(0, root.filePath("out"), true), inFlight);
    QVERIFY(r.failed.isEmpty());
    const QString linkName = QFileInfo(second).completeBaseName();
    // In the order of the map's keys: a dot sorts before an underscore, so a.jpg precedes a_1.jpg.
    QStringList expected{"a.jpg", "a_1.jpg"};
    // With a different link name the second result takes that name, and out/a.jpg stays in place
    // as the source. Otherwise the second result replaces out/a.jpg in its own turn.
    if (linkName != "a")
        expected = QStringList{"a.jpg", "a_1.jpg", linkName + ".jpg"};
    QCOMPARE(r.written.keys(), expected);
    QVERIFY(near(centre(root.filePath("out/a_1.jpg")), Qt::red));
    // The linked photo was read before anything replaced it: its result is blue.
    QVERIFY2(near(centre(root.filePath("out/" + linkName + ".jpg")), Qt::blue),
             qPrintable(centre(root.filePath("out/" + linkName + ".jpg")).name()));
}

void TstConvertThread::animatedPngNotFlattened_data()
{
    // Chunks an animated PNG may hold before its animation control chunk.
    QTest::addColumn<int>("inFlight");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<QString>("warning");
    const QString flattens = "^an animated PNG is not replaced by a still of its first frame: ";
    QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
    // compress() needs room for the worst case and writes the real length back into the same
    // variable, to which the array is then cut.
    uLongf packedSize = compressBound(uLong(profile.size()));
    QByteArray packed(int(packedSize), '\0');
    QVERIFY(compress(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                     reinterpret_cast<const Bytef *>(profile.constData()), uLong(profile.size())) == Z_OK);
    packed.resize(int(packedSize));
    // A text chunk is a keyword, a zero byte and the text: 7 + 1 + 192 makes 200 bytes to get past
    // before the control chunk comes.
    const QByteArray text = tqtest::chunkBytes({"tEXt", "Comment" + QByteArray(1, '\0') + QByteArray(192, 'x')});
    QTest::newRow("in-place-one-at-a-time") << 1 << true << QByteArray() << true << flattens;
    QTest::newRow("in-place-several") << 4 << true << QByteArray() << true << flattens;
    QTest::newRow("other-folder") << 4 << false << QByteArray() << true << QString();
    QTest::newRow("in-place-after-text") << 1 << true << text << true << flattens;
    // The chunk data is the profile's name, a zero byte that ends it, a zero for the compression
    // method, and the deflated profile. The length 5 is given because the literal holds zeros.
    QTest::newRow("in-place-after-profile")
        << 4 << true << tqtest::chunkBytes({"iCCP", QByteArray("icc\0\0", 5) + packed}) << true << flattens;
    // A camera's Exif block, its entries left out.
    QTest::newRow("in-place-after-exif")
        << 1 << true
        << tqtest::chunkBytes({"eXIf", QByteArray("MM\0\x2a\0\0\0\x08\0\0\0\0\0\0", 14) + QByteArray(240, '\0')})
        << true << flattens;
    QTest::newRow("in-place-after-density-time-and-software")
        << 4 << true
        << tqtest::chunkBytes({"pHYs", QByteArray::fromHex("00000b1300000b1301")})
               + tqtest::chunkBytes({"tIME", QByteArray::fromHex("07ea0c11010203")})
               + tqtest::chunkBytes({"tEXt", "Software" + QByteArray(1, '\0') + QByteArray(60, 's')})
        << true << flattens;
    QTest::newRow("other-folder-after-text") << 1 << false << text << true << QString();
    // Not all its chunks walked, a still may hide an animation: it stays, for another reason.
    QByteArray chunks;
    // Each chunk is tiny; it is their number that counts. This row adds no control chunk, so the
    // picture really is a still.
    for (int i = 0; i < 4096; ++i)
        chunks += tqtest::chunkBytes({"tEXt", QByteArray("a\0b", 3)});
    // The walk gives up before it can rule out an animation, and the file is then treated as one
    // that must not be replaced. The different warning tells this case from a recognised
    // animation.
    QTest::newRow("in-place-still-with-too-many-chunks")
        << 1 << true << chunks << false << "^a PNG whose chunks could not all be read is not replaced in place: ";
}

void TstConvertThread::animatedPngNotFlattened()
{
    // A still in an animated PNG's place would lose what the default image is not: in place, with
    // overwrite on, a one-frame animation stays as it was and the file fails; the next file is
    // converted. Elsewhere it converts as a still.
    QFETCH(int, inFlight);
    QFETCH(bool, inPlace);
    QFETCH(QByteArray, before);
    QFETCH(bool, animated);
    QFETCH(QString, warning);
    QTemporaryDir dir, other;
    const QString moving = QDir(dir.path()).filePath("moving.png"), next = QDir(dir.path()).filePath("next.jpg");
    QByteArray apng;
    {
        QBuffer buffer(&apng);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture(40, 30).save(&buffer, "PNG"));
    }
    // After the header and whatever comes before them, a control chunk for one frame and that
    // frame's control chunk: the image data becomes the animation's only frame.
    const QByteArray control =
        tqtest::chunkBytes({"acTL", QByteArray::fromHex("0000000100000000")})
        + tqtest::chunkBytes({"fcTL", QByteArray::fromHex("00000000000000280000001e0000000000000000000100640000")});
    // Position 33 lies right behind the header chunk: 8 bytes of signature plus 4 for the length,
    // 4 for the type, 13 of data and 4 of checksum. The frame control chunk claims 0x28 x 0x1e,
    // which is the picture's own 40 x 30.
    apng.insert(33, before + (animated ? control : QByteArray()));
    QVERIFY(writeBytes(moving, apng));
    // The file has to stay readable as a still, so that a failure in place comes from the rule and
    // not from a broken fixture.
    QVERIFY(!QImage(moving).isNull());
    QVERIFY(writeImage(picture(40, 30, Qt::blue), next));
    const QString out = inPlace ? dir.path() : other.path();
    if (!warning.isEmpty())
        expectWarning(qPrintable(warning));
    const InFlightResult r = runInFlight({moving, next}, plainSettings(), optionsFor(1, out, true), inFlight);
    // The source keeps its bytes in both cases; in place because it is refused, elsewhere because
    // the result goes to the other folder.
    QCOMPARE(readAll(moving), apng);
    QCOMPARE(r.failed, inPlace ? QStringList{moving} : QStringList{});
    // next.jpg is converted whatever happened to the file before it.
    QVERIFY(near(centre(QDir(out).filePath("next.png")), Qt::blue));
    if (!inPlace)
        QVERIFY(!QImage(QDir(out).filePath("moving.png")).isNull());
}

void TstConvertThread::multiPageTiff()
{
    // Every page of a multi-page TIFF is converted; in place with overwrite the source keeps
    // its three pages.
    QTemporaryDir dir;
    const QString pages = QDir(dir.path()).filePath("pages.tif");
    QProcess magick;
    magick.start("/usr/bin/convert", {"-size", "40x30", "xc:red", "xc:lime", "xc:blue", pages});
    if (!magick.waitForFinished(60000) || magick.exitCode() != 0)
        QSKIP("ImageMagick is needed to make a multi-page TIFF");
    QCOMPARE(QImageReader(pages).imageCount(), 3);
    const QByteArray before = readAll(pages);
    // PNG first and then TIFF, into the same folder. The second round writes pages_1.tif and so
    // on, names that do not meet pages.tif itself.
    for (int format : {1, 3}) {
        const BatchResult r = runBatch({pages}, plainSettings(), optionsFor(format, dir.path(), true));
        QVERIFY(r.failed.isEmpty());
        const QString ext = format == 1 ? "png" : "tif";
        // Qt::green is the full green that ImageMagick calls lime.
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        for (int k = 0; k < 3; ++k)
            QVERIFY2(near(centre(QDir(dir.path()).filePath(QStringLiteral("pages_%1.%2").arg(k + 1).arg(ext))),
                          colours[k]),
                     qPrintable(QString::number(k)));
    }
    QCOMPARE(readAll(pages), before);
}

void TstConvertThread::onlyRegularFiles()
{
    // A pipe would block open() for ever and a folder is no picture: both fail, the batch goes on;
    // a link to a picture is followed.
    QTemporaryDir dir, out;
    // The pipe bears a picture's extension, so a check of the name alone would let it through and
    // the open would wait for a writer.
    const QString fifo = QDir(dir.path()).filePath("pipe.png");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = QDir(dir.path()).filePath("folder.png");
    QVERIFY(QDir().mkdir(folder));
    const QString link = QDir(dir.path()).filePath("linked.png");
    QVERIFY(QFile::link(in("pic.png"), link));
    expectWarning("^missing or not a regular file: ", 2);
    const BatchResult r = runBatch({fifo, folder, link, in("photo.jpg")}, plainSettings(), optionsFor(1, out.path()));
    QCOMPARE(r.failed, (QStringList{fifo, folder}));
    // The result is named after the link and not after the file it leads to.
    QCOMPARE(listing(out.path()), (QStringList{"linked.png", "photo.png"}));
}

void TstConvertThread::longNames_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("expected");
    // With its extension the input name has 250 bytes, within the usual limit of 255, but too long
    // once more is added. In all three rows the expected name comes to 248: 244 + 4, 242 + 6 and
    // 242 + 6, which leaves 7 bytes for a temporary name.
    const QString n246(246, 'n');
    // 250 bytes as a PNG: shortened so the temporary file beside it keeps within the limit.
    QTest::newRow("still") << n246 + ".png" << int(IQOutputFormat::Png) << QString(244, 'n') + ".png";
    QTest::newRow("sequence-suffix") << n246 + ".gif" << int(IQOutputFormat::Avif) << QString(242, 'n') + ".avifs";
    QTest::newRow("frame-number") << n246 + ".gif" << int(IQOutputFormat::Png) << QString(242, 'n') + "_1.png";
}

void TstConvertThread::longNames()
{
    // A long name is shortened where its number, extension or temporary file would pass the file
    // system's limit, and overwrite then replaces the shortened result.
    QFETCH(QString, input);
    QFETCH(int, format);
    QFETCH(QString, expected);
    QTemporaryDir dir, out;
    const QString path = QDir(dir.path()).filePath(input);
    QVERIFY(input.endsWith(".gif") ? writeGif(path, 2) : writeImage(picture(40, 30), path));
    // The second run shows that shortening is repeatable: it has to arrive at the same name and
    // replace that file, so the number of files does not grow.
    for (int run = 0; run < 2; ++run) {
        const BatchResult r = runBatch({path}, plainSettings(), optionsFor(format, out.path(), true));
        QVERIFY(r.failed.isEmpty());
        QVERIFY2(listing(out.path()).contains(expected), qPrintable(listing(out.path()).join('\n')));
        // A GIF written as PNG makes one file for each of its two frames; the other rows make a
        // single file.
        QCOMPARE(listing(out.path()).size(), format == 1 && input.endsWith(".gif") ? 2 : 1);
    }
}

void TstConvertThread::hugeAnimationRefused()
{
    // A few KB of one-pixel frames on a huge screen would be composited and encoded frame by
    // frame at full size: the file is refused and the batch goes on.
    QTemporaryDir dir, out;
    const QString huge = QDir(dir.path()).filePath("screen.gif");
    // A screen of 5792 x 5792 has about 33.5 million pixels. Two hundred frames of it come to 6.7
    // billion, though each frame changes very little.
    QVERIFY(tqtest::writeHugeScreenGif(huge, 5792, 200));
    // Shows the disproportion: the size of the file says nothing about the work it causes.
    QVERIFY(QFileInfo(huge).size() < 8192);
    QCOMPARE(QImageReader(huge).read().size(), QSize(5792, 5792));
    // One warning for each of the three formats in the loop.
    expectWarning("^too many frames of this size: ", 3);
    for (int format : {1, 4, 6}) {
        const BatchResult r = runBatch({huge, in("pic.png")}, plainSettings(), optionsFor(format, out.path()));
        QCOMPARE(r.failed, QStringList{huge});
    }
    QCOMPARE(listing(out.path()), (QStringList{"pic.avif", "pic.gif", "pic.png"}));
}

void TstConvertThread::largePagesRefused()
{
    // A 1 x 1 first page hides ten pages of 15000 x 15000: the pages together pass the animation
    // budget, so the file fails with nothing written, and the batch goes on.
    QTemporaryDir dir, out;
    const QString pages = QDir(dir.path()).filePath("pages.tif");
    QList<QSize> sizes{QSize(1, 1)};
    // Ten pages of 225 million pixels make 2.25 billion. Judged by its first page alone, the file
    // would count as 11 pages of a single pixel.
    for (int p = 0; p < 10; ++p)
        sizes << QSize(15000, 15000);
    // The pages claim these sizes in their directories but store data for one pixel, so the
    // fixture stays small and decoding could not deliver what they claim.
    QVERIFY(writeBytes(pages, tqtest::pagedTiff(sizes, 1, 1)));
    QCOMPARE(QImageReader(pages).imageCount(), 11);
    expectWarning("^frames claim more than the animation budget: ", 3);
    for (int format : {1, 4, 6}) {
        const BatchResult r = runBatch({pages, in("pic.png")}, plainSettings(), optionsFor(format, out.path()));
        QCOMPARE(r.failed, QStringList{pages});
    }
    QCOMPARE(listing(out.path()), (QStringList{"pic.avif", "pic.gif", "pic.png"}));
}

void TstConvertThread::lyingIconRefused()
{
    // An icon whose directory says 16 x 16 and then 256 x 256 ten times, where the ten entries
    // hold PNGs of 16384 x 16384: their own headers pass the animation budget, so the file fails
    // with nothing written, and the batch goes on.
    QTemporaryDir dir, out;
    const QString icon = QDir(dir.path()).filePath("lying.ico");
    QByteArray small;
    {
        QBuffer buffer(&small);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture(16, 16).save(&buffer, "PNG"));
    }
    QByteArray huge = hugePngHeader();
    // Puts 0x4000, which is 16384, into width and height of the header. Ten such pictures make
    // about 2.7 billion pixels.
    huge.replace(16, 8, QByteArray::fromHex("0000400000004000"));
    const int entries = 11;
    // Appends the lowest byte first: the value 32 over two bytes becomes 20 00.
    auto le = [](QByteArray &b, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.append(char(v >> (8 * i)));
    };
    QByteArray ico;
    le(ico, 0, 2);
    le(ico, 1, 2);
    le(ico, entries, 2);
    // The directory takes 6 bytes and 16 for each of the 11 entries, so the first picture starts
    // at 182 and the large one right behind it.
    const quint32 smallAt = 6 + 16 * entries, hugeAt = smallAt + quint32(small.size());
    for (int k = 0; k < entries; ++k) {
        // Width and height have one byte each, in which 0 stands for 256. The large entries thus
        // claim the biggest size that the directory can express.
        ico.append(char(k == 0 ? 16 : 0)).append(char(k == 0 ? 16 : 0)).append(char(0)).append(char(0));
        le(ico, 1, 2);
        le(ico, 32, 2);
        le(ico, quint32(k == 0 ? small.size() : huge.size()), 4);
        // Ten entries point at the same bytes, so the file holds the large header once and still
        // counts ten pictures of that size.
        le(ico, k == 0 ? smallAt : hugeAt, 4);
    }
    ico += small + huge;
    QVERIFY(writeBytes(icon, ico));
    QImageReader qt(icon);
    QCOMPARE(qt.imageCount(), entries);
    QVERIFY(qt.jumpToImage(1));
    // A check that trusted Qt's size would see 256 x 256 for these entries and let the file pass.
    QCOMPARE(qt.size(), QSize(256, 256)); // what Qt's reader believes
    for (int format : {1, 4, 6}) {
        expectWarning("^frames claim more than the animation budget: .*lying\\.ico\" 11$");
        const BatchResult r = runBatch({icon, in("pic.png")}, plainSettings(), optionsFor(format, out.path()));
        QCOMPARE(r.failed, QStringList{icon});
    }
    QCOMPARE(listing(out.path()), (QStringList{"pic.avif", "pic.gif", "pic.png"}));
}

void TstConvertThread::iconKeepsEntriesBesideOneOfNoHeight()
{
    // The second of three bitmap entries claims a height of -32 rows in its header, and 256 in the
    // directory: a bad entry, not one that counts two billion rows against the animation budget.
    QTemporaryDir dir, out;
    const QString icon = QDir(dir.path()).filePath("holed.ico");
    QBuffer written;
    QVERIFY(written.open(QIODevice::WriteOnly));
    QVERIFY(IQIcoCodec::write(&written, {picture(16, 16, Qt::red), picture(16, 16, Qt::green), picture(16, 16, Qt::blue)}));
    QByteArray ico = written.data();
    // The directory header has 6 bytes and an entry 16, so the second entry starts at byte 22.
    const int entry = 6 + 16;
    // The second byte of an entry is its height, with 0 for 256.
    ico[entry + 1] = 0;
    // The last four bytes of an entry tell where its picture starts; the bitmap header is patched
    // from there.
    const quint32 offset = qFromLittleEndian<quint32>(ico.constData() + entry + 12);
    // The height is a signed number 8 bytes into the bitmap header. Read without its sign, -32 is
    // 4294967264, and half of that, as icons count picture and mask rows together, is about two
    // billion.
    qToLittleEndian<qint32>(-32, ico.data() + offset + 8);
    QVERIFY(writeBytes(icon, ico));
    for (int format : {4, 6}) {
        expectWarning("^frame 2 of 3 does not decode, left out: .*holed\\.ico\"$");
        const BatchResult r = runBatch({icon}, plainSettings(), optionsFor(format, out.path()));
        // Leaving out one entry is no failure as long as the others make a file.
        QCOMPARE(r.failed, QStringList());
    }
    QCOMPARE(listing(out.path()), (QStringList{"holed.avifs", "holed.gif"}));
    QImageReader gif(QDir(out.path()).filePath("holed.gif"));
    QCOMPARE(gif.imageCount(), 2);
}

namespace {
QImage filled(int w, int h, QImage::Format format, const QColor &colour)
{
    QImage img(w, h, format);
    // The colour's alpha survives only in formats that have an alpha channel; in RGB32 the result
    // is opaque.
    img.fill(colour);
    return img;
}

QImage grey16(int w, int h)
{
    QImage img(w, h, QImage::Format_Grayscale16);
    img.fill(QColor(128, 128, 128));
    return img;
}

// What avifdec --info says of a sequence: the frames it decoded and whether it has alpha.
bool peerInfo(const QString &path, int *frames, bool *alpha)
{
    QProcess p;
    p.start("avifdec", {"--info", path});
    // Also covers a program that is not installed: the process does not start, the wait fails, and
    // the caller can skip its check.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return false;
    // Frames are counted by the line printed for each one. Alpha counts as present when its line
    // says anything but Absent.
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    *frames = int(text.count(QStringLiteral("Decoded frame [")));
    *alpha = text.contains(QRegularExpression(QStringLiteral("\\* Alpha +: (?!Absent)")));
    return true;
}
} // namespace

void TstConvertThread::mixedPages_data()
{
    QTest::addColumn<QList<QImage>>("pages");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("alpha"); // the second frame is half transparent in the result
    const QImage rgb = filled(40, 30, QImage::Format_RGB32, Qt::red);
    const QImage rgb2 = filled(40, 30, QImage::Format_RGB32, Qt::blue);
    const QImage half = filled(40, 30, QImage::Format_ARGB32, QColor(0, 200, 0, 128));
    QTest::newRow("rgb-grey16-rgb-avifs")
        << QList<QImage>{rgb, grey16(40, 30), rgb2} << int(IQOutputFormat::Avif) << false;
    QTest::newRow("rgb-grey16-rgb-gif")
        << QList<QImage>{rgb, grey16(40, 30), rgb2} << int(IQOutputFormat::Gif) << false;
    // One opaque 16-bit grey page followed by 14 half transparent ones. Judged by the first page
    // alone, the sequence would be set up without alpha.
    QList<QImage> greyThenAlpha{grey16(40, 30)};
    for (int p = 0; p < 14; ++p)
        greyThenAlpha << half;
    QTest::newRow("grey16-then-14-rgba") << greyThenAlpha << int(IQOutputFormat::Avif) << true;
    QTest::newRow("opaque-then-half-transparent")
        << QList<QImage>{rgb, half, rgb2} << int(IQOutputFormat::Avif) << true;
    // A smaller page is letterboxed onto the first page's canvas, as a GIF frame is.
    QTest::newRow("smaller-page-avifs") << QList<QImage>{rgb, filled(20, 15, QImage::Format_RGB32, Qt::green), rgb2}
                                        << int(IQOutputFormat::Avif) << false;
    QTest::newRow("smaller-16-bit-half-transparent-avifs")
        << QList<QImage>{rgb, filled(20, 15, QImage::Format_RGBA64, QColor(0, 200, 0, 128)), rgb2}
        << int(IQOutputFormat::Avif) << true;
}

void TstConvertThread::mixedPages()
{
    // Pages that differ in form, depth, alpha or size all reach the animation.
    QFETCH(QList<QImage>, pages);
    QFETCH(int, format);
    QFETCH(bool, alpha);
    QTemporaryDir dir;
    const QString path = dir.filePath("mixed.tif");
    QVERIFY(writeBytes(path, tqtest::mixedTiff(pages)));
    QCOMPARE(QImageReader(path).imageCount(), pages.size());
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const BatchResult r = runBatch({path}, plainSettings(), optionsFor(format, out));
    QVERIFY(r.failed.isEmpty());
    const QString result = QDir(out).filePath(format == 4 ? "mixed.gif" : "mixed.avifs");
    QCOMPARE(listing(out), QStringList{QFileInfo(result).fileName()});
    const QList<QImage> frames = framesOf(readAll(result));
    QCOMPARE(frames.size(), pages.size());
    // The first page sets the canvas, so a smaller page has to come back at the full size.
    for (const QImage &frame : frames)
        QCOMPARE(frame.size(), pages.first().size());
    // The checks that follow concern partial alpha and the AVIF peer decoder, and a GIF pixel is
    // either opaque or fully transparent.
    if (format == 4)
        return;
    // Frame 1 is the page that differs. The point (20, 15) lies inside it even when it is 20 x 15
    // and centred on the 40 x 30 canvas, so the frame's own alpha is read and not that of the
    // margin.
    const int a = qAlpha(frames.at(1).pixel(20, 15));
    if (alpha)
        QVERIFY2(qAbs(a - 128) <= 8, qPrintable(QString::number(a)));
    else
        QCOMPARE(a, 255);
    // And the peer decoder agrees.
    int peerFrames = 0;
    bool peerAlpha = false;
    if (!peerInfo(result, &peerFrames, &peerAlpha))
        QSKIP("avifdec is needed to check the sequence");
    QCOMPARE(peerFrames, pages.size());
    QCOMPARE(peerAlpha, alpha);
}

void TstConvertThread::partialNeverReplaces_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("existing"); // a full result is there, and overwrite is on
    QTest::newRow("gif-new") << int(IQOutputFormat::Gif) << false;
    QTest::newRow("avifs-new") << int(IQOutputFormat::Avif) << false;
    QTest::newRow("gif-over-full") << int(IQOutputFormat::Gif) << true;
    QTest::newRow("avifs-over-full") << int(IQOutputFormat::Avif) << true;
}

void TstConvertThread::partialNeverReplaces()
{
    // The middle page claims more than it holds and does not decode: the frames that do make a
    // new file, but a partial animation never replaces one, and that file is not converted.
    QFETCH(int, format);
    QFETCH(bool, existing);
    QTemporaryDir dir;
    const QString path = dir.filePath("pages.tif");
    // The middle page claims 64 x 48 but stores data for 32 x 24, so its size is known while its
    // pixels cannot be decoded.
    QVERIFY(writeBytes(path, tqtest::pagedTiff({QSize(32, 24), QSize(64, 48), QSize(32, 24)}, 32, 24)));
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    const QString target = QDir(out).filePath(format == 4 ? "pages.gif" : "pages.avifs");
    QByteArray full;
    if (existing) {
        const QString whole = dir.filePath("pages3.tif");
        QVERIFY(writeBytes(whole, tqtest::pagedTiff({QSize(32, 24), QSize(32, 24), QSize(32, 24)}, 32, 24)));
        // The complete file goes through the batch as well, so the animation to be protected is a
        // real result of the same format.
        QVERIFY(runBatch({whole}, plainSettings(), optionsFor(format, out)).failed.isEmpty());
        // The result bears the name of its source, pages3, and is renamed to what the damaged file
        // will ask for.
        QVERIFY(QFile::rename(QDir(out).filePath(QFileInfo(target).fileName().replace("pages", "pages3")), target));
        full = readAll(target);
        QCOMPARE(framesOf(full).size(), 3);
    }
    expectWarning("^frame 2 of 3 does not decode, left out: ");
    if (existing)
        expectWarning("^an animation with frames left out does not replace the file there: ");
    const BatchResult r = runBatch({path}, plainSettings(), optionsFor(format, out, true));
    QCOMPARE(listing(out), QStringList{QFileInfo(target).fileName()});
    if (existing) {
        // With a file to protect, the incomplete input counts as failed. Without one it passes,
        // with two of its three frames.
        QCOMPARE(r.failed, QStringList{path});
        QCOMPARE(readAll(target), full);
    } else {
        QVERIFY(r.failed.isEmpty());
        QCOMPARE(framesOf(readAll(target)).size(), 2);
    }
}

void TstConvertThread::manyPages()
{
    // Pages are reached in one walk: thousands of small pages read in time that grows with their
    // number, and a file of more pages than the cap is refused before any but the first decodes.
    QTemporaryDir dir;
    const QString path = dir.filePath("many.tif");
    const int count = 4000;
    QVERIFY(writeBytes(path, tqtest::pagedTiff(QList<QSize>(count, QSize(8, 8)), 8, 8)));
    QElapsedTimer timer;
    timer.start();
    IQFrameReader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.imageCount(), count);
    QImage first = reader.read(0);
    // This call comes between the first read and the rest because it walks the page chain once;
    // the later reads can then go to their page directly.
    QVERIFY(reader.withinAnimationBudget(first.size(), count));
    int decoded = first.isNull() ? 0 : 1;
    for (int k = 1; k < count; ++k)
        decoded += reader.read(k).isNull() ? 0 : 1;
    // All pages have to decode, so the time measured next covers the whole work.
    QCOMPARE(decoded, count);
    // Walking the chain from the start for every page took minutes here.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));

    const QString over = dir.filePath("over.tif");
    // One page above the cap, 10001, while everything else about the file is harmless: the number
    // alone has to refuse it.
    QVERIFY(writeBytes(over, tqtest::pagedTiff(QList<QSize>(IQImageLimits::maxAnimationFrames + 1, QSize(8, 8)), 8, 8)));
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(out));
    timer.restart();
    expectWarning("^more frames than the 10000 a file may hold for the batch or the export: ");
    const BatchResult r = runBatch({over, in("pic.png")}, plainSettings(), optionsFor(1, out));
    QCOMPARE(r.failed, QStringList{over});
    QCOMPARE(listing(out), QStringList{"pic.png"});
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));

    // A stop comes through the walk over the pages.
    std::atomic<bool> stop{false};
    IQFrameReader stopped;
    stopped.setStopFlag(&stop);
    QVERIFY(stopped.open(path));
    first = stopped.read(0);
    // Set after the first read and before the walk, so the walk has to notice it by itself.
    stop = true;
    QVERIFY(stopped.withinAnimationBudget(first.size(), stopped.imageCount()));
    // The budget check does not turn a stop into a refusal, but what it would have learned about
    // the frames' forms is marked as not known.
    QVERIFY(!stopped.frameForms().told);
}

void TstConvertThread::brokenPageChain_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("pages"); // counted
    QTest::addColumn<int>("decoded");
    QTest::newRow("loop-to-first") << "loop" << 3 << 3;
    QTest::newRow("link-past-end") << "past-end" << 3 << 3;
    QTest::newRow("cut-in-last-directory") << "cut" << 3 << 2;
}

void TstConvertThread::brokenPageChain()
{
    // A chain that loops, leaves the file or is cut short ends where it breaks: the walk stops,
    // and the pages before the break still read.
    QFETCH(QString, damage);
    QFETCH(int, pages);
    QFETCH(int, decoded);
    QByteArray bytes = tqtest::pagedTiff({QSize(8, 8), QSize(8, 8), QSize(8, 8)}, 8, 8);
    // The last four bytes of the fixture are the last directory's link to a next page, normally
    // zero for the end of the chain.
    const qsizetype lastLink = bytes.size() - 4;
    auto put32 = [&bytes](qsizetype at, quint32 v) {
        for (int b = 0; b < 4; ++b)
            bytes[at + b] = char((v >> (8 * b)) & 0xff);
    };
    // Bytes 4 to 7 of a TIFF header hold the position of the first directory, lowest byte first.
    // Writing that into the last link makes the chain run in a circle.
    const quint32 first = quint32(quint8(bytes[4])) | quint32(quint8(bytes[5])) << 8 | quint32(quint8(bytes[6])) << 16
                          | quint32(quint8(bytes[7])) << 24;
    if (damage == "loop")
        put32(lastLink, first);
    else if (damage == "past-end")
        put32(lastLink, 0x7fffffff);
    else
        bytes.chop(40);
    QTemporaryDir dir;
    const QString path = dir.filePath("chain.tif");
    QVERIFY(writeBytes(path, bytes));
    IQFrameReader reader;
    QVERIFY(reader.open(path));
    // The count is 3 for each kind of damage: a loop adds no pages, and the directory that is cut
    // short is still counted although it does not decode.
    QCOMPARE(reader.imageCount(), pages);
    const QImage firstPage = reader.read(0);
    QVERIFY(reader.withinAnimationBudget(firstPage.size(), reader.imageCount()));
    int read = firstPage.isNull() ? 0 : 1;
    for (int k = 1; k < reader.imageCount(); ++k)
        read += reader.read(k).isNull() ? 0 : 1;
    QCOMPARE(read, decoded);
}

void TstConvertThread::thrownErrorSkipsFile_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("thrownAt");
    QTest::addColumn<int>("inFlight"); // 0: from the cores
    // The three rows throw in different places: early in a short file, and late in a long one
    // whose frames are written while it is still being read.
    QTest::newRow("from-the-cores") << 4 << 2 << 0;
    // More pages than a pool thread encodes ahead of its turn: it throws in its turn.
    QTest::newRow("in-its-turn-one-at-a-time") << 100 << 90 << 1;
    QTest::newRow("in-its-turn-several") << 100 << 90 << 4;
}

void TstConvertThread::thrownErrorSkipsFile()
{
    // Something thrown while one file converts (an allocation that fails) skips that file only.
    // It is announced once, before or in its turn, and keeps its number: the next file is
    // announced once after it and takes the next number.
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("unwinding through Qt's image reader leaks what its frames hold");
#endif
    QFETCH(int, frames);
    QFETCH(int, thrownAt);
    QFETCH(int, inFlight);
    QTemporaryDir dir, out;
    const QString steps = QDir(dir.path()).filePath("steps.framestep");
    QVERIFY(writeBytes(steps, "FRAMESTEP " + QByteArray::number(frames) + "\n"));
    // The exception leaves through Qt's reader into the conversion, as a failed allocation in the
    // middle of decoding would.
    FrameStepHandler::onFrameRead = [thrownAt](int frame) {
        if (frame == thrownAt)
            throw std::bad_alloc();
    };
    // A guard instead of a plain reset, because each failing check below returns from the
    // function.
    const auto reset = qScopeGuard([] { FrameStepHandler::onFrameRead = nullptr; });
    IQConvertSettings s = plainSettings();
    s.renameEnabled = true;
    s.renameNewName = "x";
    s.renameStart = 1;
    expectWarning("^conversion failed: ");
    const InFlightResult r = runInFlight({steps, in("pic.png")}, s, optionsFor(int(IQOutputFormat::Png), out.path()),
                                         inFlight);
    // Both files are announced once and in order. A file that is tried again in its turn must not
    // be announced a second time.
    QCOMPARE(r.indexes, (QList<int>{0, 1}));
    QCOMPARE(r.failed, QStringList{steps});
    QCOMPARE(r.reasons, QStringList{QStringLiteral("There is not enough memory.")});
    // The failed file had opened well and had taken number 1, so the next one gets 2. This differs
    // from files that cannot be read at all, which use up no number.
    QVERIFY(r.written.contains("x_2.png"));
    QVERIFY(!r.written.contains("x_1.png"));
}

void TstConvertThread::damagedAnimationWritesNothing_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("inFlight");
    QTest::addColumn<bool>("defaultOutside");
    const QList<QPair<int, const char *>> formats{
        {int(IQOutputFormat::Gif), "gif"}, {int(IQOutputFormat::Avif), "avif"}, {int(IQOutputFormat::Png), "png"}};
    for (const auto &format : formats) {
        for (bool overwrite : {false, true}) {
            for (int inFlight : {1, 4}) {
                QTest::addRow("%s-%s-%d", format.second, overwrite ? "overwrite" : "keep", inFlight)
                    << format.first << overwrite << inFlight << false;
                // Found damaged only when frame 0 decodes.
                if (format.first == int(IQOutputFormat::Png))
                    QTest::addRow("png-default-outside-%s-%d", overwrite ? "overwrite" : "keep", inFlight)
                        << format.first << overwrite << inFlight << true;
            }
        }
    }
}

void TstConvertThread::damagedAnimationWritesNothing()
{
    // An animation damaged at a frame is written in no form: no animation, no frame, and no file
    // there replaced, one file at a time or several; the next file converts.
    QFETCH(int, format);
    QFETCH(bool, overwrite);
    QFETCH(int, inFlight);
    QFETCH(bool, defaultOutside);
    QTemporaryDir dir, out;
    const QString moving = QDir(dir.path()).filePath("moving.png");
    QVERIFY(writeBytes(moving, damagedApng(defaultOutside)));
    const QString next = QDir(dir.path()).filePath("next.png");
    QVERIFY(writeImage(picture(40, 30, Qt::blue), next));
    QStringList old;
    if (format == int(IQOutputFormat::Png)) {
        // One name for each of the five frames. The frames before the damaged one would have been
        // good results, but they must not be written either.
        for (int k = 1; k <= 5; ++k)
            old << QStringLiteral("moving_%1.png").arg(k);
    } else {
        old << (format == int(IQOutputFormat::Gif) ? "moving.gif" : "moving.avifs");
    }
    // The old files hold text that names them, so a swapped file shows as well as a changed one.
    for (const QString &name : std::as_const(old))
        QVERIFY(writeBytes(QDir(out.path()).filePath(name), "old " + name.toUtf8()));
    const auto quiet = tqtest::starvedBuffers(false);
    const InFlightResult r = runInFlight({moving, next}, plainSettings(), optionsFor(format, out.path(), overwrite),
                                         inFlight);
    QCOMPARE(r.failed, QStringList{moving});
    QCOMPARE(r.reasons, QStringList{QStringLiteral("The animation is damaged.")});
    const QString nextName = format == int(IQOutputFormat::Gif) ? "next.gif"
                             : format == int(IQOutputFormat::Avif) ? "next.avif"
                                                                   : "next.png";
    // Nothing is added but the next file's result, with overwrite on or off. A numbered frame such
    // as moving_1_1.png would break the comparison.
    QStringList expected = old;
    expected << nextName;
    expected.sort();
    QCOMPARE(r.written.keys(), expected);
    for (const QString &name : std::as_const(old))
        QCOMPARE(r.written.value(name), "old " + name.toUtf8());
}

void TstConvertThread::largestPageCounted()
{
    // A file whose later page is the large one (a small cover before a scan) is counted by that
    // page while it converts beside others: at a budget one such page fits in, the files convert
    // one at a time, and the batch's peak stays within the budget.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("the sanitizer holds freed memory and memory of its own");
#endif
    // The peak is taken from the process status that the system keeps; where it cannot be reset,
    // an earlier test's peak would be measured instead.
    if (!tqtest::resetPeakResident() || tqtest::statusBytes("VmHWM") < 0)
        QSKIP("the peak resident size cannot be reset here");
    QTemporaryDir dir, out;
    QImage cover(64, 64, QImage::Format_RGB32);
    cover.fill(Qt::white);
    QImage scan(2000, 1500, QImage::Format_RGB32);
    scan.fill(Qt::red);
    // The small page comes first, so a batch that looked at the first page alone would take all
    // eight files at once.
    const QByteArray tiff = tqtest::mixedTiff({cover, scan});
    QStringList files;
    for (int i = 0; i < 8; ++i) {
        files << QDir(dir.path()).filePath(QStringLiteral("scan%1.tif").arg(i));
        QVERIFY(writeBytes(files.last(), tiff));
    }
    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(plainSettings());
    thread.setOptions(optionsFor(int(IQOutputFormat::Png), out.path()));
    thread.maxInFlight = 8;
    // The budget is 1.2 times what one large page needs. Two at once would need twice that amount,
    // so they do not fit.
    thread.memoryBudget = stillBytesInFlight(scan.size(), QImage::Format_RGB32, int(IQOutputFormat::Png)) * 6 / 5;
    // What the process holds beforehand is subtracted, leaving the growth that the batch caused.
    const qint64 before = tqtest::statusBytes("VmRSS");
    QVERIFY(tqtest::resetPeakResident());
    thread.start();
    QVERIFY(thread.wait(120000));
    const qint64 peak = tqtest::statusBytes("VmHWM") - before;
    QVERIFY(thread.failedFiles().isEmpty());
    // Eight files of two pages each make 16 results: staying within the budget must not come from
    // skipping pages.
    QCOMPARE(listing(out.path()).size(), 16);
    QVERIFY2(peak <= thread.memoryBudget,
             qPrintable(QStringLiteral("peak %1 MiB over a budget of %2 MiB").arg(peak >> 20).arg(thread.memoryBudget >> 20)));
}

void TstConvertThread::failureNamesItsReason_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("inFlight");
    QTest::addColumn<bool>("memory");
    QTest::addColumn<QString>("reason");
    const QString noMemory = QStringLiteral("There is not enough memory.");
    QTest::newRow("jpg-no-memory-pooled") << int(IQOutputFormat::Jpg) << 2 << true << noMemory;
    QTest::newRow("jpg-no-memory-one-at-a-time") << int(IQOutputFormat::Jpg) << 1 << true << noMemory;
    QTest::newRow("gif-no-memory") << int(IQOutputFormat::Gif) << 2 << true << noMemory;
    // Wider than an AVIF side may be: the encoder's own words come back.
    QTest::newRow("avif-refused-pooled") << int(IQOutputFormat::Avif) << 2 << false << QStringLiteral("Invalid argument");
    QTest::newRow("avif-refused-one-at-a-time")
        << int(IQOutputFormat::Avif) << 1 << false << QStringLiteral("Invalid argument");
}

// Each failed file says why, beside it and in list order; a file that converts has no reason.
void TstConvertThread::failureNamesItsReason()
{
    QFETCH(int, format);
    QFETCH(int, inFlight);
    QFETCH(bool, memory);
    QFETCH(QString, reason);
    QTemporaryDir dir, out;
    const QString wide = QDir(dir.path()).filePath("wide.png");
    QImage strip(65536, 1, QImage::Format_RGB32);
    strip.fill(Qt::green);
    QVERIFY(strip.save(wide));
    // The memory rows use an ordinary picture, so the lack of memory is the only reason to fail.
    // The others use the strip that the encoder refuses.
    const QString failing = memory ? in("pic.png") : wide;
    IQConvertSettings s = plainSettings();
    // A turn asks for a buffer, which gets no memory.
    s.rotateEnabled = memory;
    s.rotation = 3;
    // Held until the end of the function, so the shortage covers the whole batch and is lifted on
    // every way out.
    const auto restore = tqtest::starvedBuffers(memory);
    IQConvertThread thread;
    thread.files = {failing, in("tiny.png")};
    // Without memory the second picture would fail too, so these rows run with one file. The
    // others keep a file that converts and must bring no reason into the list.
    if (memory)
        thread.files = {failing};
    thread.setSettings(s);
    thread.setOptions(optionsFor(format, out.path()));
    thread.maxInFlight = inFlight;
    thread.start();
    QVERIFY(thread.wait(120000));
    QCOMPARE(thread.failedFiles(), QStringList{failing});
    QCOMPARE(thread.failureReasons(), QStringList{reason});
}

void TstConvertThread::inFlightSameResult_data()
{
    // Inputs are fixture names; a row "into inputs" works on copies of them in one folder and
    // writes its results there, with overwrite on.
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<bool>("intoInputs");
    QTest::addColumn<QStringList>("existing");
    // Added to several rows to have more files than the four places in flight.
    const QStringList noisy{"noise1.jpg", "noise2.jpg", "noise3.jpg", "noise4.jpg",
                            "noise5.jpg", "noise6.jpg", "noise7.jpg", "noise8.jpg"};
    // The first files are opened side by side: a missing and an unreadable one among them.
    QTest::newRow("jpg-counter-skips-unreadable")
        << QStringList{"noise1.jpg", "broken.png", "not-there.jpg", "noise2.jpg", "truncated.jpg", "huge.png",
                       "noise3.jpg", "pic.png", "noise4.jpg"}
        << int(IQOutputFormat::Jpg) << true << false << false << QStringList{"shot_7.jpg"};
    // Names collide in several ways: equal base names from two folders, noise5 and noise6 listed
    // twice, and files that were there before. The numbers have to be given in list order, not in
    // the order in which workers finish.
    QTest::newRow("png-same-names-and-animations")
        << (QStringList{"a/cat.png", "noise5.jpg", "b/cat.jpg", "a/anim.gif", "noise6.jpg", "b/anim.gif",
                        "photo.jpg"} + noisy)
        << int(IQOutputFormat::Png) << false << false << false << QStringList{"photo.png", "cat_1.png"};
    // Overwrite lets noise2 replace the old file of its name, while the animation has to fit in
    // between stills encoded beside it.
    QTest::newRow("avif-overwrite")
        << (noisy + QStringList{"still.avif", "scan.tif", "anim.gif"}) << int(IQOutputFormat::Avif) << false << true
        << false << QStringList{"noise2.avif", "noise3_1.avif"};
    QTest::newRow("tif-with-pages-between") << QStringList{"noise7.jpg", "long.gif", "noise8.jpg", "scan.tif",
                                                           "noise1.jpg"}
                                            << int(IQOutputFormat::Tif) << true << false << false << QStringList{};
    QTest::newRow("gif-stills-beside-animations")
        << (QStringList{"anim.gif"} + noisy + QStringList{"long.gif", "photo.jpg"}) << int(IQOutputFormat::Gif)
        << false << false << false << QStringList{"noise4.gif"};
    // The files behind a slow one are done first and wait for their turn, more of them than
    // there are places.
    QTest::newRow("png-slow-first-many-waiting")
        << (QStringList{"large.jpg"} + noisy + QStringList{"pic.png", "tiny.png", "photo.jpg", "scan.tif"})
        << int(IQOutputFormat::Png) << true << false << false << QStringList{"shot_9.png"};
    // Each input is also a possible target here, so a result written too early would change what a
    // later file reads.
    QTest::newRow("jpg-into-inputs") << QStringList{"noise1.jpg", "pic.png", "photo.jpg", "scan.tif", "noise2.jpg"}
                                     << int(IQOutputFormat::Jpg) << false << true << true << QStringList{};
}

void TstConvertThread::inFlightSameResult()
{
    // One file at a time and several at once give the same names, the same failures, the same
    // announcements in list order and the same bytes.
    QFETCH(QStringList, inputs);
    QFETCH(int, format);
    QFETCH(bool, rename);
    QFETCH(bool, overwrite);
    QFETCH(bool, intoInputs);
    QFETCH(QStringList, existing);
    IQConvertSettings s = plainSettings();
    if (rename) {
        s.renameEnabled = true;
        // In the first row the numbers run from 5: noise1 takes 5, noise2 takes 6, and noise3
        // meets the existing shot_7.jpg with overwrite off. The unreadable files between them take
        // none.
        s.renameNewName = "shot";
        s.renameStart = 5;
    }
    QList<InFlightResult> results;
    for (int inFlight : {1, 4}) {
        // A new folder for each run, so the second one does not meet the results of the first.
        QTemporaryDir dir;
        const QString out = QDir(dir.path()).filePath("out");
        QVERIFY(QDir().mkpath(out));
        QStringList files;
        for (const QString &name : inputs) {
            if (intoInputs) {
                const QString copy = QDir(out).filePath(QFileInfo(name).fileName());
                QVERIFY(QFile::copy(in(name), copy));
                files << copy;
            } else {
                files << in(name);
            }
        }
        // Not a picture, so a file that should have been replaced can be told at once by its
        // bytes.
        for (const QString &name : existing)
            QVERIFY(writeBytes(QDir(out).filePath(name), "there before"));
        if (inputs.contains(QStringLiteral("truncated.jpg")))
            expectWarning("^JPEG datastream contains no image$");
        if (inputs.contains(QStringLiteral("not-there.jpg")))
            expectWarning("^missing or not a regular file: .*not-there\\.jpg\"$");
        InFlightResult r = runInFlight(files, s, optionsFor(format, out, overwrite), inFlight);
        // Paths differ between the runs' folders; the names do not.
        for (QString &f : r.failed)
            f = QFileInfo(f).fileName();
        results << r;
    }
    QList<int> order;
    for (int i = 0; i < inputs.size(); ++i)
        order << i;
    QCOMPARE(results[0].indexes, order);
    QCOMPARE(results[1].indexes, order);
    QCOMPARE(results[1].failed, results[0].failed);
    // Two empty maps would also be equal, so at least one file has to be there for the comparison
    // to mean anything.
    QVERIFY(!results[0].written.isEmpty());
    QCOMPARE(results[1].written.keys(), results[0].written.keys());
    for (auto it = results[0].written.cbegin(); it != results[0].written.cend(); ++it) {
        // A sequence file carries its writing time: its frames are compared instead.
        if (it.key().endsWith(".avifs")) {
            QCOMPARE(framesOf(it.value()).size(), 4);
            // QImage compares size and pixels, so the frames have to agree exactly although the
            // files' bytes may not.
            QCOMPARE(framesOf(results[1].written.value(it.key())), framesOf(it.value()));
        } else {
            QVERIFY2(results[1].written.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }
}

void TstConvertThread::budgetByFormatAndDepth_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QImage::Format>("form");
    QTest::addColumn<int>("output");
    // Lower and upper limit. Too low an estimate would let the batch take more files than memory
    // allows; too high a one would leave workers idle.
    QTest::addColumn<int>("minBytes"); // a pixel, as measured by tarvelo-batch --measure-bpp
    QTest::addColumn<int>("maxBytes");
    QTest::newRow("jpeg-to-jpeg") << "jpg" << QImage::Format_RGB32 << int(IQOutputFormat::Jpg) << 12 << 14;
    QTest::newRow("jpeg-to-avif") << "jpg" << QImage::Format_RGB32 << int(IQOutputFormat::Avif) << 20 << 24;
    // A 16-bit source needs more for each pixel than an 8-bit one going to the same encoder: 29 to
    // 34 bytes against 20 to 24.
    QTest::newRow("png16-to-avif") << "png" << QImage::Format_RGBX64 << int(IQOutputFormat::Avif) << 29 << 34;
    QTest::newRow("png16-to-bmp") << "png" << QImage::Format_RGBA64 << int(IQOutputFormat::Bmp) << 15 << 18;
    QTest::newRow("png8-to-png") << "png" << QImage::Format_ARGB32 << int(IQOutputFormat::Png) << 12 << 14;
}

void TstConvertThread::budgetByFormatAndDepth()
{
    QFETCH(QString, suffix);
    QFETCH(QImage::Format, form);
    QFETCH(int, output);
    QFETCH(int, minBytes);
    QFETCH(int, maxBytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("picture." + suffix);
    QImage picture(100, 50, form);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path));
    // The budget is taken from the header, before the picture is decoded.
    IQFrameReader reader;
    QVERIFY(reader.open(path));
    const qint64 bytes = stillBytesInFlight(reader.size(), reader.imageFormat(), output);
    // The picture has 100 x 50 = 5000 pixels, so the JPEG row accepts 60000 to 70000 bytes.
    QVERIFY2(bytes >= 5000 * minBytes && bytes <= 5000 * maxBytes, qPrintable(QString::number(bytes)));
}

void TstConvertThread::reduction_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("needed");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("divisor");
    // The divisor is the largest of 1, 2, 4 and 8, up to the given limit, that divides both sides
    // exactly and leaves a picture no smaller than needed on either side. 4000 x 3000 halved is
    // just the 2000 x 1500 wanted.
    QTest::newRow("exactly-half") << QSize(4000, 3000) << QSize(2000, 1500) << 8 << 2;
    QTest::newRow("just-over-half") << QSize(4000, 3000) << QSize(2001, 1500) << 8 << 1;
    // Both sides count: the width would allow a quarter, but 1501 rows are more than the 1500 that
    // half would leave.
    QTest::newRow("one-side-over-half") << QSize(4000, 3000) << QSize(1000, 1501) << 8 << 1;
    QTest::newRow("width-1600") << QSize(4000, 3000) << QSize(1600, 1200) << 8 << 2;
    QTest::newRow("quarter") << QSize(4000, 3000) << QSize(1000, 750) << 8 << 4;
    QTest::newRow("eighth") << QSize(4000, 3000) << QSize(400, 300) << 8 << 8;
    // The limit holds even if the result is far smaller; the engine does the rest of the scaling.
    QTest::newRow("below-eighth") << QSize(4000, 3000) << QSize(16, 12) << 8 << 8;
    QTest::newRow("raw-at-most-half") << QSize(4000, 3000) << QSize(400, 300) << 2 << 2;
    // An inexact division would leave the decoder a resampling of its own.
    QTest::newRow("odd-width") << QSize(4001, 3000) << QSize(400, 300) << 8 << 1;
    // 4002 can be halved but not quartered, so 2 is chosen although the needed size would allow 8.
    QTest::newRow("even-not-by-four") << QSize(4002, 3000) << QSize(400, 300) << 8 << 2;
    // An empty size on either side gives 1, a full read.
    QTest::newRow("no-need") << QSize(4000, 3000) << QSize() << 8 << 1;
    QTest::newRow("no-source") << QSize() << QSize(10, 10) << 8 << 1;
}

void TstConvertThread::reduction()
{
    QFETCH(QSize, source);
    QFETCH(QSize, needed);
    QFETCH(int, largest);
    QFETCH(int, divisor);
    QCOMPARE(IQFrameReader::reduction(source, needed, largest), divisor);
}

void TstConvertThread::smallerReadSameOutput_data()
{
    // A source read smaller where the output allows it, through the batch one file at a time and
    // with several in flight: the size the dialog promises (the engine's output size for the
    // shown source), and the pixels of a whole read, exactly where nothing was read smaller.
    QTest::addColumn<QSize>("stored");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("side"); // width, height or percentage
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<int>("divisor");
    const int byWidth = int(ResizeMode::ByWidth), byHeight = int(ResizeMode::ByHeight);
    const int none = int(Rotation::None);
    QTest::newRow("exactly-half") << QSize(320, 240) << 1 << none << byWidth << 160 << false << 2;
    QTest::newRow("just-over-half") << QSize(320, 240) << 1 << none << byWidth << 161 << false << 1;
    // An eighth of 320 is 40, still enough for 37, so the largest divisor applies.
    QTest::newRow("eighth") << QSize(320, 240) << 1 << none << byWidth << 37 << false << 8;
    // The height refers to the picture as shown, 240 x 320. Half leaves 160 rows for the 100
    // wanted, a quarter only 80.
    QTest::newRow("exif-6-by-height") << QSize(320, 240) << 6 << none << byHeight << 100 << false << 2;
    QTest::newRow("exif-8-by-width") << QSize(320, 240) << 8 << none << byWidth << 60 << false << 4;
    // The width is that of the picture after both turns, 320 again, so half leaves 160 for the 150
    // wanted. Measured before the turn by the settings it would be 240, and half would be too
    // small.
    QTest::newRow("exif-6-turned-right") << QSize(320, 240) << 6 << int(Rotation::Right) << byWidth << 150 << false
                                         << 2;
    // 40 percent of 320 is 128, which half covers and a quarter does not. The stamp is sized by
    // the image's width, so it would come out wrong if it were measured on the reduced picture.
    QTest::newRow("percent-40-with-stamp") << QSize(320, 240) << 1 << none << int(ResizeMode::ByPercentage) << 40
                                           << true << 2;
    QTest::newRow("odd-size") << QSize(321, 241) << 1 << none << byWidth << 40 << false << 1;
    QTest::newRow("enlarged") << QSize(320, 240) << 1 << none << byWidth << 640 << false << 1;
}

void TstConvertThread::smallerReadSameOutput()
{
    QFETCH(QSize, stored);
    QFETCH(int, orientation);
    QFETCH(int, rotation);
    QFETCH(int, mode);
    QFETCH(int, side);
    QFETCH(bool, stamp);
    QFETCH(int, divisor);
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        files << dir.filePath(QStringLiteral("photo%1.jpg").arg(i));
        // The green part of the tint is 0, 80 and 160 for the three photos, so results exchanged
        // between workers would not match their sources.
        QVERIFY(smoothPhoto(stored.width(), stored.height(), QColor(200, 80 * i, 40)).save(files.last(), "JPEG", 95));
        if (orientation != 1)
            QVERIFY(setOrientation(files.last(), orientation));
    }
    IQConvertSettings s = plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = mode;
    // One number goes into the three fields, and the mode decides which of them is used.
    s.resizeWidth = s.resizeHeight = s.resizePercentage = side;
    // The "enlarged" row asks for 640 from 320, which needs this switch.
    s.enlargeSmall = true;
    s.rotateEnabled = rotation != int(Rotation::None);
    s.rotation = rotation;
    if (stamp) {
        s.stampEnabled = true;
        s.stampImage = smoothPhoto(60, 20, Qt::yellow);
        s.stampScaleMode = StampScaleMode::ImageWidth;
        s.stampScalePercent = 25;
        s.stampOpacity = 200;
        s.stampPosition = Position::BottomRight;
    }

    IQFrameReader reader;
    QVERIFY(reader.open(files.first()));
    const QSize shown = reader.shownSize();
    // Checks that the source is really read at the expected divisor. Otherwise the pixel
    // comparison could pass without a reduced read having taken place.
    QCOMPARE(reader.stillReduction(IQConvertEngine::neededSize(shown, &s)), divisor);
    const QSize promised = IQConvertEngine::outputSize(shown.width(), shown.height(), &s);

    for (int inFlight : {1, 3}) {
        QTemporaryDir out;
        QVERIFY(runInFlight(files, s, optionsFor(IQOutputFormat::Png, out.path()), inFlight).failed.isEmpty());
        for (const QString &file : std::as_const(files)) {
            const QImage written(QDir(out.path()).filePath(QFileInfo(file).completeBaseName() + ".png"));
            // The promised size comes from the shown size of the whole picture; reading less must
            // not shift it by a rounding step.
            QCOMPARE(written.size(), promised);
            const QImage whole = fullReadConverted(file, s);
            const double db = tqtest::psnr(written, whole);
            // With nothing read smaller the result has to be the same as that of a whole read,
            // which the helper reports as 100. A reduced read is resampled differently, so it has
            // to be close, above 36 dB.
            if (divisor == 1)
                QCOMPARE(db, 100.0);
            else
                QVERIFY2(db > 36, qPrintable(QString::number(db)));
        }
    }
}

void TstConvertThread::keptBuffersCarryNothingOver_data()
{
    QTest::addColumn<int>("inFlight");
    QTest::newRow("one-at-a-time") << 1;
    QTest::newRow("two-in-flight") << 2;
}

void TstConvertThread::keptBuffersCarryNothingOver()
{
    // Files of one size one after another in the decode memory the workers keep: each output has
    // its own source's colour space, resolution, orientation and pixels, none of the file before.
    QFETCH(int, inFlight);
    QTemporaryDir dir;
    struct Source {
        QString name;
        QColorSpace space;
        int dotsPerMeter; // 0: none stored
        int orientation;
        bool grey;
    };
    // The order matters: a photo with a profile and a resolution is followed by one of the same
    // size without them, and a turned one by another, so anything left in the kept memory would
    // show in the next output.
    const QList<Source> sources{{"wide.jpg", QColorSpace(QColorSpace::AdobeRgb), 11811, 1, false},
                                {"plain.jpg", QColorSpace(), 0, 1, false},
                                {"turned.jpg", QColorSpace(QColorSpace::DisplayP3), 5906, 6, false},
                                {"turned-plain.jpg", QColorSpace(), 0, 6, false},
                                {"grey.jpg", QColorSpace(), 0, 1, true},
                                {"again.jpg", QColorSpace(), 0, 1, false}};
    QStringList files;
    for (int i = 0; i < sources.size(); ++i) {
        const Source &src = sources.at(i);
        QImage img = smoothPhoto(160, 120, QColor(40 * i, 200, 100));
        if (src.grey)
            img = img.convertToFormat(QImage::Format_Grayscale8);
        if (src.space.isValid())
            img.setColorSpace(src.space);
        // 11811 and 5906 dots per metre are 300 and 150 dots per inch. With 0 the picture keeps
        // the resolution that QImage gives it.
        if (src.dotsPerMeter) {
            img.setDotsPerMeterX(src.dotsPerMeter);
            img.setDotsPerMeterY(src.dotsPerMeter);
        }
        files << dir.filePath(src.name);
        QVERIFY(img.save(files.last(), "JPEG", 95));
        if (src.orientation != 1)
            QVERIFY(setOrientation(files.last(), src.orientation));
    }
    IQConvertSettings s = plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = ResizeMode::ByWidth;
    // Makes the reduced read take part: 160 wide allows a quarter for the 40 wanted, and the
    // turned photos, shown 120 wide, allow half.
    s.resizeWidth = 40;
    QTemporaryDir out;
    QVERIFY(runInFlight(files, s, optionsFor(IQOutputFormat::Png, out.path()), inFlight).failed.isEmpty());
    for (int i = 0; i < sources.size(); ++i) {
        const QString file = files.at(i);
        const QImage written(QDir(out.path()).filePath(QFileInfo(file).completeBaseName() + ".png"));
        const QImage whole = fullReadConverted(file, s);
        QCOMPARE(written.size(), whole.size());
        // Qt's turn drops the colour space; the stored picture has it.
        QImageReader stored(file);
        // Read without the turn, so that the reference keeps its colour space.
        stored.setAutoTransform(false);
        QCOMPARE(written.colorSpace(), stored.read().colorSpace());
        QCOMPARE(written.dotsPerMeterX(), whole.dotsPerMeterX());
        // The grey photo has to come out grey, and the colour photo after it in colour, though
        // both use the same kept memory.
        QCOMPARE(written.isGrayscale(), sources.at(i).grey);
        const double db = tqtest::psnr(written, whole);
        QVERIFY2(db > 36, qPrintable(QString::number(db)));
    }
}

// A file waiting for its place takes the buffer the file ahead gives back: a batch of one size
// makes decode memory once for each file in flight, however many files follow.
void TstConvertThread::keptBuffersNoMoreThanFilesInFlight()
{
    QTemporaryDir dir, out;
    // The same picture twelve times: files of one size ask for buffers of one size, so a returned
    // buffer fits the next file.
    const QImage source = noise(320, 240);
    QStringList files;
    for (int i = 0; i < 12; ++i) {
        files << QDir(dir.path()).filePath(QStringLiteral("photo%1.jpg").arg(i));
        QVERIFY(writeImage(source, files.last()));
    }
    // The counter covers the whole process and earlier tests have raised it, so the difference is
    // what counts.
    const qint64 before = imageBufferMemoryMade();
    const InFlightResult r = runInFlight(files, plainSettings(), optionsFor(IQOutputFormat::Png, out.path()), 3);
    QVERIFY(r.failed.isEmpty());
    QCOMPARE(r.written.size(), files.size());
    // Exactly one buffer for each of the three places. Twelve would mean that nothing is reused,
    // and a fourth that a waiting file did not wait for the one ahead.
    QCOMPARE(imageBufferMemoryMade() - before, 3);
}

// The test classes live in this source file and not in a header, so the moc output is included
// below; without it the slots would not be known to QtTest.
QTEST_MAIN(TstConvertThread)
#include "tst_convertthread.moc"
