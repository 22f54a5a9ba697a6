#include "browse/IQImageBrowserFrame.h"

#include "browse/IQThumbsViewer.h"
#include "core/convert/IQRenameThread.h"
#include "ui_IQImageBrowserFrame.h"

#include <QAction>
#include <QMenu>

IQImageBrowserFrame::IQImageBrowserFrame(QWidget *parent)
    : IQFileBrowserFrame(parent)
    , ui(new Ui::IQImageBrowserFrame)
{
    ui->setupUi(this);
    // The rename worker reports through a queued signal.
    qRegisterMetaType<QList<RenameResult>>("QList<RenameResult>");
    initUi();
}

IQImageBrowserFrame::~IQImageBrowserFrame()
{
    delete ui;
}

bool IQImageBrowserFrame::addFiles(const QStringList &files)
{
    return IQFileBrowserFrame::addFiles(files);
}

void IQImageBrowserFrame::initUi()
{
    ui->bottomLine->setStyleSheet(QStringLiteral("background-color: black; max-height:1px;"));

    ui->selectTileButn->setStyleSheet(QStringLiteral(
        "QToolButton {background-color:#222222; border:none;border-radius:3px;}"
        "QToolButton:hover {background-color:#333333;}"));
    ui->selectTileButn->setFocusPolicy(Qt::NoFocus);
    ui->selectTileButn->setToolTip(tr("Import"));

    setListView(ui->listView);
    ui->listView->setLoadingIcon(QStringLiteral(":/rx/icon/icon_loading.png"));
    ui->listView->setErrorIcon(QStringLiteral(":/rx/icon/icon_loading_error.png"));

    connect(ui->listView, &IQThumbsViewer::selectionCountChanged, this, &IQImageBrowserFrame::onListSelectionChanged);
    connect(ui->listView, &IQThumbsViewer::countChanged, this, &IQImageBrowserFrame::onListCountChanged);
    connect(ui->listView, SIGNAL(doubleClicked(const QModelIndex &)), this,
            SLOT(onListDoubleClicked(const QModelIndex &)));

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

void IQImageBrowserFrame::on_convertButton_clicked()
{
    ui->listView->clearSelection();
    emit browserItems(this, allFiles(), 0);
}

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

void IQImageBrowserFrame::onListSelectionChanged(int count)
{
    if (count <= 0) {
        ui->convertButton->setMenu(nullptr);
        return;
    }
    const QStringList files = selectedFiles();
    ui->convertButton->setMenu(files.size() < itemCount() ? convertMenu : nullptr);
}
