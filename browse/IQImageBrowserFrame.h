#pragma once
#include "browse/IQFileBrowserFrame.h"
#include "core/convert/IQRenameThread.h"

#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>
#include <memory>

class FileInfoFrame;
class IQConvertSettings;
class QAction;
class QMenu;

namespace Ui {
class IQImageBrowserFrame;
}

// Page 1 of the main window: the imported files as thumbnails beside the selected file's
// information. Convert, the convert menu and a double click hand a file list and a start index on;
// the page converts nothing itself. Remove and Batch Rename act on the selected tiles.
class IQImageBrowserFrame : public IQFileBrowserFrame
{
    Q_OBJECT
public:
    explicit IQImageBrowserFrame(QWidget *parent = nullptr);
    ~IQImageBrowserFrame() override;

    bool isSupportedFile(const QString &path) override;
    bool addFiles(const QStringList &files) override;
    void initUi() override;

signals:
    // frame is this page, list the paths to open, index the position in list to show first.
    void browserItems(QFrame *frame, QStringList list, int index);
    void importFiles();
    void back(QFrame *frame);

private slots:
    void on_selectTileButn_clicked();
    void on_removeButn_clicked();
    void on_batchRenameButn_clicked();
    void on_convertButton_clicked();
    void onConvertMenuTriggered(QAction *action);
    void onListDoubleClicked(const QModelIndex &index);
    void onListCountChanged(int count);
    void onListSelectionChanged(int count);
    void renameFinished(QList<RenameResult> resultList);

private:
    Ui::IQImageBrowserFrame *ui;
    FileInfoFrame *fileInfoFrame = nullptr;
    // Made on the first batch rename and kept for the program run, never stored on disk.
    std::unique_ptr<IQConvertSettings> renameSettings;
    QAction *convertSelectedAction = nullptr;
    QAction *convertAllAction = nullptr;
    QMenu *convertMenu = nullptr;
    // The renamer still at work after a Cancel; the page waits for it when it goes.
    QPointer<IQRenameThread> renamer;
};
