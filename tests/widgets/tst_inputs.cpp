// Wheel-ignoring inputs, the two validators, the wrapping check box and the pointer popup.
#include "viewer/widgets/CheckBoxWordWrap.h"
#include "viewer/widgets/ClickableLabel.h"
#include "viewer/widgets/QContinuesSlider.h"
#include "viewer/widgets/QDoubleSlider.h"
#include "viewer/widgets/QNoMouseWheelWidgets.h"
#include "viewer/widgets/RSValidators.h"
#include "viewer/widgets/TrianglePopupWidget.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>

namespace {

// How to read a widget's value, so one table covers every kind of input.
using Reader = std::function<QVariant(QWidget *)>;

// Holds a factory instead of a widget, because the whole table is built before its rows run. Each
// row then makes a fresh widget, and the caller takes it over.
struct WheelCase {
    std::function<QWidget *()> make;
    Reader read;
};

QWidget *withItems(QComboBox *c)
{
    c->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
    // An inner entry, so the wheel could move the selection either way. At an end, an unchanged
    // index would prove nothing.
    c->setCurrentIndex(1);
    return c;
}

QWidget *ranged(QAbstractSlider *s)
{
    s->setOrientation(Qt::Horizontal);
    s->setRange(0, 100);
    // Mid-range for the same reason as in withItems(). The range is set first because setValue()
    // limits to the range in force.
    s->setValue(50);
    return s;
}

// A separate overload, since QSpinBox and QAbstractSlider share no base class that has setRange()
// and setValue().
QWidget *ranged(QSpinBox *s)
{
    s->setRange(0, 100);
    s->setValue(50);
    return s;
}

} // namespace

// Lets the struct travel through a QVariant, as addColumn() and QFETCH require. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(WheelCase)

class TestInputs : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void wheelGoesToScrollArea_data()
    {
        QTest::addColumn<WheelCase>("input");
        QTest::addColumn<bool>("keepsValue");

        // The readers cast without a check, so a row must pair each reader with a widget of its
        // kind.
        const Reader index = [](QWidget *w) { return static_cast<QComboBox *>(w)->currentIndex(); };
        const Reader spin = [](QWidget *w) { return static_cast<QSpinBox *>(w)->value(); };
        // The qualified call reads the slider's integer position even if a subclass declares a
        // value() of its own.
        const Reader slider = [](QWidget *w) { return static_cast<QAbstractSlider *>(w)->QAbstractSlider::value(); };
        // For a list the value to protect is its scroll position, not its selection.
        const Reader list = [](QWidget *w) {
            return static_cast<QListWidget *>(w)->verticalScrollBar()->value();
        };
        // A hundred items in 80 pixels give the list something to scroll. A short list would keep
        // its position in any case.
        const auto listOf = [](QListWidget *l) {
            for (int i = 0; i < 100; ++i)
                l->addItem(QString::number(i));
            l->setFixedHeight(80);
            return l;
        };

        QTest::newRow("combo") << WheelCase{[] { return withItems(new QNoMouseWheelCombo); }, index} << true;
        QTest::newRow("font-combo") << WheelCase{[] { return withItems(new QNoMouseWheelFontCombo); }, index} << true;
        QTest::newRow("spinbox") << WheelCase{[] { return ranged(new QNoMouseWheelSpinbox); }, spin} << true;
        QTest::newRow("slider") << WheelCase{[] { return ranged(new QNoMouseWheelSlider); }, slider} << true;
        QTest::newRow("list") << WheelCase{[listOf] { return listOf(new QNoMouseWheelListWidget); }, list} << true;
        QTest::newRow("continues-slider") << WheelCase{[] { return ranged(new QContinuesSlider); }, slider} << true;
        QTest::newRow("double-slider") << WheelCase{[] { return ranged(new QDoubleSlider); }, slider} << true;
        // Controls: the plain widgets take the wheel, which shows the event reaches them.
        QTest::newRow("plain-spinbox") << WheelCase{[] { return ranged(new QSpinBox); }, spin} << false;
        QTest::newRow("plain-slider") << WheelCase{[] { return ranged(new QSlider); }, slider} << false;
    }

    void wheelGoesToScrollArea()
    {
        QFETCH(WheelCase, input);
        QFETCH(bool, keepsValue);

        QScrollArea area;
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        QWidget *w = input.make();
        layout->addWidget(w);
        // Makes the content far higher than the 200 pixel area, so the area's own bar has room to
        // move.
        layout->addSpacing(2000);
        // Called once the layout is filled, because the scroll area sizes the content from its
        // layout. It also takes ownership of the content and of everything inside.
        area.setWidget(content);
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        const QVariant before = input.read(w);
        const QPointF pos = w->rect().center();
        // -120 is one notch downward. The area starts at the top, so only a downward turn can move
        // its bar away from 0.
        QWheelEvent wheel(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // Only window-system wheel events travel up to the parent; sendEvent would clear the flag.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // notify() offers the event to the widget and, while it is ignored, to the parents in turn
        // until one accepts it.
        qApp->notify(w, &wheel);

        // Both halves matter: an input that merely swallowed the wheel would keep its value but
        // leave the area standing still.
        if (keepsValue) {
            QCOMPARE(input.read(w), before);
            QVERIFY(area.verticalScrollBar()->value() > 0);
        } else {
            QVERIFY(input.read(w) != before);
            QCOMPARE(area.verticalScrollBar()->value(), 0);
        }
    }

    void intValidator_data()
    {
        QTest::addColumn<double>("bottom");
        QTest::addColumn<double>("top");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("after");

        // The state column holds an int, so the enumerator is converted here and again where the
        // results are compared.
        QTest::newRow("inside") << 1.0 << 100.0 << "50" << int(QValidator::Acceptable) << "50";
        QTest::newRow("top") << 1.0 << 100.0 << "100" << int(QValidator::Acceptable) << "100";
        // A value out of range is not just refused: the text itself is replaced by the lower
        // bound.
        QTest::newRow("below-is-reset") << 1.0 << 100.0 << "0" << int(QValidator::Invalid) << "1";
        QTest::newRow("above-is-reset") << 1.0 << 100.0 << "101" << int(QValidator::Invalid) << "1";
        QTest::newRow("empty-reads-zero") << 1.0 << 100.0 << "" << int(QValidator::Invalid) << "1";
        QTest::newRow("not-a-number") << 1.0 << 100.0 << "abc" << int(QValidator::Invalid) << "1";
        // Empty text reads as 0, which lies between -5 and 5. It is accepted and stays empty,
        // whereas in the row with bottom 1 it is reset.
        QTest::newRow("empty-in-range-around-zero") << -5.0 << 5.0 << "" << int(QValidator::Acceptable) << "";
        QTest::newRow("negative-bottom-reset") << -5.0 << 5.0 << "9" << int(QValidator::Invalid) << "-5";
        // The bounds lose their fraction and are not rounded: 1.9 becomes 1 and 99.9 becomes 99.
        // So 99 and 1 are accepted while 100 is not.
        QTest::newRow("bounds-truncated-top") << 1.9 << 99.9 << "99" << int(QValidator::Acceptable) << "99";
        QTest::newRow("bounds-truncated-above") << 1.9 << 99.9 << "100" << int(QValidator::Invalid) << "1";
        QTest::newRow("bounds-truncated-bottom") << 1.9 << 99.9 << "1" << int(QValidator::Acceptable) << "1";
    }

    void intValidator()
    {
        QFETCH(double, bottom);
        QFETCH(double, top);
        QFETCH(QString, input);
        QFETCH(int, state);
        QFETCH(QString, after);

        RSIntValidator v(bottom, top);
        // validate() takes the text and the cursor position by reference, so both must be
        // variables, and input may differ after the call.
        int pos = input.size();
        QCOMPARE(int(v.validate(input, pos)), state);
        QCOMPARE(input, after);

        QString fixed = QStringLiteral("xyz");
        v.fixup(fixed);
        // fixup() replaces whatever it is given by the lower bound, already truncated: "1" for a
        // bottom of 1.9.
        QCOMPARE(fixed, QString::number(v.bottom()));
    }

    void doubleValidator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");

        const QLocale c = QLocale::c();
        const QLocale de(QLocale::German, QLocale::Germany);
        // Intermediate lets the user go on typing. An empty field or a lone minus is a possible
        // beginning even though the range starts at 0.
        QTest::newRow("empty") << c << "" << int(QValidator::Intermediate);
        QTest::newRow("lone-minus") << c << "-" << int(QValidator::Intermediate);
        QTest::newRow("two-decimals") << c << "3.14" << int(QValidator::Acceptable);
        QTest::newRow("top") << c << "10" << int(QValidator::Acceptable);
        QTest::newRow("three-decimals") << c << "3.141" << int(QValidator::Invalid);
        // Out of range gives Invalid, so a line edit refuses the keystroke instead of waiting for
        // more digits.
        QTest::newRow("above-top") << c << "10.5" << int(QValidator::Invalid);
        QTest::newRow("below-bottom") << c << "-1" << int(QValidator::Invalid);
        QTest::newRow("garbage") << c << "1x" << int(QValidator::Invalid);
        QTest::newRow("comma-locale") << de << "3,14" << int(QValidator::Acceptable);
        // In this locale the comma is the decimal separator, so this is 3.141 with one decimal too
        // many, not three thousand.
        QTest::newRow("comma-locale-three-decimals") << de << "3,141" << int(QValidator::Invalid);
    }

    void doubleValidator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, input);
        QFETCH(int, state);

        RSDoubleValidator v(0.0, 10.0, 2);
        // The locale decides how the separator is read, so it has to be set before validating.
        v.setLocale(locale);
        int pos = input.size();
        const QString original = input;
        QCOMPARE(int(v.validate(input, pos)), state);
        // In contrast to the integer validator, the text must come back unchanged, whatever the
        // state.
        QCOMPARE(input, original);
    }

    void checkBoxCaptionToggles()
    {
        CheckBoxWordWrap box(QStringLiteral("Keep the original files"));
        box.resize(300, 40);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The caption is a label of its own, so a click on it has to be passed on to the box. The
        // mouse events are sent to the label for that reason.
        auto *label = box.findChild<ClickableLabel *>();
        QVERIFY(label);
        QCOMPARE(box.text(), QStringLiteral("Keep the original files"));
        QVERIFY(box.wordWrap());
        QSignalSpy toggled(&box, &QAbstractButton::toggled);

        QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
        QVERIFY(box.isChecked());
        // The right button toggles as well, so this second click clears the box again and makes it
        // two toggles in all.
        QTest::mouseClick(label, Qt::RightButton, {}, label->rect().center());
        QVERIFY(!box.isChecked());
        QCOMPARE(toggled.size(), 2);
    }

    void checkBoxHeightFollowsLines()
    {
        const QString text = QStringLiteral("Apply these settings to every file of the list, "
                                            "including the ones added later during this session");
        QWidget host;
        auto *layout = new QVBoxLayout(&host);
        auto *box = new CheckBoxWordWrap(text);
        layout->addWidget(box);
        layout->addStretch();
        host.resize(700, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The reference height with 700 pixels of width; the same text must need more once the
        // width is 140.
        const int wide = box->sizeHint().height();

        host.resize(140, 300);
        QCoreApplication::processEvents();
        // The new hint may arrive only after further layout events, so the check is repeated while
        // the event loop runs.
        QTRY_VERIFY(box->sizeHint().height() > wide);
        const int lineHeight = QFontMetrics(box->font()).height();
        // Three lines as a lower limit keeps the test independent of the exact font, which decides
        // where the text wraps.
        QVERIFY2(box->sizeHint().height() >= 3 * lineHeight, qPrintable(QString::number(box->sizeHint().height())));
        // A larger hint is not enough: the layout must really give the box that height, here with
        // one pixel of slack.
        QVERIFY(box->height() >= box->sizeHint().height() - 1);
    }

    void trianglePopupPlacement_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QRect>("expected");

        // Content 200 x 100 on a 1920 x 1080 area: the body sits above the anchor.
        QTest::newRow("centred") << QPoint(500, 400) << QRect(QPoint(400, 290), QPoint(599, 399));
        // Centring would give left = 5 - 100 = -95. The tip stays 12 pixels from the popup's left
        // side instead, so the popup starts at -7, partly outside the area.
        QTest::newRow("left-edge-pointer-kept-clear") << QPoint(5, 400) << QRect(QPoint(-7, 290), QPoint(192, 399));
        // Centring would start at -40. The popup is held 10 pixels inside the area, which leaves
        // the tip 50 pixels from its left side.
        QTest::newRow("left-edge") << QPoint(60, 400) << QRect(QPoint(10, 290), QPoint(209, 399));
        // The mirror case: the last column of the area is 1919, and the popup ends 10 pixels
        // before it at 1909.
        QTest::newRow("right-edge") << QPoint(1880, 400) << QRect(QPoint(1710, 290), QPoint(1909, 399));
        // Ending at 1909 would leave the anchor outside the popup, so it moves right until column
        // 1915 is covered, past the area's edge.
        QTest::newRow("right-edge-pointer-kept-clear") << QPoint(1915, 400)
                                                       << QRect(QPoint(1722, 290), QPoint(1921, 399));
    }

    void trianglePopupPlacement()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QRect, expected);
        // The area is passed in, so the expected rectangles do not depend on the real screen. Each
        // is 110 high, 100 of content and 10 of pointer, and ends one row above the anchor.
        TrianglePopupWidget popup(anchor, QSize(200, 100), QRect(0, 0, 1920, 1080));
        QCOMPARE(popup.geometry(), expected);
    }

    void trianglePopupPaintsBodyAndPointer()
    {
        const QPoint anchor(300, 300);
        TrianglePopupWidget popup(anchor, QSize(120, 60), QRect(0, 0, 800, 600));
        popup.setBackgroundColor(QColor(0, 0, 255));
        const QImage img = popup.grab().toImage();
        QCOMPARE(img.size(), QSize(120, 70));
        // The anchor in the popup's own coordinates. The popup starts at (240, 230), so the tip is
        // (60, 70), one row below the last image row, 69.
        const QPoint tip = anchor - popup.geometry().topLeft();
        QCOMPARE(tip, QPoint(60, 70));
        QCOMPARE(img.pixelColor(60, 30), QColor(0, 0, 255));      // body
        QCOMPARE(img.pixelColor(60, 63), QColor(0, 0, 255));      // pointer, just under the body
        QCOMPARE(img.pixelColor(5, 66).alpha(), 0);               // beside the pointer
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);                // rounded corner
    }
};

QTEST_MAIN(TestInputs)
#include "tst_inputs.moc"
