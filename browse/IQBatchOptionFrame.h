#pragma once
#include <QFrame>

#include "core/model/IQConvertSettings.h"

class IQBorderFrame;
class IQImageStampFrame;
class IQRenameFrame;
class IQResizeFrame;
class IQRotateFrame;
class IQTextFrame;
class QSettingsFrame;
class QToolBoxWidget;

namespace Ui {
class IQBatchOptionFrame;
}

// Side panel of the editing page: one switchable section per conversion module over one settings
// record owned by the page, and the preset chooser. Every edit reaches the page as one
// settingsChanged; the border and presets sections are built but hidden.
class IQBatchOptionFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IQBatchOptionFrame(QWidget *parent = nullptr);
    ~IQBatchOptionFrame() override;

    // Binds every section and frame to the record (not owned) and shows its values; emits nothing.
    void setSettings(IQConvertSettings *settings);

signals:
    void settingsChanged(ConvertModule::ModuleType module);
    void settingSelected(IQConvertSettings settings);

public slots:
    void onStatusChanged(QString name, int status);
    void onSettingChanged(ConvertModule::ModuleType module);

private:
    QToolBoxWidget *addModuleSection(const QString &title, const QString &name, QWidget *frame);

    Ui::IQBatchOptionFrame *ui;
    QSettingsFrame *settingsFrame = nullptr;
    IQResizeFrame *resizeFrame = nullptr;
    IQRenameFrame *renameFrame = nullptr;
    IQRotateFrame *rotateFrame = nullptr;
    IQBorderFrame *borderFrame = nullptr;
    IQTextFrame *textFrame = nullptr;
    IQImageStampFrame *imageFrame = nullptr;
    QToolBoxWidget *presetBox = nullptr;
    QToolBoxWidget *renameBox = nullptr;
    QToolBoxWidget *resizeBox = nullptr;
    QToolBoxWidget *rotateBox = nullptr;
    QToolBoxWidget *textBox = nullptr;
    QToolBoxWidget *imageBox = nullptr;
    QToolBoxWidget *borderBox = nullptr;
    IQConvertSettings *settings = nullptr;
};
