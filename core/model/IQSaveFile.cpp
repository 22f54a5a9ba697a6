#include "core/model/IQSaveFile.h"

#include "core/CoreLogging.h"

#include <QFileInfo>

IQSaveFile::IQSaveFile(const QString &name, QObject *parent)
    : QSaveFile(name, parent)
{
}

IQSaveFile::~IQSaveFile() = default;

bool IQSaveFile::isReplaceableTarget(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    return !info.exists() || info.isFile();
}

bool IQSaveFile::open(OpenMode mode)
{
    if (!isReplaceableTarget(fileName())) {
        qCWarning(lcCore) << "not a file we may replace:" << fileName();
        return false;
    }
    m_failed = false;
    return QSaveFile::open(mode);
}

bool IQSaveFile::seek(qint64 pos)
{
    // Flushed here, where the failure can still be seen.
    if (!flush() || error() != QFileDevice::NoError)
        m_failed = true;
    const bool ok = QSaveFile::seek(pos);
    if (!ok)
        m_failed = true;
    return ok;
}

qint64 IQSaveFile::writeData(const char *data, qint64 len)
{
    const qint64 written = QSaveFile::writeData(data, len);
    if (written != len)
        m_failed = true;
    return written;
}

bool IQSaveFile::commitChecked()
{
    if (m_failed) {
        qCWarning(lcCore) << "write failed:" << fileName();
        cancelWriting();
        commit(); // discards the temporary file now
        return false;
    }
    if (!isOpen())
        return false;
    // A link put in place after open() would have its target replaced.
    if (!isReplaceableTarget(fileName()) || !flush() || error() != QFileDevice::NoError) {
        qCWarning(lcCore) << "write failed:" << fileName() << errorString();
        cancelWriting();
        commit(); // discards the temporary file now
        return false;
    }
    return commit();
}
