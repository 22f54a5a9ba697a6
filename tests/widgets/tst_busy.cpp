// Busy indicator steps, timer and painting; the waiting dialog's look and its modality.
#include "viewer/widgets/QBusyIndicator.h"
#include "viewer/widgets/QWaitingDialog.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <cmath>

namespace {

// Records the ids of the timers that tick on a widget.
class TimerWatch : public QObject
{
public:
    // A filter sees events before its target does. Qt drops a destroyed filter from the target by
    // itself, so the watch may go out of scope before the widget.
    explicit TimerWatch(QObject *target) { target->installEventFilter(this); }
    // One entry per tick, repeats kept: the list's size counts ticks, while the number of
    // different values counts timers.
    QList<int> ticks;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Timer)
            ticks << static_cast<QTimerEvent *>(e)->timerId();
        // Returning false passes the tick on to the widget; true would swallow it and freeze the
        // animation being watched.
        return false;
    }
};

// Advances the indicator without waiting for the clock. The events go straight to the widget with
// timer id 0, so this works on an indicator that was never started, as stepsAndRestart() relies
// on.
void tick(QWidget *w, int times)
{
    for (int i = 0; i < times; ++i) {
        QTimerEvent ev(0);
        QCoreApplication::sendEvent(w, &ev);
    }
}

// Black capsules on white: darkness along the circle through the capsules' middles.
int leadingStep(const QImage &img)
{
    // Both divisions are integer ones: an image of 60 x 20 gives (29, 9), not (29.5, 9.5).
    const QPointF centre((img.width() - 1) / 2, (img.height() - 1) / 2);
    const int s = qMin(img.width(), img.height());
    const QBusyIndicator::Capsules c = QBusyIndicator::capsules(s);
    // Half a capsule's length in from the outer end. For a side of 80 that is 39 - 24 / 2 = 27,
    // midway between the radii 39 and 15.
    const double r = c.outerRadius - c.height / 2.0;
    // 256 lies above any grey value, so the first sample is taken at once. Equal samples keep the
    // lower step, which makes a blank image return 0.
    int best = -1, darkest = 256;
    for (int step = 0; step < 12; ++step) {
        // Step 0 points straight up and the steps run clockwise, because y grows downward. Step 3
        // is 90 degrees: sine 1, cosine 0, a point to the right of the centre.
        const double a = step * 30.0 * M_PI / 180.0;
        const QPoint p = (centre + QPointF(std::sin(a) * r, -std::cos(a) * r)).toPoint();
        const int v = qGray(img.pixel(p));
        if (v < darkest) {
            darkest = v;
            best = step;
        }
    }
    return best;
}

// Renders without DrawWindowBackground, so places the widget does not paint keep the white fill.
// allWhite() depends on this to tell "painted nothing" from "painted something".
QImage onWhite(QWidget *w)
{
    QImage img(w->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

bool allWhite(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

} // namespace

class TestBusy : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and again for each data row, but
    // initTestCase() just once, before the first test.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void capsuleGeometry_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<QList<int>>("expected"); // outer, inner, height, width, radius, left

        // In all four rows the height is outer minus inner radius, and left is minus half the
        // width, rounded toward zero: a width of 5 gives -2.
        QTest::newRow("20") << 20 << QList<int>{9, 3, 6, 2, 1, -1};
        QTest::newRow("32-narrow") << 32 << QList<int>{15, 5, 10, 3, 1, -1};
        // One pixel more of side makes the capsules thinner, 3 down to 2, so the width does not
        // simply grow with the side. The two neighbouring rows pin this jump.
        QTest::newRow("33-wide") << 33 << QList<int>{16, 6, 10, 2, 1, -1};
        QTest::newRow("80") << 80 << QList<int>{39, 15, 24, 5, 2, -2};
    }

    void capsuleGeometry()
    {
        QFETCH(int, side);
        QFETCH(QList<int>, expected);
        const QBusyIndicator::Capsules c = QBusyIndicator::capsules(side);
        QCOMPARE((QList<int>{c.outerRadius, c.innerRadius, c.height, c.width, c.radius, c.left}), expected);
    }

    void stoppedPaintsOnlyWhenAsked()
    {
        QBusyIndicator ind;
        ind.resize(40, 40);
        QVERIFY(!ind.isAnimationRunning());
        QVERIFY(allWhite(onWhite(&ind)));

        ind.startAnimation();
        // No event loop runs between start and stop, so the real timer cannot add a step of its
        // own and the angle is exactly two ticks.
        tick(&ind, 2);
        ind.stopAnimation();
        QVERIFY(allWhite(onWhite(&ind)));

        // Changes only whether the stopped indicator is drawn; the angle reached before the stop
        // has to survive it.
        ind.setDisplayedWhenStopped(true);
        QVERIFY(ind.isDisplayedWhenStopped());
        const QImage img = onWhite(&ind);
        QVERIFY(!allWhite(img));
        QCOMPARE(leadingStep(img), 2); // frozen where it stopped
    }

    void stepsAndRestart()
    {
        QBusyIndicator ind;
        ind.resize(60, 60);
        // Needed because the indicator is not running for the first three pictures and would
        // otherwise paint nothing.
        ind.setDisplayedWhenStopped(true);
        QCOMPARE(leadingStep(onWhite(&ind)), 0);
        tick(&ind, 3);
        QCOMPARE(leadingStep(onWhite(&ind)), 3);
        tick(&ind, 10);
        QCOMPARE(leadingStep(onWhite(&ind)), 1); // 13 steps: once round and one more
        // Starting rewinds to step 0, whereas stopping keeps the angle. The picture is taken
        // before any event loop runs, so no timer tick can move it on.
        ind.startAnimation();
        QCOMPARE(leadingStep(onWhite(&ind)), 0);
        ind.stopAnimation();
    }

    void oneTimerAndItsDelay()
    {
        QBusyIndicator ind;
        TimerWatch watch(&ind);
        ind.startAnimation();
        // A second start while running must not leave two timers behind, which would double the
        // speed. The set of ids collected below must therefore hold a single one.
        ind.startAnimation();
        QCOMPARE(ind.animationDelay(), 40);
        QTRY_VERIFY(watch.ticks.size() >= 3);
        QCOMPARE(QSet<int>(watch.ticks.cbegin(), watch.ticks.cend()).size(), 1);

        // Restarted at the new interval, angle kept.
        ind.setDisplayedWhenStopped(true);
        ind.resize(60, 60);
        // Nothing between this reading and the next one processes events, so a difference could
        // come only from setAnimationDelay() itself.
        const int before = leadingStep(onWhite(&ind));
        ind.setAnimationDelay(100);
        QCOMPARE(leadingStep(onWhite(&ind)), before);
        QCOMPARE(ind.property("delay").toInt(), 100);
        // Drops the ticks made at 40 ms, so that the count below belongs to the new interval.
        watch.ticks.clear();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(520);
        // The measured time is used instead of 520, since a busy machine can make the wait longer.
        // At exactly 520 ms the limit is 520 / 95 + 2 = 7 ticks.
        const qint64 waited = clock.elapsed();
        QVERIFY(!watch.ticks.isEmpty());
        // A 100 ms timer ticks at most once per 95 ms (a coarse timer may come 5 % early), plus
        // once more when a tick that fell due before the clock started comes late: a loaded run
        // delays it, and the next tick keeps its own time. A 40 ms timer would tick 13 times.
        QVERIFY2(watch.ticks.size() <= waited / 95 + 2, qPrintable(QString::number(watch.ticks.size())));

        ind.stopAnimation();
        QVERIFY(!ind.isAnimationRunning());
        watch.ticks.clear();
        // Longer than the 100 ms interval, so a timer that survived the stop would show up here.
        QTest::qWait(150);
        QVERIFY(watch.ticks.isEmpty());

        // Stopped: only stored, no timer started.
        ind.setAnimationDelay(60);
        QVERIFY(!ind.isAnimationRunning());
        // Again longer than the stored 60 ms, to give a wrongly started timer time to tick.
        QTest::qWait(100);
        QVERIFY(watch.ticks.isEmpty());
        QCOMPARE(ind.animationDelay(), 60);
    }

    void nonSquareIsCentred()
    {
        QBusyIndicator ind;
        ind.resize(60, 20);
        ind.setDisplayedWhenStopped(true);
        const QImage img = onWhite(&ind);
        // The leading capsule stands straight up from the centre (29, 9), from y 0 to 6.
        QVERIFY(qGray(img.pixel(28, 2)) < 128 || qGray(img.pixel(29, 2)) < 128);
        // The bounds start inverted, so the first painted pixel sets both. A blank image would
        // leave 60 and -1 and pass the range check; the pixel check above rules that out.
        int minX = img.width(), maxX = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                    minX = qMin(minX, x);
                    maxX = qMax(maxX, x);
                }
            }
        }
        // The indicator uses the shorter side, 20, around x 29: that allows 10 pixels either way,
        // 19 to 39.
        QVERIFY2(minX >= 19 && maxX <= 39, qPrintable(QStringLiteral("%1..%2").arg(minX).arg(maxX)));
    }

    void waitingDialogLook()
    {
        QWidget page;
        QWaitingDialog dialog(&page);
        // The lookup needs an exact match, so this spelling is the object name the dialog has to
        // keep.
        auto *ind = dialog.findChild<QBusyIndicator *>(QStringLiteral("progressIndictor"));
        QVERIFY(ind);
        QVERIFY(ind->isAnimationRunning()); // before it is ever shown
        QCOMPARE(ind->color(), QColor(Qt::white));
        QCOMPARE(ind->size(), QSize(80, 80));
        // 24 pixels more than the indicator in both directions.
        QCOMPARE(dialog.size(), QSize(104, 104));
        // Qt keeps the opacity as a whole number out of 255, so 0.7 reads back as about 0.698 and
        // needs the tolerance.
        QVERIFY(qAbs(dialog.windowOpacity() - 0.7) < 0.01);
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(dialog.isWindow());
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);

        // The grab holds what the widgets paint; the window opacity is applied later by the window
        // system. That is why the panel's alpha is expected near 128 and not 70 % of it.
        const QImage img = dialog.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(img.pixel(0, 0)), 0); // rounded corner
        // Half way down, close to the left edge and beside the indicator. The slack of 2 covers
        // rounding when colours are stored multiplied by their alpha.
        const QColor panel = img.pixelColor(4, 52);
        QVERIFY2(qAbs(panel.alpha() - 128) <= 2 && qAbs(panel.red() - 34) <= 2,
                 qPrintable(panel.name(QColor::HexArgb)));
        // Searches an area rather than one pixel, because where the brightest capsule stands
        // depends on the current step. Both loops end at the first hit.
        bool white = false;
        for (int y = 10; y < 94 && !white; ++y)
            for (int x = 10; x < 94 && !white; ++x)
                white = qAlpha(img.pixel(x, y)) > 240 && qGray(img.pixel(x, y)) > 240;
        QVERIFY(white);

        // A QPointer turns null when its object is deleted, so it can be read after the second
        // dialog has gone.
        QPointer<QBusyIndicator> alive(ind);
        // Destroying the dialog takes the indicator with it.
        {
            QWaitingDialog other(&page);
            alive = other.findChild<QBusyIndicator *>();
        }
        QVERIFY(alive.isNull());
    }

    void waitingDialogBlocksParent_data()
    {
        QTest::addColumn<bool>("pageFlags");
        QTest::newRow("as-built") << false;
        // The editing page sets these flags itself before exec().
        QTest::newRow("page-sets-dialog-flags") << true;
    }

    void waitingDialogBlocksParent()
    {
        QFETCH(bool, pageFlags);

        // The dialog's parent is a page inside this window, while the button sits beside that
        // page. Blocking the page alone would not be enough to pass.
        QWidget window;
        window.resize(500, 400);
        window.move(40, 30);
        auto *button = new QPushButton(QStringLiteral("Remove"), &window);
        button->setGeometry(10, 10, 80, 30);
        auto *page = new QWidget(&window);
        page->setGeometry(100, 60, 300, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicked(button, &QPushButton::clicked);
        // In window coordinates, because the clicks are sent to the QWindow. They then take the
        // route of real input, where modal blocking applies; an event sent straight to the button
        // would skip it.
        const QPoint buttonInWindow = button->geometry().center();

        // Sanity: the click reaches the button without a dialog.
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, buttonInWindow);
        QCOMPARE(clicked.size(), 1);
        clicked.clear();

        // In the second row the window flags are replaced after construction. Modality, position
        // and translucency have to come out the same in both rows.
        QWaitingDialog dialog(page);
        if (pageFlags)
            dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

        // The callback only records, and the checks follow after exec(). A failed QVERIFY inside
        // the lambda would leave just the lambda, with the dialog still open. The defaults are
        // values that fail the checks if the callback does not run.
        struct {
            bool ran = false;
            bool visible = false;
            bool isWindow = false;
            QWidget *modal = nullptr;
            QPoint centre;
            int clicksWhileShown = -1;
        } seen;
        // Fires inside the event loop of exec(). With the dialog as context, the call is dropped
        // if the dialog is destroyed first.
        QTimer::singleShot(50, &dialog, [&] {
            seen.ran = true;
            seen.visible = dialog.isVisible();
            seen.isWindow = dialog.isWindow();
            seen.modal = QApplication::activeModalWidget();
            seen.centre = dialog.frameGeometry().center();
            QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, buttonInWindow);
            // Space presses a push button that has the focus, so this covers the keyboard route as
            // well.
            QTest::keyClick(window.windowHandle(), Qt::Key_Space);
            seen.clicksWhileShown = clicked.size();
            dialog.close();
        });
        // Guard: a dialog that never closes would hang the test.
        QTimer::singleShot(5000, &dialog, [&] { dialog.done(-1); });
        // Blocks until close() or the guard ends it. close() rejects the dialog and yields 0, so a
        // result of -1 can come only from the guard.
        const int result = dialog.exec();

        QVERIFY(seen.ran);
        QVERIFY(result != -1);
        QVERIFY(seen.visible);
        // Neither the click nor the key reached the page's button while the dialog ran.
        QCOMPARE(seen.clicksWhileShown, 0);
        QVERIFY(seen.isWindow);
        QCOMPARE(seen.modal, &dialog);
        // Compared in global coordinates, as the dialog is a window of its own. The 2 pixels of
        // slack absorb the rounding of the two centres.
        const QPoint pageCentre = page->mapToGlobal(page->rect().center());
        QVERIFY2((seen.centre - pageCentre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 vs %3,%4")
                                .arg(seen.centre.x()).arg(seen.centre.y()).arg(pageCentre.x()).arg(pageCentre.y())));
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));

        // Once closed, the page takes input again.
        QVERIFY(!dialog.isVisible());
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, buttonInWindow);
        // The spy was cleared before the dialog and counted 0 during it, so this one click is the
        // one just sent.
        QCOMPARE(clicked.size(), 1);
    }
};

// Supplies main() with a QApplication. The moc include below is needed because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_MAIN(TestBusy)
#include "tst_busy.moc"
