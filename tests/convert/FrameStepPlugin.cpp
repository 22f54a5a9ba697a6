/*
 * Serves solid-colour frames counted from a short text header, with no pixel data to decode.
 * FrameStepPlugin's create() gives the device to a handler, whose canRead(), read() and
 * imageCount() go through readHeader(). read() then paints the frame for m_next, steps on and
 * calls the shared hook.
 */
#include "tests/convert/FrameStepPlugin.h"

#include <QImage>
#include <QIODevice>

std::function<void(int)> FrameStepHandler::onFrameRead;

static QColor stepColor(int i)
{
    static const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white};
    return colors[i % 7];
}

bool FrameStepHandler::readHeader() const
{
    if (m_count >= 0)
        return true;
    // Peeking leaves the header on the device, so a later probe finds it again. Of 16 bytes the
    // prefix takes 10, which leaves 6 for the number.
    const QByteArray head = device()->peek(16);
    if (!head.startsWith("FRAMESTEP "))
        return false;
    m_count = head.mid(10).trimmed().toInt();
    return m_count > 0;
}

bool FrameStepHandler::canRead() const
{
    if (!device() || !readHeader())
        return false;
    setFormat("framestep");
    return true;
}

bool FrameStepHandler::read(QImage *image)
{
    if (!readHeader() || m_next >= m_count)
        return false;
    QImage frame(32, 24, QImage::Format_RGB32);
    frame.fill(stepColor(m_next));
    *image = frame;
    // m_next moves before the hook runs, so currentImageNumber() called from the hook gives the
    // same zero-based number.
    const int number = m_next++;
    if (onFrameRead)
        onFrameRead(number);
    return true;
}

int FrameStepHandler::imageCount() const
{
    return readHeader() ? m_count : 0;
}

QImageIOPlugin::Capabilities FrameStepPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    if (format == "framestep")
        return CanRead;
    if (!format.isEmpty() || !device || !device->isReadable())
        return {};
    return device->peek(10) == "FRAMESTEP " ? CanRead : Capabilities();
}

QImageIOHandler *FrameStepPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new FrameStepHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
