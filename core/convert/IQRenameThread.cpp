#include "core/convert/IQRenameThread.h"

#include "core/CoreLogging.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

#include "core/model/IQConvertSettings.h"
#include "core/convert/IQOutputNaming.h"

IQRenameThread::IQRenameThread(const QStringList &files, IQConvertSettings *settings,
                               const QString &outputFolder, int mode)
    : m_files(files)
    , m_settings(settings)
    , m_mode(mode)
    , m_outputFolder(outputFolder)
{
    setAutoDelete(false);
    registerMetaTypes();
}

IQRenameThread::~IQRenameThread() = default;

void IQRenameThread::registerMetaTypes()
{
    qRegisterMetaType<RenameResult>("RenameResult");
    qRegisterMetaType<QList<RenameResult>>("QList<RenameResult>");
}

void IQRenameThread::stop()
{
    m_stop.store(true, std::memory_order_relaxed);
}

RenameResult IQRenameThread::renameOne(const QString &source, int index) const
{
    const QFileInfo info(source);
    const IQConvertSettings defaults;
    // The fields are not trusted to hold one name: a "/" in them must not reach another folder.
    const QString newName =
        singleFileName(renamedFileName(source, index, m_settings ? *m_settings : defaults), info.completeBaseName());

    RenameResult result;
    result.source = source;
    result.mode = m_mode;
    if (m_mode != RenameInPlace) {
        // An empty folder would put the copy at the file-system root.
        if (m_outputFolder.isEmpty()) {
            result.target = newName;
            return result;
        }
        result.target = uniqueFilePath(m_outputFolder, newName);
    } else {
        result.target = uniqueFilePath(info.absolutePath(), newName);
    }

    // Paths compare exactly: on this file system a name that differs only in case is another
    // file, so a case-only rename must really happen.
    if (result.target == source) {
        result.success = QFileInfo::exists(result.target);
        return result;
    }
    // Copying a FIFO or device would block for ever; only regular files (or links to one) are renamed.
    if (!info.isFile())
        return result;
    // Neither call replaces an existing file.
    result.success = m_mode != RenameInPlace ? QFile::copy(source, result.target)
                                             : QFile::rename(source, result.target);
    return result;
}

void IQRenameThread::run()
{
    emit renamesStarted(int(m_files.size()));
    QList<RenameResult> results;
    for (int i = 0; i < m_files.size(); ++i) {
        if (stopped())
            break;
        const QString &source = m_files.at(i);
        emit renaming(i, source);
        // Nothing thrown for one file may end the run: that file fails, the others go on.
        try {
            results.append(renameOne(source, i));
        } catch (const std::exception &e) {
            qCWarning(lcCore) << "rename failed:" << source << e.what();
            results.append(RenameResult{source, QString(), m_mode, false});
        } catch (...) {
            qCWarning(lcCore) << "rename failed:" << source;
            results.append(RenameResult{source, QString(), m_mode, false});
        }
        if (stopped())
            break;
    }
    emit renameFinished(results);
}
