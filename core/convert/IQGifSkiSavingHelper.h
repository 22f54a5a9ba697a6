#pragma once
#include "core/convert/IQSavingHelper.h"

struct gifski;

// Animated or still GIF through the gifski interface: open, addFrame per frame, finish.
// The encoder writes beside the target and replaces it only when finish succeeds.
class IQGifSkiSavingHelper : public IQSavingHelper
{
public:
    IQGifSkiSavingHelper() = default;
    ~IQGifSkiSavingHelper() override;

    // Opening again drops the file in hand unwritten, as does destroying the helper unfinished.
    bool open(int width, int height, const QString &path, int quality);
    // Frames of another size are scaled to the canvas width and letterboxed; frame k is shown
    // at k x delay milliseconds.
    bool addFrame(const QImage &image, int delay);
    bool finish();

    static bool saveGif(const QImage &image, const QString &path, int quality);

    int width = 0;
    int height = 0;
    int frameCount = 0;

private:
    QImage fitToCanvas(const QImage &image);

    void abort();

    gifski *m_handle = nullptr;
    // Numbers handed to the encoder; a failed frame takes none, so no gap holds the later ones.
    int m_nextNumber = 0;
};
