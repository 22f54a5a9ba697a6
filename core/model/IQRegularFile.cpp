#include "core/model/IQRegularFile.h"

#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IQRegularFile::IQRegularFile(const QString &path)
    : m_path(path)
{
}

IQRegularFile::~IQRegularFile() = default;

bool IQRegularFile::open(OpenMode mode)
{
    if (isOpen() || (mode & WriteOnly) || !(mode & ReadOnly) || m_path.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(m_path);
    // Opening a device node may have effects of its own (a tape rewinds, a modem line hangs up),
    // so one is refused before any open; the check on the handle below covers a swap meanwhile.
    struct stat before;
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    // Without O_NONBLOCK, opening a FIFO waits for a writer; O_NOCTTY keeps a terminal swapped in
    // from becoming this process's controlling one.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!QFile::open(fd, mode, AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QString IQRegularFile::fileName() const
{
    return m_path;
}

QString IQRegularFile::handlePath() const
{
    return isOpen() ? QStringLiteral("/proc/self/fd/%1").arg(handle()) : QString();
}

bool IQRegularFile::isOtherThanFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

IQImageFileReader::IQImageFileReader(const QString &path, const QByteArray &format)
    : m_file(path)
{
    setFormat(format);
    // A file that does not open is left unset: the reader then reads nothing and opens nothing.
    if (m_file.open())
        setDevice(&m_file);
}

IQImageFileReader::~IQImageFileReader()
{
    // The handler goes before the file it reads.
    setDevice(nullptr);
}
