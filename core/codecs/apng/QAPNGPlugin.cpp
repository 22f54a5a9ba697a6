#include "core/codecs/apng/QAPNGPlugin.h"

#include "core/codecs/apng/QAPNGHandler.h"

QImageIOPlugin::Capabilities QAPNGPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // A still PNG named .apng is left to Qt's PNG reader, which finds it by content.
    if (format == "apng" && (!device || !device->isOpen()))
        return CanRead;
    // Qt asks every plugin about a file named .png before its own reader takes it.
    if ((!format.isEmpty() && format != "png" && format != "apng") || !device || !device->isOpen())
        return {};
    return device->isReadable() && QAPNGHandler::canRead(device) ? Capabilities(CanRead) : Capabilities();
}

QImageIOHandler *QAPNGPlugin::create(QIODevice *device, const QByteArray &format) const
{
    Q_UNUSED(format);
    auto *handler = new QAPNGHandler;
    handler->setDevice(device);
    handler->setFormat("apng");
    return handler;
}
