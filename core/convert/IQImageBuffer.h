#pragma once
#include <QImage>
#include <QImageIOHandler>

// Pixel moves that write into a buffer the caller keeps between calls. First-touching a fresh
// photo-sized buffer costs far more than the move itself, so a render that can reuse the memory
// of the last one should. The buffer's memory is reused only while nobody else shares it; a
// buffer still held elsewhere (by a view, say) is left to its holders and a new one is made.

// A buffer kept between calls. Its memory serves any shape that fits in it, so a quarter turn
// (which swaps width and height) writes into the pages of the last picture; it is reused only
// once no picture made in it is held any more.
struct IQImageBuffer
{
    // The picture last made in the memory.
    QImage image;
    // Owns the memory; every picture made in it holds a copy.
    QImage memory;

    // Makes the memory at least this large and writes every page of it, so that no picture made in
    // it faults in fresh pages; for a worker, ahead of use.
    void reserve(qsizetype bytes);
    qsizetype capacity() const { return memory.sizeInBytes(); }
    void release();
};

// The most memory one buffer may take (process-wide); a buffer that needs more gets none, as when
// the system has none left. Unbounded unless a test bounds it.
void setImageBufferLimit(qsizetype bytes);

// How often a buffer was given new memory (process-wide), for the tests of its reuse.
qint64 imageBufferMemoryMade();

// The bytes a picture of this size and format takes.
qsizetype imageBytes(QSize size, QImage::Format format);

// The exact turn by 0, 90, 180 or 270 degrees clockwise, then the flips, as
// QImage::transformed() and QImage::mirrored() give them: same pixels, format, colour table
// and metadata, and the colour space kept (Qt 6.4's turn drops it). An image without a turn or
// flip is returned as it is, the buffer untouched. Without a buffer (the batch's stateless case)
// the result gets memory of its own. The move runs in bands on the cores left free (see
// IQBandRunner.h).
QImage turnInto(const QImage &image, double angle, bool flipHorizontal, bool flipVertical, IQImageBuffer *buffer);

// The picture as a reader's transformation (the Exif orientation) shows it, the same pixels as
// the reader's automatic transformation, with the colour space kept.
// With a buffer, a turned picture is written into it.
QImage orientedImage(const QImage &image, QImageIOHandler::Transformations transformation,
                     IQImageBuffer *buffer = nullptr);

// Makes the buffer a copy of the image, pixels and metadata, in bands as the turns are; false
// when no memory was had.
bool copyInto(const QImage &image, IQImageBuffer *buffer);

// Makes the buffer a picture of the image's size, format and metadata, its pixels left as the
// memory holds them, for a caller that writes every row itself; false when no memory was had.
bool shapeInto(const QImage &image, IQImageBuffer *buffer);
// The same in another format (for a conversion row by row).
bool shapeInto(const QImage &image, QImage::Format format, IQImageBuffer *buffer);

// Makes the buffer a picture of this size and format with none of the last picture's metadata
// (colour space, text, resolution), its pixels left as the memory holds them, for a decoder that
// writes every row into it; false when no memory was had.
bool blankInto(QSize size, QImage::Format format, IQImageBuffer *buffer);
