#pragma once
#include "app/FramelessWindow.h"

#include <QImage>
#include <QStringList>

class IQEditingFrame;
class IQFileBrowserFrame;
class IQWizardFrame;
class QAction;
class QActionGroup;
class QFrame;
class QMenu;
class UpdateManager;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: its own title bar above three pages, of which one shows.
// It takes files from the import dialog and from drops and routes them to the pages.
class MainWindow : public FramelessWindow
{
    Q_OBJECT
public:
    enum Page { StartPage = 0, BrowserPage = 1, EditingPage = 2 };

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    int currentPage() const { return page; }
    IQWizardFrame *startFrame() const { return startPage; }
    IQFileBrowserFrame *browserFrame() const { return browserPage; }
    IQEditingFrame *editingFrame() const { return editingPage; }
    QActionGroup *languageActionGroup() const { return languageGroup; }

    void updateTitle(const QString &file);
    void startUpdateCheck();

    QMenu *buildHelpMenu();
    QMenu *buildLanguageMenu();

public slots:
    void open();
    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();
    void onlineHelp();
    void faq();
    void ccs();
    void about();

private slots:
    void onImportFile();
    void onImageChanged(QImage image);
    void updateChangelog(QString url);
    void browserItems(QFrame *frame, QStringList files, int index);
    void editFinished();
    void popupHelpMenu();
    void switchLanguage(QAction *action);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void setupTitleBar();
    void setTitle(const QString &title);
    // Leaves the start page for the browser page; pending events run first when asked.
    void openBrowserPage(bool processEvents);

    QActionGroup *languageGroup = nullptr;
    UpdateManager *updater = nullptr;
    int page = StartPage;
    QAction *actualSizeAction = nullptr;
    QAction *fitAction = nullptr;
    QAction *zoomInAction = nullptr;
    QAction *zoomOutAction = nullptr;
    Ui::MainWindow *ui = nullptr;
    IQWizardFrame *startPage = nullptr;
    IQEditingFrame *editingPage = nullptr;
    IQFileBrowserFrame *browserPage = nullptr;
};
