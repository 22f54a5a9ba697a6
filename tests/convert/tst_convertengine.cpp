/*
 * Runs the picture conversion engine and the free functions around it (part scaling, fitting, BGR
 * buffers) on small synthetic pictures, and compares sizes, chosen pixels or whole images. Most
 * tests take plainSettings(), switch on one feature, give the settings' address to an
 * IQConvertEngine and look at what convert() returns. The engine reads the settings through that
 * pointer, so a test may change them between two conversions, but they must outlive the engine.
 * Where a result is hard to state as numbers, a slower reference is worked out here: a font grown
 * step by step, a stamp painted whole, a picture scaled whole by Qt.
 */
#include <QColorSpace>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include "core/convert/IQBGRData.h"
#include "core/convert/IQAreaScaler.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQFitRules.h"
#include "tests/common/PlainSettings.h"
#include "tests/common/FailOnWarnings.h"

namespace {
using tqtest::plainSettings;

// Four distinct quadrants, so turns and flips can be told apart by the corners.
QImage quadrants(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    // The new image holds undefined pixels, and nothing clears it: the four rectangles have to
    // cover it between them. That is why the far ones are w - w / 2 wide and h - h / 2 high. With
    // w = 5 the columns split into 2 and 3, where twice w / 2 would leave one unpainted.
    QImage img(w, h, format);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
    p.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
    return img;
}

QImage filled(int w, int h, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage img(w, h, format);
    img.fill(color);
    return img;
}

bool fontsAvailable()
{
    // Text can only be measured and drawn with a font installed; the text tests that look at
    // glyphs ask here first and skip without one.
    return !QFontDatabase::families().isEmpty();
}

// The bounding box of the pixels that differ from the background colour.
QRect changedArea(const QImage &img, QRgb background)
{
    // A default QRect is null, and uniting with a null rectangle gives the other one, so the first
    // differing pixel sets the box. With no differing pixel the result stays QRect(), which tests
    // compare against to say that nothing was drawn. The comparison includes alpha, so the
    // background has to be given as opaque, the way qRgb() does.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}
// Random premultiplied pixels (or opaque ones), so any misplaced sample shows.
QImage noise(int w, int h, QImage::Format format, quint32 seed)
{
    // Rows are written as 32-bit QRgb values, so the format has to be one with that layout; the
    // tests pass RGB32 and ARGB32_Premultiplied. A fixed seed gives the same picture on each run,
    // so a failure can be repeated.
    QImage img(w, h, format);
    QRandomGenerator rng(seed);
    for (int y = 0; y < h; ++y) {
        QRgb *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Premultiplying keeps the colour channels at or below alpha, as the premultiplied
            // format demands. At alpha 255 it changes nothing, so the same line serves the opaque
            // form.
            const int a = format == QImage::Format_RGB32 ? 255 : rng.bounded(256);
            row[x] = qPremultiply(qRgba(rng.bounded(256), rng.bounded(256), rng.bounded(256), a));
        }
    }
    return img;
}

// A 640 x 480 stamp: a disc of red at 60 % opacity on nothing, in the given form (a palette
// with alpha is how such a PNG loads).
QImage discStamp(QImage::Format format)
{
    QImage img(640, 480, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    // 153 / 255 is 0.6. Antialiasing is left off, so the disc has no soft rim: a pixel is either
    // clear or at this one alpha, which lets two palette entries hold the whole stamp.
    p.setBrush(QColor(255, 0, 0, 153));
    p.drawEllipse(QPoint(320, 240), 160, 160);
    p.end();
    if (format == QImage::Format_Indexed8) {
        QImage indexed(img.size(), QImage::Format_Indexed8);
        indexed.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 153)});
        // Filled by hand so that the palette keeps exactly the two entries above, with their
        // alpha. The threshold 76 is half of 153, so disc pixels get index 1 and the rest index 0.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                indexed.setPixel(x, y, qAlpha(img.pixel(x, y)) > 76 ? 1 : 0);
        return indexed;
    }
    return img.convertToFormat(format);
}

// The stamp as the engine painted it before it cut the stamp to the picture: scaled whole,
// tinted on a copy, drawn whole.
QImage paintWholeStamp(const QImage &image, const IQConvertSettings &s)
{
    // Works as the reference for boundedStampPaintsAsWhole(). It borrows stampSource() and
    // elementPosition() from the engine, so a comparison with it covers scaling, tinting, turning
    // and cutting, but would not notice a mistake in those two. Size the stamp with care here: the
    // whole scaled image is allocated, however little of it shows.
    QImage out = image;
    const QImage source = IQConvertEngine::stampSource(s.stampImage);
    QImage scaled;
    if (s.stampScaleMode == StampScaleMode::ImageWidth)
        scaled = source.scaledToWidth(int(s.stampScalePercent / 100.0f * image.width()), Qt::SmoothTransformation);
    else if (s.stampScaleMode == StampScaleMode::ImageHeight)
        scaled = source.scaledToHeight(int(s.stampScalePercent / 100.0f * image.height()), Qt::SmoothTransformation);
    else
        scaled = source.scaled(QSize(int(source.width() * s.stampSelfPercent / 100.0f),
                                     int(source.height() * s.stampSelfPercent / 100.0f)),
                               Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Opacity is applied in two steps. Source mode first copies the scaled pixels over the clear
    // ones without blending; DestinationIn then multiplies them by the alpha of the fill. At
    // opacity 200 a pixel of alpha 255 ends at 200 and one of 102 at 80. The fill's black never
    // shows, as only its alpha counts in this mode.
    QImage tinted(scaled.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(Qt::transparent);
    QPainter tint(&tinted);
    tint.setCompositionMode(QPainter::CompositionMode_Source);
    tint.drawImage(0, 0, scaled);
    tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    tint.fillRect(tinted.rect(), QColor(0, 0, 0, s.stampOpacity));
    tint.end();
    const int sw = tinted.width(), sh = tinted.height();
    const QPoint at = IQConvertEngine::elementPosition(s.stampPosition, out.width(), out.height(), sw, sh, s.stampX,
                                                       s.stampY);
    // The pivot of the turn is the middle pixel in whole numbers, as QRect::center() gives it: a
    // stamp 32 wide at x = 0 turns about (0 + 32 - 1) / 2 = 15. A pivot at 16 would shift a turned
    // stamp and break the exact comparison.
    const int cx = (2 * at.x() + sw - 1) / 2, cy = (2 * at.y() + sh - 1) / 2;
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(cx, cy);
    p.rotate(s.stampAngle);
    p.translate(-cx, -cy);
    p.drawImage(QRect(at, tinted.size()), tinted, tinted.rect());
    return out;
}
} // namespace

// Qt Test runs these private slots as tests. A slot with a partner named _data runs once per row
// of it, and init() runs before each such run. A test whose slot is not declared here does not run
// at all.
class TstConvertEngine : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void outputSize_data();
    void outputSize();
    void convertMatchesOutputSize_data();
    void convertMatchesOutputSize();
    void turnsAndFlips_data();
    void turnsAndFlips();
    void nullInput();
    void border();
    void indexedInputIsPainted();
    void blankTextDrawsNothing();
    void textPosition_data();
    void textPosition();
    void autoTextSizeAsStepwiseGrowth_data();
    void autoTextSizeAsStepwiseGrowth();
    void stampOpacity_data();
    void stampOpacity();
    void stampPosition_data();
    void stampPosition();
    void stampFollowsEachImage();
    void stampKeepsPartialAlpha_data();
    void stampKeepsPartialAlpha();
    void smoothScaledPartMatchesWhole_data();
    void smoothScaledPartMatchesWhole();
    void boundedStampPaintsAsWhole_data();
    void boundedStampPaintsAsWhole();
    void thinStampScaledToItsVisiblePart();
    void resolution_data();
    void resolution();
    void fitScale_data();
    void fitScale();
    void fillScaleAndFitRatio();
    void fitToCanvasKeepsAlpha_data();
    void fitToCanvasKeepsAlpha();
    void bgrBuffers();
    void fillBGRData_data();
    void fillBGRData();
};

void TstConvertEngine::outputSize_data()
{
    // target is what targetSize() gives for the input as it stands, with no regard to the turn or
    // to enlargeSmall. output is the size the finished picture has, with both applied, so the two
    // columns differ wherever one of them matters.
    QTest::addColumn<QSize>("input");
    QTest::addColumn<ResizeMode::Mode>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<Rotation::Code>("rotation");
    QTest::addColumn<QSize>("target");
    QTest::addColumn<QSize>("output");

    QTest::newRow("width-800") << QSize(4000, 3000) << ResizeMode::ByWidth << 800 << 0 << 100 << false << Rotation::None
                               << QSize(800, 600) << QSize(800, 600);
    // The rule asks for 800 x 600, but with enlarging off a 400 x 300 picture keeps its size. The
    // next row is the same with enlarging on.
    QTest::newRow("small-stays") << QSize(400, 300) << ResizeMode::ByWidth << 800 << 0 << 100 << false << Rotation::None
                                 << QSize(800, 600) << QSize(400, 300);
    QTest::newRow("small-enlarged") << QSize(400, 300) << ResizeMode::ByWidth << 800 << 0 << 100 << true
                                    << Rotation::None << QSize(800, 600) << QSize(800, 600);
    // Width 1000 would make the height 600,000. The height is held to 65535 instead and the width
    // follows it: 100 * 65535 / 60000 = 109.2, so 109. Even that is an enlargement, so the output
    // stays at the input's size.
    QTest::newRow("tall-capped") << QSize(100, 60000) << ResizeMode::ByWidth << 1000 << 0 << 100 << false
                                 << Rotation::None << QSize(109, 65535) << QSize(100, 60000);
    QTest::newRow("height-300") << QSize(800, 600) << ResizeMode::ByHeight << 0 << 300 << 100 << false << Rotation::None
                                << QSize(400, 300) << QSize(400, 300);
    // Enlarging is off and the width still doubles: the picture is held back only when neither
    // side shrinks, and here the height goes from 500 to 100.
    QTest::newRow("free-one-side-shrinks") << QSize(500, 500) << ResizeMode::Free << 1000 << 100 << 100 << false
                                           << Rotation::None << QSize(1000, 100) << QSize(1000, 100);
    // Free mode needs both sides; a height of 0 leaves the size as it was, and so does a
    // percentage of 0 two rows down.
    QTest::newRow("free-needs-both") << QSize(500, 500) << ResizeMode::Free << 1000 << 0 << 100 << false
                                     << Rotation::None << QSize(500, 500) << QSize(500, 500);
    QTest::newRow("percent-33") << QSize(100, 100) << ResizeMode::ByPercentage << 0 << 0 << 33 << false
                                << Rotation::None << QSize(33, 33) << QSize(33, 33);
    QTest::newRow("percent-0") << QSize(100, 100) << ResizeMode::ByPercentage << 0 << 0 << 0 << false << Rotation::None
                               << QSize(100, 100) << QSize(100, 100);
    // A mode with no resize rule behind it has to leave the size alone, even with all three
    // numbers set. The turning rows below use Mode(9) in the same way, to see the turn by itself.
    QTest::newRow("unknown-mode") << QSize(100, 100) << ResizeMode::Mode(7) << 10 << 10 << 10 << true << Rotation::None
                                  << QSize(100, 100) << QSize(100, 100);
    QTest::newRow("right-swaps") << QSize(300, 200) << ResizeMode::Mode(9) << 0 << 0 << 100 << false << Rotation::Right
                                 << QSize(300, 200) << QSize(200, 300);
    // The turn comes before the resize. 300 x 200 turned left is 200 x 300, and width 150 then
    // gives 150 x 225. Resizing first would give 150 x 100 and, turned, 100 x 150.
    QTest::newRow("left+width-150") << QSize(300, 200) << ResizeMode::ByWidth << 150 << 0 << 100 << false
                                    << Rotation::Left << QSize(150, 100) << QSize(150, 225);
    QTest::newRow("half-turn-keeps") << QSize(300, 200) << ResizeMode::Mode(9) << 0 << 0 << 100 << false
                                     << Rotation::Half << QSize(300, 200) << QSize(300, 200);
    // Sides that would round to zero keep one pixel.
    QTest::newRow("percent-1-of-50") << QSize(50, 50) << ResizeMode::ByPercentage << 0 << 0 << 1 << false
                                     << Rotation::None << QSize(1, 1) << QSize(1, 1);
    // The short side would be 1 * 100 / 10000 = 0.01 here and 3 * 200 / 4000 = 0.15 in the next
    // row. A side of 0 would make a null image.
    QTest::newRow("thin-by-width") << QSize(10000, 1) << ResizeMode::ByWidth << 100 << 0 << 100 << false
                                   << Rotation::None << QSize(100, 1) << QSize(100, 1);
    QTest::newRow("thin-by-height") << QSize(3, 4000) << ResizeMode::ByHeight << 0 << 200 << 100 << false
                                    << Rotation::None << QSize(1, 200) << QSize(1, 200);
}

void TstConvertEngine::outputSize()
{
    QFETCH(QSize, input);
    QFETCH(ResizeMode::Mode, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, percent);
    QFETCH(bool, enlarge);
    QFETCH(Rotation::Code, rotation);
    QFETCH(QSize, target);
    QFETCH(QSize, output);
    IQConvertSettings s = plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = mode;
    s.resizeWidth = width;
    s.resizeHeight = height;
    s.resizePercentage = percent;
    s.enlargeSmall = enlarge;
    s.rotateEnabled = true;
    s.rotation = rotation;
    QCOMPARE(IQConvertEngine::targetSize(input.width(), input.height(), &s), target);
    QCOMPARE(IQConvertEngine::outputSize(input.width(), input.height(), &s), output);

    // With resizing off, the mode, sizes and percentage still set from the row must have no
    // effect. Only a quarter turn may change the size then, by swapping the sides.
    s.resizeEnabled = false;
    const bool quarter = rotation == Rotation::Left || rotation == Rotation::Right;
    QCOMPARE(IQConvertEngine::targetSize(input.width(), input.height(), &s), input);
    QCOMPARE(IQConvertEngine::outputSize(input.width(), input.height(), &s), quarter ? input.transposed() : input);
}

void TstConvertEngine::convertMatchesOutputSize_data()
{
    QTest::addColumn<QSize>("input");
    QTest::addColumn<int>("format");
    QTest::addColumn<Rotation::Code>("rotation");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<ResizeMode::Mode>("mode");
    QTest::addColumn<int>("value");

    // Odd sides that do not divide evenly are chosen on purpose: a prediction that rounds, or
    // turns and scales, in another order than convert() could be a pixel off. The last two rows go
    // down to where a side is held at one pixel.
    QTest::newRow("right+width-157") << QSize(301, 203) << int(QImage::Format_RGB32) << Rotation::Right << false
                                     << ResizeMode::ByWidth << 157;
    QTest::newRow("left+width-150") << QSize(300, 200) << int(QImage::Format_RGB32) << Rotation::Left << false
                                    << ResizeMode::ByWidth << 150;
    QTest::newRow("left+height-77+flip") << QSize(640, 480) << int(QImage::Format_ARGB32) << Rotation::Left << true
                                         << ResizeMode::ByHeight << 77;
    QTest::newRow("right+percent-37") << QSize(123, 77) << int(QImage::Format_ARGB32) << Rotation::Right << false
                                      << ResizeMode::ByPercentage << 37;
    QTest::newRow("half+percent-37") << QSize(123, 77) << int(QImage::Format_RGB888) << Rotation::Half << true
                                     << ResizeMode::ByPercentage << 37;
    QTest::newRow("right+percent-1") << QSize(50, 40) << int(QImage::Format_RGB32) << Rotation::Right << false
                                     << ResizeMode::ByPercentage << 1;
    QTest::newRow("none+width-1") << QSize(640, 3) << int(QImage::Format_RGB32) << Rotation::None << false
                                  << ResizeMode::ByWidth << 1;
}

void TstConvertEngine::convertMatchesOutputSize()
{
    QFETCH(QSize, input);
    QFETCH(int, format);
    QFETCH(Rotation::Code, rotation);
    QFETCH(bool, flipH);
    QFETCH(ResizeMode::Mode, mode);
    QFETCH(int, value);
    IQConvertSettings s = plainSettings();
    s.rotateEnabled = true;
    s.rotation = rotation;
    s.flipHorizontal = flipH;
    s.resizeEnabled = true;
    s.resizeMode = mode;
    // One number goes into all three fields; the row's mode decides which of them is read.
    s.resizeWidth = value;
    s.resizeHeight = value;
    s.resizePercentage = value;
    IQConvertEngine engine(&s);
    // An opaque picture, white to its edges: any resampling seam shows as a darker or clear rim.
    const QImage source = filled(input.width(), input.height(), Qt::white, QImage::Format(format));
    const QImage out = engine.convert(source);
    QVERIFY(!out.isNull());
    // outputSize() works from numbers alone, while convert() really turns and scales, so this ties
    // the two together. A change to the rounding in one needs the same change in the other.
    QCOMPARE(out.size(), IQConvertEngine::outputSize(input.width(), input.height(), &s));
    // An opaque format must not gain an alpha channel on the way, nor an ARGB32 picture lose its
    // own.
    QCOMPARE(out.hasAlphaChannel(), source.hasAlphaChannel());
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const QRgb px = out.pixel(x, y);
            // Colour may lose a few levels to rounding, but alpha must be exactly 255. pixel()
            // reports 255 for formats without alpha, so the same test serves all rows.
            if (qAlpha(px) != 255 || qRed(px) < 250 || qGreen(px) < 250 || qBlue(px) < 250)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(px, 8, 16)));
        }
    }
}

void TstConvertEngine::turnsAndFlips_data()
{
    // Expected colours at the result's corners: top-left, top-right, bottom-left, bottom-right.
    QTest::addColumn<Rotation::Code>("rotation");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QColor>>("corners");
    // Named for the quadrants of the unturned picture: r top-left, g top-right, b bottom-left, y
    // bottom-right.
    const QColor r(Qt::red), g(Qt::green), b(Qt::blue), y(Qt::yellow);
    QTest::newRow("none") << Rotation::None << false << false << QSize(300, 200) << QList<QColor>{r, g, b, y};
    // A right turn brings the left edge to the top.
    QTest::newRow("right") << Rotation::Right << false << false << QSize(200, 300) << QList<QColor>{b, r, y, g};
    // The turn is done first, then the flip: right gives b r over y g, and mirrored that is r b
    // over g y. The other order would give y g over b r, so this row pins the order down.
    QTest::newRow("right+flip-h") << Rotation::Right << true << false << QSize(200, 300) << QList<QColor>{r, b, g, y};
    QTest::newRow("left") << Rotation::Left << false << false << QSize(200, 300) << QList<QColor>{g, y, r, b};
    QTest::newRow("half") << Rotation::Half << false << false << QSize(300, 200) << QList<QColor>{y, b, g, r};
    QTest::newRow("flip-v") << Rotation::None << false << true << QSize(300, 200) << QList<QColor>{b, y, r, g};
    // Flipping both ways is the same as a half turn, so the corners are those of the row "half".
    QTest::newRow("flip-both") << Rotation::None << true << true << QSize(300, 200) << QList<QColor>{y, b, g, r};
    QTest::newRow("code-5-is-none") << Rotation::Code(5) << false << false << QSize(300, 200)
                                    << QList<QColor>{r, g, b, y};
}

void TstConvertEngine::turnsAndFlips()
{
    QFETCH(Rotation::Code, rotation);
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);
    QFETCH(QSize, size);
    QFETCH(QList<QColor>, corners);
    IQConvertSettings s = plainSettings();
    s.rotateEnabled = true;
    s.rotation = rotation;
    s.flipHorizontal = flipH;
    s.flipVertical = flipV;
    IQConvertEngine engine(&s);
    const QImage out = engine.convert(quadrants(300, 200));
    QCOMPARE(out.size(), size);
    // From here w and h are the last column and row, not the size, as pixel positions run from 0.
    const int w = out.width() - 1, h = out.height() - 1;
    QCOMPARE(out.pixelColor(0, 0), corners[0]);
    QCOMPARE(out.pixelColor(w, 0), corners[1]);
    QCOMPARE(out.pixelColor(0, h), corners[2]);
    QCOMPARE(out.pixelColor(w, h), corners[3]);

    // Switched off, the same codes leave the picture alone.
    s.rotateEnabled = false;
    // No new engine is made: it sees the change through its pointer to s. The row's flip flags are
    // still set, so this also shows that rotateEnabled governs the flips as well as the turn.
    QCOMPARE(engine.convert(quadrants(300, 200)), quadrants(300, 200));
}

void TstConvertEngine::nullInput()
{
    IQConvertSettings s;
    // A border width and a text are given, yet a null picture has to come back null, not as a
    // fresh canvas with something painted on it.
    s.borderWidth = 5;
    s.text = QStringLiteral("x");
    IQConvertEngine engine(&s);
    QVERIFY(engine.convert(QImage()).isNull());
}

void TstConvertEngine::border()
{
    IQConvertSettings s = plainSettings();
    s.borderEnabled = true;
    s.borderWidth = 10;
    s.borderColor = QColor(255, 0, 0);
    IQConvertEngine engine(&s);
    const QImage out = engine.convert(filled(100, 50, Qt::white));
    // The border is painted over the picture's own edge, not added around it, so the size stays
    // the same.
    QCOMPARE(out.size(), QSize(100, 50));
    // A bounding box cannot tell a ring from a filled picture: both give 100 x 50. The points
    // below therefore sample the ring, with 9 its last column on the left and 90 its first on the
    // right.
    QCOMPARE(changedArea(out, qRgb(255, 255, 255)), QRect(0, 0, 100, 50));
    for (const QPoint &p : {QPoint(0, 0), QPoint(9, 9), QPoint(99, 49), QPoint(50, 9), QPoint(90, 25)})
        QCOMPARE(out.pixelColor(p), QColor(Qt::red));
    // 10 pixels off each side leave 80 x 30. With red taken as the background, a box over that
    // whole area means that pixels other than red reach all four of its edges.
    QCOMPARE(changedArea(out.copy(10, 10, 80, 30), qRgb(255, 0, 0)), QRect(0, 0, 80, 30));
    QCOMPARE(out.pixelColor(10, 10), QColor(Qt::white));
    QCOMPARE(out.pixelColor(89, 39), QColor(Qt::white));

    // The colour's alpha is the border's opacity.
    s.borderColor = QColor(0, 0, 0, 128);
    const QRgb half = engine.convert(filled(100, 50, Qt::white)).pixel(2, 2);
    // Black at 128 of 255 over white leaves about 127. The wide range only has to tell it from a
    // border that is opaque or missing.
    QVERIFY(qRed(half) > 100 && qRed(half) < 155);

    // A ring wider than half the picture covers all of it.
    s.borderColor = QColor(Qt::blue);
    s.borderWidth = 40;
    // Blue is passed as the background here, so an empty box means that no pixel of another colour
    // is left. 40 from the top and 40 from the bottom overlap in a height of 50.
    QCOMPARE(changedArea(engine.convert(filled(100, 50, Qt::white)), qRgb(0, 0, 255)), QRect());

    s.borderEnabled = false;
    QCOMPARE(engine.convert(filled(100, 50, Qt::white)), filled(100, 50, Qt::white));
}

void TstConvertEngine::indexedInputIsPainted()
{
    // QPainter cannot paint on an Indexed8 image, so the engine has to convert it first; otherwise
    // the border would be missing from the result.
    QImage indexed = filled(40, 30, Qt::white).convertToFormat(QImage::Format_Indexed8);
    IQConvertSettings s = plainSettings();
    s.borderEnabled = true;
    s.borderWidth = 3;
    s.borderColor = QColor(Qt::black);
    IQConvertEngine engine(&s);
    const QImage out = engine.convert(indexed);
    QCOMPARE(out.size(), QSize(40, 30));
    QCOMPARE(out.pixelColor(1, 1), QColor(Qt::black));
    QCOMPARE(out.pixelColor(20, 15), QColor(Qt::white));
}

void TstConvertEngine::blankTextDrawsNothing()
{
    IQConvertSettings s = plainSettings();
    s.textEnabled = true;
    // Not an empty string, so a check for emptiness alone would let it through to the painter.
    // Tabs and line breaks have to count as blank too.
    s.text = QStringLiteral("  \n\t \n ");
    IQConvertEngine engine(&s);
    // Blank text drawn would leave no visible pixel; but the engine converts a picture it paints
    // on to a paintable format, so an indexed source shows whether it started painting at all.
    const QImage source = filled(200, 100, Qt::white).convertToFormat(QImage::Format_Indexed8);
    const QImage out = engine.convert(source);
    // Compared before the pixels, since a picture converted for painting would still look the same
    // white.
    QCOMPARE(out.format(), QImage::Format_Indexed8);
    QCOMPARE(out, source);
}

void TstConvertEngine::textPosition_data()
{
    QTest::addColumn<Position::Code>("position");
    QTest::addColumn<TextSizeMode::Mode>("sizeMode");
    QTest::addColumn<QRect>("region"); // where the drawn pixels must lie
    // Regions are roomy, 200 x 60 for letters 30 pixels high on a 400 x 200 picture, because the
    // glyphs and margins depend on the font installed. They still keep the corners apart.
    QTest::newRow("top-left") << Position::TopLeft << TextSizeMode::Fixed << QRect(0, 0, 200, 60);
    QTest::newRow("out-of-range-is-top-left") << Position::Code(9) << TextSizeMode::Fixed << QRect(0, 0, 200, 60);
    QTest::newRow("bottom-right") << Position::BottomRight << TextSizeMode::Fixed << QRect(200, 140, 200, 60);
    QTest::newRow("top-right") << Position::TopRight << TextSizeMode::Fixed << QRect(200, 0, 200, 60);
    QTest::newRow("bottom-left") << Position::BottomLeft << TextSizeMode::Fixed << QRect(0, 140, 200, 60);
    // The region begins at the textX and textY that the test sets, 150 and 80. The other rows set
    // them too and must ignore them.
    QTest::newRow("custom") << Position::Custom << TextSizeMode::Fixed << QRect(150, 80, 200, 60);
    QTest::newRow("auto-size-bottom-right") << Position::BottomRight << TextSizeMode::Automatic
                                            << QRect(200, 100, 200, 100);
}

void TstConvertEngine::textPosition()
{
    if (!fontsAvailable())
        QSKIP("no fonts on this machine");
    QFETCH(Position::Code, position);
    QFETCH(TextSizeMode::Mode, sizeMode);
    QFETCH(QRect, region);
    IQConvertSettings s = plainSettings();
    s.textEnabled = true;
    s.text = QStringLiteral("Hi");
    s.textPixelSize = 30;
    s.textSizeMode = sizeMode;
    s.textScale = 0.2;
    s.textPosition = position;
    s.textX = 150;
    s.textY = 80;
    s.textColor = QColor(Qt::black);
    IQConvertEngine engine(&s);
    const QImage out = engine.convert(filled(400, 200, Qt::white));
    const QRect drawn = changedArea(out, qRgb(255, 255, 255));
    // Checked before the region, so that text which was not drawn at all is reported as that and
    // not as misplaced.
    QVERIFY(!drawn.isEmpty());
    QVERIFY2(region.contains(drawn), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(drawn.x()).arg(drawn.y())
                                                    .arg(drawn.width()).arg(drawn.height())));
    // The scale of 0.2 asks for 80 of 400 pixels, but that is measured with the font's metrics.
    // The inked pixels can be narrower than the measured box, so 60 is enough here.
    if (sizeMode == TextSizeMode::Automatic) // grown until the text is at least a fifth of the image wide
        QVERIFY(drawn.width() >= 60);
}

void TstConvertEngine::autoTextSizeAsStepwiseGrowth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wanted");
    QTest::addColumn<int>("startPixels"); // -1: a font sized in points
    QTest::newRow("one letter on a photo") << QStringLiteral("T") << 600 << -1;
    QTest::newRow("two letters") << QStringLiteral("Ta") << 600 << -1;
    QTest::newRow("a word, pixel-sized") << QStringLiteral("Tarvelo AVIF") << 400 << 13;
    QTest::newRow("lines") << QStringLiteral("first line\nsecond, longer line") << 500 << 20;
    QTest::newRow("one step") << QStringLiteral("Hi") << 21 << 20;
    // Already wider than wanted at the starting size, so the loop takes no step and the font has
    // to come back unchanged; a wanted width of 0 in the next row does the same.
    QTest::newRow("wide already") << QStringLiteral("Hello") << 5 << 30;
    QTest::newRow("empty area width") << QStringLiteral("Hello") << 0 << 30;
}

// The size found equals the one reached by growing the font a step at a time.
void TstConvertEngine::autoTextSizeAsStepwiseGrowth()
{
    if (!fontsAvailable())
        QSKIP("no fonts on this machine");
    QFETCH(QString, text);
    QFETCH(int, wanted);
    QFETCH(int, startPixels);
    QFont start;
    if (startPixels > 0)
        start.setPixelSize(startPixels);
    else
        start.setPointSize(13);
    QImage canvas(800, 400, QImage::Format_RGB32);
    const QRect area = canvas.rect();
    // Width depends on these flags and on the area, as wrapping limits a line to 800 pixels. They
    // have to be the ones the engine measures with, or the two sizes drift apart.
    const int flags = Qt::TextWordWrap | Qt::TextDontClip;

    QPainter painter(&canvas);
    QFont expected = start;
    painter.setFont(expected);
    int width = painter.fontMetrics().boundingRect(area, flags, text).width();
    // The limit on steps ends the loop should the text stop getting wider before it reaches the
    // wanted width, as wrapped text can.
    for (int step = 0; width < wanted && step < 2000; ++step) {
        // A font sized in points reports a pixel size of -1, so its first step gives max(1, -1 +
        // 4) = 3 pixels, and growth goes on from there as 7, 11, 15. A start at 13 pixels goes 17,
        // 21, 25. The engine has to land on the same series, not merely on a size that is wide
        // enough.
        expected.setPixelSize(std::max(1, expected.pixelSize() + 4));
        painter.setFont(expected);
        width = painter.fontMetrics().boundingRect(area, flags, text).width();
    }

    IQConvertSettings s = plainSettings();
    IQConvertEngine engine(&s);
    QFont fitted = start;
    // The font is passed by reference and changed in place, so it starts as a copy of the same
    // font as the reference.
    engine.fitFontToWidth(&painter, area, wanted, text, fitted);
    QCOMPARE(fitted.pixelSize(), expected.pixelSize());
    // Setting a pixel size turns the point size into -1, so equality here shows that both fonts
    // ended up sized in the same unit.
    QCOMPARE(fitted.pointSize(), expected.pointSize());
    // The painter is left with the font found, for the drawing that follows.
    QCOMPARE(painter.font().pixelSize(), expected.pixelSize());
}

void TstConvertEngine::stampOpacity_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("minRed"); // the stamp is red on a white picture: green shows how much shows
    QTest::addColumn<int>("maxGreen");
    QTest::addColumn<int>("minGreen");
    QTest::newRow("full") << 255 << 255 << 0 << 0;
    // Half opaque red over white leaves green at about 127, so 110 to 140 leaves room for rounding
    // only. Red is 255 in both colours and stays so in all rows.
    QTest::newRow("half") << 128 << 255 << 140 << 110;
    QTest::newRow("zero") << 0 << 255 << 255 << 255;
    // Values outside 0 to 255 are not pulled to the nearest end: 300 draws nothing, just like -1
    // and 0.
    QTest::newRow("above-range") << 300 << 255 << 255 << 255;
    QTest::newRow("negative") << -1 << 255 << 255 << 255;
}

void TstConvertEngine::stampOpacity()
{
    QFETCH(int, opacity);
    QFETCH(int, minRed);
    QFETCH(int, maxGreen);
    QFETCH(int, minGreen);
    IQConvertSettings s = plainSettings();
    s.stampEnabled = true;
    s.stampImage = filled(20, 10, Qt::red, QImage::Format_ARGB32);
    s.stampScaleMode = StampScaleMode::OwnSize;
    s.stampSelfPercent = 100;
    s.stampOpacity = opacity;
    IQConvertEngine engine(&s);
    const QImage out = engine.convert(filled(100, 100, Qt::white));
    // The 20 x 10 stamp is painted at its own size in the top-left corner, where the plain
    // settings put it, so (5, 5) lies inside it and (50, 50) well outside.
    const QColor inside = out.pixelColor(5, 5);
    QVERIFY(inside.red() >= minRed);
    QVERIFY2(inside.green() <= maxGreen && inside.green() >= minGreen, qPrintable(QString::number(inside.green())));
    QCOMPARE(out.pixelColor(50, 50), QColor(Qt::white));
}

void TstConvertEngine::stampPosition_data()
{
    QTest::addColumn<Position::Code>("position");
    QTest::addColumn<QRect>("expected");
    // The 40 x 20 stamp at 20 % of a 100 wide picture becomes 20 x 10. The right and bottom
    // positions are therefore 100 - 20 = 80 and 100 - 10 = 90, and the centre (80 / 2, 90 / 2) =
    // (40, 45).
    QTest::newRow("top-left") << Position::TopLeft << QRect(0, 0, 20, 10);
    QTest::newRow("bottom-left") << Position::BottomLeft << QRect(0, 90, 20, 10);
    QTest::newRow("centre") << Position::Center << QRect(40, 45, 20, 10);
    QTest::newRow("top-right") << Position::TopRight << QRect(80, 0, 20, 10);
    QTest::newRow("bottom-right") << Position::BottomRight << QRect(80, 90, 20, 10);
    QTest::newRow("top-middle") << Position::TopCenter << QRect(40, 0, 20, 10);
    QTest::newRow("bottom-centre") << Position::BottomCenter << QRect(40, 90, 20, 10);
    QTest::newRow("custom") << Position::Custom << QRect(13, 17, 20, 10);
    // An unknown code falls back to the top-left corner, as it does for text, and not to stampX
    // and stampY.
    QTest::newRow("code-9") << Position::Code(9) << QRect(0, 0, 20, 10);
}

void TstConvertEngine::stampPosition()
{
    QFETCH(Position::Code, position);
    QFETCH(QRect, expected);
    IQConvertSettings s = plainSettings();
    s.stampEnabled = true;
    s.stampImage = filled(40, 20, Qt::black);
    s.stampScaleMode = StampScaleMode::ImageWidth;
    s.stampScalePercent = 20;
    s.stampPosition = position;
    s.stampX = 13;
    s.stampY = 17;
    IQConvertEngine engine(&s);
    const QImage out = engine.convert(filled(100, 100, Qt::white));
    QCOMPARE(changedArea(out, qRgb(255, 255, 255)), expected);
}

void TstConvertEngine::stampFollowsEachImage()
{
    IQConvertSettings s = plainSettings();
    s.stampEnabled = true;
    s.stampImage = filled(50, 50, Qt::black);
    s.stampScaleMode = StampScaleMode::ImageWidth;
    s.stampScalePercent = 10;
    s.stampPosition = Position::BottomRight;
    IQConvertEngine engine(&s);
    // 10 % of 400 is 40, so the stamp starts at 400 - 40 and 300 - 40. The next picture goes
    // through the same engine and has to get a stamp of 20: one kept from the first picture would
    // still be 40.
    QCOMPARE(changedArea(engine.convert(filled(400, 300, Qt::white)), qRgb(255, 255, 255)), QRect(360, 260, 40, 40));
    QCOMPARE(changedArea(engine.convert(filled(200, 100, Qt::white)), qRgb(255, 255, 255)), QRect(180, 80, 20, 20));

    // By height, and a scale that rounds to nothing draws nothing.
    s.stampScaleMode = StampScaleMode::ImageHeight;
    s.stampScalePercent = 50;
    // Half of the height 100 makes the square stamp 50 x 50. Taken from the width it would be 100,
    // so the mode change shows.
    QCOMPARE(changedArea(engine.convert(filled(200, 100, Qt::white)), qRgb(255, 255, 255)), QRect(150, 50, 50, 50));
    s.stampScalePercent = 0;
    QCOMPARE(changedArea(engine.convert(filled(200, 100, Qt::white)), qRgb(255, 255, 255)), QRect());
    // Not a known scale mode. The percentage goes back to 50 so that the blank result comes from
    // the mode, not from a scale of 0.
    s.stampScaleMode = 3;
    s.stampScalePercent = 50;
    QCOMPARE(changedArea(engine.convert(filled(200, 100, Qt::white)), qRgb(255, 255, 255)), QRect());
}

void TstConvertEngine::stampKeepsPartialAlpha_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("imageWidth");
    const struct { const char *name; QImage::Format format; } forms[] = {
        {"indexed", QImage::Format_Indexed8},
        {"argb", QImage::Format_ARGB32},
        {"premultiplied", QImage::Format_ARGB32_Premultiplied},
        {"rgba64", QImage::Format_RGBA64},
    };
    // Four forms, four percentages and three widths make 48 rows. They run from 80 pixels, where
    // the 640 wide stamp is shrunk, to 6000, where it is enlarged, so both directions of scaling
    // are checked for each form.
    for (const auto &form : forms)
        for (int percent : {10, 30, 60, 100})
            for (int width : {800, 1600, 6000})
                QTest::newRow(qPrintable(QStringLiteral("%1-%2%-w%3").arg(QLatin1String(form.name)).arg(percent).arg(width)))
                    << form.format << percent << width;
}

void TstConvertEngine::stampKeepsPartialAlpha()
{
    QFETCH(QImage::Format, format);
    QFETCH(int, percent);
    QFETCH(int, imageWidth);
    IQConvertSettings s = plainSettings();
    s.stampEnabled = true;
    s.stampImage = discStamp(format);
    s.stampScaleMode = StampScaleMode::ImageWidth;
    s.stampScalePercent = percent;
    IQConvertEngine engine(&s);
    // The picture ends just below the disc's centre, so a large stamp is cut off, which must
    // not change what shows.
    const int w = int(percent / 100.0f * imageWidth);
    // The scaled stamp's height, from its 640 x 480 shape. For 30 % of 800 the stamp is 240 x 180,
    // the picture gets 180 / 2 + 8 = 98 rows, and the disc's centre (120, 90) lies 8 rows above
    // the cut.
    const int h = qRound(w * 480.0 / 640);
    const QImage out = engine.convert(filled(imageWidth, h / 2 + 8, Qt::white));
    const QPoint centre(w / 2, h / 2);
    // 60 % red over white, exactly: (255, 102, 102), within a step of rounding.
    const QColor c = out.pixelColor(centre);
    QVERIFY2(c.red() == 255 && qAbs(c.green() - 102) <= 1 && qAbs(c.blue() - 102) <= 1,
             qPrintable(QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue())));
    // Where the stamp is transparent the picture shows.
    QCOMPARE(out.pixelColor(2, 2), QColor(Qt::white));
}

void TstConvertEngine::smoothScaledPartMatchesWhole_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("part");
    QTest::addColumn<bool>("opaque");
    // The named rows pair growing and shrinking on the two axes, with parts at an edge, in the
    // middle and down to a single pixel, as scaling up and scaling down may go through different
    // code.
    QTest::newRow("up-both") << QSize(7, 5) << QSize(61, 47) << QRect(13, 9, 30, 20) << false;
    QTest::newRow("down-both") << QSize(211, 157) << QSize(37, 29) << QRect(5, 3, 20, 21) << false;
    QTest::newRow("up-x-down-y") << QSize(9, 200) << QSize(41, 33) << QRect(0, 10, 41, 23) << false;
    QTest::newRow("down-x-up-y") << QSize(300, 6) << QSize(47, 53) << QRect(20, 0, 27, 53) << false;
    QTest::newRow("thin-tall") << QSize(1, 200) << QSize(40, 8000) << QRect(0, 3100, 40, 300) << false;
    QTest::newRow("wide-flat") << QSize(500, 2) << QSize(10000, 40) << QRect(9700, 0, 300, 40) << false;
    QTest::newRow("last-rows") << QSize(13, 170) << QSize(29, 61) << QRect(0, 50, 29, 11) << false;
    QTest::newRow("first-pixel") << QSize(70, 90) << QSize(71, 11) << QRect(0, 0, 1, 1) << false;
    QTest::newRow("same-size") << QSize(33, 21) << QSize(33, 21) << QRect(4, 4, 10, 10) << false;
    QTest::newRow("odd-ratio") << QSize(37, 53) << QSize(101, 17) << QRect(50, 2, 51, 15) << false;
    QTest::newRow("opaque-down") << QSize(120, 80) << QSize(31, 77) << QRect(3, 40, 25, 37) << true;
    // The part starts at 40 in a size of 50 and asks for 30, so it runs past the edge. Only the 10
    // x 10 that exist may come back.
    QTest::newRow("beyond-the-edge") << QSize(20, 20) << QSize(50, 50) << QRect(40, 40, 30, 30) << false;
    // The fixed seed keeps the rows the same on each run, so a failing "random-17" can be run
    // again by name.
    QRandomGenerator rng(5);
    for (int i = 0; i < 40; ++i) {
        const QSize source(1 + rng.bounded(120), 1 + rng.bounded(120));
        const QSize size(1 + rng.bounded(240), 1 + rng.bounded(240));
        // A part starts inside the scaled size but may reach past its edge, as its own size is
        // drawn separately. Every fifth row, 8 of the 40, uses opaque noise.
        const QRect part(rng.bounded(size.width()), rng.bounded(size.height()), 1 + rng.bounded(size.width()),
                         1 + rng.bounded(size.height()));
        QTest::newRow(qPrintable(QStringLiteral("random-%1").arg(i))) << source << size << part << (i % 5 == 0);
    }
}

void TstConvertEngine::smoothScaledPartMatchesWhole()
{
    QFETCH(QSize, source);
    QFETCH(QSize, size);
    QFETCH(QRect, part);
    QFETCH(bool, opaque);
    const QImage image = noise(source.width(), source.height(),
                               opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, 7);
    // Qt's scaling of the whole picture is the reference. The comparison below is exact, so
    // smoothScaledPart() has to follow that scaler's arithmetic to the last bit; a result that
    // merely looks the same fails.
    const QImage whole = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage cut = smoothScaledPart(image, size, part);
    // The part as clipped to the scaled picture. The size is compared first, so a wrong clip is
    // not reported as wrong pixels.
    const QRect inside = part & whole.rect();
    QCOMPARE(cut.size(), inside.size());
    QCOMPARE(cut.format(), image.format());
    QCOMPARE(cut, whole.copy(inside));
}

void TstConvertEngine::boundedStampPaintsAsWhole_data()
{
    QTest::addColumn<QSize>("stamp");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("angle");
    // The picture is 320 x 240, so 10 % makes this stamp 32 x 4800 and most of it falls outside.
    // Such thin shapes make the engine cut, while the whole stamp is still small enough for the
    // reference to build.
    QTest::newRow("tall-top-left") << QSize(2, 300) << int(StampScaleMode::ImageWidth) << 10 << int(Position::TopLeft)
                                   << 0;
    QTest::newRow("tall-bottom-right") << QSize(3, 310) << int(StampScaleMode::ImageWidth) << 20
                                       << int(Position::BottomRight) << 0;
    QTest::newRow("tall-centre-turned") << QSize(2, 250) << int(StampScaleMode::ImageWidth) << 15
                                        << int(Position::Center) << 30;
    QTest::newRow("tall-custom-quarter") << QSize(4, 401) << int(StampScaleMode::ImageWidth) << 25
                                         << int(Position::Custom) << 90;
    // The same across: 30 % of 240 makes the stamp 72 high and 500 * 72 / 3 = 12000 wide.
    QTest::newRow("wide-bottom-centre") << QSize(500, 3) << int(StampScaleMode::ImageHeight) << 30
                                        << int(Position::BottomCenter) << 0;
    QTest::newRow("wide-top-right-turned") << QSize(411, 2) << int(StampScaleMode::ImageHeight) << 20
                                           << int(Position::TopRight) << 200;
    // 60 % of its own size is 540 x 420, larger than the picture on both sides, so a cut is needed
    // all round and not along one axis only.
    QTest::newRow("own-size-larger") << QSize(900, 700) << int(StampScaleMode::OwnSize) << 60
                                     << int(Position::Center) << 10;
    // A turned stamp shows a slanted strip of itself, so the part to keep depends on the angle.
    // These go round the circle and include 1, 181 and 271 degrees, just off the axes, where a
    // strip cut too narrowly would show.
    for (int angle : {1, 17, 45, 60, 135, 181, 271, 333})
        QTest::newRow(qPrintable(QStringLiteral("tall-centre-%1deg").arg(angle)))
            << QSize(3, 280) << int(StampScaleMode::ImageWidth) << 12 << int(Position::Center) << angle;
    // 160 x 120 turned by 45 degrees spans about 198 pixels each way and fits, so this row takes
    // the case with nothing to cut.
    QTest::newRow("fits-whole") << QSize(40, 30) << int(StampScaleMode::ImageWidth) << 50 << int(Position::Center)
                                << 45;
}

void TstConvertEngine::boundedStampPaintsAsWhole()
{
    QFETCH(QSize, stamp);
    QFETCH(int, mode);
    QFETCH(int, percent);
    QFETCH(int, position);
    QFETCH(int, angle);
    IQConvertSettings s = plainSettings();
    s.stampEnabled = true;
    // noise() writes premultiplied values, so the stamp is made in that format and converted.
    // Asking it for ARGB32 directly would label those values as straight colour.
    s.stampImage = noise(stamp.width(), stamp.height(), QImage::Format_ARGB32_Premultiplied, 11)
                       .convertToFormat(QImage::Format_ARGB32);
    s.stampScaleMode = mode;
    // The same percentage goes into both fields, since the row's mode decides whether the
    // picture's size or the stamp's own is scaled.
    s.stampScalePercent = percent;
    s.stampSelfPercent = percent;
    s.stampPosition = position;
    s.stampAngle = angle;
    s.stampX = 37;
    s.stampY = 23;
    s.stampOpacity = 200;
    IQConvertEngine engine(&s);
    const QImage picture = quadrants(320, 240);
    // An exact match on four-coloured ground: a stamp cut a row short, or turned about another
    // point, changes some pixel.
    QCOMPARE(engine.convert(picture), paintWholeStamp(picture, s));
}

void TstConvertEngine::thinStampScaledToItsVisiblePart()
{
    // 1 x 2000 at a tenth of 4000 wide is 400 x 800,000: 1.3 GB if scaled whole.
    IQConvertSettings s = plainSettings();
    s.stampEnabled = true;
    s.stampImage = filled(1, 2000, QColor(0, 0, 255, 128), QImage::Format_ARGB32);
    s.stampScaleMode = StampScaleMode::ImageWidth;
    s.stampScalePercent = 10;
    IQConvertEngine engine(&s);
    // Only the size is computed here, in the stamp's full proportions; it has to stay the full
    // one, because position and turning are worked out from it and not from the part that gets
    // scaled.
    QCOMPARE(engine.scaledStampSize(4000, 300, s.stampImage.size()), QSize(400, 800000));
    const QImage out = engine.convert(filled(4000, 300, Qt::white));
    QCOMPARE(changedArea(out, qRgb(255, 255, 255)), QRect(0, 0, 400, 300));
    const QColor c = out.pixelColor(200, 150);
    // Blue at alpha 128 over white leaves red and green at 255 - 128 = 127. The sample is in the
    // middle of what shows, away from any cut edge.
    QVERIFY2(qAbs(c.red() - 127) <= 1 && qAbs(c.green() - 127) <= 1 && c.blue() == 255,
             qPrintable(QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue())));

    // Too large for any image: nothing is painted.
    s.stampImage = filled(1, 60000, Qt::blue);
    s.stampScalePercent = 100;
    // 60,000 rows at 40,000 times the width would be 2,400,000,000 rows, more than an int holds,
    // so the product has to be checked in a wider type. The invalid QSize() is the answer for a
    // stamp that cannot be made.
    QCOMPARE(engine.scaledStampSize(40000, 10, s.stampImage.size()), QSize());
}

void TstConvertEngine::resolution_data()
{
    QTest::addColumn<bool>("resize");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("dpm");
    QTest::newRow("off") << false << 96 << 1000;
    // Dots per metre are dots per inch / 0.0254, cut and not rounded: 96 gives 3779.5 and so 3779,
    // 72 gives 2834.6 and so 2834.
    QTest::newRow("96") << true << 96 << 3779;
    QTest::newRow("72") << true << 72 << 2834;
    QTest::newRow("300") << true << 300 << 11811;
    QTest::newRow("0-keeps") << true << 0 << 1000;
}

void TstConvertEngine::resolution()
{
    QFETCH(bool, resize);
    QFETCH(int, dpi);
    QFETCH(int, dpm);
    IQConvertSettings s = plainSettings();
    s.resizeEnabled = resize;
    s.resizeDpi = dpi;
    IQConvertEngine engine(&s);
    QImage source = filled(10, 10, Qt::white);
    // A value that none of the tested resolutions converts to, so a kept resolution can be told
    // from a newly set one.
    source.setDotsPerMeterX(1000);
    source.setDotsPerMeterY(1000);
    const QImage out = engine.convert(source);
    QCOMPARE(out.dotsPerMeterX(), dpm);
    QCOMPARE(out.dotsPerMeterY(), dpm);
}

void TstConvertEngine::fitScale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("result");
    // A box side of 65535 leaves the height practically free, so the width decides: 800 / 4000 =
    // 0.2 makes 3000 into 600.
    QTest::newRow("by-width") << QSize(4000, 3000) << QSize(800, 65535) << QSize(800, 600);
    QTest::newRow("half-up") << QSize(3, 3) << QSize(5, 65535) << QSize(5, 5);
    QTest::newRow("grows") << QSize(400, 300) << QSize(800, 65535) << QSize(800, 600);
    // A zero side has no ratio to scale by; the size has to come back as it was, without a
    // division by zero.
    QTest::newRow("zero-side") << QSize(0, 300) << QSize(800, 600) << QSize(0, 300);
}

void TstConvertEngine::fitScale()
{
    QFETCH(QSize, size);
    QFETCH(QSize, box);
    QFETCH(QSize, result);
    // The sides are changed in place. The call needs its leading ::, because this slot has the
    // same name and hides the free function.
    int w = size.width(), h = size.height();
    ::fitScale(w, h, box.width(), box.height());
    QCOMPARE(QSize(w, h), result);
}

void TstConvertEngine::fillScaleAndFitRatio()
{
    // The three calls build on each other, as w and h are changed in place. 100 x 50 fills 200 x
    // 200 only if enlarged, so the first call returns 1 and changes nothing. The second takes the
    // larger ratio, 200 / 50 = 4, and gives 400 x 200. The third shrinks that by the larger of
    // 0.25 and 0.05, back to 100 x 50.
    int w = 100, h = 50;
    QCOMPARE(fillScale(w, h, 200, 200, false), 1.0);
    QCOMPARE(QSize(w, h), QSize(100, 50));
    QCOMPARE(fillScale(w, h, 200, 200, true), 4.0);
    QCOMPARE(QSize(w, h), QSize(400, 200));
    QCOMPARE(fillScale(w, h, 100, 10, false), 0.25);
    QCOMPARE(QSize(w, h), QSize(100, 50));

    double ow = 0, oh = 0;
    // The returned ratio is 0.001 below the exact 100 / 400, but the two sides come from the exact
    // one: 400 * 0.25 is 100, where 0.249 would give 99.6.
    QCOMPARE(fitRatio(QSize(400, 200), QRect(0, 0, 100, 100), &ow, &oh), 0.25 - 0.001);
    QCOMPARE(ow, 100.0);
    QCOMPARE(oh, 50.0);
    // A picture smaller than the area is not enlarged, and then the 0.001 is not taken off either.
    // Either way a caller may pass null for a side it does not need.
    QCOMPARE(fitRatio(QSize(40, 20), QRect(0, 0, 100, 100), &ow, nullptr), 1.0);
    QCOMPARE(ow, 40.0);
}

void TstConvertEngine::fitToCanvasKeepsAlpha_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("canvas");
    const QSize half(320, 240), canvas(640, 480);
    for (int alpha : {64, 128, 192})
        QTest::newRow(qPrintable(QStringLiteral("rgba64-alpha-%1").arg(alpha))) << QImage::Format_RGBA64 << alpha << half
                                                                              << canvas;
    QTest::newRow("rgba64-shrunk") << QImage::Format_RGBA64 << 128 << QSize(1280, 960) << canvas;
    // 320 x 120 becomes 640 x 240, which leaves 120 black rows above and below. The next row goes
    // the other way: ten times as wide it would be 40,000 high, far past the canvas.
    QTest::newRow("rgba64-letterboxed") << QImage::Format_RGBA64 << 128 << QSize(320, 120) << canvas;
    QTest::newRow("rgba64-tall-cut") << QImage::Format_RGBA64 << 128 << QSize(64, 4000) << canvas;
    QTest::newRow("rgba64-premultiplied") << QImage::Format_RGBA64_Premultiplied << 128 << half << canvas;
    QTest::newRow("rgba16f") << QImage::Format_RGBA16FPx4 << 128 << half << canvas;
    QTest::newRow("rgba16f-shrunk") << QImage::Format_RGBA16FPx4 << 128 << QSize(1280, 960) << canvas;
    QTest::newRow("rgba32f-shrunk") << QImage::Format_RGBA32FPx4 << 128 << QSize(1280, 960) << canvas;
    QTest::newRow("rgba8888") << QImage::Format_RGBA8888 << 128 << half << canvas;
    QTest::newRow("argb32") << QImage::Format_ARGB32 << 128 << half << canvas;
    QTest::newRow("argb32-premultiplied") << QImage::Format_ARGB32_Premultiplied << 128 << half << canvas;
}

void TstConvertEngine::fitToCanvasKeepsAlpha()
{
    // A frame of another size than the animation's first keeps its alpha and its colour, in
    // every form: the canvas holds what the frame says, scaled, centred on opaque black.
    QFETCH(QImage::Format, format);
    QFETCH(int, alpha);
    QFETCH(QSize, source);
    QFETCH(QSize, canvas);
    const QColor colour(200, 100, 50, alpha);
    QImage frame = filled(source.width(), source.height(), colour, format);
    frame.setColorSpace(QColorSpace(QColorSpace::DisplayP3));
    const QImage fitted = fitToCanvas(frame, canvas);
    QCOMPARE(fitted.size(), canvas);
    // Its pixels stay in the frame's space, and say so.
    QCOMPARE(fitted.colorSpace(), frame.colorSpace());
    const QColor centre = fitted.pixelColor(canvas.width() / 2, canvas.height() / 2);
    // The canvas is opaque black, so a frame blended onto it would end at alpha 255. Keeping the
    // frame's own alpha means that its pixels replace the black.
    QVERIFY2(qAbs(centre.alpha() - alpha) <= 1, qPrintable(QString::number(centre.alpha())));
    // Straight colour from premultiplied 8-bit values is off by up to 255 / alpha / 2.
    const int slack = 1 + 255 / alpha / 2 + 1;
    // In whole numbers the slack comes to 3 at alpha 64 and to 2 at 128 and 192.
    QVERIFY2(qAbs(centre.red() - 200) <= slack && qAbs(centre.green() - 100) <= slack && qAbs(centre.blue() - 50) <= slack,
             qPrintable(centre.name(QColor::HexArgb)));
    // The frame's height once it is as wide as the canvas, multiplied in 64 bits and held to the
    // canvas. Only the letterboxed row, at 240 of 480, gets to the check for black in the top row;
    // the others fill the height.
    const int scaledHeight = int(qMin<qint64>(canvas.height(), qint64(source.height()) * canvas.width() / source.width()));
    if (scaledHeight < canvas.height() - 2)
        QCOMPARE(fitted.pixelColor(canvas.width() / 2, 0), QColor(Qt::black));
}

void TstConvertEngine::bgrBuffers()
{
    std::unique_ptr<IQBGRData> bgr(IQBGRData::create(5, 2));
    QVERIFY(bgr->data);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 3 bytes are 15, so 16. Below, 1, 2 and
    // 3 pixels go from 3, 6 and 9 bytes to 4, 8 and 12, while 4 pixels need 12 and get no padding.
    QCOMPARE(bgr->bytesPerLine, 16);
    QCOMPARE(bgr->width, 5);
    QCOMPARE(bgr->height, 2);
    for (const auto &[w, stride] : {std::pair{1, 4}, {2, 8}, {3, 12}, {4, 12}}) {
        std::unique_ptr<IQBGRData> b(IQBGRData::create(w, 1));
        QCOMPARE(b->bytesPerLine, stride);
    }

    std::unique_ptr<IQBGRAData> bgra(IQBGRAData::create(5, 2));
    QCOMPARE(bgra->bytesPerLine, 20);
    // Two rows of 20 bytes, so 40 in all. The values rise by 3 and stay below 256, so no two bytes
    // are alike and a copy that is shifted or short shows.
    for (int i = 0; i < 40; ++i)
        bgra->data[i] = uchar(i * 3);
    std::unique_ptr<IQBGRData> copy(bgra->clone());
    // The clone is held through the base type, so the cast shows that clone() kept the four-byte
    // kind. Read as three-byte pixels, the same buffer would come out wrong.
    QVERIFY(dynamic_cast<IQBGRAData *>(copy.get()));
    QVERIFY(copy->data != bgra->data);
    QCOMPARE(QByteArray(reinterpret_cast<char *>(copy->data), 40),
             QByteArray(reinterpret_cast<char *>(bgra->data), 40));
    // The original goes first and the copy is read afterwards, so the copy must own its bytes. A
    // shared buffer would be gone by then.
    bgra.reset();
    QCOMPARE(copy->data[39], uchar(39 * 3));

    // An object without a buffer is a valid state: cloning it and creating one of size 0 both have
    // to give null data.
    IQBGRData empty;
    QVERIFY(!empty.data);
    std::unique_ptr<IQBGRData> emptyClone(empty.clone());
    QVERIFY(!emptyClone->data);
    std::unique_ptr<IQBGRData> none(IQBGRData::create(0, 0));
    QVERIFY(!none->data);
}

void TstConvertEngine::fillBGRData_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("copies");
    QTest::newRow("rgb32") << int(QImage::Format_RGB32) << true;
    QTest::newRow("argb32") << int(QImage::Format_ARGB32) << true;
    QTest::newRow("rgb888") << int(QImage::Format_RGB888) << true;
    QTest::newRow("bgr888") << int(QImage::Format_BGR888) << true;
    QTest::newRow("rgba8888-ignored") << int(QImage::Format_RGBA8888) << false;
}

void TstConvertEngine::fillBGRData()
{
    QFETCH(int, format);
    QFETCH(bool, copies);
    QImage img(3, 2, QImage::Format_RGB32);
    // The channels never share a value within a pixel, so swapped bytes show: at (2, 1) red is 21,
    // green 22 and blue 33.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, qRgb(10 * x + 1, 20 * y + 2, 30 + x + y));
    img = img.convertToFormat(QImage::Format(format));
    std::unique_ptr<IQBGRData> buffer(IQBGRData::create(3, 2));
    // 0xee is 238, far above any channel value used here, so a byte still holding it was not
    // written.
    std::memset(buffer->data, 0xee, size_t(buffer->bytesPerLine) * 2);
    ::fillBGRData(img, buffer.get());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Rows are stepped by bytesPerLine, which is 12 here for 9 bytes of pixels. Within a
            // pixel the order is blue, green, red.
            const uchar *px = buffer->data + y * buffer->bytesPerLine + 3 * x;
            if (copies) {
                QCOMPARE(int(px[0]), 30 + x + y);
                QCOMPARE(int(px[1]), 20 * y + 2);
                QCOMPARE(int(px[2]), 10 * x + 1);
            } else {
                // An unsupported format has to leave the buffer as it was; it is neither converted
                // nor cleared.
                QCOMPARE(int(px[0]), 0xee);
            }
        }
    }
    // A buffer smaller than the picture gets only what fits: its one pixel, not its row padding.
    std::unique_ptr<IQBGRData> small(IQBGRData::create(1, 1));
    std::memset(small->data, 0xee, size_t(small->bytesPerLine));
    ::fillBGRData(img, small.get());
    // The first pixel is blue 30 (0x1e), green 2, red 1. The fourth byte is padding and must keep
    // its filler, which also shows that the picture's wider row was not copied whole.
    const QByteArray expected = copies ? QByteArray("\x1e\x02\x01\xee", 4) : QByteArray(4, '\xee');
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(small->data), 4), expected);
}

QTEST_MAIN(TstConvertEngine)
#include "tst_convertengine.moc"
