/*
 * Paints a plane of two colour components while a third stays fixed, and lets the user pick from
 * it. The mode character decides what the axes mean; pixelColor and mouseMoveEvent must agree on
 * that mapping, or a pick would differ from the colour painted under the pointer. The marker is
 * stored apart from the colour, as fractions of the widget: picks and setColor move it, the
 * setters for a single component do not.
 */
#include "viewer/widgets/QColorSquare.h"

#include <QMouseEvent>
#include <QPainter>

QColorSquare::QColorSquare(QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border:1px; border-style:solid;border-color:black;"));
}

QColor QColorSquare::color() const
{
    return QColor::fromHsvF(float(m_hue), float(m_saturation), float(m_value), 1.0f);
}

void QColorSquare::setColor(QColor c)
{
    const float h = c.hueF();
    // hueF() is -1 for a colour without hue, such as a grey; it is stored as 0.
    m_hue = h < 0 ? 0 : h;
    m_saturation = c.saturationF();
    m_value = c.valueF();
    markerX = m_saturation;
    markerY = m_value;
    update();
    emit colorChanged(c);
}

void QColorSquare::setHue(double h)
{
    // Out-of-range input is clamped: 1.2 is stored as 1.
    m_hue = qBound(0.0, h, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setSaturation(double s)
{
    m_saturation = qBound(0.0, s, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setValue(double v)
{
    m_value = qBound(0.0, v, 1.0);
    update();
    emit colorChanged(color());
}

void QColorSquare::setCheckedColor(char checked)
{
    mode = checked;
    update();
}

QColor QColorSquare::pixelColor(double x, double y) const
{
    const float fx = float(x);
    const float fy = float(y);
    const QColor current = color();
    // In mode S, x 0.5 and y 0.25 give hue 0.5 and value 0.25 at the current saturation.
    switch (mode) {
    case 'S':
        return QColor::fromHsvF(fx, float(m_saturation), fy);
    case 'V':
        return QColor::fromHsvF(fx, fy, float(m_value));
    case 'R':
        return QColor::fromRgbF(current.redF(), fx, fy);
    case 'G':
        return QColor::fromRgbF(fx, current.greenF(), fy);
    case 'B':
        return QColor::fromRgbF(fx, fy, current.blueF());
    case 'H':
    default:
        // Any other mode character shows the hue plane.
        return QColor::fromHsvF(float(m_hue), fx, fy);
    }
}

void QColorSquare::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    const int w = width();
    const int h = height();
    if (w <= 0 || h <= 0)
        return;
    image = QImage(w, h, QImage::Format_RGB32);
    for (int j = 0; j < h; ++j) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so the line can be written through this
        // pointer.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(j));
        const double y = double(j) / h;
        for (int i = 0; i < w; ++i)
            line[i] = pixelColor(double(i) / w, y).rgb();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QRect(1, 1, w, h), image);
    // A dark marker on bright colours and a light one on dark colours keeps it visible.
    painter.setPen(QPen(m_value > 0.5 ? Qt::black : Qt::white, 1));
    painter.setBrush(Qt::NoBrush);
    // Subtracting 6 centres the 12-pixel circle on the marker.
    painter.drawEllipse(QRectF(w * markerX - 6, h * markerY - 6, 12, 12));
}

QPointF QColorSquare::markerAt(const QPoint &pixel, const QSize &size)
{
    const int w = size.width();
    const int h = size.height();
    // At width 200, x 50 gives -50 / 200 + 0.5 = 0.25; x 250, dragged past the edge, gives 1.25
    // and is clamped to 1.
    const double mx = w > 0 ? double(pixel.x() - w / 2) / w + 0.5 : 0.0;
    const double my = h > 0 ? double(pixel.y() - h / 2) / h + 0.5 : 0.0;
    return QPointF(qBound(0.0, mx, 1.0), qBound(0.0, my, 1.0));
}

void QColorSquare::mousePressEvent(QMouseEvent *event)
{
    // A press picks nothing; the drag and the release do.
    event->accept();
}

void QColorSquare::mouseReleaseEvent(QMouseEvent *event)
{
    // Treated as a last move, so a click without a drag picks as well.
    mouseMoveEvent(event);
}

void QColorSquare::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF marker = markerAt(event->position().toPoint(), size());
    markerX = marker.x();
    markerY = marker.y();
    const auto takeHsv = [this](const QColor &c) {
        m_hue = c.hueF();
        m_saturation = c.saturationF();
        m_value = c.valueF();
    };
    // Taken before the fields change, because modes R, G and B carry one component of the old
    // colour over.
    const QColor current = color();
    switch (mode) {
    case 'S':
        m_hue = markerX;
        m_value = markerY;
        break;
    case 'V':
        m_hue = markerX;
        m_saturation = markerY;
        break;
    case 'R':
        takeHsv(QColor::fromRgbF(current.redF(), float(markerX), float(markerY)));
        break;
    case 'G':
        takeHsv(QColor::fromRgbF(float(markerX), current.greenF(), float(markerY)));
        break;
    case 'B':
        takeHsv(QColor::fromRgbF(float(markerX), float(markerY), current.blueF()));
        break;
    case 'H':
    default:
        m_saturation = markerX;
        m_value = markerY;
        break;
    }
    event->accept();
    // colorSelected is sent for user picks only, while colorChanged also follows the colour
    // setters.
    emit colorSelected(color());
    emit colorChanged(color());
    update();
}
