#include "core/convert/IQTiffPages.h"

#include "core/model/IQRegularFile.h"

#include <QSet>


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

bool IQTiffPages::open(const QString &path, int limit, const std::atomic<bool> *stop)
{
    m_file.reset();
    m_offsets.clear();
    auto file = std::make_shared<IQRegularFile>(path);
    if (!file->open())
        return false;
    const QByteArray header = file->read(16);
    if (header.size() < 8 || (header.left(2) != "II" && header.left(2) != "MM"))
        return false;
    m_littleEndian = header.at(0) == 'I';
    auto number = [this](const char *bytes, int size) {
        quint64 v = 0;
        for (int i = 0; i < size; ++i) {
            const quint64 b = quint8(bytes[m_littleEndian ? i : size - 1 - i]);
            v |= b << (8 * i);
        }
        return v;
    };
    const quint64 magic = number(header.constData() + 2, 2);
    if (magic == 42) {
        m_bigTiff = false;
        m_offsetAt = 4;
        m_header = header.left(8);
    } else if (magic == 43 && header.size() == 16 && number(header.constData() + 4, 2) == 8) {
        m_bigTiff = true;
        m_offsetAt = 8;
        m_header = header;
    } else {
        return false;
    }
    const int offsetSize = m_bigTiff ? 8 : 4;
    const int countSize = m_bigTiff ? 8 : 2;
    const quint64 entrySize = m_bigTiff ? 20 : 12;
    const quint64 fileSize = quint64(file->size());
    QSet<quint64> seen;
    quint64 next = number(header.constData() + m_offsetAt, offsetSize);
    while (next != 0 && m_offsets.size() <= limit) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        // A link out of the file or back to a page already seen ends the chain, as it ends
        // Qt's count.
        if (next >= fileSize || seen.contains(next))
            break;
        seen.insert(next);
        m_offsets.append(next);
        char bytes[8];
        if (!file->seek(qint64(next)) || file->read(bytes, countSize) != countSize)
            break;
        const quint64 entries = number(bytes, countSize);
        if (entries > fileSize / entrySize)
            break;
        const quint64 link = next + quint64(countSize) + entries * entrySize;
        if (link > fileSize || !file->seek(qint64(link)) || file->read(bytes, offsetSize) != offsetSize)
            break;
        next = number(bytes, offsetSize);
    }
    m_file = std::move(file);
    return !m_offsets.isEmpty();
}

std::unique_ptr<QIODevice> IQTiffPages::page(int k) const
{
    if (!m_file || k < 0 || k >= m_offsets.size())
        return nullptr;
    QByteArray header = m_header;
    const int size = m_bigTiff ? 8 : 4;
    const quint64 offset = m_offsets.at(k);
    for (int i = 0; i < size; ++i)
        header[m_offsetAt + (m_littleEndian ? i : size - 1 - i)] = char((offset >> (8 * i)) & 0xff);
    return std::make_unique<PageView>(m_file, header);
}
