#pragma once
#include <QByteArray>
#include <QFileInfo>
#include <QMap>
#include <QMimeType>
#include <QSize>
#include <QString>

class QIODevice;

// One image file on disk and what its content says it is. Detection runs once, in the constructor.
class IQDocumentInfo : public QFileInfo
{
public:
    // Kinds of image.
    enum Kind { Unknown = 0, Still = 1, Animation = 2 };

    explicit IQDocumentInfo(const QString &path);
    ~IQDocumentInfo();

    void detect();
    void readTransformation();

    Kind type() const { return m_kind; }
    void setType(Kind kind) { m_kind = kind; }
    QString format() const { return m_format; }
    QMimeType mimeType() const { return m_mimeType; }
    int transformation() const { return m_transformation; }

    QString absolutePath() const { return QFileInfo::absolutePath(); }
    QString absoluteFilePath() const { return QFileInfo::absoluteFilePath(); }
    qint64 fileSize() const { return QFileInfo::size(); }

    // The format a reader of a file with this format name must be given: "raw" for camera files,
    // which Qt's TIFF reader would claim by content (a DNG named .tif), else none: the reader
    // finds the rest by itself.
    static QByteArray readerHint(const QString &format);

    // Whether the RAW reader (LibRaw) reads it: the one reader whose probe is more than a header.
    bool readByRawReader() const;

    // Stored pixel size, before any orientation; 0 x 0 when unreadable.
    QSize imageSize() const;

    // Camera facts by row label, read on first use and kept.
    QMap<QString, QString> exifInfo();

protected:
    void readExifSummary();

private:
    Kind m_kind = Unknown;
    int m_transformation = 0;
    QString m_format;
    bool m_exifRead = false;
    QMap<QString, QString> m_exif;
    QMimeType m_mimeType;
};

// Whether the file is a PNG with an animation control chunk before its first image data, valid
// or damaged (IQPngChunks::findAnimation).
bool isAnimatedPng(const IQDocumentInfo &file);
bool isAnimatedWebp(const IQDocumentInfo &file);
bool isRawImage(const QString &suffix, const QString &mimeName);
// Whether the file is a TIFF whose first directory carries a DNG version tag. The device is
// left where it was.
bool isDngTiff(const QString &path);
bool isDngTiff(QIODevice *device);
// The format to open a path's reader with: "raw" for a DNG whatever its name (Qt's TIFF reader
// would claim it by content and fail), else empty, so the reader tells by suffix and content.
QByteArray readerFormatFor(const QString &path);
QByteArray readerFormatFor(QIODevice *device);
