/*
 * Lets the user compose new file names and shows the result for every file before anything is
 * renamed. Each field writes its value straight into the settings record and then recomputes the
 * second table column from it, so record and preview stay equal. The caller fills the table with
 * setFiles, runs the dialog, and after acceptance reads the mode and the output folder. Edits stay
 * in the record when the dialog is cancelled.
 */
#include "browse/IQBatchRenameDialog.h"

#include "browse/IQBatchDialog.h"
#include "viewer/widgets/IQFormFit.h"

#include "core/model/IQDocumentInfo.h"
#include "viewer/IQFileDialogs.h"
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQRenameThread.h"
#include "core/store/IQAppSettings.h"
#include "viewer/widgets/FileNameValidator.h"
#include "ui_IQBatchRenameDialog.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QStandardItemModel>

// setupUi connects the on_..._textChanged and on_..._valueChanged slots by name, so filling the
// fields below already runs them. They write the record's own values back, and refreshNames has
// nothing to do while the file list is empty. Renaming a widget or slot breaks such a connection
// without a compile error.
IQBatchRenameDialog::IQBatchRenameDialog(IQConvertSettings *settings, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::IQBatchRenameDialog)
    , model(new QStandardItemModel(0, 2, this))
    , settings(settings)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Batch Rename"));

    ui->prefixDescLabel->setText(tr("IDS_BASIC_PREFIX"));
    ui->suffixDescLabel->setText(tr("IDS_BASIC_SUFFIX"));
    ui->newNameDescLabel->setText(tr("IDS_BASIC_NEWNAME"));
    ui->newNameEdit->setPlaceholderText(tr("Original name"));
    ui->startLabel->setText(tr("IDS_BASIC_START_WITH"));
    alignLabelColumn({ui->prefixDescLabel, ui->suffixDescLabel, ui->newNameDescLabel, ui->startLabel}, 72);
    ui->optionLabel->setText(tr("Option:"));
    ui->radioButton->setText(tr("Rename files directly."));
    ui->radioButton_2->setText(tr("Rename and copy files to folder."));
    // The column is as narrow as its minimum when the table takes the rest; its border is the
    // style sheet's.
    const QMargins box = ui->bacthBox->layout()->contentsMargins();
    // With a minimum width of 220 and side margins of 10 the texts are wrapped at 220 - 10 - 10 -
    // 4 = 196.
    const int column = ui->bacthBox->minimumWidth() - box.left() - box.right() - 4;
    wrapButtonText(ui->radioButton, column);
    wrapButtonText(ui->radioButton_2, column);
    ui->selectButton->setText(tr("IDS_SELECT"));
    ui->cancelButton->setText(tr("IDS_CANCEL"));
    ui->convertButton->setText(tr("Rename"));

    // One validator serves all three fields. A line edit does not take ownership of it, so the
    // dialog is passed in as its parent.
    QValidator *validator = newFileNameValidator(this);
    ui->prefixEdit->setValidator(validator);
    ui->suffixEdit->setValidator(validator);
    ui->newNameEdit->setValidator(validator);

    if (settings) {
        ui->prefixEdit->setText(settings->renamePrefix);
        ui->suffixEdit->setText(settings->renameSuffix);
        ui->newNameEdit->setText(settings->renameNewName);
        ui->startSpinBox->setValue(settings->renameStart);
    }

    m_outputFolder = IQAppSettings::instance()->lastBatchRenameDir();
    ui->outputEdit->setText(m_outputFolder);
    ui->outputEdit->setToolTip(m_outputFolder);

    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->radioButton, RenameInPlace);
    modeGroup->addButton(ui->radioButton_2, CopyToFolder);
    // Connected before the first choice is made, so that the change made by setChecked below
    // reaches onModeToggled and sets the mode and the folder row.
    connect(modeGroup, &QButtonGroup::idToggled, this, &IQBatchRenameDialog::onModeToggled);
    ui->radioButton->setChecked(true);

    ui->tableView->setModel(model);
    model->setHorizontalHeaderLabels({tr("Name"), tr("New name")});
    ui->tableView->setColumnWidth(0, 240);
    ui->tableView->setColumnWidth(1, 240);

    setLayoutDirection(Qt::LeftToRight);
}

IQBatchRenameDialog::~IQBatchRenameDialog()
{
    delete ui;
}

// Replaces all rows; the model deletes the old items and owns the new ones. Row i shows files[i],
// and the same i is passed to renamedFileName, so the order of the list matters to the names.
// Without a record the names come from default settings.
void IQBatchRenameDialog::setFiles(const QStringList &files)
{
    this->files = files;
    model->setRowCount(0);
    const IQConvertSettings defaults;
    const IQConvertSettings &s = settings ? *settings : defaults;
    for (int i = 0; i < files.size(); ++i) {
        const IQDocumentInfo document(files.at(i));
        model->setItem(i, 0, new QStandardItem(document.fileName()));
        model->setItem(i, 1, new QStandardItem(renamedFileName(files.at(i), i, s)));
    }
}

// Rewrites only the new names, in the existing items, so the first column and the rows themselves
// stay as they are. It relies on the rows matching the file list, which setFiles establishes.
void IQBatchRenameDialog::refreshNames()
{
    if (!settings)
        return;
    for (int i = 0; i < files.size(); ++i) {
        if (QStandardItem *item = model->item(i, 1))
            item->setData(renamedFileName(files.at(i), i, *settings), Qt::DisplayRole);
    }
}

// Renaming in place needs no folder and is accepted at once. For copies the folder is checked
// first; a failed check has already told the user why, and the dialog stays open for another
// choice.
void IQBatchRenameDialog::on_convertButton_clicked()
{
    if (m_mode != CopyToFolder) {
        accept();
        return;
    }
    if (!IQBatchDialog::checkOutputFolder(this, m_outputFolder))
        return;
    accept();
}

void IQBatchRenameDialog::on_cancelButton_clicked()
{
    reject();
}

// A chosen folder is remembered in the application settings right away, even if the dialog is
// cancelled later. Leaving the folder chooser without accepting keeps the previous folder.
void IQBatchRenameDialog::on_selectButton_clicked()
{
    QString folder;
    if (selectFolderDialog(this, &folder, IQAppSettings::instance()->lastBatchRenameDir()) != QDialog::Accepted)
        return;
    ui->outputEdit->setText(folder);
    m_outputFolder = folder;
    ui->outputEdit->setToolTip(folder);
    IQAppSettings::instance()->setLastBatchRenameDir(folder);
}

void IQBatchRenameDialog::on_prefixEdit_textChanged(const QString &text)
{
    if (settings)
        settings->renamePrefix = text;
    refreshNames();
}

void IQBatchRenameDialog::on_suffixEdit_textChanged(const QString &text)
{
    if (settings)
        settings->renameSuffix = text;
    refreshNames();
}

void IQBatchRenameDialog::on_newNameEdit_textChanged(const QString &text)
{
    if (settings)
        settings->renameNewName = text;
    refreshNames();
}

void IQBatchRenameDialog::on_startSpinBox_valueChanged(int value)
{
    if (settings)
        settings->renameStart = value;
    refreshNames();
}

// Changing the choice reports both buttons, the one going off and the one going on. Only the
// latter counts: a switch to CopyToFolder ignores RenameInPlace with false, then shows the folder
// row and stores the mode for CopyToFolder with true.
void IQBatchRenameDialog::onModeToggled(int id, bool status)
{
    if (!status)
        return;
    ui->outputWidget->setVisible(id == CopyToFolder);
    m_mode = id;
}
