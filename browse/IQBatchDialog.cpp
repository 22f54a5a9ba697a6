#include "browse/IQBatchDialog.h"

#include "ui_IQBatchDialog.h"

#include "viewer/widgets/IQFormFit.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQImageLimits.h"
#include "viewer/IQFileDialogs.h"
#include "core/convert/IQConvertEngine.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQOutputOptions.h"
#include "core/store/IQQualityStore.h"
#include "core/store/IQAppSettings.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageIOHandler>
#include <QLayout>
#include <QMessageBox>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>

IQBatchDialog::IQBatchDialog(IQConvertSettings *s, IQOutputOptions *o, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQBatchDialog)
    , settings(s)
    , options(o)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Batch Convert"));

    ui->outputLabel->setText(tr("IDS_OUTPUT"));
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->formatLabel->setText(tr("IDS_FORMAT"));
    ui->qualityDescLabel->setText(tr("IDS_QUALITY"));
    ui->durationLabel->setText(tr("IDS_DURATION"));
    ui->overwriteCheck->setText(tr("IDS_OVERWRITE"));
    // The column is as narrow as its minimum when the table takes the rest; its border is the
    // style sheet's.
    const QMargins box = ui->bacthBox->layout()->contentsMargins();
    wrapButtonText(ui->overwriteCheck, ui->bacthBox->minimumWidth() - box.left() - box.right() - 4);
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("IDS_CONVERT"));
    alignLabelColumn({ui->outputLabel, ui->formatLabel, ui->compressionLabel, ui->qualityDescLabel, ui->durationLabel},
                     90);

    ui->overwriteCheck->setCheckState(options->overwrite ? Qt::Checked : Qt::Unchecked);
    ui->compressionChck->setCheckState(options->tiffCompression != 0 ? Qt::Checked : Qt::Unchecked);
    ui->durationSpinBox->setRange(50, 1000);
    ui->durationSpinBox->setValue(100);
    ui->durationFrame->hide();
    // The format names are not translated. Filling the empty combo makes JPG current, which runs
    // the format change before the table model exists.
    ui->formatComboBox->addItems({QStringLiteral("JPG"), QStringLiteral("PNG"), QStringLiteral("BMP"),
                                  QStringLiteral("TIF"), QStringLiteral("GIF"), QStringLiteral("AVIF")});

    const QString folder = IQAppSettings::instance()->lastBatchDir();
    ui->outputEdit->setText(folder);
    ui->outputEdit->setToolTip(folder);

    model = new QStandardItemModel(0, 3, this);
    ui->tableView->setModel(model);
    model->setHorizontalHeaderLabels({tr("File"), tr("Image Type"), tr("Image Size")});
    ui->tableView->setColumnWidth(0, 240);
    ui->tableView->setColumnWidth(1, 120);
    ui->tableView->setColumnWidth(2, 180);

    setLayoutDirection(Qt::LeftToRight);
}

IQBatchDialog::~IQBatchDialog()
{
    delete ui;
}

QString IQBatchDialog::outputExtension(const QString &inputSuffix) const
{
    // Only the name tells a sequence here; the conversion itself counts the images.
    if (options->format == IQOutputFormat::Avif && inputSuffix.toUpper() == QLatin1String("AVIFS"))
        return QStringLiteral("avifs");
    return outputFormatSuffix(options->format);
}

QString IQBatchDialog::outputFileName(const QString &path, const QString &extension, int number) const
{
    bool keepName = true;
    const QString base = batchBaseName(path, settings, &keepName);
    return batchOutputName(base, keepName, number, settings) + QLatin1Char('.') + extension;
}

void IQBatchDialog::setFiles(const QStringList &list)
{
    files = list;
    readable.clear();
    model->removeRows(0, model->rowCount());
    const QColor skipped = ui->tableView->palette().color(QPalette::Disabled, QPalette::Text);
    for (int i = 0; i < files.size(); ++i) {
        const IQDocumentInfo info(files.at(i));
        const QSize in = info.imageSize();
        // The batch skips what it cannot read, a frame beyond the decode limit included, and
        // gives it no number.
        const bool read = info.isFile() && !in.isEmpty() && !IQImageLimits::beyondFrameLimit(in);
        readable << read;
        QString size;
        if (read) {
            // The batch's reader turns the picture by the file's orientation before the settings
            // apply; the stored size is shown on the left all the same.
            QSize upright = in;
            if (info.transformation() & QImageIOHandler::TransformationRotate90)
                upright.transpose();
            const QSize out = IQConvertEngine::outputSize(upright.width(), upright.height(), settings);
            size = QStringLiteral("%1 x %2 -> %3 x %4")
                       .arg(QString::number(in.width()), QString::number(in.height()), QString::number(out.width()),
                            QString::number(out.height()));
        }
        QList<QStandardItem *> cells{new QStandardItem, new QStandardItem, new QStandardItem(size)};
        for (int column = 0; column < cells.size(); ++column) {
            if (!read)
                cells.at(column)->setForeground(skipped);
            model->setItem(i, column, cells.at(column));
        }
    }
    // The sizes are known now: the column widens to show them whole.
    const QAbstractItemView *view = ui->tableView;
    const int sizeWidth = qMax(view->sizeHintForColumn(2), ui->tableView->horizontalHeader()->sectionSizeHint(2));
    if (sizeWidth > ui->tableView->columnWidth(2))
        ui->tableView->setColumnWidth(2, sizeWidth);
    fitToColumns();
    refreshRows();
}

void IQBatchDialog::fitToColumns()
{
    // The table is as wide as its columns with room for a vertical scroll bar, and the dialog,
    // fixed in size otherwise, widens by what that takes, so no column opens out of view.
    QTableView *view = ui->tableView;
    const int columns = view->horizontalHeader()->length()
                        + (view->verticalHeader()->isHidden() ? 0 : view->verticalHeader()->sizeHint().width())
                        + 2 * view->frameWidth()
                        + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view->verticalScrollBar());
    if (columns <= view->minimumWidth())
        return;
    view->setMinimumWidth(columns);
    const int wanted = layout()->totalMinimumSize().width();
    if (wanted > width())
        setFixedWidth(wanted);
}

void IQBatchDialog::refreshRows()
{
    // The format combo reports its first item while the constructor fills it, before the model.
    if (!model)
        return;
    // Numbered as the batch counts: only files it reads take a number.
    int number = settings->renameStart;
    for (int i = 0; i < files.size() && i < model->rowCount() && i < readable.size(); ++i) {
        const QFileInfo info(files.at(i));
        QString name, type;
        if (readable.at(i)) {
            const QString ext = outputExtension(info.suffix());
            name = QStringLiteral("%1 -> %2").arg(info.fileName(), outputFileName(files.at(i), ext, number++));
            type = QStringLiteral("%1 -> %2").arg(info.suffix().toUpper(), ext.toUpper());
        } else {
            name = tr("%1 (cannot be read, not converted)").arg(info.fileName());
            type = info.suffix().toUpper();
        }
        if (QStandardItem *item = model->item(i, 0))
            item->setText(name);
        if (QStandardItem *item = model->item(i, 1))
            item->setText(type);
    }
}

int *IQBatchDialog::currentQualityField() const
{
    switch (options->format) {
    case IQOutputFormat::Jpg:
        return &options->jpegQuality;
    case IQOutputFormat::Gif:
        return &options->gifQuality;
    case IQOutputFormat::Avif:
        return &options->avifQuality;
    default:
        return nullptr;
    }
}

void IQBatchDialog::on_formatComboBox_currentTextChanged(const QString &text)
{
    const int index = outputFormatFromSuffix(text);
    if (index < 0)
        return;
    options->format = index;
    const bool quality = index == IQOutputFormat::Jpg || index == IQOutputFormat::Gif || index == IQOutputFormat::Avif;
    const bool duration = index == IQOutputFormat::Gif || index == IQOutputFormat::Avif;
    const bool tiff = index == IQOutputFormat::Tif;
    ui->formatOptionFrame->setVisible(quality || tiff);
    ui->qualityFrame->setVisible(quality);
    ui->durationFrame->setVisible(duration);
    ui->tiffFrame->setVisible(tiff);
    if (int *field = currentQualityField()) {
        // A value outside the slider's range is clamped, and the change slot stores the clamped one.
        ui->qualitySlider->setValue(*field);
        ui->qualityLabel->setText(QString::number(*field));
    }
    refreshRows();
}

void IQBatchDialog::on_qualitySlider_valueChanged(int value)
{
    if (int *field = currentQualityField())
        *field = value;
    ui->qualityLabel->setText(QString::number(value));
}

void IQBatchDialog::on_durationSpinBox_valueChanged(int value)
{
    options->frameDelay = value;
}

void IQBatchDialog::on_compressionChck_stateChanged(int state)
{
    options->tiffCompression = state == Qt::Checked ? 1 : 0;
}

void IQBatchDialog::on_overwriteCheck_stateChanged(int state)
{
    options->overwrite = state == Qt::Checked;
    IQAppSettings::instance()->setOverwrite(options->overwrite ? 1 : 0);
}

void IQBatchDialog::on_selectButton_clicked()
{
    QString folder;
    if (selectFolderDialog(this, &folder, IQAppSettings::instance()->lastBatchDir()) != QDialog::Accepted)
        return;
    ui->outputEdit->setText(folder);
    options->outputFolder = folder;
    ui->outputEdit->setToolTip(folder);
    IQAppSettings::instance()->setLastBatchDir(folder);
}

bool IQBatchDialog::checkOutputFolder(QWidget *parent, const QString &folder)
{
    const QString title = QApplication::applicationDisplayName();
    // A regular file is no folder either.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        QMessageBox::warning(parent, title, tr("IDS_DIRECTORY_NOT_EXIST"), QMessageBox::Ok);
        return false;
    }
    // Tried, not read from the permission bits: root passes those on any folder, and a read-only
    // mount shows none of it.
    if (!folderAcceptsNewFiles(folder)) {
        QMessageBox::warning(parent, title, tr("IDS_DIRECTORY_NOT_WRITEABLE"), QMessageBox::Ok);
        return false;
    }
    return true;
}

void IQBatchDialog::on_convertButton_clicked()
{
    if (!checkOutputFolder(this, options->outputFolder))
        return;
    storeQualities(*options);
    accept();
}

void IQBatchDialog::on_cancelButton_clicked()
{
    reject();
}
