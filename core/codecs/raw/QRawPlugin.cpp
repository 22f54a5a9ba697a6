#include "core/codecs/raw/QRawPlugin.h"

#include "core/codecs/raw/RawIOHandler.h"
#include "core/model/IQRawSuffixes.h"

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    // Our keys are the RAW suffixes (raw.json lists the same sixteen); Qt gives them lower case.
    for (const char *key : IQRawSuffixes::all) {
        if (format == key)
            return CanRead;
    }
    if (format == "tif" || format == "tiff")
        return CanRead;
    if (!format.isEmpty())
        return {};
    if (device && device->isReadable() && RawIOHandler::canRead(device))
        return CanRead;
    return {};
}

QImageIOHandler *QRawPlugin::create(QIODevice *device, const QByteArray &format) const
{
    auto *handler = new RawIOHandler;
    handler->setDevice(device);
    handler->setFormat(format);
    return handler;
}
