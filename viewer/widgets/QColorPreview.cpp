/*
 * Fills a swatch with a single colour. The setters store their value and request a repaint, so a
 * change shows once the event loop delivers the paint event.
 */
#include "viewer/widgets/QColorPreview.h"

#include <QPainter>

QColorPreview::QColorPreview(QWidget *parent)
    : QWidget(parent)
    , m_background(Qt::darkGray, Qt::DiagCrossPattern)
{
    // The texture is optional: without the image the brush keeps its cross pattern.
    const QPixmap texture(QStringLiteral(":/images/alphaback.png"));
    if (!texture.isNull())
        m_background.setTexture(texture);
}

void QColorPreview::setColor(QColor c)
{
    m_color = c;
    // Only queues the repaint; several changes in a row are merged into one.
    update();
}

void QColorPreview::setAlphaMode(Alpha_Mode mode)
{
    alpha_mode = mode;
    update();
}

void QColorPreview::setBackground(const QBrush &brush)
{
    m_background = brush;
    update();
}

QSize QColorPreview::sizeHint() const
{
    return QSize(24, 24);
}

void QColorPreview::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without a pen the rectangle gets no outline, just the fill.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawRect(QRect(1, 1, width(), height()));
}
