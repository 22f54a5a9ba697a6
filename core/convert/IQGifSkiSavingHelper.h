#pragma once
#include "core/convert/IQSavingHelper.h"

#include <memory>

struct gifski;

// Animated or still GIF through the gifski interface: open, addFrame per frame, finish.
// The encoder writes beside the target and replaces it only when finish succeeds.
class IQGifSkiSavingHelper : public IQSavingHelper
{
public:
    IQGifSkiSavingHelper();
    ~IQGifSkiSavingHelper() override;
    IQGifSkiSavingHelper(const IQGifSkiSavingHelper &) = delete;
    IQGifSkiSavingHelper &operator=(const IQGifSkiSavingHelper &) = delete;

    // Opening again drops the file in hand unwritten, as does destroying the helper unfinished.
    bool open(int width, int height, const QString &path, int quality);
    // Frames of another size are scaled to the canvas width and letterboxed, and frames in
    // another colour space than sRGB converted to it; frame k is shown at k x delay milliseconds.
    bool addFrame(const QImage &image, int delay);
    bool finish();

    static bool saveGif(const QImage &image, const QString &path, int quality);

    int width = 0;
    int height = 0;
    int frameCount = 0;

private:
    // An encoder dropped unfinished writes nothing.
    struct Abort {
        void operator()(gifski *handle) const;
    };
    void abort();

    std::unique_ptr<gifski, Abort> m_handle;
    // Numbers handed to the encoder; a failed frame takes none, so no gap holds the later ones.
    int m_nextNumber = 0;
};
