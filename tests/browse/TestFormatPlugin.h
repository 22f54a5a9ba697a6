#pragma once
#include <QByteArray>
#include <QImageIOHandler>
#include <QImageIOPlugin>

// The reading half of a test-only image format told by four bytes at its start. A handler derives
// from TestFormatHandler<itself>, names the format and its magic (static constexpr name, magic),
// and reads; the plugin class derives from TestFormatPlugin<handler> and only adds its metadata.
template <typename Handler>
class TestFormatHandler : public QImageIOHandler
{
public:
    static bool canRead(QIODevice *device) { return device && device->peek(4) == Handler::magic; }
    bool canRead() const override
    {
        if (!canRead(device()))
            return false;
        setFormat(Handler::name);
        return true;
    }
};

template <typename Handler>
class TestFormatPlugin : public QImageIOPlugin
{
public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override
    {
        if (format == Handler::name)
            return CanRead;
        if (!format.isEmpty())
            return {};
        return Handler::canRead(device) ? CanRead : Capabilities();
    }
    QImageIOHandler *create(QIODevice *device, const QByteArray &format) const override
    {
        auto *handler = new Handler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};
