/*
 * Answers Qt's capability queries for AVIF, by format name alone when one is given and otherwise
 * by probing the open device's content, and creates the handler that does the work.
 */
#include "core/codecs/avif/QAVIFPlugin.h"

#include "core/codecs/avif/QAVIFHandler.h"

QImageIOPlugin::Capabilities QAVIFPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    if (format == "avif")
        return CanRead | CanWrite;
    if (format == "avifs")
        return CanRead;
    if (!format.isEmpty() || !device || !device->isOpen())
        return {};

    Capabilities caps;
    if (device->isReadable() && QAVIFHandler::canRead(device))
        caps |= CanRead;
    return caps;
}

QImageIOHandler *QAVIFPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QAVIFHandler;
    handler->setDevice(device);
    // With no format given, the content was probed, so the handler is labelled "avif".
    handler->setFormat(format.isEmpty() ? QByteArray("avif") : format);
    return handler;
}
