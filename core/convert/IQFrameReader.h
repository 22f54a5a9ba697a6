#pragma once
#include "core/convert/IQImageBuffer.h"
#include "core/model/IQRegularFile.h"

#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <atomic>
#include <memory>

class IQTiffPages;

// Memory a reader's caller keeps between files: the decoded picture, and the turn its
// orientation asks for.
struct IQReadBuffers
{
    IQImageBuffer decoded;
    IQImageBuffer turned;
    qsizetype capacity() const { return decoded.capacity() + turned.capacity(); }
};

// Reads the frames of one input in order, for the batch and the export threads alike: only
// regular files are opened, the orientation is applied, and frames or animations beyond the
// decode limits are refused before they cost memory. TIFF pages are reached directly, so a
// file of many pages costs time in proportion to them.
class IQFrameReader
{
public:
    IQFrameReader();
    ~IQFrameReader();

    // False for a missing path or anything but a regular file (a FIFO would block open() for
    // ever), also one put in its place after a check; links to regular files are followed. An empty format lets the reader guess.
    bool open(const QString &path, const QByteArray &format = QByteArray());

    // A flag every walk over the pages checks; a stop cuts it short. Null for none.
    void setStopFlag(const std::atomic<bool> *flag) { m_stop = flag; }

    // The frames to read, counted on open: the TIFF reader counts a single page once it has read
    // one, or even told its size. A TIFF is counted by its directories, up to one more than the
    // frame cap. At least 1 once open, even where the reader cannot tell; 0 for a file that no
    // reader takes.
    int imageCount() const { return m_count; }
    // The size the header claims (for an ICO entry, its own header's, not the directory's);
    // invalid when it tells none. Asked after a smaller readStill, a reader may tell that size.
    QSize size() const;
    // The form the header promises the picture decodes to; Format_Invalid when it tells none.
    QImage::Format imageFormat() const { return m_reader.imageFormat(); }
    QString fileName() const { return m_file ? m_file->fileName() : QString(); }
    // Frame k, read after frame k - 1: readers that cannot jump (GIF) give the next frame.
    // A null image for a frame beyond the decode limit or one that does not decode, and for
    // every frame once the frames read together pass the animation budget.
    QImage read(int k);

    // The size the picture shows, its orientation applied; invalid when the header tells none.
    QSize shownSize() const;
    // The divisor, 8, 4 or 2 and at most largest, that divides both sides of source exactly and
    // leaves them at least needed: the largest such, else 1. An exact division leaves the decoder
    // nothing to resample.
    static int reduction(QSize source, QSize needed, int largest);
    // What frame 0 of a still is divided by when read at least needed large (in shown sides): a
    // JPEG's decoder can skip to 1/2, 1/4 or 1/8 of it, a RAW's to half; others read it whole.
    int stillReduction(QSize needed) const;
    // The stored size readStill(needed) decodes at: the size divided by that reduction.
    QSize stillDecodedSize(QSize needed) const { return size() / stillReduction(needed); }
    // Whether readStill decodes into the buffers: only the JPEG reader, which writes every pixel
    // of a picture of the size and format it would make itself, is given them.
    bool fillsBuffer() const;
    // The bytes readStill(needed) takes of the buffers: the decoded picture and its turn.
    qint64 stillBufferBytes(QSize needed) const;
    // Frame 0 of a still read at stillReduction(needed) and shown as read(0) shows it, decoded
    // (and turned by its orientation) in the buffers' memory where fillsBuffer(); the picture
    // stays in the buffers until the next call. An empty needed reads the whole picture.
    QImage readStill(QSize needed, IQReadBuffers *buffers);

    // Whether count frames stay within the frame cap and the animation budget, told before the
    // second frame is decoded: count frames of this canvas (the size of the first frame read: a
    // GIF reader reports its first frame's, not its screen's), and, where the reader can jump,
    // what the header of each frame claims, since pages of TIFF and ICO each have their own size.
    // Logs when they do not. Cut short by a stop, it says true and leaves the rest to the caller.
    bool withinAnimationBudget(const QSize &canvas, int count);
    // True once the frames read passed the budget: the file is to fail, with nothing written.
    bool overBudget() const { return m_overBudget; }
    // Why the reader read a damaged animation as its default image or cut it short, as far as
    // the frames read so far tell; empty for a whole file. Such a file is to fail, as one with
    // frames left out does: damaged() says so and logs why.
    QString damage() const;
    bool damaged() const;

    // What the frame headers read by withinAnimationBudget promise of the frames' pixels.
    struct FrameForms {
        bool told = false;  // every frame's header named its form
        bool alpha = false; // some frame has alpha
        bool deep = false;  // some frame has more than 8 bits a channel
        bool grey = true;   // every frame told is grey
    };
    FrameForms frameForms() const { return m_forms; }

private:
    // What the header of page k claims. Qt's ICO reader tells the directory's size, which may
    // lie (an entry said to be 256 x 256 can hold a PNG of any size): an icon's entries are
    // asked instead.
    QSize claimedSize(const QImageReader &reader, int k) const;
    bool stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    void refuse(int k);
    void noteForm(QImage::Format format);
    // Frame k as read(k) says, decoded into `into` when given (a picture the reader may write
    // over, or replace), and turned into `turned` when given.
    QImage readFrame(int k, QImage *into, IQImageBuffer *turned);
    // The largest divisor the reader's decoder can skip to.
    int largestReduction() const;
    bool isJpeg() const;
    bool isRaw() const;

    std::shared_ptr<IQRegularFile> m_file; // outlives the reader that reads it
    std::unique_ptr<QIODevice> m_firstPage; // what m_reader reads of a TIFF, on m_file
    QImageReader m_reader;
    bool m_icon = false;
    int m_page = 0; // the page read last, or to be read next
    std::unique_ptr<IQTiffPages> m_pages; // set for a TIFF
    const std::atomic<bool> *m_stop = nullptr;
    int m_count = 0;
    qint64 m_pixels = 0; // of the frames read so far
    bool m_overBudget = false;
    FrameForms m_forms;
};
