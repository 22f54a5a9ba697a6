#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Which paths the system opens, and the filters its file dialogs show (viewer/IQFileDialogs.h).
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
// The single filters of the JPEG, GIF and PDF save dialogs.
QString jpegImageFilter();
QString gifImageFilter();
QString pdfFileFilter();
