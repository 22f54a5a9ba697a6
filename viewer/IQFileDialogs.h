#pragma once
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The file dialogs that pick what the system opens and where it saves.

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
