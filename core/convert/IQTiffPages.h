#pragma once
#include "core/model/IQTiffDirectoryReader.h"

#include <QIODevice>
#include <QVector>

#include <atomic>
#include <memory>

class QFile;

// The pages of a TIFF, found in one walk along its chain of directories, each handed to Qt's
// reader as a view of the file whose header points straight at that page. Qt's TIFF reader
// reaches page k by walking the chain from the first page every time, so a file of many pages
// cost the square of their number.
class IQTiffPages
{
public:
    IQTiffPages();
    ~IQTiffPages();
    IQTiffPages(const IQTiffPages &) = delete;
    IQTiffPages &operator=(const IQTiffPages &) = delete;

    // Walks the chain of the open file, taking at most limit + 1 pages, so a caller can tell a
    // file of too many. False for a file that is no TIFF, and when the stop flag was set. The
    // pages' views read through the file given, which they share.
    bool open(std::shared_ptr<QFile> file, int limit, const std::atomic<bool> *stop = nullptr);
    int count() const { return int(m_offsets.size()); }
    // The file as a device whose first page is page k; null for a k out of range.
    std::unique_ptr<QIODevice> page(int k) const;

private:
    std::shared_ptr<QFile> m_file;
    IQTiffDirectoryReader m_tiff; // on m_file
    QVector<quint64> m_offsets;
};
