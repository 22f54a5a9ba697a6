// Fit scales, zoom limits, locks, scrolling and pointer input of the graphics image viewer.
#include "viewer/GraphicsImageViewer.h"
#include "ViewerTestSupport.h"
#include "tests/common/FailOnWarnings.h"

#include <QGestureEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace tq_test;

namespace {

// The expected scales are worked out from this size, for example 400 / 800 = 0.5, so changing it
// means recalculating the data tables and most of the pixel positions.
const QSize kViewport(400, 300);

// A parent that records the mouse events the viewer lets through.
class Recorder : public QWidget
{
public:
    // Qt hands a mouse or wheel event on to the parent when the child ignores it, so these
    // counters show what the viewer did not accept.
    int releases = 0;
    int wheels = 0;

protected:
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    void wheelEvent(QWheelEvent *) override { ++wheels; }
};

struct Fixture {
    Recorder parent;
    GraphicsImageViewer *viewer;

    Fixture()
    {
        // The parent owns the viewer and deletes it, so the fixture holds a plain pointer.
        viewer = new GraphicsImageViewer(&parent);
        parent.resize(kViewport);
        // Placed by hand rather than by a layout, so a test can resize the viewer alone while the
        // parent keeps its size.
        viewer->setGeometry(QRect(QPoint(0, 0), kViewport));
        parent.show();
        viewer->show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    QWidget *vp() const { return viewer->viewport(); }
    int hValue() const { return viewer->horizontalScrollBar()->value(); }
    int vValue() const { return viewer->verticalScrollBar()->value(); }
};

// The widget gets the event without any hit testing, so pos may lie far outside it, as the drags
// in panStopsAtEdges do.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The moves are positions in the widget, not steps from one to the next. The release comes at the
// last of them; with an empty list it comes at the press point, which makes a plain click.
void drag(QWidget *w, Qt::MouseButton button, QPoint from, const QList<QPoint> &moves)
{
    sendMouse(w, QEvent::MouseButtonPress, from, button, button);
    for (QPoint p : moves)
        sendMouse(w, QEvent::MouseMove, p, Qt::NoButton, button);
    sendMouse(w, QEvent::MouseButtonRelease, moves.isEmpty() ? from : moves.last(), button,
              Qt::NoButton);
}

// The result tells whether the event was accepted. Only the angle delta is filled in, where 120
// stands for one notch of an ordinary wheel; the pixel delta stays empty.
bool sendWheel(QWidget *w, int deltaY, Qt::ScrollPhase phase = Qt::NoScrollPhase)
{
    const QPointF pos(w->width() / 2, w->height() / 2);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                  Qt::NoModifier, phase, false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

} // namespace

class TestGraphicsViewer : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void fitScales_data();
    void fitScales();
    void drawnPicture();
    void fitWidthShowsTopEdge();
    void nullPixmapIsNoImage();
    void zoomLimits_data();
    void zoomLimits();
    void lockZoomKeepsScaleForNewImage();
    void lockViewRestoresPosition();
    void lockToggles();
    void replaceImageKeepsLayout();
    void rangeAndScaleReports();
    void scrollCommands_data();
    void scrollCommands();
    void wheelZoom_data();
    void wheelZoom();
    void rightDragZoom();
    void leftDragOutAndPan();
    void panStopsAtEdges();
    void plainClickReachesParent();
    void interactionDisabled();
    void pinchGesture_data();
    void pinchGesture();
    void mouseTrackingFollowsVisibility();
};

void TestGraphicsViewer::fitScales_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("minScale");

    QTest::newRow("window+larger") << QSize(800, 600) << int(FitWindow) << true << 0.5 << 0.5;
    // The smaller of the two ratios wins: 400 / 300 = 1.33 across and 300 / 1200 = 0.25 down give
    // 0.25.
    QTest::newRow("window+larger-tall") << QSize(300, 1200) << int(FitWindow) << true << 0.25 << 0.25;
    QTest::newRow("window+exact+expand") << kViewport << int(FitWindow) << true << 1.0 << 1.0;
    QTest::newRow("window+exact+noexpand") << kViewport << int(FitWindow) << false << 1.0 << 1.0;
    // Filling the height would take 300 / 10 = 30, but enlarging to fit stops at 4. The lowest
    // scale stays 1.0, as it does for each picture here that fits the view.
    QTest::newRow("window+tiny+expand-limit") << QSize(10, 10) << int(FitWindow) << true << 4.0 << 1.0;
    QTest::newRow("window+small+expand") << QSize(200, 100) << int(FitWindow) << true << 2.0 << 1.0;
    QTest::newRow("window+tiny+noexpand") << QSize(10, 10) << int(FitWindow) << false << 1.0 << 1.0;
    // The width gives 400 / 800 = 0.5, while the lowest scale is that of the whole picture, 300 /
    // 3000 = 0.1. The lowest scale thus follows fit-window even when another mode is set.
    QTest::newRow("width+tall") << QSize(800, 3000) << int(FitWidth) << true << 0.5 << 0.1;
    QTest::newRow("width+narrow+expand") << QSize(200, 1000) << int(FitWidth) << true << 2.0 << 0.3;
    QTest::newRow("width+narrow+noexpand") << QSize(200, 1000) << int(FitWidth) << false << 1.0 << 0.3;
    QTest::newRow("width+tiny+limit") << QSize(10, 10) << int(FitWidth) << true << 4.0 << 1.0;
    QTest::newRow("original+larger") << QSize(800, 600) << int(FitOriginal) << true << 1.0 << 0.5;
}

void TestGraphicsViewer::fitScales()
{
    QFETCH(QSize, imageSize);
    QFETCH(int, mode);
    QFETCH(bool, expand);
    QFETCH(double, scale);
    QFETCH(double, minScale);

    Fixture f;
    f.viewer->setExpandImage(expand);
    f.viewer->showImage(solidPixmap(imageSize, Qt::red));
    // The mode travels through the data table as an int and is cast back here.
    f.viewer->setFitMode(ImageFitMode(mode));
    // scales pass through single precision
    QCOMPARE(f.viewer->viewScale(), double(float(scale)));
    QCOMPARE(f.viewer->minScale(), double(float(minScale)));
    QCOMPARE(f.viewer->maxScale(), 10.0);
    QCOMPARE(int(f.viewer->fitMode()), mode);
}

void TestGraphicsViewer::drawnPicture()
{
    Fixture f;
    f.viewer->setExpandImage(false);
    f.viewer->showImage(solidPixmap(QSize(100, 80), Qt::red));
    QCOMPARE(f.viewer->imageViewRect().width(), 101); // right - left is the displayed width
    QVERIFY(near(pixelAt(f.viewer, QPoint(200, 150)), Qt::red));
    QVERIFY(near(pixelAt(f.viewer, QPoint(5, 5)), kBackground));
    QVERIFY(near(pixelAt(f.viewer, QPoint(395, 295)), kBackground));
    // Centred at 1:1, the 80 pixel high picture covers y from 110 to 190, so this point is just
    // above it.
    QVERIFY(near(pixelAt(f.viewer, QPoint(200, 105)), kBackground));

    f.viewer->setExpandImage(true); // enlarged to fill the height: 300 / 80
    QCOMPARE(f.viewer->viewScale(), double(3.75f));
    QVERIFY(near(pixelAt(f.viewer, QPoint(200, 2)), Qt::red));
    // At 3.75 the picture is 375 pixels wide, which leaves about 12 pixels of background on either
    // side.
    QVERIFY(near(pixelAt(f.viewer, QPoint(5, 150)), kBackground));

    f.viewer->closeImage();
    QVERIFY(!f.viewer->hasImage());
    QVERIFY(near(pixelAt(f.viewer, QPoint(200, 150)), kBackground));
}

void TestGraphicsViewer::fitWidthShowsTopEdge()
{
    Fixture f;
    QImage image = solidImage(QSize(800, 2000), Qt::blue);
    // The temporary painter is gone at the end of the statement, so painting has finished before
    // the image is converted. At scale 0.5 the green strip is 10 view pixels high, enough for the
    // check at y = 2.
    QPainter(&image).fillRect(0, 0, 800, 20, Qt::green);
    f.viewer->showImage(std::make_unique<QPixmap>(QPixmap::fromImage(image)));
    f.viewer->setFitWidth();
    QCOMPARE(f.viewer->viewScale(), 0.5);
    // The picture is 1000 view pixels high at this scale, more than three views. It must start at
    // its top rather than be centred.
    QCOMPARE(f.viewer->imageViewRect().top(), 0);
    QVERIFY(near(pixelAt(f.viewer, QPoint(200, 2)), Qt::green));
    QVERIFY(near(pixelAt(f.viewer, QPoint(1, 150)), Qt::blue));
    QVERIFY(near(pixelAt(f.viewer, QPoint(398, 298)), Qt::blue));
}

// A null pixmap used to be laid out at 0 x 0 and then divided by its zero width.
void TestGraphicsViewer::nullPixmapIsNoImage()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(800, 600), Qt::red));
    // Connected after the first picture, whose layout reports a scale; from here on no report is
    // expected.
    QSignalSpy scales(f.viewer, &GraphicsImageViewer::scaleChanged);
    f.viewer->showImage(std::make_unique<QPixmap>());
    QVERIFY(!f.viewer->hasImage());
    QVERIFY(f.viewer->currentImage().isNull());
    QVERIFY(f.viewer->currentPixmap().isNull());
    // Without an image the scale reads 1.0, not the 0.5 of the picture that was shown before.
    QCOMPARE(f.viewer->viewScale(), 1.0);
    // Zooming, fitting and resizing each normally work from the picture size, so each has to do
    // nothing while there is none.
    f.viewer->zoomIn();
    f.viewer->setFitWidth();
    f.viewer->resize(300, 200);
    QCOMPARE(scales.count(), 0);
    QVERIFY(near(pixelAt(f.viewer, QPoint(150, 100)), kBackground));

    // replace and reload ignore a null pixmap and keep what is shown
    f.viewer->resize(kViewport);
    // The view is back at full size before this, so the picture fits at 0.5 again and the later
    // scale check can tell that it was left alone.
    f.viewer->showImage(solidPixmap(QSize(800, 600), Qt::red));
    f.viewer->replaceImage(std::make_unique<QPixmap>());
    f.viewer->reloadImage(std::make_unique<QPixmap>());
    QCOMPARE(f.viewer->sourceSize(), QSize(800, 600));
    QCOMPARE(f.viewer->viewScale(), 0.5);
    QCOMPARE(f.viewer->currentImage().pixelColor(0, 0), QColor(Qt::red));
}

void TestGraphicsViewer::zoomLimits_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<double>("lowest");
    // 0.25 is 400 / 1600. The second picture fits the view and may not be made smaller than 1:1.
    QTest::newRow("larger-stops-at-fit") << QSize(1600, 1200) << 0.25;
    QTest::newRow("fitting-stops-at-1") << QSize(100, 100) << 1.0;
}

void TestGraphicsViewer::zoomLimits()
{
    QFETCH(QSize, imageSize);
    QFETCH(double, lowest);
    Fixture f;
    f.viewer->setExpandImage(false);
    f.viewer->showImage(solidPixmap(imageSize, Qt::red));
    // At 1.2 a step, 21 steps lead from 0.25 to the limit of 10, so the remaining ones push
    // against the limit. The 60 steps out do the same at the other end.
    for (int i = 0; i < 40; ++i)
        f.viewer->zoomIn();
    QCOMPARE(f.viewer->viewScale(), 10.0);
    QCOMPARE(f.viewer->fitMode(), FitFree);
    for (int i = 0; i < 60; ++i)
        f.viewer->zoomOut();
    QCOMPARE(f.viewer->viewScale(), lowest);
    if (lowest < 1) // landing on the fit-window scale means fit-window again
        QCOMPARE(f.viewer->fitMode(), FitWindow);

    f.viewer->zoom(3.0f);
    QCOMPARE(f.viewer->viewScale(), 3.0);
    f.viewer->zoom(0.001f);
    QCOMPARE(f.viewer->viewScale(), lowest);
}

void TestGraphicsViewer::lockZoomKeepsScaleForNewImage()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(800, 600), Qt::red));
    QCOMPARE(f.viewer->viewScale(), 0.5);
    f.viewer->toggleLockZoom();
    QVERIFY(f.viewer->lockZoomEnabled());
    // A locked scale no longer follows the view size, so the mode changes from fit-window to free
    // although the scale itself stays 0.5.
    QCOMPARE(f.viewer->fitMode(), FitFree);

    f.viewer->showImage(solidPixmap(QSize(4000, 3000), Qt::green)); // fit would be 0.1
    QCOMPARE(f.viewer->viewScale(), 0.5);
    // The lock holds the scale but not the range, which is worked out afresh for the new picture:
    // 400 / 4000 = 0.1.
    QCOMPARE(f.viewer->minScale(), double(0.1f));
    QCOMPARE(f.viewer->fitMode(), FitFree);

    f.viewer->showImage(solidPixmap(QSize(100, 100), Qt::blue)); // fits: range lowered to the lock
    // A 100 x 100 picture would otherwise have 1.0 as its lowest scale, and the locked 0.5 would
    // lie outside the range.
    QCOMPARE(f.viewer->minScale(), 0.5);
    QCOMPARE(f.viewer->viewScale(), 0.5);
}

void TestGraphicsViewer::lockViewRestoresPosition()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(4000, 3000), Qt::red));
    f.viewer->setFitOriginal();
    // Moves the view away from the centre in both directions, so a new picture that was merely
    // centred would fail the checks below.
    f.viewer->scrollBy(-1000, 500);
    const QRect before = f.viewer->imageViewRect();
    f.viewer->toggleLockView();
    QVERIFY(f.viewer->lockViewEnabled());

    f.viewer->showImage(solidPixmap(QSize(4000, 3000), Qt::green));
    QCOMPARE(f.viewer->viewScale(), 1.0);
    // Two pixels are allowed for rounding when the position is stored and set again.
    QVERIFY(qAbs(f.viewer->imageViewRect().left() - before.left()) <= 2);
    QVERIFY(qAbs(f.viewer->imageViewRect().top() - before.top()) <= 2);

    // a position near the corner is clamped so no background shows
    f.viewer->scrollBy(-5000, -5000);
    QCOMPARE(f.viewer->imageViewRect().topLeft(), QPoint(0, 0));
    // Half as large as the picture before, so the kept position has to be fitted to other scroll
    // limits and still end exactly in the corner.
    f.viewer->showImage(solidPixmap(QSize(2000, 1500), Qt::blue));
    QCOMPARE(f.viewer->imageViewRect().topLeft(), QPoint(0, 0));
    QVERIFY(near(pixelAt(f.viewer, QPoint(0, 0)), Qt::blue));
}

void TestGraphicsViewer::lockToggles()
{
    Fixture f;
    f.viewer->toggleLockZoom(); // no image: nothing
    QVERIFY(!f.viewer->lockZoomEnabled());
    f.viewer->showImage(solidPixmap(QSize(800, 600), Qt::red));
    f.viewer->toggleLockView();
    QVERIFY(f.viewer->lockViewEnabled());
    f.viewer->toggleLockZoom();
    QVERIFY(f.viewer->lockZoomEnabled());
    // The two locks exclude each other: switching on the zoom lock ends the view lock, and
    // switching it off below does not bring the view lock back.
    QVERIFY(!f.viewer->lockViewEnabled());
    f.viewer->toggleLockZoom();
    QVERIFY(!f.viewer->lockZoomEnabled());
    QVERIFY(!f.viewer->lockViewEnabled());
}

void TestGraphicsViewer::replaceImageKeepsLayout()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(800, 600), Qt::red));
    const QRect rect = f.viewer->imageViewRect();
    QSignalSpy ranges(f.viewer, &GraphicsImageViewer::scaleRangeChanged);
    // The 400 x 400 picture keeps the scale and the top left corner of the one it replaces. It is
    // neither fitted nor centred again, and no range is reported.
    f.viewer->replaceImage(solidPixmap(QSize(400, 400), Qt::green));
    QCOMPARE(f.viewer->viewScale(), 0.5);
    QCOMPARE(f.viewer->imageViewRect().topLeft(), rect.topLeft());
    QCOMPARE(ranges.count(), 0);
    QCOMPARE(f.viewer->sourceSize(), QSize(400, 400));

    f.viewer->reloadImage(solidPixmap(QSize(400, 400), Qt::green));
    QCOMPARE(ranges.count(), 1);
    // Unlike replaceImage, reloadImage lays the picture out anew: the smaller of 400 / 400 and 300
    // / 400 is 0.75.
    QCOMPARE(f.viewer->viewScale(), 0.75);
}

void TestGraphicsViewer::rangeAndScaleReports()
{
    Fixture f;
    QSignalSpy ranges(f.viewer, &GraphicsImageViewer::scaleRangeChanged);
    QSignalSpy scales(f.viewer, &GraphicsImageViewer::scaleChanged);
    f.viewer->showImage(solidPixmap(QSize(800, 600), Qt::red));
    QCOMPARE(ranges.count(), 1);
    QCOMPARE(ranges.last().at(0).toDouble(), 0.5);
    QCOMPARE(scales.last().at(0).toDouble(), 0.5);
    f.viewer->setExpandImage(true); // same range, reported again
    QCOMPARE(ranges.count(), 2);
    f.viewer->resize(200, 150);
    QCOMPARE(ranges.count(), 3);
    // Fit-window follows the resize: 200 / 800 = 0.25. The range is reported again because the
    // lowest scale has changed with it.
    QCOMPARE(f.viewer->viewScale(), 0.25);
}

void TestGraphicsViewer::scrollCommands_data()
{
    // dy counts from the start, or with fromLast from the value when the last command came
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("fromLast");
    QTest::newRow("one-down") << "d" << 220 << false;
    // The first step is 220. One that comes while it is still under way is 286, which is 1.3 times
    // as much, and the third gets no further increase.
    QTest::newRow("three-down-accelerate") << "ddd" << 220 + 286 + 286 << false;
    // A change of direction starts again with a plain 220, counted from where the view stands at
    // that moment. What was left of the downward movement is dropped.
    QTest::newRow("down-down-up-restarts") << "ddu" << -220 << true;
    QTest::newRow("one-up") << "u" << -220 << false;
}

void TestGraphicsViewer::scrollCommands()
{
    QFETCH(QString, commands);
    QFETCH(int, dy);
    QFETCH(bool, fromLast);
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(3000, 3000), Qt::red));
    f.viewer->setFitOriginal();
    const int v0 = f.vValue();
    const int h0 = f.hValue();
    int last = v0;
    for (QChar c : commands) {
        // Read before each command, so after the loop it holds the value at the time of the last
        // one.
        last = f.vValue();
        c == 'd' ? f.viewer->scrollDown() : f.viewer->scrollUp();
    }
    const int expected = (fromLast ? last : v0) + dy;
    // The view gets there over time, so the check is repeated while events are processed. The wait
    // and second check after it show that the view has come to rest and was not just passing this
    // value.
    QTRY_COMPARE(f.vValue(), expected);
    QTest::qWait(200);
    QCOMPARE(f.vValue(), expected);
    QCOMPARE(f.hValue(), h0);
}

void TestGraphicsViewer::wheelZoom_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("phase");
    QTest::addColumn<double>("factor");
    QTest::newRow("up-zooms-in") << 120 << int(Qt::NoScrollPhase) << 1.2;
    // Eight notches in a single event still make one step of 1.2.
    QTest::newRow("big-delta-one-step") << 960 << int(Qt::NoScrollPhase) << 1.2;
    QTest::newRow("down-zooms-out") << -120 << int(Qt::NoScrollPhase) << 0.8;
    QTest::newRow("zero-delta") << 0 << int(Qt::NoScrollPhase) << 1.0;
    // The begin and end phases do not zoom even though a delta is given, but the event is accepted
    // all the same.
    QTest::newRow("scroll-begin-swallowed") << 120 << int(Qt::ScrollBegin) << 1.0;
    QTest::newRow("scroll-end-swallowed") << 120 << int(Qt::ScrollEnd) << 1.0;
}

void TestGraphicsViewer::wheelZoom()
{
    QFETCH(int, delta);
    QFETCH(int, phase);
    QFETCH(double, factor);
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(2000, 1500), Qt::red));
    // The picture fits at 0.2, so 1.0 leaves room to zoom both ways without meeting a limit.
    f.viewer->zoom(1.0f);
    QVERIFY(sendWheel(f.vp(), delta, Qt::ScrollPhase(phase)));
    QCOMPARE(f.viewer->viewScale(), double(float(factor)));
    QCOMPARE(f.parent.wheels, 0); // the wheel never reaches the parent
}

void TestGraphicsViewer::rightDragZoom()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(2000, 1500), Qt::red));
    f.viewer->zoom(1.0f);
    // The moves are 2 and 4 pixels away from the press point, too little to start zooming.
    drag(f.vp(), Qt::RightButton, QPoint(200, 150), {QPoint(200, 148), QPoint(200, 146)});
    QCOMPARE(f.viewer->viewScale(), 1.0); // within the dead zone

    drag(f.vp(), Qt::RightButton, QPoint(200, 150), {QPoint(200, 140)});
    // Ten pixels up give 1 + 10 * 0.003 = 1.03. The sum is done in float like the viewer's scale,
    // because QCOMPARE would tell a float 1.03 from a double one.
    QCOMPARE(f.viewer->viewScale(), double(float(1.0f * 0.003f * 10 + 1)));
    QCOMPARE(f.viewer->fitMode(), FitFree);

    // each further move scales relative to the previous one; moving down zooms out
    f.viewer->zoom(1.0f);
    // Ten pixels up give 1.03, then 20 down from there give 1 - 0.06 = 0.94, so the scale ends
    // near 0.968. Measured from the press point, the second move would have been only 10 down.
    drag(f.vp(), Qt::RightButton, QPoint(200, 150), {QPoint(200, 140), QPoint(200, 160)});
    const double up = double(float(0.03f + 1));
    QCOMPARE(f.viewer->viewScale(), double(float((double(-20 * 0.003f) + 1) * up)));
}

void TestGraphicsViewer::leftDragOutAndPan()
{
    Fixture f;
    QSignalSpy out(f.viewer, &GraphicsImageViewer::draggedOut);
    f.viewer->showImage(solidPixmap(QSize(200, 100), Qt::red)); // fits (shown at 2)
    // The moves lie 5, 10, 15, 20 and 12 pixels from the press point. Three of them are farther
    // than 10, which matches the three signals expected.
    drag(f.vp(), Qt::LeftButton, QPoint(200, 150),
         {QPoint(205, 150), QPoint(210, 150), QPoint(215, 150), QPoint(220, 150), QPoint(200, 162)});
    QCOMPARE(out.count(), 3);

    f.viewer->showImage(solidPixmap(QSize(3000, 3000), Qt::red));
    f.viewer->setFitOriginal();
    const int h0 = f.hValue(), v0 = f.vValue();
    drag(f.vp(), Qt::LeftButton, QPoint(200, 150), {QPoint(190, 140), QPoint(150, 100)});
    // This picture is larger than the view, so the same kind of drag pans and the signal count
    // stays where it was.
    QCOMPARE(out.count(), 3);
    // The pointer goes 50 pixels left in total, and the scroll value rises by as much: the picture
    // follows the pointer.
    QCOMPARE(f.hValue(), h0 + 50);
    QCOMPARE(f.vValue(), v0 + 50);
}

void TestGraphicsViewer::panStopsAtEdges()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(1000, 200), Qt::red)); // wider, not taller
    f.viewer->setFitOriginal();
    drag(f.vp(), Qt::LeftButton, QPoint(200, 150), {QPoint(300, 250), QPoint(900, 900)});
    QCOMPARE(f.viewer->imageViewRect().left(), 0);
    QVERIFY(near(pixelAt(f.viewer, QPoint(0, 150)), Qt::red));
    QVERIFY(near(pixelAt(f.viewer, QPoint(200, 20)), kBackground)); // still centred vertically
    const QRect centred = f.viewer->imageViewRect();
    // The free height is shared above and below: (300 - 200) / 2 = 50. Dragging must not change
    // it, since there is nothing to scroll vertically.
    QCOMPARE(centred.top(), 50);

    drag(f.vp(), Qt::LeftButton, QPoint(200, 150), {QPoint(-900, -900)});
    // The rectangle's right minus left is the displayed width, so 400 means the picture ends
    // exactly at the view's border.
    QCOMPARE(f.viewer->imageViewRect().right(), 400);
    QCOMPARE(f.viewer->imageViewRect().top(), 50);
    QVERIFY(near(pixelAt(f.viewer, QPoint(399, 150)), Qt::red));
}

void TestGraphicsViewer::plainClickReachesParent()
{
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(3000, 3000), Qt::red));
    f.viewer->setFitOriginal();
    drag(f.vp(), Qt::LeftButton, QPoint(200, 150), {});
    QCOMPARE(f.parent.releases, 1);
    // Once the press has turned into a pan, the viewer keeps the release, so the parent's count
    // stays at 1.
    drag(f.vp(), Qt::LeftButton, QPoint(200, 150), {QPoint(180, 150)}); // a pan keeps its release
    QCOMPARE(f.parent.releases, 1);
}

void TestGraphicsViewer::interactionDisabled()
{
    Fixture f;
    QSignalSpy out(f.viewer, &GraphicsImageViewer::draggedOut);
    f.viewer->showImage(solidPixmap(QSize(3000, 3000), Qt::red));
    f.viewer->setFitOriginal();
    f.viewer->disableInteraction();
    const int h0 = f.hValue();
    drag(f.vp(), Qt::LeftButton, QPoint(200, 150), {QPoint(100, 150)});
    QCOMPARE(f.hValue(), h0);
    // The wheel is still accepted while interaction is off, so it neither zooms here nor scrolls
    // something around the viewer.
    QVERIFY(sendWheel(f.vp(), 120));
    QCOMPARE(f.viewer->viewScale(), 1.0);
    QCOMPARE(f.parent.wheels, 0);
    // The native gesture handlers return false here to say that they did not use the event.
    QVERIFY(!f.viewer->nativeMagnifyEvent(0.5f, 0, 0));
    QVERIFY(!f.viewer->nativeSmartMagnifyEvent(1, 0, 0));
    QCOMPARE(f.viewer->viewScale(), 1.0);

    f.viewer->enableInteraction();
    QVERIFY(f.viewer->nativeSmartMagnifyEvent(1, 0, 0)); // 1:1 -> whole picture
    QCOMPARE(f.viewer->fitMode(), FitWindow);
    QCOMPARE(f.viewer->viewScale(), double(0.1f));
    // The smart zoom switches between two states: from the whole picture at 300 / 3000 = 0.1 it
    // goes back to 1:1.
    QVERIFY(f.viewer->nativeSmartMagnifyEvent(1, 0, 0));
    QCOMPARE(f.viewer->viewScale(), 1.0);
}

void TestGraphicsViewer::pinchGesture_data()
{
    QTest::addColumn<double>("totalFactor");
    QTest::addColumn<bool>("underMouse");
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("scale");
    // Only the direction of the pinch counts: a total factor of 1.3 gives one step of 1.2, and 0.7
    // gives one of 0.8.
    QTest::newRow("spreading") << 1.3 << true << true << true << 1.2;
    QTest::newRow("closing") << 0.7 << true << true << true << 0.8;
    QTest::newRow("unchanged-factor") << 1.0 << true << true << true << 1.0;
    // A pinch elsewhere is left unaccepted. With interaction off, the next row, it is accepted but
    // has no effect, like the wheel.
    QTest::newRow("not-under-mouse") << 1.3 << false << true << false << 1.0;
    QTest::newRow("interaction-off") << 1.3 << true << false << true << 1.0;
}

void TestGraphicsViewer::pinchGesture()
{
    QFETCH(double, totalFactor);
    QFETCH(bool, underMouse);
    QFETCH(bool, interaction);
    QFETCH(bool, accepted);
    QFETCH(double, scale);
    Fixture f;
    f.viewer->showImage(solidPixmap(QSize(2000, 1500), Qt::red));
    f.viewer->zoom(1.0f);
    if (!interaction)
        f.viewer->disableInteraction();
    // Set by hand because the test cannot rely on where the real pointer is.
    f.viewer->setAttribute(Qt::WA_UnderMouse, underMouse);
    QPinchGesture pinch;
    pinch.setChangeFlags(QPinchGesture::ScaleFactorChanged);
    pinch.setTotalScaleFactor(totalFactor);
    QGestureEvent event({&pinch});
    // Starts the event as ignored, so an accepted result has to come from the viewer and not from
    // the initial state.
    event.ignore();
    const bool handled = QApplication::sendEvent(f.viewer, &event);
    QCOMPARE(handled, accepted);
    QCOMPARE(f.viewer->viewScale(), double(float(scale)));
}

// The macro needs only the class declaration, so a test function may be defined after it.
QTEST_MAIN(TestGraphicsViewer)
#include "tst_graphicsviewer.moc"

void TestGraphicsViewer::mouseTrackingFollowsVisibility()
{
    // The viewer is never shown by itself here: its parent shows and hides it with the rest.
    QWidget parent;
    parent.resize(kViewport);
    auto *viewer = new GraphicsImageViewer(&parent);
    // Created under a parent that is not shown yet, the viewer is not visible either and must not
    // track the mouse.
    QVERIFY(!viewer->hasMouseTracking());
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QVERIFY(viewer->isVisible());
    QVERIFY(viewer->hasMouseTracking());
    // Hiding the parent sends its visible children a hide event without any call on the viewer
    // itself, so tracking has to follow the event.
    parent.hide();
    QVERIFY(!viewer->hasMouseTracking());
    parent.show();
    QVERIFY(viewer->hasMouseTracking());

    // Its own ways in and out, through the slots and through setVisible.
    viewer->hide();
    QVERIFY(!viewer->hasMouseTracking());
    viewer->show();
    QVERIFY(viewer->hasMouseTracking());
    viewer->setVisible(false);
    QVERIFY(!viewer->hasMouseTracking());
    viewer->setVisible(true);
    QVERIFY(viewer->hasMouseTracking());
}
