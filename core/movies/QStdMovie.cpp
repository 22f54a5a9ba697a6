#include "core/movies/QStdMovie.h"

#include <QMovie>

#include <utility>

namespace {
constexpr int kDefaultDelay = 100;
}

QStdMovie::QStdMovie() = default;

QStdMovie::QStdMovie(const QStdMovie &other)
{
    if (other.movie) {
        load(other.movie->fileName(), other.movie->format());
        movie->jumpToFrame(other.movie->currentFrameNumber());
    }
}

QStdMovie::QStdMovie(QStdMovie &&other) noexcept
    : movie(std::exchange(other.movie, nullptr))
{
}

QStdMovie &QStdMovie::operator=(QStdMovie other) noexcept
{
    std::swap(movie, other.movie);
    return *this;
}

QStdMovie::~QStdMovie()
{
    delete movie;
}

bool QStdMovie::load(const QString &fileName, const QByteArray &format)
{
    delete movie;
    movie = new QMovie();
    movie->setFileName(fileName);
    movie->setFormat(format);
    movie->jumpToFrame(0);
    return true;
}

QRect QStdMovie::frameRect() const
{
    return isValid() ? movie->frameRect() : QRect();
}

QImage QStdMovie::currentImage() const
{
    return isValid() ? movie->currentImage() : QImage();
}

QPixmap QStdMovie::currentPixmap() const
{
    return isValid() ? movie->currentPixmap() : QPixmap();
}

bool QStdMovie::jumpToFrame(int frame)
{
    return isValid() && movie->jumpToFrame(frame);
}

int QStdMovie::currentFrameNumber() const
{
    return isValid() ? movie->currentFrameNumber() : 0;
}

int QStdMovie::nextFrameDelay() const
{
    if (!isValid())
        return kDefaultDelay;
    const int delay = movie->nextFrameDelay();
    return delay == 0 ? kDefaultDelay : delay;
}

int QStdMovie::loopCount() const
{
    // The viewer loops every animation, whatever the file asks for.
    return isValid() ? -1 : 0;
}

int QStdMovie::frameCount() const
{
    // QMovie says -1 for a file it cannot read; a count is never negative.
    return isValid() ? qMax(0, movie->frameCount()) : 0;
}

bool QStdMovie::isValid() const
{
    return movie != nullptr;
}

bool QStdMovie::jumpToNextFrame()
{
    return isValid() && movie->jumpToNextFrame();
}

QString QStdMovie::lastErrorString() const
{
    return isValid() ? movie->lastErrorString() : QString();
}
