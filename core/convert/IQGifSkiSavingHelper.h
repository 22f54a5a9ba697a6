#pragma once
#include "core/convert/IQSavingHelper.h"

#include <atomic>
#include <memory>

struct gifski;
class IQSaveFile;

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
    // Frames are quantized on other threads while the next ones are read: a failure may show at
    // a later frame or at finish.
    bool addFrame(const QImage &image, int delay);
    bool finish();

    static bool saveGif(const QImage &image, const QString &path, int quality);
    // The bytes saveGif would write.
    static bool encodeGif(const QImage &image, int quality, QByteArray *bytes);

    int width = 0;
    int height = 0;
    int frameCount = 0;
    QString error; // the system's words when the file could not be opened or written, if any

private:
    // An encoder dropped unfinished writes nothing.
    struct Abort {
        void operator()(gifski *handle) const;
    };
    struct Workers;
    void abort();
    bool start(int width, int height, int quality, bool still);
    // Frames go to a temporary file beside path, moved into place by finish.
    bool output(const QString &path);
    bool drain();

    // Declared before the handle, which writes into it, so it is gone after it.
    std::unique_ptr<IQSaveFile> m_file;
    std::unique_ptr<gifski, Abort> m_handle;
    // Quantize frames side by side; none for a still or frames too large to hold several of.
    // Declared after the handle, so they are gone before it.
    std::unique_ptr<Workers> m_workers;
    // The next number handed to the encoder; a frame refused for its pixels takes none.
    int m_nextNumber = 0;
};
