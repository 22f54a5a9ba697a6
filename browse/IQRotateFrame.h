#pragma once
#include "browse/IQBatchModuleFrame.h"

class QButtonGroup;

namespace Ui {
class IQRotateFrame;
}

// Options of the rotate and flip module: one of four turns and the two mirror switches.
class IQRotateFrame : public IQBatchModuleFrame
{
    Q_OBJECT
public:
    explicit IQRotateFrame(QWidget *parent = nullptr);
    ~IQRotateFrame() override;

    void setSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onModuleCheckStateChanged(int state);

private slots:
    void onModeToggled(int id, bool status);
    void on_filpHChckBox_stateChanged(int state);
    void on_filpVChckBox_stateChanged(int state);

private:
    Ui::IQRotateFrame *ui;
    QButtonGroup *rotationGroup = nullptr;
};
