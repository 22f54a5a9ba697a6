/*
 * Edits the picture watermark part of an IQConvertSettings object in place. setSettings hands the
 * object over and fills the widgets with signals blocked; after that the value slots write a
 * change straight into it and emit settingsChanged(ConvertModule::ImageStamp), or return early
 * while settings is null. The picture comes in through loadStamp, goes out through
 * on_removeButn_clicked, and showPreview draws it scaled.
 */
#include "browse/IQImageStampFrame.h"

#include "ui_IQImageStampFrame.h"

#include "browse/BrowseLogging.h"
#include "core/model/IQImageLimits.h"
#include "core/model/IQRegularFile.h"
#include "viewer/widgets/IQFormFit.h"
#include "core/store/IQAppSettings.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace {
const char kToolButtonStyle[] = "QToolButton {background-color:transparent; border:none; border-radius:2px;}"
                                "QToolButton:hover {background-color:#333333;}";
} // namespace

IQImageStampFrame::IQImageStampFrame(QWidget *parent)
    : IQBatchModuleFrame(parent)
    , ui(new Ui::IQImageStampFrame)
{
    // setupUi creates the widgets and connects the on_object_signal slots by name, so renaming a
    // widget or a slot without the other drops the connection with no compile error. The blocking
    // has to follow it, since before it there are no children to block.
    ui->setupUi(this);
    blockChildSignals(true);
    ui->selectButn->setToolTip(tr("Select Stamp"));
    ui->removeButn->setToolTip(tr("Remove Stamp"));
    ui->selectButn->setIcon(QIcon(QStringLiteral(":/rx/icon/add-new.png")));
    QIcon remove(QStringLiteral(":/rx/icon/remove-new.png"));
    remove.addFile(QStringLiteral(":/rx/icon/remove-new-disable.png"), QSize(), QIcon::Disabled);
    ui->removeButn->setIcon(remove);
    ui->opacitylDescLabel->setText(tr("IDS_IMAGE_OPACITY"));
    ui->scaleDescLabel->setText(tr("IDS_IMAGE_SCALE"));
    ui->angelDescLabel->setText(tr("IDS_IMAGE_ANGEL"));
    ui->positionDescLabel->setText(tr("IDS_IMAGE_POSITION"));
    ui->xDescLabel->setText(tr("IDS_X"));
    ui->yDescLabel->setText(tr("IDS_Y"));
    alignLabelColumn({ui->opacitylDescLabel, ui->scaleDescLabel, ui->angelDescLabel, ui->positionDescLabel}, 72);
    // The custom position row does not shrink.
    fitRowToContents(ui->positionWidget);
    askForContentWidth(this, ui->filmGrainBox, ui->positionWidget->minimumWidth());
    // The scale and position slots store the combo box index itself and compare it with
    // StampScaleMode and Position values, so the item order has to match those values.
    ui->scaleModeComboBox->addItems({tr("of image width"), tr("of image height"), tr("of stamp")});
    ui->positionComboBox->addItems({tr("IDS_TOP_LEFT"), tr("IDS_BOTTOM_LEFT"), tr("IDS_CENTER"), tr("IDS_TOP_RIGHT"),
                                    tr("IDS_BOTTOM_RIGHT"), tr("IDS_TOP_MIDDLE"), tr("IDS_BOTTOM_CENTER"),
                                    tr("IDS_CUSTOM")});
    ui->selectButn->setStyleSheet(QLatin1String(kToolButtonStyle));
    ui->removeButn->setStyleSheet(QLatin1String(kToolButtonStyle));
    blockChildSignals(false);
}

IQImageStampFrame::~IQImageStampFrame()
{
    delete ui;
}

void IQImageStampFrame::setSettings(IQConvertSettings *s)
{
    // Comes first because showPreview and setModuleEnabled read the settings member, not s. s must
    // not be null.
    storeSettings(s);
    blockChildSignals(true);
    ui->removeButn->setEnabled(!s->stampImage.isNull());
    ui->scaleModeComboBox->setCurrentIndex(s->stampScaleMode);
    // One spin box shows two stored percentages. With stampScalePercent 20 and stampSelfPercent
    // 100, the two image modes show 20 and the own size mode shows 100; another mode value leaves
    // the box as it was.
    if (s->stampScaleMode == StampScaleMode::ImageWidth || s->stampScaleMode == StampScaleMode::ImageHeight)
        ui->scaleSpinBox->setValue(s->stampScalePercent);
    else if (s->stampScaleMode == StampScaleMode::OwnSize)
        ui->scaleSpinBox->setValue(s->stampSelfPercent);
    // The value labels are set by hand, since the slider slots that otherwise do it do not run
    // while signals are blocked.
    ui->opacitylValueLabel->setText(QString::number(s->stampOpacity));
    ui->opacitySlider->setValue(s->stampOpacity, true);
    ui->angelValueLabel->setText(QString::number(s->stampAngle));
    ui->angelSlider->setValue(s->stampAngle, true);
    ui->positionComboBox->setCurrentIndex(s->stampPosition);
    ui->positionWidget->setVisible(s->stampPosition == Position::Custom);
    ui->xSpinBox->setValue(s->stampX);
    ui->ySpinBox->setValue(s->stampY);
    showPreview();
    blockChildSignals(false);
    // Runs last so that the module switch has the final word on which widgets can be used, the
    // remove button included.
    setModuleEnabled(s->stampEnabled);
}

void IQImageStampFrame::setModuleEnabled(bool enabled)
{
    ui->selectButn->setEnabled(enabled);
    ui->opacitySlider->setEnabled(enabled);
    ui->scaleModeComboBox->setEnabled(enabled);
    ui->angelSlider->setEnabled(enabled);
    ui->positionComboBox->setEnabled(enabled);
    ui->xSpinBox->setEnabled(enabled);
    ui->ySpinBox->setEnabled(enabled);
    ui->removeButn->setEnabled(enabled && settings && !settings->stampImage.isNull());
}

void IQImageStampFrame::showPreview()
{
    if (!settings || settings->stampImage.isNull()) {
        ui->watermarkLabel->setPixmap(QPixmap());
        return;
    }
    // The picture is fitted inside the label with its proportions kept: 400 x 200 in a 100 x 100
    // label becomes 100 x 50. stampImage keeps its full size.
    ui->watermarkLabel->setPixmap(QPixmap::fromImage(settings->stampImage)
                                      .scaled(ui->watermarkLabel->size(), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
    ui->watermarkLabel->setAlignment(Qt::AlignCenter);
}

void IQImageStampFrame::onModuleCheckStateChanged(int state)
{
    // Only Qt::Checked counts as on; a partly checked box switches the module off. Without
    // settings just the widgets change.
    setModuleEnabled(state == Qt::Checked);
    if (settings)
        settings->stampEnabled = state == Qt::Checked;
}

void IQImageStampFrame::on_opacitySlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampOpacity = value;
    ui->opacitylValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_angelSlider_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampAngle = value;
    ui->angelValueLabel->setText(QString::number(value));
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_positionComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->stampPosition = index;
    ui->positionWidget->setVisible(index == Position::Custom);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_selectButn_clicked()
{
    QFileDialog dialog(nullptr, QObject::tr("IDS_SELECT_WATERMARK"), IQAppSettings::instance()->lastStampDir(),
                       QStringLiteral("*.jpg *.jpeg *.png *.bmp *.webp"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return;
    loadStamp(chosen.first());
}

bool IQImageStampFrame::loadStamp(const QString &path)
{
    IQAppSettings::instance()->setLastStampDir(QFileInfo(path).path());
    IQImageFileReader reader(path);
    // A picture beyond the decode limit is refused from its header, before it costs memory.
    const QSize claimed = reader.size();
    // The order counts: the size is judged before read() is called, and a refused picture becomes
    // a null QImage, so it takes the same warning path below as a file that cannot be read.
    const bool tooLarge = IQImageLimits::beyondFrameLimit(claimed);
    const QImage image = tooLarge ? QImage() : reader.read();
    if (image.isNull()) {
        if (tooLarge)
            qCWarning(lcBrowse) << "watermark picture beyond the decode limit:" << path << claimed;
        QMessageBox::warning(this, QApplication::applicationDisplayName(), tr("IDS_OPEN_FAILED"), QMessageBox::Ok);
        return false;
    }
    // Checked after the read, so a bad file still gets its warning when no settings are set; a
    // good one is then dropped and reported as not taken.
    if (!settings)
        return false;
    settings->stampImage = image;
    showPreview();
    ui->removeButn->setEnabled(true);
    emit settingsChanged(ConvertModule::ImageStamp);
    return true;
}

void IQImageStampFrame::on_xSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampX = value;
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_ySpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    settings->stampY = value;
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_removeButn_clicked()
{
    if (!settings)
        return;
    // A null image is what marks the stamp as absent for showPreview and setModuleEnabled.
    settings->stampImage = QImage();
    ui->watermarkLabel->setPixmap(QPixmap());
    ui->removeButn->setEnabled(false);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_scaleModeComboBox_currentIndexChanged(int index)
{
    if (!settings)
        return;
    settings->stampScaleMode = index;
    // The mode is stored first, then the box shows that mode's own percentage. Without the
    // blocker, setValue could run on_scaleSpinBox_valueChanged and announce the same choice a
    // second time.
    const QSignalBlocker blocker(ui->scaleSpinBox);
    if (index == StampScaleMode::ImageWidth || index == StampScaleMode::ImageHeight)
        ui->scaleSpinBox->setValue(settings->stampScalePercent);
    else if (index == StampScaleMode::OwnSize)
        ui->scaleSpinBox->setValue(settings->stampSelfPercent);
    emit settingsChanged(ConvertModule::ImageStamp);
}

void IQImageStampFrame::on_scaleSpinBox_valueChanged(int value)
{
    if (!settings)
        return;
    // The number goes to the field of the present mode, so 50 typed in own size mode leaves the
    // image percentage as it was for the way back.
    if (settings->stampScaleMode == StampScaleMode::ImageWidth || settings->stampScaleMode == StampScaleMode::ImageHeight)
        settings->stampScalePercent = value;
    else if (settings->stampScaleMode == StampScaleMode::OwnSize)
        settings->stampSelfPercent = value;
    emit settingsChanged(ConvertModule::ImageStamp);
}
