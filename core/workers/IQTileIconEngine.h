#pragma once
#include <QIconEngine>
#include <QImage>

// An icon over one tile image. Pixmaps are made only where the icon is drawn or asked for one,
// so a worker can build the icon without touching QPixmap.
class IQTileIconEngine : public QIconEngine
{
public:
    explicit IQTileIconEngine(const QImage &tile);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

    QImage tile() const { return m_tile; }

private:
    QImage scaledTile(const QSize &size) const;

    QImage m_tile;
};
