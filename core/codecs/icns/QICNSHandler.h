#pragma once
#include <QImageIOHandler>
#include <QList>

// Reader and writer of Apple icon files. Created directly by the ICNS movie and the icon
// composer; never installed as an image plugin. The device is never owned.
class QICNSHandler : public QImageIOHandler
{
public:
    struct IconEntry
    {
        enum Flags { IsIcon = 1, IsMask = 2 };
        enum DataFormat { Unknown = 0, RawIcon = 1, RLE24 = 2, PNG = 3, JP2 = 4 };

        quint32 osType = 0;
        quint32 variant = 0;
        char group = 0;
        quint32 width = 0;
        quint32 height = 0;
        int depth = 0;
        int flags = 0;
        int dataFormat = Unknown;
        quint32 dataLength = 0;
        qint64 dataOffset = 0;
    };

    QICNSHandler();
    ~QICNSHandler() override;

    bool canRead() const override;
    static bool canRead(QIODevice *device);
    bool read(QImage *image) override;
    bool write(const QImage &image) override;
    bool writeImages(const QList<QImage> &images, const QList<quint32> &osTypes);
    // Same, for callers that keep the OSTypes as plain ints.
    bool writeImages(const QList<QImage> &images, const QList<int> &osTypes);

    bool supportsOption(ImageOption option) const override;
    QVariant option(ImageOption option) const override;

    int imageCount() const override;
    bool jumpToImage(int imageNumber) override;
    bool jumpToNextImage() override;
    int currentImageNumber() const override;

private:
    bool ensureScanned() const;
    bool scanDevice();
    bool addEntry(quint32 osType, quint32 length, qint64 dataOffset, quint32 variant);
    bool hasEntryAt(qint64 dataOffset) const;
    QImage readIcon(const IconEntry &icon);
    void applyMask(QImage &image, const IconEntry &icon);

    int currentIndex = 0;
    QList<IconEntry> icons;
    QList<IconEntry> masks;
    int scanState = 0;
};
