#pragma once
#include <QFrame>

#include "core/model/IQConvertSettings.h"

// Base of the module option frames: the record a frame edits (owned by the editing page) and the
// signal that announces each edit with the module it touched.
class IQBatchModuleFrame : public QFrame
{
    Q_OBJECT
public:
    explicit IQBatchModuleFrame(QWidget *parent = nullptr);
    ~IQBatchModuleFrame() override;

signals:
    void settingsChanged(ConvertModule::ModuleType module);

protected:
    void storeSettings(IQConvertSettings *settings);
    // Blocks or unblocks every widget below the frame, so that filling them echoes nothing.
    // Non-widget children (button groups) are the frame's own business.
    void blockChildSignals(bool block);

    IQConvertSettings *settings = nullptr;
};
