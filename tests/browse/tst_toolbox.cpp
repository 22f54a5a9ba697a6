// The collapsible section: header spacing and margins by switch, the switch's signal and tool tip,
// clicks on the header, and the arrow picture by device pixel ratio.
#include "browse/QToolBoxWidget.h"
#include "tests/common/FailOnWarnings.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Gathers the inner widgets of a box so a test can inspect them directly. The pointers are
// borrowed: the box keeps ownership, so a Parts must not be used after its box is gone. The
// pointers follow later changes, but leading is a number copied once at construction.
struct Parts {
    explicit Parts(QToolBoxWidget *box)
    {
        header = box->findChild<QPushButton *>(QStringLiteral("closureButn"));
        toggle = box->findChild<QCheckBox *>(QStringLiteral("onoffChckButn"));
        content = box->findChild<QWidget *>(QStringLiteral("widgetContent"));
        contentLayout = box->findChild<QVBoxLayout *>(QStringLiteral("verticalLayoutContent"));
        // The arrow, title and leading spacer are found by position in the header row: item 0 is
        // the spacer, item 1 the arrow and item 3 the title. Adding or reordering items in that
        // row means updating these indexes.
        auto *row = qobject_cast<QHBoxLayout *>(header->layout());
        arrow = qobject_cast<QLabel *>(row->itemAt(1)->widget());
        title = qobject_cast<QLabel *>(row->itemAt(3)->widget());
        leading = row->itemAt(0)->spacerItem()->sizeHint().width();
    }
    QPushButton *header = nullptr;
    QCheckBox *toggle = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *contentLayout = nullptr;
    QLabel *arrow = nullptr;
    QLabel *title = nullptr;
    int leading = -1;
};

// Both sides of a comparison go through the same conversion to ARGB32, so a difference in storage
// format cannot make equal pictures compare as unequal.
QImage arrowImage(const QLabel *label)
{
    return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// QTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test builds its own box, so no widget state carries over between
// tests or rows.
class TestToolBox : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void layoutFollowsTheSwitch_data()
    {
        QTest::addColumn<int>("hasSwitch");
        QTest::addColumn<int>("leading");
        QTest::addColumn<int>("leftMargin");
        QTest::newRow("switchless") << 0 << 2 << 0;
        QTest::newRow("with-switch") << 1 << 10 << 6;
    }
    void layoutFollowsTheSwitch()
    {
        QFETCH(int, hasSwitch);
        QFETCH(int, leading);
        QFETCH(int, leftMargin);

        // The box is a child of top and is destroyed with it. Showing top matters because
        // isVisible() is true only when the ancestors are shown too.
        QWidget top;
        auto *box = new QToolBoxWidget(&top, hasSwitch);
        auto *child = new QLabel(QStringLiteral("inner"));
        box->setContent(QStringLiteral("Resize"), child, true);
        top.show();
        Parts p(box);
        QCOMPARE(p.leading, leading);
        QCOMPARE(p.contentLayout->contentsMargins(), QMargins(leftMargin, 0, 0, 0));
        QCOMPARE(p.toggle->isVisible(), hasSwitch != 0);
        QCOMPARE(p.title->text(), QStringLiteral("Resize"));
        // The label was created without a parent, so this proves that setContent moved it under
        // the content widget.
        QCOMPARE(child->parentWidget(), p.content);
        QVERIFY(child->isVisible());
        // A new switch starts off and has no tool tip yet; the setSwitchState test covers the text
        // that appears once a state is set.
        QCOMPARE(p.toggle->checkState(), Qt::Unchecked);
        QVERIFY(p.toggle->toolTip().isEmpty());

        // Runs for both rows, so a box built without a switch must also be able to show one later.
        box->setSwitchVisible(false);
        QVERIFY(!p.toggle->isVisible());
        box->setSwitchVisible(true);
        QVERIFY(p.toggle->isVisible());
    }

    void setSwitchState_data()
    {
        QTest::addColumn<Qt::CheckState>("from");
        QTest::addColumn<Qt::CheckState>("to");
        QTest::addColumn<bool>("block");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<QString>("tip");
        QTest::newRow("blocked-off") << Qt::Checked << Qt::Unchecked << true << 0 << "Turn On";
        QTest::newRow("blocked-on") << Qt::Unchecked << Qt::Checked << true << 0 << "Turn Off";
        QTest::newRow("unblocked-off") << Qt::Checked << Qt::Unchecked << false << 1 << "Turn On";
        // Setting the state the switch already has emits nothing even when unblocked, yet the tool
        // tip must still be right. The tip names what a click would do next, so an unchecked
        // switch reads "Turn On".
        QTest::newRow("unblocked-same") << Qt::Unchecked << Qt::Unchecked << false << 0 << "Turn On";
        QTest::newRow("unblocked-on") << Qt::Unchecked << Qt::Checked << false << 1 << "Turn Off";
    }
    void setSwitchState()
    {
        QFETCH(Qt::CheckState, from);
        QFETCH(Qt::CheckState, to);
        QFETCH(bool, block);
        QFETCH(int, emitted);
        QFETCH(QString, tip);

        QToolBoxWidget box(nullptr, 1);
        box.name = QStringLiteral("border");
        // The starting state is set with signals blocked and before the spy exists, so the spy
        // counts only what the second call emits.
        box.setSwitchState(from, true);
        QSignalSpy spy(&box, &QToolBoxWidget::statusChanged);
        box.setSwitchState(to, block);
        Parts p(&box);
        QCOMPARE(p.toggle->checkState(), to);
        QCOMPARE(p.toggle->toolTip(), tip);
        QCOMPARE(spy.size(), emitted);
        // The blocked rows and the unchanged row record no signal, and first() needs a non-empty
        // list.
        if (emitted)
            QCOMPARE(spy.first(), (QList<QVariant>{QStringLiteral("border"), int(to)}));
    }

    void clickingTheSwitchReportsItsState()
    {
        QToolBoxWidget box(nullptr, 1);
        box.name = QStringLiteral("resize");
        box.setContent(QStringLiteral("Resize"), new QLabel, false);
        box.show();
        // The window has to be on screen before simulated clicks are sent to its children.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        Parts p(&box);
        QSignalSpy spy(&box, &QToolBoxWidget::statusChanged);

        QTest::mouseClick(p.toggle, Qt::LeftButton, Qt::NoModifier, p.toggle->rect().center());
        QTest::mouseClick(p.toggle, Qt::LeftButton, Qt::NoModifier, p.toggle->rect().center());
        QCOMPARE(spy.size(), 2);
        // The second argument is the Qt::CheckState as an int: 2 is Checked and 0 is Unchecked.
        // Two clicks therefore give 2, then 0, and leave the switch off.
        QCOMPARE(spy.at(0), (QList<QVariant>{QStringLiteral("resize"), 2}));
        QCOMPARE(spy.at(1), (QList<QVariant>{QStringLiteral("resize"), 0}));
        QCOMPARE(p.toggle->toolTip(), QStringLiteral("Turn On"));
        // The switch never opens or closes the section.
        QVERIFY(!p.content->isVisible());

        // The switch is off at this point, so this call has to turn it on and report it, taking
        // the spy from 2 signals to 3.
        box.property_value_changed();
        QCOMPARE(p.toggle->checkState(), Qt::Checked);
        QCOMPARE(spy.size(), 3);
        QCOMPARE(p.toggle->toolTip(), QStringLiteral("Turn Off"));
    }

    void headerClicksToggleTheContent()
    {
        QToolBoxWidget box(nullptr, 0);
        box.setContent(QStringLiteral("Presets"), new QLabel(QStringLiteral("x")), false);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        Parts p(&box);
        QSignalSpy spy(&box, &QToolBoxWidget::statusChanged);
        // Taken while the section is closed, as the reference for the arrow after one click (must
        // differ) and after a second click (must match again).
        const QImage collapsed = arrowImage(p.arrow);
        QVERIFY(!p.content->isVisible());

        // A click on the title inside the header reaches the header button.
        QTest::mouseClick(p.header, Qt::LeftButton, Qt::NoModifier, p.title->geometry().center());
        QVERIFY(p.content->isVisible());
        const QImage expanded = arrowImage(p.arrow);
        QVERIFY(expanded != collapsed);
        QTest::mouseClick(p.header, Qt::LeftButton);
        QVERIFY(!p.content->isVisible());
        QCOMPARE(arrowImage(p.arrow), collapsed);

        // With the flag off, header clicks are tried on a closed section and then on an open one,
        // so neither direction of the toggle can slip through.
        box.setCollapsible(false);
        QVERIFY(!p.arrow->isVisible());
        QTest::mouseClick(p.header, Qt::LeftButton);
        QVERIFY(!p.content->isVisible());
        // setContent decides whatever the flag says.
        box.setContent(QStringLiteral("Presets"), nullptr, true);
        QVERIFY(p.content->isVisible());
        QTest::mouseClick(p.header, Qt::LeftButton);
        QVERIFY(p.content->isVisible());
        // Turning the flag back on brings the arrow back without changing the open state, so the
        // next click closes the section.
        box.setCollapsible(true);
        QVERIFY(p.arrow->isVisible());
        QTest::mouseClick(p.header, Qt::LeftButton);
        QVERIFY(!p.content->isVisible());
        // Covers the whole sequence: header clicks, setContent and setCollapsible must not emit
        // statusChanged, which belongs to the switch.
        QCOMPARE(spy.size(), 0);
    }

    void nullContentStillSetsTheState()
    {
        QToolBoxWidget box(nullptr, 1);
        box.show();
        Parts p(&box);
        // Before any setContent call the section is already open, so the change to hidden below
        // comes from the false argument.
        QVERIFY(p.content->isVisible());
        // An unchanged count shows that a null child adds no item to the content layout.
        const int before = p.contentLayout->count();
        box.setContent(QStringLiteral("Options"), nullptr, false);
        QVERIFY(!p.content->isVisible());
        QCOMPARE(p.contentLayout->count(), before);
        // The expected picture is built for ratio 1.0, so the label must be showing its 1x arrow
        // for the images to match.
        QCOMPARE(arrowImage(p.arrow), QToolBoxWidget::arrowPixmap(QStringLiteral(":/rx/icon/Icon_ret.png"), 1.0)
                                          .toImage()
                                          .convertToFormat(QImage::Format_ARGB32));
        box.setContent(QStringLiteral("Options"), nullptr, true);
        QVERIFY(p.content->isVisible());
        QCOMPARE(arrowImage(p.arrow), QToolBoxWidget::arrowPixmap(QStringLiteral(":/rx/icon/Icon_ex.png"), 1.0)
                                          .toImage()
                                          .convertToFormat(QImage::Format_ARGB32));
    }

    void arrowPixmapByRatio_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<QSizeF>("drawn");
        QTest::newRow("collapsed-1x") << ":/rx/icon/Icon_ret.png" << 1.0 << QSize(9, 12) << QSizeF(9, 12);
        QTest::newRow("expanded-1x") << ":/rx/icon/Icon_ex.png" << 1.0 << QSize(9, 7) << QSizeF(9, 7);
        // The drawn size is the pixel size divided by the ratio: 14x18 at 2.0 draws as 7x9. That
        // is smaller than the 9x12 of the 1x row, so the two ratios need separate expectations,
        // while the expanded arrow draws as 9x7 at both.
        QTest::newRow("collapsed-2x") << ":/rx/icon/Icon_ret.png" << 2.0 << QSize(14, 18) << QSizeF(7, 9);
        QTest::newRow("expanded-2x") << ":/rx/icon/Icon_ex.png" << 2.0 << QSize(18, 14) << QSizeF(9, 7);
    }
    void arrowPixmapByRatio()
    {
        QFETCH(QString, path);
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixels);
        QFETCH(QSizeF, drawn);
        const QPixmap pm = QToolBoxWidget::arrowPixmap(path, ratio);
        QCOMPARE(pm.size(), pixels);
        // Depends on the ratio stored in the pixmap: a pixmap with the right pixels but a ratio
        // left at 1.0 would pass the size check above and fail here in the 2x rows.
        QCOMPARE(pm.deviceIndependentSize(), drawn);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestToolBox)
#include "tst_toolbox.moc"
