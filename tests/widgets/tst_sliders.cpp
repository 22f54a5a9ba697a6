// The three sliders: values from presses and drags, and the signals each one sends.
#include "viewer/widgets/QContinuesSlider.h"
#include "viewer/widgets/QDoubleSlider.h"
#include "viewer/widgets/VideoSlider.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// Builds the event on the stack and delivers it with sendEvent(), which returns only after the
// widget has handled it. A test can therefore check values and spies on the very next line,
// without an event loop. The event goes straight to w, so the widget need not be shown.
void sendMouse(QWidget *w, QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// A press event lists the button that caused it among the held ones too, so b is passed for both.
void press(QWidget *w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonPress, pos, b, b);
}

// No button causes a move. Qt expects NoButton there, and a slider can tell a drag from hovering
// only by the held buttons.
void move(QWidget *w, QPointF pos, Qt::MouseButtons held = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

// By the time of a release the button no longer counts as held, so the held set is empty.
void release(QWidget *w, QPointF pos, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton);
}

// Asks the style where it draws the handle, using an option filled by hand because QSlider's
// initStyleOption() is protected. The answer depends on size, range and position, so call it after
// those are set. upsideDown keeps its default of false, which suits a horizontal left-to-right
// slider but not a vertical one.
QRect handleRect(QSlider *s)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    // The qualified calls read the integer range and value, the units the style works in.
    // QDoubleSlider has functions of the same names that return doubles.
    opt.minimum = s->QAbstractSlider::minimum();
    opt.maximum = s->QAbstractSlider::maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->QAbstractSlider::value();
    opt.subControls = QStyle::SC_All;
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
}

// A spy holds one argument list per emission, in order of sending. This keeps the first argument
// of each, so a single comparison checks count, order and values.
QList<double> doubles(const QSignalSpy &spy)
{
    QList<double> out;
    for (const auto &args : spy)
        out << args.at(0).toDouble();
    return out;
}

QList<int> ints(const QSignalSpy &spy)
{
    QList<int> out;
    for (const auto &args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

// QtTest runs the private slots as tests and calls a test once for each row of its _data slot.
// Every test builds its own slider, so no value or signal state passes from one to the next.
class TestSliders : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    // Runs once, before the first test. Handle size and place come from the style, so a fixed one
    // keeps the on-handle and off-handle positions below the same on every desktop. The
    // application takes ownership of the style object.
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void videoSliderPosition_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("dragTo"); // (-1000, -1000): no drag
        QTest::addColumn<int>("expected");

        const QPoint noDrag(-1000, -1000);
        // 100 * 100 / 201 is 49.75 and the fraction is dropped. Dividing by 200 would give 50, so
        // this width tells the two apart.
        QTest::newRow("horizontal-press-truncates") << Qt::Horizontal << QSize(201, 20) << QPoint(100, 5) << noDrag << 49;
        // The press first brings the value to 49, so the 0 can only come from the drag, whose x is
        // negative and must not give a negative value.
        QTest::newRow("horizontal-drag-left-of-start") << Qt::Horizontal << QSize(201, 20) << QPoint(100, 5)
                                                       << QPoint(-20, 5) << 0;
        QTest::newRow("horizontal-drag-past-end") << Qt::Horizontal << QSize(201, 20) << QPoint(10, 5)
                                                  << QPoint(400, 5) << 100;
        // Vertical values count from the bottom: (150 - 0) * 100 / 150 is 100.
        QTest::newRow("vertical-top-is-maximum") << Qt::Vertical << QSize(20, 150) << QPoint(5, 0) << noDrag << 100;
        // y = 150 is one past the last pixel row, 149, and is the point that gives exactly 0.
        QTest::newRow("vertical-bottom-is-minimum") << Qt::Vertical << QSize(20, 150) << QPoint(5, 150) << noDrag << 0;
        // (150 - 100) * 100 / 150 is 33.3, cut to 33.
        QTest::newRow("vertical-middle") << Qt::Vertical << QSize(20, 150) << QPoint(5, 100) << noDrag << 33;
    }

    void videoSliderPosition()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QSize, size);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, dragTo);
        QFETCH(int, expected);

        VideoSlider slider;
        slider.setOrientation(orientation);
        slider.setRange(0, 100);
        // Vertical rows start at 50 so that both ends, 100 and 0, are real changes. From 0 the
        // bottom row would pass even if the press did nothing.
        slider.setValue(orientation == Qt::Vertical ? 50 : 0);
        slider.setFixedSize(size);
        // Created after the set-up calls, so it holds only what the press and the move send.
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);

        press(&slider, pressAt);
        if (dragTo.x() != -1000)
            move(&slider, dragTo);
        QCOMPARE(slider.value(), expected);
        QCOMPARE(moved.last().at(0).toInt(), expected);
        // One signal for the press and one more for the move, if the row has one.
        QCOMPARE(moved.size(), dragTo.x() != -1000 ? 2 : 1);
        // The press never enters QSlider's own drag state.
        QVERIFY(!slider.isSliderDown());
    }

    void videoSliderIgnoresOtherButtons()
    {
        // A left press at x = 150 would give 150 * 100 / 201, about 74, so a wrongly accepted
        // button would show against the starting 30.
        VideoSlider slider;
        slider.setRange(0, 100);
        slider.setValue(30);
        slider.setFixedSize(201, 20);
        QSignalSpy moved(&slider, &VideoSlider::sliderMovedX);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);

        press(&slider, QPoint(150, 5), Qt::RightButton);
        move(&slider, QPoint(180, 5), Qt::RightButton);
        release(&slider, QPoint(180, 5), Qt::RightButton);
        QCOMPARE(slider.value(), 30);
        QCOMPARE(moved.size(), 0);
        QCOMPARE(changed.size(), 0);
    }

    void continuesSliderJumpOffHandle()
    {
        QContinuesSlider slider;
        slider.setRange(0, 100);
        slider.setFixedSize(200, 20);
        // At value 0 the handle sits at the left end. This guards the premise of the test: a press
        // on the handle takes another path, which reports on release.
        QVERIFY(!handleRect(&slider).contains(150, 10));
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);

        press(&slider, QPointF(150, 10));
        // 150 of 200 pixels is three quarters of the range 0 to 100.
        QCOMPARE(slider.value(), 75);
        QCOMPARE(ints(changed), QList<int>{75});
        release(&slider, QPointF(150, 10));
        // The press has already reported the jump, so the release must add nothing.
        QCOMPARE(ints(changed), QList<int>{75});
    }

    void continuesSliderClickOnHandleReportsOnRelease()
    {
        QContinuesSlider slider;
        slider.setRange(0, 100);
        slider.setValue(40, true);
        slider.setFixedSize(200, 20);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        // Taken after the value and size are set, since both move the handle.
        const QPoint centre = handleRect(&slider).center();

        press(&slider, centre);
        QCOMPARE(changed.size(), 0);
        release(&slider, centre);
        // The value was 40 all along, yet the release reports it. A listener thus hears of every
        // finished click, changed or not.
        QCOMPARE(ints(changed), QList<int>{40});
    }

    void continuesSliderDrag()
    {
        QContinuesSlider slider;
        slider.setRange(0, 100);
        slider.setFixedSize(200, 20);
        QSignalSpy changing(&slider, &QContinuesSlider::valueChanging);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        const QPoint centre = handleRect(&slider).center();

        press(&slider, centre);
        move(&slider, centre + QPoint(40, 0));
        move(&slider, centre + QPoint(80, 0));
        release(&slider, centre + QPoint(80, 0));
        QCOMPARE(changing.size(), 2);
        // The exact steps depend on the handle width of the style, so only their order is checked.
        QVERIFY(changing.at(0).at(0).toInt() < changing.at(1).at(0).toInt());
        // Tracking reports each step, the release the final value once more.
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.last().at(0).toInt(), slider.value());
        // Index 1 is the second move. The release happens at the same point, so that move already
        // carries the final value.
        QCOMPARE(changed.at(1).at(0).toInt(), slider.value());
    }

    void continuesSliderSetValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("block");
        QTest::addColumn<bool>("blockedBefore");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<QList<int>>("emitted");

        // The slider stops at 100 but the signal carries the 500 asked for. QAbstractSlider's own
        // setValue() would have sent 100, so the single entry also shows that its signal is held
        // back.
        QTest::newRow("clamped-reports-request") << 500 << false << false << 100 << QList<int>{500};
        // 0 is the starting value, where QAbstractSlider alone would stay silent.
        QTest::newRow("unchanged-still-reports") << 0 << false << false << 0 << QList<int>{0};
        QTest::newRow("in-range") << 42 << false << false << 42 << QList<int>{42};
        QTest::newRow("blocked") << 42 << true << false << 42 << QList<int>{};
        QTest::newRow("blocked-keeps-blocking") << 42 << true << true << 42 << QList<int>{};
    }

    void continuesSliderSetValue()
    {
        QFETCH(int, value);
        QFETCH(bool, block);
        QFETCH(bool, blockedBefore);
        QFETCH(int, expectedValue);
        QFETCH(QList<int>, emitted);

        QContinuesSlider slider;
        slider.setRange(0, 100);
        QSignalSpy changed(&slider, &QAbstractSlider::valueChanged);
        slider.blockSignals(blockedBefore);
        slider.setValue(value, block);
        // setValue() must put back the blocking state it found, not simply unblock. This has to be
        // checked before the next line clears the state.
        QCOMPARE(slider.signalsBlocked(), blockedBefore);
        // Signals sent while blocked are dropped, not queued, so unblocking adds nothing to the
        // spy.
        slider.blockSignals(false);
        QCOMPARE(slider.value(), expectedValue);
        QCOMPARE(ints(changed), emitted);
    }

    void doubleSliderRange()
    {
        QDoubleSlider slider;
        QSignalSpy range(&slider, &QDoubleSlider::rangeChanged);
        slider.setRange(0.5, 4.0);
        // The integer slider underneath counts in steps of 1/10000, so 0.5 is held as 5000 and 4.0
        // as 40000.
        QCOMPARE(slider.QAbstractSlider::minimum(), 5000);
        QCOMPARE(slider.QAbstractSlider::maximum(), 40000);
        QCOMPARE(range.size(), 1);
        QCOMPARE(range.at(0).at(0).toDouble(), 0.5);
        QCOMPARE(range.at(0).at(1).toDouble(), 4.0);

        slider.setValue(1.25, true);
        QCOMPARE(slider.QAbstractSlider::value(), 12500);
        QCOMPARE(slider.value(), 1.25);

        // The single-ended setters report the range as the slider holds it.
        slider.setMaximum(2.00009);
        // 2.00009 * 10000 is 20000.9, cut to 20000 rather than rounded up. The signal then gives
        // 20000 / 10000 = 2.0, not the argument.
        QCOMPARE(slider.QAbstractSlider::maximum(), 20000);
        QCOMPARE(range.last().at(1).toDouble(), 2.0);
        // The new minimum lies above the maximum of 2.0. QAbstractSlider raises the maximum to
        // match, so both ends are reported as 3.0.
        slider.setMinimum(3.0);
        QCOMPARE(range.last().at(0).toDouble(), 3.0);
        QCOMPARE(range.last().at(1).toDouble(), 3.0);
    }

    void doubleSliderSetValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("block");
        QTest::addColumn<QList<double>>("emitted");

        // Not blocked: a change comes through the integer signal first, then the exact argument.
        QTest::newRow("change") << 2.5 << false << QList<double>{2.5, 2.5};
        // 1.0 is already held as 10000, so the integer signal stays silent and only the direct
        // report is left.
        QTest::newRow("no-change") << 1.0 << false << QList<double>{1.0};
        // The integer value stops at 30000, which gives 3.0. The direct report that follows still
        // carries 9.0.
        QTest::newRow("clamped") << 9.0 << false << QList<double>{3.0, 9.0};
        QTest::newRow("blocked") << 2.5 << true << QList<double>{};
    }

    void doubleSliderSetValue()
    {
        QFETCH(double, value);
        QFETCH(bool, block);
        QFETCH(QList<double>, emitted);

        QDoubleSlider slider;
        slider.setRange(1.0, 3.0);
        slider.setValue(1.0, true);
        // valueChanged exists for int and for double, so the overload must be named.
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        slider.setValue(value, block);
        QCOMPARE(doubles(changed), emitted);
        QVERIFY(!slider.signalsBlocked());
    }

    void doubleSliderJumpOffHandle()
    {
        QDoubleSlider slider;
        slider.setRange(1.0, 3.0);
        slider.setValue(1.0, true);
        slider.setFixedSize(100, 20);
        QVERIFY(!handleRect(&slider).contains(50, 10));
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));

        press(&slider, QPointF(50, 10));
        // Half of the width is half of the range: 10000 + 0.5 * (30000 - 10000) = 20000, or 2.0.
        QCOMPARE(slider.QAbstractSlider::value(), 20000);
        QCOMPARE(doubles(changed), (QList<double>{2.0, 2.0}));
        release(&slider, QPointF(50, 10));
        QCOMPARE(changed.size(), 2);

        // Same place again: the integer value stays, so only the direct report comes.
        slider.setValue(2.0, true);
        changed.clear();
        // Going back to 1.0 without signals moves the handle away from the press point again. The
        // press then changes the integer value from 10000 to 20000, so two reports come, as they
        // did the first time.
        slider.setValue(1.0, true);
        press(&slider, QPointF(50, 10));
        release(&slider, QPointF(50, 10));
        QCOMPARE(doubles(changed), (QList<double>{2.0, 2.0}));
    }

    void doubleSliderHandleDrag()
    {
        QDoubleSlider slider;
        slider.setRange(0.0, 1.0);
        slider.setValue(0.0, true);
        slider.setFixedSize(200, 20);
        QSignalSpy changing(&slider, &QDoubleSlider::valueChanging);
        QSignalSpy changed(&slider, qOverload<double>(&QDoubleSlider::valueChanged));
        const QPoint centre = handleRect(&slider).center();

        press(&slider, centre);
        move(&slider, centre + QPoint(50, 0));
        move(&slider, centre + QPoint(100, 0));
        release(&slider, centre + QPoint(100, 0));

        QCOMPARE(changing.size(), 2);
        QCOMPARE(changed.size(), 3);
        const double final = slider.QAbstractSlider::value() / 10000.0;
        // Without this the comparisons below could hold with every value still at 0.
        QVERIFY(final > 0.0);
        QCOMPARE(changing.last().at(0).toDouble(), slider.sliderPosition() / 10000.0);
        QCOMPARE(changed.at(1).at(0).toDouble(), final);
        // The third report comes from the release and repeats the value of the last move.
        QCOMPARE(changed.at(2).at(0).toDouble(), final);
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSliders)
#include "tst_sliders.moc"
