#pragma once
#include <QImage>

#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQImageBuffer.h"

// The editing page's live preview. Keeps the shown image and its turned, flipped and resized
// form, so that a change to the border or the stamps only repaints those on the cached form.
// The photo-sized pictures of a render are written into buffers kept from the last render: a
// fresh buffer of that size costs more to touch than the work done in it.
class IQRTConvertEngine : public IQConvertEngine
{
    Q_OBJECT
public:
    // Change codes of preview(): the geometry ones recompute from the source; any other code,
    // 8 included, repaints on the cached geometry. Stored values stay plain int.
    enum Change { ResizeChanged = 2, RotateChanged = 4, DecorationChanged = 16, Everything = 30 };

    explicit IQRTConvertEngine(IQConvertSettings *settings);
    ~IQRTConvertEngine() override;

    void setImage(const QImage &image);
    QImage preview(Change change);
    // Steps: bit 4 turns and flips, bit 2 resizes; the geometry always follows the source's size.
    QImage render(const QImage &input, int steps);
    // Lets the kept buffers go; for when the page shows another file or leaves. The next render
    // makes new ones.
    void releaseBuffers();

    // The memory the renders of a picture write into: one turn buffer and two outputs.
    struct Buffers
    {
        IQImageBuffer turned;
        IQImageBuffer shown[2];
    };
    // Buffers for the renders of `picture` at its size, every page written: made on a worker
    // while the picture goes on screen, so that the first edit finds its memory ready.
    static Buffers reserveBuffers(const QImage &picture);
    // The bytes each buffer would need for `picture`, and the least each kept one holds now.
    static qsizetype bufferBytes(const QImage &picture);
    qsizetype keptBufferBytes() const;
    // Takes each given buffer that is larger than the one kept (or where none is kept).
    void adoptBuffers(Buffers &&buffers);

    QImage sourceImage() const { return source; }
    QImage geometryCache() const { return cache; }
    int currentStage() const { return stage; }

private:
    QImage source;
    QImage cache;
    int stage = 0;
    // The turned or flipped source; the cache may share it, the view never does.
    IQImageBuffer turned;
    // Decorated results, used in turn: the view may still hold the last one while the next is
    // painted.
    IQImageBuffer shown[2];
    int nextShown = 0;
};
