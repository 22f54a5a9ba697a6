/*
 * Plays an image sequence through one reader and a frame index of its own. load() opens the reader
 * and decides validity; after that jumpToFrame() checks the range and positions the reader, and
 * currentImage() decodes from it. Delay and loop count are constants, the same for an invalid
 * movie.
 */
#include "core/movies/QHEICMovie.h"

#include "core/model/IQRegularFile.h"

#include <utility>

namespace {
constexpr int kSequenceDelay = 100;
}

QHEICMovie::QHEICMovie() = default;

QHEICMovie::QHEICMovie(const QHEICMovie &other)
{
    // If the file has become shorter since, the jump is refused and the copy stays at frame 0.
    if (other.reader && load(other.reader->fileName()))
        jumpToFrame(other.frame);
}

QHEICMovie::QHEICMovie(QHEICMovie &&other) noexcept
{
    swap(other);
}

QHEICMovie &QHEICMovie::operator=(QHEICMovie other) noexcept
{
    // The parameter is already a separate object, so self-assignment works, and the old reader is
    // destroyed with it.
    swap(other);
    return *this;
}

void QHEICMovie::swap(QHEICMovie &other) noexcept
{
    std::swap(reader, other.reader);
    std::swap(frame, other.frame);
    std::swap(valid, other.valid);
}

QHEICMovie::~QHEICMovie() = default;

bool QHEICMovie::load(const QString &fileName)
{
    valid = false;
    frame = 0;
    reader = std::make_unique<IQImageFileReader>(fileName, QByteArray());
    // Requiring a positive count means that a movie is valid only with at least one frame.
    valid = reader->canRead() && reader->imageCount() > 0;
    return valid;
}

QRect QHEICMovie::frameRect() const
{
    return isValid() ? QRect(QPoint(0, 0), reader->size()) : QRect();
}

QImage QHEICMovie::currentImage() const
{
    return isValid() ? reader->read() : QImage();
}

bool QHEICMovie::jumpToFrame(int n)
{
    if (!isValid() || n < 0 || n >= reader->imageCount())
        return false;
    reader->jumpToImage(n);
    frame = n;
    return true;
}

int QHEICMovie::currentFrameNumber() const
{
    return isValid() ? frame : 0;
}

int QHEICMovie::nextFrameDelay() const
{
    return kSequenceDelay;
}

int QHEICMovie::loopCount() const
{
    return -1;
}

int QHEICMovie::frameCount() const
{
    return isValid() ? reader->imageCount() : 0;
}

bool QHEICMovie::isValid() const
{
    return valid;
}

bool QHEICMovie::jumpToNextFrame()
{
    if (!isValid())
        return false;
    // With 3 frames, frame 2 is followed by 0.
    const int next = frame + 1 == frameCount() ? 0 : frame + 1;
    return jumpToFrame(next);
}

QString QHEICMovie::lastErrorString() const
{
    // A reader that failed to load still explains why.
    return reader ? reader->errorString() : QString();
}
