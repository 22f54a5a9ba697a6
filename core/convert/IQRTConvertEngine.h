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
    // The source as the screen takes it (premultiplied alpha), or null. The renders then keep
    // their picture in that form too, turned alongside and redone only where the decorations
    // changed it, so that showing a picture with alpha converts no whole picture.
    void setScreenSource(const QImage &form);
    // The last render in the screen's form, the same pixels a conversion of it would give; null
    // when there is no screen source or the render resized the picture.
    QImage screenForm() const { return screenShown; }
    QImage screenSource() const { return screenSourceImage; }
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
        // The same for the screen's form.
        IQImageBuffer screenTurned;
        IQImageBuffer screenShown[2];
    };
    // Buffers for the renders of `picture` at its size (with those of a screen form, when asked),
    // every page written: made on a worker while the picture goes on screen, so that the first
    // edit finds its memory ready.
    static Buffers reserveBuffers(const QImage &picture, bool screenForm = false);
    // The bytes each buffer would need for `picture`, and the least each kept one holds now.
    static qsizetype bufferBytes(const QImage &picture);
    qsizetype leastKeptBufferBytes(bool screenForm = false) const;
    // The buffers by part, in the order turned, shown[0], shown[1], screenTurned, screenShown[0],
    // screenShown[1]: the first three serve every picture, the rest only one with a screen form.
    static constexpr int bufferParts = 6;
    static constexpr int bufferPartsFor(bool screenForm) { return screenForm ? bufferParts : 3; }
    qsizetype keptBufferBytes(int part) const;
    // Takes each given buffer that is larger than the one kept (or where none is kept).
    void adoptBuffers(Buffers &&buffers);
    void adoptBuffer(int part, IQImageBuffer &&buffer);

    QImage sourceImage() const { return source; }
    QImage geometryCache() const { return cache; }
    int currentStage() const { return stage; }

private:
    QImage source;
    QImage cache;
    int stage = 0;
    // The memory the renders write into. turned holds the turned or flipped source, which the
    // cache may share and the view never does; shown holds the decorated results, used in turn,
    // since the view may still hold the last one while the next is painted. The screen's form
    // has the same.
    Buffers kept;
    int nextShown = 0;

    // The screen's form of the source, of the cache and of the last render.
    QImage screenSourceImage;
    QImage screenCache;
    QImage screenShown;
    int nextScreen = 0;
    void renderScreenForm(const QImage &result);
    static IQImageBuffer *bufferPart(Buffers *buffers, int part);
    static const IQImageBuffer *bufferPart(const Buffers *buffers, int part);
};
