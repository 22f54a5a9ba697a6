#pragma once
#include <QFrame>

#include "core/model/IQConvertSettings.h"

namespace Ui {
class QSettingsFrame;
}

// Preset chooser: "Custom", "Default" and the stored presets, with buttons to save the edited
// settings under a new name and to remove the chosen preset.
class QSettingsFrame : public QFrame
{
    Q_OBJECT
public:
    explicit QSettingsFrame(QWidget *parent = nullptr);
    ~QSettingsFrame() override;

    void setSettings(IQConvertSettings *settings);

signals:
    void settingSelected(IQConvertSettings settings);

public slots:
    void onCurrentSettingsChanged();

private slots:
    void on_presetComboBox_currentIndexChanged(int index);
    void on_addPresetButn_clicked();
    void on_removePresetButn_clicked();

private:
    Ui::QSettingsFrame *ui;
    IQConvertSettings *settings = nullptr;
};
