#pragma once
#include "browse/IQBatchModuleFrame.h"

namespace Ui {
class IQRenameFrame;
}

// Options of the rename module: prefix, suffix, new base name and the first running number.
class IQRenameFrame : public IQBatchModuleFrame
{
    Q_OBJECT
public:
    explicit IQRenameFrame(QWidget *parent = nullptr);
    ~IQRenameFrame() override;

    void setSettings(IQConvertSettings *settings);
    void setModuleEnabled(bool enabled);

public slots:
    void onModuleCheckStateChanged(int state);

private slots:
    void on_prefixEdit_textChanged(const QString &text);
    void on_suffixEdit_textChanged(const QString &text);
    void on_newNameEdit_textChanged(const QString &text);
    void on_startSpinBox_valueChanged(int value);

private:
    Ui::IQRenameFrame *ui;
};
