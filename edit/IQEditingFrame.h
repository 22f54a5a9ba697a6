#pragma once
#include "core/convert/IQConvertSettings.h"
#include "core/convert/IQRTConvertEngine.h"
#include "edit/IQImageFrame.h"

#include <QList>
#include <QStringList>
#include <QThreadPool>

class IQImageFile;

namespace Ui {
class IQEditingFrame;
}

// The editing page: a strip of the listed files along the bottom and the shown file in the viewer
// of its base. The page owns its file records and the conversion settings its panels edit.
class IQEditingFrame : public IQImageFrame
{
    Q_OBJECT
public:
    explicit IQEditingFrame(QWidget *parent = nullptr);
    ~IQEditingFrame() override;

    // Appends the paths not listed yet; on an empty strip the row index becomes current (-1: none).
    void loadFiles(const QStringList &files, int index);
    void showImage(IQImageFile *file, bool update);

    int fileCount() const { return files.size(); }

signals:
    void editFinished();
    void importFiles();
    void imageChanged(QImage image);
    void imageFileChanged(QString file);

public slots:
    void finish();

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_backButton_clicked();

private:
    Ui::IQEditingFrame *ui;
    int currentRow = 0;
    QList<IQImageFile *> files;
    QThreadPool thumbnailPool;
    IQConvertSettings settings;
    // Renders the live preview from `settings`; owned.
    IQRTConvertEngine *previewEngine = nullptr;
};
