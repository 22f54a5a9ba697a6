#include "core/workers/IQFileThumbThread.h"

#include <QPainter>
#include <QScopeGuard>

#include <algorithm>

#include "core/convert/IQSRgbPixels.h"
#include "core/model/IQSmoothScale.h"
#include "core/workers/IQTileIconEngine.h"

namespace {
// The picture sits in the upper part of the tile, inset from the sides; the strip below is
// left for the item's caption.
constexpr int kSideInset = 10;
constexpr int kBottomStrip = 20;
const QString kErrorPicture = QStringLiteral(":rx/icon/icon_loading_error.png");
} // namespace

IQFileThumbThread::IQFileThumbThread(const QString &file, int index, QSize thumbSize)
    : QThread(nullptr)
    , file(file)
    , index(index)
    , thumbSize(thumbSize)
{
}

IQFileThumbThread::~IQFileThumbThread() = default;

void IQFileThumbThread::abort()
{
    aborted.store(true);
}

QImage IQFileThumbThread::errorImage()
{
    return QImage(kErrorPicture);
}

QImage IQFileThumbThread::composeTile(const QImage &image, QSize thumbSize)
{
    if (thumbSize.isEmpty())
        return QImage();
    QImage tile(thumbSize, QImage::Format_ARGB32_Premultiplied);
    if (tile.isNull())
        return tile;
    tile.fill(Qt::transparent);

    const QRect area(kSideInset, 0, thumbSize.width() - 2 * kSideInset, thumbSize.height() - kBottomStrip);
    if (image.isNull() || area.isEmpty())
        return tile;
    // As QIcon::paint centres a picture: never enlarged, reduced to fit with its aspect kept.
    QSize drawn = image.size();
    if (drawn.width() > area.width() || drawn.height() > area.height())
        drawn = drawn.scaled(area.size(), Qt::KeepAspectRatio);
    if (drawn.isEmpty())
        return tile;
    const QPoint topLeft(area.x() + (area.width() / 2 - drawn.width() / 2),
                         area.y() + (area.height() / 2 - drawn.height() / 2));
    // Painted as the screen shows it, in sRGB: converted once it is small.
    const QImage scaled = toSRgbPixels(drawn == image.size()
        ? image
        : smoothScaled(image, drawn));

    QPainter painter(&tile);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(topLeft, scaled);
    painter.end();
    return tile;
}

void IQFileThumbThread::run()
{
    IQThreadHandOver::runnableStarted(this);
    const auto ended = qScopeGuard([this] { IQThreadHandOver::runnableEnded(this); });
    if (aborted.load())
        return;
    QSize originalSize(-1, -1);
    QImage image = loadThumbnail(file, thumbSize, &originalSize);
    if (aborted.load())
        return;
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        image = errorImage();
        originalSize = QSize(0, 0);
    }
    const QIcon icon(new IQTileIconEngine(composeTile(image, thumbSize)));
    emit readFinished(icon, originalSize, file);
}
