#include "core/convert/IQOutputNaming.h"

#include "core/convert/IQConvertSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

bool taken(const QString &path, bool overwrite, const QSet<QString> &written)
{
    return written.contains(path) || (!overwrite && QFile::exists(path));
}

} // namespace

QString renameFileName(const QString &name, const QString &prefix, const QString &suffix,
                       const QString &extension, int number)
{
    return QStringLiteral("%1%2%3_%4.%5").arg(prefix, name, suffix, QString::number(number), extension);
}

QString uniqueFilePath(const QString &folder, const QString &fileName)
{
    QString path = QStringLiteral("%1/%2").arg(folder, fileName);
    const QFileInfo info(path);
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix();
    for (int n = 1; QFile::exists(path); ++n)
        path = QStringLiteral("%1/%2_%3.%4").arg(folder, base, QString::number(n), suffix);
    return path;
}

QString batchOutputName(const QString &base, bool keepName, int counter, const IQConvertSettings *settings)
{
    const bool rename = settings && settings->renameEnabled;
    const QString prefix = rename ? settings->renamePrefix : QString();
    const QString suffix = rename ? settings->renameSuffix : QString();
    if (keepName)
        return QStringLiteral("%1%2%3").arg(prefix, base, suffix);
    return QStringLiteral("%1%2%3_%4").arg(prefix, base, suffix, QString::number(counter));
}

QString batchOutputPath(const QString &folder, const QString &name, const QString &extension, bool overwrite,
                        const QSet<QString> &written)
{
    QString path = QStringLiteral("%1/%2.%3").arg(folder, name, extension);
    for (int n = 1; taken(path, overwrite, written); ++n)
        path = QStringLiteral("%1/%2_%3.%4").arg(folder, name, QString::number(n), extension);
    return path;
}

QString batchFrameOutputPath(const QString &folder, const QString &name, const QString &extension, int frame,
                             bool overwrite, const QSet<QString> &written)
{
    const QString frameText = QString::number(frame);
    QString path = QStringLiteral("%1/%2_%3.%4").arg(folder, name, frameText, extension);
    for (int n = 1; taken(path, overwrite, written); ++n)
        path = QStringLiteral("%1/%2_%3_%4.%5").arg(folder, name, frameText, QString::number(n), extension);
    return path;
}

bool folderAcceptsNewFiles(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // A fresh unique name, created exclusively and removed again: no existing file is touched.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".tq-probe-XXXXXX")));
    probe.setAutoRemove(true);
    return probe.open();
}
