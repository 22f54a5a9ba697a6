#include "core/codecs/raw/QRawPlugin.h"

#include "core/codecs/raw/RawIOHandler.h"

namespace {
const char *const kRawKeys[] = {"crw", "cr2", "cr3", "arw", "sr2", "srf", "nef", "nrw",
                                "raf", "orf", "dng", "pef", "mrw", "x3f", "rw2", "raw"};
}

QImageIOPlugin::Capabilities QRawPlugin::capabilities(QIODevice *device, const QByteArray &format) const
{
    for (const char *key : kRawKeys) {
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
