// The image viewer widget: its commands, relays, playback controls and the movies it refuses.
#include "viewer/ImageViewerWidget.h"
#include "viewer/EditingGraphicsImageViewer.h"
#include "ViewerTestSupport.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/WideGamut.h"

#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace tq_test;

namespace {

// Gives each test a 400x300 window with the viewer widget filling it, so that widget position
// (200, 150) is the centre of the view. The window is a stack member and the parent of the widget,
// so destroying the fixture also destroys the widget.
struct Fixture {
    QWidget window;
    ImageViewerWidget *widget;

    // A null argument selects the constructor without a viewer; otherwise the given viewer is
    // passed on. There is no layout, so the geometry is set by hand and must match the window
    // size.
    explicit Fixture(GraphicsImageViewer *given = nullptr)
    {
        widget = given ? new ImageViewerWidget(given, &window) : new ImageViewerWidget(&window);
        widget->setGeometry(0, 0, 400, 300);
        window.resize(400, 300);
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// Sends a wheel turn to the middle of w with an angle delta and an empty pixel delta. A delta of
// 120 is one notch of an ordinary wheel. sendEvent delivers synchronously, so the caller can check
// the result on its next line.
void wheel(QWidget *w, int delta)
{
    const QPointF pos(w->width() / 2, w->height() / 2);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TestImageViewerWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again for each data row, while initTestCase
    // runs once at the start.
    void init() { failOnUnexpectedWarnings(); }
    // A fixed style keeps frame and scroll bar sizes from varying with the desktop, which the
    // scale and pixel checks depend on.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void showImageResults();
    void pictureShownInSRgb_data();
    void pictureShownInSRgb();
    void imageShownBeforeWindow();
    void refusedMovieReturnsFalse_data();
    void refusedMovieReturnsFalse();
    void playbackControlsStopFirst_data();
    void playbackControlsStopFirst();
    void showImageStopsAnimation();
    void commandsAndDisconnect_data();
    void commandsAndDisconnect();
    void relaysOnlyWhileVisible();
    void givenViewerBehavesAlike();
};

// Separates two kinds of nothing: a null pointer is refused with false, while a null QImage is
// accepted with true and clears the view.
void TestImageViewerWidget::showImageResults()
{
    Fixture f;
    f.show();
    QVERIFY(!f.widget->showImage(nullptr));
    QVERIFY(!f.widget->hasImage());
    QVERIFY(f.widget->currentImage().isNull());

    QVERIFY(f.widget->setImage(solidImage(QSize(800, 600), Qt::red)));
    QVERIFY(f.widget->hasImage());
    // 800x600 has to shrink to 400x300, and both 400/800 and 300/600 give 0.5.
    QCOMPARE(f.widget->viewScale(), 0.5);
    QCOMPARE(f.widget->currentImage().pixelColor(10, 10), QColor(Qt::red));
    QVERIFY(near(pixelAt(f.widget, QPoint(200, 150)), Qt::red));

    // a null picture gives an empty view, not a broken one
    QVERIFY(f.widget->setImage(QImage()));
    QVERIFY(!f.widget->hasImage());
    QVERIFY(f.widget->currentImage().isNull());
    // The centre was red a moment ago, so finding the background here proves that the old picture
    // has also left the screen.
    QVERIFY(near(pixelAt(f.widget, QPoint(200, 150)), kBackground));
}

// The crop dialog and the pages hand over their picture before the window is shown.
void TestImageViewerWidget::pictureShownInSRgb_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::newRow("display-p3") << QColorSpace(QColorSpace::DisplayP3);
    QTest::newRow("adobe-rgb") << QColorSpace(QColorSpace::AdobeRgb);
    QTest::newRow("srgb") << QColorSpace(QColorSpace::SRgb);
    // A default-constructed QColorSpace is invalid, which stands for a picture that carries no
    // colour space.
    QTest::newRow("no-space") << QColorSpace();
}

// What the window shows is what a colour-managed viewer shows; the picture's own pixels, which
// the view reports, are its own still.
void TestImageViewerWidget::pictureShownInSRgb()
{
    QFETCH(QColorSpace, space);
    Fixture f;
    f.show();
    QVERIFY(f.widget->setImage(tqtest::patchImage(QSize(80, 60), space)));
    // The 80x60 picture is smaller than the view, so the sample is taken at the centre, not near
    // an edge where background could show.
    const QRgb shown = f.widget->grab().toImage().pixel(200, 150);
    QVERIFY2(tqtest::showsPatch(shown, space), qPrintable(QColor(shown).name()));
}

// The fit has to be right for the size the window gets when shown, although the picture arrived
// earlier. The scale is polled because the layout may settle while events are processed.
void TestImageViewerWidget::imageShownBeforeWindow()
{
    Fixture f;
    f.widget->setImage(solidImage(QSize(800, 600), Qt::green));
    f.show();
    QTRY_COMPARE(f.widget->viewScale(), 0.5);
    QVERIFY(near(pixelAt(f.widget, QPoint(200, 150)), Qt::green));
    // At 0.5 the picture covers 400x300 exactly, so a point next to the corner must be green too.
    // A wrong fit that still covered the centre could be caught here.
    QVERIFY(near(pixelAt(f.widget, QPoint(2, 2)), Qt::green));
}

void TestImageViewerWidget::refusedMovieReturnsFalse_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("frames");
    // The two rows isolate the reasons for refusal: an invalid movie that does have three frames,
    // and a valid one with none.
    QTest::newRow("invalid") << false << 3;
    QTest::newRow("no-frames") << true << 0;
}

// Refused movies used to be deleted with true returned, so the page never told the user.
void TestImageViewerWidget::refusedMovieReturnsFalse()
{
    QFETCH(bool, valid);
    QFETCH(int, frames);
    Fixture f;
    f.show();
    f.widget->setImage(solidImage(QSize(100, 100), Qt::blue));
    // Created after the still picture is set, so the count covers the movies alone.
    QSignalSpy frameSpy(f.widget, &ImageViewerWidget::frameChanged);
    bool deleted = false;
    auto *movie = new FakeMovie(colouredFrames(frames, QSize(50, 50), 10), &deleted);
    movie->valid = valid;
    QVERIFY(!f.widget->showAnimation(movie));
    // The widget takes ownership even when it refuses: the movie is already gone when false comes
    // back, so the test must not delete it.
    QVERIFY(deleted);
    QCOMPARE(frameSpy.count(), 0);
    // The earlier still picture survives the refusal.
    QCOMPARE(f.widget->currentImage().pixelColor(0, 0), QColor(Qt::blue));
    QVERIFY(!f.widget->showAnimation(nullptr));

    // A refusal must not block the next movie. The 1000 ms delay keeps the second frame from
    // arriving before the count of one is checked.
    QVERIFY(f.widget->showAnimation(new FakeMovie(colouredFrames(2, QSize(50, 50), 1000))));
    QCOMPARE(frameSpy.count(), 1);
}

void TestImageViewerWidget::playbackControlsStopFirst_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("frame");
    QTest::newRow("seek") << "seek" << 2;
    QTest::newRow("frameStep") << "step" << 1;
    // Playback starts at frame 0 of four, so one step back wraps round to frame 3, and one step
    // forward gives 1.
    QTest::newRow("frameStepBack") << "back" << 3;
}

// Runs a control on a playing movie and checks that the pause is reported before the new frame.
// Both signals write to one log because two separate spies could not show their relative order.
void TestImageViewerWidget::playbackControlsStopFirst()
{
    QFETCH(QString, control);
    QFETCH(int, frame);
    Fixture f;
    f.show();
    auto *movie = new FakeMovie(colouredFrames(4, QSize(50, 50), 1000));
    f.widget->showAnimation(movie);
    QStringList log;
    // Connected after showAnimation, so the reports made when the movie starts stay out of the
    // log.
    connect(f.widget, &ImageViewerWidget::animationPaused, f.widget,
            [&log](bool p) { log << (p ? "paused" : "playing"); });
    connect(f.widget, &ImageViewerWidget::frameChanged, f.widget,
            [&log](int n, const QImage &) { log << QString::number(n); });
    if (control == "seek")
        f.widget->seek(frame);
    else if (control == "step")
        f.widget->frameStep();
    else
        f.widget->frameStepBack();
    QCOMPARE(log, QStringList({"paused", QString::number(frame)}));
    QCOMPARE(movie->current, frame);

    log.clear();
    f.widget->pauseResumePlayback();
    // Resuming also reports a pause first, because starting playback stops it beforehand.
    QCOMPARE(log, QStringList({"paused", "playing"}));
}

void TestImageViewerWidget::showImageStopsAnimation()
{
    Fixture f;
    f.show();
    bool deleted = false;
    f.widget->showAnimation(new FakeMovie(colouredFrames(3, QSize(50, 50), 1000), &deleted));
    QSignalSpy paused(f.widget, &ImageViewerWidget::animationPaused);
    f.widget->setImage(solidImage(QSize(60, 60), Qt::white));
    QVERIFY(deleted);
    // The number of pause reports is left open; what matters is that there is one and that the
    // first carries true.
    QVERIFY(paused.count() >= 1);
    QCOMPARE(paused.first().at(0).toBool(), true);
    QVERIFY(!f.widget->viewer()->hasAnimation());
    f.widget->frameStep(); // no movie: nothing
    f.widget->pauseResumePlayback();
    QCOMPARE(f.widget->currentImage().pixelColor(0, 0), QColor(Qt::white));

    // replacing a frame of a movie keeps the movie loaded but stops it
    f.widget->showAnimation(new FakeMovie(colouredFrames(3, QSize(50, 50), 1000)));
    // Drops the reports made while the second movie started, so the count below belongs to
    // reloadImage alone.
    paused.clear();
    f.widget->reloadImage(solidPixmap(QSize(50, 50), Qt::black));
    QVERIFY(f.widget->viewer()->hasAnimation());
    QCOMPARE(paused.count(), 1);
}

void TestImageViewerWidget::commandsAndDisconnect_data()
{
    QTest::addColumn<bool>("connected");
    QTest::newRow("connected") << true;
    QTest::newRow("disconnected") << false;
}

// Runs the same commands with and without the command connections. The expected values differ
// where a command depends on them and agree for slotZoom and the lock toggle.
void TestImageViewerWidget::commandsAndDisconnect()
{
    QFETCH(bool, connected);
    Fixture f;
    f.show();
    if (!connected) {
        f.widget->disconnectCommands();
        f.widget->disconnectCommands(); // a second call is harmless
    }
    QCOMPARE(f.widget->commandsConnected(), connected);
    f.widget->setImage(solidImage(QSize(800, 600), Qt::red));
    QCOMPARE(f.widget->viewScale(), 0.5);

    f.widget->slotZoomIn();
    // One zoom step multiplies by 1.2, so 0.5 becomes 0.6. The scale is held in float precision,
    // and 0.6f widened to double differs from 0.6 by more than QCOMPARE tolerates, hence the cast.
    QCOMPARE(f.widget->viewScale(), connected ? double(0.6f) : 0.5);
    f.widget->setFitMode(FitOriginal);
    QCOMPARE(f.widget->viewScale(), connected ? 1.0 : 0.5);
    f.widget->slotZoom(2.0); // works either way
    QCOMPARE(f.widget->viewScale(), 2.0);
    // The event goes to the viewport, where real wheel events arrive. One notch takes 2.0 to 2.4;
    // after disconnectCommands the wheel leaves the scale alone.
    wheel(f.widget->viewer()->viewport(), 120);
    QCOMPARE(f.widget->viewScale(), connected ? double(2.4f) : 2.0);
    emit f.widget->toggleLockZoom(); // lock toggles stay connected
    // The lock starts off, so a single toggle leaves it on.
    QVERIFY(f.widget->lockZoomEnabled());
}

// Checks that the widget passes on the scale signals while it is visible and keeps quiet while
// hidden, even though the hidden viewer still accepts a zoom and a new picture.
void TestImageViewerWidget::relaysOnlyWhileVisible()
{
    Fixture f;
    f.show();
    QSignalSpy scales(f.widget, &ImageViewerWidget::scaleChanged);
    QSignalSpy ranges(f.widget, &ImageViewerWidget::scaleRangeChanged);
    f.widget->setImage(solidImage(QSize(800, 600), Qt::red));
    QCOMPARE(ranges.count(), 1);
    // Looks at the last report because the number of scale reports for one picture is not fixed
    // here.
    QCOMPARE(scales.last().at(0).toDouble(), 0.5);

    f.widget->hide();
    scales.clear();
    ranges.clear();
    f.widget->slotZoom(2.0);
    f.widget->setImage(solidImage(QSize(1600, 1200), Qt::red));
    QCOMPARE(scales.count(), 0);
    QCOMPARE(ranges.count(), 0);
    f.widget->show();
    f.widget->slotZoom(3.0);
    // Exactly one report, for the zoom to 3.0. Changes made while hidden are not replayed on show,
    // which would raise the count.
    QCOMPARE(scales.count(), 1);
    QCOMPARE(scales.last().at(0).toDouble(), 3.0);
}

// Repeats the basic checks with a viewer supplied from outside. The widget becomes its parent, so
// it is destroyed along with the fixture and needs no delete here.
void TestImageViewerWidget::givenViewerBehavesAlike()
{
    auto *viewer = new EditingGraphicsImageViewer;
    Fixture f(viewer);
    f.show();
    QCOMPARE(f.widget->viewer(), viewer);
    QCOMPARE(viewer->parentWidget(), f.widget);
    f.widget->setImage(solidImage(QSize(800, 600), Qt::red));
    QCOMPARE(f.widget->viewScale(), 0.5);
    f.widget->slotZoomIn();
    QCOMPARE(f.widget->viewScale(), double(0.6f));
    // The string form looks the signal up by signature at run time. If frameChanged(int,QImage)
    // could not be found, the spy would record nothing and the count below would fail.
    QSignalSpy frames(f.widget, SIGNAL(frameChanged(int,QImage)));
    QVERIFY(f.widget->showAnimation(new FakeMovie(colouredFrames(2, QSize(50, 50), 1000))));
    QCOMPARE(frames.count(), 1);
}

// Generates main with an application object and runs the private slots. The moc include after it
// is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestImageViewerWidget)
#include "tst_imageviewerwidget.moc"
