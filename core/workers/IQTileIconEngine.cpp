/*
 * Serves one stored image as an icon at whatever size Qt asks for, shrinking it with its
 * proportions kept and never enlarging it. scaledTile and actualSize apply the same size rule, one
 * yielding pixels and the other only the measure, so they must change together. paint places the
 * tile by actualSize, while scaledPixmap goes through pixmap to scaledTile.
 */
#include "core/workers/IQTileIconEngine.h"

#include "core/model/IQSmoothScale.h"

#include <QPainter>
#include <QPixmap>

IQTileIconEngine::IQTileIconEngine(const QImage &tile)
    : m_tile(tile)
{
}

QImage IQTileIconEngine::scaledTile(const QSize &size) const
{
    if (m_tile.isNull() || size.isEmpty())
        return QImage();
    // Both sides must have room: a 240 x 160 tile stays as it is in 300 x 200 but becomes 150 x
    // 100 in 300 x 100.
    if (size.width() >= m_tile.width() && size.height() >= m_tile.height())
        return m_tile;
    return smoothScaled(m_tile, size, Qt::KeepAspectRatio);
}

void IQTileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State)
{
    if (!painter || m_tile.isNull() || rect.isEmpty())
        return;
    const QSize drawn = actualSize(rect.size(), QIcon::Normal, QIcon::Off);
    // The drawn tile is centred: 240 x 160 in a 100 x 100 rect is drawn at 100 x 66, 17 pixels
    // down.
    const QRect target(rect.x() + (rect.width() - drawn.width()) / 2, rect.y() + (rect.height() - drawn.height()) / 2,
                       drawn.width(), drawn.height());
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(target, m_tile);
    painter->restore();
}

QSize IQTileIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (m_tile.isNull() || size.isEmpty())
        return QSize();
    if (size.width() >= m_tile.width() && size.height() >= m_tile.height())
        return m_tile.size();
    return m_tile.size().scaled(size, Qt::KeepAspectRatio);
}

QPixmap IQTileIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    const QImage image = scaledTile(size);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

QPixmap IQTileIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    if (scale <= 1.0)
        return pixmap(size, mode, state);
    // For 64 x 64 at scale 2 the pixmap is made for 128 x 128 pixels, and the ratio set below
    // makes it count as 64 x 64 again.
    QPixmap pm = pixmap(size * scale, mode, state);
    pm.setDevicePixelRatio(scale);
    return pm;
}

QList<QSize> IQTileIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    if (m_tile.isNull())
        return {};
    return {m_tile.size()};
}

QString IQTileIconEngine::key() const
{
    return QStringLiteral("IQTileIconEngine");
}

QIconEngine *IQTileIconEngine::clone() const
{
    // The caller owns the clone; QImage shares its pixels between copies, so this is cheap.
    return new IQTileIconEngine(m_tile);
}

bool IQTileIconEngine::isNull()
{
    return m_tile.isNull();
}
