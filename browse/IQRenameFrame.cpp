/*
 * Edits the rename part of an IQConvertSettings object in place: setSettings fills the fields with
 * signals blocked, and each later edit is written straight to the object and announced with
 * settingsChanged(ConvertModule::Rename). Until settings are set the edit slots do nothing.
 */
#include "browse/IQRenameFrame.h"

#include "viewer/widgets/IQFormFit.h"
#include "viewer/widgets/FileNameValidator.h"
#include "ui_IQRenameFrame.h"


IQRenameFrame::IQRenameFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQRenameFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    // One validator serves all three edits; an edit does not take ownership of it.
    QValidator *validator = newFileNameValidator(this);
    ui->prefixEdit->setValidator(validator);
    ui->suffixEdit->setValidator(validator);
    ui->newNameEdit->setValidator(validator);
    ui->prefixDescLabel->setText(tr("IDS_BASIC_PREFIX"));
    ui->suffixDescLabel->setText(tr("IDS_BASIC_SUFFIX"));
    ui->newNameDescLabel->setText(tr("IDS_BASIC_NEWNAME"));
    ui->startLabel->setText(tr("IDS_BASIC_START_WITH"));
    alignLabelColumn({ui->prefixDescLabel, ui->suffixDescLabel, ui->newNameDescLabel, ui->startLabel}, 72);
    ui->newNameEdit->setPlaceholderText(tr("Original name"));
    blockChildSignals(false);
}

IQRenameFrame::~IQRenameFrame()
{
    delete ui;
}

void IQRenameFrame::setSettings(IQConvertSettings *s)
{
    storeSettings(s);
    // setText and setValue would otherwise run the slots below, which store the value again and
    // announce a change the user did not make.
    blockChildSignals(true);
    ui->prefixEdit->setText(s->renamePrefix);
    ui->suffixEdit->setText(s->renameSuffix);
    ui->newNameEdit->setText(s->renameNewName);
    ui->startSpinBox->setValue(s->renameStart);
    blockChildSignals(false);
    setModuleEnabled(s->renameEnabled);
}

void IQRenameFrame::setModuleEnabled(bool enabled)
{
    ui->newNameEdit->setEnabled(enabled);
    ui->suffixEdit->setEnabled(enabled);
    ui->prefixEdit->setEnabled(enabled);
    ui->startSpinBox->setEnabled(enabled);
}

void IQRenameFrame::onModuleCheckStateChanged(int state)
{
    // The switch is stored when there are settings, but the fields follow it in either case.
    if (settings)
        settings->renameEnabled = state == Qt::Checked;
    setModuleEnabled(state == Qt::Checked);
}

void IQRenameFrame::on_prefixEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    // textChanged fires while the user types, so the stored prefix follows half typed text as
    // well; an empty field is stored as an empty string.
    settings->renamePrefix = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_suffixEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    settings->renameSuffix = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_newNameEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    settings->renameNewName = text;
    emit settingsChanged(ConvertModule::Rename);
}

void IQRenameFrame::on_startSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->renameStart = value;
    emit settingsChanged(ConvertModule::Rename);
}
