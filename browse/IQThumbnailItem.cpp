/*
 * Gives list entries empty defaults, and gives file entries answers worked out from their path
 * through QFileInfo at each call. Image entries decode through an IQImageFileReader, either scaled
 * into a box for a tile or whole. The tile decode is static and gets its path and box as
 * arguments, so it reads no entry's state.
 */
#include "browse/IQThumbnailItem.h"

#include "core/convert/IQSRgbPixels.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQRegularFile.h"
#include "core/model/IQSmoothScale.h"

#include <QFileInfo>

QString IQThumbnailItem::suffix() { return {}; }
QDateTime IQThumbnailItem::birthTime() { return {}; }
QDateTime IQThumbnailItem::addedTime() { return {}; }
QString IQThumbnailItem::id() { return {}; }
QString IQThumbnailItem::fileName() { return {}; }
IQThumbnailItem::~IQThumbnailItem() = default;
void IQThumbnailItem::setPath(const QString &) {}
QImage IQThumbnailItem::image() { return {}; }
QString IQThumbnailItem::path() { return {}; }

IQFileItem::IQFileItem(const QString &path)
    : filePath(path)
{
}

// Only the part after the last dot: "a.tar.gz" gives "gz".
QString IQFileItem::suffix() { return QFileInfo(filePath).suffix(); }

// Invalid where the file system records no birth time.
QDateTime IQFileItem::birthTime() { return QFileInfo(filePath).fileTime(QFileDevice::FileBirthTime); }

QDateTime IQFileItem::addedTime() { return added; }

QString IQFileItem::id() { return identifier; }

QString IQFileItem::fileName() { return QFileInfo(filePath).fileName(); }

void IQFileItem::setPath(const QString &path) { filePath = path; }

QImage IQFileItem::image() { return {}; }

QString IQFileItem::path() { return filePath; }

IQImageFileItem::IQImageFileItem(const QString &path)
    : IQFileItem(path)
{
}

QString IQImageFileItem::displayName() { return QFileInfo(filePath).fileName(); }

QImage IQImageFileItem::thumbnail(QSize size) { return decodeThumbnail(filePath, size); }

QImage IQImageFileItem::decodeThumbnail(const QString &path, QSize size)
{
    IQImageFileReader reader(path, readerFormatFor(path));
    reader.setAutoTransform(true);
    // An empty size selects the slower path below, which has to decode first to learn the
    // proportions.
    const QSize imageSize = reader.size();
    if (imageSize.isEmpty()) {
        // The handler cannot tell the size up front: decode whole, then fit the box keeping the
        // aspect ratio, instead of stretching the picture into the square.
        const QImage whole = reader.read();
        if (whole.isNull())
            return {};
        return toSRgbPixels(smoothScaled(whole, whole.size().scaled(size, Qt::KeepAspectRatio)));
    }
    // A 4000 by 3000 picture in a 120 by 120 box is read at 120 by 90; smaller pictures are
    // enlarged to the box as well.
    return toSRgbPixels(readSmoothScaled(reader, imageSize.scaled(size, Qt::KeepAspectRatio)));
}

QImage IQImageFileItem::image()
{
    IQImageFileReader reader(filePath, readerFormatFor(filePath));
    reader.setAutoTransform(true);
    return reader.read();
}
