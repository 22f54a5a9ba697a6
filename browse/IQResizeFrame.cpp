/*
 * Edits the resize part of an IQConvertSettings object in place, with one edit standing for width,
 * height or percentage by mode. setSettings loads the mode and options with signals blocked; later
 * edits are parsed and written straight to the object. updateModeWidgets relabels the shared edit
 * and clears it, and on_widthEdit_textChanged uses settings->resizeMode to pick the field it
 * writes. So the mode has to be stored before the widgets are switched.
 */
#include "browse/IQResizeFrame.h"

#include "ui_IQResizeFrame.h"

#include "viewer/widgets/IQFormFit.h"

#include <QIntValidator>

IQResizeFrame::IQResizeFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQResizeFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    ui->modeDescLabel->setText(tr("IDS_MODE"));
    ui->widthDescLabel->setText(tr("IDS_WIDTH"));
    ui->widthPixelLabel->setText(tr("IDS_PIXEL"));
    ui->heightDescLabel->setText(tr("IDS_HEIGHT"));
    ui->heightPixelLabel->setText(tr("IDS_PIXEL"));
    ui->resolutionDescLabel->setText(tr("IDS_RESOLUTION"));
    ui->dpiLabel->setText(tr("IDS_RESOLUTION_DPI"));
    ui->enlargeCheck->setText(tr("IDS_ENLARGE_SMALL"));
    // The box index is stored as resizeMode and compared with ResizeMode values, so the items have
    // to stay in that order.
    ui->modeComboBox->addItem(tr("IDS_BY_WIDTH"));
    ui->modeComboBox->addItem(tr("IDS_BY_HEIGHT"));
    ui->modeComboBox->addItem(tr("IDS_BY_PERCENTAGE"));
    ui->modeComboBox->addItem(tr("IDS_FREE"));
    // The first row label also reads "Height:" or "Percentage:" by mode: the column fits the widest.
    ui->widthDescLabel->setText(tr("IDS_PERCENTAGE"));
    alignLabelColumn({ui->modeDescLabel, ui->widthDescLabel, ui->heightDescLabel, ui->resolutionDescLabel}, 72);
    ui->widthDescLabel->setText(tr("IDS_WIDTH"));
    alignLabelColumn({ui->widthPixelLabel, ui->heightPixelLabel, ui->dpiLabel}, 36);
    // The check box starts under the fields.
    const int indent = ui->modeDescLabel->minimumWidth() + ui->enlargeRow->spacing();
    ui->horizontalSpacer_1->changeSize(indent, 0, QSizePolicy::Maximum, QSizePolicy::Minimum);
    // The panel's width is fixed: a long text takes a second line.
    const QMargins frame = layout()->contentsMargins();
    const QMargins box = ui->filmGrainBox->layout()->contentsMargins();
    // Width left for the text: a maximum width of 300, frame margins of 10 and box margins of 8 on
    // each side and an indent of 80 give 300 - 20 - 16 - 4 - 80 = 180.
    wrapButtonText(ui->enlargeCheck,
                   maximumWidth() - frame.left() - frame.right() - box.left() - box.right() - 4 - indent);
    ui->widthEdit->setValidator(new QIntValidator(10, 1000, this));
    ui->heightEdit->setValidator(new QIntValidator(10, 1000, this));
    ui->resolutionEdit->setValidator(new QIntValidator(10, 100, this));
    blockChildSignals(false);
}

IQResizeFrame::~IQResizeFrame()
{
    delete ui;
}

void IQResizeFrame::setSettings(IQConvertSettings *s)
{
    storeSettings(s);
    blockChildSignals(true);
    ui->modeComboBox->setCurrentIndex(s->resizeMode);
    ui->resolutionEdit->setText(QString::number(s->resizeDpi));
    ui->enlargeCheck->setCheckState(s->enlargeSmall ? Qt::Checked : Qt::Unchecked);
    // Still inside the blocked part: clearing the edit must not reach on_widthEdit_textChanged,
    // which would store 0 over a size in s.
    updateModeWidgets(s->resizeMode);
    blockChildSignals(false);
    setModuleEnabled(s->resizeEnabled);
}

void IQResizeFrame::setModuleEnabled(bool enabled)
{
    ui->widthEdit->setEnabled(enabled);
    ui->heightEdit->setEnabled(enabled);
    ui->resolutionEdit->setEnabled(enabled);
    ui->modeComboBox->setEnabled(enabled);
    ui->enlargeCheck->setEnabled(enabled);
}

void IQResizeFrame::updateModeWidgets(int mode)
{
    QString first, unit;
    switch (mode) {
    case ResizeMode::ByWidth:
    case ResizeMode::Free:
        first = tr("IDS_WIDTH");
        unit = tr("IDS_PIXEL");
        break;
    case ResizeMode::ByHeight:
        first = tr("IDS_HEIGHT");
        unit = tr("IDS_PIXEL");
        break;
    case ResizeMode::ByPercentage:
        first = tr("IDS_PERCENTAGE");
        unit = tr("%");
        break;
    // An unknown mode leaves the labels, the rows and the edit as they are.
    default:
        return;
    }
    const bool heightRow = mode == ResizeMode::Free;
    ui->heightDescLabel->setVisible(heightRow);
    ui->heightEdit->setVisible(heightRow);
    ui->heightPixelLabel->setVisible(heightRow);
    ui->widthDescLabel->setText(first);
    ui->widthPixelLabel->setText(unit);
    ui->enlargeCheck->setVisible(mode != ResizeMode::ByPercentage);
    // Unless signals are blocked, clearing a filled edit resets the new mode's field and announces it.
    ui->widthEdit->setText(QString());
}

void IQResizeFrame::onModuleCheckStateChanged(int state)
{
    if (settings)
        settings->resizeEnabled = state == Qt::Checked;
    setModuleEnabled(state == Qt::Checked);
}

void IQResizeFrame::on_modeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    // Stored before updateModeWidgets, whose clearing of the edit runs on_widthEdit_textChanged.
    // Going from width 800 to the height mode thus sets resizeHeight to 0 and keeps resizeWidth at
    // 800; the other order would reset resizeWidth.
    settings->resizeMode = index;
    updateModeWidgets(index);
}

void IQResizeFrame::on_widthEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    // Empty text parses to 0. The validator's lower bound does not hold back textChanged, so 5 is
    // stored on the way to 50.
    const int value = text.toInt(nullptr, 10);
    switch (settings->resizeMode) {
    case ResizeMode::ByWidth:
    case ResizeMode::Free:
        settings->resizeWidth = value;
        break;
    case ResizeMode::ByHeight:
        settings->resizeHeight = value;
        break;
    case ResizeMode::ByPercentage:
        settings->resizePercentage = value;
        break;
    default:
        break;
    }
    emit settingsChanged(ConvertModule::Resize);
}

void IQResizeFrame::on_heightEdit_textChanged(const QString &text)
{
    if (!settings)
        return;
    // The same field that the height mode fills through the shared edit; in the free mode the
    // shared edit gives the width.
    settings->resizeHeight = text.toInt(nullptr, 10);
    emit settingsChanged(ConvertModule::Resize);
}

void IQResizeFrame::on_resolutionEdit_textChanged(const QString &text)
{
    if (settings)
        settings->resizeDpi = text.toInt(nullptr, 10);
}

void IQResizeFrame::on_enlargeCheck_stateChanged(int state)
{
    if (!settings)
        return;
    settings->enlargeSmall = state == Qt::Checked;
    emit settingsChanged(ConvertModule::Resize);
}
