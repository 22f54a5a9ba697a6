#pragma once
#include "browse/IQFileBrowserFrame.h"

#include <QModelIndex>
#include <QStringList>

class QAction;
class QMenu;

namespace Ui {
class IQImageBrowserFrame;
}

// Page 1 of the main window: the imported files as thumbnails. Convert, the convert menu and a
// double click hand a file list and a start index on; the page converts nothing itself.
class IQImageBrowserFrame : public IQFileBrowserFrame
{
    Q_OBJECT
public:
    explicit IQImageBrowserFrame(QWidget *parent = nullptr);
    ~IQImageBrowserFrame() override;

    bool addFiles(const QStringList &files) override;
    void initUi() override;

signals:
    // frame is this page, list the paths to open, index the position in list to show first.
    void browserItems(QFrame *frame, QStringList list, int index);
    void importFiles();
    void back(QFrame *frame);

private slots:
    void on_selectTileButn_clicked();
    void on_convertButton_clicked();
    void onConvertMenuTriggered(QAction *action);
    void onListDoubleClicked(const QModelIndex &index);
    void onListCountChanged(int count);
    void onListSelectionChanged(int count);

private:
    Ui::IQImageBrowserFrame *ui;
    QAction *convertSelectedAction = nullptr;
    QAction *convertAllAction = nullptr;
    QMenu *convertMenu = nullptr;
};
