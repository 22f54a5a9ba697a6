/*
 * Steps through the images of an ICNS file. The handler holds the position, so no frame index is
 * kept here. load() opens the file, probes it, and only then builds the handler on it and sets
 * valid, which the other methods test before they touch the handler.
 */
#include "core/movies/QIcnsMovie.h"

#include "core/codecs/icns/QICNSHandler.h"
#include "core/model/IQRegularFile.h"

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
        // load() leaves a handler only on success, so testing the pointer stands for testing its
        // result.
        if (handler && other.handler)
            handler->jumpToImage(other.handler->currentImageNumber());
    }
}

QIcnsMovie::QIcnsMovie(QIcnsMovie &&other) noexcept
{
    swap(other);
}

QIcnsMovie &QIcnsMovie::operator=(QIcnsMovie other) noexcept
{
    swap(other);
    return *this;
}

void QIcnsMovie::swap(QIcnsMovie &other) noexcept
{
    // Only pointers change hands; the file object stays where it is, so the handler's device
    // remains the right one.
    std::swap(file, other.file);
    std::swap(handler, other.handler);
    std::swap(valid, other.valid);
}

QIcnsMovie::~QIcnsMovie() = default;

bool QIcnsMovie::load(const QString &fileName, const QByteArray &format)
{
    valid = false;
    // The old handler reads from the old file, so it has to go before the file is replaced.
    handler.reset();
    file = std::make_unique<IQRegularFile>(fileName);
    if (!file->open(QIODevice::ReadOnly) || !QICNSHandler::canRead(file.get()))
        return false;
    handler = std::make_unique<QICNSHandler>();
    handler->setDevice(file.get());
    handler->setFormat(format);
    valid = true;
    return valid;
}

QRect QIcnsMovie::frameRect() const
{
    // Empty even for a valid movie; take the size from currentImage().
    return QRect();
}

QImage QIcnsMovie::currentImage() const
{
    // Stays null when the movie is invalid or the handler fills in nothing.
    QImage image;
    if (isValid())
        handler->read(&image);
    return image;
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
    return valid;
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
