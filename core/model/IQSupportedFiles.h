#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// Which paths the system opens, and the file dialogs that pick them.
bool isSupportedImageFile(const QString &path);
bool hasAvifSuffix(const QString &path);
bool hasRawSuffix(const QString &path);
bool hasCommonImageSuffix(const QString &path);
QList<QByteArray> readableImageFormats();
QList<QByteArray> readableMimeTypes();
QString knownImageFilter();
QString uniquePathInFolder(const QString &fileName, const QString &folder);

// The import dialog's "All Images (...)" filter for the given readable formats.
QString importImageFilter(const QList<QByteArray> &formats);
// The five save-image filters joined with ";;", and the suffix each one stands for.
QString saveImageFilters();
QString saveImageFilterSuffix(const QString &filter);
// Sets up a save-image dialog; its default suffix follows the selected filter from the start,
// so the dialog's own overwrite check sees the name the file will really get.
void prepareSaveImageDialog(QFileDialog *dialog, const QString &dir, const QString &nameFilter);
// Sets up a save dialog with a single filter and its default suffix.
void prepareSingleFilterSaveDialog(QFileDialog *dialog, const QString &dir, const QString &filter,
                                   const QString &suffix);

int openImagesDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode);
int openImageFileDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode);
int selectFolderDialog(QWidget *parent, QString *folder, const QString &dir);
int chooseFolderDialog(QWidget *parent, QString *folder, const QString &dir);
int savePdfDialog(QWidget *parent, const QString &caption, QString *path, const QString &dir);
int saveGifDialog(QWidget *parent, const QString &caption, QString *path, const QString &dir);
int saveImageDialog(QWidget *parent, QString *path, const QString &dir, const QString &nameFilter);
