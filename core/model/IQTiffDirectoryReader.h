#pragma once
#include <QByteArray>
#include <QVector>
#include <QtGlobal>

#include <atomic>

class QIODevice;

// The structure of a classic or BigTIFF file on an open device: its header and the directories
// along the chain that starts there. The page walk and the camera-file test read it through
// here, so what a damaged file may make us read is bounded in one place. Each call seeks where
// it reads and leaves the device's position where its last read ended.
class IQTiffDirectoryReader
{
public:
    // Qt's TIFF reader refuses a directory of more entries, and no camera file needs them.
    static constexpr quint64 maxEntries = 4096;

    struct Entry {
        quint16 tag = 0;
        quint16 type = 0;
        quint64 count = 0;
    };

    struct Directory {
        enum Fit {
            Outside, // no directory there: the offset is 0 or at or past the end of the file
            Cut,     // starts in the file, but its entries or its link do not fit in it, or
                     // it holds more than maxEntries
            Whole,
        };
        quint64 offset = 0;
        Fit fit = Outside;
        quint64 entryCount = 0; // what its count says, also for a cut one
        quint64 next = 0;       // the next directory's offset; 0 ends the chain (and for a cut one)
    };

    IQTiffDirectoryReader() = default;
    // Reads the header at the start of the device.
    explicit IQTiffDirectoryReader(QIODevice *device);

    // Whether the header is a classic or BigTIFF one.
    bool isValid() const { return m_device != nullptr; }
    bool isBigTiff() const { return m_bigTiff; }
    // The first directory's offset.
    quint64 firstOffset() const { return m_first; }
    // The header with its first link set to offset: the file read through it starts at that
    // directory.
    QByteArray headerPointingAt(quint64 offset) const;

    Directory directory(quint64 offset) const;
    // The entries of a whole directory, in file order; none for one that is not whole.
    QVector<Entry> entries(const Directory &directory) const;
    bool hasTag(const Directory &directory, quint16 tag) const;

    // The offsets of the directories along the chain from the first, at most `most` of them.
    // A link out of the file or back to a directory already taken ends the chain before it; a
    // cut directory is taken and ends the chain after it. Empty when the stop flag is set.
    QVector<quint64> chain(int most, const std::atomic<bool> *stop = nullptr) const;

private:
    quint64 number(const char *bytes, int size) const;
    int linkSize() const { return m_bigTiff ? 8 : 4; }
    int countSize() const { return m_bigTiff ? 8 : 2; }
    quint64 entrySize() const { return m_bigTiff ? 20 : 12; }

    QIODevice *m_device = nullptr; // set for a valid header only
    QByteArray m_header;
    bool m_bigTiff = false;
    bool m_littleEndian = true;
    quint64 m_first = 0;
};
