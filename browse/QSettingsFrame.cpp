/*
 * Fills a combo box with two fixed rows and then the stored presets, and hands the chosen settings
 * out through settingSelected. A choice by the user runs the index slot, which looks a stored
 * preset up by name. Saving goes the other way: it reads the settings behind the pointer given to
 * setSettings, so that call must come first. The constructor, a save and an outside edit move the
 * box with its signals blocked, and therefore set the remove button themselves.
 */
#include "browse/QSettingsFrame.h"

#include "ui_QSettingsFrame.h"

#include "browse/BrowseLogging.h"
#include "core/store/IQPresetMgr.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

namespace {
const char kToolButtonStyle[] = "QToolButton {background-color:transparent; border:none; border-radius:2px;}"
                                "QToolButton:hover {background-color:#333333;}";
// Positions of the first two items the constructor adds; the order of those addItem calls must
// match.
enum { CustomEntry = 0, DefaultEntry = 1 };
} // namespace

QSettingsFrame::QSettingsFrame(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui::QSettingsFrame)
{
    // setupUi also connects the on_... slots by object name, so from here on a change of the combo
    // box runs its slot.
    ui->setupUi(this);
    ui->addPresetButn->setIcon(QIcon(QStringLiteral(":/rx/icon/add-new.png")));
    ui->addPresetButn->setToolTip(tr("Add Preset"));
    QIcon remove(QStringLiteral(":/rx/icon/remove-new.png"));
    remove.addFile(QStringLiteral(":/rx/icon/remove-new-disable.png"), QSize(), QIcon::Disabled);
    ui->removePresetButn->setIcon(remove);
    ui->removePresetButn->setToolTip(tr("Remove Preset"));

    // The first item added to an empty box becomes current, and selecting Default would emit
    // settingSelected.
    ui->presetComboBox->blockSignals(true);
    ui->presetComboBox->addItem(tr("Custom"));
    ui->presetComboBox->addItem(tr("Default"));
    IQPresetMgr *store = IQPresetMgr::instance();
    ui->presetComboBox->addItems(store->presetNames());
    ui->presetComboBox->setCurrentIndex(DefaultEntry);
    ui->presetComboBox->blockSignals(false);
    ui->removePresetButn->setEnabled(false);
    ui->addPresetButn->setStyleSheet(QLatin1String(kToolButtonStyle));
    ui->removePresetButn->setStyleSheet(QLatin1String(kToolButtonStyle));

    // An unreadable store would otherwise look like one without presets. Told once the event
    // loop runs, not in the middle of building the window.
    const QString reason = store->errorString();
    if (!reason.isEmpty()) {
        qCWarning(lcBrowse) << "presets not read:" << reason;
        // With this as the context, the call is dropped if the frame is destroyed first.
        QTimer::singleShot(0, this, [this, reason] {
            QMessageBox::warning(this, QApplication::applicationDisplayName(),
                                 tr("The stored presets could not be read: %1").arg(reason), QMessageBox::Ok);
        });
    }
}

QSettingsFrame::~QSettingsFrame()
{
    delete ui;
}

// Keeps the pointer without owning it, so the object must outlive its use here. With null the add
// button does nothing.
void QSettingsFrame::setSettings(IQConvertSettings *s)
{
    settings = s;
}

void QSettingsFrame::onCurrentSettingsChanged()
{
    ui->presetComboBox->blockSignals(true);
    ui->presetComboBox->setCurrentIndex(CustomEntry);
    ui->presetComboBox->blockSignals(false);
    ui->removePresetButn->setEnabled(false);
}

// Custom emits nothing, so the settings being edited stay as they are; Default emits a newly
// constructed IQConvertSettings.
void QSettingsFrame::on_presetComboBox_currentIndexChanged(int index)
{
    if (index == CustomEntry) {
        ui->removePresetButn->setEnabled(false);
        return;
    }
    if (index == DefaultEntry) {
        ui->removePresetButn->setEnabled(false);
        emit settingSelected(IQConvertSettings());
        return;
    }
    // The index is -1 when the box has no current item.
    if (index < 0)
        return;
    ui->removePresetButn->setEnabled(true);
    const IQPreset preset = IQPresetMgr::instance()->preset(ui->presetComboBox->currentText(), true);
    emit settingSelected(preset.settings);
}

void QSettingsFrame::on_addPresetButn_clicked()
{
    if (!settings)
        return;
    bool ok = false;
    // Trimmed before the checks: " A " becomes "A", and a name of blanks counts as empty.
    const QString name = QInputDialog::getText(nullptr, tr("Save Preset"), tr("Please input preset name:"),
                                               QLineEdit::Normal, QString(), &ok)
                             .trimmed();
    if (!ok)
        return;
    const QString title = QApplication::applicationDisplayName();
    if (name.isEmpty()) {
        QMessageBox::warning(this, title, tr("Please input preset name."), QMessageBox::Ok);
        return;
    }
    IQPresetMgr *store = IQPresetMgr::instance();
    // Case counts, so "Web" and "web" can both exist.
    if (store->presetNames().contains(name, Qt::CaseSensitive)) {
        QMessageBox::warning(this, title, tr("A preset with this name already exists."), QMessageBox::Ok);
        return;
    }
    // The store keeps the stamp picture inside its own folder whatever the name holds.
    if (!store->addPreset(name, *settings)) {
        const QString reason = store->errorString();
        qCWarning(lcBrowse) << "preset not saved:" << name << reason;
        QMessageBox::warning(this, title, tr("The preset could not be saved: %1").arg(reason), QMessageBox::Ok);
        return;
    }
    // Unblocked, selecting the new row would emit the settings that were just saved.
    ui->presetComboBox->blockSignals(true);
    ui->presetComboBox->addItem(name);
    // By index: a preset may be called "Custom" or "Default" too.
    ui->presetComboBox->setCurrentIndex(ui->presetComboBox->count() - 1);
    ui->presetComboBox->blockSignals(false);
    ui->removePresetButn->setEnabled(true);
}

void QSettingsFrame::on_removePresetButn_clicked()
{
    if (QMessageBox::question(this, QApplication::applicationDisplayName(), tr("Do you want to remove this preset?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Index and text are taken before the box moves to Custom, which would change both.
    const int index = ui->presetComboBox->currentIndex();
    IQPresetMgr::instance()->removePreset(ui->presetComboBox->currentText());
    // Leaving the row first matters: removing the current row would select a neighbour and emit
    // its settings. Custom lies before the removed row, so index stays right.
    ui->presetComboBox->setCurrentIndex(CustomEntry);
    ui->presetComboBox->removeItem(index);
    ui->removePresetButn->setEnabled(false);
}
