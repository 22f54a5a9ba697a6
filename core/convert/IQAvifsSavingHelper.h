#pragma once
#include "core/convert/IQSavingHelper.h"

#include <memory>

struct avifEncoder;
struct avifImage;
class IQSaveFile;

// Animated AVIF ("avifs"): open, addFrame per frame with its duration, finish. The encoded file
// is written in one go at finish, into a temporary file that then replaces the target. The
// encoder refuses a frame whose size, depth, pixel format or alpha differs from the first
// (IQAnimationWriter brings every frame to one form).
class IQAvifsSavingHelper : public IQSavingHelper
{
public:
    IQAvifsSavingHelper();
    ~IQAvifsSavingHelper() override;
    IQAvifsSavingHelper(const IQAvifsSavingHelper &) = delete;
    IQAvifsSavingHelper &operator=(const IQAvifsSavingHelper &) = delete;

    bool open(const QString &path, int quality);
    bool addFrame(const QImage &image, int duration, int quality);
    bool finish();

    QString error; // the system's words when the file could not be opened or written, if any

    // The libavif image of one frame: pixel format, depth, colour description and ICC profile
    // chosen from the image and the quality. Sets *out only on success; the caller destroys it.
    static bool toAvifImage(const QImage &image, avifImage **out, int quality);

private:
    struct EncoderDeleter {
        void operator()(avifEncoder *encoder) const;
    };
    void release();

    std::unique_ptr<avifEncoder, EncoderDeleter> m_encoder;
    // Dropped uncommitted, it discards its temporary file.
    std::unique_ptr<IQSaveFile> m_file;
    int m_frames = 0; // frames the encoder took
};
