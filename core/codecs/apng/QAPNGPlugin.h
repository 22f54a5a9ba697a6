#pragma once
#include <QImageIOPlugin>

// Reads "apng", and PNG files (by name or content) that hold an animation, ahead of Qt's PNG
// reader, which gives their default image only. Writes nothing.
class QAPNGPlugin : public QImageIOPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "apng.json")

public:
    Capabilities capabilities(QIODevice *device, const QByteArray &format) const override;
    QImageIOHandler *create(QIODevice *device, const QByteArray &format = QByteArray()) const override;
};
