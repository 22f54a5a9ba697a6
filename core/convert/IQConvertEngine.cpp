#include "core/convert/IQConvertEngine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstring>

#include "core/convert/IQAreaScaler.h"
#include "core/convert/IQBGRData.h"
#include "core/convert/IQFitRules.h"
#include "core/convert/IQImageBuffer.h"
#include "core/model/IQSmoothScale.h"

namespace {
// Stands for an unbounded side when resizing by width or by height.
constexpr int kUnboundedSide = 65535;
constexpr int kMaxFontGrowthSteps = 2000;
constexpr int kFontGrowthStep = 4;
constexpr int kMeasureFlags = Qt::TextWordWrap | Qt::TextDontClip;

// The resize target of an image of this size; a smaller image keeps its size unless enlarging is on.
QSize resizedSize(QSize size, const IQConvertSettings *s)
{
    const QSize target = IQConvertEngine::targetSize(size.width(), size.height(), s);
    const bool shrinks = target.width() < size.width() || target.height() < size.height();
    return shrinks || s->enlargeSmall ? target : size;
}

} // namespace

bool IQConvertEngine::isQuarterTurn(double angle)
{
    return qFuzzyCompare(angle, 90.0) || qFuzzyCompare(angle, 270.0);
}

bool IQConvertEngine::isPaintable(QImage::Format format)
{
    return format != QImage::Format_Mono && format != QImage::Format_MonoLSB
        && format != QImage::Format_Indexed8 && format != QImage::Format_Invalid;
}

IQConvertEngine::IQConvertEngine(IQConvertSettings *settings)
    : QObject(nullptr)
    , m_settings(settings)
{
}

void fillBGRData(const QImage &image, IQBGRData *buffer)
{
    if (!buffer || !buffer->data || image.isNull())
        return;
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && format != QImage::Format_RGB888
        && format != QImage::Format_BGR888)
        return;
    // Only the part that fits: a buffer smaller than the image must not be overrun.
    const int w = std::min(image.width(), buffer->width);
    const int h = std::min(image.height(), buffer->height);
    if (qint64(w) * 3 > buffer->bytesPerLine)
        return;
    for (int y = 0; y < h; ++y) {
        const uchar *src = image.constScanLine(y);
        uchar *dst = buffer->data + qsizetype(y) * buffer->bytesPerLine;
        switch (format) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32: {
            const QRgb *px = reinterpret_cast<const QRgb *>(src);
            for (int x = 0; x < w; ++x) {
                dst[3 * x] = uchar(qBlue(px[x]));
                dst[3 * x + 1] = uchar(qGreen(px[x]));
                dst[3 * x + 2] = uchar(qRed(px[x]));
            }
            break;
        }
        case QImage::Format_RGB888:
            for (int x = 0; x < w; ++x) {
                dst[3 * x] = src[3 * x + 2];
                dst[3 * x + 1] = src[3 * x + 1];
                dst[3 * x + 2] = src[3 * x];
            }
            break;
        default: // BGR888
            std::memcpy(dst, src, size_t(w) * 3);
            break;
        }
    }
}

QSize IQConvertEngine::targetSize(int width, int height, const IQConvertSettings *s)
{
    if (!s || !s->resizeEnabled)
        return QSize(width, height);
    int w = width;
    int h = height;
    switch (s->resizeMode) {
    case ResizeMode::ByWidth:
        if (s->resizeWidth > 0)
            fitScale(w, h, s->resizeWidth, kUnboundedSide);
        break;
    case ResizeMode::ByHeight:
        if (s->resizeHeight > 0)
            fitScale(w, h, kUnboundedSide, s->resizeHeight);
        break;
    case ResizeMode::ByPercentage:
        if (s->resizePercentage > 0) {
            const double f = s->resizePercentage / 100.0;
            w = int(width * f);
            h = int(height * f);
        }
        break;
    case ResizeMode::Free:
        if (s->resizeWidth > 0 && s->resizeHeight > 0) {
            w = s->resizeWidth;
            h = s->resizeHeight;
        }
        break;
    default:
        break;
    }
    // A side that rounds away to nothing would give a null image; keep at least one pixel.
    if (width > 0 && height > 0) {
        w = std::max(w, 1);
        h = std::max(h, 1);
    }
    return QSize(w, h);
}

QSize IQConvertEngine::outputSize(int width, int height, const IQConvertSettings *s)
{
    int w = width;
    int h = height;
    if (!s)
        return QSize(w, h);
    if (s->rotateEnabled && isQuarterTurn(s->rotationAngle()))
        std::swap(w, h);
    return s->resizeEnabled ? resizedSize(QSize(w, h), s) : QSize(w, h);
}

QSize IQConvertEngine::neededSize(QSize source, const IQConvertSettings *s)
{
    if (!s || !s->resizeEnabled || source.isEmpty())
        return source;
    const bool quarter = s->rotateEnabled && isQuarterTurn(s->rotationAngle());
    const QSize target = resizedSize(quarter ? source.transposed() : source, s);
    return quarter ? target.transposed() : target;
}

QImage IQConvertEngine::applyGeometry(const QImage &input, QSize sourceSize, bool turn, bool resize,
                                      IQImageBuffer *turnBuffer) const
{
    const IQConvertSettings *s = m_settings;
    QImage result = input;
    QSize size = sourceSize;

    // Turns and flips are exact pixel moves; only the resize resamples. Folding a quarter turn
    // and a scale into one transform rounds a pixel larger and leaves half-transparent edges.
    if (s->rotateEnabled && turn) {
        const double angle = s->rotationAngle();
        result = turnInto(result, angle, s->flipHorizontal, s->flipVertical, turnBuffer);
        if (isQuarterTurn(angle))
            size.transpose();
    }
    if (s->resizeEnabled && resize) {
        const QSize target = resizedSize(size, s);
        if (target != result.size())
            result = smoothScaled(result, target);
    }
    return result;
}

namespace {
struct Decorations
{
    bool border;
    bool text;
    bool stamp;
    bool any() const { return border || text || stamp; }
};

Decorations decorationsOf(const IQConvertSettings *s)
{
    return {s->borderEnabled && s->borderWidth > 0, s->textEnabled && !s->text.trimmed().isEmpty(),
            s->stampEnabled && !s->stampImage.isNull()};
}
} // namespace

bool IQConvertEngine::hasDecorations() const
{
    return decorationsOf(m_settings).any();
}

QImage IQConvertEngine::paintDecorations(const QImage &image, IQImageBuffer *canvas)
{
    const Decorations d = decorationsOf(m_settings);
    if (!d.any())
        return image;
    // Every way out without memory gives a null picture: an undecorated one would pass for the
    // result.
    QImage result = image;
    QImage *target = &result;
    if (!isPaintable(result.format())) {
        result = result.convertToFormat(result.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    } else if (canvas) {
        if (!copyInto(image, canvas))
            return QImage();
        target = &canvas->image; // painted where it lies: a second holder would make the painter copy it
    }
    if (target->isNull())
        return QImage();
    // A shared picture is copied when the painter opens on it, and that copy may get no memory.
    QPainter painter;
    if (!painter.begin(target))
        return QImage();
    if (d.border)
        drawBorder(&painter, target);
    if (d.text)
        drawText(&painter, target);
    const bool stamped = !d.stamp || drawImageStamp(&painter, target);
    painter.end();
    return stamped ? *target : QImage();
}

QImage IQConvertEngine::convert(const QImage &image)
{
    return convert(image, image.size());
}

QImage IQConvertEngine::convert(const QImage &image, QSize sourceSize)
{
    if (image.isNull() || !m_settings)
        return QImage();
    const IQConvertSettings *s = m_settings;
    QImage result = applyGeometry(image, sourceSize, true, true);
    if (result.isNull())
        return result;
    result = paintDecorations(result);

    if (s->resizeEnabled && s->resizeDpi > 0) {
        const int dpm = int(float(s->resizeDpi) / 0.0254f);
        result.setDotsPerMeterX(dpm);
        result.setDotsPerMeterY(dpm);
    }
    return result;
}

QPoint IQConvertEngine::elementPosition(int code, int w, int h, int ew, int eh, int customX, int customY)
{
    switch (code) {
    case Position::BottomLeft:
        return QPoint(0, h - eh);
    case Position::Center:
        return QPoint((w - ew) / 2, (h - eh) / 2);
    case Position::TopRight:
        return QPoint(w - ew, 0);
    case Position::BottomRight:
        return QPoint(w - ew, h - eh);
    case Position::TopCenter:
        return QPoint((w - ew) / 2, 0);
    case Position::BottomCenter:
        return QPoint((w - ew) / 2, h - eh);
    case Position::Custom:
        return QPoint(customX, customY);
    default:
        return QPoint(0, 0);
    }
}

void IQConvertEngine::drawBorder(QPainter *painter, QImage *target)
{
    if (!painter || !target)
        return;
    painter->save();
    const int W = target->width();
    const int H = target->height();
    const int b = m_settings->borderWidth;
    QPainterPath ring;
    ring.addRect(QRectF(0, 0, W, H));
    const QRectF inner(b, b, int(W - 2 * b), int(H - 2 * b));
    if (inner.width() > 0 && inner.height() > 0) {
        QPainterPath hole;
        hole.addRect(inner);
        ring = ring.subtracted(hole);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillPath(ring, QBrush(m_settings->borderColor, Qt::SolidPattern));
    painter->restore();
}

void IQConvertEngine::fitFontToWidth(QPainter *painter, QRect area, int wantedWidth, const QString &text,
                                     QFont &font)
{
    // The font grows in steps of kFontGrowthStep pixels until the text is wanted wide, at most
    // kMaxFontGrowthSteps times. Each size measured builds a font of its own, and a watermark on
    // a photo is hundreds of steps away; as the text widens with every step, the step is found by
    // doubling and then halving, with the same result as taking the steps one by one.
    const int start = font.pixelSize();
    const auto widthAt = [&](int step) {
        if (step > 0)
            font.setPixelSize(std::max(1, start + step * kFontGrowthStep));
        painter->setFont(font);
        return painter->fontMetrics().boundingRect(area, kMeasureFlags, text).width();
    };
    if (widthAt(0) >= wantedWidth)
        return;
    int below = 0; // a step known to be too narrow
    int step = 1;
    while (step < kMaxFontGrowthSteps && widthAt(step) < wantedWidth) {
        below = step;
        step = std::min(kMaxFontGrowthSteps, step * 2);
    }
    int reached = step; // wide enough, or the last step
    while (reached - below > 1) {
        const int middle = below + (reached - below) / 2;
        if (widthAt(middle) < wantedWidth)
            below = middle;
        else
            reached = middle;
    }
    widthAt(reached);
}

void IQConvertEngine::drawText(QPainter *painter, QImage *target)
{
    if (!painter || !target)
        return;
    const IQConvertSettings *s = m_settings;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = s->textFont;
    if (s->textStyle == TextStyle::Bold)
        font.setWeight(QFont::Weight(700));
    else if (s->textStyle == TextStyle::Italic)
        font.setStyle(QFont::StyleItalic);
    const QRect imageRect = target->rect();
    if (s->textSizeMode == TextSizeMode::Fixed) {
        font.setPixelSize(std::max(1, s->textPixelSize));
        painter->setFont(font);
    } else {
        painter->setFont(font);
        QFont grown = font;
        fitFontToWidth(painter, imageRect, int(target->width() * s->textScale), s->text, grown);
    }
    painter->setPen(s->textColor);
    const QRect block = painter->fontMetrics().boundingRect(imageRect, kMeasureFlags, s->text);
    const int tw = block.width();
    const int th = block.height();
    const QPoint topLeft = elementPosition(s->textPosition, target->width(), target->height(), tw, th, s->textX,
                                           s->textY);
    const int left = topLeft.x();
    const int top = topLeft.y();
    const int cx = (left + left + tw - 1) / 2;
    const int cy = (top + top + th - 1) / 2;
    painter->translate(cx, cy);
    painter->rotate(s->textAngle);
    painter->translate(-cx, -cy);
    painter->drawText(QRect(left, top, tw, th), Qt::TextWordWrap, s->text);
    painter->resetTransform();
    painter->restore();
}

QImage IQConvertEngine::stampSource(const QImage &stamp)
{
    if (stamp.isNull() || stamp.format() == QImage::Format_ARGB32_Premultiplied
        || stamp.format() == QImage::Format_RGB32)
        return stamp;
    return stamp.convertToFormat(stamp.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QSize IQConvertEngine::scaledStampSize(int imageWidth, int imageHeight, QSize stamp) const
{
    if (stamp.isEmpty())
        return QSize();
    // Beyond this side no image could be made at all: the stamp draws nothing, as it always did.
    constexpr qreal maxSide = qreal(1 << 30);
    auto side = [](qreal exact) { return exact < maxSide ? qRound(exact) : -1; };
    const float p = float(m_settings->stampScalePercent);
    const float self = float(m_settings->stampSelfPercent);
    // As QImage::scaledToWidth, scaledToHeight and scaled(KeepAspectRatio) size their results.
    switch (m_settings->stampScaleMode) {
    case StampScaleMode::ImageWidth: {
        const int w = int(p / 100.0f * imageWidth);
        if (w <= 0)
            return QSize();
        const qreal factor = qreal(w) / stamp.width();
        const QSize size(side(factor * stamp.width()), side(factor * stamp.height()));
        return size.isEmpty() ? QSize() : size;
    }
    case StampScaleMode::ImageHeight: {
        const int h = int(p / 100.0f * imageHeight);
        if (h <= 0)
            return QSize();
        const qreal factor = qreal(h) / stamp.height();
        const QSize size(side(factor * stamp.width()), side(factor * stamp.height()));
        return size.isEmpty() ? QSize() : size;
    }
    case StampScaleMode::OwnSize: {
        const QSize box(int(stamp.width() * self / 100.0f), int(stamp.height() * self / 100.0f));
        if (box.width() <= 0 || box.height() <= 0)
            return QSize();
        QSize size = stamp.scaled(box, Qt::KeepAspectRatio);
        size = QSize(qMax(size.width(), 1), qMax(size.height(), 1));
        return QSize(qRound(qreal(size.width()) / stamp.width() * stamp.width()),
                     qRound(qreal(size.height()) / stamp.height() * stamp.height()));
    }
    default:
        return QSize();
    }
}

QImage IQConvertEngine::scaledStamp(int imageWidth, int imageHeight, const QImage &stamp, const QRect &part) const
{
    const QSize size = scaledStampSize(imageWidth, imageHeight, stamp.size());
    if (size.isEmpty())
        return QImage();
    const QImage source = stampSource(stamp);
    const QRect whole(QPoint(0, 0), size);
    if (part.isNull() || part.contains(whole))
        return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return smoothScaledPart(source, size, part);
}

namespace {
// A copy with a border of `pad` repeated edge pixels: a turned image drawn whole samples its edge
// pixels just outside itself, which a brush would instead take from the opposite side.
QImage withRepeatedEdges(const QImage &image, int pad)
{
    QImage padded(image.width() + 2 * pad, image.height() + 2 * pad, QImage::Format_ARGB32_Premultiplied);
    if (padded.isNull())
        return padded;
    const QImage from = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < padded.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(from.constScanLine(qBound(0, y - pad, from.height() - 1)));
        QRgb *dst = reinterpret_cast<QRgb *>(padded.scanLine(y));
        for (int x = 0; x < padded.width(); ++x)
            dst[x] = src[qBound(0, x - pad, from.width() - 1)];
    }
    return padded;
}
} // namespace

bool IQConvertEngine::drawImageStamp(QPainter *painter, QImage *target)
{
    if (!painter || !target)
        return true;
    const IQConvertSettings *s = m_settings;
    const QSize size = scaledStampSize(target->width(), target->height(), s->stampImage.size());
    if (size.isEmpty())
        return true;
    const int sw = size.width();
    const int sh = size.height();
    const QPoint topLeft = elementPosition(s->stampPosition, target->width(), target->height(), sw, sh, s->stampX,
                                           s->stampY);
    const int cx = (topLeft.x() + topLeft.x() + sw - 1) / 2;
    const int cy = (topLeft.y() + topLeft.y() + sh - 1) / 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(cx, cy);
    painter->rotate(s->stampAngle);
    painter->translate(-cx, -cy);

    // Only the stamp pixels that can land on the picture are scaled and tinted: a thin picture
    // scaled by the other side's percentage can be hundreds of times the picture's size. The
    // margin keeps the cut edges off the picture.
    constexpr int margin = 2;
    const QRectF device = QRectF(target->rect()).adjusted(-margin, -margin, margin, margin);
    const QRect part = painter->worldTransform().inverted().mapRect(device).toAlignedRect().translated(-topLeft)
                       & QRect(0, 0, sw, sh);
    const bool whole = part.size() == size;
    const bool turned = painter->worldTransform().type() > QTransform::TxTranslate;
    QImage tinted = part.isEmpty() ? QImage() : scaledStamp(target->width(), target->height(), s->stampImage, part);
    // A turned part is filled into the whole stamp's outline, so its edges are rasterised as the
    // whole stamp's would be; the outline beyond the part lies off the picture.
    constexpr int pad = 2;
    const bool filled = turned && !whole;
    if (filled && !tinted.isNull())
        tinted = withRepeatedEdges(tinted, pad);
    else if (!tinted.isNull() && tinted.format() != QImage::Format_ARGB32_Premultiplied)
        tinted.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (tinted.isNull()) {
        painter->restore();
        // Off the picture it draws nothing; on it, the scaled stamp got no memory.
        return part.isEmpty();
    }
    {
        QPainter tint(&tinted);
        // Multiplies the stamp's alpha by opacity / 255; an opacity out of range hides it.
        const int alpha = (s->stampOpacity >= 0 && s->stampOpacity <= 255) ? s->stampOpacity : 0;
        tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        tint.fillRect(tinted.rect(), QColor(0, 0, 0, alpha));
    }
    const QPoint at = topLeft + part.topLeft();
    if (filled) {
        QBrush brush(tinted);
        brush.setTransform(QTransform::fromTranslate(at.x() - pad, at.y() - pad));
        painter->fillRect(QRect(topLeft, size), brush);
    } else {
        painter->drawImage(QRect(at, tinted.size()), tinted, tinted.rect());
    }
    painter->resetTransform();
    painter->restore();
    return true;
}
