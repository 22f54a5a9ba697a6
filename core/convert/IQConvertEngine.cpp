#include "core/convert/IQConvertEngine.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/convert/IQBGRData.h"
#include "core/convert/IQImageBuffer.h"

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

void fitScale(int &width, int &height, int boxWidth, int boxHeight)
{
    if (width == 0 || height == 0)
        return;
    const double r = std::min(double(boxWidth) / width, double(boxHeight) / height);
    width = int(width * r + 0.5);
    height = int(height * r + 0.5);
}

double fillScale(int &width, int &height, int boxWidth, int boxHeight, bool allowEnlarge)
{
    if (width == 0 || height == 0)
        return 1.0;
    const double ratio = std::max(double(boxWidth) / width, double(boxHeight) / height);
    if (ratio >= 1.0 && !allowEnlarge)
        return 1.0;
    width = int(width * ratio + 0.5);
    height = int(height * ratio + 0.5);
    return ratio;
}

double fitRatio(QSize size, const QRect &area, double *outWidth, double *outHeight)
{
    if ((size.width() > area.width() || size.height() > area.height()) && size.width() > 0 && size.height() > 0) {
        const double r = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        if (outWidth)
            *outWidth = size.width() * r;
        if (outHeight)
            *outHeight = size.height() * r;
        return r - 0.001;
    }
    if (outWidth)
        *outWidth = size.width();
    if (outHeight)
        *outHeight = size.height();
    return 1.0;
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
            result = result.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return result;
}

QImage IQConvertEngine::paintDecorations(const QImage &image, IQImageBuffer *canvas)
{
    const IQConvertSettings *s = m_settings;
    const bool border = s->borderEnabled && s->borderWidth > 0;
    const bool text = s->textEnabled && !s->text.trimmed().isEmpty();
    const bool stamp = s->stampEnabled && !s->stampImage.isNull();
    if (!border && !text && !stamp)
        return image;
    QImage result = image;
    QImage *target = &result;
    if (!isPaintable(result.format()))
        result = result.convertToFormat(result.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    else if (canvas && copyInto(image, canvas))
        target = &canvas->image; // painted where it lies: a second holder would make the painter copy it
    QPainter painter(target);
    if (border)
        drawBorder(&painter, target);
    if (text)
        drawText(&painter, target);
    if (stamp)
        drawImageStamp(&painter, target);
    painter.end();
    return *target;
}

QImage IQConvertEngine::convert(const QImage &image)
{
    if (image.isNull() || !m_settings)
        return QImage();
    const IQConvertSettings *s = m_settings;
    QImage result = applyGeometry(image, image.size(), true, true);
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

namespace {
// One axis of the smooth scaler, for destination pixels from..from+count-1 of s -> d. Each entry
// is the value Qt's area-averaging scaler uses at that pixel: its fixed-point position advances
// by a truncated step, so pixel i is found from i itself, never from a restarted scale.
struct ScaleAxis
{
    bool up = true;
    std::vector<int> points;
    std::vector<int> apoints;
};

ScaleAxis scaleAxis(int s, int d, int from, int count)
{
    ScaleAxis axis;
    axis.up = d >= s;
    axis.points.resize(size_t(count));
    axis.apoints.resize(size_t(count));
    const qint64 inc = (qint64(s) << 16) / d;
    const qint64 start = axis.up ? 0x8000 * qint64(s) / d - 0x8000 : 0;
    const int cp = axis.up ? 0 : int(((qint64(d) << 14) + s - 1) / s);
    for (int i = 0; i < count; ++i) {
        const qint64 val = start + qint64(from + i) * inc;
        axis.points[size_t(i)] = int(qMax<qint64>(0, val >> 16));
        if (axis.up) {
            const qint64 pos = val >> 16;
            axis.apoints[size_t(i)] = (pos < 0 || pos >= s - 1) ? 0 : int((val >> 8) & 0xff);
        } else {
            const int ap = int(((0x10000 - (val & 0xffff)) * cp) >> 16);
            axis.apoints[size_t(i)] = ap | (cp << 16);
        }
    }
    return axis;
}

inline uint interpolate256(uint x, uint a, uint y, uint b)
{
    uint t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = (t >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    return (x & 0xff00ff00) | t;
}

// Unsigned: a shrunken pixel's weighted sum reaches 255 << 24.
struct Sum
{
    uint r = 0, g = 0, b = 0, a = 0;
    void add(uint p, int w)
    {
        r += uint(qRed(p)) * uint(w);
        g += uint(qGreen(p)) * uint(w);
        b += uint(qBlue(p)) * uint(w);
        a += uint(qAlpha(p)) * uint(w);
    }
};

// The weighted run of source pixels one shrunken destination pixel covers along one axis, from
// `pix` in steps of `step`; `last` is the last pixel the axis has (never read past).
Sum boxSum(const uint *pix, int ap, int c, qptrdiff step, const uint *last)
{
    Sum sum;
    sum.add(*pix, ap);
    int j = (1 << 14) - ap;
    for (; j > c; j -= c) {
        if (pix != last)
            pix += step;
        sum.add(*pix, c);
    }
    if (pix != last)
        pix += step;
    sum.add(*pix, j);
    return sum;
}

inline uint packSum(const Sum &s, int shift)
{
    return qRgba((s.r >> shift) & 0xff, (s.g >> shift) & 0xff, (s.b >> shift) & 0xff, (s.a >> shift) & 0xff);
}
} // namespace

QImage smoothScaledPart(const QImage &image, QSize size, const QRect &part)
{
    if (image.isNull() || size.isEmpty() || part.isEmpty()
        || (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_RGB32))
        return QImage();
    const QRect window = part & QRect(QPoint(0, 0), size);
    if (window.isEmpty())
        return QImage();
    QImage out(window.size(), image.format());
    if (out.isNull())
        return out;
    const int sw = image.width();
    const int sh = image.height();
    const ScaleAxis xs = scaleAxis(sw, size.width(), window.x(), window.width());
    const ScaleAxis ys = scaleAxis(sh, size.height(), window.y(), window.height());
    const bool opaque = image.format() == QImage::Format_RGB32;
    const qptrdiff sow = image.bytesPerLine() / 4;
    const uint *base = reinterpret_cast<const uint *>(image.constBits());
    for (int y = 0; y < window.height(); ++y) {
        const int yp = ys.points[size_t(y)];
        const int ya = ys.apoints[size_t(y)];
        const uint *row = base + yp * sow;
        const uint *lastRow = base + (sh - 1) * sow;
        uint *dst = reinterpret_cast<uint *>(out.scanLine(y));
        for (int x = 0; x < window.width(); ++x) {
            const int xp = xs.points[size_t(x)];
            const int xa = xs.apoints[size_t(x)];
            const uint *pix = row + xp;
            const uint *rowEnd = row + (sw - 1);
            uint value;
            if (xs.up && ys.up) {
                const uint *right = xp < sw - 1 ? pix + 1 : pix;
                const uint *below = row != lastRow ? pix + sow : pix;
                if (ya > 0) {
                    const uint *belowRight = row != lastRow ? right + sow : right;
                    // Down the columns first, then across, as Qt's SSE2 build blends four pixels.
                    value = xa > 0 ? interpolate256(interpolate256(*pix, 256 - ya, *below, ya), 256 - xa,
                                                    interpolate256(*right, 256 - ya, *belowRight, ya), xa)
                                   : interpolate256(*pix, 256 - ya, *below, ya);
                } else {
                    value = xa > 0 ? interpolate256(*pix, 256 - xa, *right, xa) : *pix;
                }
            } else if (xs.up) { // shrinking down the columns
                const int cy = ya >> 16;
                const int yap = ya & 0xffff;
                const uint *colLast = base + (sh - 1) * sow + xp;
                Sum sum = boxSum(pix, yap, cy, sow, colLast);
                if (xa > 0) {
                    const int xr = xp < sw - 1 ? 1 : 0;
                    const Sum next = boxSum(pix + xr, yap, cy, sow, colLast + xr);
                    sum.r = (sum.r * uint(256 - xa) + next.r * uint(xa)) >> 8;
                    sum.g = (sum.g * uint(256 - xa) + next.g * uint(xa)) >> 8;
                    sum.b = (sum.b * uint(256 - xa) + next.b * uint(xa)) >> 8;
                    sum.a = (sum.a * uint(256 - xa) + next.a * uint(xa)) >> 8;
                }
                value = packSum(sum, 14);
            } else if (ys.up) { // shrinking along the rows
                const int cx = xa >> 16;
                const int xap = xa & 0xffff;
                Sum sum = boxSum(pix, xap, cx, 1, rowEnd);
                if (ya > 0) {
                    const qptrdiff down = row != lastRow ? sow : 0;
                    const Sum next = boxSum(pix + down, xap, cx, 1, rowEnd + down);
                    sum.r = (sum.r * uint(256 - ya) + next.r * uint(ya)) >> 8;
                    sum.g = (sum.g * uint(256 - ya) + next.g * uint(ya)) >> 8;
                    sum.b = (sum.b * uint(256 - ya) + next.b * uint(ya)) >> 8;
                    sum.a = (sum.a * uint(256 - ya) + next.a * uint(ya)) >> 8;
                }
                value = packSum(sum, 14);
            } else {
                const int cx = xa >> 16;
                const int xap = xa & 0xffff;
                const int cy = ya >> 16;
                const int yap = ya & 0xffff;
                Sum total;
                auto addRow = [&](const uint *p, const uint *end, int w) {
                    const Sum s = boxSum(p, xap, cx, 1, end);
                    total.r += (s.r >> 4) * uint(w);
                    total.g += (s.g >> 4) * uint(w);
                    total.b += (s.b >> 4) * uint(w);
                    total.a += (s.a >> 4) * uint(w);
                };
                const uint *p = pix;
                const uint *end = rowEnd;
                addRow(p, end, yap);
                int j = (1 << 14) - yap;
                for (; j > cy; j -= cy) {
                    if (end != lastRow + (sw - 1)) {
                        p += sow;
                        end += sow;
                    }
                    addRow(p, end, cy);
                }
                if (end != lastRow + (sw - 1)) {
                    p += sow;
                    end += sow;
                }
                addRow(p, end, j);
                value = packSum(total, 24);
            }
            // Qt's scaler marks every pixel of an opaque result opaque, whatever the source held.
            dst[x] = opaque ? value | 0xff000000u : value;
        }
    }
    return out;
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

void IQConvertEngine::drawImageStamp(QPainter *painter, QImage *target)
{
    if (!painter || !target)
        return;
    const IQConvertSettings *s = m_settings;
    const QSize size = scaledStampSize(target->width(), target->height(), s->stampImage.size());
    if (size.isEmpty())
        return;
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
        return;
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
}
