// The main window seen from outside: what drops and the import dialog bring to which page, page
// switches and the title, the Help and Language menus, the About box and the style.
#include "app/IQAboutBox.h"
#include "app/IQLanguageTable.h"
#include "app/IQRestart.h"
#include "app/IQWebAddresses.h"
#include "app/IQWizardFrame.h"
#include "app/MainWindow.h"
#include "browse/IQFileBrowserFrame.h"
#include "core/store/IQAppSettings.h"
#include "edit/IQEditingFrame.h"
#include "viewer/ImageViewerWidget.h"
#include "TqVersion.h"

#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <functional>

#include "tests/common/WhenModal.h"
#include "tests/common/FailOnWarnings.h"

namespace {

// Answers the import dialog with the given names in its folder, or cancels it for an empty list.
void answerImportDialog(const QString &folder, const QStringList &names)
{
    // Callers arm this before the click that opens the dialog, and they check the results straight
    // after that click. The lambda runs when this function has long returned, so it holds its own
    // copies of the folder and the names.
    whenModal<QFileDialog>([folder, names](QFileDialog *dialog) {
        if (names.isEmpty()) {
            dialog->reject();
            return;
        }
        chooseInFileDialog(dialog, folder, names);
    });
}

// Stands in for the web browser: QDesktopServices calls a slot by its name on a QObject, which is
// why this is a class with Q_OBJECT and not a lambda. The addresses are kept in the order they
// were opened.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

// The tests share one folder of small files and one translator, set up once. Windows are built
// inside each test, while settings, default locale and restart request belong to the process and
// are put back by init() and cleanup().
class tst_MainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowAndTitleBar();
    void styleSheetAndPalette();
    void drops_data();
    void drops();
    void dropsRefusedOnEditingPage();
    void importDialog_data();
    void importDialog();
    void pageSwitchesAndTitle();
    void helpMenu();
    void helpMenuLeavesNothingBehind();
    void menusDrawnByTheMenuRule();
    void helpMenuOpensWebPages();
    void languageMenuChecks_data();
    void languageMenuChecks();
    void switchLanguage_data();
    void switchLanguage();
    void aboutBox();
    void editingPageLoadFiles_data();
    void editingPageLoadFiles();
    void zoomCommandsReachTheEditingViewer();

private:
    // Just joins folder and name without looking at the disk, so a test may also name a file that
    // does not exist, as "A.png" does in editingPageLoadFiles_data().
    QString imagePath(const QString &name) const { return m_dir.filePath(name); }
    // Brings the window to the browser page with the given files, by a drop.
    void dropFiles(MainWindow &window, const QStringList &paths);
    // Takes the same way as a user: the files are dropped first, which leads to the browser page,
    // and that page then asks for the editing page. `index` is the row to show, or -1 for none.
    void openInEditingPage(MainWindow &window, const QStringList &files, int index);

    QTemporaryDir m_dir;
    // Installing a translator does not hand it over to the application, so it has to live as long
    // as the tests. Being a member, it does.
    QTranslator m_english;
};

void tst_MainWindow::initTestCase()
{
    QApplication::setApplicationName(productTitle());
    QApplication::setApplicationDisplayName(productTitle());
    QApplication::setApplicationVersion(QStringLiteral(TQ_VERSION_STRING));
    QVERIFY(m_dir.isValid());
    // The three files hold the same picture, so the tests tell them apart by path alone.
    // QImage::save() picks the format from the suffix, which gives two PNG files and one JPEG.
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    for (const char *name : {"a.png", "b.png", "c.jpg"})
        QVERIFY(image.save(imagePath(QLatin1String(name))));
    // The text file and the empty folder are local paths that exist but are no pictures, so the
    // tests can show that they are left out of the lists.
    QFile text(imagePath(QStringLiteral("notes.txt")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no picture here\n");
    text.close();
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
    // The English wording of the "IDS_" keys comes from the English translation, as in the program.
    QVERIFY(m_english.load(QStringLiteral(":/qm/language_en")));
    QCoreApplication::installTranslator(&m_english);
}

void tst_MainWindow::init()
{
    failOnUnexpectedWarnings();
    // With 0 stored, the menu checks the language of the default locale, as the "system-" rows of
    // languageMenuChecks_data() show. Both values are set before each test and each data row,
    // because languageMenuChecks() and switchLanguage() change them and would otherwise colour
    // what runs next.
    IQAppSettings::instance()->setLanguage(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_MainWindow::cleanup()
{
    // A test that answered the restart question with Ok leaves the request behind.
    requestRestart(QString());
    // A test that fails half way returns early and may leave a menu or message box open. A
    // leftover popup would be found by the next test through activePopupWidget(), so these are
    // closed here.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget) || qobject_cast<QMenu *>(widget))
            widget->close();
    }
}

void tst_MainWindow::dropFiles(MainWindow &window, const QStringList &paths)
{
    // The events keep only a pointer to the data, so it has to outlive both of them. sendEvent()
    // delivers at once, and the window has handled the drop when this function returns.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    // A real drag always enters before it drops, so the enter event goes first. Its answer is not
    // looked at here; drops() and dropsRefusedOnEditingPage() check it.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
}

void tst_MainWindow::openInEditingPage(MainWindow &window, const QStringList &files, int index)
{
    dropFiles(window, files);
    QCOMPARE(window.currentPage(), int(MainWindow::BrowserPage));
    // Invokes browserItems by name, with the page itself as the first argument, as though the user
    // had opened a file there. Caller and page live in the same thread, so the call is direct and
    // the page switch can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(window.browserFrame(), "browserItems",
                                      Q_ARG(QFrame *, window.browserFrame()), Q_ARG(QStringList, files),
                                      Q_ARG(int, index)));
    QCOMPARE(window.currentPage(), int(MainWindow::EditingPage));
}

void tst_MainWindow::windowAndTitleBar()
{
    MainWindow window;
    QCOMPARE(window.windowTitle(), productTitle());
    auto *titleLabel = window.findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(titleLabel);
    QCOMPARE(titleLabel->text(), productTitle());
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.acceptDrops());
    QCOMPARE(window.layoutDirection(), Qt::LeftToRight);

    // Three quarters of the available screen, but never below the minimum of 960 x 600.
    const QSize available = QGuiApplication::primaryScreen()->availableSize();
    // Whole-number arithmetic, then the larger value in each direction on its own. A screen of
    // 1920 x 1080 gives 1440 x 810; one of 1200 x 1000 gives 900 x 750, of which only the width is
    // raised, to 960 x 750.
    const QSize quarters(available.width() * 3 / 4, available.height() * 3 / 4);
    QCOMPARE(window.size(), quarters.expandedTo(QSize(960, 600)));

    auto *menuWidget = window.findChild<QWidget *>(QStringLiteral("menuWidget"));
    QVERIFY(menuWidget);
    QCOMPARE(menuWidget->minimumHeight(), 32);
    QCOMPARE(menuWidget->maximumHeight(), 32);
    QCOMPARE(menuWidget->styleSheet(), QStringLiteral("QWidget#menuWidget {background: #222222;}"));

    auto *iconLabel = window.findChild<QLabel *>(QStringLiteral("iconLabel"));
    // The label is measured in logical units, while the ratio of 2.0 says that the pixmap carries
    // two pixels for each of them, so the icon stays sharp on a dense screen.
    QCOMPARE(iconLabel->size(), QSize(24, 24));
    QVERIFY(!iconLabel->pixmap().isNull());
    QCOMPARE(iconLabel->pixmap().devicePixelRatio(), 2.0);

    // The last column says whether the style sheet must contain the red: the close button has it
    // and the other three must not, which the comparison below checks both ways.
    const struct {
        const char *name;
        const char *tip;
        bool close;
    } buttons[] = {{"menuButton", "Menu", false}, {"miniButton", "Minimize", false},
                   {"normalButton", "Restore", false}, {"closeButton", "Close", true}};
    for (const auto &b : buttons) {
        auto *button = window.findChild<QPushButton *>(QLatin1String(b.name));
        QVERIFY2(button, b.name);
        QCOMPARE(button->toolTip(), QLatin1String(b.tip));
        QCOMPARE(button->width(), 32);
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QCOMPARE(button->styleSheet().contains(QLatin1String("rgb(232,17,35)")), b.close);
    }

    // The start page shows; the two other pages exist hidden.
    window.show();
    // isVisible() on a page is true only while its window is shown as well, so the page checks
    // have to wait for the window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.currentPage(), int(MainWindow::StartPage));
    QVERIFY(window.startFrame()->isVisible());
    QVERIFY(!window.browserFrame()->isVisible());
    QVERIFY(!window.editingFrame()->isVisible());

    // The restore button maximises a normal window and restores a maximised one.
    auto *normal = window.findChild<QPushButton *>(QStringLiteral("normalButton"));
    // The change of window state may go through the window system and arrive later, so it is
    // polled. The second click is sent only once the window is really maximised, or it would not
    // test the way back.
    normal->click();
    QTRY_VERIFY(window.isMaximized());
    normal->click();
    QTRY_VERIFY(!window.isMaximized());

    window.findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    QTRY_VERIFY(!window.isVisible());
}

void tst_MainWindow::styleSheetAndPalette()
{
    MainWindow window;
    // Style sheet and palette are read from the application, not from the window. The window just
    // has to exist, and it is never shown here.
    QVERIFY(qApp->styleSheet().startsWith(QLatin1String("QPalette{background:#222222;}")));
    QCOMPARE(qApp->palette().color(QPalette::Window), QColor(QStringLiteral("#222222")));
    QCOMPARE(qApp->palette().color(QPalette::Button), QColor(QStringLiteral("#222222")));
}

void tst_MainWindow::drops_data()
{
    QTest::addColumn<QStringList>("names"); // empty: a drop without URLs
    QTest::addColumn<bool>("remote");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("text-only") << QStringList() << false << QStringList();
    QTest::newRow("folder") << QStringList{"folder"} << false << QStringList();
    QTest::newRow("text-file") << QStringList{"notes.txt"} << false << QStringList();
    QTest::newRow("remote-image") << QStringList() << true << QStringList();
    // A mixed drop is filtered and not refused: the text file and the folder fall out and the
    // picture between them is kept.
    QTest::newRow("three-one-image") << QStringList{"notes.txt", "b.png", "folder"} << false << QStringList{"b.png"};
    // The names are deliberately not in alphabetical order, so a list that sorted its files would
    // fail this row.
    QTest::newRow("two-images-in-order") << QStringList{"c.jpg", "a.png"} << false << QStringList{"c.jpg", "a.png"};
}

void tst_MainWindow::drops()
{
    QFETCH(QStringList, names);
    QFETCH(bool, remote);
    QFETCH(QStringList, listed);
    MainWindow window;
    window.show();

    QMimeData data;
    // Three kinds of drop come out of two columns: `remote` gives a web address, no names without
    // `remote` gives plain text, and names give local files.
    if (remote) {
        data.setUrls({QUrl(QStringLiteral("https://example.org/b.png"))});
    } else if (names.isEmpty()) {
        // The text is the path of a picture that exists, so this drop opens nothing because it
        // carries no URL, not because the file is missing.
        data.setText(imagePath(QStringLiteral("a.png")));
    } else {
        QList<QUrl> urls;
        for (const QString &name : names)
            urls << QUrl::fromLocalFile(imagePath(name));
        data.setUrls(urls);
    }
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    // On entering, the window looks only at whether there are URLs at all. The "folder" row is
    // therefore accepted here and still lists nothing, since the paths are sorted out at the drop.
    QCOMPARE(enter.isAccepted(), data.hasUrls());

    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);

    QStringList expected;
    for (const QString &name : listed)
        expected << imagePath(name);
    QCOMPARE(window.browserFrame()->allFiles(), expected);
    // One listed file is enough to leave the start page; with none the window stays as it was. The
    // title keeps the bare product name in both cases, because the browser page shows no single
    // file.
    const bool opened = !listed.isEmpty();
    QCOMPARE(window.currentPage(), opened ? int(MainWindow::BrowserPage) : int(MainWindow::StartPage));
    QCOMPARE(window.startFrame()->isVisible(), !opened);
    QCOMPARE(window.browserFrame()->isVisible(), opened);
    QCOMPARE(window.windowTitle(), productTitle());
}

void tst_MainWindow::dropsRefusedOnEditingPage()
{
    MainWindow window;
    window.show();
    openInEditingPage(window, {imagePath(QStringLiteral("a.png"))}, 0);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(imagePath(QStringLiteral("b.png")))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(!enter.isAccepted());
    // The drop is sent although the enter event was refused, which a real drag would not do. It
    // shows that the drop handler refuses by itself and does not lean on the earlier answer.
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QVERIFY(!drop.isAccepted());

    // A refused drop must leave no trace on either side: the browser list and the editing strip
    // still hold just the file that opened the page.
    QCOMPARE(window.browserFrame()->allFiles(), QStringList{imagePath(QStringLiteral("a.png"))});
    QCOMPARE(window.editingFrame()->fileCount(), 1);
    QCOMPARE(window.currentPage(), int(MainWindow::EditingPage));
}

void tst_MainWindow::importDialog_data()
{
    QTest::addColumn<bool>("fromEditingPage");
    QTest::addColumn<QStringList>("chosen"); // empty: the dialog is cancelled
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("folderStored");
    QTest::newRow("start-two-images") << false << QStringList{"a.png", "c.jpg"} << QStringList{"a.png", "c.jpg"} << true;
    // Confirming the dialog stores the folder even if none of the chosen files can be used. Only
    // the cancelled dialog in the next row leaves the stored folder alone.
    QTest::newRow("start-unsupported-only") << false << QStringList{"notes.txt"} << QStringList() << true;
    QTest::newRow("start-cancel") << false << QStringList() << QStringList() << false;
    // b.png is there first because it was used to reach the editing page; the two imported files
    // are appended after it, which makes three.
    QTest::newRow("editing-two-images") << true << QStringList{"a.png", "c.jpg"} << QStringList{"b.png", "a.png", "c.jpg"}
                                        << true;
}

void tst_MainWindow::importDialog()
{
    QFETCH(bool, fromEditingPage);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, listed);
    QFETCH(bool, folderStored);

    // The stored folder starts out different from the one the dialog is answered with, so both
    // outcomes can be told apart: `elsewhere` still there means that nothing was stored.
    const QString elsewhere = QDir::tempPath();
    IQAppSettings::instance()->setLastOpenDir(elsewhere);
    MainWindow window;
    window.show();
    if (fromEditingPage)
        openInEditingPage(window, {imagePath(QStringLiteral("b.png"))}, 0);
    const int pageBefore = window.currentPage();

    // This has to come before the click, as the answer must be ready when the dialog opens. The
    // click returns once the dialog is done, so the checks below need no waiting.
    answerImportDialog(m_dir.path(), chosen);
    if (fromEditingPage)
        window.editingFrame()->findChild<QToolButton *>(QStringLiteral("addButton"))->click();
    else
        window.startFrame()->findChild<QPushButton *>(QStringLiteral("importButn"))->click();

    QStringList expected;
    for (const QString &name : listed)
        expected << imagePath(name);
    QCOMPARE(window.browserFrame()->allFiles(), expected);
    QCOMPARE(IQAppSettings::instance()->lastOpenDir(), folderStored ? m_dir.path() : elsewhere);
    if (fromEditingPage) {
        // Both files go to the browser list and to the editing page's strip; the page stays.
        QCOMPARE(window.currentPage(), int(MainWindow::EditingPage));
        QCOMPARE(window.editingFrame()->fileCount(), 3);
        QVERIFY(window.editingFrame()->isVisible());
    } else {
        // With nothing usable the page from before the click stays, which is the start page in
        // these rows. Otherwise the window moves on to the browser page.
        QCOMPARE(window.currentPage(), expected.isEmpty() ? pageBefore : int(MainWindow::BrowserPage));
        QCOMPARE(window.startFrame()->isVisible(), expected.isEmpty());
    }
}

void tst_MainWindow::pageSwitchesAndTitle()
{
    MainWindow window;
    window.show();
    const QStringList files{imagePath(QStringLiteral("a.png")), imagePath(QStringLiteral("b.png"))};
    openInEditingPage(window, files, 1);
    QVERIFY(window.editingFrame()->isVisible());
    QVERIFY(!window.browserFrame()->isVisible());
    QCOMPARE(window.editingFrame()->fileCount(), 2);
    // The shown file is named in the window title and the title bar.
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelo AVIF - b.png"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), window.windowTitle());

    auto *strip = window.editingFrame()->findChild<QListWidget *>(QStringLiteral("fileListWidget"));
    // Moving the row in the strip is the same as picking another file: the title follows at once,
    // without an event loop in between.
    strip->setCurrentRow(0);
    QCOMPARE(window.windowTitle(), QStringLiteral("Tarvelo AVIF - a.png"));

    // The back button returns to the browser page, which keeps its list.
    window.editingFrame()->findChild<QToolButton *>(QStringLiteral("backButton"))->click();
    QCOMPARE(window.currentPage(), int(MainWindow::BrowserPage));
    QVERIFY(window.browserFrame()->isVisible());
    QVERIFY(!window.editingFrame()->isVisible());
    QCOMPARE(window.windowTitle(), productTitle());
    // Going back empties the editing strip but not the browser list. Keeping the old strip would
    // mix its files into the next selection that is opened.
    QCOMPARE(window.editingFrame()->fileCount(), 0);
    QCOMPARE(window.browserFrame()->allFiles(), files);
    QVERIFY(!window.startFrame()->isVisible());

    // Opening again with -1 lists the files and shows none of them.
    QVERIFY(QMetaObject::invokeMethod(window.browserFrame(), "browserItems", Q_ARG(QFrame *, window.browserFrame()),
                                      Q_ARG(QStringList, files), Q_ARG(int, -1)));
    QCOMPARE(window.editingFrame()->fileCount(), 2);
    // `strip` was looked up before the page was left and is still valid, because the editing page
    // is hidden and reused, not built anew. With no current row the title falls back to the
    // product name.
    QCOMPARE(strip->currentRow(), -1);
    QCOMPARE(window.windowTitle(), productTitle());
}

void tst_MainWindow::helpMenu()
{
    MainWindow window;
    // The caller owns a menu that it builds itself, hence the scoped pointer. The menu popped up
    // by the menu button further down looks after its own deletion.
    QScopedPointer<QMenu> menu(window.buildHelpMenu());
    QCOMPARE(menu->title(), QStringLiteral("Help"));
    const QList<QAction *> actions = menu->actions();
    // Language submenu, separator, three web entries, separator, About. Other tests reach the
    // entries by these positions, so a new entry means changing the indexes there too.
    QCOMPARE(actions.size(), 7);

    QMenu *languages = actions.at(0)->menu();
    QVERIFY(languages);
    QCOMPARE(languages->title(), QStringLiteral("Language"));
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2)->text(), QStringLiteral("Online Help"));
    QCOMPARE(actions.at(2)->shortcut(), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(actions.at(3)->text(), QStringLiteral("Product FAQ"));
    QVERIFY(actions.at(3)->shortcut().isEmpty());
    QCOMPARE(actions.at(4)->text(), QStringLiteral("Contact Customer Service"));
    QVERIFY(actions.at(5)->isSeparator());
    QCOMPARE(actions.at(6)->text(), QStringLiteral("About"));
    QCOMPARE(actions.at(6)->menuRole(), QAction::AboutRole);

    // Sixteen checkable languages in ascending order of their value, in one exclusive group.
    const QList<QAction *> entries = languages->actions();
    QCOMPARE(entries.size(), 16);
    int previous = -1;
    for (QAction *entry : entries) {
        const int language = entry->data().toInt();
        // Strictly greater also rules out a language listed twice. The order is that of the
        // QLocale values, not of the native names the user reads.
        QVERIFY(language > previous);
        previous = language;
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->text(), languageNativeName(QLocale::Language(language)));
        QCOMPARE(entry->actionGroup(), window.languageActionGroup());
    }
    QCOMPARE(entries.first()->data().toInt(), int(QLocale::Arabic));
    QCOMPARE(entries.last()->data().toInt(), int(QLocale::Turkish));
    QVERIFY(window.languageActionGroup()->isExclusive());
    QCOMPARE(window.languageActionGroup()->parent(), &window);

    // Each build makes a new group.
    QActionGroup *first = window.languageActionGroup();
    QScopedPointer<QMenu> again(window.buildHelpMenu());
    QVERIFY(window.languageActionGroup() != first);

    // The menu button pops a menu that deletes itself when it closes.
    window.show();
    window.findChild<QPushButton *>(QStringLiteral("menuButton"))->click();
    QMenu *popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    // A QPointer turns null when its object is deleted, so it can be asked after the menu has
    // gone; the plain `popup` must not be used by then.
    QPointer<QMenu> watched(popup);
    popup->close();
    QTRY_VERIFY(watched.isNull());
}

void tst_MainWindow::helpMenuLeavesNothingBehind()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Counts menus among all widgets, with or without a parent, so one that was closed but never
    // deleted is still found.
    const auto menuCount = [] {
        int menus = 0;
        for (QWidget *widget : QApplication::allWidgets())
            menus += qobject_cast<QMenu *>(widget) != nullptr;
        return menus;
    };
    // The pages may own menus of their own, so the count before the first opening is the base
    // line, not zero.
    const int pageMenus = menuCount();
    auto *menuButton = window.findChild<QPushButton *>(QStringLiteral("menuButton"));
    for (int opening = 0; opening < 5; ++opening) {
        menuButton->click();
        QMenu *popup = nullptr;
        QTRY_VERIFY((popup = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QPointer<QMenu> help(popup);
        // The submenu and its first entry have to be picked up while the Help menu is open, since
        // after the close there is nothing left to ask.
        QPointer<QMenu> languages(popup->actions().at(0)->menu());
        QPointer<QAction> entry(languages->actions().first());
        QVERIFY(languages);
        popup->close();
        QTRY_VERIFY(help.isNull());
        // The submenu and its actions go with the Help menu.
        QVERIFY(languages.isNull());
        QVERIFY(entry.isNull());
    }
    // Only the latest group is left, and it still switches the language.
    QCOMPARE(window.findChildren<QActionGroup *>().size(), 1);
    QCOMPARE(menuCount(), pageMenus);

    QScopedPointer<QMenu> menu(window.buildHelpMenu());
    QCOMPARE(window.findChildren<QActionGroup *>().size(), 1);
    int questions = 0;
    // Cancel is pressed so that no restart is requested and the window stays open. The counter
    // shows that the question really came, and came once.
    whenModal<QMessageBox>([&questions](QMessageBox *box) {
        ++questions;
        box->button(QMessageBox::Cancel)->click();
    });
    window.languageActionGroup()->actions().first()->trigger();
    QCOMPARE(questions, 1);
}

// A menu paints its panel and frame with a state that the style sheet reads as disabled.
void tst_MainWindow::menusDrawnByTheMenuRule()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScopedPointer<QMenu> help(window.buildHelpMenu());
    QMenu *languages = help->actions().at(0)->menu();
    const QColor ground(QStringLiteral("#484848")), line(QStringLiteral("#242424"));
    for (QMenu *menu : {help.data(), languages}) {
        menu->popup(window.mapToGlobal(QPoint(40, 40)));
        QTRY_VERIFY(menu->isVisible());
        const QImage shot = menu->grab().toImage();
        // The ground is taken to be the colour that covers the most pixels, since text and lines
        // fill far less of a menu. This needs no knowledge of where the entries lie.
        QMap<QRgb, int> counts;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                ++counts[shot.pixel(x, y)];
        // Starts at a colour that normally does not occur, for which value() gives 0, so the first
        // real colour replaces it. On a tie the earlier one stays, as only a larger count wins.
        QRgb most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(most))
                most = it.key();
        }
        QCOMPARE(QColor(most), ground);
        // Probes the frame in the middle of the left and of the bottom edge, away from the
        // corners.
        QCOMPARE(shot.pixelColor(0, shot.height() / 2), line);
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 1), line);
        menu->close();
    }
    // The Help menu's separators show on the menu's ground.
    const QImage shot = help->grab().toImage();
    // Walks down the middle column, leaving out two rows at each end for the frame. A row counts
    // only if the one above has another colour, so a separator two pixels high, say in rows 40 and
    // 41, counts once, at row 40.
    int separators = 0;
    for (int y = 2; y < shot.height() - 2; ++y)
        separators += shot.pixelColor(shot.width() / 2, y) == line && shot.pixelColor(shot.width() / 2, y - 1) != line;
    QCOMPARE(separators, 2);
}

void tst_MainWindow::helpMenuOpensWebPages()
{
    MainWindow window;
    UrlRecorder recorder;
    // Both schemes are caught, so the test opens no browser whichever of them an address uses. The
    // slot is given as a string and looked up by name when an address is opened.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
    QScopedPointer<QMenu> menu(window.buildHelpMenu());
    menu->actions().at(2)->trigger();
    menu->actions().at(3)->trigger();
    menu->actions().at(4)->trigger();
    // The handlers are removed before the comparison, because a failing QCOMPARE returns at once
    // and would leave them pointing at a recorder that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));

    const IQWebAddresses *web = IQWebAddresses::instance();
    const QList<QUrl> expected{QUrl(web->guideUrl()), QUrl(web->faqUrl()), QUrl(web->supportUrl())};
    QCOMPARE(recorder.urls, expected);
}

void tst_MainWindow::languageMenuChecks_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("system");
    QTest::addColumn<int>("checked"); // -1: no entry checked
    QTest::newRow("system-english") << 0 << int(QLocale::English) << int(QLocale::English);
    QTest::newRow("system-german") << 0 << int(QLocale::German) << int(QLocale::German);
    // A system language that the menu does not offer checks nothing; there is no fallback to
    // English.
    QTest::newRow("system-outside-table") << 0 << int(QLocale::Hindi) << -1;
    QTest::newRow("stored-swedish") << int(QLocale::Swedish) << int(QLocale::English) << int(QLocale::Swedish);
    // A stored value takes precedence even when the menu has no entry for it: the system is
    // English here, yet English is not checked.
    QTest::newRow("stored-outside-table") << 31 << int(QLocale::English) << -1;
}

void tst_MainWindow::languageMenuChecks()
{
    QFETCH(int, stored);
    QFETCH(int, system);
    QFETCH(int, checked);
    IQAppSettings::instance()->setLanguage(stored);
    // The settings and the default locale have to be in place before the menu is built, because
    // the check mark is set while building.
    QLocale::setDefault(QLocale(QLocale::Language(system)));
    MainWindow window;
    QScopedPointer<QMenu> menu(window.buildLanguageMenu());
    // checkedAction() is null when no entry is checked, and that is what -1 stands for in the
    // data.
    QAction *on = window.languageActionGroup()->checkedAction();
    QCOMPARE(on ? on->data().toInt() : -1, checked);
}

void tst_MainWindow::switchLanguage_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << int(QLocale::English) << int(QLocale::German) << true;
    QTest::newRow("cancel") << int(QLocale::English) << int(QLocale::French) << false;
    // Choosing the language that is already checked still asks the question. This row answers it
    // with Cancel, hence the false.
    QTest::newRow("already-checked") << int(QLocale::Italian) << int(QLocale::Italian) << false;
}

void tst_MainWindow::switchLanguage()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(bool, ok);
    IQAppSettings::instance()->setLanguage(stored);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QScopedPointer<QMenu> menu(window.buildLanguageMenu());

    QString question;
    // `question` can be captured by reference because the box is answered before trigger()
    // returns. If no box came, the text would stay empty and the comparison below would fail.
    whenModal<QMessageBox>([&question, ok](QMessageBox *box) {
        question = box->text();
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        box->button(ok ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    QAction *entry = nullptr;
    // The entry is found by its language value, since its text is the native name and says nothing
    // about the number that gets stored.
    for (QAction *action : window.languageActionGroup()->actions()) {
        if (action->data().toInt() == chosen)
            entry = action;
    }
    QVERIFY(entry);
    entry->trigger();

    // The choice is stored at once, whatever the answer.
    QCOMPARE(question, QStringLiteral("The language is switched successfully, please restart your application."));
    QCOMPARE(IQAppSettings::instance()->language(), chosen);
    // Ok closes the windows but only notes the restart: the new process must wait until this one
    // has released its single-instance guard at the end of main.
    QCOMPARE(restartRequested(), ok);
    QCOMPARE(window.isVisible(), !ok);
}

void tst_MainWindow::aboutBox()
{
    MainWindow window;
    window.show();
    QScopedPointer<QMenu> menu(window.buildHelpMenu());
    menu->actions().at(6)->trigger();
    QMessageBox *box = nullptr;
    // The box is not modal, so trigger() returns while it is open and the test can look it up as a
    // child of the window instead of answering it through whenModal().
    QTRY_VERIFY((box = window.findChild<QMessageBox *>()));
    QCOMPARE(box->text(), aboutBoxText(aboutParts()));
    QVERIFY(box->text().contains(productTitle()));
    // Comparing with aboutBoxText() alone would let a mistake in that function agree with itself,
    // so the title and a written-out version number are looked for separately.
    QVERIFY(box->text().contains(QLatin1String("1.6.0.138")));
    QVERIFY(!box->isModal());
    box->close();
}

void tst_MainWindow::editingPageLoadFiles_data()
{
    // Names are relative to the test folder; "./" keeps a path relative to the working folder.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("current");
    QTest::newRow("index-minus-one-shows-none") << QStringList{"a.png", "b.png"} << -1 << QStringList() << QStringList{"a.png", "b.png"} << -1;
    QTest::newRow("index-picks-row") << QStringList{"a.png", "b.png"} << 1 << QStringList() << QStringList{"a.png", "b.png"} << 1;
    // A path that is already listed is skipped while the rest of the same call is still taken, so
    // one known file does not block the new ones.
    QTest::newRow("listed-path-again") << QStringList{"a.png"} << 0 << QStringList{"a.png", "c.jpg"} << QStringList{"a.png", "c.jpg"} << 0;
    QTest::newRow("same-path-twice-in-one-call") << QStringList{"b.png", "b.png"} << 0 << QStringList() << QStringList{"b.png"} << 0;
    // Letter case makes another file on this system.
    QTest::newRow("case-differs") << QStringList{"a.png"} << 0 << QStringList{"A.png"} << QStringList{"a.png", "A.png"} << 0;
    // Duplicates are found by the resolved path and not by the spelling: "./a.png" in the working
    // folder is the a.png listed before.
    QTest::newRow("relative-path-of-listed") << QStringList{"a.png"} << 0 << QStringList{"./a.png"} << QStringList{"a.png"} << 0;
    QTest::newRow("later-call-keeps-current") << QStringList{"a.png", "b.png"} << 1 << QStringList{"c.jpg"} << QStringList{"a.png", "b.png", "c.jpg"} << 1;
}

void tst_MainWindow::editingPageLoadFiles()
{
    QFETCH(QStringList, first);
    QFETCH(int, firstIndex);
    QFETCH(QStringList, second);
    QFETCH(QStringList, listed);
    QFETCH(int, current);
    // "./" is resolved against the working folder, so that is moved to the test folder for the two
    // calls. It is put back before the first check, as a failing check returns early and would
    // leave the later tests in the wrong folder.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    auto paths = [this](const QStringList &names) {
        QStringList out;
        for (const QString &name : names)
            out << (name.startsWith(QLatin1String("./")) ? name : imagePath(name));
        return out;
    };

    IQEditingFrame page;
    QSignalSpy shown(&page, &IQEditingFrame::imageFileChanged);
    page.loadFiles(paths(first), firstIndex);
    // The 0 must have no effect once files are listed: in "later-call-keeps-current" row 1 stays
    // current although row 0 is asked for here. With an empty second list the call changes
    // nothing.
    page.loadFiles(paths(second), 0);
    QDir::setCurrent(previous);

    auto *strip = page.findChild<QListWidget *>(QStringLiteral("fileListWidget"));
    QStringList stripPaths;
    for (int row = 0; row < strip->count(); ++row) {
        const QListWidgetItem *item = strip->item(row);
        // The item keeps its full path in this role; the text cannot serve, as it holds just the
        // file name and goes away when the thumbnail comes.
        const QString path = item->data(Qt::UserRole + 1).toString();
        stripPaths << path;
        // The name shows until the thumbnail arrives (it may, while the shown file is read);
        // then only the icon, with the name and size in the tool tip.
        if (item->text().isEmpty())
            QVERIFY(item->toolTip().startsWith(QFileInfo(path).fileName() + QStringLiteral("\r\n")));
        else
            QCOMPARE(item->text(), QFileInfo(path).fileName());
        if (!item->text().isEmpty())
            QCOMPARE(item->toolTip(), QFileInfo(path).fileName());
        QCOMPARE(item->sizeHint(), QSize(80, 80));
    }
    QCOMPARE(stripPaths, paths(listed));
    QCOMPARE(page.fileCount(), listed.size());
    QCOMPARE(strip->currentRow(), current);
    // Only the first call on the empty strip shows a file.
    QCOMPARE(shown.size(), current < 0 ? 0 : 1);
    // The signal carries the full path of the shown file. `current` can index the final list
    // because later files are appended and do not shift the rows before them.
    if (current >= 0)
        QCOMPARE(shown.first().first().toString(), imagePath(listed.at(current)));
}

void tst_MainWindow::zoomCommandsReachTheEditingViewer()
{
    MainWindow window;
    IQEditingFrame *page = window.editingFrame();
    // The window builds no zoom actions, so the page's four stay empty.
    QVERIFY(!page->actualSizeAction && !page->fitAction && !page->zoomInAction && !page->zoomOutAction);

    auto *viewer = page->findChild<ImageViewerWidget *>();
    QVERIFY(viewer);
    // The spies listen to the viewer, so they prove that a command passes from the window through
    // the page to it. No image is loaded, and the signals are expected all the same.
    QSignalSpy fit(viewer, &ImageViewerWidget::fitWindow);
    QSignalSpy original(viewer, &ImageViewerWidget::fitOriginal);
    QSignalSpy in(viewer, &ImageViewerWidget::zoomIn);
    QSignalSpy out(viewer, &ImageViewerWidget::zoomOut);
    window.zoomFit();
    window.zoomActual();
    window.zoomIn();
    window.zoomOut();
    QCOMPARE(fit.size(), 1);
    QCOMPARE(original.size(), 1);
    QCOMPARE(in.size(), 1);
    QCOMPARE(out.size(), 1);

    // Assigned actions are switched off while no image is shown.
    QAction a, b, c, d;
    page->actualSizeAction = &a;
    page->fitAction = &b;
    page->zoomInAction = &c;
    page->zoomOutAction = &d;
    // Closing the image first sets the state that the update has to react to. A new QAction is
    // enabled, so finding the four disabled shows that the update did it.
    page->closeImage();
    page->updateZoomAction();
    QVERIFY(!a.isEnabled() && !b.isEnabled() && !c.isEnabled() && !d.isEnabled());
    // The four actions are locals declared after the window and are destroyed before it. Clearing
    // the pointers keeps the page from holding addresses of dead actions while it is torn down.
    page->actualSizeAction = page->fitAction = page->zoomInAction = page->zoomOutAction = nullptr;
}

// Creates a full QApplication, which the widgets, menus and grabs in these tests need.
QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
