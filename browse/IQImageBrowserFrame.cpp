/*
 * Runs the browser page: it keeps the buttons in step with the image list, hands files on for
 * conversion and carries out batch renames. The list's count and selection signals drive which
 * buttons are usable, while browserItems passes the chosen paths to the receiver. A rename goes
 * from the dialog to a worker thread working on a settings copy, and its results return through
 * renameFinished, which updates the list and the info panel.
 */
#include "browse/IQImageBrowserFrame.h"

#include "browse/IQBatchRenameDialog.h"
#include "browse/IQThumbsViewer.h"
#include "core/model/IQSupportedFiles.h"
#include "core/model/IQConvertSettings.h"
#include "edit/FileInfoFrame.h"
#include "viewer/widgets/ProgressDialogSetup.h"
#include "ui_IQImageBrowserFrame.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>

namespace {
const QString toolButtonStyle = QStringLiteral(
    "QToolButton {background-color:#222222; border:none;border-radius:3px;}"
    "QToolButton:hover {background-color:#333333;}");
}

IQImageBrowserFrame::IQImageBrowserFrame(QWidget *parent)
    : IQFileBrowserFrame(parent)
    , ui(new Ui::IQImageBrowserFrame)
{
    ui->setupUi(this);
    // The rename worker reports through a queued signal.
    qRegisterMetaType<QList<RenameResult>>("QList<RenameResult>");
    // A virtual call inside a constructor reaches this class's version, not that of a further
    // subclass. It must follow setupUi, since it works on the form's widgets.
    initUi();
}

IQImageBrowserFrame::~IQImageBrowserFrame()
{
    // A renamer left working after a Cancel reads its own settings copy; let it end first.
    if (renamer) {
        // stop only asks the worker to end; wait then blocks until it has, so closing the page can
        // take as long as the file in hand.
        renamer->stop();
        renamer->wait();
    }
    delete ui;
}

bool IQImageBrowserFrame::isSupportedFile(const QString &path)
{
    return isSupportedImageFile(path);
}

bool IQImageBrowserFrame::addFiles(const QStringList &files)
{
    return IQFileBrowserFrame::addFiles(files);
}

// Sets the state for an empty list: remove, rename and convert are disabled until the list's
// signals report entries or a selection.
void IQImageBrowserFrame::initUi()
{
    ui->bottomLine->setStyleSheet(QStringLiteral("background-color: black; max-height:1px;"));

    const QList<QToolButton *> tools{ui->selectTileButn, ui->removeButn, ui->batchRenameButn};
    for (QToolButton *button : tools) {
        button->setStyleSheet(toolButtonStyle);
        button->setFocusPolicy(Qt::NoFocus);
    }
    ui->selectTileButn->setToolTip(tr("Import"));
    ui->removeButn->setToolTip(tr("Remove"));
    ui->batchRenameButn->setToolTip(tr("Batch Rename"));
    ui->removeButn->setEnabled(false);
    ui->batchRenameButn->setEnabled(false);
    ui->batchAISuperButn->hide();

    // The base class reaches the list only through this pointer; before this call allFiles and
    // selectedFiles return nothing.
    setListView(ui->listView);
    ui->listView->setLoadingIcon(QStringLiteral(":/rx/icon/icon_loading.png"));
    ui->listView->setErrorIcon(QStringLiteral(":/rx/icon/icon_loading_error.png"));

    connect(ui->listView, &IQThumbsViewer::selectionCountChanged, this, &IQImageBrowserFrame::onListSelectionChanged);
    connect(ui->listView, &IQThumbsViewer::countChanged, this, &IQImageBrowserFrame::onListCountChanged);
    connect(ui->listView, SIGNAL(doubleClicked(const QModelIndex &)), this,
            SLOT(onListDoubleClicked(const QModelIndex &)));

    // onListSelectionChanged uses this panel without a test, so it has to exist before the list
    // first reports a selection.
    fileInfoFrame = new FileInfoFrame(this);
    ui->infoFrame->addWidget(fileInfoFrame);

    ui->convertButton->setText(tr("Convert"));
    ui->convertButton->setEnabled(false);
    ui->convertButton->setStyleSheet(QStringLiteral("font-weight:normal"));

    convertMenu = new QMenu(this);
    connect(convertMenu, SIGNAL(triggered(QAction *)), this, SLOT(onConvertMenuTriggered(QAction *)));
    convertSelectedAction = new QAction(tr("Convert Selected Images"), convertMenu);
    convertMenu->addAction(convertSelectedAction);
    convertAllAction = new QAction(tr("Convert All Images"), convertMenu);
    convertMenu->addAction(convertAllAction);
}

void IQImageBrowserFrame::on_selectTileButn_clicked()
{
    emit importFiles();
}

void IQImageBrowserFrame::on_removeButn_clicked()
{
    removeSelected();
}

// Converts the whole list, whatever was selected. The 0 takes the place where a double click
// passes its row.
void IQImageBrowserFrame::on_convertButton_clicked()
{
    ui->listView->clearSelection();
    emit browserItems(this, allFiles(), 0);
}

// The actions are told apart by pointer, so their translated texts play no part.
void IQImageBrowserFrame::onConvertMenuTriggered(QAction *action)
{
    if (action == convertAllAction)
        emit browserItems(this, allFiles(), 0);
    else if (action == convertSelectedAction)
        emit browserItems(this, selectedFiles(), 0);
}

void IQImageBrowserFrame::onListDoubleClicked(const QModelIndex &index)
{
    emit browserItems(this, allFiles(), index.row());
}

void IQImageBrowserFrame::onListCountChanged(int count)
{
    ui->numberLabel->setText(count > 0 ? QString::number(count) + QLatin1Char(' ') + tr("Photo(s)") : QString());
    const bool enabled = count > 0;
    ui->convertButton->setEnabled(enabled);
    ui->convertButton->setStyleSheet(enabled ? QStringLiteral("font-weight:bold;color:rgba(67, 156, 243,255)")
                                             : QStringLiteral("font-weight:normal;"));
}

// Updates everything that depends on the selection. An empty one clears the info panel and takes
// the menu off the convert button; otherwise the panel shows the first selected file.
void IQImageBrowserFrame::onListSelectionChanged(int count)
{
    const bool any = count > 0;
    ui->removeButn->setEnabled(any);
    ui->batchRenameButn->setEnabled(any);
    ui->batchAISuperButn->setEnabled(any);
    if (!any) {
        fileInfoFrame->clear();
        ui->convertButton->setMenu(nullptr);
        return;
    }
    const QStringList files = selectedFiles();
    // The list can be empty despite a positive count, because selectedFiles leaves out entries
    // that are not image files.
    if (!files.isEmpty())
        fileInfoFrame->setFile(files.first());
    // The choice between selected and all images is offered only for a partial selection. With 3
    // of 10 files selected the button opens the menu; with all 10 it has none, and a click goes to
    // on_convertButton_clicked. The button does not own the menu, so detaching it leaves it usable
    // for the next time.
    ui->convertButton->setMenu(files.size() < itemCount() ? convertMenu : nullptr);
}

// The rename record is created on first use and kept, so the next dialog starts with the last
// values, also after a cancelled one. The preview and the worker get the same file list in the
// same order, taken before the dialog opens.
void IQImageBrowserFrame::on_batchRenameButn_clicked()
{
    if (!renameSettings) {
        renameSettings = std::make_unique<IQConvertSettings>();
        renameSettings->renameNewName = QStringLiteral("Photo");
    }

    IQBatchRenameDialog dialog(renameSettings.get(), this);
    const QStringList files = selectedFiles();
    dialog.setFiles(files);
    if (dialog.exec() != QDialog::Accepted)
        return;

    auto *progress = new QProgressDialog(this);
    prepareProgressDialog(progress, tr("Rename"), int(files.size()));
    progress->setCancelButtonText(tr("Cancel"));
    progress->setMinimumWidth(480);

    // The worker reads a copy: after a Cancel it still finishes the file in hand while the user
    // may already edit the record in a new dialog.
    auto *copy = new IQConvertSettings(*renameSettings);
    auto *thread = new IQRenameThread(files, copy, dialog.outputFolder(), dialog.mode());
    renamer = thread;
    // Becomes null when the progress dialog is deleted. Reports from the worker are queued and may
    // arrive after that or after a Cancel, so the handler below tests for both.
    QPointer<QProgressDialog> guard(progress);
    connect(progress, &QProgressDialog::canceled, thread, &IQRenameThread::stop);
    connect(thread, &QThread::finished, progress, &QObject::deleteLater);
    connect(thread, &QThread::finished, progress, &QWidget::close);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Frees the copy only when the worker has finished reading it. The deleteLater connected above
    // merely schedules the thread object's deletion, so this handler still runs.
    connect(thread, &QThread::finished, thread, [copy]() { delete copy; });
    connect(thread, &IQRenameThread::renaming, this, [guard](int index, QString file) {
        if (!guard || guard->wasCanceled())
            return;
        guard->setValue(index);
        guard->setLabelText(file);
    });
    connect(thread, &IQRenameThread::renameFinished, this, &IQImageBrowserFrame::renameFinished);

    // Started after all connections are made, so that no report or result is missed.
    thread->start(QThread::InheritPriority);
    // Runs a nested event loop in which the worker's queued signals are delivered. It ends when
    // the finished thread closes the dialog, or earlier on Cancel, with the worker possibly still
    // busy.
    progress->exec();
}

// Handles successes and failures one by one, so a partly failed batch still updates the entries
// that were renamed. With three results of which the second failed, two entries get new paths and
// the message names one source.
void IQImageBrowserFrame::renameFinished(QList<RenameResult> resultList)
{
    QString errors;
    bool moved = false;
    for (const RenameResult &result : resultList) {
        if (!result.success) {
            errors += result.source + QStringLiteral("\r\n");
            continue;
        }
        // Copies leave the listed originals where they were, so only renames in place change the
        // list.
        if (result.mode == RenameInPlace) {
            renameItem(result.source, result.target);
            moved = true;
        }
    }
    // The panel shows the first selected file, which may be one that has just moved.
    if (moved) {
        const QStringList selected = selectedFiles();
        if (!selected.isEmpty())
            fileInfoFrame->setFile(selected.first());
    }
    if (errors.isEmpty())
        return;
    // Posted so that the message comes after the progress dialog has closed.
    const QString message = errors + tr("Rename failed.");
    // The message is captured by value because this function has returned by then. With the page
    // as context object, the call is dropped if the page is destroyed first.
    QTimer::singleShot(10, this, [this, message]() {
        QMessageBox::critical(this, QApplication::applicationDisplayName(), message, QMessageBox::Ok);
    });
}
