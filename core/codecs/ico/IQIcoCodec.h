#pragma once
#include <QImage>
#include <QList>

class QIODevice;

// Reader and multi-size writer of Windows icon files (and cursors of the same layout on
// reading). Not an image plugin: the icon movie and the icon composer use it directly.
class IQIcoCodec
{
public:
    explicit IQIcoCodec(QIODevice *device);

    static bool canRead(QIODevice *device);
    int imageCount();
    QImage imageAt(int index);
    // The size entry index decodes to, read from its own PNG or bitmap header without decoding:
    // the directory's width and height are only a claim, and a PNG entry may hold any size.
    // Invalid when the entry or its header cannot be read.
    QSize imageSize(int index);
    static QList<QImage> readAll(QIODevice *device);
    static bool write(QIODevice *device, const QList<QImage> &images);

private:
    struct Entry
    {
        quint8 width = 0;
        quint8 height = 0;
        quint8 colorCount = 0;
        quint8 reserved = 0;
        quint16 planes = 0;
        quint16 bitCount = 0;
        quint32 bytesInRes = 0;
        quint32 imageOffset = 0;
    };
    struct BitmapHeader
    {
        quint32 size = 0;
        qint32 width = 0;
        qint32 height = 0;
        quint16 planes = 0;
        quint16 bitCount = 0;
        quint32 compression = 0;
        quint32 imageSize = 0;
        qint32 xPelsPerMeter = 0;
        qint32 yPelsPerMeter = 0;
        quint32 colorsUsed = 0;
        quint32 colorsImportant = 0;
    };

    bool readHeader();
    bool readEntry(int index, Entry *entry);
    bool readBitmapHeader(BitmapHeader *header);
    qint64 bytesLeft() const;
    void readColorTable(QImage &image);
    void readPixels(QImage &image);
    void readMask(QImage &image);

    int nbits = 0;
    int ncolors = 0;
    int height = 0;
    int width = 0;
    int depth = 0;
    QIODevice *device = nullptr;
    qint64 startPos = 0;
    bool headerRead = false;
    quint16 reserved = 0;
    quint16 type = 0;
    quint16 count = 0;
};
