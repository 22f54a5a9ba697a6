/*
 * Builds output names and finds paths for them that are not in use. For a batch result,
 * batchBaseName picks the base and sets keepName, batchOutputName turns both into a name, and the
 * two path functions hand that to numberedPath, which counts up until a path is free. No path is
 * reserved: until its file exists or the caller adds it to `written`, a second call can return the
 * same one.
 */
#include "core/convert/IQOutputNaming.h"

#include "core/model/IQConvertSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// QFileInfo::exists follows links and is false for a dangling one; isSymLink sees the link.
bool entryExists(const QFileInfo &info)
{
    return info.isSymLink() || info.exists();
}

bool taken(const QString &path, bool overwrite, const QSet<QString> &written)
{
    // Tested before the overwrite rule: with overwrite on, a.png and a.bmp would otherwise both
    // become a.jpg, the second result replacing the first.
    if (written.contains(path))
        return true;
    const QFileInfo info(path);
    if (!entryExists(info))
        return false;
    // isFile() follows links, so a link to a regular file has to be ruled out separately.
    return !overwrite || info.isSymLink() || !info.isFile();
}

// folder/name + frameText + [_n] + .extension; only the name gives way to the length limit.
QString numberedPath(const QString &folder, const QString &name, const QString &frameText, const QString &extension,
                     bool overwrite, const QSet<QString> &written)
{
    auto candidate = [&](int n) {
        // The tail is built anew for each n and the full name fitted to it, so going from _9 to
        // _10 may cost the name one more character.
        const QString tail = frameText + (n > 0 ? QLatin1Char('_') + QString::number(n) : QString())
            + QLatin1Char('.') + extension;
        return QStringLiteral("%1/%2%3").arg(folder, fitOutputName(name, tail), tail);
    };
    QString path = candidate(0);
    for (int n = 1; taken(path, overwrite, written); ++n)
        path = candidate(n);
    return path;
}

} // namespace

QString fitOutputName(const QString &name, const QString &tail)
{
    QString fitted = name;
    // The limit counts encoded bytes, not characters: in UTF-8 an "é" takes two. Hence the
    // measuring after each chop.
    while (!fitted.isEmpty() && QFile::encodeName(fitted + tail).size() > IQConvertLimits::maxOutputNameBytes) {
        fitted.chop(1);
        // The chop may have taken only the low half of a surrogate pair; the high half left behind
        // is no character.
        if (!fitted.isEmpty() && fitted.back().isHighSurrogate())
            fitted.chop(1);
    }
    // When the tail leaves no room at all, the name comes back whole and over the limit, not
    // empty.
    return fitted.isEmpty() ? name : fitted;
}

QString singleFileName(QString name, const QString &ownName)
{
    // Every string starts with an empty one, so an empty ownName must not count as a match.
    const bool ownStart = !ownName.isEmpty() && name.startsWith(ownName);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.startsWith(QLatin1Char('.')) && !ownStart)
        name[0] = QLatin1Char('_');
    return name;
}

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
    // Each try starts from the first base, giving a_1.jpg, then a_2.jpg, not a_1_2.jpg.
    for (int n = 1; entryExists(QFileInfo(path)); ++n)
        path = QStringLiteral("%1/%2_%3.%4").arg(folder, base, QString::number(n), suffix);
    return path;
}

QString renamedFileName(const QString &path, int index, const IQConvertSettings &settings)
{
    const QFileInfo info(path);
    const QString base = settings.renameNewName.isEmpty() ? info.completeBaseName() : settings.renameNewName;
    return renameFileName(base, settings.renamePrefix, settings.renameSuffix, info.suffix(),
                          index + settings.renameStart);
}

QString batchBaseName(const QString &path, const IQConvertSettings *settings, bool *keepName)
{
    *keepName = !(settings && settings->renameEnabled && !settings->renameNewName.isEmpty());
    // keepName is false only with settings present, so the dereference needs no test of its own.
    return *keepName ? QFileInfo(path).completeBaseName() : settings->renameNewName;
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
    return numberedPath(folder, name, QString(), extension, overwrite, written);
}

QString batchFrameOutputPath(const QString &folder, const QString &name, const QString &extension, int frame,
                             bool overwrite, const QSet<QString> &written)
{
    // As part of the tail the frame number is never cut; if frame 2 of "a" is taken, a_2_1 comes
    // next.
    return numberedPath(folder, name, QLatin1Char('_') + QString::number(frame), extension, overwrite, written);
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
