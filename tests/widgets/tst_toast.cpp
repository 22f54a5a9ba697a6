// Toast placement, size, fading timeline and ownership of its content.
#include "viewer/widgets/QToast.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>
#include <QTest>

namespace {

// Returns -1 if the widget has no opacity effect. Real opacities run from 0.0 to 1.0, so checks
// that wait for 1.0 or for more than 0.0 fail instead of passing by accident.
double opacityOf(QWidget *toast)
{
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(toast->graphicsEffect());
    return effect ? effect->opacity() : -1.0;
}

// Notes when a widget is hidden, even if it is deleted in the same event-loop turn.
class HideWatch : public QObject
{
public:
    // An event filter sees the hide event while it is being delivered, before a deferred delete
    // can run. Polling isVisible() could miss that moment.
    HideWatch(QWidget *w, const QElapsedTimer &clock) : clock(clock) { w->installEventFilter(this); }
    qint64 hiddenAt = -1;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Keeps the first hide only; -1 means none has been seen yet.
        if (e->type() == QEvent::Hide && hiddenAt < 0)
            hiddenAt = clock.elapsed();
        // Returning false lets the event go on to the widget, so watching does not change its
        // behaviour.
        return false;
    }

private:
    // A reference, not a copy, so the clock must outlive the watch.
    const QElapsedTimer &clock;
};

// deleteLater() only posts an event. This handles such events now, for all objects, so a test can
// check right away what was due for deletion.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Toasts are children of a page on the stack in most tests, so those still alive at the end of a
// test go with the page.
class TestToast : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }

    void showTextPlacesOverParent_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("usedX");
        QTest::addColumn<double>("usedY");

        QTest::newRow("centre") << 0.5 << 0.5 << 0.5 << 0.5;
        QTest::newRow("off-centre") << 0.3 << 0.75 << 0.3 << 0.75;
        // The fraction places the centre of the toast. At 1.0 the centre lies on the edge and half
        // of the toast hangs outside the page.
        QTest::newRow("below-bottom-clamps-to-edge") << 0.5 << 2.0 << 0.5 << 1.0;
        QTest::newRow("above-one-clamps-to-edge") << 1.5 << 0.0 << 1.0 << 0.0;
    }

    void showTextPlacesOverParent()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, usedX);
        QFETCH(double, usedY);

        QWidget page;
        // The odd sizes leave fractions, so the point where the position is cut to whole pixels
        // matters. For a toast 200 wide at 0.5, int(306.5 - 100) is 206.
        page.resize(613, 407);
        page.show();
        // A child counts as visible only while its parent is shown, so the page must be up before
        // the isVisible() check.
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QToast::showText(QStringLiteral("The current file cannot be opened."), 1000, x, y, &page);
        auto *toast = page.findChild<QToast *>();
        QVERIFY(toast);
        QVERIFY(!toast->isWindow());
        QVERIFY(toast->isVisible());
        QCOMPARE(toast->pos(), QPoint(int(page.width() * usedX - toast->width() * 0.5),
                                      int(page.height() * usedY - toast->height() * 0.5)));
    }

    void unsetPositionKeepsCurrentOne()
    {
        QWidget page;
        page.resize(400, 300);
        page.show();
        // Declared after the page, so it is destroyed first. In the other order the page would try
        // to delete an object on the stack.
        QToast toast(&page);
        toast.setContent(new QLabel(QStringLiteral("here")));
        toast.resize(80, 20);
        toast.move(7, 11);
        // One negative coordinate leaves the whole position alone. The valid y of 0.5 is not used
        // either; it would have given 300 * 0.5 - 10 = 140 instead of 11.
        toast.setPosition(-0.3, 0.5);
        toast.StartShowAnimation();
        QCOMPARE(toast.pos(), QPoint(7, 11));
    }

    void showTextWithoutParentIsToolWindow()
    {
        QToast::showText(QStringLiteral("Saved"), 500, 0.25, 0.5, nullptr);
        QToast *toast = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            // A failed cast sets toast back to null, so after a loop without a match the check
            // below fails properly.
            if ((toast = qobject_cast<QToast *>(w)))
                break;
        }
        QVERIFY(toast);
        // The raw pointer dangles once the toast has deleted itself, while the QPointer turns null
        // and can be waited on.
        QPointer<QToast> alive(toast);
        QVERIFY(toast->isWindow());
        QCOMPARE(toast->windowFlags() & (Qt::Tool | Qt::FramelessWindowHint), Qt::Tool | Qt::FramelessWindowHint);
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        QCOMPARE(toast->pos(), QPoint(int(screen.width() * 0.25 - toast->width() * 0.5),
                                      int(screen.height() * 0.5 - toast->height() * 0.5)));
        // The test never deletes this toast and it has no parent, so it has to remove itself once
        // its time is over.
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 6000);
    }

    void showTextSizesToText()
    {
        QWidget page;
        page.resize(400, 300);
        const QString text = QStringLiteral("One line of text");
        QToast::showText(text, 0, 0.5, 0.5, &page);
        auto *toast = page.findChild<QToast *>();
        QVERIFY(toast);
        // The default font at 13 pixels has to match the one the toast measures with, or the sizes
        // below differ.
        QFont font;
        font.setPixelSize(13);
        const QFontMetrics fm(font);
        // The huge rectangle leaves word wrap nothing to break, so the text is measured as a
        // single line.
        const QRect bounds = fm.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                             Qt::AlignCenter | Qt::TextWordWrap, text);
        // The room around the text is the width of one letter A plus 10 pixels across, and 10
        // pixels down.
        QCOMPARE(toast->size(), QSize(bounds.width() + fm.horizontalAdvance(QLatin1Char('A')) + 10,
                                      bounds.height() + 10));
        auto *label = toast->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), text);
    }

    // The timeline of one toast of 1000 ms: fade in over 200 ms, hold, fade out over 1000 ms.
    // Only the earliest moments are checked exactly (timers never fire early by more than a
    // few per cent); the latest are bounded loosely, for slow sanitizer builds.
    void fadeTimeline()
    {
        QWidget page;
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QElapsedTimer clock;
        // Started before showText(), so each measured time includes the whole phase and the lower
        // bounds hold.
        clock.start();
        QToast::showText(QStringLiteral("Hello"), 1000, 0.5, 0.5, &page);
        // The toast deletes itself during the test. The loop tests this pointer before reading the
        // opacity.
        QPointer<QToast> toast = page.findChild<QToast *>();
        QVERIFY(toast);
        QVERIFY(opacityOf(toast) < 0.5);
        HideWatch watch(toast, clock);

        qint64 opaqueAt = -1, fadingAt = -1;
        // Ends at the first hide, at deletion, or after 8 seconds so that a stuck toast fails the
        // test instead of hanging it.
        while (clock.elapsed() < 8000 && toast && watch.hiddenAt < 0) {
            const double o = opacityOf(toast);
            if (opaqueAt < 0 && o >= 1.0)
                opaqueAt = clock.elapsed();
            // Fading counts only after full opacity was seen; otherwise the fade-in, also below
            // 1.0, would be taken for it.
            if (opaqueAt >= 0 && fadingAt < 0 && o < 1.0)
                fadingAt = clock.elapsed();
            // Runs the event loop, without which the animation would not advance.
            QTest::qWait(5);
        }
        const qint64 hiddenAt = watch.hiddenAt;
        // A phase that was never seen leaves -1, which fails these bounds as well.
        QVERIFY2(opaqueAt >= 190, qPrintable(QString::number(opaqueAt)));
        // 940 is the 1000 ms duration less some tolerance, counted from the call. 1900 below adds
        // the 1000 ms fade-out in the same way.
        QVERIFY2(fadingAt >= 940, qPrintable(QString::number(fadingAt)));
        QVERIFY2(hiddenAt >= 1900, qPrintable(QString::number(hiddenAt)));
        QVERIFY2(opaqueAt < fadingAt && fadingAt < hiddenAt, "out of order");
        QTRY_VERIFY(toast.isNull());
    }

    void handBuiltToastStaysAndSurvivesHide()
    {
        QWidget page;
        page.resize(400, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QPointer<QToast> toast = new QToast(&page);
        toast->setContent(new QLabel(QStringLiteral("stays")));
        toast->StartShowAnimation();
        QTRY_COMPARE(opacityOf(toast), 1.0);
        // Waits on after full opacity to show that a toast without a set duration does not start
        // to leave.
        QTest::qWait(300);
        QVERIFY(toast->isVisible());
        toast->hide();
        // If hiding had scheduled a deletion it would happen here, so the next check proves that
        // none was pending.
        flushDeletes();
        QVERIFY(!toast.isNull());
        delete toast;
    }

    void plainShowStaysTransparent()
    {
        QWidget page;
        page.resize(400, 300);
        page.show();
        QToast toast(&page);
        toast.setContent(new QLabel(QStringLiteral("unseen")));
        toast.show();
        // Longer than the 200 ms fade-in, so a started fade would show. Only StartShowAnimation()
        // begins one.
        QTest::qWait(300);
        QVERIFY(toast.isVisible());
        QCOMPARE(opacityOf(&toast), 0.0);
    }

    void withoutFadeHidesAtOnce()
    {
        QWidget page;
        page.resize(400, 300);
        page.show();
        QPointer<QToast> toast = new QToast(&page);
        toast->setContent(new QLabel(QStringLiteral("quick")));
        toast->setFade(false);
        // Shorter than the 200 ms fade-in, so the toast may go before it is fully opaque. The last
        // check therefore asks for more than 0.0, not for 1.0.
        toast->setDuration(100);
        toast->StartShowAnimation();
        QTRY_VERIFY(!toast->isVisible());
        // No fade-out ran: the opacity was never lowered from what the fade-in reached.
        QVERIFY(opacityOf(toast) > 0.0);
        delete toast;
    }

    void contentOutlivesToastUntilNextTurn()
    {
        QPointer<QLabel> label = new QLabel(QStringLiteral("content"));
        auto *toast = new QToast;
        toast->setContent(label);
        QCOMPARE(label->parentWidget(), toast);
        // An ordinary child would die here with its parent. The toast instead lets go of the label
        // and leaves its deletion to the event loop, so code still using the label in this turn
        // keeps a valid object.
        delete toast;
        QVERIFY(!label.isNull());
        QVERIFY(!label->parent());
        flushDeletes();
        QVERIFY(label.isNull());
    }

    void replacedContentIsDeletedLater()
    {
        QToast toast;
        QPointer<QLabel> first = new QLabel(QStringLiteral("first"));
        auto *second = new QLabel(QStringLiteral("second"));
        toast.setContent(first);
        toast.setContent(nullptr);
        // Passing null changes nothing: the first label stays in place until a real replacement
        // comes.
        QCOMPARE(first->parentWidget(), &toast);
        toast.setContent(second);
        QVERIFY(!first->parent());
        flushDeletes();
        QVERIFY(first.isNull());
        QCOMPARE(second->parentWidget(), &toast);
        QVERIFY(toast.layout()->indexOf(second) >= 0);
        // The old label has to leave the layout too, not just lose its parent.
        QCOMPARE(toast.layout()->count(), 1);
    }
};

QTEST_MAIN(TestToast)
#include "tst_toast.moc"
