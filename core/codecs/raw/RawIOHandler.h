#pragma once
#include <QImageIOHandler>
#include <QSize>

#include <memory>

class RawIOHandlerPrivate;

// Decodes a camera RAW file with LibRaw, which reads the device as it goes (no copy of the file):
// the embedded thumbnail when it is large enough for the requested size, else the full raw data.
// A quality of 100 asks for the raw data only, in the sensor's half-size pass when exactly half
// the size is asked for.
// canRead() reads only the headers, a few megabytes at most.
class RawIOHandler : public QImageIOHandler
{
public:
    RawIOHandler();
    ~RawIOHandler() override;

    static bool canRead(QIODevice *device);
    bool canRead() const override;
    bool read(QImage *image) override;

    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;

private:
    std::unique_ptr<RawIOHandlerPrivate> d;
};
