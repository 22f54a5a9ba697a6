// Draws the program's icons and the style sheet's pictures. Every picture is a function on a
// design grid; it is rendered at 1x and, where a screen of ratio 2 may show it, at 2x (@2x).
// Build and run with render.sh; the PNGs it writes are committed beside it.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

// QColor is a plain value type, so these constants can be built before main creates the
// application object.
const QColor kInk(0xDC, 0xDC, 0xDC);      // text colour of the dark style
const QColor kAccent(0x43, 0x9c, 0xf3);   // accent of the dark style
const QColor kDisabled(0x66, 0x66, 0x66); // disabled text
const QColor kGrey(0xA0, 0xA0, 0xA0);
// The field and border colours serve the enabled state of check boxes and radio buttons; the
// disabled state uses darker values written inside those two functions.
const QColor kField(0x44, 0x44, 0x44);
const QColor kFieldBorder(0x5A, 0x5A, 0x5A);
const QColor kWarn(0xF0, 0xB0, 0x30);
const QColor kError(0xE0, 0x50, 0x50);

using Draw = std::function<void(QPainter &)>;

// Root folder of the output. main sets it once before the first picture is drawn, and render puts
// it and a slash in front of every path, so an empty root would turn rx/icon into /rx/icon at the
// top of the file system.
QString g_out;

// Renders `draw`, which paints on a grid of gw x gh units, into a w x h picture.
void render(const QString &path, int w, int h, qreal gw, qreal gh, const Draw &draw)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it must be cleared before anything is painted on it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on the draw function works in grid units, and pen widths scale with the shapes: a
    // 16 px icon on the 24 grid has a factor of 0.667, so a pen of 1.8 is 1.2 px wide, and 2.4 px
    // in the @2x picture.
    p.scale(w / gw, h / gh);
    draw(p);
    // The painter must let go of the image before the image is saved.
    p.end();
    // The path carries its own subfolders, such as rx/icon, below the root.
    const QString file = g_out + QLatin1Char('/') + path;
    // mkpath also succeeds when the folder exists. A folder that cannot be made shows up as a
    // failed save just below.
    QDir().mkpath(QFileInfo(file).path());
    // The format follows from the .png suffix. qFatal ends the program at once, so a run that gets
    // to its end has written every picture.
    if (!img.save(file))
        qFatal("cannot write %s", qPrintable(file));
}

// A square design on a 24-unit grid, at size s and, with `retina`, also at 2s as name@2x.png.
void icon(const QString &name, int s, const Draw &draw, bool retina = true)
{
    render(name + QStringLiteral(".png"), s, s, 24, 24, draw);
    if (retina)
        render(name + QStringLiteral("@2x.png"), 2 * s, 2 * s, 24, 24, draw);
}

// Here the grid is the 1x size itself, so one unit is one pixel at 1x and two at 2x. Coordinates
// ending in .5 put a pen of width 1 exactly on a row or column of pixels.
void sized(const QString &name, int w, int h, const Draw &draw, bool retina = true)
{
    render(name + QStringLiteral(".png"), w, h, w, h, draw);
    if (retina)
        render(name + QStringLiteral("@2x.png"), 2 * w, 2 * h, w, h, draw);
}

// Round caps reach half the width past both end points, so a line from 4 to 20 with a pen of 2
// covers 3 to 21. Designs close to the edge of the grid need that room.
QPen line(const QColor &c, qreal width = 1.8)
{
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets the painter up for outlines: whatever is drawn next has this pen and no filling. The
// setting stays until the next stroke or fill, and several designs draw a number of shapes on one
// call.
void stroke(QPainter &p, const QColor &c, qreal width = 1.8)
{
    p.setPen(line(c, width));
    p.setBrush(Qt::NoBrush);
}

// The counterpart of stroke: shapes drawn next are solid and have no outline, so they are exactly
// as large as their coordinates say.
void fill(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
}

// Joins the last point to the first and uses the pen and brush now set, so the same call gives an
// outline after stroke and a solid shape after fill.
void polygon(QPainter &p, std::initializer_list<QPointF> pts)
{
    p.drawPolygon(QPolygonF(QList<QPointF>(pts)));
}

// Shared motifs.

void picture(QPainter &p, const QColor &frame, const QColor &hill, const QRectF &r)
{
    stroke(p, frame, 1.6);
    p.drawRoundedRect(r, 2, 2);
    fill(p, hill);
    // All positions are fractions of the rectangle, so the motif fits any size. In the 15x13
    // rectangle at (2.5, 4) the first foot of the hills is at x = 2.5 + 15 * 0.12 = 4.3 and y = 4
    // + 13 * 0.86 = 15.18.
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    polygon(p, {{x + w * 0.12, y + h * 0.86}, {x + w * 0.40, y + h * 0.45}, {x + w * 0.58, y + h * 0.68},
                {x + w * 0.70, y + h * 0.56}, {x + w * 0.88, y + h * 0.86}});
    // Both radii come from the width, which keeps the disc round in a rectangle that is not
    // square.
    p.drawEllipse(QPointF(x + w * 0.72, y + h * 0.28), w * 0.09, w * 0.09);
}

// m is the centre and r half the length of each bar. It sets its own pen, so a caller that wants
// to go on drawing has to choose pen or brush again.
void plus(QPainter &p, const QColor &c, QPointF m, qreal r)
{
    stroke(p, c, 2);
    p.drawLine(QPointF(m.x() - r, m.y()), QPointF(m.x() + r, m.y()));
    p.drawLine(QPointF(m.x(), m.y() - r), QPointF(m.x(), m.y() + r));
}

void minus(QPainter &p, const QColor &c, QPointF m, qreal r)
{
    stroke(p, c, 2);
    p.drawLine(QPointF(m.x() - r, m.y()), QPointF(m.x() + r, m.y()));
}

void pencil(QPainter &p, const QColor &c, const QColor &tip)
{
    stroke(p, c, 1.6);
    // The shaft is a rectangle turned by 45 degrees, drawn as an outline because stroke left no
    // brush.
    polygon(p, {{6, 15}, {15, 6}, {18, 9}, {9, 18}});
    p.drawLine(QPointF(13, 8), QPointF(16, 11));
    fill(p, tip);
    // The tip shares the edge from (6, 15) to (9, 18) with the shaft. It is painted later, so it
    // covers the inner half of that outline.
    polygon(p, {{6, 15}, {9, 18}, {4.5, 19.5}});
    stroke(p, c, 1.4);
    p.drawLine(QPointF(11, 20), QPointF(20, 20));
}

void enlarge(QPainter &p, const QColor &c, const QColor &accent)
{
    stroke(p, c, 1.6);
    // The small square and the dashed one share the corner (4, 20), so the picture seems to grow
    // up and to the right, the way the arrow points.
    p.drawRect(QRectF(4, 12, 8, 8));
    QPen dashed = line(accent, 1.4);
    // Dash lengths count in pen widths: 1.5 at a width of 1.4 is 2.1 units. The round caps
    // lengthen each dash to 3.5 and leave a gap of 0.7.
    dashed.setDashPattern({1.5, 1.5});
    p.setPen(dashed);
    p.drawRect(QRectF(4, 4, 16, 16));
    stroke(p, accent, 1.8);
    p.drawLine(QPointF(11, 13), QPointF(17, 7));
    p.drawLine(QPointF(13, 7), QPointF(17, 7));
    p.drawLine(QPointF(17, 7), QPointF(17, 11));
}

void floppy(QPainter &p, const QColor &c, const QColor &accent)
{
    stroke(p, c, 1.6);
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(17, 4);
    body.lineTo(20, 7);
    body.lineTo(20, 20);
    body.lineTo(4, 20);
    body.closeSubpath();
    p.drawPath(body);
    // Still drawn with the outline pen; its top edge lies on the top edge of the body.
    p.drawRect(QRectF(8, 4, 8, 5));
    fill(p, accent);
    p.drawRoundedRect(QRectF(7.5, 13, 9, 5), 1, 1);
}

void cropMarks(QPainter &p, const QColor &c, const QColor &accent)
{
    stroke(p, c, 1.8);
    // The two angles cross at (7, 7) and (17, 17). The accent one is drawn second and lies on top
    // at both crossings.
    p.drawPolyline(QPolygonF({{7, 3}, {7, 17}, {21, 17}}));
    stroke(p, accent, 1.8);
    p.drawPolyline(QPolygonF({{3, 7}, {17, 7}, {17, 21}}));
}

void iconSizes(QPainter &p, const QColor &c, const QColor &accent)
{
    stroke(p, c, 1.5);
    p.drawRoundedRect(QRectF(3, 3, 12, 12), 2, 2);
    p.drawRoundedRect(QRectF(17, 3, 5, 5), 1, 1);
    stroke(p, accent, 1.5);
    p.drawRoundedRect(QRectF(3, 17, 5, 5), 1, 1);
    p.drawRoundedRect(QRectF(11, 17, 4, 4), 1, 1);
    p.drawRoundedRect(QRectF(17, 10, 5, 5), 1, 1);
}

void eye(QPainter &p, const QColor &c, const QColor &pupil)
{
    stroke(p, c, 1.6);
    QPainterPath lid;
    lid.moveTo(2.5, 12);
    // A quadratic curve goes half way to its control point: with ends at y = 12 and the control at
    // y = 2 the lid rises to y = 7, and the lower one falls to 17.
    lid.quadTo(12, 2, 21.5, 12);
    lid.quadTo(12, 22, 2.5, 12);
    p.drawPath(lid);
    fill(p, pupil);
    p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
}

// Expects x0 < x1; the tip lies at x1 when right is set and at x0 otherwise, midway between y0 and
// y1. The fill stays set afterwards, and the two skip icons draw their bar with it.
void triangle(QPainter &p, const QColor &c, qreal x0, qreal x1, qreal y0, qreal y1, bool right)
{
    fill(p, c);
    if (right)
        polygon(p, {{x0, y0}, {x1, (y0 + y1) / 2}, {x0, y1}});
    else
        polygon(p, {{x1, y0}, {x0, (y0 + y1) / 2}, {x1, y1}});
}

void productMark(QPainter &p, bool lettering)
{
    // Drawn on a 24 grid: blue tile, white picture, and the format name on large sizes.
    QLinearGradient g(0, 0, 0, 24);
    // The gradient runs in grid units and is scaled with the tile, so its ends meet the top and
    // bottom at any size. fill takes a plain colour, hence the pen and brush set by hand below.
    g.setColorAt(0, kAccent.lighter(115));
    g.setColorAt(1, QColor(0x2a, 0x6f, 0xc0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    const QColor white(0xFF, 0xFF, 0xFF);
    // Without lettering the picture gets the middle of the tile to itself; with it, a smaller
    // picture moves up to leave the lower third for the text.
    if (!lettering) {
        picture(p, white, white, QRectF(5, 6, 14, 12));
        return;
    }
    picture(p, white, white, QRectF(6, 3.5, 12, 10));
    // Where this family is not installed Qt picks another, so the lettering depends on the fonts
    // of the machine that draws it.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The pixel size is in grid units too: 6 becomes 48 real pixels in the 192 px picture, where
    // one unit is 8 pixels.
    f.setPixelSize(6);
    p.setFont(f);
    p.setPen(white);
    p.drawText(QRectF(1, 14, 22, 7.5), Qt::AlignCenter, QStringLiteral("AVIF"));
}

// Style sheet pictures: fields of inputs on the dark ground.

void checkbox(QPainter &p, bool enabled, int state /* 0 off, 1 partial, 2 on */)
{
    p.setPen(QPen(enabled ? kFieldBorder : QColor(0x48, 0x48, 0x48), 1));
    p.setBrush(enabled ? kField : QColor(0x2E, 0x2E, 0x2E));
    // With a pen of 1 the edge from 0.5 to 12.5 covers whole pixels and fills the 13x13 picture
    // exactly. On whole coordinates it would blur over two pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
    const QColor mark = enabled ? kAccent : kDisabled;
    // A state other than 1 or 2 leaves the empty box.
    if (state == 2) {
        p.setPen(line(mark, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({{3.2, 6.6}, {5.5, 9}, {9.8, 3.8}}));
    } else if (state == 1) {
        fill(p, mark);
        p.drawRoundedRect(QRectF(3, 5.5, 7, 2), 0.8, 0.8);
    }
}

void radio(QPainter &p, bool enabled, bool checked)
{
    p.setPen(QPen(enabled ? kFieldBorder : QColor(0x48, 0x48, 0x48), 1));
    p.setBrush(enabled ? kField : QColor(0x2E, 0x2E, 0x2E));
    // The same half-pixel inset as the check box, for a 14x14 picture; the dot below is centred at
    // 7.
    p.drawEllipse(QRectF(0.5, 0.5, 13, 13));
    if (checked) {
        fill(p, enabled ? kAccent : kDisabled);
        p.drawEllipse(QPointF(7, 7), 3.2, 3.2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform plugin when it is built.
    // The offscreen plugin needs no display, and the value replaces one set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs a running QGuiApplication for its font database, and productMark draws
    // text.
    QGuiApplication app(argc, argv);
    // Without an argument the pictures go to the parent of the current folder, so the result then
    // depends on where the program is started.
    g_out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("..");

    // Title bar, 16 px in a 32 px button.
    icon("rx/icon/icon-menu", 16, [](QPainter &p) {
        stroke(p, kInk, 2);
        for (qreal y : {6.0, 12.0, 18.0})
            p.drawLine(QPointF(4, y), QPointF(20, y));
    });
    icon("rx/icon/icon-minus", 16, [](QPainter &p) { minus(p, kInk, {12, 12}, 8); });
    icon("rx/icon/icon-maximize", 16, [](QPainter &p) {
        stroke(p, kInk, 2);
        p.drawRect(QRectF(4, 4, 16, 16));
    });
    icon("rx/icon/icon-close", 16, [](QPainter &p) {
        stroke(p, kInk, 2);
        p.drawLine(QPointF(5, 5), QPointF(19, 19));
        p.drawLine(QPointF(19, 5), QPointF(5, 19));
    });

    // Tool buttons of the pages.
    icon("rx/icon/icon_add", 24, [](QPainter &p) {
        picture(p, kInk, kInk, QRectF(2.5, 4, 15, 13));
        fill(p, kAccent);
        // The disc is painted over the lower right corner of the picture, and the sign over the
        // disc, so the order of the calls matters.
        p.drawEllipse(QPointF(17.5, 17.5), 5.5, 5.5);
        plus(p, QColor(Qt::white), {17.5, 17.5}, 2.8);
    });
    // Returns a draw function holding its own copies of the two colours, so the normal and the
    // disabled icon share one design.
    const auto removeIcon = [](const QColor &c, const QColor &badge) {
        return [c, badge](QPainter &p) {
            picture(p, c, c, QRectF(2.5, 4, 15, 13));
            fill(p, badge);
            p.drawEllipse(QPointF(17.5, 17.5), 5.5, 5.5);
            minus(p, QColor(0x22, 0x22, 0x22), {17.5, 17.5}, 2.8);
        };
    };
    icon("rx/icon/icon_remove", 24, removeIcon(kInk, kInk));
    icon("rx/icon/icon_remove_disable", 24, removeIcon(kDisabled, kDisabled));
    icon("rx/icon/icon-rename", 24, [](QPainter &p) { pencil(p, kInk, kAccent); });
    icon("rx/icon/icon-rename-D", 24, [](QPainter &p) { pencil(p, kDisabled, kDisabled); });
    icon("rx/icon/icon_superRes", 24, [](QPainter &p) { enlarge(p, kInk, kAccent); });
    icon("rx/icon/icon_superResD", 24, [](QPainter &p) { enlarge(p, kDisabled, kDisabled); });
    icon("rx/icon/back", 16, [](QPainter &p) {
        stroke(p, kInk, 2.2);
        p.drawPolyline(QPolygonF({{15, 4}, {7, 12}, {15, 20}}));
    });
    icon("rx/icon/icon_saveas", 24, [](QPainter &p) { floppy(p, kInk, kAccent); });
    icon("rx/icon/icon_saveasD", 24, [](QPainter &p) { floppy(p, kDisabled, kDisabled); });
    icon("rx/icon/icon-pdf", 24, [](QPainter &p) {
        stroke(p, kInk, 1.6);
        QPainterPath page;
        page.moveTo(5, 2.5);
        page.lineTo(14, 2.5);
        page.lineTo(19, 7.5);
        page.lineTo(19, 21.5);
        page.lineTo(5, 21.5);
        page.closeSubpath();
        p.drawPath(page);
        // The fold uses the same two points, (14, 2.5) and (19, 7.5), at which the page outline
        // cuts its corner.
        p.drawPolyline(QPolygonF({{14, 2.5}, {14, 7.5}, {19, 7.5}}));
        fill(p, kError);
        p.drawRoundedRect(QRectF(2.5, 11, 14, 7), 1.5, 1.5);
        stroke(p, QColor(Qt::white), 1.2);
        // Three short bars take the place of letters, so this icon needs no font.
        for (qreal x : {5.5, 9.5, 13.5})
            p.drawLine(QPointF(x, 13), QPointF(x, 16));
    });
    icon("rx/icon/icon_crop", 24, [](QPainter &p) { cropMarks(p, kInk, kAccent); });
    icon("rx/icon/icon_cropD", 24, [](QPainter &p) { cropMarks(p, kDisabled, kDisabled); });
    icon("rx/icon/icon_iconmaker", 24, [](QPainter &p) { iconSizes(p, kInk, kAccent); });
    icon("rx/icon/icon_iconmaker_disbale", 24, [](QPainter &p) { iconSizes(p, kDisabled, kDisabled); });
    icon("rx/icon/icon_export", 32, [](QPainter &p) {
        stroke(p, kInk, 1.8);
        p.drawPolyline(QPolygonF({{3, 13}, {3, 21}, {21, 21}, {21, 13}}));
        stroke(p, kAccent, 2);
        p.drawLine(QPointF(12, 16), QPointF(12, 3));
        p.drawPolyline(QPolygonF({{7.5, 7.5}, {12, 3}, {16.5, 7.5}}));
    });

    // Zoom and compare buttons, 16 px in 24 px buttons.
    icon("rx/icon/icon_fitin", 16, [](QPainter &p) {
        stroke(p, kInk, 2);
        p.drawPolyline(QPolygonF({{3, 8}, {3, 3}, {8, 3}}));
        p.drawPolyline(QPolygonF({{16, 3}, {21, 3}, {21, 8}}));
        p.drawPolyline(QPolygonF({{21, 16}, {21, 21}, {16, 21}}));
        p.drawPolyline(QPolygonF({{8, 21}, {3, 21}, {3, 16}}));
        fill(p, kAccent);
        p.drawRect(QRectF(8, 8, 8, 8));
    });
    icon("rx/icon/icon_actual_size", 16, [](QPainter &p) {
        stroke(p, kInk, 2.2);
        // The digits are lines and the colon is two discs, which makes the icon independent of the
        // installed fonts.
        p.drawPolyline(QPolygonF({{4, 7}, {7, 5}, {7, 19}}));
        p.drawPolyline(QPolygonF({{14, 7}, {17, 5}, {17, 19}}));
        fill(p, kInk);
        p.drawEllipse(QPointF(11, 9), 1.3, 1.3);
        p.drawEllipse(QPointF(11, 16), 1.3, 1.3);
    });
    icon("rx/icon/icon_view", 16, [](QPainter &p) { eye(p, kInk, kInk); });
    icon("rx/icon/icon_viewN", 16, [](QPainter &p) { eye(p, kAccent, kAccent); });

    // Playback.
    icon("rx/icon/play24", 24, [](QPainter &p) { triangle(p, kInk, 7, 19, 4, 20, true); });
    icon("rx/icon/pause24", 24, [](QPainter &p) {
        fill(p, kInk);
        p.drawRoundedRect(QRectF(6, 4, 4, 16), 1, 1);
        p.drawRoundedRect(QRectF(14, 4, 4, 16), 1, 1);
    });
    icon("rx/icon/skip-forward24", 24, [](QPainter &p) {
        triangle(p, kInk, 4, 16, 4, 20, true);
        // Drawn with the fill that triangle left set.
        p.drawRoundedRect(QRectF(17, 4, 3, 16), 1, 1);
    });
    icon("rx/icon/skip-backwards24", 24, [](QPainter &p) {
        // The mirror image of the forward icon, each x becoming 24 - x: 4 to 16 turns into 8 to
        // 20, and the bar from 17 to 20 into 4 to 7.
        triangle(p, kInk, 8, 20, 4, 20, false);
        p.drawRoundedRect(QRectF(4, 4, 3, 16), 1, 1);
    });

    // Presets and stamps.
    icon("rx/icon/add-new", 16, [](QPainter &p) { plus(p, kInk, {12, 12}, 8); });
    icon("rx/icon/remove-new", 16, [](QPainter &p) { minus(p, kInk, {12, 12}, 8); });
    icon("rx/icon/remove-new-disable", 16, [](QPainter &p) { minus(p, kDisabled, {12, 12}, 8); });

    icon("rx/icon/icon_warning", 20, [](QPainter &p) {
        fill(p, kWarn);
        QPainterPath t;
        t.moveTo(12, 2.5);
        t.lineTo(22.5, 21);
        t.lineTo(1.5, 21);
        t.closeSubpath();
        // fill switched the pen off, so this must follow it. A pen of the same colour with round
        // joins rounds the corners of the triangle.
        p.setPen(QPen(kWarn, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(t);
        stroke(p, QColor(0x22, 0x22, 0x22), 2.2);
        p.drawLine(QPointF(12, 8.5), QPointF(12, 14.5));
        fill(p, QColor(0x22, 0x22, 0x22));
        p.drawEllipse(QPointF(12, 18), 1.3, 1.3);
    });

    // Collapsible sections: arrows and the on/off switch.
    sized("rx/icon/Icon_ret", 14, 18, [](QPainter &p) { triangle(p, kGrey, 4, 11, 4, 14, true); });
    sized("rx/icon/Icon_ex", 18, 14, [](QPainter &p) {
        fill(p, kGrey);
        polygon(p, {{4, 4}, {14, 4}, {9, 11}});
    });
    const auto toggle = [](bool on) {
        // on is captured by value because the parameter is gone by the time the returned function
        // is called.
        return [on](QPainter &p) {
            p.setPen(Qt::NoPen);
            p.setBrush(on ? kAccent : QColor(0x55, 0x55, 0x55));
            // A radius of 8 is half the height of 16, so both ends of the track are half circles.
            p.drawRoundedRect(QRectF(1, 1, 30, 16), 8, 8);
            p.setBrush(on ? QColor(Qt::white) : QColor(0xBB, 0xBB, 0xBB));
            // The knob sits at the centre of an end's half circle: 1 + 8 = 9 when off, 31 - 8 = 23
            // when on.
            p.drawEllipse(QPointF(on ? 23 : 9, 9), 6, 6);
        };
    };
    sized("rx/icon/check_on", 32, 18, toggle(true));
    sized("rx/icon/check_off", 32, 18, toggle(false));

    // Thumbnail placeholders; the grid never enlarges them.
    icon("rx/icon/icon_loading", 64, [](QPainter &p) {
        picture(p, QColor(0x60, 0x60, 0x60), QColor(0x50, 0x50, 0x50), QRectF(3, 4, 18, 16));
    });
    icon("rx/icon/icon_loading_error", 64, [](QPainter &p) {
        picture(p, QColor(0x60, 0x60, 0x60), QColor(0x50, 0x50, 0x50), QRectF(3, 4, 18, 16));
        fill(p, kError);
        p.drawEllipse(QPointF(18, 18), 4.5, 4.5);
        stroke(p, QColor(Qt::white), 1.6);
        p.drawLine(QPointF(16.2, 16.2), QPointF(19.8, 19.8));
        p.drawLine(QPointF(19.8, 16.2), QPointF(16.2, 19.8));
    });

    // Product icon: 192 px for the About box, 48 px for the title bar (shown at ratio 2).
    icon("rx/icon/icon_avif", 192, [](QPainter &p) { productMark(p, true); }, false);
    icon("rx/icon/icon_avif_24", 48, [](QPainter &p) { productMark(p, false); }, false);

    // Update dialog.
    icon("icons/update", 96, [](QPainter &p) {
        stroke(p, kAccent, 2);
        // Angles are in sixteenths of a degree, counted anticlockwise from three o'clock: from 40
        // over 280 to 320 degrees, which leaves a gap of 80 degrees on the right.
        p.drawArc(QRectF(3, 3, 18, 18), 40 * 16, 280 * 16);
        fill(p, kAccent);
        // The arrow head sits over the start of the arc, at about (18.9, 6.2).
        polygon(p, {{17.5, 2.5}, {20.8, 7.8}, {14.6, 8.2}});
        stroke(p, kInk, 2);
        p.drawLine(QPointF(12, 8), QPointF(12, 15.5));
        p.drawPolyline(QPolygonF({{9, 12.8}, {12, 15.8}, {15, 12.8}}));
    });

    // Style sheet pictures.
    const auto arrow = [](const QColor &c, char dir) {
        return [c, dir](QPainter &p) {
            fill(p, c);
            // A letter other than these four draws nothing and gives an empty picture.
            switch (dir) {
            case 'u': polygon(p, {{1.5, 7}, {8.5, 7}, {5, 3}}); break;
            case 'd': polygon(p, {{1.5, 3}, {8.5, 3}, {5, 7}}); break;
            case 'l': polygon(p, {{7, 1.5}, {7, 8.5}, {3, 5}}); break;
            case 'r': polygon(p, {{3, 1.5}, {3, 8.5}, {7, 5}}); break;
            }
        };
    };
    sized("qss/darkstyle/add_top", 10, 10, arrow(kInk, 'u'));
    sized("qss/darkstyle/add_bottom", 10, 10, arrow(kInk, 'd'));
    sized("qss/darkstyle/add_bottom_grey", 10, 10, arrow(QColor(0x80, 0x80, 0x80), 'd'));
    sized("qss/darkstyle/add_left", 10, 10, arrow(kInk, 'l'));
    sized("qss/darkstyle/add_right", 10, 10, arrow(kInk, 'r'));
    sized("qss/darkstyle/branch_close", 10, 10, arrow(kGrey, 'r'));
    sized("qss/darkstyle/branch_open", 10, 10, arrow(kGrey, 'd'));
    const auto chevron = [](bool next) {
        return [next](QPainter &p) {
            stroke(p, kInk, 1.8);
            // The two chevrons mirror each other about x = 8: 6 becomes 10 and 11 becomes 5.
            if (next)
                p.drawPolyline(QPolygonF({{6, 3}, {11, 8}, {6, 13}}));
            else
                p.drawPolyline(QPolygonF({{10, 3}, {5, 8}, {10, 13}}));
        };
    };
    sized("qss/darkstyle/calendar_nextmonth", 16, 16, chevron(true));
    sized("qss/darkstyle/calendar_prevmonth", 16, 16, chevron(false));
    sized("qss/darkstyle/checkbox_checked", 13, 13, [](QPainter &p) { checkbox(p, true, 2); });
    sized("qss/darkstyle/checkbox_checked_disable", 13, 13, [](QPainter &p) { checkbox(p, false, 2); });
    sized("qss/darkstyle/checkbox_parcial", 13, 13, [](QPainter &p) { checkbox(p, true, 1); });
    sized("qss/darkstyle/checkbox_parcial_disable", 13, 13, [](QPainter &p) { checkbox(p, false, 1); });
    sized("qss/darkstyle/checkbox_unchecked", 13, 13, [](QPainter &p) { checkbox(p, true, 0); });
    sized("qss/darkstyle/checkbox_unchecked_disable", 13, 13, [](QPainter &p) { checkbox(p, false, 0); });
    sized("qss/darkstyle/radiobutton_checked", 14, 14, [](QPainter &p) { radio(p, true, true); });
    sized("qss/darkstyle/radiobutton_checked_disable", 14, 14, [](QPainter &p) { radio(p, false, true); });
    sized("qss/darkstyle/radiobutton_unchecked", 14, 14, [](QPainter &p) { radio(p, true, false); });
    sized("qss/darkstyle/radiobutton_unchecked_disable", 14, 14, [](QPainter &p) { radio(p, false, false); });
    return 0;
}
