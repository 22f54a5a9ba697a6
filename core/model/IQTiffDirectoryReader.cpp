/*
 * Reads the skeleton of a TIFF file, never its pixels. The constructor settles the byte order and
 * the classic or BigTIFF field widths, and number() and the size helpers apply them from then on.
 * directory() measures one directory and gives its link, entries() reads the records of one found
 * whole, and chain() follows the links from the first. The device pointer is set last, for an
 * accepted header only, so without it these calls give empty results.
 */
#include "core/model/IQTiffDirectoryReader.h"

#include <QIODevice>
#include <QSet>

#include <algorithm>

IQTiffDirectoryReader::IQTiffDirectoryReader(QIODevice *device)
{
    if (!device || !device->isReadable() || device->isSequential() || !device->seek(0))
        return;
    // Sixteen bytes hold a BigTIFF header; a classic one needs 8, so a shorter file can still pass
    // as classic.
    const QByteArray header = device->read(16);
    if (header.size() < 8 || (header.left(2) != "II" && header.left(2) != "MM"))
        return;
    // Must come before the first number() call, which reads the magic in this byte order.
    m_littleEndian = header.at(0) == 'I';
    const quint64 magic = number(header.constData() + 2, 2);
    if (magic == 42) {
        m_bigTiff = false;
        m_header = header.left(8);
    } else if (magic == 43 && header.size() == 16 && number(header.constData() + 4, 2) == 8) {
        m_bigTiff = true;
        m_header = header;
    } else {
        return;
    }
    // In both forms the first link follows the magic and lasts as long as any other link.
    m_first = number(m_header.constData() + linkSize(), linkSize());
    m_device = device;
}

quint64 IQTiffDirectoryReader::number(const char *bytes, int size) const
{
    quint64 v = 0;
    // Byte i of the value is shifted by 8 * i, and big-endian data is taken from its end: 01 02
    // gives 513 for "II" and 258 for "MM". The quint8 cast stops bytes above 0x7f from
    // sign-extending.
    for (int i = 0; i < size; ++i)
        v |= quint64(quint8(bytes[m_littleEndian ? i : size - 1 - i])) << (8 * i);
    return v;
}

QByteArray IQTiffDirectoryReader::headerPointingAt(quint64 offset) const
{
    QByteArray header = m_header;
    const int size = linkSize();
    // The link fills bytes 4 to 7 of a classic header and 8 to 15 of a BigTIFF one. The size test
    // leaves the empty header of an invalid reader alone.
    for (int i = 0; i < size && header.size() >= 2 * size; ++i)
        header[size + (m_littleEndian ? i : size - 1 - i)] = char((offset >> (8 * i)) & 0xff);
    return header;
}

IQTiffDirectoryReader::Directory IQTiffDirectoryReader::directory(quint64 offset) const
{
    Directory dir;
    dir.offset = offset;
    if (!m_device)
        return dir;
    const quint64 fileSize = quint64(m_device->size());
    if (offset == 0 || offset >= fileSize)
        return dir;
    // The offset lies in the file from here on, so an early return reports Cut with next still 0.
    dir.fit = Directory::Cut;
    char bytes[8];
    const int count = countSize();
    if (!m_device->seek(qint64(offset)) || m_device->read(bytes, count) != count)
        return dir;
    dir.entryCount = number(bytes, count);
    if (dir.entryCount > maxEntries)
        return dir;
    // Bounded above, so none of this overflows.
    const quint64 link = offset + quint64(count) + dir.entryCount * entrySize();
    const int size = linkSize();
    // A classic directory at 8 with 3 entries has its link at 8 + 2 + 3 * 12 = 46, so the file
    // needs at least 50 bytes.
    if (link + quint64(size) > fileSize || !m_device->seek(qint64(link)) || m_device->read(bytes, size) != size)
        return dir;
    dir.next = number(bytes, size);
    dir.fit = Directory::Whole;
    return dir;
}

QVector<IQTiffDirectoryReader::Entry> IQTiffDirectoryReader::entries(const Directory &directory) const
{
    QVector<Entry> list;
    if (!m_device || directory.fit != Directory::Whole || directory.entryCount == 0)
        return list;
    const qint64 bytes = qint64(directory.entryCount * entrySize());
    if (!m_device->seek(qint64(directory.offset) + countSize()))
        return list;
    const QByteArray block = m_device->read(bytes);
    if (block.size() != bytes)
        return list;
    list.reserve(int(directory.entryCount));
    for (qint64 at = 0; at < bytes; at += qint64(entrySize())) {
        const char *e = block.constData() + at;
        // The rest of the entry, its value or offset, is not kept.
        list.append({quint16(number(e, 2)), quint16(number(e + 2, 2)), number(e + 4, m_bigTiff ? 8 : 4)});
    }
    return list;
}

bool IQTiffDirectoryReader::hasTag(const Directory &directory, quint16 tag) const
{
    // Reads the whole directory again on each call; to test several tags, call entries() once.
    const QVector<Entry> list = entries(directory);
    return std::any_of(list.cbegin(), list.cend(), [tag](const Entry &e) { return e.tag == tag; });
}

QVector<quint64> IQTiffDirectoryReader::chain(int most, const std::atomic<bool> *stop) const
{
    QVector<quint64> offsets;
    QSet<quint64> seen;
    quint64 next = m_first;
    while (m_device && next != 0 && offsets.size() < most) {
        if (stop && stop->load(std::memory_order_relaxed))
            return {};
        if (seen.contains(next))
            break;
        const Directory dir = directory(next);
        // A cut directory passes this test and is appended, then its next of 0 ends the loop.
        // Links 8, 200, 8 give {8, 200}.
        if (dir.fit == Directory::Outside)
            break;
        seen.insert(next);
        offsets.append(next);
        next = dir.next;
    }
    return offsets;
}
