/*
 * Shows the images of an ICO file by number. The movie keeps the frame index and passes it to the
 * codec for each image. load() sets up the file and the codec on it, and valid guards the codec,
 * which is null after a failed open. Stepping goes through the range check of jumpToFrame().
 */
#include "core/movies/QIcoMovie.h"

#include "core/codecs/ico/IQIcoCodec.h"
#include "core/model/IQRegularFile.h"

#include <QFile>

#include <utility>

namespace {
constexpr int kIconDelay = 300;
}

QIcoMovie::QIcoMovie() = default;

QIcoMovie::QIcoMovie(const QIcoMovie &other)
{
    // A copy of a movie that failed to load tries the file again, and may succeed if the file has
    // changed.
    if (other.file && load(other.file->fileName()))
        jumpToFrame(other.frame);
}

QIcoMovie::QIcoMovie(QIcoMovie &&other) noexcept
{
    swap(other);
}

QIcoMovie &QIcoMovie::operator=(QIcoMovie other) noexcept
{
    swap(other);
    return *this;
}

void QIcoMovie::swap(QIcoMovie &other) noexcept
{
    std::swap(file, other.file);
    std::swap(codec, other.codec);
    std::swap(frame, other.frame);
    std::swap(valid, other.valid);
}

QIcoMovie::~QIcoMovie() = default;

bool QIcoMovie::load(const QString &fileName)
{
    valid = false;
    frame = 0;
    // Dropped before the file it reads is replaced.
    codec.reset();
    file = std::make_unique<IQRegularFile>(fileName);
    if (!file->open(QIODevice::ReadOnly))
        return false;
    codec = std::make_unique<IQIcoCodec>(file.get());
    // The probe puts the position back, so the codec reads the directory from the start.
    valid = IQIcoCodec::canRead(file.get());
    return valid;
}

QRect QIcoMovie::frameRect() const
{
    return QRect();
}

QImage QIcoMovie::currentImage() const
{
    return isValid() ? codec->imageAt(frame) : QImage();
}

bool QIcoMovie::jumpToFrame(int n)
{
    // A refused number leaves the current frame as it was; with 4 images, 0 to 3 pass.
    if (!isValid() || n < 0 || n >= codec->imageCount())
        return false;
    frame = n;
    return true;
}

int QIcoMovie::currentFrameNumber() const
{
    return isValid() ? frame : 0;
}

int QIcoMovie::nextFrameDelay() const
{
    return kIconDelay;
}

int QIcoMovie::loopCount() const
{
    return -1;
}

int QIcoMovie::frameCount() const
{
    return isValid() ? codec->imageCount() : 0;
}

bool QIcoMovie::isValid() const
{
    return valid;
}

bool QIcoMovie::jumpToNextFrame()
{
    if (!isValid())
        return false;
    // With 4 images, 3 + 1 equals the count and the step goes to 0. With a count of 0 it asks for
    // frame 1, which the jump refuses.
    const int next = frame + 1 == frameCount() ? 0 : frame + 1;
    // The frame changes only through a successful jump.
    return jumpToFrame(next);
}

QString QIcoMovie::lastErrorString() const
{
    return QString();
}
