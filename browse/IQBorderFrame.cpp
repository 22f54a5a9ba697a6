/*
 * Shows a record's border values and writes each edit back, followed by settingsChanged for the
 * border module. Colour and opacity share one QColor in the record, so the frame remembers the
 * alpha separately and puts it back whenever a new colour arrives. Edits are ignored until
 * setSettings has supplied a record.
 */
#include "browse/IQBorderFrame.h"

#include "ui_IQBorderFrame.h"

#include "viewer/widgets/IQFormFit.h"

IQBorderFrame::IQBorderFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQBorderFrame)
{
    ui->setupUi(this);
    blockChildSignals(true);
    ui->widthDescLabel->setText(tr("IDS_BORDER_WIDTH"));
    ui->widthDescLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ui->pixelLabel->setText(tr("IDS_PIXEL"));
    ui->colorLabel->setText(tr("IDS_BORDER_COLOR"));
    ui->opacityLabel->setText(tr("IDS_OPACITY"));
    alignLabelColumn({ui->widthDescLabel, ui->colorLabel, ui->opacityLabel}, 72);
    ui->colorWidget->setDescription(QString());
    connect(ui->colorWidget, &QColorWidget::colorChanged, this, &IQBorderFrame::onColorChanged);
    ui->colorWidget->setMaximumWidth(200);
    blockChildSignals(false);
}

IQBorderFrame::~IQBorderFrame()
{
    delete ui;
}

// The record must not be null. Signals are blocked while the widgets are filled, so that showing a
// value is not taken for an edit.
void IQBorderFrame::setSettings(IQConvertSettings *s)
{
    storeSettings(s);
    blockChildSignals(true);
    ui->colorWidget->setColor(s->borderColor);
    ui->widthSpinBox->setValue(s->borderWidth);
    ui->opacitySlider->setValue(s->borderColor.alpha(), true);
    // The slider's slot does not run while signals are blocked, so the remembered alpha and its
    // label are set here.
    opacity = s->borderColor.alpha();
    ui->opacityValueLabel->setText(QString::number(opacity));
    blockChildSignals(false);
    setModuleEnabled(s->borderEnabled);
}

void IQBorderFrame::setModuleEnabled(bool enabled)
{
    ui->colorWidget->setEnabled(enabled);
    ui->widthSpinBox->setEnabled(enabled);
}

// With opacity at 128, choosing opaque red stores red with alpha 128; without the second
// assignment each new colour would reset the border to opaque.
void IQBorderFrame::onColorChanged(QColor color)
{
    if (!settings)
        return;
    settings->borderColor = color;
    settings->borderColor.setAlpha(opacity);
    emit settingsChanged(ConvertModule::Border);
}

void IQBorderFrame::on_widthSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->borderWidth = value;
    emit settingsChanged(ConvertModule::Border);
}

void IQBorderFrame::onModuleCheckStateChanged(int state)
{
    setModuleEnabled(state == Qt::Checked);
    if (settings)
        settings->borderEnabled = state == Qt::Checked;
}

// Changes the alpha alone and keeps it for the next colour choice.
void IQBorderFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->borderColor.setAlpha(value);
    opacity = value;
    ui->opacityValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::Border);
}
