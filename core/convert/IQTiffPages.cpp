#include "core/convert/IQTiffPages.h"

#include <QFile>

#include <cstring>

namespace {

// The file with its header replaced: the directory offset in it names another page. Reads go
// to the shared file at the position asked, so views opened one after another need no reopen.
class PageView : public QIODevice
{
public:
    PageView(std::shared_ptr<QFile> file, const QByteArray &header)
        : m_file(std::move(file))
        , m_header(header)
    {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return m_file->size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 at = pos();
        qint64 done = 0;
        if (at < m_header.size()) {
            done = qMin<qint64>(maxSize, m_header.size() - at);
            std::memcpy(data, m_header.constData() + at, size_t(done));
        }
        if (done < maxSize) {
            if (!m_file->seek(at + done))
                return done;
            const qint64 n = m_file->read(data + done, maxSize - done);
            if (n < 0)
                return done > 0 ? done : -1;
            done += n;
        }
        return done;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    std::shared_ptr<QFile> m_file;
    QByteArray m_header;
};

} // namespace

IQTiffPages::IQTiffPages() = default;
IQTiffPages::~IQTiffPages() = default;

bool IQTiffPages::open(std::shared_ptr<QFile> file, int limit, const std::atomic<bool> *stop)
{
    m_file.reset();
    m_offsets.clear();
    if (!file || !file->isOpen())
        return false;
    m_tiff = IQTiffDirectoryReader(file.get());
    // A directory cut short is counted too: its page is left to the reader to refuse.
    m_offsets = m_tiff.chain(limit + 1, stop);
    if (m_offsets.isEmpty())
        return false;
    m_file = std::move(file);
    return true;
}

std::unique_ptr<QIODevice> IQTiffPages::page(int k) const
{
    if (!m_file || k < 0 || k >= m_offsets.size())
        return nullptr;
    return std::make_unique<PageView>(m_file, m_tiff.headerPointingAt(m_offsets.at(k)));
}
