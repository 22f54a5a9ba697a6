#include "core/convert/IQAreaScaler.h"

#include <vector>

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

// The first run weighted by 256 - w, the next by w, as the scaler blends two neighbouring runs.
inline Sum blend(const Sum &first, const Sum &next, int w)
{
    Sum s;
    s.r = (first.r * uint(256 - w) + next.r * uint(w)) >> 8;
    s.g = (first.g * uint(256 - w) + next.g * uint(w)) >> 8;
    s.b = (first.b * uint(256 - w) + next.b * uint(w)) >> 8;
    s.a = (first.a * uint(256 - w) + next.a * uint(w)) >> 8;
    return s;
}

// The source picture as the per-pixel steps read it.
struct Source
{
    const uint *base;
    qptrdiff sow; // pixels a row
    int sw;
    int sh;
    const uint *lastRow;
};

// Enlarging both ways: four pixels blended.
uint enlarged(const Source &src, const uint *row, int xp, int xa, int ya)
{
    const uint *pix = row + xp;
    const uint *right = xp < src.sw - 1 ? pix + 1 : pix;
    const uint *below = row != src.lastRow ? pix + src.sow : pix;
    if (ya > 0) {
        const uint *belowRight = row != src.lastRow ? right + src.sow : right;
        // Down the columns first, then across, as Qt's SSE2 build blends four pixels.
        return xa > 0 ? interpolate256(interpolate256(*pix, 256 - ya, *below, ya), 256 - xa,
                                       interpolate256(*right, 256 - ya, *belowRight, ya), xa)
                      : interpolate256(*pix, 256 - ya, *below, ya);
    }
    return xa > 0 ? interpolate256(*pix, 256 - xa, *right, xa) : *pix;
}

// Shrinking down the columns, enlarging along the rows.
uint shrunkDown(const Source &src, const uint *row, int xp, int xa, int ya)
{
    const int cy = ya >> 16;
    const int yap = ya & 0xffff;
    const uint *pix = row + xp;
    const uint *colLast = src.lastRow + xp;
    Sum sum = boxSum(pix, yap, cy, src.sow, colLast);
    if (xa > 0) {
        const int xr = xp < src.sw - 1 ? 1 : 0;
        sum = blend(sum, boxSum(pix + xr, yap, cy, src.sow, colLast + xr), xa);
    }
    return packSum(sum, 14);
}

// Shrinking along the rows, enlarging down the columns.
uint shrunkAcross(const Source &src, const uint *row, int xp, int xa, int ya)
{
    const int cx = xa >> 16;
    const int xap = xa & 0xffff;
    const uint *pix = row + xp;
    const uint *rowEnd = row + (src.sw - 1);
    Sum sum = boxSum(pix, xap, cx, 1, rowEnd);
    if (ya > 0) {
        const qptrdiff down = row != src.lastRow ? src.sow : 0;
        sum = blend(sum, boxSum(pix + down, xap, cx, 1, rowEnd + down), ya);
    }
    return packSum(sum, 14);
}

// Shrinking both ways: the weighted runs of the rows the pixel covers.
uint shrunkBoth(const Source &src, const uint *row, int xp, int xa, int ya)
{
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
    const uint *p = row + xp;
    const uint *end = row + (src.sw - 1);
    const uint *lastEnd = src.lastRow + (src.sw - 1);
    addRow(p, end, yap);
    int j = (1 << 14) - yap;
    for (; j > cy; j -= cy) {
        if (end != lastEnd) {
            p += src.sow;
            end += src.sow;
        }
        addRow(p, end, cy);
    }
    if (end != lastEnd) {
        p += src.sow;
        end += src.sow;
    }
    addRow(p, end, j);
    return packSum(total, 24);
}

using PixelStep = uint (*)(const Source &, const uint *row, int xp, int xa, int ya);

// Every pixel of `out` by one step, known at compile time so that it is inlined.
template <PixelStep step>
void fillPart(QImage *out, const Source &src, const ScaleAxis &xs, const ScaleAxis &ys, bool opaque)
{
    for (int y = 0; y < out->height(); ++y) {
        const int ya = ys.apoints[size_t(y)];
        const uint *row = src.base + ys.points[size_t(y)] * src.sow;
        uint *dst = reinterpret_cast<uint *>(out->scanLine(y));
        for (int x = 0; x < out->width(); ++x) {
            const uint value = step(src, row, xs.points[size_t(x)], xs.apoints[size_t(x)], ya);
            // Qt's scaler marks every pixel of an opaque result opaque, whatever the source held.
            dst[x] = opaque ? value | 0xff000000u : value;
        }
    }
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
    const ScaleAxis xs = scaleAxis(image.width(), size.width(), window.x(), window.width());
    const ScaleAxis ys = scaleAxis(image.height(), size.height(), window.y(), window.height());
    const bool opaque = image.format() == QImage::Format_RGB32;
    const qptrdiff sow = image.bytesPerLine() / 4;
    const uint *base = reinterpret_cast<const uint *>(image.constBits());
    const Source src{base, sow, image.width(), image.height(), base + (image.height() - 1) * sow};
    if (xs.up && ys.up)
        fillPart<enlarged>(&out, src, xs, ys, opaque);
    else if (xs.up)
        fillPart<shrunkDown>(&out, src, xs, ys, opaque);
    else if (ys.up)
        fillPart<shrunkAcross>(&out, src, xs, ys, opaque);
    else
        fillPart<shrunkBoth>(&out, src, xs, ys, opaque);
    return out;
}
