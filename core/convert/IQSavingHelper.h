#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

// Root of the image writers. Every writer writes into a temporary file beside the target and
// moves it into place only when the whole file is written, so a failure never costs the old file.
class IQSavingHelper
{
public:
    virtual ~IQSavingHelper() = default;
};

// The reason the user reads for a step that got no memory. A null picture handed to a writer is
// taken for one: a conversion that got no memory is the only way to one.
QString noMemoryReason();

// The reason the user reads for an animation whose frames are damaged or cut short: it is read
// as its default image, which is not the animation the file was meant to hold.
QString damagedAnimationReason();

// One still image through QImageWriter, in the format named by the path's suffix; for a format
// whose writer drops the colour profile (BMP), in sRGB.
class IQImageSavingHelper : public IQSavingHelper
{
public:
    IQImageSavingHelper() = default;
    ~IQImageSavingHelper() override = default;

    bool save(const QImage &image, const QString &path);
    // The bytes save() would write, in the given format.
    bool encode(const QImage &image, const QByteArray &format, QByteArray *bytes);

    QString text;     // written as "Author" where the format keeps texts
    int quality = 90; // used where the format has a quality; -1 keeps the writer's default
    QString error;    // why the last save or encode failed, when that is known

private:
    bool write(const QImage &image, const QString &path, const QByteArray &format, QByteArray *bytes);
};

// TIFF with or without (LZW) compression.
class IQTiffSavingHelper : public IQSavingHelper
{
public:
    IQTiffSavingHelper() = default;
    ~IQTiffSavingHelper() override = default;

    bool save(const QImage &image, const QString &path);
    static bool saveTiff(const QImage &image, const QString &path, bool compression);
    bool encode(const QImage &image, QByteArray *bytes);

    int compression = 0; // 0 none, 1 compressed
    QString error;       // why the last save or encode failed, when that is known

private:
    bool write(const QImage &image, const QString &path, QByteArray *bytes);
};
