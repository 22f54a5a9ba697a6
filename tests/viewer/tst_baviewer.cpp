// The before-and-after viewer: two views that follow each other when their pictures match.
#include "viewer/BAImageViewerWidget.h"
#include "ViewerTestSupport.h"
#include "tests/common/FailOnWarnings.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

using namespace tq_test;

namespace {

// Each test builds its own, so scale, synchronisation and signal state cannot carry over from one
// test to the next. The constructor waits for exposure because the tests read view sizes and drawn
// pixels.
struct Fixture {
    BAImageViewerWidget widget;
    Fixture()
    {
        // The sum is 1 + 400 + 1 + 400 + 1 = 803 across and 1 + 300 + 1 = 302 down. The expected
        // fit scales rest on it, such as 400 / 1600 = 0.25 in rangeOnlyFromPrimary.
        widget.resize(803, 302); // two 400 x 300 views between 1-pixel margins
        widget.setSecondaryVisible(true);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }
    GraphicsImageViewer *primary() const { return widget.primaryViewer(); }
    GraphicsImageViewer *secondary() const { return widget.secondaryViewer(); }
};

} // namespace

class TestBAViewer : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

    void showImagesPlacesPictures();
    void synchronisation_data();
    void synchronisation();
    void zoomReachesOtherViewOnce();
    void rangeOnlyFromPrimary();
    void disconnectedCommands();
};

void TestBAViewer::showImagesPlacesPictures()
{
    Fixture f;
    QCOMPARE(f.primary()->size(), QSize(400, 300));
    const QPixmap before = QPixmap::fromImage(solidImage(QSize(100, 100), Qt::red));
    QVERIFY(!f.widget.showImages(nullptr, solidPixmap(QSize(10, 10), Qt::red)));
    QVERIFY(!f.widget.showImages(&before, nullptr));
    QVERIFY(f.widget.showImages(&before, solidPixmap(QSize(100, 100), Qt::green)));
    // The first argument goes to the secondary viewer and the second to the primary one, so the
    // red picture is found under secondaryCurrentImage.
    QCOMPARE(f.widget.currentImage().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(f.widget.secondaryCurrentImage().pixelColor(0, 0), QColor(Qt::red));
    QVERIFY(!before.isNull()); // the first picture stays with the caller
    // shown at 1:1 and centred: pictures that fit are not enlarged here
    QCOMPARE(f.widget.viewScale(), 1.0);
    // The primary view is the right-hand one: x = 601 is near its centre, x = 201 near the centre
    // of the left one. The point (420, 10) is in the right view's corner, clear of its 100 x 100
    // picture.
    QVERIFY(near(pixelAt(&f.widget, QPoint(601, 151)), Qt::green));
    QVERIFY(near(pixelAt(&f.widget, QPoint(201, 151)), Qt::red));
    QVERIFY(near(pixelAt(&f.widget, QPoint(420, 10)), kBackground));
}

void TestBAViewer::synchronisation_data()
{
    QTest::addColumn<QSize>("secondSize");
    QTest::addColumn<bool>("synchronised");
    // Both second sizes fit the view at 300 / 1500 = 0.2, so it is the picture size, not the
    // scale, that separates the two rows.
    QTest::newRow("same-size") << QSize(2000, 1500) << true;
    QTest::newRow("different-size") << QSize(1800, 1500) << false;
}

void TestBAViewer::synchronisation()
{
    QFETCH(QSize, secondSize);
    QFETCH(bool, synchronised);
    Fixture f;
    const QPixmap before = QPixmap::fromImage(solidImage(QSize(2000, 1500), Qt::red));
    f.widget.showImages(&before, solidPixmap(secondSize, Qt::green));
    // Nothing has asked for synchronisation yet: showImages switches it on by itself when the
    // sizes match.
    QCOMPARE(f.widget.isSynchronized(), synchronised);
    f.widget.setSynchronized(true); // different sizes cannot be synchronised
    QCOMPARE(f.widget.isSynchronized(), synchronised);

    const double secondaryScale = f.secondary()->viewScale();
    f.primary()->zoom(1.0f);
    QCOMPARE(f.secondary()->viewScale(), synchronised ? 1.0 : secondaryScale);

    // Needed for the different-size row, where the secondary view is still at its fit scale; the
    // last check expects 1.0 in both rows. The scroll value is read after this zoom, since zooming
    // moves it.
    f.secondary()->zoom(1.0f);
    const int h = f.secondary()->horizontalScrollBar()->value();
    f.primary()->scrollBy(120, 80);
    QCOMPARE(f.secondary()->horizontalScrollBar()->value() - h, synchronised ? 120 : 0);
    if (synchronised)
        QCOMPARE(f.secondary()->imageViewRect(), f.primary()->imageViewRect());

    f.widget.setSynchronized(false);
    f.primary()->zoom(2.0f);
    QCOMPARE(f.secondary()->viewScale(), 1.0);
}

void TestBAViewer::zoomReachesOtherViewOnce()
{
    Fixture f;
    const QPixmap before = QPixmap::fromImage(solidImage(QSize(2000, 1500), Qt::red));
    f.widget.showImages(&before, solidPixmap(QSize(2000, 1500), Qt::green));
    QSignalSpy primaryScales(f.primary(), &GraphicsImageViewer::scaleChanged);
    QSignalSpy reported(&f.widget, &BAImageViewerWidget::scaleChanged);
    // The secondary viewer gets the command first and takes the primary one along with its
    // signals blocked; the primary's own command then finds the scale already set.
    f.widget.slotZoom(1.5);
    QCOMPARE(f.primary()->viewScale(), 1.5);
    QCOMPARE(f.secondary()->viewScale(), 1.5);
    QCOMPARE(primaryScales.count(), 0);
    // Two viewers carried out the command, but the widget reports the change once.
    QCOMPARE(reported.count(), 1);

    reported.clear();
    f.primary()->zoomIn();
    // One zoomIn step multiplies by 1.2. The product is rounded to float and widened again because
    // the viewer keeps that precision.
    QCOMPARE(f.secondary()->viewScale(), double(float(1.5 * 1.2)));
    QCOMPARE(reported.count(), 1);
}

void TestBAViewer::rangeOnlyFromPrimary()
{
    Fixture f;
    QSignalSpy ranges(&f.widget, &BAImageViewerWidget::scaleRangeChanged);
    const QPixmap before = QPixmap::fromImage(solidImage(QSize(800, 600), Qt::red));
    f.widget.showImages(&before, solidPixmap(QSize(1600, 1200), Qt::green));
    QCOMPARE(ranges.count(), 1);
    // 0.25 is 400 / 1600, the primary picture's fit scale. The secondary picture would have given
    // 400 / 800 = 0.5, so the single report is known to come from the primary viewer.
    QCOMPARE(ranges.first().at(0).toDouble(), 0.25);
    f.widget.updateSecondaryImage(solidPixmap(QSize(800, 600), Qt::blue), true);
    QCOMPARE(ranges.count(), 1);
    f.widget.updatePrimaryImage(solidPixmap(QSize(800, 600), Qt::blue), true);
    QCOMPARE(ranges.count(), 2);
    // Both pictures are 800 x 600 by now, and the widget is synchronised without a call to
    // setSynchronized, although it started with two different sizes.
    QVERIFY(f.widget.isSynchronized());
}

void TestBAViewer::disconnectedCommands()
{
    Fixture f;
    const QPixmap before = QPixmap::fromImage(solidImage(QSize(800, 600), Qt::red));
    f.widget.showImages(&before, solidPixmap(QSize(800, 600), Qt::green));
    f.widget.disconnectCommands();
    QVERIFY(!f.widget.commandsConnected());
    f.widget.slotZoomIn();
    f.widget.setFitMode(FitOriginal);
    // Still the fit scale, 400 / 800. Had the two commands arrived, zoomIn would have led to 0.6
    // and FitOriginal to 1.0.
    QCOMPARE(f.widget.viewScale(), 0.5);
    f.widget.slotZoom(2.0); // stays connected
    QCOMPARE(f.widget.viewScale(), 2.0);
    QVERIFY(f.primary()->testAttribute(Qt::WA_TransparentForMouseEvents));
    f.widget.connectCommands();
    f.widget.setFitMode(FitWindow);
    QCOMPARE(f.widget.viewScale(), 0.5);
}

// The test class is declared in this .cpp file, so its moc output has to be included after it;
// without that the Q_OBJECT members would be missing at link time.
QTEST_MAIN(TestBAViewer)
#include "tst_baviewer.moc"
