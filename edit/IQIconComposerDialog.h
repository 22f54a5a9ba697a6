#pragma once
#include "edit/IQIconSizeEntry.h"

#include <QDialog>
#include <QImage>
#include <QList>

class ImageViewerWidget;
class QCheckBox;

namespace Ui {
class IQIconComposerDialog;
}

// Writes one square image as a multi-size Windows (.ico, mode 0) or macOS (.icns, mode 1) icon.
class IQIconComposerDialog : public QDialog
{
    Q_OBJECT
public:
    static const QList<IQIconSizeEntry> icoSizes;
    static const QList<IQIconSizeEntry> icnsSizes;

    IQIconComposerDialog(const QImage &image, int mode, QWidget *parent = nullptr);
    ~IQIconComposerDialog() override;

private slots:
    void on_cancelButton_clicked();
    void on_convertButton_clicked();

private:
    // Writes the checked sizes, in table order; false when nothing was written.
    bool saveIcon(const QString &path) const;
    void onSizeToggled(int state);
    void updateQualityWarning();
    void updateSaveButton();

    Ui::IQIconComposerDialog *ui;
    ImageViewerWidget *preview = nullptr;
    QImage source;
    QList<QCheckBox *> checkBoxes;
    QList<IQIconSizeEntry> sizes;
    int mode = 0;
};
