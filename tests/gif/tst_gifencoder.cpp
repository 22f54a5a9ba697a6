/*
 * Encodes small generated pictures through the gifski C interface, reads the result back with
 * QImageReader and compares colours, delays, loop count and leftover files with what was put in.
 * The usual path is gifski_new with settings, then one output (a file or a write callback), then
 * numbered frames with times in seconds, then gifski_finish. That order matters: a frame added
 * before an output is set is refused, and no test touches a handle after finishing it. The C calls
 * report success as 0. Tests share no encoder or folder, so they can run alone or in any order.
 */
#include "core/codecs/gif/gifski.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "tests/common/FailOnWarnings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

// The braces zero the fields not set here, among them the thread count, which quantizerThreads()
// fills in itself. A repeat of 0 is the endless loop that readBack() reports as -1.
GifskiSettings settingsFor(uint32_t w, uint32_t h, int16_t repeat = 0)
{
    GifskiSettings s{};
    s.width = w;
    s.height = h;
    s.quality = 90;
    s.repeat = repeat;
    return s;
}

// RGBA8888 keeps alpha unpremultiplied, so a half-transparent colour is stored with its full
// colour values and its alpha beside them.
QImage solid(const QSize &size, const QColor &color)
{
    QImage img(size, QImage::Format_RGBA8888);
    img.fill(color);
    return img;
}

// Distinct, well separated colours so a frame read back can be told from its neighbours.
QColor frameColor(int i)
{
    // The index wraps, so frames 0 and 7 are both red, but neighbours still differ, even from
    // white at 6 to red at 7. The index must not be negative.
    static const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white};
    return colors[i % 7];
}

// Returns the encoder's own code, 0 for accepted, so that callers can test refusals as well as
// successes. The time is in seconds, while the delays read back are in milliseconds.
int addFrame(gifski *g, uint32_t number, const QImage &img, double pts)
{
    // Holds the pixels for the length of the call and is destroyed on return, so the pointer
    // passed below is good for that long and no longer. The stride comes from the image, since
    // QImage may pad its rows.
    const QImage rgba = img.convertToFormat(QImage::Format_RGBA8888);
    return gifski_add_frame_rgba_stride(g, number, uint32_t(rgba.width()), uint32_t(rgba.height()),
                                        uint32_t(rgba.bytesPerLine()), rgba.constBits(), pts);
}

// Allows each channel to be off by the tolerance, because a palette need not hold the exact
// colour. The pixel must also be fully opaque; the alpha of the expected colour is not looked at.
bool near(QRgb a, QColor b, int tol = 24)
{
    return qAbs(qRed(a) - b.red()) <= tol && qAbs(qGreen(a) - b.green()) <= tol && qAbs(qBlue(a) - b.blue()) <= tol
        && qAlpha(a) == 255;
}

// The two lists run in parallel: delays[i] belongs to frames[i]. The counts come from the reader
// before any frame is decoded.
struct ReadBack {
    QList<QImage> frames;
    QList<int> delays;
    int loopCount = 0;
    int imageCount = 0;
};

ReadBack readBack(const QString &path)
{
    ReadBack r;
    QImageReader reader(path, "gif");
    r.imageCount = reader.imageCount();
    r.loopCount = reader.loopCount();
    // Reads until the decoder returns a null image instead of trusting the reported count. A
    // missing or broken file therefore gives an empty list, which is why tests compare the number
    // of frames before they index into it.
    for (;;) {
        QImage img = reader.read();
        if (img.isNull())
            break;
        // One fixed format for the frames, with unpremultiplied alpha, so pixel() can be compared
        // in the same way whatever format the decoder chose.
        r.frames << img.convertToFormat(QImage::Format_ARGB32);
        // Asked after read(), so that the delay is the one that goes with the frame just decoded.
        r.delays << reader.nextImageDelay();
    }
    return r;
}

QStringList entries(const QString &dir)
{
    // Hidden files are listed so that a temporary file with a leading dot would be noticed.
    // Folders are left out, so the "sub" folder made by failuresLeaveNoFile() does not count as a
    // leftover.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls a test once for each
// row its _data twin adds. QCOMPARE and QVERIFY return from the function they stand in when they
// fail, so code on other threads stores its results and the test function checks them after the
// join.
class TestGifEncoder : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well as before each test.
    void init() { failOnUnexpectedWarnings(); }
    void framesAndDelays_data();
    void framesAndDelays();
    void outOfOrderFrames();
    void gapInNumbering();
    void framesFromSeveralThreads();
    void transparency();
    void gradientStaysClose();
    void repeatCount_data();
    void repeatCount();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void badArguments();
    void failureKeepsExistingFile();
    void callbackOutput_data();
    void callbackOutput();
    void quantizerThreads_data();
    void quantizerThreads();
    void wordsReadAsBytes_data();
    void wordsReadAsBytes();
    void tinyPictures_data();
    void tinyPictures();
};

void TestGifEncoder::framesAndDelays_data()
{
    QTest::addColumn<QList<double>>("times");
    QTest::addColumn<QList<int>>("delays"); // milliseconds, as Qt reports them

    // The last frame has no successor to give it a length, so it repeats the delay before it. A
    // lone frame gets 100 ms.
    QTest::newRow("steady-100ms") << QList<double>{0, 0.1, 0.2} << QList<int>{100, 100, 100};
    QTest::newRow("single-frame") << QList<double>{0} << QList<int>{100};
    // The last delay is 450, a copy of the gap before it, and not 250, the mean of the two gaps.
    QTest::newRow("uneven") << QList<double>{0, 0.05, 0.5} << QList<int>{50, 450, 450};
    // Thirds of a second: rounding each delay alone would give 330 ms each and drift.
    QTest::newRow("thirds-no-drift") << QList<double>{0, 1.0 / 3, 2.0 / 3, 1.0}
                                     << QList<int>{330, 340, 330, 330};
    // Times count from the first frame: the two seconds before it add no delay, and 2.25 - 2.0
    // gives 250 ms.
    QTest::newRow("late-start") << QList<double>{2.0, 2.25} << QList<int>{250, 250};
}

void TestGifEncoder::framesAndDelays()
{
    QFETCH(QList<double>, times);
    QFETCH(QList<int>, delays);
    QTemporaryDir dir;
    const QString path = dir.filePath("anim.gif");
    const GifskiSettings s = settingsFor(32, 24);
    gifski *g = gifski_new(&s);
    QVERIFY(g);
    // The UTF-8 bytes are a temporary that dies at the end of this statement, so the path pointer
    // is valid during the call only.
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    for (int i = 0; i < times.size(); ++i)
        QCOMPARE(addFrame(g, uint32_t(i), solid({32, 24}, frameColor(i)), times[i]), 0);
    QCOMPARE(gifski_finish(g), 0);

    const ReadBack r = readBack(path);
    QCOMPARE(r.frames.size(), times.size());
    QCOMPARE(r.delays, delays);
    // settingsFor() leaves the repeat at 0, and Qt reports an endless loop as -1.
    QCOMPARE(r.loopCount, -1);
    for (int i = 0; i < r.frames.size(); ++i) {
        QCOMPARE(r.frames[i].size(), QSize(32, 24));
        QVERIFY2(near(r.frames[i].pixel(5, 5), frameColor(i)), qPrintable(QString::number(i)));
    }
    // Checked after gifski_finish(), when the finished picture must be the sole file left in the
    // folder.
    QCOMPARE(entries(dir.path()), QStringList{"anim.gif"});
}

void TestGifEncoder::outOfOrderFrames()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shuffled.gif");
    const GifskiSettings s = settingsFor(16, 16);
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    // Starts with 3, so the encoder receives later frames before frame 0 exists and has to put
    // them in order by number. With times of n * 0.2, sorted frames give five equal delays of 200
    // ms; any frame left out of place would also show by its colour.
    const QList<int> order{3, 0, 4, 2, 1};
    for (int n : order)
        QCOMPARE(addFrame(g, uint32_t(n), solid({16, 16}, frameColor(n)), n * 0.2), 0);
    // A frame number given twice is refused; the first one stays.
    QVERIFY(addFrame(g, 2, solid({16, 16}, Qt::black), 0.4) != 0);
    QCOMPARE(gifski_finish(g), 0);

    const ReadBack r = readBack(path);
    QCOMPARE(r.frames.size(), 5);
    QCOMPARE(r.delays, (QList<int>{200, 200, 200, 200, 200}));
    for (int i = 0; i < 5; ++i)
        QVERIFY2(near(r.frames[i].pixel(8, 8), frameColor(i)), qPrintable(QString::number(i)));
}

void TestGifEncoder::gapInNumbering()
{
    // A frame the caller failed to add leaves its number unused; the frames after it still come
    // out, and the one before lasts until the next frame's time.
    QTemporaryDir dir;
    const QString path = dir.filePath("gap.gif");
    const GifskiSettings s = settingsFor(16, 16);
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    QCOMPARE(addFrame(g, 0, solid({16, 16}, frameColor(0)), 0), 0);
    QCOMPARE(addFrame(g, 1, solid({16, 16}, frameColor(1)), 0.1), 0);
    QCOMPARE(addFrame(g, 3, solid({16, 16}, frameColor(3)), 0.3), 0);
    QCOMPARE(addFrame(g, 4, solid({16, 16}, frameColor(4)), 0.4), 0);
    QCOMPARE(gifski_finish(g), 0);

    const ReadBack r = readBack(path);
    // Frame 1 starts at 0.1 and the next frame present starts at 0.3, hence 200 ms. The last frame
    // repeats the 100 ms before it.
    QCOMPARE(r.delays, (QList<int>{100, 200, 100, 100}));
    QCOMPARE(r.frames.size(), 4);
    // Positions read back close up over the gap: index 2 holds the frame numbered 3.
    QVERIFY(near(r.frames[2].pixel(8, 8), frameColor(3)));
    QVERIFY(near(r.frames[3].pixel(8, 8), frameColor(4)));
}

void TestGifEncoder::framesFromSeveralThreads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("threads.gif");
    const GifskiSettings s = settingsFor(24, 24);
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    constexpr int kThreads = 4, kFrames = 24;
    std::vector<std::thread> threads;
    // Each thread writes to its own elements, so no lock is needed. The -1 marks a frame that no
    // thread reached and fails the check after the join.
    std::vector<int> results(kFrames, -1);
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes it while earlier threads
        // may still be starting; the rest is captured by reference and outlives the joins below.
        threads.emplace_back([&, t] {
            // Frames are dealt out in strides: thread 1 takes 1, 5, 9 and so on up to 21.
            // Neighbouring frames thus come from different threads and can arrive in any order.
            for (int n = t; n < kFrames; n += kThreads)
                results[n] = addFrame(g, uint32_t(n), solid({24, 24}, frameColor(n)), n * 0.04);
        });
    }
    // The joins must come before gifski_finish(), since no thread may still be adding frames to a
    // handle that is being finished.
    for (auto &th : threads)
        th.join();
    for (int rc : results)
        QCOMPARE(rc, 0);
    QCOMPARE(gifski_finish(g), 0);

    const ReadBack r = readBack(path);
    QCOMPARE(r.frames.size(), kFrames);
    for (int i = 0; i < kFrames; ++i) {
        QCOMPARE(r.delays[i], 40);
        QVERIFY2(near(r.frames[i].pixel(3, 3), frameColor(i)), qPrintable(QString::number(i)));
    }
}

void TestGifEncoder::transparency()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("alpha.gif");
    const GifskiSettings s = settingsFor(20, 10);
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    // Frame 0 is opaque; frame 1 is clear on the left, so it must not show frame 0 there.
    QCOMPARE(addFrame(g, 0, solid({20, 10}, Qt::red), 0), 0);
    QImage half = solid({20, 10}, Qt::transparent);
    // The painter is a temporary that ends with this statement, so painting is over before the
    // image is handed to the encoder.
    QPainter(&half).fillRect(10, 0, 10, 10, Qt::green);
    QCOMPARE(addFrame(g, 1, half, 0.1), 0);
    // Half-transparent pixels become clear or opaque, never a blend.
    QImage faint = solid({20, 10}, QColor(0, 0, 255, 200));
    // setPixelColor replaces the pixel and does not blend, so the left half has alpha 40 and the
    // right half keeps 200. Read back, 40 must have become clear and 200 fully opaque.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            faint.setPixelColor(x, y, QColor(0, 0, 255, 40));
    QCOMPARE(addFrame(g, 2, faint, 0.2), 0);
    QCOMPARE(gifski_finish(g), 0);

    const ReadBack r = readBack(path);
    QCOMPARE(r.frames.size(), 3);
    QVERIFY(near(r.frames[0].pixel(2, 2), Qt::red));
    QCOMPARE(qAlpha(r.frames[1].pixel(2, 5)), 0);
    QVERIFY(near(r.frames[1].pixel(15, 5), Qt::green));
    QCOMPARE(qAlpha(r.frames[2].pixel(2, 5)), 0);
    QVERIFY(near(r.frames[2].pixel(15, 5), Qt::blue));
}

void TestGifEncoder::gradientStaysClose()
{
    // More colours than a palette holds: the quantizer and dithering must keep the picture.
    QImage img(64, 64, QImage::Format_RGBA8888);
    // Gives 64 * 64 = 4096 different colours, against the 256 a GIF palette can hold.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            img.setPixelColor(x, y, QColor(x * 4, y * 4, 255 - x * 2));
    QTemporaryDir dir;
    const QString path = dir.filePath("gradient.gif");
    const GifskiSettings s = settingsFor(0, 0); // canvas taken from the frame
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    QCOMPARE(addFrame(g, 0, img, 0), 0);
    QCOMPARE(gifski_finish(g), 0);

    const ReadBack r = readBack(path);
    QCOMPARE(r.frames.size(), 1);
    QCOMPARE(r.frames[0].size(), QSize(64, 64));
    double sum = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = img.pixel(x, y), b = r.frames[0].pixel(x, y);
            sum += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    // The mean error per channel: the sum over 4096 pixels and 3 channels is divided by 12288 and
    // must stay under 6 of 255 steps.
    QVERIFY2(sum / (64 * 64 * 3) < 6.0, qPrintable(QString::number(sum / (64 * 64 * 3))));
}

void TestGifEncoder::repeatCount_data()
{
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("loopCount");
    QTest::newRow("for-ever") << 0 << -1;
    QTest::newRow("three-times") << 3 << 3;
    // Qt counts the repeats after the first showing, so a picture played once reads back as 0.
    QTest::newRow("once") << -1 << 0;
}

void TestGifEncoder::repeatCount()
{
    QFETCH(int, repeat);
    QFETCH(int, loopCount);
    QTemporaryDir dir;
    const QString path = dir.filePath("loop.gif");
    const GifskiSettings s = settingsFor(16, 16, int16_t(repeat));
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    QCOMPARE(addFrame(g, 0, solid({16, 16}, Qt::red), 0), 0);
    QCOMPARE(addFrame(g, 1, solid({16, 16}, Qt::blue), 0.5), 0);
    QCOMPARE(gifski_finish(g), 0);
    QCOMPARE(readBack(path).loopCount, loopCount);
}

void TestGifEncoder::failuresLeaveNoFile_data()
{
    QTest::addColumn<QString>("target"); // relative to a fresh folder
    QTest::addColumn<bool>("outputAccepted");
    QTest::addColumn<QSize>("frameSize"); // empty: no frame

    QTest::newRow("missing-folder") << "no/such/folder/a.gif" << false << QSize(16, 16);
    QTest::newRow("target-is-folder") << "sub" << false << QSize(16, 16);
    QTest::newRow("empty-path") << "" << false << QSize(16, 16);
    // A default QSize is invalid and so counts as empty, which makes the test go straight to
    // gifski_finish() without adding a frame.
    QTest::newRow("finish-without-frames") << "a.gif" << true << QSize();
    QTest::newRow("only-frame-wrong-size") << "a.gif" << true << QSize(17, 16);
}

void TestGifEncoder::failuresLeaveNoFile()
{
    QFETCH(QString, target);
    QFETCH(bool, outputAccepted);
    QFETCH(QSize, frameSize);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    const QString path = target.isEmpty() ? QString() : dir.filePath(target);
    const GifskiSettings s = settingsFor(16, 16);
    gifski *g = gifski_new(&s);
    QVERIFY(g);
    // A refused output does not end the test: the frame and the finish that follow must then fail
    // too, and the handle is still passed to gifski_finish().
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()) == 0, outputAccepted);
    if (!frameSize.isEmpty())
        QVERIFY(addFrame(g, 0, solid(frameSize, Qt::red), 0) != 0);
    QVERIFY(gifski_finish(g) != 0);
    QCOMPARE(entries(dir.path()), QStringList());
    // Looks inside the subfolder as well, since in the target-is-folder row it is the target
    // itself.
    QCOMPARE(entries(dir.filePath("sub")), QStringList());
}

void TestGifEncoder::badArguments()
{
    QVERIFY(!gifski_new(nullptr));
    // GIF stores width and height in 16 bits, so 65535 is the largest side and 70000 cannot be
    // written.
    const GifskiSettings tooWide = settingsFor(70000, 10);
    QVERIFY(!gifski_new(&tooWide));
    // Each side fits in 16 bits here, so the refusal has to come from the area: 3.6 billion
    // pixels.
    const GifskiSettings tooMany = settingsFor(60000, 60000);
    QVERIFY(!gifski_new(&tooMany));
    QVERIFY(gifski_set_file_output(nullptr, "x.gif") != 0);
    QVERIFY(gifski_finish(nullptr) != 0);

    QTemporaryDir dir;
    const GifskiSettings s = settingsFor(16, 16);
    const QImage img = solid({16, 16}, Qt::red);

    gifski *early = gifski_new(&s);
    QVERIFY(addFrame(early, 0, img, 0) != 0); // no output yet
    QVERIFY(gifski_finish(early) != 0);

    gifski *g = gifski_new(&s);
    const QByteArray path = dir.filePath("a.gif").toUtf8();
    QCOMPARE(gifski_set_file_output(g, path.constData()), 0);
    QVERIFY(gifski_set_file_output(g, path.constData()) != 0); // only once
    QVERIFY(gifski_set_file_output(g, nullptr) != 0);
    // A full row is 16 pixels of 4 bytes, 64 in all; the next call passes 60, which is one pixel
    // short.
    QVERIFY(gifski_add_frame_rgba_stride(g, 0, 16, 16, 64, nullptr, 0) != 0);
    QVERIFY(gifski_add_frame_rgba_stride(g, 0, 16, 16, 60, img.constBits(), 0) != 0); // short rows
    QVERIFY(gifski_add_frame_rgba_stride(g, 0, 0, 16, 64, img.constBits(), 0) != 0);
    QVERIFY(addFrame(g, 0, img, -1) != 0);
    QVERIFY(addFrame(g, 0, img, qQNaN()) != 0);
    QVERIFY(addFrame(g, 0, img, qInf()) != 0);
    // The handle is still usable after refused frames.
    QCOMPARE(addFrame(g, 0, img, 0), 0);
    QCOMPARE(gifski_finish(g), 0);
    QCOMPARE(entries(dir.path()), QStringList{"a.gif"});
}

void TestGifEncoder::failureKeepsExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("keep.gif");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    const GifskiSettings s = settingsFor(16, 16);
    gifski *g = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    // Fails because no frame was added. The output itself was accepted, so the old file has to
    // survive both the opening and the failed finish.
    QVERIFY(gifski_finish(g) != 0);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous"));
    QCOMPARE(entries(dir.path()), QStringList{"keep.gif"});
}

namespace {
struct Sink {
    QByteArray bytes;
    bool fail = false;
};

// The bytes are copied into the sink, so the encoder may reuse its buffer after the call. A
// non-zero return reports a failed write, and in that case nothing is stored.
int toSink(size_t length, const uint8_t *bytes, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    if (sink->fail)
        return 1;
    sink->bytes.append(reinterpret_cast<const char *>(bytes), qsizetype(length));
    return 0;
}

// A noisy gradient, large enough that the quantizer splits its work among threads.
QImage busyPicture()
{
    QImage img(320, 240, QImage::Format_RGBA8888);
    // The seed is fixed and the unsigned arithmetic wraps, so each call builds the same picture
    // and results can be compared between encoders.
    quint32 seed = 7;
    for (int y = 0; y < img.height(); ++y) {
        uchar *row = img.scanLine(y);
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top four bits give noise from 0 to 15. The first pixel has seed 1025555898,
            // which shifts down to 3, so it becomes (3, 3, 3).
            const int n = int(seed >> 28);
            // At the right edge the gradient reaches 254, and with noise up to 15 it would
            // overflow a byte, hence the bound. The blue channel wraps round instead.
            row[4 * x] = uchar(qBound(0, x * 255 / img.width() + n, 255));
            row[4 * x + 1] = uchar(qBound(0, y * 255 / img.height() + n, 255));
            row[4 * x + 2] = uchar((x + y + n) & 255);
            row[4 * x + 3] = 255;
        }
    }
    return img;
}

int threadsInProcess()
{
    // On Linux this folder holds one subfolder per thread of the process, so the count covers
    // threads started by libraries too.
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}
} // namespace

void TestGifEncoder::callbackOutput_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("takes-every-byte") << false;
    QTest::newRow("write-fails") << true;
}

void TestGifEncoder::callbackOutput()
{
    // The bytes given to the callback are the file's bytes; a failing callback fails the encode.
    QFETCH(bool, fail);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.gif");
    const GifskiSettings s = settingsFor(32, 24);
    gifski *file = gifski_new(&s);
    QCOMPARE(gifski_set_file_output(file, path.toUtf8().constData()), 0);
    gifski *memory = gifski_new(&s);
    Sink sink;
    sink.fail = fail;
    QCOMPARE(gifski_set_write_callback(memory, toSink, &sink), 0);
    QVERIFY(gifski_set_write_callback(memory, toSink, &sink) != 0); // only once
    QVERIFY(gifski_set_file_output(memory, path.toUtf8().constData()) != 0);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(addFrame(file, uint32_t(i), solid({32, 24}, frameColor(i)), i * 0.1), 0);
        // A frame is written once the next one comes: a failing callback shows from the second.
        QCOMPARE(addFrame(memory, uint32_t(i), solid({32, 24}, frameColor(i)), i * 0.1) == 0, !fail || i == 0);
    }
    QCOMPARE(gifski_finish(file), 0);
    QCOMPARE(gifski_finish(memory) == 0, !fail);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    if (!fail)
        QCOMPARE(sink.bytes, written.readAll());
    QCOMPARE(entries(dir.path()), QStringList{"file.gif"});
}

void TestGifEncoder::quantizerThreads_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one-opens-no-team") << 1;
    // The check itself: left to libimagequant, the quantizer does start threads.
    QTest::newRow("every-core") << 0;
}

void TestGifEncoder::quantizerThreads()
{
    // The batch's workers quantize with one thread each: no OpenMP team, whose waiting threads
    // would spin on the cores the other workers hold.
    QFETCH(int, threads);
    // A set OMP_NUM_THREADS decides the team size from outside, so the row that expects extra
    // threads cannot rely on them then.
    if (threads == 0 && (QThread::idealThreadCount() < 2 || qEnvironmentVariableIsSet("OMP_NUM_THREADS")))
        QSKIP("one core: the quantizer starts no team anyway");
    QTemporaryDir dir;
    const QImage img = busyPicture();
    GifskiSettings s = settingsFor(uint32_t(img.width()), uint32_t(img.height()));
    s.threads = uint8_t(threads);
    // The -1 stays if the worker returns early, so a refused output fails the check after the
    // join.
    int before = 0, after = 0, rc = -1;
    // On a thread of its own, as a batch worker: the team size is kept per thread.
    std::thread worker([&] {
        gifski *g = gifski_new(&s);
        if (gifski_set_file_output(g, dir.filePath("t.gif").toUtf8().constData()) != 0)
            return;
        // Counted on the worker after the encoder is set up, so the worker itself is in both
        // numbers. The second count follows the add directly, and the difference is what adding
        // the frame started and left running.
        before = threadsInProcess();
        rc = addFrame(g, 0, img, 0);
        after = threadsInProcess();
        rc = rc ? rc : gifski_finish(g);
    });
    worker.join();
    QCOMPARE(rc, 0);
    if (threads == 1)
        QCOMPARE(after, before);
    else
        QVERIFY2(after > before, qPrintable(QStringLiteral("%1 threads before, %2 after").arg(before).arg(after)));
    QCOMPARE(readBack(dir.filePath("t.gif")).frames.size(), 1);
}

void TestGifEncoder::wordsReadAsBytes_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::newRow("argb32-with-alpha") << false;
    QTest::newRow("rgb32-alpha-not-read") << true;
}

// A picture held as 32-bit words gives the very file its RGBA bytes give.
void TestGifEncoder::wordsReadAsBytes()
{
    QFETCH(bool, opaque);
    QImage words = busyPicture().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < words.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(words.scanLine(y));
        for (int x = 0; x < words.width(); ++x) {
            // Alpha in steps across the threshold; an opaque picture's is left as noise.
            const int alpha = opaque ? (x * 7 + y) & 255 : (x / 8) * 255 / (words.width() / 8);
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), alpha);
        }
    }
    QImage bytes = words.convertToFormat(QImage::Format_RGBA8888);
    // The byte version gets a true alpha of 255, since addFrame() has no flag to have alpha
    // ignored. Colours are the same in both, as neither format premultiplies them.
    if (opaque) {
        for (int y = 0; y < bytes.height(); ++y) {
            for (int x = 0; x < bytes.width(); ++x)
                bytes.scanLine(y)[4 * x + 3] = 255;
        }
    }
    const GifskiSettings s = settingsFor(uint32_t(words.width()), uint32_t(words.height()));
    Sink fromWords, fromBytes;
    gifski *a = gifski_new(&s);
    gifski *b = gifski_new(&s);
    QCOMPARE(gifski_set_write_callback(a, toSink, &fromWords), 0);
    QCOMPARE(gifski_set_write_callback(b, toSink, &fromBytes), 0);
    QCOMPARE(gifski_add_frame_argb32_stride(a, 0, uint32_t(words.width()), uint32_t(words.height()),
                                            uint32_t(words.bytesPerLine()), words.constBits(), opaque, 0),
             0);
    QCOMPARE(addFrame(b, 0, bytes, 0), 0);
    QCOMPARE(gifski_finish(a), 0);
    QCOMPARE(gifski_finish(b), 0);
    // Two empty outputs would be equal, so make sure something was written before comparing.
    QVERIFY(!fromWords.bytes.isEmpty());
    QVERIFY(fromWords.bytes == fromBytes.bytes);
}

void TestGifEncoder::tinyPictures_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("transparent"); // the last frame's pixel at 0, 0 is clear

    QTest::newRow("1x1-still") << QSize(1, 1) << 1 << false;
    QTest::newRow("1x1-clear-still") << QSize(1, 1) << 1 << true;
    QTest::newRow("1x1-animation") << QSize(1, 1) << 3 << false;
    QTest::newRow("1x1-animation-clear-last") << QSize(1, 1) << 3 << true;
    QTest::newRow("3x1-animation") << QSize(3, 1) << 2 << false;
    QTest::newRow("1x5-still") << QSize(1, 5) << 1 << false;
    QTest::newRow("15x15-animation") << QSize(15, 15) << 2 << false;
}

// Pictures and frames of every size from 1 x 1 up are written; ImageMagick and Qt read them back.
void TestGifEncoder::tinyPictures()
{
    QFETCH(QSize, size);
    QFETCH(int, frames);
    QFETCH(bool, transparent);
    // Builds the same frame again for a given index, so the encoder and the helper below get
    // identical input.
    const auto frame = [&](int i) {
        QImage img = solid(size, frameColor(i));
        if (transparent && i == frames - 1)
            img.setPixelColor(0, 0, Qt::transparent);
        return img;
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("tiny.gif");
    const GifskiSettings s = settingsFor(uint32_t(size.width()), uint32_t(size.height()));
    gifski *g = gifski_new(&s);
    QVERIFY(g);
    QCOMPARE(gifski_set_file_output(g, path.toUtf8().constData()), 0);
    for (int i = 0; i < frames; ++i)
        QCOMPARE(addFrame(g, uint32_t(i), frame(i), 0.1 * i), 0);
    QCOMPARE(gifski_finish(g), 0);
    // The helper the batch and the export write through takes them as well.
    const QString helped = dir.filePath("helped.gif");
    if (frames == 1) {
        QVERIFY(IQGifSkiSavingHelper::saveGif(frame(0), helped, 90));
        QByteArray bytes;
        QVERIFY(IQGifSkiSavingHelper::encodeGif(frame(0), 90, &bytes));
        QFile written(helped);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // A still picture saved to a file and one encoded to memory must match byte for byte.
        QCOMPARE(written.readAll(), bytes);
    } else {
        IQGifSkiSavingHelper helper;
        QVERIFY(helper.open(size.width(), size.height(), helped, 90));
        for (int i = 0; i < frames; ++i)
            QVERIFY(helper.addFrame(frame(i), 100));
        QVERIFY(helper.finish());
    }
    QCOMPARE(readBack(helped).frames.size(), frames);

    const ReadBack r = readBack(path);
    QCOMPARE(r.frames.size(), frames);
    for (int i = 0; i < frames; ++i) {
        QCOMPARE(r.frames[i].size(), size);
        // The corner opposite the clear pixel. In a 1 x 1 picture they are the same pixel, so the
        // last frame must be clear there; in a larger one the corner keeps the frame's colour.
        const QRgb p = r.frames[i].pixel(size.width() - 1, size.height() - 1);
        if (transparent && i == frames - 1 && size == QSize(1, 1))
            QCOMPARE(qAlpha(p), 0);
        else
            QVERIFY2(near(p, frameColor(i)), qPrintable(QStringLiteral("frame %1").arg(i)));
    }
    QProcess identify;
    identify.start(QStringLiteral("/usr/bin/identify"), {QStringLiteral("-format"), QStringLiteral("%wx%h;"), path});
    // The checks through Qt have already run by now, so a machine without the tool skips just this
    // second opinion.
    if (!identify.waitForStarted())
        QSKIP("no ImageMagick identify");
    QVERIFY(identify.waitForFinished());
    QCOMPARE(identify.exitCode(), 0);
    const QString sizeText = QStringLiteral("%1x%2;").arg(size.width()).arg(size.height());
    // The tool prints the format once per frame, so the two frames of the 3 x 1 animation must
    // give "3x1;3x1;".
    QCOMPARE(QString::fromLatin1(identify.readAllStandardOutput()), sizeText.repeated(frames));
}

// Starts a QCoreApplication, so the tests need no display; drawing into a QImage works without
// one.
QTEST_GUILESS_MAIN(TestGifEncoder)
#include "tst_gifencoder.moc"
