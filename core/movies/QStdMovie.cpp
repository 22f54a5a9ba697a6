#include "core/movies/QStdMovie.h"

#include "core/model/IQRegularFile.h"

#include <climits>
#include <utility>

namespace {
// A frame that asks for no delay of its own.
constexpr int kDefaultDelay = 100;
// Multi-image formats that are no animation (an ICO the icon reader refused) say no delay.
constexpr int kPageDelay = 1000;
} // namespace

QStdMovie::QStdMovie() = default;

QStdMovie::QStdMovie(const QStdMovie &other)
{
    if (other.movie && load(other.fileName, other.format))
        jumpToFrame(other.frame);
}

QStdMovie::QStdMovie(QStdMovie &&other) noexcept
{
    swap(other);
}

QStdMovie &QStdMovie::operator=(QStdMovie other) noexcept
{
    swap(other);
    return *this;
}

void QStdMovie::swap(QStdMovie &other) noexcept
{
    std::swap(movie, other.movie);
    std::swap(fileName, other.fileName);
    std::swap(format, other.format);
    std::swap(image, other.image);
    std::swap(frame, other.frame);
    std::swap(delay, other.delay);
    std::swap(count, other.count);
    std::swap(readerNext, other.readerNext);
    std::swap(valid, other.valid);
}

QStdMovie::~QStdMovie() = default;

bool QStdMovie::openReader()
{
    movie = std::make_unique<IQImageFileReader>(fileName, format);
    readerNext = 0;
    return movie->canRead();
}

bool QStdMovie::load(const QString &name, const QByteArray &hint)
{
    valid = false;
    image = QImage();
    frame = 0;
    delay = 0;
    fileName = name;
    format = hint;
    if (!openReader())
        return false;
    // Asked before the first read: some readers count differently afterwards.
    count = qMax(0, movie->imageCount());
    valid = readFrame(0);
    return valid;
}

bool QStdMovie::readFrame(int n)
{
    if (movie->jumpToImage(n)) {
        readerNext = n;
    } else {
        if (n < readerNext && !openReader())
            return false;
        for (; readerNext < n; ++readerNext) {
            if (movie->read().isNull()) {
                readerNext = INT_MAX; // position unknown: the next read starts again
                return false;
            }
        }
    }
    const QImage next = movie->read();
    if (next.isNull()) {
        readerNext = INT_MAX;
        return false;
    }
    readerNext = n + 1;
    image = next;
    frame = n;
    delay = movie->supportsOption(QImageIOHandler::Animation) ? movie->nextImageDelay() : kPageDelay;
    return true;
}

QRect QStdMovie::frameRect() const
{
    return isValid() ? image.rect() : QRect();
}

QImage QStdMovie::currentImage() const
{
    return isValid() ? image : QImage();
}

bool QStdMovie::jumpToFrame(int n)
{
    if (!isValid() || n < 0 || (count > 0 && n >= count))
        return false;
    // A frame that does not decode leaves the one shown before.
    return n == frame || readFrame(n);
}

int QStdMovie::currentFrameNumber() const
{
    return isValid() ? frame : 0;
}

int QStdMovie::nextFrameDelay() const
{
    return isValid() && delay > 0 ? delay : kDefaultDelay;
}

int QStdMovie::loopCount() const
{
    // The viewer loops every animation, whatever the file asks for.
    return isValid() ? -1 : 0;
}

int QStdMovie::frameCount() const
{
    return isValid() ? count : 0;
}

bool QStdMovie::isValid() const
{
    return valid;
}

bool QStdMovie::jumpToNextFrame()
{
    return isValid() && jumpToFrame(frame + 1);
}

QString QStdMovie::lastErrorString() const
{
    // A reader that failed to load still explains why.
    return movie ? movie->errorString() : QString();
}
