#pragma once
#include <QImage>

#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQImageBuffer.h"

#include <memory>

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
    // The source as the screen takes it (premultiplied alpha, and in sRGB for a picture in
    // another space), or null. The renders then give their picture in that form too, turned
    // alongside or converted on the cores, so that showing a picture with alpha or in another
    // space converts no whole picture on the GUI thread.
    void setScreenSource(const QImage &form);
    // The last render in the screen's form, the same pixels a conversion of it would give; null
    // when there is no screen source, or the render resized a picture in sRGB.
    QImage screenForm() const { return screenShown; }
    QImage screenSource() const { return screenSourceImage; }
    // Null when the render could not get its memory (a decoration that could not be painted
    // included); the next one then renders everything.
    QImage preview(Change change);
    // Steps: bit 4 turns and flips, bit 2 resizes; the geometry always follows the source's size.
    QImage render(const QImage &input, int steps);
    // Lets the kept buffers go; for when the page shows another file or leaves. The next render
    // makes new ones.
    void releaseBuffers();

    // The bytes the kept buffers may hold together. For a picture whose buffers do not all fit,
    // an undecorated render hands out the turned picture itself rather than a copy, and the next
    // turn takes fresh memory while the view still holds the last one. A decorated render still
    // paints on a copy, and with alpha converts the screen's form into a buffer of its own; after
    // every render beyond the budget the kept buffers are trimmed to it, so that the preview holds
    // little more than the picture, its geometry and what is on screen.
    void setBufferBudget(qint64 bytes) { budget = bytes; }
    qint64 bufferBudget() const { return budget; }
    // The bytes each buffer would need for a picture, and how many of its parts fit the budget.
    static qsizetype bufferBytes(const QImage &picture);
    static qsizetype bufferBytes(QSize size, QImage::Format format);
    int partsWithinBudget(const QImage &picture, bool screenForm) const;
    int partsWithinBudget(QSize size, QImage::Format format, bool screenForm) const;
    // The buffers by part, in the order turned, shown[0], shown[1], screenTurned, screenShown[0],
    // screenShown[1]: the first three serve every picture, the rest only one with a screen form.
    static constexpr int bufferParts = 6;
    static constexpr int bufferPartsFor(bool screenForm) { return screenForm ? bufferParts : 3; }
    qsizetype keptBufferBytes(int part) const;
    qsizetype keptBytes() const;
    // Takes a buffer made ahead when it is larger than the one kept (or where none is kept).
    void adoptBuffer(int part, IQImageBuffer &&buffer);
    void releaseBuffer(int part);
    // Lets go of the kept buffers beyond the budget, the last parts first.
    void trimBuffers();

    QImage sourceImage() const { return source; }
    QImage geometryCache() const { return cache; }
    int currentStage() const { return stage; }

private:
    // The memory the renders of a picture write into: one turn buffer and two outputs.
    struct Buffers
    {
        IQImageBuffer turned;
        IQImageBuffer shown[2];
        // The same for the screen's form.
        IQImageBuffer screenTurned;
        IQImageBuffer screenShown[2];
    };
    class Helper;

    QImage source;
    QImage cache;
    int stage = 0;
    // The memory the renders write into. turned holds the turned or flipped source, which the
    // cache may share and the view never does (within the budget); shown holds the decorated
    // results, used in turn, since the view may still hold the last one while the next is painted.
    // The screen's form has the same.
    Buffers kept;
    int nextShown = 0;
    qint64 budget;
    bool withinBudget() const;

    // The screen's form of the source, of the cache and of the last render.
    QImage screenSourceImage;
    QImage screenCache;
    QImage screenShown;
    int nextScreen = 0;
    // The cache is the source moved by whole pixels, not resampled.
    bool cacheExact = false;
    // Turns the screen's form while the render turns the picture; started by the first render
    // that has a screen form, and kept, so that a slider step starts no thread.
    std::unique_ptr<Helper> helper;
    // exact: the picture is the source moved by whole pixels, so a screen form is made.
    QImage renderGeometry(const QImage &picture, const QImage &screenInput, bool exact, int steps);
    // The result converted into the next screen buffer; false when no memory was had.
    bool convertScreenForm(const QImage &result);
    // The same for a decorated render of a picture in another space, from the screen's form of
    // the cache (already in the next screen buffer when copied): only the pixels the decorations
    // changed are converted.
    bool mendScreenForm(const QImage &result, bool copied);
    static IQImageBuffer *bufferPart(Buffers *buffers, int part);
    static const IQImageBuffer *bufferPart(const Buffers *buffers, int part);
};
