/*
 * Lets one edit serve width, height or percentage by mode, and writes the user's choices into the
 * settings handed to setSettings.
 */
#pragma once
#include "browse/IQBatchModuleFrame.h"

namespace Ui {
class IQResizeFrame;
}

// Options of the resize module: mode, the size for that mode, resolution, enlarging.
class IQResizeFrame : public IQBatchModuleFrame
{
    Q_OBJECT
public:
    explicit IQResizeFrame(QWidget *parent = nullptr);
    ~IQResizeFrame() override;

    void setSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool enabled);
    // Relabels and clears the shared size edit. With signals live, settings->resizeMode must
    // already hold mode, or the clearing resets the wrong size.
    void updateModeWidgets(int mode);

public slots:
    void onModuleCheckStateChanged(int state);

private slots:
    void on_modeComboBox_currentIndexChanged(int index);
    void on_widthEdit_textChanged(const QString &text);
    void on_heightEdit_textChanged(const QString &text);
    void on_resolutionEdit_textChanged(const QString &text);
    void on_enlargeCheck_stateChanged(int state);

private:
    Ui::IQResizeFrame *ui;
};
