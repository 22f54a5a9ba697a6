#pragma once
#include "core/convert/IQSavingHelper.h"

struct avifEncoder;
struct avifImage;
class IQSaveFile;

// Animated AVIF ("avifs"): open, addFrame per frame with its duration, finish. The encoded file
// is written in one go at finish, into a temporary file that then replaces the target.
class IQAvifsSavingHelper : public IQSavingHelper
{
public:
    IQAvifsSavingHelper() = default;
    ~IQAvifsSavingHelper() override;
    IQAvifsSavingHelper(const IQAvifsSavingHelper &) = delete;
    IQAvifsSavingHelper &operator=(const IQAvifsSavingHelper &) = delete;

    bool open(const QString &path, int quality);
    bool addFrame(const QImage &image, int duration, int quality);
    bool finish();

    // The libavif image of one frame: pixel format, depth, colour description and ICC profile
    // chosen from the image and the quality. Sets *out only on success; the caller destroys it.
    static bool toAvifImage(const QImage &image, avifImage **out, int quality);

private:
    void release();

    avifEncoder *m_encoder = nullptr;
    IQSaveFile *m_file = nullptr;
    int m_frames = 0; // frames the encoder took
};
