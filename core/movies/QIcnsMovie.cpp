#include "core/movies/QIcnsMovie.h"

#include "core/codecs/icns/QICNSHandler.h"

#include <QFile>

#include <utility>

namespace {
constexpr int kIconDelay = 300;
}

QIcnsMovie::QIcnsMovie() = default;

QIcnsMovie::QIcnsMovie(const QIcnsMovie &other)
{
    if (other.file) {
        load(other.file->fileName(), other.handler ? other.handler->format() : QByteArray());
        if (handler && other.handler)
            handler->jumpToImage(other.handler->currentImageNumber());
    }
}

QIcnsMovie::QIcnsMovie(QIcnsMovie &&other) noexcept
    : file(std::exchange(other.file, nullptr))
    , handler(std::exchange(other.handler, nullptr))
{
}

QIcnsMovie &QIcnsMovie::operator=(QIcnsMovie other) noexcept
{
    swap(other);
    return *this;
}

void QIcnsMovie::swap(QIcnsMovie &other) noexcept
{
    std::swap(file, other.file);
    std::swap(handler, other.handler);
}

QIcnsMovie::~QIcnsMovie()
{
    delete handler;
    if (file)
        file->close();
    delete file;
}

bool QIcnsMovie::load(const QString &fileName, const QByteArray &format)
{
    file = new QFile(fileName);
    if (file->open(QIODevice::ReadOnly)) {
        handler = new QICNSHandler();
        handler->setDevice(file);
        handler->setFormat(format);
    }
    return true;
}

QRect QIcnsMovie::frameRect() const
{
    return QRect();
}

QImage QIcnsMovie::currentImage() const
{
    QImage image;
    if (isValid())
        handler->read(&image);
    return image;
}

QPixmap QIcnsMovie::currentPixmap() const
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

bool QIcnsMovie::jumpToFrame(int frame)
{
    return isValid() && handler->jumpToImage(frame);
}

int QIcnsMovie::currentFrameNumber() const
{
    return isValid() ? handler->currentImageNumber() : 0;
}

int QIcnsMovie::nextFrameDelay() const
{
    return kIconDelay;
}

int QIcnsMovie::loopCount() const
{
    return isValid() ? -1 : 0;
}

int QIcnsMovie::frameCount() const
{
    return isValid() ? handler->imageCount() : 0;
}

bool QIcnsMovie::isValid() const
{
    return handler != nullptr;
}

bool QIcnsMovie::jumpToNextFrame()
{
    // No wrap-around here: the viewer wraps at the last frame itself.
    return isValid() && handler->jumpToNextImage();
}

QString QIcnsMovie::lastErrorString() const
{
    return QString();
}
