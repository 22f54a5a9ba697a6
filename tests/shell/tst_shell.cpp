// The shell's pure rules and small widgets: language table, frameless window hit test and
// margins, start page, web addresses, About box, and the compiled-in resources.
#include <QAbstractButton>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QPalette>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include "app/FramelessWindow.h"
#include "app/IQAboutBox.h"
#include "app/IQLanguageTable.h"
#include "app/IQStyleSheet.h"
#include "app/IQWebAddresses.h"
#include "app/IQWizardFrame.h"
#include "app/SingleInstanceAppPrivate.h"
#include "app/SingleInstanceApp.h"
#include "tests/common/FailOnWarnings.h"

using Hit = FramelessWindow::HitArea;

namespace {

// A frameless window with a title bar like the main window's, recording what it hands to the
// window system.
class TitledWindow : public FramelessWindow
{
public:
    // The title bar is 32 px high and the page takes the rest, 368 px at the initial 600 x 400.
    // The bar and its two labels are registered as caption parts; closeButton sits in the same bar
    // without being registered, so the tests can tell a caption child from an ordinary one.
    TitledWindow()
    {
        auto *central = new QWidget(this);
        auto *column = new QVBoxLayout(central);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        menuWidget = new QWidget(central);
        menuWidget->setFixedHeight(32);
        auto *row = new QHBoxLayout(menuWidget);
        row->setContentsMargins(6, 3, 6, 3);
        iconLabel = new QLabel(menuWidget);
        iconLabel->setFixedSize(24, 24);
        titleLabel = new QLabel(QStringLiteral("Title"), menuWidget);
        titleLabel->setFixedWidth(100);
        closeButton = new QPushButton(menuWidget);
        closeButton->setFixedWidth(32);
        row->addWidget(iconLabel);
        row->addWidget(titleLabel);
        row->addStretch();
        row->addWidget(closeButton);
        page = new QWidget(central);
        column->addWidget(menuWidget);
        column->addWidget(page, 1);
        setCentralWidget(central);
        addCaptionWidget(menuWidget);
        addCaptionChild(iconLabel);
        addCaptionChild(titleLabel);
        resize(600, 400);
    }

    // Gives a point of a child in window coordinates, the form that hitTest() and the mouse events
    // sent to the window handle both take. QPoint(-1, -1) stands for "no point given" and yields
    // the child's centre, so a caller cannot ask for that very point.
    QPoint at(QWidget *w, QPoint local = QPoint(-1, -1)) const
    {
        return w->mapTo(this, local == QPoint(-1, -1) ? w->rect().center() : local);
    }

    // Handed out by systemFrame(). It stays empty unless a test fills it, and an empty frame adds
    // nothing to the margins of a maximized window.
    QMargins frame;
    // Counts attempts to start a system move, including those the real system refuses.
    int moves = 0;
    QPoint moveStartedAt;
    QList<Qt::Edges> resizes;
    // Ask the real window system, which refuses here as it does without a window manager.
    bool realSystem = false;
    // All five widgets belong to the Qt parent chain under the central widget. Deleting menuWidget
    // therefore leaves the label and button pointers dangling.
    QWidget *menuWidget, *page;
    QLabel *iconLabel, *titleLabel;
    QPushButton *closeButton;

protected:
    QMargins systemFrame() const override { return frame; }
    // The attempt and the window's position are recorded before anything else happens, so
    // moveStartedAt is the place where the window stood at handover. The result tells the base
    // class whether the system took the move: true by default, the system's own answer with
    // realSystem set.
    bool beginSystemMove() override
    {
        ++moves;
        moveStartedAt = pos();
        return realSystem ? FramelessWindow::beginSystemMove() : true;
    }
    // Works like beginSystemMove(): the edges are recorded first, then either success is claimed
    // or the real system is asked.
    bool beginSystemResize(Qt::Edges edges) override
    {
        resizes << edges;
        return realSystem ? FramelessWindow::beginSystemResize(edges) : true;
    }
};

// The expected addresses are built from the class's own base, so the tests pin down which base is
// chosen and which path follows it, not the host itself.
QString B() { return IQWebAddresses::defaultBaseUrl(); }
// Puts the language code in the place of %1 in the pattern, for example P("de") for the German
// pages.
QString P(const QString &code) { return IQWebAddresses::languageBaseUrlPattern().arg(code); }

} // namespace

// Each private slot is a test that QTest runs by itself; a slot ending in _data supplies the rows
// for the slot of the same name. Application-wide state, such as the default locale, installed
// translators and the style sheet, is shared by them all, so a test that changes it puts it back.
class TestShell : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before every test and again before every data row.
    void init() { failOnUnexpectedWarnings(); }
    // Runs once before the first test. aboutPartsAndNotice() expects this version in the version
    // part.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("1.6.0.138")); }

    void languageTable_data();
    void languageTable();
    void languageTableOrderAndCopies();

    void borderHitTest_data();
    void borderHitTest();
    void maximizedFrameMargins_data();
    void maximizedFrameMargins();
    void borderWidthFloor();
    void captionHitTest();
    void pressesGoToTheWindowSystem();
    void doubleClickOnTheCaption();
    void dragsWithoutTheWindowSystem_data();
    void dragsWithoutTheWindowSystem();
    void maximizedMarginsComeAndGo();

    void startPage();

    void webAddresses_data();
    void webAddresses();
    void webAddressesFollowDefaultLocale();

    void aboutText_data();
    void aboutText();
    void aboutPartsAndNotice();
    void aboutBox();

    void guardKey_data();
    void guardKey();

    void resourcePictures_data();
    void resourcePictures();
    void styleSheet();
    void translations_data();
    void translations();
};

// An empty code marks a language that must be missing from the table; its native name then falls
// back to "English". The other rows are the full table, 16 languages.
void TestShell::languageTable_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("arabic") << int(QLocale::Arabic) << "ar" << QString::fromUtf8("العربية");
    // The code is not always the plain two-letter language code: Chinese stands under "zh-tw".
    QTest::newRow("chinese") << int(QLocale::Chinese) << "zh-tw" << QString::fromUtf8("中文");
    QTest::newRow("danish") << int(QLocale::Danish) << "da" << "Dansk";
    QTest::newRow("dutch") << int(QLocale::Dutch) << "nl" << "Nederlands";
    QTest::newRow("english") << int(QLocale::English) << "en" << "English";
    QTest::newRow("french") << int(QLocale::French) << "fr" << QString::fromUtf8("Français");
    QTest::newRow("german") << int(QLocale::German) << "de" << "Deutsch";
    QTest::newRow("greek") << int(QLocale::Greek) << "el" << QString::fromUtf8("Ελληνικά");
    QTest::newRow("italian") << int(QLocale::Italian) << "it" << "Italiano";
    QTest::newRow("japanese") << int(QLocale::Japanese) << "ja" << QString::fromUtf8("日本語");
    QTest::newRow("norwegian") << int(QLocale::NorwegianBokmal) << "no" << "Norsk";
    QTest::newRow("portuguese") << int(QLocale::Portuguese) << "pt" << QString::fromUtf8("Português");
    QTest::newRow("russian") << int(QLocale::Russian) << "ru" << QString::fromUtf8("Русский");
    QTest::newRow("spanish") << int(QLocale::Spanish) << "es" << QString::fromUtf8("Español");
    QTest::newRow("swedish") << int(QLocale::Swedish) << "sv" << "Svenska";
    QTest::newRow("turkish") << int(QLocale::Turkish) << "tr" << QString::fromUtf8("Türkçe");
    QTest::newRow("korean-not-listed") << int(QLocale::Korean) << QString() << "English";
}

void TestShell::languageTable()
{
    QFETCH(int, language);
    QFETCH(QString, code);
    QFETCH(QString, name);
    // The leading :: is needed because inside this class the plain name means the test slot, not
    // the free function.
    const IQLanguageTable table = ::languageTable();
    // Presence is checked apart from the value, since looking up a missing key just gives an empty
    // string.
    QCOMPARE(table.contains(quint16(language)), !code.isEmpty());
    QCOMPARE(table.value(quint16(language)), code);
    QCOMPARE(languageNativeName(QLocale::Language(language)), name);
    // The stored form of a language is Qt 6's number.
    if (language == QLocale::Swedish)
        QCOMPARE(language, 275);
}

// Each call must give an independent table: one entry is removed from the first copy and another
// is changed, and the second copy has to show neither. The keys run from Arabic to Turkish in
// numeric order.
void TestShell::languageTableOrderAndCopies()
{
    IQLanguageTable first = ::languageTable();
    const IQLanguageTable second = ::languageTable();
    QCOMPARE(first.size(), 16);
    QCOMPARE(first.firstKey(), quint16(QLocale::Arabic));
    QCOMPARE(first.lastKey(), quint16(QLocale::Turkish));
    QVERIFY(std::is_sorted(first.keyBegin(), first.keyEnd()));
    first.remove(quint16(QLocale::German));
    first[quint16(QLocale::English)] = QStringLiteral("xx");
    QCOMPARE(second.size(), 16);
    QCOMPARE(second.value(quint16(QLocale::English)), QStringLiteral("en"));
    QCOMPARE(productTitle(), QStringLiteral("Tarvelo AVIF"));
}

// With a band of 8 px the left band covers x 100 to 107, the right one x 492 to 499, the top one y
// 100 to 107 and the bottom one y 392 to 399. A point in two bands is a corner.
void TestShell::borderHitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("widthFixed");
    QTest::addColumn<bool>("heightFixed");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<int>("hit");
    // Window at (100, 100), 400 x 300: right edge x = 500 and bottom y = 400 are outside.
    QTest::newRow("bottom-left-3-inside") << QPoint(103, 397) << false << false << true << int(Hit::HitBottomLeft);
    QTest::newRow("left") << QPoint(100, 250) << false << false << true << int(Hit::HitLeft);
    // 108 - 100 is 8, the first distance no longer inside the band.
    QTest::newRow("left-band-end") << QPoint(108, 250) << false << false << true << int(Hit::HitNone);
    QTest::newRow("right-last-pixel") << QPoint(499, 250) << false << false << true << int(Hit::HitRight);
    QTest::newRow("right-outside") << QPoint(500, 250) << false << false << true << int(Hit::HitNone);
    QTest::newRow("top") << QPoint(300, 107) << false << false << true << int(Hit::HitTop);
    QTest::newRow("bottom") << QPoint(300, 392) << false << false << true << int(Hit::HitBottom);
    QTest::newRow("top-left") << QPoint(100, 100) << false << false << true << int(Hit::HitTopLeft);
    QTest::newRow("top-right") << QPoint(495, 104) << false << false << true << int(Hit::HitTopRight);
    QTest::newRow("bottom-right") << QPoint(499, 399) << false << false << true << int(Hit::HitBottomRight);
    QTest::newRow("centre") << QPoint(300, 250) << false << false << true << int(Hit::HitNone);
    QTest::newRow("fixed-width-left") << QPoint(102, 250) << true << false << true << int(Hit::HitNone);
    // The point lies in the left and the bottom band. A fixed width takes the left one away, so
    // the corner turns into a plain bottom edge instead of nothing.
    QTest::newRow("fixed-width-corner-is-bottom") << QPoint(103, 397) << true << false << true << int(Hit::HitBottom);
    QTest::newRow("fixed-width-top") << QPoint(300, 101) << true << false << true << int(Hit::HitTop);
    // The mirror case: a fixed height removes the bottom band and leaves the left edge.
    QTest::newRow("fixed-height-corner-is-left") << QPoint(103, 397) << false << true << true << int(Hit::HitLeft);
    QTest::newRow("fixed-height-bottom") << QPoint(300, 397) << false << true << true << int(Hit::HitNone);
    // A window that cannot be resized has no bands at all, even where a corner would be.
    QTest::newRow("not-resizable") << QPoint(103, 397) << false << false << false << int(Hit::HitNone);
}

void TestShell::borderHitTest()
{
    QFETCH(QPoint, point);
    QFETCH(bool, widthFixed);
    QFETCH(bool, heightFixed);
    QFETCH(bool, resizable);
    QFETCH(int, hit);
    // The function is static and works on plain numbers, so no window has to exist. The 8 is the
    // band width the rows are computed for.
    QCOMPARE(FramelessWindow::borderHitTest(QRect(100, 100, 400, 300), point, 8, resizable, widthFixed, heightFixed),
             hit);
}

// The frame has negative left and top values because it reaches out from the client area that way.
// The result turns the left one positive, uses the bottom value for the top as well, and divides
// by the pixel ratio to get logical pixels.
void TestShell::maximizedFrameMargins_data()
{
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QMargins>("margins");
    // The top value of 31 plays no part in the result: the top margin is 8, the same as the bottom
    // one.
    QTest::newRow("ratio-1-top-takes-bottom") << QMargins(-8, -31, 8, 8) << 1.0 << QMargins(8, 8, 8, 8);
    // 8 / 1.5 is 5.33, which becomes 5 on each side.
    QTest::newRow("ratio-1.5") << QMargins(-8, -31, 8, 8) << 1.5 << QMargins(5, 5, 5, 5);
    // 9 / 2 is 4.5, and each side comes out as 5.
    QTest::newRow("ratio-2-rounds-half-down") << QMargins(-9, -38, 9, 9) << 2.0 << QMargins(5, 5, 5, 5);
    // Left 4, right 6 and bottom 10 keep their own sizes; the top takes the 10 of the bottom
    // instead of its own 20.
    QTest::newRow("uneven") << QMargins(-4, -20, 6, 10) << 1.0 << QMargins(4, 10, 6, 10);
    QTest::newRow("no-frame") << QMargins() << 1.0 << QMargins();
}

void TestShell::maximizedFrameMargins()
{
    QFETCH(QMargins, frame);
    QFETCH(qreal, ratio);
    QFETCH(QMargins, margins);
    QCOMPARE(FramelessWindow::maximizedFrameMargins(frame, ratio), margins);
}

// The band starts at 8 px, and zero or negative widths are raised to 1, so a resizable window
// keeps an edge that can be caught.
void TestShell::borderWidthFloor()
{
    FramelessWindow w;
    QCOMPARE(w.borderWidth(), 8);
    for (int width : {0, -5}) {
        w.setBorderWidth(width);
        QCOMPARE(w.borderWidth(), 1);
    }
    w.setBorderWidth(12);
    QCOMPARE(w.borderWidth(), 12);
    QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    // The maximize hint follows the resizable setting; the double-click on the caption obeys the
    // same setting.
    w.setResizable(false);
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
}

// The window is shown first because the layouts place the children only then, and at() reads their
// real positions.
void TestShell::captionHitTest()
{
    TitledWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.hitTest(w.at(w.titleLabel)), int(Hit::HitCaption));
    QCOMPARE(w.hitTest(w.at(w.iconLabel)), int(Hit::HitCaption));
    // The button lies inside the caption widget but was not registered, so its clicks stay its
    // own.
    QCOMPARE(w.hitTest(w.at(w.closeButton)), int(Hit::HitNone));
    // Free space between the title and the button.
    QCOMPARE(w.hitTest(w.at(w.menuWidget, QPoint(300, 16))), int(Hit::HitCaption));
    QCOMPARE(w.hitTest(w.at(w.page)), int(Hit::HitNone));
    // The resize band wins over the caption at the window's top edge.
    QCOMPARE(w.hitTest(QPoint(300, 2)), int(Hit::HitTop));
    // In a window of 600 x 400 this point is 2 px from the left edge and 2 px from the bottom one,
    // inside both bands.
    QCOMPARE(w.hitTest(QPoint(2, 398)), int(Hit::HitBottomLeft));

    // A fixed width leaves top and bottom only.
    w.setFixedWidth(w.width());
    // The left band is gone, and the page below the title bar is no caption, so nothing is hit.
    QCOMPARE(w.hitTest(QPoint(2, 200)), int(Hit::HitNone));
    QCOMPARE(w.hitTest(QPoint(2, 398)), int(Hit::HitBottom));

    // A destroyed caption widget is skipped.
    const QPoint title = w.at(w.titleLabel);
    // This destroys the labels and the button too. The title's position is taken beforehand
    // because titleLabel may not be used afterwards.
    delete w.menuWidget;
    QCOMPARE(w.hitTest(title), int(Hit::HitNone));
}

// The window claims here that the system accepts every move and resize, so the test sees what is
// handed over and that the window does not go on dragging by itself.
void TestShell::pressesGoToTheWindowSystem()
{
    TitledWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Events go to the window handle, not to a widget, so they take the usual way through the
    // window and their positions are window coordinates.
    QWindow *window = w.windowHandle();
    QSignalSpy clicked(w.closeButton, &QPushButton::clicked);

    // A caption press becomes a move once the pointer leaves the drag distance.
    const int distance = QGuiApplication::styleHints()->startDragDistance();
    const QPoint title = w.at(w.titleLabel);
    const QRect before = w.geometry();
    // A press and release on the spot is a plain click and must not start a move.
    QTest::mousePress(window, Qt::LeftButton, {}, title);
    QTest::mouseRelease(window, Qt::LeftButton, {}, title);
    QCOMPARE(w.moves, 0);
    QTest::mousePress(window, Qt::LeftButton, {}, title);
    // One pixel short of the drag distance still counts as holding still.
    QTest::mouseMove(window, title + QPoint(distance - 1, 0));
    QCOMPARE(w.moves, 0);
    // This step reaches the distance and starts the move; the next one goes 5 px further and must
    // not start a second.
    QTest::mouseMove(window, title + QPoint(distance, 0));
    QTest::mouseMove(window, title + QPoint(distance + 5, 0));
    QTest::mouseRelease(window, Qt::LeftButton, {}, title + QPoint(distance + 5, 0));
    QCOMPARE(w.moves, 1);
    // The system takes the move from the pointer's place: the window has come the way the pointer
    // went before it, and the system moves it on from there, not we.
    QCOMPARE(w.moveStartedAt, before.topLeft() + QPoint(distance, 0));
    // The window has moved by the drag distance alone. The last 5 px are missing because the
    // system is taken to be in charge from the handover on.
    QCOMPARE(w.geometry(), before.translated(distance, 0));

    QTest::mouseClick(window, Qt::LeftButton, {}, w.at(w.closeButton));
    QCOMPARE(w.moves, 1);
    QCOMPARE(clicked.count(), 1);

    // At 598, 398 the press is in the right and the bottom band. A resize is handed over at the
    // press itself, without waiting for the drag distance as a move does.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(w.width() - 2, w.height() - 2));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(w.width() - 2, w.height() - 2));
    QCOMPARE(w.resizes, QList<Qt::Edges>{Qt::BottomEdge | Qt::RightEdge});

    // Other buttons than the left one are left to the widgets.
    QTest::mousePress(window, Qt::RightButton, {}, w.at(w.titleLabel));
    QTest::mouseRelease(window, Qt::RightButton, {}, w.at(w.titleLabel));
    QCOMPARE(w.moves, 1);
}

void TestShell::doubleClickOnTheCaption()
{
    TitledWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWindow *window = w.windowHandle();
    // Kept so that restoring can be checked for the same place and size, not only for the state.
    const QRect normal = w.geometry();

    QTest::mouseDClick(window, Qt::LeftButton, {}, w.at(w.titleLabel));
    // The window state may change only after the event loop has run, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(w.isMaximized());
    // Neither press handed a move to the system, which would still run while the state changes.
    QTest::mouseDClick(window, Qt::LeftButton, {}, w.at(w.titleLabel));
    QTRY_VERIFY(!w.isMaximized());
    QCOMPARE(w.moves, 0);
    QTRY_COMPARE(w.geometry(), normal);

    // A button of the title bar keeps its own double-click.
    QTest::mouseDClick(window, Qt::LeftButton, {}, w.at(w.closeButton));
    QVERIFY(!w.isMaximized());
    // Without the right to resize, a double-click on the caption leaves the window as it is.
    w.setResizable(false);
    QTest::mouseDClick(window, Qt::LeftButton, {}, w.at(w.titleLabel));
    QVERIFY(!w.isMaximized());
}

// A QRect serves here as four plain offsets, so negative widths and heights are meant. Edges
// follow only their own direction: dragging the left edge by (-30, 5) moves x by -30, adds 30 to
// the width and drops the 5.
void TestShell::dragsWithoutTheWindowSystem_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("change"); // added to the window's x, y, width and height
    // The window ends the full 60 and 40 px away, so the stretch travelled before the drag
    // distance was reached is not lost.
    QTest::newRow("caption-moves") << "title" << QPoint(60, 40) << QRect(60, 40, 0, 0);
    // The pointer stays within the drag distance, and the default QRect has zero for all four
    // offsets, so nothing may change.
    QTest::newRow("caption-within-drag-distance") << "title" << QPoint(2, 1) << QRect();
    QTest::newRow("right-edge") << "right" << QPoint(50, 10) << QRect(0, 0, 50, 0);
    QTest::newRow("left-edge") << "left" << QPoint(-30, 5) << QRect(-30, 0, 30, 0);
    // The top-left corner moves inwards by 20 and 25, and the size shrinks by the same amounts,
    // which holds the bottom-right corner in place.
    QTest::newRow("top-left") << "top-left" << QPoint(20, 25) << QRect(20, 25, -20, -25);
    QTest::newRow("bottom-right") << "bottom-right" << QPoint(-40, 30) << QRect(0, 0, -40, 30);
    // The window's minimum is 300 x 200; the opposite edge stays where it was.
    QTest::newRow("left-stops-at-minimum") << "left" << QPoint(450, 0) << QRect(300, 0, -300, 0);
    // The size can fall from 600 x 400 to 300 x 200 only, so 300 and 200 of the 500 px take effect
    // and the top-left corner does not move.
    QTest::newRow("bottom-right-stops-at-minimum") << "bottom-right" << QPoint(-500, -500) << QRect(0, 0, -300, -200);
}

void TestShell::dragsWithoutTheWindowSystem()
{
    QFETCH(QString, from);
    QFETCH(QPoint, drag);
    QFETCH(QRect, change);
    TitledWindow w;
    // Attempts are now passed to the real system. Its refusal makes the window carry out the drag
    // itself, which is what these rows check.
    w.realSystem = true;
    w.setMinimumSize(300, 200);
    w.move(200, 150);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWindow *window = w.windowHandle();
    // The expected result is built on the geometry found after showing, so it holds even if the
    // window was not placed exactly where asked.
    const QRect start = w.geometry();
    // The edge points lie 1 or 2 px inside the window, well within the band of 8.
    const QPoint local = from == "title"      ? w.at(w.titleLabel)
                         : from == "right"    ? QPoint(w.width() - 2, w.height() / 2)
                         : from == "left"     ? QPoint(1, w.height() / 2)
                         : from == "top-left" ? QPoint(1, 1)
                                              : QPoint(w.width() - 2, w.height() - 2);
    // The pointer moves on the screen, the window under it, and the pointer may be outside the
    // window until the window catches up: the grab of the press sends it the events all the same.
    const QPoint pressed = window->mapToGlobal(local);
    // The local position is worked out anew for every event from the window's current place, while
    // the global one is fixed by the caller. Fixed local points would drift along with a window
    // that moves or grows from its left or top edge.
    const auto send = [window](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, window->mapFromGlobal(QPointF(global)), QPointF(global), button, buttons, {});
        QCoreApplication::sendEvent(window, &event);
    };
    QTest::mousePress(window, Qt::LeftButton, {}, local);
    // The drag comes in four quarters, for (60, 40) at (15, 10), (30, 20), (45, 30) and (60, 40).
    // Multiplying before dividing makes the last step land exactly on the full distance, even
    // where the quarters are rounded.
    for (int step = 1; step <= 4; ++step)
        send(QEvent::MouseMove, pressed + drag * step / 4, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, pressed + drag, Qt::LeftButton, Qt::NoButton);
    // One drag may ask the system once at most; a refusal is not tried again with each pointer
    // move. The row within the drag distance does not ask at all.
    QVERIFY(w.moves + w.resizes.size() <= 1);

    const QRect expected(start.x() + change.x(), start.y() + change.y(), start.width() + change.width(),
                         start.height() + change.height());
    QTRY_COMPARE(w.geometry(), expected);
    // Later moves without the button do nothing.
    send(QEvent::MouseMove, pressed + drag + QPoint(30, 30), Qt::NoButton, Qt::NoButton);
    QCOMPARE(w.geometry(), expected);
}

// While maximized, the frame's overhang is added to the margins really in force, but callers go on
// seeing the margins they set. The frame of (-8, -31, 8, 8) gives 8 px on each side.
void TestShell::maximizedMarginsComeAndGo()
{
    TitledWindow w;
    w.frame = QMargins(-8, -31, 8, 8);
    w.setContentsMargins(1, 2, 3, 4);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The cast selects QWidget's own contentsMargins(), which reports what the layout really uses.
    // Called on w directly, the class's own version answers with the caller's margins.
    const auto baseMargins = [&w] { return static_cast<QWidget &>(w).contentsMargins(); };
    QCOMPARE(baseMargins(), QMargins(1, 2, 3, 4));

    w.showMaximized();
    QTRY_VERIFY(w.isMaximized());
    // The set margins 1, 2, 3, 4 plus 8 on each side.
    QCOMPARE(baseMargins(), QMargins(9, 10, 11, 12));
    QCOMPARE(w.contentsMargins(), QMargins(1, 2, 3, 4));
    int l = 0, t = 0, r = 0, b = 0;
    // The overload with four pointers has to agree with the one that returns QMargins.
    w.contentsMargins(&l, &t, &r, &b);
    QCOMPARE(QMargins(l, t, r, b), QMargins(1, 2, 3, 4));
    // The class's own contents rectangle leaves the frame out as well: its corner is (1, 2), while
    // QWidget's is (9, 10).
    QCOMPARE(w.contentsRect().topLeft(), static_cast<QWidget &>(w).contentsRect().topLeft() - QPoint(8, 8));
    // Margins set while maximised keep the frame on top.
    w.setContentsMargins(QMargins(2, 2, 2, 2));
    // 2 + 8 is 10: the new margins replace the caller's earlier ones, and the frame is added once,
    // not on top of the old sum.
    QCOMPARE(baseMargins(), QMargins(10, 10, 10, 10));

    w.showNormal();
    QTRY_VERIFY(!w.isMaximized());
    // Going back to normal takes off the frame and leaves the margins last set, not those from
    // before maximizing.
    QCOMPARE(baseMargins(), QMargins(2, 2, 2, 2));
    QCOMPARE(w.contentsMargins(), QMargins(2, 2, 2, 2));
}

void TestShell::startPage()
{
    {
        // Without a translator the labels show their text ids. This page lives in a block of its
        // own, so it is gone before the translator comes in.
        IQWizardFrame page;
        QCOMPARE(page.findChild<QPushButton *>("importButn")->text(), QStringLiteral("Import"));
        QCOMPARE(page.findChild<QLabel *>("orLabel")->text(), QStringLiteral("IDS_OR"));
        QCOMPARE(page.findChild<QLabel *>("dragLabel")->text(), QStringLiteral("IDS_DARGDROP"));
        QSignalSpy spy(&page, &IQWizardFrame::importFiles);
        page.show();
        // The button is clicked directly, and the page has to pass that on as exactly one
        // importFiles signal.
        QTest::mouseClick(page.findChild<QPushButton *>("importButn"), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
    }
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/qm/language_en")));
    QCoreApplication::installTranslator(&english);
    // A second page is built after the translator is installed, so that its texts are looked up in
    // English from the start.
    IQWizardFrame page;
    QCOMPARE(page.findChild<QPushButton *>("importButn")->text(), QStringLiteral("Import"));
    QCOMPARE(page.findChild<QLabel *>("orLabel")->text(), QStringLiteral("Or"));
    QCOMPARE(page.findChild<QLabel *>("dragLabel")->text(), QStringLiteral("Drag your photos here"));
    QCoreApplication::removeTranslator(&english);
}

// English has no language part and uses the plain base, as does a language outside the table. The
// others take the pattern with the table's code, so Chinese goes to "zh-tw".
void TestShell::webAddresses_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("faq");
    QTest::addColumn<QString>("support");
    QTest::addColumn<QString>("home");
    QTest::newRow("english") << int(QLocale::English) << B() + "avif/guide" << B() + "faq/avif" << B() + "support"
                             << B() + "avif";
    QTest::newRow("german") << int(QLocale::German) << P("de") + "avif/guide" << P("de") + "faq/avif"
                            << P("de") + "support" << P("de") + "avif";
    QTest::newRow("chinese") << int(QLocale::Chinese) << P("zh-tw") + "avif/guide" << P("zh-tw") + "faq/avif"
                             << P("zh-tw") + "support" << P("zh-tw") + "avif";
    QTest::newRow("greek") << int(QLocale::Greek) << P("el") + "avif/guide" << P("el") + "faq/avif"
                           << P("el") + "support" << P("el") + "avif";
    QTest::newRow("korean-falls-back") << int(QLocale::Korean) << B() + "avif/guide" << B() + "faq/avif"
                                       << B() + "support" << B() + "avif";
    // A stored number that the table does not know must still give usable addresses, those of the
    // plain base.
    QTest::newRow("stored-outside-table") << 31 << B() + "avif/guide" << B() + "faq/avif" << B() + "support"
                                          << B() + "avif";
}

void TestShell::webAddresses()
{
    QFETCH(int, language);
    QFETCH(QString, guide);
    QFETCH(QString, faq);
    QFETCH(QString, support);
    QFETCH(QString, home);
    // The override wins over the system language.
    QLocale::setDefault(QLocale(QLocale::Japanese));
    IQWebAddresses addresses;
    addresses.setLanguageOverride(quint16(language));
    // The override is reported as it was set, even if the table lacks it; the fallback happens
    // only when the addresses are built.
    QCOMPARE(addresses.language(), language);
    QCOMPARE(addresses.guideUrl(), guide);
    QCOMPARE(addresses.faqUrl(), faq);
    QCOMPARE(addresses.supportUrl(), support);
    QCOMPARE(addresses.homePageUrl(), home);
    // The default locale is process-wide and has to be put back for the tests that follow.
    QLocale::setDefault(QLocale::c());
}

// Without an override the default locale is read at each call: the same object answers for
// Japanese and, after the switch, for English.
void TestShell::webAddressesFollowDefaultLocale()
{
    // The closing slash is needed because paths such as "faq/avif" are appended without one.
    QVERIFY(B().startsWith("https://") && B().endsWith('/'));
    const QString pattern = IQWebAddresses::languageBaseUrlPattern();
    // There is exactly one place for the language code, at the front of the host name.
    QVERIFY(pattern.startsWith("https://%1.") && pattern.endsWith('/') && pattern.count("%1") == 1);

    IQWebAddresses addresses;
    QLocale::setDefault(QLocale(QLocale::Japanese));
    QCOMPARE(addresses.faqUrl(), P("ja") + "faq/avif");
    QLocale::setDefault(QLocale(QLocale::English));
    QCOMPARE(addresses.faqUrl(), B() + "faq/avif");
    QLocale::setDefault(QLocale::c());
    // The code comparison is exact.
    QCOMPARE(addresses.languageBaseUrl("en"), B());
    // Only the exact "en" selects the plain base; "EN" is treated like any other code and filled
    // into the pattern.
    QCOMPARE(addresses.languageBaseUrl("EN"), P("EN"));
    // Two calls have to return the same shared object.
    QCOMPARE(IQWebAddresses::instance(), IQWebAddresses::instance());
}

// The part numbers are 0 name, 1 version, 2 home page link, 3 support link, 4 notice and 5 icon
// path. The icon path never appears in the text. A missing link drops its whole paragraph with the
// heading, while the two line breaks after the version and before the notice stay.
void TestShell::aboutText_data()
{
    using Parts = QMap<int, QString>;
    QTest::addColumn<Parts>("parts");
    QTest::addColumn<QString>("text");
    QTest::newRow("all-six") << Parts{{0, "Name"}, {1, "Version: 1"}, {2, "<a>h</a>"}, {3, "<a>s</a>"},
                                      {4, "Notice"}, {5, ":/rx/icon/icon_avif.png"}}
                             << "<h3>Name</h3>Version: 1<br><p><b>HomePage</b><br><a>h</a></p>"
                                "<p><b>Support</b><br><a>s</a></p><br><p>Notice</p>";
    QTest::newRow("no-name") << Parts{{1, "V"}, {4, "N"}} << "<h3>About</h3>V<br><br><p>N</p>";
    // An empty name counts as a missing one and gets the "About" heading.
    QTest::newRow("empty-name") << Parts{{0, ""}, {1, "V"}} << "<h3>About</h3>V<br><br>";
    QTest::newRow("only-version") << Parts{{1, "Version: 2"}} << "<h3>About</h3>Version: 2<br><br>";
    // Even with no parts at all the heading and both line breaks remain.
    QTest::newRow("nothing") << Parts{} << "<h3>About</h3><br><br>";
    QTest::newRow("support-only") << Parts{{3, "S"}} << "<h3>About</h3><br><p><b>Support</b><br>S</p><br>";
}

void TestShell::aboutText()
{
    using Parts = QMap<int, QString>;
    QFETCH(Parts, parts);
    QFETCH(QString, text);
    QCOMPARE(aboutBoxText(parts), text);

    // The headings stay as they stand in every language.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/qm/language_de")));
    QCoreApplication::installTranslator(&german);
    // A failed check leaves the function at once, so the translator is removed by a guard, which
    // runs on every way out and before german itself is destroyed.
    const auto removeGerman = qScopeGuard([&german] { QCoreApplication::removeTranslator(&german); });
    // Shows that German is really in force; otherwise the comparison that follows would prove
    // nothing.
    QVERIFY(QCoreApplication::translate("IQWizardFrame", "IDS_OR") != QLatin1String("IDS_OR"));
    QCOMPARE(aboutBoxText(parts), text);
}

void TestShell::aboutPartsAndNotice()
{
    QCOMPARE(productKind(), 17);
    QCOMPARE(aboutNoticeLine(2031), QStringLiteral("Copyright © 2031 Tarvelo AVIF. All rights reserved."));
    // Called without a year, the notice uses the current one.
    QVERIFY(aboutNoticeLine().contains(QString::number(QDate::currentDate().year())));

    const QMap<int, QString> parts = aboutParts();
    QCOMPARE(parts.value(0), QStringLiteral("Tarvelo AVIF"));
    QCOMPARE(parts.value(1), QStringLiteral("Version: 1.6.0.138"));
    QString home = B();
    // The home page link is the plain base without its closing slash.
    home.chop(1);
    // %1 stands twice, and one arg() call fills both: the link's target and its visible text are
    // the same address.
    QCOMPARE(parts.value(2), QStringLiteral("<a style='color: #3399FF;' href=\"%1\">%1</a>").arg(home));
    QCOMPARE(parts.value(3), QStringLiteral("<a style='color: #3399FF;' href=\"%1\">%1</a>").arg(B() + "support"));
    QCOMPARE(parts.value(4), aboutNoticeLine());
    QCOMPARE(parts.value(5), QStringLiteral(":/rx/icon/icon_avif.png"));
}

void TestShell::aboutBox()
{
    // As the program shows it: under the application's style sheet, once the event loop has run.
    loadStyleSheet();
    // Style sheet and palette belong to the whole application. The guard resets both even after a
    // failed check, so later tests do not run under the dark look.
    const auto plainStyle = qScopeGuard([] {
        qApp->setStyleSheet(QString());
        qApp->setPalette(QPalette());
    });
    QWidget parent;
    // QPointer becomes null when the box is deleted, which is how the end of the test sees that
    // closing destroyed it.
    QPointer<QMessageBox> box = showAboutBox(&parent, aboutParts());
    QVERIFY(box);
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->isVisible());
    // The box does not block its parent, and showAboutBox() returns while it is still open.
    QVERIFY(!box->isModal());
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box->windowTitle(), QStringLiteral("Tarvelo AVIF"));
    QCOMPARE(box->text(), aboutBoxText(aboutParts()));
    const auto buttons = box->buttons();
    // The message box still holds one button, but it must not be seen.
    QCOMPARE(buttons.size(), 1);
    QVERIFY(!buttons.first()->isVisible());
    // Goes through all button children, including any that buttons() does not list.
    for (const QAbstractButton *button : box->findChildren<QAbstractButton *>())
        QVERIFY2(!button->isVisible(), qPrintable(button->text()));
    // A 192 px icon shows at 192 logical pixels at ratio 1 (96 at ratio 2 and above).
    QCOMPARE(box->iconPixmap().size(), QSize(192, 192));
    // The picture is marked with the screen's ratio, up to 2. At 1.5 it therefore shows at 128
    // logical pixels, and at 3 it still shows at 96.
    QCOMPARE(box->iconPixmap().devicePixelRatio(), qMin<qreal>(2, box->devicePixelRatioF()));

    // A second box is independent; closing deletes it.
    QPointer<QMessageBox> second = showAboutBox(&parent, {{1, "V"}});
    QVERIFY(second && second != box);
    // The window title is the name part, which is absent here, so the title is empty; likewise no
    // icon path means no picture.
    QCOMPARE(second->windowTitle(), QString());
    QVERIFY(second->iconPixmap().isNull());
    box->close();
    // Deletion on close is carried out by the event loop, so the check has to wait for it.
    QTRY_VERIFY(!box);
    QVERIFY(second);
}

// The field names the one input that differs between two otherwise equal sets, and sameKey tells
// whether the key may ignore that difference.
void TestShell::guardKey_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("sameKey");
    const int user = SingleInstanceApp::PerUserScope;
    QTest::newRow("version-counts") << user << "version" << false;
    QTest::newRow("version-ignored") << (user | SingleInstanceApp::KeyIgnoresVersion) << "version" << true;
    QTest::newRow("path-counts") << user << "path" << false;
    // Only the case of one letter differs, and that alone must give another key.
    QTest::newRow("path-case-counts") << user << "path-case" << false;
    QTest::newRow("path-ignored") << (user | SingleInstanceApp::KeyIgnoresPath) << "path" << true;
    QTest::newRow("user-counts") << user << "user" << false;
    // The user name works the other way round from version and path: it counts only if its option
    // is set, while those count unless an option drops them.
    QTest::newRow("user-ignored-without-scope") << 0 << "user" << true;
    QTest::newRow("extras-count") << user << "extras" << false;
    QTest::newRow("name-counts") << user << "name" << false;
}

void TestShell::guardKey()
{
    QFETCH(int, options);
    QFETCH(QString, field);
    QFETCH(bool, sameKey);
    GuardKeyInputs a;
    a.applicationName = "tarvelo-avif";
    a.applicationVersion = "1.6.0.138";
    a.applicationFilePath = "/opt/tarvelo/Tarvelo-avif";
    a.userName = "ann";
    a.options = options;
    // Starting from a copy makes sure that exactly one input differs, so an unequal key can come
    // only from that field.
    GuardKeyInputs b = a;
    if (field == "version")
        b.applicationVersion = "1.6.0.139";
    else if (field == "path")
        b.applicationFilePath = "/home/ann/tarvelo-avif";
    else if (field == "path-case")
        b.applicationFilePath = a.applicationFilePath.toLower();
    else if (field == "user")
        b.userName = "bob";
    else if (field == "extras")
        b.keyExtras = QStringList{"x"};
    else if (field == "name")
        b.applicationName = "other";
    const QString key = SingleInstanceAppPrivate::computeGuardKey(a);
    QCOMPARE(key == SingleInstanceAppPrivate::computeGuardKey(b), sameKey);

    // Standard Base64 of the SHA-256 digest, with "/" made "_" and "+" and "=" kept.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The digest is rebuilt here step by step, and the order of the pieces is part of the key:
    // fixed text, name, version, path, user. They follow each other without separators. The first
    // set has no extras, so none are added.
    hash.addData(QByteArrayView("SingleInstanceApp"));
    hash.addData(a.applicationName.toUtf8());
    if (!(options & SingleInstanceApp::KeyIgnoresVersion))
        hash.addData(a.applicationVersion.toUtf8());
    if (!(options & SingleInstanceApp::KeyIgnoresPath))
        hash.addData(a.applicationFilePath.toUtf8());
    if (options & SingleInstanceApp::PerUserScope)
        hash.addData(a.userName.toUtf8());
    QCOMPARE(key, QString::fromLatin1(hash.result().toBase64().replace('/', '_')));
    // 32 digest bytes give 44 characters: 30 bytes make 40, and the last two make three more and
    // one "=".
    QCOMPARE(key.size(), 44);
    QVERIFY(key.endsWith('=') && !key.contains('/'));
}

void TestShell::resourcePictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // A default QSize is invalid, which tells the test to check only that the picture loads and
    // not its size.
    const QSize any;
    for (const char *name :
         {"Icon_ex", "Icon_ret", "add-new", "back", "check_off", "check_on", "icon-close", "icon-maximize",
          "icon-menu", "icon-minus", "icon-pdf", "icon-rename-D", "icon-rename", "icon_actual_size", "icon_add",
          "icon_crop", "icon_cropD", "icon_export", "icon_fitin", "icon_iconmaker", "icon_iconmaker_disbale",
          "icon_loading", "icon_loading_error", "icon_remove", "icon_remove_disable", "icon_saveas",
          "icon_saveasD", "icon_superRes", "icon_superResD", "icon_view", "icon_viewN", "icon_warning", "pause24",
          "play24", "remove-new-disable", "remove-new", "skip-backwards24", "skip-forward24"})
        QTest::newRow(name) << QStringLiteral(":/rx/icon/%1.png").arg(name) << any;
    QTest::newRow("product-about") << ":/rx/icon/icon_avif.png" << QSize(192, 192);
    QTest::newRow("product-title-bar") << ":/rx/icon/icon_avif_24.png" << QSize(48, 48);
    // Some pictures from the list above come again here, this time with the exact size they must
    // have.
    QTest::newRow("sections-collapsed") << ":/rx/icon/Icon_ret.png" << QSize(14, 18);
    QTest::newRow("sections-expanded") << ":/rx/icon/Icon_ex.png" << QSize(18, 14);
    QTest::newRow("switch") << ":/rx/icon/check_on.png" << QSize(32, 18);
    // The path without a slash after the colon has to lead to the same picture.
    QTest::newRow("error-tile-without-slash") << ":rx/icon/icon_loading_error.png" << any;
    QTest::newRow("update") << ":/icons/update.png" << any;
    for (const char *name :
         {"add_bottom", "add_bottom_grey", "add_left", "add_right", "add_top", "branch_close", "branch_open",
          "calendar_nextmonth", "calendar_prevmonth", "checkbox_checked", "checkbox_checked_disable",
          "checkbox_parcial", "checkbox_parcial_disable", "checkbox_unchecked", "checkbox_unchecked_disable",
          "radiobutton_checked", "radiobutton_checked_disable", "radiobutton_unchecked",
          "radiobutton_unchecked_disable"})
        QTest::newRow(name) << QStringLiteral(":/qss/darkstyle/%1.png").arg(name) << any;
}

void TestShell::resourcePictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QImage image(path);
    // Stops here for a missing picture. The pixel count below would otherwise fail on an empty
    // image without naming the path.
    QVERIFY2(!image.isNull(), qPrintable(path));
    if (size.isValid())
        QCOMPARE(image.size(), size);
    // Something is drawn, and not everywhere.
    int opaque = 0;
    // Counts the pixels that are more than half opaque. The count must be above zero and below the
    // total, so an empty picture fails and so does one that fills its whole rectangle.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            opaque += qAlpha(image.pixel(x, y)) > 128;
    QVERIFY(opaque > 0);
    QVERIFY(opaque < image.width() * image.height());
}

void TestShell::styleSheet()
{
    QFile file(QStringLiteral(":/qss/darkstyle.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString sheet = QString::fromLatin1(file.readAll());
    QVERIFY(sheet.startsWith("QPalette{background:#222222;}*{outline:0px;color:#DCDCDC;}"));
    // The colour stands at a fixed place: "QPalette{background:" is 20 characters long, and the
    // colour takes the next 7.
    QCOMPARE(sheet.mid(20, 7), QStringLiteral("#222222"));

    // Every picture the sheet names is compiled in.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    int urls = 0;
    for (auto it = url.globalMatch(sheet); it.hasNext(); ++urls) {
        const QString path = it.next().captured(1);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
    // Keeps the loop from passing by finding nothing. Mentions are counted, so a picture named
    // twice counts twice.
    QVERIFY(urls >= 19);

    // The sheet parses: Qt warns about a sheet it cannot read when a widget is polished.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Ss]tyle ?[Ss]heet")));
    qApp->setStyleSheet(sheet);
    QWidget w;
    auto *layout = new QVBoxLayout(&w);
    layout->addWidget(new QPushButton(QStringLiteral("Button")));
    layout->addWidget(new QLabel(QStringLiteral("Label")));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The text colour from the sheet's opening rule has to reach a plain widget's palette, which
    // shows that the sheet was applied and not merely read.
    QCOMPARE(w.palette().color(QPalette::WindowText), QColor(0xDC, 0xDC, 0xDC));
    qApp->setStyleSheet(QString());
}

// The flag separates the program's own files, which must translate a text of the start page, from
// Qt's files, which only have to load.
void TestShell::translations_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("translatesShell");
    for (const char *sfx : {"_ae", "_cn", "_da", "_de", "_du", "_en", "_fr", "_gr", "_it", "_jp", "_no", "_pr",
                            "_ru", "_sp", "_sw", "_tk"})
        QTest::newRow(sfx) << QStringLiteral(":/qm/language%1.qm").arg(sfx) << true;
    // Qt's own texts for the languages that have them; Debian ships none for Portuguese
    // (Portugal), so Qt's texts stay English there.
    for (const char *sfx : {"_ar", "_da", "_de", "_en", "_es", "_fr", "_it", "_ja", "_nl", "_ru", "_tr", "_zh_TW"})
        QTest::newRow(sfx) << QStringLiteral(":/qt/qtbase%1.qm").arg(sfx) << false;
}

void TestShell::translations()
{
    QFETCH(QString, file);
    QFETCH(bool, translatesShell);
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
    if (translatesShell) {
        // The translator is asked directly and never installed, so the rows cannot affect each
        // other or the rest of the tests.
        const QString text = translator.translate("IQWizardFrame", "IDS_DARGDROP");
        // A missing entry gives an empty text, and an entry left untranslated could give back its
        // id; both count as failures.
        QVERIFY(!text.isEmpty() && text != QLatin1String("IDS_DARGDROP"));
    }
}

// Creates the application object that the widgets need and then runs the slots of TestShell.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
