#pragma once
#include "core/convert/IQExportOptions.h"

#include <QDialog>
#include <QStringList>

class IQImageFile;

namespace Ui {
class IQExportDialog;
}

// Collects what to export of the shown file, in which format and where. Writes no image: the
// caller reads exportOptions() after Accepted and starts the export worker.
class IQExportDialog : public QDialog
{
    Q_OBJECT
public:
    IQExportDialog(IQImageFile *file, IQExportOptions *options, QWidget *parent = nullptr);
    ~IQExportDialog() override;

    IQExportOptions exportOptions() const { return options; }

    // The files an export with these options writes: folder/name.suffix, or one
    // folder/name_n.suffix per frame in the all-frames mode.
    static QStringList targetPaths(const IQExportOptions &options, int frameCount);

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_formatComboBox_currentTextChanged(const QString &text);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_optionComboBox_currentIndexChanged(int index);
    void on_selectButton_clicked();
    void on_nameEdit_textChanged(const QString &text);
    void on_applyCheckBox_stateChanged(int state);
    void on_compressionChck_stateChanged(int state);

private:
    int *boundQuality();
    int frameCount() const;

    Ui::IQExportDialog *ui;
    IQImageFile *file;
    IQExportOptions options;
};
