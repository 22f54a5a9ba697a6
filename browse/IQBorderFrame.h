#pragma once
#include "browse/IQBatchModuleFrame.h"

namespace Ui {
class IQBorderFrame;
}

// Options of the border module: width, colour and opacity of the ring inside the image edges.
class IQBorderFrame : public IQBatchModuleFrame
{
    Q_OBJECT
public:
    explicit IQBorderFrame(QWidget *parent = nullptr);
    ~IQBorderFrame() override;

    void setSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onColorChanged(QColor color);
    void on_widthSpinBox_valueChanged(int value);
    void onModuleCheckStateChanged(int state);
    void on_opacitySlider_valueChanged(int value);

private:
    Ui::IQBorderFrame *ui;
    // Alpha given to every colour from the colour widget, which reports opaque colours only.
    int opacity = 255;
};
