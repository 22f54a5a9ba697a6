#pragma once
#include <QDialog>
#include <QStringList>

class IQConvertSettings;
class QButtonGroup;
class QStandardItemModel;

namespace Ui {
class IQBatchRenameDialog;
}

// Sets the rename fields of a settings record the caller owns, with a live preview of every new
// name, and the choice between renaming in place and renaming copies into a folder. It renames
// nothing itself.
class IQBatchRenameDialog : public QDialog
{
    Q_OBJECT
public:
    IQBatchRenameDialog(IQConvertSettings *settings, QWidget *parent);
    ~IQBatchRenameDialog() override;

    void setFiles(const QStringList &files);

    // A RenameMode: RenameInPlace, or CopyToFolder to rename copies into outputFolder.
    int mode() const { return m_mode; }
    QString outputFolder() const { return m_outputFolder; }

private slots:
    void on_convertButton_clicked();
    void on_cancelButton_clicked();
    void on_selectButton_clicked();
    void on_prefixEdit_textChanged(const QString &text);
    void on_suffixEdit_textChanged(const QString &text);
    void on_newNameEdit_textChanged(const QString &text);
    void on_startSpinBox_valueChanged(int value);
    void onModeToggled(int id, bool status);

private:
    void refreshNames();

    Ui::IQBatchRenameDialog *ui;
    QStandardItemModel *model = nullptr;
    QStringList files;
    QString m_outputFolder;
    IQConvertSettings *settings = nullptr;
    QButtonGroup *modeGroup = nullptr;
    int m_mode = 0;
};
