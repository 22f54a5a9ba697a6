#pragma once
#include "core/model/IQRegularFile.h"

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <memory>

// Reads the frames of one input in order, for the batch and the export threads alike: only
// regular files are opened, the orientation is applied, and frames or animations beyond the
// decode limits are refused before they cost memory.
class IQFrameReader
{
public:
    // False for a missing path or anything but a regular file (a FIFO would block open() for
    // ever), also one put in its place after a check; links to regular files are followed. An empty format lets the reader guess.
    bool open(const QString &path, const QByteArray &format = QByteArray());

    // The reader's own count, taken before anything else is asked: the TIFF reader counts a
    // single page once it has read one, or even told its size. 0 or less when it cannot tell.
    int imageCount() const { return m_count; }
    // The size the header claims; invalid when it tells none.
    QSize size() const { return m_reader.size(); }
    // The form the header promises the picture decodes to; Format_Invalid when it tells none.
    QImage::Format imageFormat() const { return m_reader.imageFormat(); }
    // Frame k, read after frame k - 1: readers that cannot jump (GIF) give the next frame.
    // A null image for a frame beyond the decode limit or one that does not decode, and for
    // every frame once the frames read together pass the animation budget.
    QImage read(int k);

    // Whether count frames stay within the animation budget, told before the second frame is
    // decoded: count frames of this canvas (the size of the first frame read: a GIF reader
    // reports its first frame's, not its screen's), and, where the reader can jump, what the
    // header of each frame claims, since pages of TIFF and ICO each have their own size.
    // Logs when they do not.
    bool withinAnimationBudget(const QSize &canvas, int count) const;
    // True once the frames read passed the budget: the file is to fail, with nothing written.
    bool overBudget() const { return m_overBudget; }

private:
    // Whether the header claims a frame beyond the decode limit.
    bool tooLarge() const;
    void refuse(int k);

    std::unique_ptr<IQRegularFile> m_file; // outlives the reader that reads it
    QImageReader m_reader;
    int m_count = 0;
    qint64 m_pixels = 0; // of the frames read so far
    bool m_overBudget = false;
};
