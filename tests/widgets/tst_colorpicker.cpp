// Colour panel: programmatic colours stay silent, user edits report opaque colours; the
// square's picks, the hue slider's handle and the popup's placement.
#include "viewer/widgets/QColorPreview.h"
#include "viewer/widgets/QColorSquare.h"
#include "viewer/widgets/QColorWidget.h"
#include "viewer/widgets/QGradientSlider.h"
#include "viewer/widgets/QPopupColorWidget.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleFactory>
#include <QTest>

namespace {

// Borrowed pointers: the QColorWidget owns the children, so a Parts must not be used after its
// panel is gone.
struct Parts {
    QColorSquare *square;
    QGradientSlider *hue;
    QColorPreview *preview;
    QSpinBox *r, *g, *b;
};

// Finds the children by object name, so renaming one in the panel gives a null pointer here.
// formParts() checks for that; the other tests use the pointers directly.
Parts partsOf(QColorWidget &w)
{
    return {w.findChild<QColorSquare *>(QStringLiteral("colorSquareWidget")),
            w.findChild<QGradientSlider *>(QStringLiteral("hueSlider")),
            w.findChild<QColorPreview *>(QStringLiteral("colorPreviewWidget")),
            w.findChild<QSpinBox *>(QStringLiteral("rSpinBox")),
            w.findChild<QSpinBox *>(QStringLiteral("gSpinBox")),
            w.findChild<QSpinBox *>(QStringLiteral("bSpinBox"))};
}

// Delivers the event at once, with no event loop. The argument button is the one that changed and
// buttons those still held, so a move has NoButton for the first and a release has it for the
// second.
void sendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// QColor's comparison also looks at the colour model, so an HSV colour differs from the same
// colour in RGB. Rebuilding from 8-bit channels removes that difference. Alpha is kept and still
// counts.
QColor rgbOnly(const QColor &c)
{
    return QColor(c.red(), c.green(), c.blue(), c.alpha());
}

} // namespace

class TestColorPicker : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void formParts()
    {
        QColorWidget w;
        const Parts p = partsOf(w);
        QVERIFY(p.square && p.hue && p.preview && p.r && p.g && p.b);
        QCOMPARE(w.objectName(), QStringLiteral("QColorWidget"));
        QCOMPARE(p.hue->orientation(), Qt::Vertical);
        // Hue is a circle of 360 degrees, and 360 would be the same red as 0, so 359 is the last
        // distinct value.
        QCOMPARE(p.hue->maximum(), 359);
        QCOMPARE(p.r->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(p.r->maximum(), 255);
        // Top of the slider is red at 360, then hues fall to red at 0 at the bottom.
        const QList<QColor> hues = p.hue->colors();
        // Seven evenly spaced stops from 360 down to 0 lie 60 degrees apart, which puts 300 at
        // index 1.
        QCOMPARE(hues.size(), 7);
        QCOMPARE(rgbOnly(hues.first()), QColor(Qt::red));
        QCOMPARE(hues.at(1).hue(), 300);
        QCOMPARE(hues.last().hue(), 0);

        w.setDescription(QString());
        auto *label = w.findChild<QWidget *>(QStringLiteral("colorDescLabel"));
        // The panel is not shown in this test, so isVisible() would be false either way.
        // isHidden() tells whether the label itself was hidden.
        QVERIFY(label && label->isHidden());
        w.setDescription(QStringLiteral("Color:"));
        QVERIFY(!label->isHidden());
    }

    void setColorIsSilent_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("hueSlider");
        QTest::addColumn<double>("squareHue");

        // Grey has no hue and QColor reports -1 for it; the slider and the square must both take 0
        // instead.
        QTest::newRow("grey-is-hue-zero") << QColor(128, 128, 128) << 0 << 0.0;
        // 120 of 360 degrees: the slider counts degrees, the square a fraction of the circle.
        QTest::newRow("green") << QColor(0, 255, 0) << 120 << 1.0 / 3;
        QTest::newRow("orange") << QColor(255, 128, 0) << QColor(255, 128, 0).hue() << QColor(255, 128, 0).hueF() * 1.0;
    }

    void setColorIsSilent()
    {
        QFETCH(QColor, color);
        QFETCH(int, hueSlider);
        QFETCH(double, squareHue);

        QColorWidget w;
        const Parts p = partsOf(w);
        // Both spies are attached before setColor(), so a signal from the panel or from its inner
        // square would be caught.
        QSignalSpy changed(&w, &QColorWidget::colorChanged);
        QSignalSpy squareChanged(p.square, &QColorSquare::colorChanged);
        w.setColor(color);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(squareChanged.size(), 0);
        QCOMPARE(p.hue->value(), hueSlider);
        // Tight enough to prove that the square gets the exact hue and not the slider's whole
        // degree. Orange is about 0.08366, while 30 / 360 is 0.08333, a difference of about
        // 0.0003.
        QVERIFY(qAbs(p.square->hue() - squareHue) < 1e-4);
        QCOMPARE(rgbOnly(w.color()), color);
        QCOMPARE(p.preview->color(), color);
        QCOMPARE((QList<int>{p.r->value(), p.g->value(), p.b->value()}),
                 (QList<int>{color.red(), color.green(), color.blue()}));
        // Blocking is lifted again afterwards.
        QVERIFY(!w.signalsBlocked() && !p.square->signalsBlocked() && !p.r->signalsBlocked());
    }

    void spinBoxEdits_data()
    {
        QTest::addColumn<QColor>("start");
        QTest::addColumn<int>("channel"); // 0 r, 1 g, 2 b
        QTest::addColumn<int>("value");
        QTest::addColumn<QColor>("expected");

        QTest::newRow("black-to-red") << QColor(0, 0, 0) << 0 << 255 << QColor(255, 0, 0);
        // Only the edited channel changes: green keeps its 255 and gains red 255, which is yellow.
        QTest::newRow("green-to-yellow") << QColor(0, 255, 0) << 0 << 255 << QColor(255, 255, 0);
        QTest::newRow("white-less-blue") << QColor(255, 255, 255) << 2 << 0 << QColor(255, 255, 0);
    }

    void spinBoxEdits()
    {
        QFETCH(QColor, start);
        QFETCH(int, channel);
        QFETCH(int, value);
        QFETCH(QColor, expected);

        QColorWidget w;
        const Parts p = partsOf(w);
        w.setColor(start);
        // Kept for the last check. In the green-to-yellow row the colour's hue falls from 120 to
        // 60, yet the slider stays at 120.
        const int hueBefore = p.hue->value();
        QSignalSpy changed(&w, &QColorWidget::colorChanged);
        (channel == 0 ? p.r : channel == 1 ? p.g : p.b)->setValue(value);

        // The edit also refreshes the preview and the panel's colour. Exactly one signal shows
        // that these updates do not come back as further edits.
        QCOMPARE(changed.size(), 1);
        const QColor reported = changed.at(0).at(0).value<QColor>();
        QCOMPARE(rgbOnly(reported), expected);
        QCOMPARE(reported.alpha(), 255);
        QCOMPARE(rgbOnly(w.color()), expected);
        QCOMPARE(rgbOnly(p.preview->color()), expected);
        QCOMPARE(p.hue->value(), hueBefore); // the slider follows only setColor and itself
    }

    void hueSliderMove()
    {
        QColorWidget w;
        const Parts p = partsOf(w);
        // Full saturation and value, so that turning the hue to 120 gives pure green. From a grey
        // the hue would make no visible difference.
        w.setColor(QColor(255, 0, 0));
        QSignalSpy changed(&w, &QColorWidget::colorChanged);
        p.hue->setValue(120);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rgbOnly(changed.at(0).at(0).value<QColor>()), QColor(0, 255, 0));
        QCOMPARE((QList<int>{p.r->value(), p.g->value(), p.b->value()}), (QList<int>{0, 255, 0}));
    }

    void squarePicks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QPoint>("releaseAt");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("value");

        // Saturation grows from left to right and value from top to bottom, so the first pixel is
        // black.
        QTest::newRow("top-left-black") << QSize(100, 80) << QPoint(0, 0) << QPoint(0, 0) << 0.0 << 0.0;
        // The last pixel is one short of the full size: 99 / 100 = 0.99 and 79 / 80 = 0.9875.
        // Exactly 1.0 needs a drag past the edge, as in the next row.
        QTest::newRow("bottom-right") << QSize(100, 80) << QPoint(99, 79) << QPoint(99, 79) << 1 - 1 / 100.0
                                      << 1 - 1 / 80.0;
        QTest::newRow("dragged-past-corner-clamps") << QSize(100, 80) << QPoint(50, 40) << QPoint(180, 150) << 1.0
                                                    << 1.0;
        QTest::newRow("dragged-before-corner-clamps") << QSize(100, 80) << QPoint(50, 40) << QPoint(-30, -9)
                                                      << 0.0 << 0.0;
        // The middle of an odd width is the whole pixel 50, so the left column gives (0 - 50) /
        // 101 + 0.5, about 0.005 and not 0. With a width of 100 it would be exactly 0.
        QTest::newRow("odd-width-left-column") << QSize(101, 80) << QPoint(0, 40) << QPoint(0, 40)
                                               << (0 - 50) / 101.0 + 0.5 << 0.5;
    }

    void squarePicks()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, pressAt);
        QFETCH(QPoint, releaseAt);
        QFETCH(double, saturation);
        QFETCH(double, value);

        QColorSquare square;
        square.resize(size);
        // Picks set saturation and value only; this hue must still be there at the end.
        square.setHue(0.5);
        // Both signals write to one list, which keeps their relative order. Two separate spies
        // would give only the counts.
        QStringList order;
        connect(&square, &QColorSquare::colorSelected, this, [&] { order << QStringLiteral("selected"); });
        connect(&square, &QColorSquare::colorChanged, this, [&] { order << QStringLiteral("changed"); });

        sendMouse(&square, QEvent::MouseButtonPress, pressAt, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(order.isEmpty()); // a press picks nothing
        // Without a drag the release is the only event that picks.
        if (releaseAt != pressAt)
            sendMouse(&square, QEvent::MouseMove, releaseAt, Qt::NoButton, Qt::LeftButton);
        sendMouse(&square, QEvent::MouseButtonRelease, releaseAt, Qt::LeftButton, Qt::NoButton);

        QVERIFY(qAbs(square.saturation() - saturation) < 1e-9);
        QVERIFY(qAbs(square.value() - value) < 1e-9);
        QCOMPARE(square.hue(), 0.5);
        QStringList expected;
        // The move and the release pick once each, so a drag gives two pairs and a plain click
        // gives one. Within a pair, colorSelected comes before colorChanged.
        for (int i = 0; i < (releaseAt != pressAt ? 2 : 1); ++i)
            expected << QStringLiteral("selected") << QStringLiteral("changed");
        QCOMPARE(order, expected);
    }

    void panelFollowsSquarePick()
    {
        QColorWidget w;
        const Parts p = partsOf(w);
        w.setColor(QColor(0, 0, 255));
        // The panel is not shown, so the square is sized by hand. At 100 x 100 the point (50, 99)
        // means saturation 0.5 and value 0.99.
        p.square->resize(100, 100);
        QSignalSpy changed(&w, &QColorWidget::colorChanged);
        sendMouse(p.square, QEvent::MouseButtonPress, QPoint(50, 99), Qt::LeftButton, Qt::LeftButton);
        sendMouse(p.square, QEvent::MouseButtonRelease, QPoint(50, 99), Qt::LeftButton, Qt::NoButton);
        // The press is silent, so the single report comes from the release.
        QCOMPARE(changed.size(), 1);
        const QColor picked = changed.at(0).at(0).value<QColor>();
        QCOMPARE(picked.alpha(), 255);
        QCOMPARE((QList<int>{p.r->value(), p.g->value(), p.b->value()}),
                 (QList<int>{picked.red(), picked.green(), picked.blue()}));
        // The pick leaves the hue alone, so the slider stays at blue, 240.
        QCOMPARE(p.hue->value(), 240);
    }

    void markerContrast_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("dark");
        QTest::newRow("bright-half-black-marker") << 0.8 << true;
        QTest::newRow("dark-half-white-marker") << 0.2 << false;
    }

    void markerContrast()
    {
        QFETCH(double, value);
        QFETCH(bool, dark);
        QColorSquare square;
        square.resize(100, 100);
        // Puts the marker's centre at x 50 and y 100 * value: row 80 for the bright case, row 20
        // for the dark one.
        square.setColor(QColor::fromHsvF(0.0f, 0.5f, float(value)));
        const QImage img = square.grab().toImage();
        // The marker circle passes through (56, y) right of its centre (50, y).
        const int y = int(100 * value);
        // Starts at the end opposite to the one searched for, so the first sample replaces it.
        int extreme = dark ? 255 : 0;
        const int around = qGray(img.pixel(62, y)); // the square's own picture beside the marker
        // Scans a few pixels on both sides of x 56, as the drawn edge may be smoothed over its
        // neighbours. The contrast of 50 is then measured against x 62, beyond the circle.
        for (int x = 54; x <= 58; ++x)
            extreme = dark ? qMin(extreme, qGray(img.pixel(x, y))) : qMax(extreme, qGray(img.pixel(x, y)));
        if (dark)
            QVERIFY2(extreme < around - 50, qPrintable(QStringLiteral("%1 vs %2").arg(extreme).arg(around)));
        else
            QVERIFY2(extreme > around + 50, qPrintable(QStringLiteral("%1 vs %2").arg(extreme).arg(around)));
    }

    void setSaturationKeepsMarker()
    {
        QColorSquare square;
        square.resize(60, 60);
        square.setColor(QColor::fromHsvF(0.3f, 0.4f, 0.9f));
        const QImage before = square.grab().toImage();
        QSignalSpy changed(&square, &QColorSquare::colorChanged);
        // Unlike setColor() on the whole panel, this setter does report through the square's
        // colorChanged.
        square.setSaturation(0.9);
        QCOMPARE(changed.size(), 1);
        QVERIFY(qAbs(changed.at(0).at(0).value<QColor>().saturationF() - 0.9) < 0.01);
        // Mode H shows the same plane for any saturation; the marker has not moved.
        QCOMPARE(square.grab().toImage(), before);
        // Values out of range are limited to 1.0, not rejected.
        square.setSaturation(7.0);
        QCOMPARE(square.saturation(), 1.0);
    }

    void hueHandleRows_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("outsideRow");
        // The slider is 200 high with its maximum at the top. Handle rows 4 to 6 are read here,
        // and 194 to 196 for the minimum; rows 11 and 188 lie just past the handle on the inner
        // side.
        QTest::newRow("maximum-at-top") << 359 << 3 << 11;
        QTest::newRow("minimum-at-bottom") << 0 << 200 - 7 << 188;
    }

    void hueHandleRows()
    {
        QFETCH(int, value);
        QFETCH(int, firstRow);
        QFETCH(int, outsideRow);
        QGradientSlider slider;
        slider.setOrientation(Qt::Vertical);
        slider.setRange(0, 359);
        // Two equal stops make the whole groove black, so a light pixel can belong only to the
        // handle.
        slider.setColors({QColor(0, 0, 0), QColor(0, 0, 0)});
        slider.resize(24, 200);
        slider.setValue(value);
        const QImage img = slider.grab().toImage();
        // Column 12 is the middle only if the slider really kept its width of 24.
        QCOMPARE(slider.width(), 24);
        // White inside the handle's rows, the black gradient just outside them.
        for (int y = firstRow + 1; y <= firstRow + 3; ++y)
            QVERIFY2(qGray(img.pixel(12, y)) > 200, qPrintable(QString::number(y)));
        QVERIFY(qGray(img.pixel(12, outsideRow)) < 60);
    }

    void gradientStopsAreRespread()
    {
        QGradientSlider slider;
        QLinearGradient g;
        g.setColorAt(0, Qt::red);
        g.setColorAt(0.9, Qt::green);
        g.setColorAt(1, Qt::blue);
        // Set by property name, so the property has to accept a QLinearGradient held in a
        // QVariant.
        slider.setProperty("gradient", QVariant::fromValue(g));
        QCOMPARE(slider.colors().size(), 3);
        const QGradientStops stops = slider.gradient().stops();
        QCOMPARE(stops.size(), 3);
        // Only the colours and their order are taken over; the positions are spread evenly. With
        // three colours the middle one moves from 0.9 to 0.5.
        QCOMPARE(stops.at(1).first, 0.5);
        QCOMPARE(stops.at(1).second, QColor(Qt::green));
        QCOMPARE(slider.firstColor(), QColor(Qt::red));
        QCOMPARE(slider.lastColor(), QColor(Qt::blue));
        // With no colours left, firstColor() has to return an invalid colour instead of reading
        // from an empty list.
        slider.setColors({});
        QVERIFY(!slider.firstColor().isValid());
    }

    void popupKeepsOnScreen_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("expect"); // "as-is", "up", "left"
        // The rows are built from the real screen, so they reach its edges at whatever resolution
        // the test runs.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QTest::newRow("fits") << QPoint(100, 100) << "as-is";
        QTest::newRow("past-bottom-opens-upward") << QPoint(100, screen.bottom() - 10) << "up";
        QTest::newRow("past-right-pushed-left") << QPoint(screen.right() - 20, 100) << "left";
    }

    void popupKeepsOnScreen()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, expect);
        QPopupColorWidget popup;
        QVERIFY(popup.isHidden());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The cursor has to stand at the point given to showAt(). Some platforms ignore the
        // request, and the test is then skipped rather than failed.
        QCursor::setPos(at);
        if (QCursor::pos() != at)
            QSKIP("the platform cannot place the cursor");
        popup.showAt(at);
        QVERIFY(popup.height() > 100); // laid out before it was placed
        // The popup's own size is used, so this must come after showAt() has laid it out. Moving
        // the rectangle keeps that size: "up" puts its bottom edge at the point, "left" puts its
        // right edge on the last screen column.
        QRect expected(at, popup.size());
        if (expect == QLatin1String("up"))
            expected.moveBottom(at.y());
        else if (expect == QLatin1String("left"))
            expected.moveRight(screen.right());
        QCOMPARE(popup.geometry(), expected);
        QVERIFY(popup.isVisible());
        popup.close();
    }

    void popupReportsOnClose()
    {
        QPopupColorWidget popup;
        popup.setColor(QColor(10, 20, 200));
        // The spies stay attached over both showings, so the final count also proves that the
        // first, unedited one reported nothing.
        QSignalSpy selected(&popup, &QPopupColorWidget::colorSelected);
        QSignalSpy changed(&popup, &QPopupColorWidget::colorChanged);
        popup.showAt(QPoint(50, 50));
        QVERIFY(popup.isVisible());

        // A press on the popup itself only hides it.
        sendMouse(&popup, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
        QVERIFY(!popup.isVisible());
        QCOMPARE(selected.size(), 0);

        popup.showAt(QPoint(50, 50));
        auto *inner = popup.findChild<QColorWidget *>(QStringLiteral("colorWidget"));
        QVERIFY(inner);
        // 200 to 220 px, unless its row of texts needs more.
        QVERIFY(inner->width() >= 200 && inner->width() >= inner->minimumSizeHint().width());
        QVERIFY(inner->width() <= qMax(220, inner->minimumSizeHint().width()));
        // At least 24 pixels wider than the panel inside it.
        QVERIFY(popup.width() >= inner->width() + 24);
        // An edit in the inner panel is passed on at once as the popup's colorChanged, while
        // colorSelected waits for the close.
        inner->findChild<QSpinBox *>(QStringLiteral("gSpinBox"))->setValue(120);
        QCOMPARE(changed.size(), 1);
        popup.close();
        QCOMPARE(selected.size(), 1);
        // The start colour with only green replaced, 20 by 120, which shows that the popup reports
        // the edited colour.
        QCOMPARE(rgbOnly(selected.at(0).at(0).value<QColor>()), QColor(10, 120, 200));
    }
};

// The QApplication made here exists before the data functions run; popupKeepsOnScreen_data() needs
// it to ask for the screen.
QTEST_MAIN(TestColorPicker)
#include "tst_colorpicker.moc"
