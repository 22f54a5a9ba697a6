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
    m_reason.clear();
    return QSaveFile::open(mode);
}

bool IQSaveFile::seek(qint64 pos)
{
    // Flushed here, where the failure can still be seen.
    if (!flush() || error() != QFileDevice::NoError)
        fail();
    const bool ok = QSaveFile::seek(pos);
    if (!ok)
        fail();
    return ok;
}

qint64 IQSaveFile::writeData(const char *data, qint64 len)
{
    qint64 written = QSaveFile::writeData(data, len);
    // A write the disk cuts short sets no error; the write of the rest tells why.
    if (written >= 0 && written < len && error() == QFileDevice::NoError) {
        const qint64 more = QSaveFile::writeData(data + written, len - written);
        if (more > 0)
            written += more;
    }
    if (written != len)
        fail();
    return written;
}

void IQSaveFile::fail()
{
    if (!m_failed) {
        m_reason = error() != QFileDevice::NoError ? errorString() : QString();
        // A flush the disk cuts short gives no reason of its own; the flush of the rest does.
        unsetError();
        if (!flush() && error() != QFileDevice::NoError)
            m_reason = errorString();
    }
    m_failed = true;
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
        fail();
        cancelWriting();
        commit(); // discards the temporary file now
        return false;
    }
    return commit();
}
