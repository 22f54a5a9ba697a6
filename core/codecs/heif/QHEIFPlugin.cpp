/*
 * Answers Qt by format name, or by the device's content when no name is given, and creates the
 * handler that reads.
 */
#include "core/codecs/heif/QHEIFPlugin.h"

#include "core/codecs/heif/QHEIFHandler.h"

QImageIOPlugin::Capabilities QHEIFPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    if (format == "heic" || format == "heif")
        return CanRead;
    // Content counts only without a name: "png" gets nothing here, even over HEIF data.
    if (!format.isEmpty() || !device || !device->isOpen())
        return {};
    if (device->isReadable() && QHEIFHandler::canRead(device))
        return CanRead;
    return {};
}

QImageIOHandler *QHEIFPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new QHEIFHandler;
    handler->setDevice(device);
    handler->setFormat(format.isEmpty() ? QByteArray("heic") : format);
    return handler;
}
