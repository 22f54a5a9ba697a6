// The read worker as the editing page drives it: started as its own thread, answered by exactly
// one signal, animations and multi-image icons routed to their movie class, stills decoded on the
// worker with their orientation applied and, when asked, converted for the preview.
#include "core/model/IQImageFile.h"
#include "core/model/IQImageLimits.h"
#include "core/workers/IQImageReadThread.h"
#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"
#include "core/codecs/icns/QICNSHandler.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "core/convert/IQConvertEngine.h"
#include "core/model/IQConvertSettings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <functional>
#include <memory>

#include "../common/DngWriter.h"
#include "../model/exiffixture.h"
#include "WorkerTestSupport.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

namespace {

// The defaults are values a correct answer does not leave behind: update starts true because the
// tests require false, and kind starts at -1 because a movie must bring 2. The two counters add up
// to 1 when the worker answered exactly once.
struct Answer
{
    int statics = 0;
    int animations = 0;
    IQImageFile *file = nullptr;
    QImage image;
    QImage converted;
    bool update = true;
    // Owns the delivered movie. The tests declare their Answer after the IQImageFile, so the movie
    // is destroyed before the record it was read from.
    std::unique_ptr<QMovieProxy> movie;
    int kind = -1;
    bool answeredOnGui = false;
    bool finished = false;
};

// Starts the thread as the page does and waits, with events running, until it has finished.
// beforeStart runs between construction and start, as the page's own work may.
void readFile(IQImageFile *file, IQConvertSettings *settings, bool applyConvert, Answer &a,
              const std::function<void()> &beforeStart = {})
{
    auto *thread = new IQImageReadThread(file, settings, 7, applyConvert);
    // The constructor has already returned here, so a change made by this callback reaches the
    // worker only if it still reads the caller's settings. settingsAreCopied() depends on this
    // order.
    if (beforeStart)
        beforeStart();
    // A direct connection runs the lambda on the thread that emits, so onGuiThread() tells where
    // the answer was sent from. For a still that is the worker, which writes to the Answer while
    // this thread is in the event loop; the caller reads it only after wait().
    QObject::connect(
        thread, &IQImageReadThread::readStaticFinished, thread,
        [&a](IQImageFile *f, QImage image, QImage converted, bool update) {
            ++a.statics;
            a.file = f;
            a.image = image;
            a.converted = converted;
            a.update = update;
            a.answeredOnGui = onGuiThread();
        },
        Qt::DirectConnection);
    // Direct here too, to record the emitting thread. With a queued connection the lambda would
    // run on the GUI thread whatever the worker did, and the check in routes() would prove
    // nothing.
    QObject::connect(
        thread, &IQImageReadThread::readAnimationFinished, thread,
        [&a](IQImageFile *f, QMovieProxy *movie, IQDocumentInfo::Kind kind) {
            ++a.animations;
            a.file = f;
            a.movie.reset(movie);
            a.kind = kind;
            a.answeredOnGui = onGuiThread();
        },
        Qt::DirectConnection);
    QEventLoop loop;
    // finished() is emitted on the worker while the loop belongs to this thread, so the call is
    // queued. A thread that ends before exec() is entered is therefore not missed.
    QObject::connect(thread, &QThread::finished, &loop, [&] {
        a.finished = true;
        loop.quit();
    });
    // Leaves the event loop after 60 s if finished() has not come; wait() below still blocks until
    // the thread has ended. With the loop as its context, a timer that is still pending goes with
    // the loop.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    thread->start(QThread::InheritPriority);
    loop.exec();
    // finished() can arrive while the thread is still winding down, and destroying a QThread that
    // is running aborts the program.
    thread->wait();
    // Anything still queued would arrive after finished(), which the page treats as the end.
    QCoreApplication::processEvents();
    delete thread;
}

// False when the file cannot be opened or the codec fails. The file is closed on return, so a
// reader sees the complete data.
bool writeIco(const QString &path, const QList<QImage> &images)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && IQIcoCodec::write(&f, images);
}

// The caller passes one type for each image, in the same order.
bool writeIcns(const QString &path, const QList<QImage> &images, const QList<quint32> &types)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QICNSHandler writer;
    writer.setDevice(&f);
    return writer.writeImages(images, types);
}

// Reads exactly four characters, the first as the highest byte, whatever the byte order of the
// machine: "icp4" gives 0x69637034.
quint32 osType(const char *code)
{
    return qFromBigEndian<quint32>(code);
}

// How many descriptors of this process have the file open.
int openHandles(const QString &path)
{
    // Works on Linux's /proc, where each entry is a link from a descriptor number to what it has
    // open. The path is made canonical first, because the links name the real file and a temporary
    // directory may be reached through a symbolic link.
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    int count = 0;
    // QDir::System also lists links that lead to no ordinary file, such as pipes and sockets; they
    // simply fail the comparison.
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == target)
            ++count;
    }
    return count;
}

} // namespace

// The fixtures are made once and shared by every test. A test that writes a file of its own uses a
// name no other test reads, such as turned.jpg or gone.png, so the shared ones stay as
// initTestCase() left them.
class TestReadThread : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    // QtTest runs the slots in the order of declaration. This one has to stay ahead of those that
    // start a read, or the limit it finds could have been set by a loader.
    void readerGuardIsSetAtStartup();
    void routes_data();
    void routes();
    void probeSeesWorkerPixmaps();
    void probeCountsImagesOfAStill();
    void orientationIsApplied();
    void preview_data();
    void preview();
    void settingsAreCopied();
    void fileGoneAfterDetection();
    void undeliveredMovieIsFreed_data();
    void undeliveredMovieIsFreed();

private:
    QString path(const QString &name) const { return dir.filePath(name); }

    // Deleted with all its fixtures when the test object is destroyed.
    QTemporaryDir dir;
    // Paths of the red, green and blue PNGs that the external tools join into animations.
    QStringList frames;
};

// A failed check here makes QtTest skip all the tests, so only a fixture that is required may be
// verified without a condition.
void TestReadThread::initTestCase()
{
    QVERIFY(dir.isValid());
    const QList<QRgb> colors = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < colors.size(); ++i) {
        frames << path(QStringLiteral("f%1.png").arg(i));
        QVERIFY(solidImage(32, 24, colors[i]).save(frames.last()));
    }
    QVERIFY(solidImage(40, 30, qRgb(10, 200, 30)).save(path(QStringLiteral("still.png"))));
    QVERIFY(writeIco(path(QStringLiteral("one.ico")), {solidImage(32, 32, qRgb(255, 0, 0))}));
    // The 16x16 icon comes first, and routes() expects that size from the movie's first image;
    // change the list and that row together.
    QVERIFY(writeIco(path(QStringLiteral("three.ico")), {solidImage(16, 16, qRgb(255, 0, 0)),
                                                         solidImage(32, 32, qRgb(0, 255, 0)),
                                                         solidImage(48, 48, qRgb(0, 0, 255))}));
    QVERIFY(writeIcns(path(QStringLiteral("three.icns")),
                      {solidImage(16, 16, qRgb(255, 0, 0)), solidImage(32, 32, qRgb(0, 255, 0)),
                       solidImage(64, 64, qRgb(0, 0, 255))},
                      {osType("icp4"), osType("icp5"), osType("icp6")}));
    QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"), {frames[0], path(QStringLiteral("one.gif"))}));
    // The delay is in hundredths of a second, so 10 is 100 ms a frame: the same as img2webp's -d
    // 100 and avifenc's 100 ticks at 1000 a second.
    QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                    {QStringLiteral("-delay"), QStringLiteral("10"), frames[0], frames[1], frames[2],
                     QStringLiteral("-loop"), QStringLiteral("0"), path(QStringLiteral("three.gif"))}));
    // This tool is optional: without it anim.webp does not exist and routes() skips its row.
    if (!QStandardPaths::findExecutable(QStringLiteral("img2webp")).isEmpty()) {
        QVERIFY(tqtest::runPeerTool(QStringLiteral("img2webp"), {QStringLiteral("-d"), QStringLiteral("100"), frames[0], frames[1],
                                                     frames[2], QStringLiteral("-o"), path(QStringLiteral("anim.webp"))}));
    }
    QVERIFY(tqtest::runPeerTool(QStringLiteral("avifenc"),
                    {QStringLiteral("--timescale"), QStringLiteral("1000"), QStringLiteral("--duration"),
                     QStringLiteral("100"), frames[0], frames[1], frames[2], path(QStringLiteral("anim.avifs"))}));
    // The same bytes under a misleading suffix; the row for it expects the same answer as for
    // anim.avifs, so the content has to decide.
    QVERIFY(QFile::copy(path(QStringLiteral("anim.avifs")), path(QStringLiteral("anim-named.png"))));
    {
        // The block closes the file, and so flushes it, before any test reads it. Having no
        // suffix, it can only be recognised by its content.
        QFile dng(path(QStringLiteral("camera")));
        QVERIFY(dng.open(QIODevice::WriteOnly));
        dng.write(tqtest::writeDng({solidImage(40, 30, qRgb(90, 120, 60)), {}, false, 1}));
    }
    QFile text(path(QStringLiteral("notes.jpg")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("these are notes, not a picture\n");
}

void TestReadThread::readerGuardIsSetAtStartup()
{
    // Process-wide and set before main: this reader has not set it, and no loader has run yet.
    QCOMPARE(QImageReader::allocationLimit(), IQImageLimits::readerAllocationLimitMb);
}

void TestReadThread::routes_data()
{
    QTest::addColumn<QString>("name");
    // "still", or the movie class that must arrive.
    QTest::addColumn<QString>("answer");
    // Kind and frame count are compared only in the rows that expect a movie; for the others the
    // values are placeholders.
    QTest::addColumn<int>("kindAfter");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QSize>("size");

    QTest::newRow("png-still") << "still.png" << "still" << 1 << 0 << QSize(40, 30);
    QTest::newRow("ico-one-icon") << "one.ico" << "still" << 1 << 0 << QSize(32, 32);
    QTest::newRow("ico-three-icons") << "three.ico" << "QIcoMovie" << 2 << 3 << QSize(16, 16);
    QTest::newRow("icns-three-images") << "three.icns" << "QIcnsMovie" << 2 << 3 << QSize();
    // One frame is still a movie for a GIF, whereas an ICO with one icon is a still.
    QTest::newRow("gif-one-frame") << "one.gif" << "QStdMovie" << 2 << 1 << QSize(32, 24);
    QTest::newRow("gif-three-frames") << "three.gif" << "QStdMovie" << 2 << 3 << QSize(32, 24);
    QTest::newRow("webp-animated") << "anim.webp" << "QStdMovie" << 2 << 3 << QSize(32, 24);
    QTest::newRow("avif-sequence") << "anim.avifs" << "QStdMovie" << 2 << 3 << QSize(32, 24);
    QTest::newRow("avif-sequence-named-png") << "anim-named.png" << "QStdMovie" << 2 << 3 << QSize(32, 24);
    QTest::newRow("dng-without-suffix") << "camera" << "still" << 1 << 0 << QSize(40, 30);
    QTest::newRow("text-named-jpg") << "notes.jpg" << "none" << -1 << 0 << QSize();
}

void TestReadThread::routes()
{
    QFETCH(QString, name);
    QFETCH(QString, answer);
    QFETCH(int, kindAfter);
    // Hides the member of the same name, which holds the PNG paths.
    QFETCH(int, frames);
    QFETCH(QSize, size);
    if (!QFile::exists(path(name)))
        QSKIP("fixture tool not installed");
    const bool avif = name.endsWith(QLatin1String(".avifs")) || name == QLatin1String("anim-named.png");
    if (avif && !QImageReader::supportedImageFormats().contains("avifs"))
        QSKIP("no avifs reader in this build");
    if (name.endsWith(QLatin1String(".icns")) && !QImageReader::supportedImageFormats().contains("icns"))
        QSKIP("no reader counts the images of an icns file here");

    // Made before the read so that it covers all of it. In a build without Qt's private headers
    // offGuiThread() is a constant 0, and the comparisons with it then pass without watching
    // anything.
    PixmapProbe probe;
    IQImageFile file(path(name));
    const int kindBefore = file.type();
    IQConvertSettings settings;
    Answer a;
    readFile(&file, &settings, true, a);

    QVERIFY(a.finished);
    QCOMPARE(a.statics + a.animations, 1);
    QCOMPARE(a.file, &file);
    // The worker leaves the caller's record alone; the kind it found comes with the movie.
    QCOMPARE(file.type(), kindBefore);
    QCOMPARE(probe.offGuiThread(), 0);

    if (answer == QLatin1String("still") || answer == QLatin1String("none")) {
        QCOMPARE(a.statics, 1);
        QVERIFY(!a.update);
        // Decoded and converted on the worker.
        QVERIFY(!a.answeredOnGui);
        if (answer == QLatin1String("none")) {
            QVERIFY(a.image.isNull());
            QVERIFY(a.converted.isNull());
        } else {
            QCOMPARE(a.image.size(), size);
            QVERIFY(!a.converted.isNull());
        }
        // What follows needs a movie, which these rows must not have received.
        return;
    }
    QCOMPARE(a.animations, 1);
    QVERIFY(a.movie);
    QMovieProxy *movie = a.movie.get();
    if (answer == QLatin1String("QIcoMovie"))
        QVERIFY(dynamic_cast<QIcoMovie *>(movie));
    else if (answer == QLatin1String("QIcnsMovie"))
        QVERIFY(dynamic_cast<QIcnsMovie *>(movie));
    else
        QVERIFY(dynamic_cast<QStdMovie *>(movie));
    QCOMPARE(a.kind, kindAfter);
    // Built on the worker, which makes no pixmap, and handed over on the GUI thread.
    QVERIFY(a.answeredOnGui);
    // Only the right format hint lets the reader count the frames.
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), frames);
    const QImage first = movie->currentImage();
    QVERIFY(!first.isNull());
    if (size.isValid())
        QCOMPARE(first.size(), size);
    QCOMPARE(probe.offGuiThread(), 0);
}

// The counter-check for routes(): a pixmap deliberately made on another thread must be counted
// once, otherwise a count of 0 there would say nothing.
void TestReadThread::probeSeesWorkerPixmaps()
{
    PixmapProbe probe;
    if (probe.total() < 0)
        QSKIP("built without Qt's private headers: pixmap requests are not watched");
    std::unique_ptr<QThread> worker(QThread::create([] { QPixmap pixmap(4, 4); }));
    worker->start();
    QVERIFY(worker->wait(10000));
    QCOMPARE(probe.offGuiThread(), 1);
}

// Calls isAnimated() directly; the threads are never started. The argument matters for three.ico,
// which is of kind 1: false gives no, true finds its several images. still.png stays a no even
// with true, and one.gif is a yes even with false.
void TestReadThread::probeCountsImagesOfAStill()
{
    IQImageFile ico(path(QStringLiteral("three.ico")));
    QCOMPARE(ico.type(), 1);
    IQImageReadThread icoThread(&ico, nullptr, 0, false);
    QVERIFY(!icoThread.isAnimated(false));
    QVERIFY(icoThread.isAnimated(true));

    IQImageFile still(path(QStringLiteral("still.png")));
    IQImageReadThread stillThread(&still, nullptr, 0, false);
    QVERIFY(!stillThread.isAnimated(true));

    IQImageFile gif(path(QStringLiteral("one.gif")));
    IQImageReadThread gifThread(&gif, nullptr, 0, false);
    QVERIFY(gifThread.isAnimated(false));
}

void TestReadThread::orientationIsApplied()
{
    const QString jpg = path(QStringLiteral("turned.jpg"));
    QImage wide(60, 20, QImage::Format_RGB32);
    wide.fill(Qt::white);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            wide.setPixel(x, y, qRgb(255, 0, 0));
    QVERIFY(wide.save(jpg, "JPEG", 95));
    // Orientation 6 means the picture is to be turned 90 degrees clockwise for display. The tag is
    // a 16-bit value in Exif, hence the cast.
    QVERIFY(writeExif(jpg, [](Exiv2::ExifData &e) { e["Exif.Image.Orientation"] = uint16_t(6); }));

    IQImageFile file(jpg);
    IQConvertSettings settings;
    Answer a;
    readFile(&file, &settings, false, a);
    QCOMPARE(a.statics, 1);
    QCOMPARE(a.image.size(), QSize(20, 60));
    // Turned right: the red left edge is now at the top.
    const QRgb top = a.image.pixel(10, 2);
    // Pixel (10, 2) of the turned picture comes from (2, 9) of the wide one, inside the red band
    // of x below 10. The bounds are loose because JPEG does not keep colours exactly.
    QVERIFY2(qRed(top) > 200 && qGreen(top) < 60, qPrintable(QString::number(top, 16)));
    QVERIFY(a.converted.isNull());
}

void TestReadThread::preview_data()
{
    QTest::addColumn<bool>("applyConvert");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("width");
    QTest::addColumn<QSize>("convertedSize");
    QTest::newRow("no-preview") << false << 2 << 20 << QSize();
    // The turn comes before the resize: 40x30 becomes 30x40, and a width of 15 halves that to
    // 15x20.
    QTest::newRow("rotate-right+width-15") << true << 2 << 15 << QSize(15, 20);
    QTest::newRow("defaults") << true << 0 << 0 << QSize(40, 30);
}

void TestReadThread::preview()
{
    QFETCH(bool, applyConvert);
    QFETCH(int, rotation);
    QFETCH(int, width);
    QFETCH(QSize, convertedSize);
    IQConvertSettings settings;
    settings.rotation = rotation;
    settings.resizeWidth = width;
    // The border is painted inside the picture: the row with default settings still expects 40x30.
    settings.borderWidth = 2;
    settings.borderColor = QColor(0, 0, 255);
    IQImageFile file(path(QStringLiteral("still.png")));
    Answer a;
    readFile(&file, &settings, applyConvert, a);
    QCOMPARE(a.statics, 1);
    QCOMPARE(a.image.size(), QSize(40, 30));
    if (!convertedSize.isValid()) {
        QVERIFY(a.converted.isNull());
        return;
    }
    QCOMPARE(a.converted.size(), convertedSize);
    IQConvertEngine engine(&settings);
    const QImage expected = engine.convert(a.image);
    // QImage's comparison also fails on differing formats, so both sides are brought to one format
    // and only the pixels count.
    QCOMPARE(a.converted.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
}

void TestReadThread::settingsAreCopied()
{
    IQConvertSettings settings;
    settings.rotation = 2;
    settings.resizeWidth = 15;
    IQImageFile file(path(QStringLiteral("still.png")));
    Answer a;
    // The page edits its settings again while the worker runs: the preview keeps the ones asked for.
    readFile(&file, &settings, true, a, [&settings] {
        settings.rotation = 0;
        settings.resizeWidth = 0;
    });
    QCOMPARE(a.statics, 1);
    // 15x20 comes from the settings at construction, a right turn and width 15. Had the worker
    // read the edited ones, the preview would have stayed 40x30.
    QCOMPARE(a.converted.size(), QSize(15, 20));
}

// The kind is established as 1 while the file still exists, so the failure comes only when the
// worker reads. It must still answer once, with null pictures, or the page would wait for a reply
// that never comes.
void TestReadThread::fileGoneAfterDetection()
{
    const QString png = path(QStringLiteral("gone.png"));
    QVERIFY(solidImage(8, 8, qRgb(1, 2, 3)).save(png));
    IQImageFile file(png);
    QCOMPARE(file.type(), 1);
    QVERIFY(QFile::remove(png));
    IQConvertSettings settings;
    Answer a;
    readFile(&file, &settings, true, a);
    QCOMPARE(a.statics, 1);
    QCOMPARE(a.animations, 0);
    QVERIFY(a.image.isNull());
    QVERIFY(a.converted.isNull());
    QVERIFY(!a.update);
}

void TestReadThread::undeliveredMovieIsFreed_data()
{
    QTest::addColumn<QString>("name");
    // Whether the thread object goes before its answer is delivered, rather than the receiver.
    QTest::addColumn<bool>("threadGoesFirst");
    for (const char *name : {"three.ico", "three.icns", "three.gif"}) {
        QTest::addRow("%s-receiver-gone", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s-thread-gone", name) << QString::fromLatin1(name) << true;
    }
}

void TestReadThread::undeliveredMovieIsFreed()
{
    QFETCH(QString, name);
    QFETCH(bool, threadGoesFirst);
    if (name.endsWith(QLatin1String(".icns")) && !QImageReader::supportedImageFormats().contains("icns"))
        QSKIP("no reader counts the images of an icns file here");
    const QString file = path(name);
    IQImageFile record(file);
    auto *thread = new IQImageReadThread(&record, nullptr, 0, false);
    auto *receiver = new QObject;
    // This lambda is the only place in the test that frees the movie, and both branches below are
    // arranged so that it does not get the chance.
    QObject::connect(thread, &IQImageReadThread::readAnimationFinished, receiver,
                     [](IQImageFile *, QMovieProxy *movie) { delete movie; });
    thread->start(QThread::InheritPriority);
    if (threadGoesFirst) {
        // No event runs between the end of the work and the deletion.
        QVERIFY(thread->wait(60000));
        delete thread;
        QCoreApplication::processEvents();
    } else {
        // Removes the connection as well. The pointer is then cleared so that the shared delete at
        // the end does nothing in this branch.
        delete receiver;
        receiver = nullptr;
        QVERIFY(thread->wait(60000));
        QCoreApplication::processEvents();
        delete thread;
    }
    delete receiver;
    // Every movie keeps its file open: a movie nobody freed would hold it still.
    QCOMPARE(openHandles(file), 0);
}

// Creates the application object before any test runs; onGuiThread() asks it for its thread, and
// QPixmap cannot be used without one.
QTEST_MAIN(TestReadThread)
#include "tst_readthread.moc"
