#pragma once
#include "browse/IQBatchModuleFrame.h"

namespace Ui {
class IQImageStampFrame;
}

// Options of the image watermark module: the picture with its opacity, scale, angle and place.
class IQImageStampFrame : public IQBatchModuleFrame
{
    Q_OBJECT
public:
    explicit IQImageStampFrame(QWidget *parent = nullptr);
    ~IQImageStampFrame() override;

    void setSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool enabled);

    // Takes the picture of a chosen file: remembers its folder, then reads it; on a read failure
    // warns and keeps the earlier picture. Returns whether the picture was taken.
    bool loadStamp(const QString &path);

public slots:
    void onModuleCheckStateChanged(int state);
    void on_opacitySlider_valueChanged(int value);
    void on_angelSlider_valueChanged(int value);
    void on_positionComboBox_currentIndexChanged(int index);
    void on_selectButn_clicked();
    void on_xSpinBox_valueChanged(int value);
    void on_ySpinBox_valueChanged(int value);
    void on_removeButn_clicked();
    void on_scaleModeComboBox_currentIndexChanged(int index);
    void on_scaleSpinBox_valueChanged(int value);

private:
    void showPreview();

    Ui::IQImageStampFrame *ui;
};
