/*
 * Builds and runs the modal dialogs for opening files, choosing a folder and saving. The public
 * functions that run a dialog choose its caption, filter or suffix and leave exec() to one of
 * three private runners. The runners return the dialog's result code and write the output argument
 * only on acceptance, so a cancel leaves the caller's value as it was. The two prepare functions
 * only configure a dialog that the caller owns and runs.
 */
#include "viewer/IQFileDialogs.h"

#include "core/model/IQSupportedFiles.h"

#include <QFileDialog>
#include <QObject>

namespace {

void setStartFolder(QFileDialog *dialog, const QString &dir)
{
    // An empty dir leaves the dialog at whatever folder QFileDialog picks by itself.
    if (!dir.isEmpty())
        dialog->setDirectory(dir);
}

// files may be null when only the result code matters. fileMode carries a QFileDialog::FileMode as
// an int, since the header only forward-declares QFileDialog; ExistingFiles, for example, lets the
// user pick several files.
int runOpenDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode, const QString &filter,
                  bool selectFilter)
{
    QFileDialog dialog(parent, QObject::tr("Open File"));
    setStartFolder(&dialog, dir);
    dialog.setNameFilter(filter);
    if (selectFilter)
        dialog.selectNameFilter(filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::FileMode(fileMode));
    const int result = dialog.exec();
    if (result == QDialog::Accepted && files)
        *files = dialog.selectedFiles();
    return result;
}

int runFolderDialog(QWidget *parent, QString *folder, const QString &dir, const QString &title)
{
    QFileDialog dialog(parent, title);
    setStartFolder(&dialog, dir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const int result = dialog.exec();
    // value(0) yields an empty string rather than an out-of-range access if the selection list is
    // empty.
    if (result == QDialog::Accepted && folder)
        *folder = dialog.selectedFiles().value(0);
    return result;
}

// The dialog must already be configured; unlike the other two runners, this one sets nothing
// itself.
int runSaveDialog(QFileDialog &dialog, QString *path)
{
    const int result = dialog.exec();
    if (result == QDialog::Accepted && path)
        *path = dialog.selectedFiles().value(0);
    return result;
}

} // namespace

void prepareSaveImageDialog(QFileDialog *dialog, const QString &dir, const QString &nameFilter)
{
    setStartFolder(dialog, dir);
    dialog->setNameFilter(saveImageFilters());
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // The filter list has to be installed first, because this only selects among its entries. An
    // empty nameFilter means JPEG. The suffix below is read back from the dialog, so it follows
    // the filter really selected, not the one asked for.
    dialog->selectNameFilter(nameFilter.isEmpty() ? jpegImageFilter() : nameFilter);
    // Set before the dialog runs and on every filter change: the overwrite prompt checks the
    // name with its suffix already appended.
    dialog->setDefaultSuffix(saveImageFilterSuffix(dialog->selectedNameFilter()));
    // The dialog is also the context object, so the connection ends with it and the captured
    // pointer cannot outlive it.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog](const QString &filter) { dialog->setDefaultSuffix(saveImageFilterSuffix(filter)); });
}

void prepareSingleFilterSaveDialog(QFileDialog *dialog, const QString &dir, const QString &filter,
                                   const QString &suffix)
{
    setStartFolder(dialog, dir);
    dialog->setNameFilter(filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->selectNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
}

int openImagesDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode)
{
    return runOpenDialog(parent, files, dir, fileMode, importImageFilter(readableImageFormats()), false);
}

int openImageFileDialog(QWidget *parent, QStringList *files, const QString &dir, int fileMode)
{
    return runOpenDialog(parent, files, dir, fileMode, knownImageFilter(), true);
}

int selectFolderDialog(QWidget *parent, QString *folder, const QString &dir)
{
    return runFolderDialog(parent, folder, dir, QObject::tr("IDS_SELECT_FOLDER"));
}

int chooseFolderDialog(QWidget *parent, QString *folder, const QString &dir)
{
    return runFolderDialog(parent, folder, dir, QString());
}

int savePdfDialog(QWidget *parent, const QString &caption, QString *path, const QString &dir)
{
    QFileDialog dialog(parent, caption);
    prepareSingleFilterSaveDialog(&dialog, dir, pdfFileFilter(), QStringLiteral("pdf"));
    return runSaveDialog(dialog, path);
}

int saveGifDialog(QWidget *parent, const QString &caption, QString *path, const QString &dir)
{
    QFileDialog dialog(parent, caption);
    prepareSingleFilterSaveDialog(&dialog, dir, gifImageFilter(), QStringLiteral("gif"));
    return runSaveDialog(dialog, path);
}

int saveImageDialog(QWidget *parent, QString *path, const QString &dir, const QString &nameFilter)
{
    QFileDialog dialog(parent, QObject::tr("IDS_SAVE_FILE"));
    prepareSaveImageDialog(&dialog, dir, nameFilter);
    return runSaveDialog(dialog, path);
}
