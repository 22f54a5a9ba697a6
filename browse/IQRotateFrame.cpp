/*
 * Edits the turn and mirror part of an IQConvertSettings object in place. The four radio buttons
 * form one group whose button id is the stored rotation; setSettings uses the id to find the
 * button, and onModeToggled stores it on a user's choice. The flips are two separate switches,
 * announced as ConvertModule::Flip, yet the one rotateEnabled switch governs both parts.
 */
#include "browse/IQRotateFrame.h"

#include "ui_IQRotateFrame.h"

#include "viewer/widgets/IQFormFit.h"

#include <QButtonGroup>

IQRotateFrame::IQRotateFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQRotateFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    ui->radioButton_1->setText(tr("IDS_BASIC_ROTATE_NO"));
    ui->radioButton_2->setText(tr("IDS_BASIC_ROTATE_LEFT"));
    ui->radioButton_3->setText(tr("IDS_BASIC_ROTATE_RIGHT"));
    ui->radioButton_4->setText(tr("180"));
    alignLabelColumn({ui->label, ui->label_2}, 72);
    rotationGroup = new QButtonGroup(this);
    rotationGroup->setExclusive(true);
    // These ids are what settings->rotation holds: 0 no turn, 1 left, 2 right, 3 a half turn.
    // Renumbering them changes the meaning of stored values.
    rotationGroup->addButton(ui->radioButton_1, 0);
    rotationGroup->addButton(ui->radioButton_2, 1);
    rotationGroup->addButton(ui->radioButton_3, 2);
    rotationGroup->addButton(ui->radioButton_4, 3);
    // Connected by string, so a renamed slot or a changed parameter list fails at run time, not
    // when compiling.
    connect(rotationGroup, SIGNAL(idToggled(int,bool)), this, SLOT(onModeToggled(int,bool)));
    blockChildSignals(false);
}

IQRotateFrame::~IQRotateFrame()
{
    delete ui;
}

void IQRotateFrame::setSettings(IQConvertSettings *s)
{
    storeSettings(s);
    blockChildSignals(true);
    // The group is no widget, so child blocking does not reach it.
    rotationGroup->blockSignals(true);
    // button() gives null for an id outside 0 to 3; the earlier choice then stays.
    if (QAbstractButton *button = rotationGroup->button(s->rotation))
        button->setChecked(true);
    rotationGroup->blockSignals(false);
    ui->filpHChckBox->setCheckState(s->flipHorizontal ? Qt::Checked : Qt::Unchecked);
    ui->filpVChckBox->setCheckState(s->flipVertical ? Qt::Checked : Qt::Unchecked);
    blockChildSignals(false);
    setModuleEnabled(s->rotateEnabled);
}

void IQRotateFrame::setModuleEnabled(bool enabled)
{
    ui->radioButton_1->setEnabled(enabled);
    ui->radioButton_2->setEnabled(enabled);
    ui->radioButton_3->setEnabled(enabled);
    ui->radioButton_4->setEnabled(enabled);
    ui->filpHChckBox->setEnabled(enabled);
    ui->filpVChckBox->setEnabled(enabled);
}

void IQRotateFrame::onModuleCheckStateChanged(int state)
{
    if (settings)
        settings->rotateEnabled = state == Qt::Checked;
    setModuleEnabled(state == Qt::Checked);
}

void IQRotateFrame::onModeToggled(int id, bool status)
{
    // The button switched off reports too; one choice announces once.
    if (!status || !settings)
        return;
    // Going from left to right reports 1 off and 2 on; just the second gets here.
    settings->rotation = id;
    emit settingsChanged(ConvertModule::Rotate);
}

void IQRotateFrame::on_filpHChckBox_stateChanged(int state)
{
    if (!settings)
        return;
    settings->flipHorizontal = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Flip);
}

void IQRotateFrame::on_filpVChckBox_stateChanged(int state)
{
    if (!settings)
        return;
    settings->flipVertical = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Flip);
}
