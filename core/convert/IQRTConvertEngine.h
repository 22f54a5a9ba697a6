#pragma once
#include <QImage>

#include "core/convert/IQConvertEngine.h"

// The editing page's live preview. Keeps the shown image and its turned, flipped and resized
// form, so that a change to the border or the stamps only repaints those on the cached form.
class IQRTConvertEngine : public IQConvertEngine
{
    Q_OBJECT
public:
    // Change codes of preview(): the geometry ones recompute from the source.
    enum Change { ResizeChanged = 2, RotateChanged = 4, DecorationChanged = 16, Everything = 30 };

    explicit IQRTConvertEngine(IQConvertSettings *settings);
    ~IQRTConvertEngine() override;

    void setImage(const QImage &image);
    QImage preview(int change);
    // Steps: bit 4 turns and flips, bit 2 resizes; the geometry always follows the source's size.
    QImage render(const QImage &input, int steps);

    QImage sourceImage() const { return source; }
    QImage geometryCache() const { return cache; }
    int currentStage() const { return stage; }

private:
    QImage source;
    QImage cache;
    int stage = 0;
};
