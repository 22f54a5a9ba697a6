// The movie classes, played frame by frame as the viewer does: animations with the delays their
// files give, multi-image icons with their fixed delay and wrap rules, neutral values of invalid
// movies, loads that replace what was loaded, and copies that own their own objects.
#include "core/movies/QHEICMovie.h"
#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"
#include "core/codecs/icns/QICNSHandler.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QFile>
#include <QImageReader>
#include <QMetaType>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>
#include <memory>

namespace {

// One flat colour over the whole square lets a test tell frames apart by reading any single pixel,
// and the side length tells them apart by size.
QImage solid(int side, QRgb color)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// The largest gap over red, green and blue; alpha is left out. Between (255, 0, 0) and (250, 3,
// 10) the gaps are 5, 3 and 10, so the result is 10.
int maxChannelDiff(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))), qAbs(qBlue(a) - qBlue(b)));
}

using Factory = std::function<std::shared_ptr<QMovieProxy>()>;

// A movie whose load must fail; the row gets no movie when it succeeds.
template<typename T, typename... Args>
Factory failedLoad(Args... args)
{
    // The arguments are captured by value because the factory runs later, in neutralValues(), when
    // the locals of the data function that made the row are gone.
    return [=]() -> std::shared_ptr<QMovieProxy> {
        auto m = std::make_shared<T>();
        // Null means the load succeeded, which neutralValues() reports as a failure. Otherwise the
        // movie itself is handed on, in the state the failed load left it in.
        return m->load(args...) ? nullptr : m;
    };
}

// Takes a loaded movie of at least two frames and leaves it at frame 1. T needs a default
// constructor and both copy and move operations. A failed check in here returns from this helper
// only, so the calling test carries on with its next movie, though it is already marked as failed.
template<typename T>
void checkCopiesOwnTheirObjects(T &loaded)
{
    QVERIFY(loaded.isValid());
    // Frame 1, not 0: a copy that forgot the position and started afresh would otherwise pass the
    // checks below.
    QVERIFY(loaded.jumpToFrame(1));
    {
        // The inner scope destroys the copies while the original lives on. If they shared an
        // object with it, the checks on the original after this block would touch freed memory.
        T copy(loaded);
        QVERIFY(copy.isValid());
        QCOMPARE(copy.currentFrameNumber(), 1);
        QCOMPARE(copy.currentImage().size(), loaded.currentImage().size());
        // Only the copy goes back to frame 0. The original must still say 1, or the two are
        // driving the same object.
        QVERIFY(copy.jumpToFrame(0));
        QCOMPARE(loaded.currentFrameNumber(), 1);
        T assigned;
        assigned = copy;
        QVERIFY(assigned.isValid());
        T moved(std::move(copy));
        QVERIFY(moved.isValid());
        QVERIFY(!copy.isValid()); // NOLINT: a moved-from movie is empty, not shared
        // The target already holds a movie here, so this move has to replace objects it owns,
        // unlike the assignment to a fresh movie above.
        assigned = std::move(moved);
        QVERIFY(assigned.isValid());
    }
    // The value registration copies and destroys through the meta type.
    const QMetaType type = QMetaType::fromType<T>();
    // Copy-constructs a movie on the heap from the one passed in. The caller owns the result, and
    // it has to be released through the same meta type, as destroy() does below.
    void *copy = type.create(&loaded);
    QVERIFY(copy);
    QVERIFY(static_cast<T *>(copy)->isValid());
    type.destroy(copy);
    QVERIFY(loaded.isValid());
    // Neither the copies nor their destruction may have moved the original from the frame set at
    // the start.
    QCOMPARE(loaded.currentFrameNumber(), 1);
}

} // namespace

class TestMovies : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, but not before
    // initTestCase().
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void animations_data();
    void animations();
    void icoMovie();
    void icnsMovie();
    void readerSequence();
    void neutralValues_data();
    void neutralValues();
    void secondLoadReplacesTheFirst();
    void copiesOwnTheirObjects();

private:
    // Holds every file the tests write and is deleted with the test object. The tests share it, so
    // a new file name must not clash with one in use, nor with the "missing" names, which have to
    // stay absent.
    QTemporaryDir dir;
    // Three images of 16, 32 and 48 pixels in red, green and blue, written once by initTestCase()
    // and only read afterwards.
    QString icoPath;
    // The same idea as the ICO, but with sides of 16, 32 and 64 pixels.
    QString icnsPath;
};

// Runs once before the other tests, and Qt Test skips them if it fails, so they can rely on these
// files without checking for them.
void TestMovies::initTestCase()
{
    QVERIFY(dir.isValid());
    icoPath = dir.filePath(QStringLiteral("three.ico"));
    {
        // The block closes the file at its end, which flushes it to disk before a movie opens it
        // by path.
        QFile f(icoPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The order given here is the frame order that icoMovie() and readerSequence() expect.
        QVERIFY(IQIcoCodec::write(&f, {solid(16, qRgb(255, 0, 0)), solid(32, qRgb(0, 255, 0)), solid(48, qRgb(0, 0, 255))}));
    }
    icnsPath = dir.filePath(QStringLiteral("three.icns"));
    {
        QFile f(icnsPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Declared after the file, so it is destroyed first and its device outlives it.
        QICNSHandler writer;
        writer.setDevice(&f);
        // Reads the four characters as a number with the first one most significant, on any host:
        // "icp4" becomes 0x69637034. Each type belongs to the image at the same position in the
        // list below.
        const QList<quint32> types = {qFromBigEndian<quint32>("icp4"), qFromBigEndian<quint32>("icp5"),
                                      qFromBigEndian<quint32>("icp6")};
        QVERIFY(writer.writeImages({solid(16, qRgb(255, 0, 0)), solid(32, qRgb(0, 255, 0)), solid(64, qRgb(0, 0, 255))},
                                   types));
    }
    const QList<QRgb> colors = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    // f0.png to f2.png feed the two-frame GIFs of the last two tests. animations() puts the side
    // into its own names, as in f32-0.png, so the two sets stay apart.
    for (int i = 0; i < colors.size(); ++i)
        QVERIFY(solid(32, colors[i]).save(dir.filePath(QStringLiteral("f%1.png").arg(i))));
}

void TestMovies::animations_data()
{
    // The kind is both the file extension and the choice of encoder in animations(); the format is
    // what load() is told. They differ for the animated PNG.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("side");
    // Milliseconds, one for each of the three frames.
    QTest::addColumn<QList<int>>("delays");
    // The largest channel difference allowed. The AVIF row needs some room because its encoder is
    // lossy by default; the other rows must match exactly.
    QTest::addColumn<int>("tolerance");
    // A GIF frame without a delay of its own plays at 100 ms.
    QTest::newRow("gif") << QStringLiteral("gif") << QByteArray("gif") << 32 << QList<int>{200, 100, 500} << 0;
    // Frames that take a while to decode still keep their delays, the short one too: the delay
    // is the file's, not what is left of it once this machine has decoded the frame.
    QTest::newRow("gif-large-frames") << QStringLiteral("gif") << QByteArray("gif") << 1600
                                      << QList<int>{200, 100, 40} << 0;
    QTest::newRow("animated-webp") << QStringLiteral("webp") << QByteArray("webp") << 32
                                   << QList<int>{150, 250, 400} << 0;
    QTest::newRow("avif-sequence") << QStringLiteral("avifs") << QByteArray("avifs") << 32
                                   << QList<int>{600, 800, 1000} << 24;
    // Named .png, as most are: the content makes it an animation.
    QTest::newRow("animated-png") << QStringLiteral("png") << QByteArray("apng") << 32
                                  << QList<int>{120, 40, 700} << 0;
}

// Encodes three flat frames into the row's format, then plays the result forwards, past its end,
// back to the start and over a frame. A missing img2webp or AVIF reader skips the row instead of
// failing it.
void TestMovies::animations()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, format);
    QFETCH(int, side);
    QFETCH(QList<int>, delays);
    QFETCH(int, tolerance);
    const QList<QRgb> colors = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    QStringList frames;
    for (int i = 0; i < colors.size(); ++i) {
        // The side in the name lets rows of equal size reuse the frames and keeps the 1600 pixel
        // ones separate.
        frames << dir.filePath(QStringLiteral("f%1-%2.png").arg(side).arg(i));
        if (!QFile::exists(frames.last()))
            QVERIFY(solid(side, colors[i]).save(frames.last()));
    }
    // Both GIF rows have the same kind, so the side keeps them apart: anim-32.gif and
    // anim-1600.gif.
    const QString path = dir.filePath(QStringLiteral("anim-%1.").arg(side) + kind);
    if (kind == QLatin1String("gif")) {
        QStringList args;
        // The tool counts in hundredths of a second, so 200 ms is passed as 20 and 40 ms as 4. A
        // 100 is written as 0 instead, to make the frame without a delay that must still play at
        // 100 ms. A GIF row therefore can't test a real delay of 100 ms.
        for (int i = 0; i < frames.size(); ++i)
            args << QStringLiteral("-delay") << QString::number(delays[i] == 100 ? 0 : delays[i] / 10) << frames[i];
        QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"), args << QStringLiteral("-loop") << QStringLiteral("0") << path));
    } else if (kind == QLatin1String("webp")) {
        if (QStandardPaths::findExecutable(QStringLiteral("img2webp")).isEmpty())
            QSKIP("img2webp (package webp) is not installed");
        QStringList args;
        for (int i = 0; i < frames.size(); ++i)
            args << QStringLiteral("-d") << QString::number(delays[i]) << frames[i];
        QVERIFY(tqtest::runPeerTool(QStringLiteral("img2webp"), args << QStringLiteral("-o") << path));
    } else if (kind == QLatin1String("png")) {
        QList<tqtest::ApngFrame> list;
        // The delay is a fraction of a second: 120 over 1000 is 120 ms.
        for (int i = 0; i < frames.size(); ++i)
            list.append({solid(side, colors[i]), {}, quint16(delays[i]), 1000, 0, 0});
        // Closed at the end of this branch, before the movie loads the path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tqtest::writeApng(list));
    } else {
        if (!QImageReader::supportedImageFormats().contains("avifs"))
            QSKIP("no image reader for avifs in this build");
        // A timescale of 1000 units a second makes one unit of duration a millisecond, so the
        // delays go in unchanged.
        QStringList args = {QStringLiteral("--timescale"), QStringLiteral("1000")};
        for (int i = 0; i < frames.size(); ++i)
            args << QStringLiteral("--duration") << QString::number(delays[i]) << frames[i];
        QVERIFY(tqtest::runPeerTool(QStringLiteral("avifenc"), args << path));
    }

    QStdMovie movie;
    QVERIFY(movie.load(path, format));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    // -1 means repeating forever, as in QMovie.
    QCOMPARE(movie.loopCount(), -1);
    QCOMPARE(movie.frameRect().size(), QSize(side, side));
    QCOMPARE(movie.currentFrameNumber(), 0);
    for (int i = 0; i < 3; ++i) {
        // Loading already shows frame 0, so a step before the first check would skip it.
        if (i > 0)
            QVERIFY(movie.jumpToNextFrame());
        QCOMPARE(movie.currentFrameNumber(), i);
        const QImage image = movie.currentImage();
        QCOMPARE(image.size(), QSize(side, side));
        // (16, 16) lies inside the picture at either side length. The message gives the number of
        // the frame that failed.
        QVERIFY2(maxChannelDiff(image.pixel(16, 16), colors[i]) <= tolerance, qPrintable(QString::number(i)));
        // Despite its name, this is the delay of the current frame: how long it stays before the
        // next one.
        QCOMPARE(movie.nextFrameDelay(), delays[i]);
    }
    // Past the last frame there is none; the owner wraps around itself.
    QVERIFY(!movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 2);
    // Going back has to restore the picture and delay of the first frame too, not just its number.
    QVERIFY(movie.jumpToFrame(0));
    QCOMPARE(movie.currentFrameNumber(), 0);
    QVERIFY(maxChannelDiff(movie.currentImage().pixel(16, 16), colors[0]) <= tolerance);
    QCOMPARE(movie.nextFrameDelay(), delays[0]);
    // A jump over a frame, from the start, lands on that frame with its own delay.
    QVERIFY(movie.jumpToFrame(2));
    QCOMPARE(movie.currentFrameNumber(), 2);
    QVERIFY(maxChannelDiff(movie.currentImage().pixel(16, 16), colors[2]) <= tolerance);
    QCOMPARE(movie.nextFrameDelay(), delays[2]);
}

void TestMovies::icoMovie()
{
    QIcoMovie movie;
    QVERIFY(movie.load(icoPath));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    // Null even for a loaded icon, whose images differ in size; the size of a frame has to come
    // from its image.
    QCOMPARE(movie.frameRect(), QRect());
    QCOMPARE(movie.loopCount(), -1);
    const QList<int> sides = {16, 32, 48};
    const QList<QRgb> colors = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(movie.jumpToFrame(i));
        QCOMPARE(movie.currentFrameNumber(), i);
        QCOMPARE(movie.currentImage().size(), QSize(sides[i], sides[i]));
        QCOMPARE(movie.currentImage().pixel(4, 4), colors[i]);
        // The pixmap must follow the current frame just as the image does.
        QCOMPARE(movie.currentPixmap().size(), QSize(sides[i], sides[i]));
        QCOMPARE(movie.nextFrameDelay(), 300);
    }
    // At the last frame a step wraps around to the first.
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 0);
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 1);
    // Valid frames are 0 to 2. One below and one above are refused, and the movie stays at frame
    // 1.
    QVERIFY(!movie.jumpToFrame(-1));
    QVERIFY(!movie.jumpToFrame(3));
    QCOMPARE(movie.currentFrameNumber(), 1);
    // A refused jump is not recorded as an error.
    QVERIFY(movie.lastErrorString().isEmpty());
}

void TestMovies::icnsMovie()
{
    QIcnsMovie movie;
    QVERIFY(movie.load(icnsPath, "icns"));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.frameRect(), QRect());
    QCOMPARE(movie.loopCount(), -1);
    const QList<int> sides = {16, 32, 64};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            QVERIFY(movie.jumpToNextFrame());
        QCOMPARE(movie.currentFrameNumber(), i);
        QCOMPARE(movie.currentImage().size(), QSize(sides[i], sides[i]));
        QCOMPARE(movie.currentPixmap().size(), QSize(sides[i], sides[i]));
        QCOMPARE(movie.nextFrameDelay(), 300);
    }
    // No wrap-around: the step is refused at the last image and the frame stays.
    QVERIFY(!movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 2);
    QVERIFY(movie.jumpToFrame(0));
    // Tells that the jump back brought the first image's content, not just its number.
    QCOMPARE(movie.currentImage().pixel(2, 2), qRgb(255, 0, 0));
    QVERIFY(!movie.jumpToFrame(3));
    QCOMPARE(movie.currentFrameNumber(), 0);
}

// The ICO serves as a multi-image file here, so no HEIC decoder is needed. Unlike QIcoMovie on the
// same file, this class gives a frame delay of 100 ms, not 300.
void TestMovies::readerSequence()
{
    QHEICMovie movie;
    QVERIFY(movie.load(icoPath));
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    QCOMPARE(movie.frameRect().topLeft(), QPoint(0, 0));
    QCOMPARE(movie.nextFrameDelay(), 100);
    QCOMPARE(movie.loopCount(), -1);
    QVERIFY(movie.jumpToFrame(2));
    QCOMPARE(movie.currentImage().size(), QSize(48, 48));
    // From the last image the step wraps to the first, as in QIcoMovie; QIcnsMovie and QStdMovie
    // refuse it.
    QVERIFY(movie.jumpToNextFrame());
    QCOMPARE(movie.currentFrameNumber(), 0);
    QCOMPARE(movie.currentImage().size(), QSize(16, 16));
    QVERIFY(!movie.jumpToFrame(3));
    QCOMPARE(movie.currentFrameNumber(), 0);
}

// The rows carry factories, not movies, so each movie is built and loaded when its row runs. By
// then the files written below are complete and closed. The expected delay and loop count depend
// on the class alone, not on why the movie is invalid.
void TestMovies::neutralValues_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("loops");

    QTest::newRow("std-default") << Factory([] { return std::make_shared<QStdMovie>(); }) << 100 << 0;
    QTest::newRow("heic-default") << Factory([] { return std::make_shared<QHEICMovie>(); }) << 100 << -1;
    QTest::newRow("icns-default") << Factory([] { return std::make_shared<QIcnsMovie>(); }) << 300 << 0;
    QTest::newRow("ico-default") << Factory([] { return std::make_shared<QIcoMovie>(); }) << 300 << -1;
    // A load that fails answers false and leaves the movie invalid, whatever the class.
    const QString missing = dir.filePath(QStringLiteral("missing.ico"));
    QTest::newRow("std-missing-file") << failedLoad<QStdMovie>(dir.filePath(QStringLiteral("missing.gif")), "gif")
                                      << 100 << 0;
    QTest::newRow("icns-missing-file") << failedLoad<QIcnsMovie>(missing, "icns") << 300 << 0;
    QTest::newRow("ico-missing-file") << failedLoad<QIcoMovie>(missing) << 300 << -1;
    // A first directory entry with 39 bytes in resource is not an icon.
    const QString implausible = dir.filePath(QStringLiteral("implausible.ico"));
    QFile f(implausible);
    f.open(QIODevice::WriteOnly);
    // The explicit length keeps the zero bytes; without it the string would end at the first one.
    f.write(QByteArray("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0\x27\0\0\0\x16\0\0\0", 22));
    f.close();
    QTest::newRow("ico-implausible") << failedLoad<QIcoMovie>(implausible) << 300 << -1;
    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile t(text);
    t.open(QIODevice::WriteOnly);
    t.write("not an image\n");
    t.close();
    QTest::newRow("heic-not-an-image") << failedLoad<QHEICMovie>(text) << 100 << -1;
    QTest::newRow("std-not-an-image") << failedLoad<QStdMovie>(text, "gif") << 100 << 0;
    QTest::newRow("icns-not-an-icon") << failedLoad<QIcnsMovie>(text, "icns") << 300 << 0;
}

void TestMovies::neutralValues()
{
    QFETCH(Factory, make);
    QFETCH(int, delay);
    QFETCH(int, loops);
    const std::shared_ptr<QMovieProxy> movie = make();
    // A null movie comes from failedLoad() when the load it expected to fail went through.
    QVERIFY2(movie, "load should have failed");
    QVERIFY(!movie->isValid());
    QCOMPARE(movie->frameRect(), QRect());
    QVERIFY(movie->currentImage().isNull());
    QVERIFY(movie->currentPixmap().isNull());
    // Even frame 0 is refused when there are no frames.
    QVERIFY(!movie->jumpToFrame(0));
    QVERIFY(!movie->jumpToNextFrame());
    // An invalid movie reports frame 0 just like a loaded one at its start, so callers must ask
    // isValid() or frameCount() to tell them apart.
    QCOMPARE(movie->currentFrameNumber(), 0);
    QCOMPARE(movie->frameCount(), 0);
    QCOMPARE(movie->nextFrameDelay(), delay);
    QCOMPARE(movie->loopCount(), loops);
    // A reader that refused the file may say why; a default movie has nothing to say.
    if (QByteArray(QTest::currentDataTag()).endsWith("-default"))
        QVERIFY(movie->lastErrorString().isEmpty());
}

void TestMovies::secondLoadReplacesTheFirst()
{
    // Each movie holds its file open; a load forgets what the one before opened (the sanitizer
    // build sees a leak), and a failed one leaves the movie invalid.
    const QString gif = dir.filePath(QStringLiteral("two.gif"));
    QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                {dir.filePath(QStringLiteral("f0.png")), dir.filePath(QStringLiteral("f1.png")), gif}));
    const QString missing = dir.filePath(QStringLiteral("missing"));

    QIcoMovie ico;
    QVERIFY(ico.load(icoPath));
    // Moves off the first frame so that the check after the second load shows the position was
    // reset.
    QVERIFY(ico.jumpToFrame(2));
    QVERIFY(ico.load(icoPath));
    QCOMPARE(ico.currentFrameNumber(), 0);
    QVERIFY(!ico.load(missing));
    QVERIFY(!ico.isValid());

    QIcnsMovie icns;
    QVERIFY(icns.load(icnsPath, "icns"));
    QVERIFY(icns.load(icnsPath, "icns"));
    QCOMPARE(icns.frameCount(), 3);
    QVERIFY(!icns.load(missing, "icns"));
    QVERIFY(!icns.isValid());

    QStdMovie std;
    QVERIFY(std.load(gif, "gif"));
    QVERIFY(std.jumpToFrame(1));
    // From a GIF of two frames to an ICO of three images: the count of 3 below can only come from
    // the new file.
    QVERIFY(std.load(icoPath, QByteArray()));
    QCOMPARE(std.currentFrameNumber(), 0);
    QCOMPARE(std.frameCount(), 3);
    QVERIFY(!std.load(missing, "gif"));
    QVERIFY(!std.isValid());

    QHEICMovie heic;
    QVERIFY(heic.load(icoPath));
    QVERIFY(heic.load(icoPath));
    QVERIFY(!heic.load(missing));
    QVERIFY(!heic.isValid());
}

void TestMovies::copiesOwnTheirObjects()
{
    QIcoMovie ico;
    QVERIFY(ico.load(icoPath));
    checkCopiesOwnTheirObjects(ico);
    QIcnsMovie icns;
    // The result is not checked here because the helper starts by requiring a valid movie.
    icns.load(icnsPath, "icns");
    checkCopiesOwnTheirObjects(icns);
    QHEICMovie heic;
    QVERIFY(heic.load(icoPath));
    checkCopiesOwnTheirObjects(heic);

    // Two frames are the least the helper can work with, since it jumps to frame 1.
    const QString gif = dir.filePath(QStringLiteral("copy.gif"));
    QVERIFY(tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                {dir.filePath(QStringLiteral("f0.png")), dir.filePath(QStringLiteral("f1.png")), gif}));
    QStdMovie std;
    std.load(gif, "gif");
    checkCopiesOwnTheirObjects(std);

    // Copies of empty movies stay empty.
    QIcoMovie empty;
    QIcoMovie emptyCopy(empty);
    QVERIFY(!emptyCopy.isValid());
}

// The tests ask for pixmaps, which need a GUI application object, so the guiless main would not
// do.
QTEST_MAIN(TestMovies)
#include "tst_movies.moc"
