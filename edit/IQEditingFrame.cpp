#include "edit/IQEditingFrame.h"

#include "core/IQImageFile.h"

#include "ui_IQEditingFrame.h"

#include <QFileInfo>
#include <QSet>

namespace {

const int kPathRole = Qt::UserRole + 1;
const int kMaxThumbnailThreads = 5;
const QString kToolButtonStyle = QStringLiteral(
    "QToolButton {background-color:#222222; border:none;border-radius:3px;}"
    "QToolButton:hover {background-color:#333333;}");
const QString kStripStyle = QStringLiteral(
    "QListWidget::Item{padding-top:0px; padding-bottom:0px; }"
    "QListWidget::Item:hover{background:rgb(79,79,79); }"
    "QListWidget::Item:selected{background:rgb(79,79,79); }"
    "QListWidget::item:selected:!active{border-width:2px; background:rgb(49,49,49); }");

} // namespace

IQEditingFrame::IQEditingFrame(QWidget *parent)
    : IQImageFrame(parent)
    , ui(new Ui::IQEditingFrame)
{
    ui->setupUi(this);
    thumbnailPool.setMaxThreadCount(kMaxThumbnailThreads);
    previewEngine = new IQRTConvertEngine(&settings);

    ui->workspaceLine->setStyleSheet(QStringLiteral("background-color: black;"));
    ui->fileListWidget->setMovement(QListView::Static);
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setWrapping(false);
    ui->fileListWidget->setMaximumHeight(80);
    ui->fileListWidget->setStyleSheet(kStripStyle);

    for (QToolButton *button : {ui->backButton, ui->addButton}) {
        button->setStyleSheet(kToolButtonStyle);
        button->setFocusPolicy(Qt::NoFocus);
    }
    ui->backButton->setIconSize(QSize(16, 16));
    ui->backButton->setToolTip(tr("IDS_BACK"));
    ui->addButton->setToolTip(tr("Import"));
    connect(ui->addButton, SIGNAL(clicked()), this, SIGNAL(importFiles()));

    createViewer(ui->graphicsLayout);
}

IQEditingFrame::~IQEditingFrame()
{
    thumbnailPool.clear();
    thumbnailPool.waitForDone();
    qDeleteAll(files);
    delete previewEngine;
    delete ui;
}

void IQEditingFrame::loadFiles(const QStringList &paths, int index)
{
    const bool wasEmpty = files.isEmpty();
    // Paths on this system are case-sensitive: /p/a.jpg and /p/A.jpg are two files.
    QSet<QString> listed;
    for (const IQImageFile *file : qAsConst(files))
        listed.insert(file->absoluteFilePath());

    for (const QString &path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (listed.contains(absolute))
            continue;
        listed.insert(absolute);

        auto *file = new IQImageFile(absolute);
        files.append(file);

        auto *item = new QListWidgetItem();
        const QString name = QFileInfo(absolute).fileName();
        item->setSizeHint(QSize(80, 80));
        item->setToolTip(name);
        item->setText(name);
        item->setData(kPathRole, absolute);
        ui->fileListWidget->insertItem(ui->fileListWidget->count(), item);
    }

    if (wasEmpty && !files.isEmpty())
        ui->fileListWidget->setCurrentRow(index);
}

void IQEditingFrame::showImage(IQImageFile *file, bool update)
{
    Q_UNUSED(update)
    emit imageFileChanged(file->absoluteFilePath());
}

void IQEditingFrame::finish()
{
    closeImage();
    thumbnailPool.clear();
    thumbnailPool.waitForDone();
    {
        const QSignalBlocker blocker(ui->fileListWidget);
        ui->fileListWidget->clear();
    }
    qDeleteAll(files);
    files.clear();
}

void IQEditingFrame::on_fileListWidget_currentRowChanged(int row)
{
    currentRow = row;
    if (row >= 0 && row < files.size())
        showImage(files.at(row), false);
}

void IQEditingFrame::on_backButton_clicked()
{
    finish();
    emit editFinished();
}
