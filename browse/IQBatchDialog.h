#pragma once
#include <QDialog>
#include <QStringList>

class IQConvertSettings;
class IQOutputOptions;
class QStandardItemModel;

namespace Ui {
class IQBatchDialog;
}

// The "Batch Convert" dialog: one row per file with its output name, type and size, the output
// format and its options, the output folder and overwrite. Edits the options record in place;
// the conversion settings are only read.
class IQBatchDialog : public QDialog
{
    Q_OBJECT
public:
    IQBatchDialog(IQConvertSettings *settings, IQOutputOptions *options, QWidget *parent = nullptr);
    ~IQBatchDialog() override;

    void setFiles(const QStringList &files);

    // Whether new files can be written into the folder (folderAcceptsNewFiles); when not, says
    // why over parent: no such folder, or one that takes no new file. The batch, rename and
    // export dialogs check their output folders with it.
    static bool checkOutputFolder(QWidget *parent, const QString &folder);

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_overwriteCheck_stateChanged(int state);
    void on_selectButton_clicked();
    void on_formatComboBox_currentTextChanged(const QString &text);
    void on_qualitySlider_valueChanged(int value);
    void on_durationSpinBox_valueChanged(int value);
    void on_compressionChck_stateChanged(int state);

private:
    void refreshRows();
    // Widens the table and the dialog to the columns' widths.
    void fitToColumns();
    // Output file name and extension of a row, by the rename settings and the chosen format.
    QString outputExtension(const QString &inputSuffix) const;
    QString outputFileName(const QString &path, const QString &extension, int number) const;
    int *currentQualityField() const;

    Ui::IQBatchDialog *ui;
    QStandardItemModel *model = nullptr;
    QStringList files;
    // Per row: whether the batch will read the file, and so give it a number.
    QList<bool> readable;
    IQConvertSettings *settings;
    IQOutputOptions *options;
};
