#pragma once
#include <QImage>

#include "core/convert/IQConvertEngine.h"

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

    QImage sourceImage() const { return source; }
    QImage geometryCache() const { return cache; }
    int currentStage() const { return stage; }

private:
    QImage source;
    QImage cache;
    int stage = 0;
    // The turned or flipped source; the cache may share it, the view never does.
    QImage turned;
    // Decorated results, used in turn: the view may still hold the last one while the next is
    // painted.
    QImage shown[2];
    int nextShown = 0;
};
