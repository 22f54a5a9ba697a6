#pragma once
#include <QImage>
#include <QImageReader>

// The paths a viewer and the batch take through a multi-frame reader: every query, the first few
// frames in order, a jump back and a jump to the last frame. A file may claim a great many
// frames; the jump to the last is made only up to lastJumpFrames, for readers that must go
// through every frame before it.
inline void exerciseFrames(QImageReader &reader, int lastJumpFrames)
{
    (void)reader.canRead();
    (void)reader.size();
    (void)reader.imageFormat();
    const int count = reader.imageCount();
    (void)reader.loopCount();
    for (int i = 0; i < 8; ++i) {
        const QImage img = reader.read();
        (void)reader.nextImageDelay();
        if (img.isNull())
            break;
    }
    if (count > 1 && reader.jumpToImage(1))
        (void)reader.read();
    if (count > 2 && count <= lastJumpFrames && reader.jumpToImage(count - 1))
        (void)reader.read();
}
