/*
 * Runs the main window, which holds three pages in one layout. The page field records the current
 * one and decides what an import does and whether a drop is taken. Imports and drops pass through
 * the same filter before the browser page gets the files; that page hands files to the editing
 * page by signal, and a finished edit leads back. The help and language menus are built anew for
 * each popup, and a language change takes effect through a restart.
 */
#include "app/MainWindow.h"

#include "app/IQAboutBox.h"
#include "app/IQLanguageTable.h"
#include "app/IQRestart.h"
#include "app/IQStyleSheet.h"
#include "app/IQTranslators.h"
#include "app/IQWebAddresses.h"
#include "app/IQWizardFrame.h"
#include "browse/IQImageBrowserFrame.h"
#include "core/model/IQRegularFile.h"
#include "core/model/IQSupportedFiles.h"
#include "viewer/IQFileDialogs.h"
#include "core/store/IQAppSettings.h"
#include "edit/IQEditingFrame.h"
#include "update/IQUpdateSettings.h"
#include "update/UpdateManager.h"

#include "ui_MainWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kTitleBarStyle = QStringLiteral("QWidget#menuWidget {background: #222222;}");
const QString kTitleButtonStyle = QStringLiteral(
    "QPushButton {background-color:#222222; border:none;border-radius:3px;}"
    "QPushButton:hover {background-color:#333333;}");
const QString kCloseButtonStyle = QStringLiteral(
    "QPushButton {background-color:#222222; border:none;border-radius:3px;}"
    "QPushButton:hover {background-color:rgb(232,17,35);}");

// Keeps the input order and drops what is not a supported image file. The empty test comes first,
// because dropped URLs that are not local files arrive here as empty strings.
QStringList supportedFiles(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        if (!path.isEmpty() && !IQRegularFile::isOtherThanFile(path) && isSupportedImageFile(path))
            kept << path;
    }
    return kept;
}

void openWebPage(const QString &address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace

// All pages are created here and stay alive until the destructor; later code only shows and hides
// them. The browser and editing pages start hidden, so the start page is seen first.
MainWindow::MainWindow(QWidget *parent)
    : FramelessWindow(parent)
    , ui(new Ui::MainWindow)
{
    ui->setupUi(this);
    loadStyleSheet();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableSize();
        // Multiplying before dividing matters with integers: 1920 by 1040 gives 1440 by 780, while
        // 3 / 4 alone would be 0.
        resize(available.width() * 3 / 4, available.height() * 3 / 4);
    }
    setupTitleBar();
    setAcceptDrops(true);
    setTitle(productTitle());
    setLayoutDirection(Qt::LeftToRight);

    startPage = new IQWizardFrame(this);
    ui->horizontalLayout->addWidget(startPage);
    connect(startPage, &IQWizardFrame::importFiles, this, &MainWindow::onImportFile);

    auto *browser = new IQImageBrowserFrame(this);
    browserPage = browser;
    ui->horizontalLayout->addWidget(browserPage);
    browserPage->hide();
    connect(browser, &IQImageBrowserFrame::browserItems, this, &MainWindow::browserItems);
    connect(browser, &IQImageBrowserFrame::importFiles, this, &MainWindow::onImportFile);

    editingPage = new IQEditingFrame(this);
    ui->horizontalLayout->addWidget(editingPage);
    editingPage->hide();
    connect(editingPage, &IQEditingFrame::imageChanged, this, &MainWindow::onImageChanged);
    connect(editingPage, &IQEditingFrame::imageFileChanged, this, &MainWindow::updateTitle);
    connect(editingPage, &IQEditingFrame::editFinished, this, &MainWindow::editFinished);
    connect(editingPage, &IQEditingFrame::importFiles, this, &MainWindow::onImportFile);

    editingPage->actualSizeAction = actualSizeAction;
    editingPage->fitAction = fitAction;
    editingPage->zoomInAction = zoomInAction;
    editingPage->zoomOutAction = zoomOutAction;

    page = StartPage;

    updater = UpdateManager::instance();
    // This URL is the key for the settings below, and startUpdateCheck asks for it the same way,
    // so they must be in place before a check starts.
    const QString url = IQUpdateSettings::updateUrl();
    updater->setModuleName(url, productTitle());
    updater->setModuleChannel(url, updateChannel());
    updater->setDownloadDir(url, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    connect(updater, &UpdateManager::checkingFinished, this, &MainWindow::updateChangelog);
}

MainWindow::~MainWindow()
{
    // This frees only the holder of the widget pointers. The pages are children of the window, and
    // a deleted child leaves its parent's list, so they are not deleted twice.
    delete ui;
    delete editingPage;
    delete browserPage;
    delete startPage;
}

void MainWindow::setupTitleBar()
{
    addCaptionWidget(ui->menuWidget);
    ui->iconLabel->setFixedSize(24, 24);
    QPixmap icon(QStringLiteral(":/rx/icon/icon_avif_24.png"));
    if (!icon.isNull()) {
        // With a ratio of 2 a pixmap is drawn at half its pixel size, so 48 pixels fill the 24
        // units of the label.
        icon.setDevicePixelRatio(2);
        ui->iconLabel->setPixmap(icon);
    }
    ui->menuWidget->setStyleSheet(kTitleBarStyle);
    addCaptionChild(ui->iconLabel);
    addCaptionChild(ui->titleLabel);
    ui->miniButton->setStyleSheet(kTitleButtonStyle);
    ui->normalButton->setStyleSheet(kTitleButtonStyle);
    ui->closeButton->setStyleSheet(kCloseButtonStyle);

    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->miniButton, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(ui->normalButton, &QPushButton::clicked, this, [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    ui->menuButton->setStyleSheet(kTitleButtonStyle);
    connect(ui->menuButton, &QPushButton::clicked, this, &MainWindow::popupHelpMenu);
}

void MainWindow::setTitle(const QString &title)
{
    ui->titleLabel->setText(title);
    setWindowTitle(title);
}

void MainWindow::updateTitle(const QString &file)
{
    setTitle(QApplication::applicationDisplayName() + QStringLiteral(" - ") + QFileInfo(file).fileName());
}

void MainWindow::startUpdateCheck()
{
    updater->checkForUpdates(IQUpdateSettings::updateUrl());
}

void MainWindow::open()
{
    onImportFile();
}

void MainWindow::zoomIn()
{
    editingPage->zoomIn();
}

void MainWindow::zoomOut()
{
    editingPage->zoomOut();
}

void MainWindow::zoomFit()
{
    editingPage->zoomFit();
}

void MainWindow::zoomActual()
{
    editingPage->zoomActual();
}

void MainWindow::onlineHelp()
{
    openWebPage(IQWebAddresses::instance()->guideUrl());
}

void MainWindow::faq()
{
    openWebPage(IQWebAddresses::instance()->faqUrl());
}

void MainWindow::ccs()
{
    openWebPage(IQWebAddresses::instance()->supportUrl());
}

void MainWindow::about()
{
    showAboutBox(this, aboutParts());
}

void MainWindow::openBrowserPage(bool processEvents)
{
    if (page == StartPage)
        startPage->close();
    browserPage->show();
    // Lets the window paint the browser page before the caller starts adding files.
    if (processEvents)
        QCoreApplication::processEvents();
    page = BrowserPage;
    setTitle(productTitle());
}

// Import requests from all pages and from open() lead here. A cancelled dialog or a choice without
// a supported file leaves the current page as it is.
void MainWindow::onImportFile()
{
    QStringList chosen;
    const int result = openImagesDialog(this, &chosen, IQAppSettings::instance()->lastOpenDir(),
                                        QFileDialog::ExistingFiles);
    if (result != QDialog::Accepted || chosen.isEmpty())
        return;
    // The folder is stored before filtering, so it is remembered even when no chosen file is
    // supported.
    IQAppSettings::instance()->setLastOpenDir(QFileInfo(chosen.first()).absolutePath());

    const QStringList files = supportedFiles(chosen);
    if (files.isEmpty())
        return;
    switch (page) {
    case StartPage:
        openBrowserPage(true);
        browserPage->addFiles(files);
        break;
    case BrowserPage:
        browserPage->addFiles(files);
        break;
    case EditingPage:
        // The browser page gets the files too, so that they are there when editFinished brings it
        // back.
        browserPage->addFiles(files);
        editingPage->loadFiles(files, -1);
        break;
    }
}

void MainWindow::onImageChanged(QImage)
{
}

void MainWindow::updateChangelog(QString)
{
}

// Moves from browsing to editing. The browser page is only hidden, and events are processed before
// loadFiles so that the editing page can appear before loading starts.
void MainWindow::browserItems(QFrame *, QStringList files, int index)
{
    browserPage->hide();
    editingPage->show();
    QCoreApplication::processEvents();
    editingPage->loadFiles(files, index);
    page = EditingPage;
}

void MainWindow::editFinished()
{
    browserPage->show();
    editingPage->hide();
    page = BrowserPage;
    // The title may still show the file name that updateTitle put there while editing.
    setTitle(productTitle());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    FramelessWindow::closeEvent(event);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (page != EditingPage && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    if (page == EditingPage) {
        event->ignore();
        return;
    }
    if (!event->mimeData()->hasUrls())
        return;
    QStringList paths;
    // toLocalFile gives an empty string for a URL that is not a local file; supportedFiles drops
    // it.
    for (const QUrl &url : event->mimeData()->urls())
        paths << url.toLocalFile();
    const QStringList files = supportedFiles(paths);
    if (files.isEmpty())
        return;
    openBrowserPage(false);
    browserPage->addFiles(files);
}

void MainWindow::popupHelpMenu()
{
    QMenu *menu = buildHelpMenu();
    // popup() returns while the menu is still open, so the menu lives on the heap and deletes
    // itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ui->menuButton->mapToGlobal(QPoint(0, ui->menuButton->height())));
}

// The returned menu has no parent, so the caller must see to its deletion.
QMenu *MainWindow::buildHelpMenu()
{
    auto *menu = new QMenu(tr("IDS_HELP"));
    // The submenu, with its actions, goes when the Help menu goes.
    QMenu *languages = buildLanguageMenu();
    // Without the flags, setParent would turn the popup into a plain child widget. addMenu does
    // not take ownership, which is why the parent is set by hand.
    languages->setParent(menu, languages->windowFlags());
    menu->addMenu(languages);
    menu->addSeparator();
    QAction *help = menu->addAction(tr("IDS_MENU_ONLINE_HELP"));
    help->setShortcut(QKeySequence::HelpContents);
    connect(help, &QAction::triggered, this, &MainWindow::onlineHelp);
    connect(menu->addAction(tr("IDS_MENU_FAQ")), &QAction::triggered, this, &MainWindow::faq);
    connect(menu->addAction(tr("IDS_MENU_CCS")), &QAction::triggered, this, &MainWindow::ccs);
    menu->addSeparator();
    QAction *aboutAction = menu->addAction(tr("IDS_ABOUT"));
    aboutAction->setMenuRole(QAction::AboutRole);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::about);
    return menu;
}

QMenu *MainWindow::buildLanguageMenu()
{
    const int current = interfaceLanguage();
    auto *menu = new QMenu(tr("Language"));
    // The new group replaces the one of the previous menu, whose entries may still be alive.
    QActionGroup *previous = languageGroup;
    // The group belongs to the window, not to the menu, so it outlives the menu and stays until
    // the next call replaces it.
    languageGroup = new QActionGroup(this);
    languageGroup->setExclusive(true);
    if (previous) {
        // actions() returns a copy of the list, so entries can be removed inside the loop. The
        // actions belong to their menu and are not deleted here.
        for (QAction *action : previous->actions())
            previous->removeAction(action);
        delete previous;
    }
    const IQLanguageTable table = languageTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        const int language = it.key();
        QAction *action = menu->addAction(languageNativeName(QLocale::Language(language)));
        action->setData(language);
        action->setCheckable(true);
        action->setChecked(language == current);
        languageGroup->addAction(action);
    }
    // setChecked does not emit triggered, so marking the current language above does not start a
    // switch.
    connect(languageGroup, &QActionGroup::triggered, this, &MainWindow::switchLanguage);
    return menu;
}

void MainWindow::switchLanguage(QAction *action)
{
    // The choice is stored before the question, so Cancel keeps it for a later start and only
    // skips the restart.
    IQAppSettings::instance()->setLanguage(action->data().toInt());
    const int answer = QMessageBox::information(
        this, QApplication::applicationDisplayName(),
        tr("The language is switched successfully, please restart your application."),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    // The new process starts from the end of main, once this one has let go of the
    // single-instance guard.
    requestRestart(QCoreApplication::applicationFilePath());
    // By Qt's default, closing the last window ends the event loop, which lets main reach its end;
    // the restart must be requested before that.
    QApplication::closeAllWindows();
}
