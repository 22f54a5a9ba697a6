#pragma once
#include "browse/IQBatchModuleFrame.h"

namespace Ui {
class IQTextFrame;
}

// Options of the text watermark module: the text, its font, colour and opacity, size, angle and place.
class IQTextFrame : public IQBatchModuleFrame
{
    Q_OBJECT
public:
    explicit IQTextFrame(QWidget *parent = nullptr);
    ~IQTextFrame() override;

    void setSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool enabled);

    // Pixel size for a typed or chosen size text: 9 for no number or one beyond int, else 9..300.
    static int pixelSizeFromText(const QString &text);

public slots:
    void on_fontComboBox_currentFontChanged(const QFont &font);
    void onColorChanged(QColor color);
    void on_opacitySlider_valueChanged(int value);
    void on_styleComboBox_currentIndexChanged(int index);
    void on_sizeComboBox_currentIndexChanged(int index);
    void on_positionComboBox_currentIndexChanged(int index);
    void on_plainTextEdit_textChanged();
    void on_angelSlider_valueChanged(int value);
    void onModuleCheckStateChanged(int state);
    void on_xSpinBox_valueChanged(int value);
    void on_ySpinBox_valueChanged(int value);
    void onFontSizeChanged(const QString &text);
    void on_textScaleSpinBox_valueChanged(int value);

private:
    void showSizeMode(int mode);
    void fitFixedParts();

    Ui::IQTextFrame *ui;
    int opacity = 255;
};
