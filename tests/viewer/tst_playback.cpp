// Animation playback of the graphics image viewer, driven by a scripted movie.
#include "viewer/GraphicsImageViewer.h"
#include "ViewerTestSupport.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/WideGamut.h"

#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace tq_test;

namespace {

// Every playback report in arrival order, as short strings ("frame 1", "paused", ...).
struct EventLog {
    QStringList entries;
    QList<QImage> images;

    // Funnels four signals into one list, so tests can compare the order across signals. The
    // lambdas capture this, so a log must stay where it was built and not be copied or moved.
    explicit EventLog(GraphicsImageViewer *v)
    {
        // An image is stored with each frame entry, so images[i] belongs to frames()[i] as long as
        // a test does not clear entries alone.
        QObject::connect(v, &GraphicsImageViewer::frameChanged, v, [this](int f, const QImage &image) {
            entries << QStringLiteral("frame %1").arg(f);
            images << image;
        });
        QObject::connect(v, &GraphicsImageViewer::durationChanged, v, [this](int d, int n) {
            entries << QStringLiteral("duration %1 %2").arg(d).arg(n);
        });
        QObject::connect(v, &GraphicsImageViewer::animationPaused, v, [this](bool p) {
            entries << (p ? QStringLiteral("paused") : QStringLiteral("playing"));
        });
        QObject::connect(v, &GraphicsImageViewer::playbackFinished, v,
                         [this] { entries << QStringLiteral("finished"); });
    }
    // Matches on the text "frame " with its trailing space, which drops the duration, pause and
    // finish entries.
    QStringList frames() const { return entries.filter(QStringLiteral("frame ")); }
};

// Here the viewer itself is the 400x300 window, so (200, 150) is again the centre of the view.
struct Fixture {
    GraphicsImageViewer viewer;
    Fixture()
    {
        viewer.resize(400, 300);
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    }
};

// A frame filter that paints the whole frame white, whatever its colours were, and counts its
// calls. The data pointer must point to an int that lives as long as the filter is installed.
bool invertRed(QPixmap *frame, void *data)
{
    ++*static_cast<int *>(data);
    // The frame goes through a QImage and back. Filling changes the pixels but not the colour
    // space tag of the image.
    QImage image = frame->toImage();
    image.fill(Qt::white);
    *frame = QPixmap::fromImage(image);
    return true;
}

} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void showAnimationReportsBeforeReturning();
    void singleFrameNeverPlays();
    void refusedMovies_data();
    void refusedMovies();
    void loopsInOrder_data();
    void loopsInOrder();
    void endWithoutLoop();
    void failingStepStops();
    void seekAndStep();
    void frameFilter();
    void wideGamutFramesShownInSRgb();
    void frameSizeChangesRelayout();
    void startPauseSignals();
};

// The log is compared right after the call with no event loop in between, so all four reports must
// have been made synchronously. The duration entry holds the 40 ms delay and the frame count 3.
void TestPlayback::showAnimationReportsBeforeReturning()
{
    Fixture f;
    EventLog log(&f.viewer);
    auto *movie = new FakeMovie(colouredFrames(3, QSize(100, 80), 40));
    QVERIFY(f.viewer.showAnimation(movie));
    // starting stops first, so a pause report precedes the play report
    QCOMPARE(log.entries, QStringList({"frame 0", "duration 40 3", "paused", "playing"}));
    QVERIFY(f.viewer.hasAnimation());
    QCOMPARE(log.images.first().pixelColor(5, 5), QColor(Qt::red));
    QVERIFY(near(pixelAt(&f.viewer, QPoint(200, 150)), Qt::red));
}

// One frame is shown and reported, but there is neither a pause nor a play report, because
// playback is not started at all.
void TestPlayback::singleFrameNeverPlays()
{
    Fixture f;
    EventLog log(&f.viewer);
    QVERIFY(f.viewer.showAnimation(new FakeMovie(colouredFrames(1, QSize(50, 50), 10))));
    QCOMPARE(log.entries, QStringList({"frame 0", "duration 10 1"}));
    // 60 ms is six times the frame delay, enough for a timer running by mistake to leave an entry.
    QTest::qWait(60);
    QCOMPARE(log.entries.size(), 2);
    f.viewer.pauseResumeAnimation(); // a single frame cannot be started
    QTest::qWait(40);
    QCOMPARE(log.entries.size(), 2);
}

// A movie that is not valid, or has no frame to show, is left with the caller and changes nothing.
void TestPlayback::refusedMovies_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("invalid") << 0;
    QTest::newRow("no-frames") << 1;
    QTest::newRow("undecodable-first-frame") << 2;
}

void TestPlayback::refusedMovies()
{
    QFETCH(int, kind);
    Fixture f;
    // The still picture goes in before the log is attached, so an empty log later proves that the
    // refused movie reported nothing.
    f.viewer.showImage(solidPixmap(QSize(100, 100), Qt::blue));
    EventLog log(&f.viewer);
    bool deleted = false;
    // The viewer leaves a refused movie with its caller, so the test keeps ownership and lends out
    // the raw pointer. The flag is declared first and therefore outlives the movie that writes to
    // it.
    auto movie = std::make_unique<FakeMovie>(colouredFrames(3, QSize(50, 50), 10), &deleted);
    // Each kind breaks one thing: the validity flag, the frame list, or the size of the first
    // frame, which leaves a valid movie whose first picture cannot be shown.
    if (kind == 0)
        movie->valid = false;
    else if (kind == 1)
        movie->frames.clear();
    else
        movie->frames[0].size = QSize();
    QVERIFY(!f.viewer.showAnimation(movie.get()));
    // Checked while the unique_ptr still holds the movie, so a true flag here would mean that the
    // viewer had deleted it.
    QVERIFY(!deleted);
    QVERIFY(!f.viewer.hasAnimation());
    QVERIFY(log.entries.isEmpty());
    QCOMPARE(f.viewer.currentImage().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(!f.viewer.showAnimation(nullptr));
}

void TestPlayback::loopsInOrder_data()
{
    QTest::addColumn<bool>("movieWraps");
    QTest::newRow("viewer-wraps") << false;
    QTest::newRow("movie-wraps-itself") << true;
}

// The sequence must look the same whether the movie returns to frame 0 by itself on a step or the
// viewer has to send it back.
void TestPlayback::loopsInOrder()
{
    QFETCH(bool, movieWraps);
    Fixture f;
    EventLog log(&f.viewer);
    auto *movie = new FakeMovie(colouredFrames(3, QSize(60, 60), 5));
    movie->wrapOnStep = movieWraps;
    f.viewer.showAnimation(movie);
    // Seven frames are two full rounds of three and the start of a third. More may arrive before
    // the poll notices, so the comparison takes the first seven.
    QTRY_VERIFY(log.frames().size() >= 7);
    QCOMPARE(log.frames().mid(0, 7),
             QStringList({"frame 0", "frame 1", "frame 2", "frame 0", "frame 1", "frame 2", "frame 0"}));
    QVERIFY(!log.entries.contains("finished"));
    // Index 4 is frame 1 of the second round, which is green, so the pictures wrap together with
    // the numbers.
    QCOMPARE(log.images[4].pixelColor(0, 0), QColor(Qt::green));
}

// Without looping, playback runs to the last frame, pauses, and then reports the finish, in that
// order.
void TestPlayback::endWithoutLoop()
{
    Fixture f;
    EventLog log(&f.viewer);
    QSignalSpy finished(&f.viewer, &GraphicsImageViewer::playbackFinished);
    // Set before the movie is shown, so the first pass already ends at the last frame.
    f.viewer.setLoopPlayback(false);
    f.viewer.showAnimation(new FakeMovie(colouredFrames(3, QSize(60, 60), 5)));
    QVERIFY(finished.wait(1000));
    QCOMPARE(log.entries, QStringList({"frame 0", "duration 5 3", "paused", "playing", "frame 1", "frame 2",
                                       "paused", "finished"}));
    // Eight frame delays pass without a fourth frame, so the timer has really stopped.
    QTest::qWait(40);
    QCOMPARE(log.frames().size(), 3);
    QVERIFY(near(pixelAt(&f.viewer, QPoint(200, 150)), Qt::blue)); // last frame stays

    // switching looping back on resumes from the frame on screen
    f.viewer.setLoopPlayback(true);
    QTRY_VERIFY(log.frames().size() >= 5);
    QCOMPARE(log.frames().mid(3, 2), QStringList({"frame 0", "frame 1"}));
}

// A step that fails ends playback with a pause: frame 2 is not reported and neither is a finish,
// which keeps a failure distinct from a normal end.
void TestPlayback::failingStepStops()
{
    Fixture f;
    EventLog log(&f.viewer);
    auto *movie = new FakeMovie(colouredFrames(4, QSize(60, 60), 5));
    movie->failStepAt = 2;
    f.viewer.showAnimation(movie);
    // showAnimation leaves "playing" as the last entry, so this waits for the later pause and
    // cannot match the one reported at the start.
    QTRY_COMPARE(log.entries.last(), QStringLiteral("paused"));
    QTest::qWait(40);
    QCOMPARE(log.entries, QStringList({"frame 0", "duration 5 4", "paused", "playing", "frame 1", "paused"}));
}

void TestPlayback::seekAndStep()
{
    Fixture f;
    EventLog log(&f.viewer);
    auto *movie = new FakeMovie(colouredFrames(5, QSize(60, 60), 1000));
    f.viewer.showAnimation(movie);
    // Stopping first means that the frame changes below come from the calls alone and not from the
    // timer.
    f.viewer.stopAnimation();
    log.entries.clear();

    QVERIFY(f.viewer.showAnimationFrame(3));
    QCOMPARE(movie->current, 3);
    QVERIFY(f.viewer.showAnimationFrame(3)); // the current frame: nothing shown again
    QCOMPARE(log.frames(), QStringList({"frame 3"}));

    // Compared as a difference because the earlier seek may have added jumps of its own. Going
    // from 3 back to 1 costs one jump to frame 0 and then a plain step.
    const int jumps = movie->jumps;
    QVERIFY(f.viewer.showAnimationFrame(1)); // backwards: from frame 0, step by step
    QCOMPARE(movie->jumps, jumps + 1);
    QCOMPARE(movie->current, 1);

    // Five frames allow 0 to 4. A number outside that range is refused with false and the movie
    // keeps its position.
    QVERIFY(!f.viewer.showAnimationFrame(5));
    QVERIFY(!f.viewer.showAnimationFrame(-1));
    QCOMPARE(movie->current, 1);

    f.viewer.showAnimationFrame(0);
    // Stepping wraps at both ends: back from 0 gives 4, and forward from 4 gives 0.
    f.viewer.prevFrame();
    QCOMPARE(movie->current, 4);
    f.viewer.nextFrame();
    QCOMPARE(movie->current, 0);
    QCOMPARE(log.frames().last(), QStringLiteral("frame 0"));
    QVERIFY(!log.entries.contains("playing")); // stepping never starts playback
}

void TestPlayback::frameFilter()
{
    Fixture f;
    int calls = 0;
    EventLog log(&f.viewer);
    auto *movie = new FakeMovie(colouredFrames(3, QSize(60, 60), 1000));
    f.viewer.showAnimation(movie);
    f.viewer.stopAnimation();
    // The address of calls is handed to the filter with each frame, so the counter must stay alive
    // while the filter is set.
    f.viewer.setFrameFilter(&invertRed, &calls);
    QCOMPARE(calls, 0); // installing changes nothing on screen
    QVERIFY(near(pixelAt(&f.viewer, QPoint(200, 150)), Qt::red));

    // Frame 1 is green in the movie, so white in both the report and the window can come from
    // nothing but the filter.
    f.viewer.nextFrame();
    QCOMPARE(calls, 1);
    QCOMPARE(log.images.last().pixelColor(0, 0), QColor(Qt::white)); // reported after the filter
    QVERIFY(near(pixelAt(&f.viewer, QPoint(200, 150)), Qt::white));

    // A null function removes the filter, whatever the data pointer is. Frame 2 then appears in
    // its own blue and the counter stays at 1.
    f.viewer.setFrameFilter(nullptr, &calls);
    f.viewer.nextFrame();
    QCOMPARE(calls, 1);
    QCOMPARE(log.images.last().pixelColor(0, 0), QColor(Qt::blue));
}

// Each frame shown in another space goes on screen in sRGB, the first and the stepped ones, and
// with a filter too; the frames reported are the movie's (or the filter's) own pixels.
void TestPlayback::wideGamutFramesShownInSRgb()
{
    Fixture f;
    EventLog log(&f.viewer);
    const QColorSpace p3(QColorSpace::DisplayP3);
    const QColorSpace adobe(QColorSpace::AdobeRgb);
    const QColor patch(tqtest::widePatch());
    // The three frames have identical pixel numbers and differ in their colour space, so a
    // difference on screen must come from the conversion.
    auto *movie = new FakeMovie({{QSize(60, 60), patch, 1000, p3},
                                 {QSize(60, 60), patch, 1000, adobe},
                                 {QSize(60, 60), patch, 1000, QColorSpace(QColorSpace::SRgb)}});
    QVERIFY(f.viewer.showAnimation(movie));
    f.viewer.stopAnimation();
    // Grabs the window anew on each call, so it can be used again after every step.
    const auto shownNear = [&](const QColorSpace &space) {
        return tqtest::showsPatch(f.viewer.grab().toImage().pixel(200, 150), space);
    };
    QVERIFY(shownNear(p3));
    QCOMPARE(log.images.last().pixel(0, 0), tqtest::widePatch());
    QCOMPARE(log.images.last().colorSpace(), p3);
    f.viewer.nextFrame();
    QVERIFY(shownNear(adobe));
    QCOMPARE(log.images.last().pixel(0, 0), tqtest::widePatch());
    f.viewer.nextFrame();
    // An sRGB frame needs no conversion, so the pixel is compared exactly and not through
    // showsPatch.
    QCOMPARE(f.viewer.grab().toImage().pixel(200, 150), tqtest::widePatch());

    // A filter that keeps the frame's space: its picture is what is converted.
    int calls = 0;
    f.viewer.setFrameFilter(&invertRed, &calls);
    f.viewer.showAnimationFrame(0);
    QCOMPARE(calls, 1);
    QCOMPARE(log.images.last().pixel(0, 0), qRgb(255, 255, 255));
    // Display P3 and sRGB share the same white point, so full white stays 255, 255, 255 through
    // the conversion and can be compared exactly.
    QCOMPARE(f.viewer.grab().toImage().pixel(200, 150), qRgb(255, 255, 255));
}

// A frame of the same size must keep the user's zoom, while a frame of another size is fitted
// afresh.
void TestPlayback::frameSizeChangesRelayout()
{
    Fixture f;
    QList<FakeMovie::Frame> frames = {{QSize(800, 600), Qt::red, 1000},
                                      {QSize(800, 600), Qt::green, 1000},
                                      {QSize(1600, 1200), Qt::blue, 1000}};
    f.viewer.showAnimation(new FakeMovie(frames));
    f.viewer.stopAnimation();
    QCOMPARE(f.viewer.viewScale(), 0.5);
    f.viewer.zoom(2.0f); // the user's zoom
    // Created after the first layout and the zoom, so the counts cover the frame steps alone.
    QSignalSpy ranges(&f.viewer, &GraphicsImageViewer::scaleRangeChanged);
    f.viewer.nextFrame(); // same size: view untouched
    QCOMPARE(ranges.count(), 0);
    QCOMPARE(f.viewer.viewScale(), 2.0);
    f.viewer.nextFrame(); // new size: laid out by the fit mode again
    QCOMPARE(ranges.count(), 1);
    // The third frame is 1600x1200, and 400/1600 gives 0.25; the zoom of 2.0 is dropped.
    QCOMPARE(f.viewer.viewScale(), 0.25);
    // Zooming by hand did not change the fit mode, which is why the new size is fitted to the
    // window.
    QCOMPARE(f.viewer.fitMode(), FitWindow);
}

void TestPlayback::startPauseSignals()
{
    Fixture f;
    EventLog log(&f.viewer);
    f.viewer.showAnimation(new FakeMovie(colouredFrames(3, QSize(60, 60), 1000)));
    // The movie is playing at this point, so the toggle pauses it, and startAnimation below begins
    // from a paused state.
    f.viewer.pauseResumeAnimation();
    log.entries.clear();
    f.viewer.startAnimation();
    QCOMPARE(log.entries, QStringList({"paused", "playing"}));
    log.entries.clear();
    f.viewer.closeImage();
    QVERIFY(!f.viewer.hasAnimation());
    // Closing stops the running movie, which gives the single pause report.
    QCOMPARE(log.entries, QStringList({"paused"}));
    f.viewer.startAnimation();
    f.viewer.stopAnimation();
    QCOMPARE(log.entries.size(), 1); // without a movie nothing is reported
}

// Runs the tests with a generated main, and the moc output has to follow in this same source file
// because the test class is declared here.
QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
