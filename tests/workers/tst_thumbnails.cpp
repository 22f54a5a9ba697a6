// Thumbnail runnables on a pool, as the editing page runs them: the tile's geometry for photos,
// turned photos and small pictures, the error tile, aborts, and an icon that stays an image
// until it is drawn on the GUI thread.
#include "core/IQThreadHandOver.h"
#include "core/workers/IQImageThumbThread.h"
#include "core/workers/IQTileIconEngine.h"

#include <QFile>
#include <QPainter>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include "../model/exiffixture.h"
#include "WorkerTestSupport.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/WideGamut.h"

namespace {

// What one readFinished signal delivered. onGui starts as true and count as 0, so a run in which
// the handler was never called cannot pass the tests that expect a worker thread and exactly one
// signal.
struct Result
{
    QIcon icon;
    QSize originalSize;
    QString file;
    bool onGui = true;
    int count = 0;
};

// The smallest rectangle holding every pixel that is not fully transparent.
QRect opaqueBounds(const QImage &tile)
{
    QRect r;
    // Uniting with the null start rectangle gives the other one, so the first visible pixel sets
    // the bounds. A fully transparent tile leaves r null, which isValid() reports as false.
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (qAlpha(tile.pixel(x, y)) != 0)
                r |= QRect(x, y, 1, 1);
    return r;
}

// Holds a pool thread: it signals `started` once it is running, then blocks until the test
// releases `release`. Both semaphores are borrowed and must outlive run().
class BlockingRunnable : public IQThreadHandOver::PooledRunnable
{
public:
    explicit BlockingRunnable(QSemaphore *started, QSemaphore *release) : started(started), release(release) {}
    void run() override
    {
        IQThreadHandOver::runnableStarted(this);
        started->release();
        release->acquire();
        IQThreadHandOver::runnableEnded(this);
    }

private:
    QSemaphore *started;
    QSemaphore *release;
};

// Occupies the pool's one thread until `release` is released; false when it never started.
bool occupyPool(QThreadPool &pool, QSemaphore &started, QSemaphore &release)
{
    IQThreadHandOver::start(pool, new BlockingRunnable(&started, &release));
    // Waiting for the start means that whatever is queued afterwards really waits behind this
    // runnable. The permit is consumed, so the same pair of semaphores can serve a second call.
    return started.tryAcquire(1, 10000);
}

// Counts its runs and its deletion.
class CountingRunnable : public IQThreadHandOver::PooledRunnable
{
public:
    // The counters belong to the test and are plain ints. That works because `runs` is read only
    // after the pool has drained, and both deletions happen on the test's own thread.
    CountingRunnable(int *runs, int *deletions) : runs(runs), deletions(deletions) {}
    ~CountingRunnable() override { ++*deletions; }
    void run() override
    {
        IQThreadHandOver::runnableStarted(this);
        ++*runs;
        IQThreadHandOver::runnableEnded(this);
    }

private:
    int *runs;
    int *deletions;
};

} // namespace

class TestThumbnails : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row, so the setting is renewed for each. initTestCase()
    // runs earlier and is not covered by it.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void tiles_data();
    void tiles();
    void tileShowsSRgb_data();
    void tileShowsSRgb();
    void errorTile_data();
    void errorTile();
    void abortBeforeStartEmitsNothing();
    void queuedRunnableIsThePools_data();
    void queuedRunnableIsThePools();
    void fitting_data();
    void fitting();
    void iconEngineSizes();

private:
    Result runOnPool(const QString &file, QSize thumbSize);
    QString path(const QString &name) const { return dir.filePath(name); }

    // The directory and the pool are shared by the cases that use runOnPool(). Tests that need to
    // control the queue build their own pool with a single thread instead.
    QTemporaryDir dir;
    QThreadPool pool;
};

// Runs one thumbnail job to its end and returns what it reported. It blocks until the pool has
// drained, so the local result that the handler writes through a reference is still alive and
// complete.
Result TestThumbnails::runOnPool(const QString &file, QSize thumbSize)
{
    Result r;
    auto *thumb = new IQImageThumbThread(file, 3, thumbSize);
    // The direct connection runs the handler on the emitting thread, which is what onGui has to
    // record. A queued one would run on the GUI thread and hide where the signal came from. The
    // connection must exist before the start, or a fast worker could emit unheard.
    QObject::connect(
        thumb, &IQFileThumbThread::readFinished, this,
        [&r](QIcon icon, QSize size, QString f) {
            r.icon = icon;
            r.originalSize = size;
            r.file = f;
            r.onGui = onGuiThread();
            ++r.count;
        },
        Qt::DirectConnection);
    IQThreadHandOver::start(pool, thumb);
    IQThreadHandOver::waitForDone(pool);
    return r;
}

void TestThumbnails::initTestCase()
{
    QVERIFY(dir.isValid());
    pool.setMaxThreadCount(5);

    // A photo of 4000 x 3000 with a marked left edge; Exif orientation 6 turns it right.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    photo.fill(qRgb(40, 120, 200));
    QPainter p(&photo);
    // The red strip is a tenth of the width, so it is about 22 pixels wide once the photo is drawn
    // 220 pixels wide. Turned right, the left edge becomes the top edge.
    p.fillRect(0, 0, 400, 3000, qRgb(250, 20, 20));
    p.end();
    QVERIFY(photo.save(path(QStringLiteral("photo.jpg")), "JPEG", 80));
    // Copying the file and adding only the tag keeps the stored pixels the same, so the two photo
    // rows differ in nothing but the orientation.
    QVERIFY(QFile::copy(path(QStringLiteral("photo.jpg")), path(QStringLiteral("turned.jpg"))));
    QVERIFY(writeExif(path(QStringLiteral("turned.jpg")),
                      [](Exiv2::ExifData &e) { e["Exif.Image.Orientation"] = uint16_t(6); }));
    QVERIFY(solidImage(100, 50, qRgb(0, 200, 0)).save(path(QStringLiteral("small.png"))));

    QFile text(path(QStringLiteral("notes.jpg")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture at all\n");
    // Opening for writing is enough to create a file of zero bytes. The QFile objects close at the
    // end of this function, so their contents are on disk before the first test reads them.
    QFile empty(path(QStringLiteral("empty.png")));
    QVERIFY(empty.open(QIODevice::WriteOnly));

    // A 70-byte BMP whose header claims 30000 x 30000 pixels (2.5 GB decoded).
    QByteArray bmp;
    QDataStream ds(&bmp, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while BMP fields are little-endian.
    ds.setByteOrder(QDataStream::LittleEndian);
    // Raw bytes, because streaming a C string would put a length in front of it. The sizes add up
    // as 14 bytes of file header, 40 of picture header and 16 of pixel data, which makes 70.
    ds.writeRawData("BM", 2);
    ds << quint32(70) << quint32(0) << quint32(54);
    ds << quint32(40) << qint32(30000) << qint32(30000) << quint16(1) << quint16(24) << quint32(0) << quint32(0)
       << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    ds << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    QFile huge(path(QStringLiteral("huge.bmp")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(bmp);
}

void TestThumbnails::tiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("originalSize");
    QTest::addColumn<QRect>("drawn");
    // A pixel of the picture that must be red (the photo's marked edge), or an invalid point.
    QTest::addColumn<QPoint>("redAt");

    // The expected rectangles are centred in a box of 220 x 220 at (10, 0). The photo becomes 220
    // x 165, so its top is (220 - 165) / 2 = 27.5, rounded to 28. The turned one is 165 x 220,
    // with its left at 10 + 27.5, rounded to 38.
    QTest::newRow("photo-4000x3000") << "photo.jpg" << QSize(4000, 3000) << QRect(10, 28, 220, 165) << QPoint(12, 100);
    // Decoded at 240 x 180, then turned by the reader; the stored size is reported.
    QTest::newRow("photo-turned-right") << "turned.jpg" << QSize(4000, 3000) << QRect(38, 0, 165, 220)
                                        << QPoint(120, 2);
    // A picture smaller than the box is not enlarged: left is 10 + (220 - 100) / 2 = 70 and top is
    // (220 - 50) / 2 = 85. The null point skips the colour check.
    QTest::newRow("png-100x50") << "small.png" << QSize(100, 50) << QRect(70, 85, 100, 50) << QPoint();
}

void TestThumbnails::tiles()
{
    QFETCH(QString, name);
    QFETCH(QSize, originalSize);
    QFETCH(QRect, drawn);
    QFETCH(QPoint, redAt);
    PixmapProbe probe;
    const Result r = runOnPool(path(name), QSize(240, 240));
    QCOMPARE(r.count, 1);
    QVERIFY(!r.onGui);
    QCOMPARE(r.file, path(name));
    QCOMPARE(r.originalSize, originalSize);
    QCOMPARE(probe.offGuiThread(), 0);
    // No pixmap may exist yet, which shows that the icon still holds an image. The check after
    // pixmap() expects the opposite. A negative total is not compared.
    if (probe.total() >= 0)
        QCOMPARE(probe.total(), 0);

    // Drawn here, on the GUI thread, the icon gives back the tile the worker composed.
    const QImage tile = r.icon.pixmap(QSize(240, 240)).toImage();
    QCOMPARE(tile.size(), QSize(240, 240));
    if (probe.total() >= 0)
        QVERIFY(probe.total() > 0);
    const QRect bounds = opaqueBounds(tile);
    // Smooth scaling may leave the outermost row or column partly covered.
    QVERIFY2(qAbs(bounds.left() - drawn.left()) <= 1 && qAbs(bounds.top() - drawn.top()) <= 1
                 && qAbs(bounds.right() - drawn.right()) <= 1 && qAbs(bounds.bottom() - drawn.bottom()) <= 1,
             qPrintable(QStringLiteral("drawn at %1,%2 %3x%4")
                            .arg(bounds.x())
                            .arg(bounds.y())
                            .arg(bounds.width())
                            .arg(bounds.height())));
    // isNull() is true for (0, 0), so a row cannot ask for a check of the tile's corner pixel.
    if (!redAt.isNull()) {
        const QRgb c = tile.pixel(redAt);
        // Limits instead of an exact colour, because JPEG and scaling both shift values. The strip
        // was painted with red 250 and blue 20, the background with red 40 and blue 200, so the
        // background fails both limits.
        QVERIFY2(qRed(c) > 200 && qBlue(c) < 80, qPrintable(QString::number(c, 16)));
    }
}

void TestThumbnails::tileShowsSRgb_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::addColumn<QSize>("size");
    // The larger size goes through the reduction and the smaller one is drawn as it is. The sRGB
    // row is the control that needs no conversion.
    QTest::newRow("display-p3-reduced") << QColorSpace(QColorSpace::DisplayP3) << QSize(800, 600);
    QTest::newRow("adobe-rgb-as-is") << QColorSpace(QColorSpace::AdobeRgb) << QSize(100, 50);
    QTest::newRow("srgb-reduced") << QColorSpace(QColorSpace::SRgb) << QSize(800, 600);
}

// A tile shows a picture in another space as a colour-managed viewer does.
void TestThumbnails::tileShowsSRgb()
{
    QFETCH(QColorSpace, space);
    QFETCH(QSize, size);
    const QString file = path(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
    QVERIFY(tqtest::patchImage(size, space).save(file));
    const Result r = runOnPool(file, QSize(240, 240));
    QCOMPARE(r.count, 1);
    // This is the centre of the drawn picture for both sizes: 220 x 165 at (10, 28) and 100 x 50
    // at (70, 85) share the middle (120, 110).
    const QRgb shown = r.icon.pixmap(QSize(240, 240)).toImage().pixel(120, 110);
    QVERIFY2(tqtest::showsPatch(shown, space), qPrintable(QColor(shown).name()));
}

void TestThumbnails::errorTile_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("text-named-jpg") << "notes.jpg";
    QTest::newRow("empty-file") << "empty.png";
    QTest::newRow("missing-file") << "nowhere.png";
    QTest::newRow("header-claims-huge-size") << "huge.bmp";
}

void TestThumbnails::errorTile()
{
    QFETCH(QString, name);
    PixmapProbe probe;
    const QImage error = IQFileThumbThread::errorImage();
    QVERIFY2(!error.isNull(), "the error picture is compiled in");
    const Result r = runOnPool(path(name), QSize(240, 240));
    QCOMPARE(r.count, 1);
    QVERIFY(!r.onGui);
    // An unreadable file reports 0 x 0, which differs from a default QSize of -1 x -1.
    QCOMPARE(r.originalSize, QSize(0, 0));
    QCOMPARE(probe.offGuiThread(), 0);
    // The expected tile comes from the same composing function, so the match can be exact. The
    // icon's image is converted first because images of different formats do not compare equal.
    const QImage expected = IQFileThumbThread::composeTile(error, QSize(240, 240));
    QCOMPARE(r.icon.pixmap(QSize(240, 240)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected);
    // Without this, two fully transparent tiles would match and the test would prove nothing.
    QVERIFY(opaqueBounds(expected).isValid());
}

void TestThumbnails::abortBeforeStartEmitsNothing()
{
    QThreadPool single;
    single.setMaxThreadCount(1);
    QSemaphore started;
    QSemaphore release;
    QVERIFY(occupyPool(single, started, release));

    auto *thumb = new IQImageThumbThread(path(QStringLiteral("small.png")), 0, QSize(240, 240));
    QSignalSpy spy(thumb, &IQFileThumbThread::readFinished);
    IQThreadHandOver::start(single, thumb);
    // The only thread is occupied, so the abort is certain to come before run(). Calling it after
    // the release would race with the worker, which may already have finished with the object.
    thumb->abort();
    release.release();
    IQThreadHandOver::waitForDone(single);
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 0);

    // A runnable cleared from the queue is deleted without running.
    QVERIFY(occupyPool(single, started, release));
    auto *queued = new IQImageThumbThread(path(QStringLiteral("small.png")), 1, QSize(240, 240));
    int emitted = 0;
    QObject::connect(queued, &IQFileThumbThread::readFinished, this, [&emitted] { ++emitted; }, Qt::DirectConnection);
    IQThreadHandOver::start(single, queued);
    // The queue must be cleared before the blocker is released, or the freed thread could take the
    // runnable first. clear() leaves the running blocker alone, and `queued` must not be used
    // afterwards.
    single.clear();
    release.release();
    IQThreadHandOver::waitForDone(single);
    QCOMPARE(emitted, 0);
}

void TestThumbnails::queuedRunnableIsThePools_data()
{
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("qt-start") << false;
    QTest::newRow("hand-over-start") << true;
}

// A runnable waiting in the queue, however it was queued, is the pool's own: tryTake() finds it
// and clear() deletes it without running it, in every build.
void TestThumbnails::queuedRunnableIsThePools()
{
    QFETCH(bool, handedOver);
    QThreadPool single;
    single.setMaxThreadCount(1);
    QSemaphore started;
    QSemaphore release;
    QVERIFY(occupyPool(single, started, release));
    auto queue = [&](IQThreadHandOver::PooledRunnable *runnable) {
        if (handedOver)
            IQThreadHandOver::start(single, runnable);
        else
            single.start(runnable);
    };

    int runs = 0;
    int deletions = 0;
    auto *taken = new CountingRunnable(&runs, &deletions);
    queue(taken);
    // tryTake() succeeds only for a runnable that has not started, and it passes ownership back,
    // so the test deletes the object itself.
    QVERIFY(single.tryTake(taken));
    delete taken;
    QCOMPARE(deletions, 1);

    queue(new CountingRunnable(&runs, &deletions));
    single.clear();
    // One deletion by the test and one by clear(). Both are counted while the blocker still holds
    // the thread, so neither runnable had a chance to run.
    QCOMPARE(deletions, 2);

    release.release();
    QVERIFY(IQThreadHandOver::waitForDone(single, 10000));
    QCOMPARE(runs, 0);
}

void TestThumbnails::fitting_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("factor");
    // Once a size is reduced, the factor is 0.001 below the exact ratio: 240 / 480 = 0.5 gives
    // 0.499, and 240 / 4000 = 0.06 gives 0.059. The width and height keep the exact ratio, here
    // 240 x 120.
    QTest::newRow("wide-480x240") << QSize(480, 240) << QRect(0, 0, 240, 240) << 240.0 << 120.0 << 0.499;
    QTest::newRow("photo-4000x3000") << QSize(4000, 3000) << QRect(0, 0, 240, 240) << 240.0 << 180.0 << 0.059;
    QTest::newRow("tall-only") << QSize(100, 480) << QRect(0, 0, 240, 240) << 50.0 << 240.0 << 0.499;
    QTest::newRow("fits") << QSize(100, 50) << QRect(0, 0, 240, 240) << 100.0 << 50.0 << 1.0;
    QTest::newRow("exact") << QSize(240, 240) << QRect(0, 0, 240, 240) << 240.0 << 240.0 << 1.0;
    // A header without a size: passed on unchanged, so the reader decodes at full size.
    QTest::newRow("unknown-size") << QSize(-1, -1) << QRect(0, 0, 240, 240) << -1.0 << -1.0 << 1.0;
    // The height exceeds the box, yet nothing is reduced: a zero side is passed through like an
    // unknown size.
    QTest::newRow("zero-width") << QSize(0, 500) << QRect(0, 0, 240, 240) << 0.0 << 500.0 << 1.0;
}

void TestThumbnails::fitting()
{
    QFETCH(QSize, size);
    QFETCH(QRect, box);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, factor);
    // The start value must differ from every expected result, and -1 is one of them, so -2 shows
    // that both outputs were really written.
    double w = -2;
    double h = -2;
    QCOMPARE(fitSizeInRect(size, box, &w, &h), factor);
    QCOMPARE(w, width);
    QCOMPARE(h, height);
    QCOMPARE(fitSizeInRect(size, box, nullptr, nullptr), factor);
}

void TestThumbnails::iconEngineSizes()
{
    const QImage tile = solidImage(240, 240, qRgb(9, 9, 9));
    // The icon takes ownership of the engine.
    const QIcon icon(new IQTileIconEngine(tile));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.actualSize(QSize(80, 80)), QSize(80, 80));
    // The square tile keeps its shape and fits the shorter side, so 80 x 40 gives 40 x 40. The
    // next line shows that it is not enlarged beyond its own 240 pixels.
    QCOMPARE(icon.actualSize(QSize(80, 40)), QSize(40, 40));
    QCOMPARE(icon.actualSize(QSize(500, 500)), QSize(240, 240));
    QCOMPARE(icon.pixmap(QSize(80, 80)).size(), QSize(80, 80));
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(240, 240)});

    QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, and opaqueBounds() would count leftover pixels.
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    icon.paint(&p, QRect(10, 20, 80, 60));
    p.end();
    // The tile is fitted to the height of 60 and centred in the width: 10 + (80 - 60) / 2 = 20.
    QCOMPARE(opaqueBounds(canvas), QRect(20, 20, 60, 60));

    QVERIFY(QIcon(new IQTileIconEngine(QImage())).isNull());
}

QTEST_MAIN(TestThumbnails)
#include "tst_thumbnails.moc"
