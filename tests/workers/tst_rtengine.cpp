// The live preview: equal to the batch conversion for the same settings, geometry recomputed only
// for geometry changes, decorations repainted on the cached geometry without piling up.
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQImageBuffer.h"
#include "core/convert/IQPreviewStage.h"
#include "core/convert/IQRTConvertEngine.h"
#include "core/IQSimd.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/FailingAllocation.h"
#include "tests/common/WideGamut.h"

#include <QColorSpace>
#include <QRegularExpression>
#include <QLoggingCategory>
#include <QPainter>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTransform>

#include <limits>

// The turn and premultiply paths of every x86-64 build, whatever its compiler: without them the
// results are the same, only slower, so nothing below would notice.
#if (defined(__x86_64__) || defined(_M_X64)) && !defined(TQ_SSE2)
#error "the SSE2 paths are left out of an x86-64 build"
#endif

namespace {

// Four coloured quadrants, so turns and flips show.
QImage quadrants(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, w / 2, h / 2, qRgb(255, 0, 0));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, qRgb(0, 255, 0));
    p.fillRect(0, h / 2, w / 2, h - h / 2, qRgb(0, 0, 255));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, qRgb(255, 255, 0));
    p.end();
    return image;
}

QImage comparable(const QImage &image)
{
    QImage c = image.convertToFormat(QImage::Format_ARGB32);
    c.setDotsPerMeterX(0);
    c.setDotsPerMeterY(0);
    return c;
}

// Pixels that differ between two images of the same size.
QRect differingPixels(const QImage &a, const QImage &b)
{
    QRect r;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j))
                r |= QRect(i, j, 1, 1);
    return r;
}


// Every pixel different, with a colour table, text and a resolution, in the given format.
QImage patterned(int w, int h, QImage::Format format)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 11 % 256, (x * y) % 256, (x + y) % 2 ? 255 : 90));
    image = format == QImage::Format_Indexed8 || format == QImage::Format_Mono
        ? image.convertToFormat(format, Qt::ThresholdDither)
        : image.convertToFormat(format);
    image.setDotsPerMeterX(2000);
    image.setDotsPerMeterY(3000);
    image.setText(QStringLiteral("Comment"), QStringLiteral("kept"));
    image.setColorSpace(QColorSpace::DisplayP3);
    image.setOffset(QPoint(3, 4));
    return image;
}

// The same in sRGB, whose screen form differs from it only by premultiplied alpha.
QImage patternedSRgb(int w, int h, QImage::Format format)
{
    QImage image = patterned(w, h, format);
    image.setColorSpace(QColorSpace::SRgb);
    return image;
}

IQConvertSettings decorated()
{
    IQConvertSettings s;
    s.borderWidth = 3;
    s.borderColor = QColor(255, 255, 255);
    s.text = QStringLiteral("Tq");
    s.textColor = QColor(0, 0, 0);
    s.textSizeMode = TextSizeMode::Fixed;
    s.textPixelSize = 14;
    s.stampImage = QImage(8, 8, QImage::Format_ARGB32);
    s.stampImage.fill(qRgba(255, 0, 255, 200));
    s.stampPosition = Position::TopLeft;
    return s;
}

} // namespace

class TestRTEngine : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void matchesBatchConversion_data();
    void matchesBatchConversion();
    void firstPreviewIsFullRender_data();
    void firstPreviewIsFullRender();
    void decorationChangeUsesCachedGeometry();
    void textIsNotDrawnTwice();
    void nullSourceGivesNull();
    void textLandsBottomRightOfTurnedPicture();
    void stageOfModule_data();
    void stageOfModule();
    void turnIntoMatchesQt_data();
    void turnIntoMatchesQt();
    void turnIntoLeavesHeldPicturesAlone();
    void orientedImageMatchesTheReader_data();
    void orientedImageMatchesTheReader();
    void bufferMemoryServesEveryShape();
    void reservedBuffersTakeTheFirstRenders();
    void screenFormIsTheRenderConverted_data();
    void screenFormIsTheRenderConverted();
    void screenFormOfEveryAlpha();
    void wideGamutScreenFormIsInSRgb_data();
    void wideGamutScreenFormIsInSRgb();
    void keptBuffersGiveTodaysPictures_data();
    void keptBuffersGiveTodaysPictures();
    void releasedBuffersStartAfresh();
    void budgetFitsPhotosNotPosters_data();
    void budgetFitsPhotosNotPosters();
    void beyondBudgetKeepsOnlyWhatIsShown();
    void trimKeepsTheFirstPartsWithinBudget();
    void renderSurvivesAnAllocationFailure();
    void decorationWithoutMemoryFails_data();
    void decorationWithoutMemoryFails();
    void decoratedStepsBeyondBudgetKeepItsBytes_data();
    void decoratedStepsBeyondBudgetKeepItsBytes();
};

void TestRTEngine::matchesBatchConversion_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");
    QTest::addColumn<int>("resizeMode");
    QTest::addColumn<int>("resizeWidth");
    QTest::addColumn<int>("resizeHeight");
    QTest::addColumn<int>("percentage");
    QTest::addColumn<bool>("enlarge");
    QTest::addColumn<bool>("decorate");

    QTest::newRow("defaults") << 0 << false << false << 0 << 0 << 0 << 100 << false << false;
    QTest::newRow("rotate-right+width-50") << 2 << false << false << 0 << 50 << 0 << 100 << false << true;
    QTest::newRow("rotate-left+flip-h") << 1 << true << false << 0 << 0 << 0 << 100 << false << true;
    QTest::newRow("rotate-180+flip-both") << 3 << true << true << 0 << 0 << 0 << 100 << false << false;
    QTest::newRow("height-40") << 0 << false << false << 1 << 0 << 40 << 100 << false << true;
    QTest::newRow("percentage-50+flip-v") << 0 << false << true << 2 << 0 << 0 << 50 << false << true;
    QTest::newRow("free-200x50-grows-one-side") << 0 << false << false << 3 << 200 << 50 << 100 << false << false;
    QTest::newRow("width-200-no-enlarge") << 0 << false << false << 0 << 200 << 0 << 100 << false << true;
    QTest::newRow("width-200-enlarge") << 2 << false << false << 0 << 200 << 0 << 100 << true << true;
}

void TestRTEngine::matchesBatchConversion()
{
    QFETCH(int, rotation);
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);
    QFETCH(int, resizeMode);
    QFETCH(int, resizeWidth);
    QFETCH(int, resizeHeight);
    QFETCH(int, percentage);
    QFETCH(bool, enlarge);
    QFETCH(bool, decorate);
    IQConvertSettings s = decorate ? decorated() : IQConvertSettings();
    s.rotation = rotation;
    s.flipHorizontal = flipH;
    s.flipVertical = flipV;
    s.resizeMode = resizeMode;
    s.resizeWidth = resizeWidth;
    s.resizeHeight = resizeHeight;
    s.resizePercentage = percentage;
    s.enlargeSmall = enlarge;

    const QImage source = quadrants(120, 80);
    IQRTConvertEngine engine(&s);
    engine.setImage(source);
    IQConvertEngine batch(&s);
    const QImage expected = comparable(batch.convert(source));

    for (int code : {30, 2, 4, 16, 8}) {
        const QImage shown = engine.preview(IQRTConvertEngine::Change(code));
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(comparable(shown), expected);
    }
    // No resolution goes into a preview.
    QCOMPARE(engine.preview(IQRTConvertEngine::Everything).dotsPerMeterX(), source.dotsPerMeterX());
}

void TestRTEngine::firstPreviewIsFullRender_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("decoration-16") << 16;
    QTest::newRow("other-8") << 8;
    QTest::newRow("resize-2") << 2;
}

void TestRTEngine::firstPreviewIsFullRender()
{
    QFETCH(int, code);
    IQConvertSettings s;
    s.rotation = Rotation::Right;
    s.resizeWidth = 40;
    IQRTConvertEngine engine(&s);
    QCOMPARE(engine.currentStage(), 0);
    engine.setImage(quadrants(120, 80));
    QCOMPARE(engine.preview(IQRTConvertEngine::Change(code)).size(), QSize(40, 60));
    QCOMPARE(engine.currentStage(), 30);

    // A new image starts over, whatever the code.
    engine.setImage(quadrants(60, 60));
    QCOMPARE(engine.currentStage(), 0);
    QVERIFY(engine.geometryCache().isNull());
    QCOMPARE(engine.preview(IQRTConvertEngine::Change(code)).size(), QSize(40, 40));
}

void TestRTEngine::decorationChangeUsesCachedGeometry()
{
    IQConvertSettings s;
    s.rotation = Rotation::Right;
    IQRTConvertEngine engine(&s);
    engine.setImage(quadrants(120, 80));
    QCOMPARE(engine.preview(IQRTConvertEngine::Everything).size(), QSize(80, 120));
    const QImage cached = engine.geometryCache();

    // A geometry setting changed but announced as a decoration: the cached picture stays.
    s.rotation = Rotation::None;
    QCOMPARE(engine.preview(IQRTConvertEngine::DecorationChanged).size(), QSize(80, 120));
    QCOMPARE(engine.geometryCache(), cached);
    // Announced as a rotation: recomputed from the source.
    QCOMPARE(engine.preview(IQRTConvertEngine::RotateChanged).size(), QSize(120, 80));
}

void TestRTEngine::textIsNotDrawnTwice()
{
    IQConvertSettings s;
    s.resizeWidth = 60;
    s.textColor = QColor(0, 0, 0, 128);
    s.textSizeMode = TextSizeMode::Fixed;
    s.textPixelSize = 16;
    s.text = QStringLiteral("AB");
    IQRTConvertEngine engine(&s);
    engine.setImage(quadrants(120, 80));
    engine.preview(IQRTConvertEngine::Everything);
    s.resizeWidth = 40;
    QCOMPARE(engine.preview(IQRTConvertEngine::ResizeChanged).size(), QSize(40, 27));

    // A new text on the resized picture; a half-transparent old text would still show through.
    s.text = QStringLiteral("CD");
    const QImage once = engine.preview(IQRTConvertEngine::DecorationChanged);
    const QImage again = engine.preview(IQRTConvertEngine::DecorationChanged);
    QCOMPARE(once, again);
    IQConvertEngine batch(&s);
    QCOMPARE(comparable(once), comparable(batch.convert(quadrants(120, 80))));
    QVERIFY(differingPixels(once, engine.geometryCache()).isValid());
    // The cache holds no decoration.
    IQConvertSettings plain = s;
    plain.text.clear();
    QCOMPARE(comparable(engine.geometryCache()), comparable(IQConvertEngine(&plain).convert(quadrants(120, 80))));
}

void TestRTEngine::nullSourceGivesNull()
{
    IQConvertSettings s = decorated();
    IQRTConvertEngine engine(&s);
    for (int code : {30, 16, 2, 4, 8, 0})
        QVERIFY(engine.preview(IQRTConvertEngine::Change(code)).isNull());
    engine.setImage(QImage());
    for (int code : {16, 30})
        QVERIFY(engine.preview(IQRTConvertEngine::Change(code)).isNull());
    QVERIFY(engine.render(QImage(), 30).isNull());
}

void TestRTEngine::textLandsBottomRightOfTurnedPicture()
{
    IQConvertSettings s;
    s.rotation = Rotation::Right;
    s.text = QStringLiteral("Mark");
    s.textColor = QColor(255, 255, 255);
    s.textSizeMode = TextSizeMode::Fixed;
    s.textPixelSize = 20;
    s.textPosition = Position::BottomRight;
    QImage source(300, 200, QImage::Format_RGB32);
    source.fill(qRgb(0, 0, 0));
    IQRTConvertEngine engine(&s);
    engine.setImage(source);
    const QImage shown = engine.preview(IQRTConvertEngine::ResizeChanged);
    QCOMPARE(shown.size(), QSize(200, 300));
    const QRect text = differingPixels(shown, engine.geometryCache());
    QVERIFY(text.isValid());
    QVERIFY2(text.left() > 100 && text.top() > 250 && text.right() < 200 && text.bottom() < 300,
             qPrintable(QStringLiteral("text at %1,%2 %3x%4").arg(text.x()).arg(text.y()).arg(text.width()).arg(text.height())));
}

void TestRTEngine::stageOfModule_data()
{
    QTest::addColumn<int>("module");
    QTest::addColumn<bool>("renders");
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("throttled");
    QTest::newRow("resize-2") << int(ConvertModule::Resize) << true << 2 << false;
    QTest::newRow("rename-4-no-render") << int(ConvertModule::Rename) << false << 0 << false;
    QTest::newRow("rotate-8") << int(ConvertModule::Rotate) << true << 4 << true;
    // The module value 16 is a flip, which turns the geometry; it is not the decoration stage 16.
    QTest::newRow("flip-16-is-geometry") << int(ConvertModule::Flip) << true << 4 << true;
    QTest::newRow("rotate-and-flip-24") << int(ConvertModule::RotateFlip) << true << 4 << true;
    QTest::newRow("border-64") << int(ConvertModule::Border) << true << 16 << true;
    QTest::newRow("text-128") << int(ConvertModule::Text) << true << 16 << false;
    QTest::newRow("stamp-256") << int(ConvertModule::ImageStamp) << true << 16 << false;
    QTest::newRow("unknown-30") << 30 << false << 0 << false;
    QTest::newRow("unknown-0") << 0 << false << 0 << false;
}

void TestRTEngine::stageOfModule()
{
    QFETCH(int, module);
    QFETCH(bool, renders);
    QFETCH(int, stage);
    QFETCH(bool, throttled);
    const IQPreviewStage s = previewStageForModule(module);
    QCOMPARE(s.renders, renders);
    QCOMPARE(int(s.stage), stage);
    QCOMPARE(s.throttled, throttled);
}

void TestRTEngine::turnIntoMatchesQt_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");
    const struct { const char *name; QImage::Format format; } formats[] = {
        {"rgb32", QImage::Format_RGB32},       {"argb32", QImage::Format_ARGB32},
        {"argb32pm", QImage::Format_ARGB32_Premultiplied}, {"rgb888", QImage::Format_RGB888},
        {"gray8", QImage::Format_Grayscale8},  {"indexed8", QImage::Format_Indexed8},
        {"rgb16", QImage::Format_RGB16},       {"gray16", QImage::Format_Grayscale16},
        {"rgba64", QImage::Format_RGBA64},     {"rgba32f", QImage::Format_RGBA32FPx4},
        {"mono", QImage::Format_Mono},
    };
    const struct { const char *name; double angle; bool h; bool v; } turns[] = {
        {"right", 90, false, false}, {"half", 180, false, false}, {"left", 270, false, false},
        {"flip-h", 0, true, false},  {"right+flip-v", 90, false, true}, {"left+flip-both", 270, true, true},
        {"half+flip-h", 180, true, false},
    };
    // Sides that are not multiples of the tile, so partial tiles at both edges are crossed; a
    // single row and a single column; and a picture large enough to be split into bands, its
    // sides multiples of neither the tile nor the band, once with output rows that are 16-byte
    // aligned (the turn's stores then go past the cache) and once without.
    const struct { const char *name; QSize size; } sizes[] = {
        {"71x45", {71, 45}},         {"1x300", {1, 300}},          {"300x1", {300, 1}},
        {"1031x523", {1031, 523}},   {"1030x524", {1030, 524}},
    };
    for (const auto &z : sizes)
        for (const auto &f : formats)
            for (const auto &t : turns)
                QTest::addRow("%s-%s-%s", z.name, f.name, t.name) << z.size << int(f.format) << t.angle << t.h << t.v;
}

void TestRTEngine::turnIntoMatchesQt()
{
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(double, angle);
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);
    const QImage image = patterned(size.width(), size.height(), QImage::Format(format));
    QImage expected = angle != 0 ? image.transformed(QTransform().rotate(angle)) : image;
    expected = expected.mirrored(flipH, flipV);
    // Qt 6.4's turn drops the colour space; a turned photo keeps its own.
    expected.setColorSpace(image.colorSpace());

    IQImageBuffer buffer;
    // The second round writes into the kept buffer; the third has none, as the batch's turns.
    for (int round = 0; round < 3; ++round) {
        const QImage turned = turnInto(image, angle, flipH, flipV, round < 2 ? &buffer : nullptr);
        QCOMPARE(turned, expected);
        QCOMPARE(turned.colorTable(), expected.colorTable());
        QCOMPARE(turned.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(turned.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(turned.text(), expected.text());
        QCOMPARE(turned.colorSpace(), expected.colorSpace());
        QCOMPARE(turned.offset(), expected.offset());
        QCOMPARE(turned.devicePixelRatio(), expected.devicePixelRatio());
    }
    // Nothing to do: the picture itself, not a copy.
    QCOMPARE(turnInto(image, 0, false, false, &buffer).constBits(), image.constBits());
}

void TestRTEngine::orientedImageMatchesTheReader_data()
{
    QTest::addColumn<int>("transformation");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<double>("angle");
    using T = QImageIOHandler;
    // The reader mirrors and flips first, then turns.
    QTest::newRow("none") << int(T::TransformationNone) << false << false << 0.0;
    QTest::newRow("mirror") << int(T::TransformationMirror) << true << false << 0.0;
    QTest::newRow("flip") << int(T::TransformationFlip) << false << true << 0.0;
    QTest::newRow("rotate-180") << int(T::TransformationRotate180) << false << false << 180.0;
    QTest::newRow("rotate-90") << int(T::TransformationRotate90) << false << false << 90.0;
    QTest::newRow("mirror+rotate-90") << int(T::TransformationMirrorAndRotate90) << true << false << 90.0;
    QTest::newRow("flip+rotate-90") << int(T::TransformationFlipAndRotate90) << false << true << 90.0;
    QTest::newRow("rotate-270") << int(T::TransformationRotate270) << false << false << 270.0;
}

void TestRTEngine::orientedImageMatchesTheReader()
{
    QFETCH(int, transformation);
    QFETCH(bool, mirror);
    QFETCH(bool, flip);
    QFETCH(double, angle);
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
        // Large enough to be moved in bands.
        const QImage image = patterned(777, 555, format);
        QImage expected = image.mirrored(mirror, flip);
        if (angle != 0)
            expected = expected.transformed(QTransform().rotate(angle));
        // Kept, where Qt 6.4's turn drops it.
        expected.setColorSpace(image.colorSpace());
        const QImage oriented = orientedImage(image, QImageIOHandler::Transformations(transformation));
        QCOMPARE(oriented, expected);
    }
}

void TestRTEngine::turnIntoLeavesHeldPicturesAlone()
{
    const QImage a = patterned(40, 30, QImage::Format_RGB32);
    const QImage b = a.mirrored(true, true);
    auto qtTurn = [](const QImage &image, double angle) {
        QImage turned = image.transformed(QTransform().rotate(angle));
        turned.setColorSpace(image.colorSpace());
        return turned;
    };
    IQImageBuffer buffer;
    const QImage first = turnInto(a, 90, false, false, &buffer);
    const uchar *memory = first.constBits();
    // Still held: the next turn goes elsewhere and the held picture stays as it was.
    QImage second = turnInto(b, 90, false, false, &buffer);
    QVERIFY(second.constBits() != memory);
    QCOMPARE(first, qtTurn(a, 90));
    QCOMPARE(second, qtTurn(b, 90));
    // Once let go, the memory is written again.
    const uchar *kept = second.constBits();
    second = QImage();
    const QImage third = turnInto(a, 270, false, false, &buffer);
    QCOMPARE(third.constBits(), kept);
    QCOMPARE(third, qtTurn(a, 270));
}

// A turn swaps width and height; the pages of the last picture are written again, whatever its
// shape, once nobody holds it.
void TestRTEngine::bufferMemoryServesEveryShape()
{
    const QImage wide = patterned(48, 30, QImage::Format_RGB32);
    const QImage tall = patterned(30, 48, QImage::Format_ARGB32);
    IQImageBuffer buffer;
    QVERIFY(copyInto(wide, &buffer));
    const uchar *memory = buffer.image.constBits();
    QCOMPARE(buffer.image, wide);

    // Qt's turn, with the colour space it drops kept.
    QImage wideTurned = wide.transformed(QTransform().rotate(90));
    wideTurned.setColorSpace(wide.colorSpace());
    QImage turned = turnInto(wide, 90, false, false, &buffer);
    QCOMPARE(turned.constBits(), memory);
    QCOMPARE(turned, wideTurned);
    // Held: another shape goes to new memory and the held picture stays as it was.
    QVERIFY(copyInto(tall, &buffer));
    const QImage copied = buffer.image;
    QVERIFY(copied.constBits() != memory);
    QCOMPARE(copied, tall);
    QCOMPARE(turned, wideTurned);

    // A larger picture than the memory holds gets more memory.
    turned = QImage();
    const QImage large = patterned(64, 50, QImage::Format_RGB32);
    QVERIFY(copyInto(large, &buffer));
    QCOMPARE(buffer.image, large);
    QVERIFY(buffer.capacity() >= large.sizeInBytes());
}

// Buffers made ahead (on a worker when a picture opens) are the ones the first renders write,
// and what they give is the batch's picture.
void TestRTEngine::reservedBuffersTakeTheFirstRenders()
{
    IQConvertSettings s = decorated();
    IQRTConvertEngine engine(&s);
    const QImage source = patterned(90, 60, QImage::Format_RGB32);
    engine.setImage(source);
    const qsizetype bytes = IQRTConvertEngine::bufferBytes(source);
    QCOMPARE(bytes, imageBytes(source.size(), QImage::Format_ARGB32));
    QSet<const uchar *> reserved;
    for (int part = 0; part < IQRTConvertEngine::bufferPartsFor(false); ++part) {
        IQImageBuffer buffer;
        buffer.reserve(bytes);
        QVERIFY(buffer.capacity() >= bytes);
        reserved.insert(buffer.memory.constBits());
        engine.adoptBuffer(part, std::move(buffer));
        QVERIFY(engine.keptBufferBytes(part) >= bytes);
    }
    QCOMPARE(reserved.size(), 3);
    const qsizetype kept = engine.keptBytes();
    QVERIFY(kept >= 3 * bytes);

    QImage onScreen = engine.preview(IQRTConvertEngine::Everything);
    QVERIFY(reserved.contains(onScreen.constBits()));
    QCOMPARE(onScreen, IQConvertEngine(&s).convert(source));
    s.rotation = Rotation::Right;
    onScreen = engine.preview(IQRTConvertEngine::RotateChanged);
    QVERIFY(reserved.contains(onScreen.constBits()));
    QVERIFY(reserved.contains(engine.geometryCache().constBits()));
    QCOMPARE(onScreen, IQConvertEngine(&s).convert(source));
    s.text = QStringLiteral("turned");
    onScreen = engine.preview(IQRTConvertEngine::DecorationChanged);
    QVERIFY(reserved.contains(onScreen.constBits()));
    QCOMPARE(onScreen, IQConvertEngine(&s).convert(source));

    // Kept ones that are large enough and free stay; smaller reserved ones are not taken.
    for (int part = 0; part < IQRTConvertEngine::bufferPartsFor(false); ++part) {
        IQImageBuffer small;
        small.reserve(IQRTConvertEngine::bufferBytes(patterned(10, 10, QImage::Format_RGB32)));
        engine.adoptBuffer(part, std::move(small));
    }
    QCOMPARE(engine.keptBytes(), kept);
}

// A picture with alpha keeps its premultiplied twin through every edit: the same pixels a
// conversion of the render gives, while the render itself stays what the batch writes.
void TestRTEngine::screenFormIsTheRenderConverted_data()
{
    QTest::addColumn<bool>("withinBudget");
    QTest::newRow("within-budget") << true;
    QTest::newRow("beyond-budget") << false;
}

void TestRTEngine::screenFormIsTheRenderConverted()
{
    QFETCH(bool, withinBudget);
    IQConvertSettings s = decorated();
    s.textEnabled = true;
    s.borderEnabled = false;
    s.stampEnabled = false;
    s.rotateEnabled = true;
    s.textColor = QColor(20, 200, 90, 140);
    s.textPosition = Position::BottomRight;
    IQRTConvertEngine engine(&s);
    // Large enough to be converted in bands.
    const QImage source = patternedSRgb(700, 420, QImage::Format_ARGB32);
    if (!withinBudget)
        engine.setBufferBudget(IQRTConvertEngine::bufferBytes(source));
    engine.setImage(source);
    engine.setScreenSource(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(!engine.screenSource().isNull());
    QList<QImage> held;
    const auto check = [&](IQRTConvertEngine::Change change, const char *step) {
        const QImage render = engine.preview(change);
        QVERIFY2(render == IQConvertEngine(&s).convert(source), step);
        const QImage screen = engine.screenForm();
        QVERIFY2(screen == render.convertToFormat(QImage::Format_ARGB32_Premultiplied), step);
        held << screen << screen.copy();
    };
    check(IQRTConvertEngine::Everything, "first");
    s.text = QStringLiteral("Tq2");
    check(IQRTConvertEngine::DecorationChanged, "text");
    s.rotation = Rotation::Right;
    check(IQRTConvertEngine::RotateChanged, "turn");
    s.flipVertical = true;
    check(IQRTConvertEngine::RotateChanged, "flip");
    s.text = QString();
    check(IQRTConvertEngine::DecorationChanged, "no text");
    s.flipVertical = false;
    check(IQRTConvertEngine::RotateChanged, "plain turn");
    check(IQRTConvertEngine::RotateChanged, "plain turn again");
    s.borderEnabled = true;
    check(IQRTConvertEngine::DecorationChanged, "border");
    // Nothing drawn and nothing turned: the screen's own form, not a copy of it.
    s.borderEnabled = false;
    s.rotation = Rotation::None;
    s.flipVertical = false;
    check(IQRTConvertEngine::RotateChanged, "plain");
    QCOMPARE(engine.screenForm().constBits(), engine.screenSource().constBits());
    // No screen form was overwritten while held.
    for (int i = 0; i < held.size(); i += 2)
        QCOMPARE(held.at(i), held.at(i + 1));

    // A resize resamples: no twin then, the view converts.
    s.resizeEnabled = true;
    s.resizeWidth = 40;
    QVERIFY(!engine.preview(IQRTConvertEngine::ResizeChanged).isNull());
    QVERIFY(engine.screenForm().isNull());
    s.text = QStringLiteral("Tq3");
    QVERIFY(!engine.preview(IQRTConvertEngine::DecorationChanged).isNull());
    QVERIFY(engine.screenForm().isNull());
    // Only straight alpha gets one.
    engine.setImage(patternedSRgb(20, 10, QImage::Format_RGB32));
    engine.setScreenSource(patternedSRgb(20, 10, QImage::Format_RGB32));
    QVERIFY(engine.screenSource().isNull());
    // A picture in another space takes only a form in sRGB.
    engine.setImage(patterned(20, 10, QImage::Format_ARGB32));
    engine.setScreenSource(patterned(20, 10, QImage::Format_ARGB32_Premultiplied));
    QVERIFY(engine.screenSource().isNull());
}

void TestRTEngine::wideGamutScreenFormIsInSRgb_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("space");
    QTest::addColumn<QString>("edit");
    const int p3 = QColorSpace::DisplayP3, adobe = QColorSpace::AdobeRgb;
    const int rgb32 = QImage::Format_RGB32, argb32 = QImage::Format_ARGB32;
    QTest::newRow("p3-rgb32-as-opened") << rgb32 << p3 << "none";
    QTest::newRow("p3-rgb32-turned") << rgb32 << p3 << "turn";
    QTest::newRow("p3-rgb32-decorated") << rgb32 << p3 << "decorate";
    QTest::newRow("p3-rgb32-resized") << rgb32 << p3 << "resize";
    QTest::newRow("p3-argb32-turned") << argb32 << p3 << "turn";
    QTest::newRow("p3-argb32-decorated") << argb32 << p3 << "decorate";
    QTest::newRow("p3-rgb32-turned+decorated") << rgb32 << p3 << "turn+decorate";
    QTest::newRow("p3-argb32-turned+decorated") << argb32 << p3 << "turn+decorate";
    QTest::newRow("adobe-argb32-resized") << argb32 << adobe << "resize";
    QTest::newRow("adobe-rgb888-decorated") << int(QImage::Format_RGB888) << adobe << "decorate";
    QTest::newRow("adobe-rgbx64-resized") << int(QImage::Format_RGBX64) << adobe << "resize";
}

// A picture in another space than sRGB: the renders stay what the batch writes, and their screen
// form shows them as a colour-managed viewer does, whichever way the render made it.
void TestRTEngine::wideGamutScreenFormIsInSRgb()
{
    QFETCH(int, format);
    QFETCH(int, space);
    QFETCH(QString, edit);
    IQConvertSettings s = edit.endsWith(QLatin1String("decorate")) ? decorated() : IQConvertSettings();
    s.rotateEnabled = edit.startsWith(QLatin1String("turn"));
    s.rotation = Rotation::Right;
    s.resizeEnabled = edit == QLatin1String("resize");
    s.resizeWidth = 300;
    const QColorSpace own{QColorSpace::NamedColorSpace(space)};
    // Large enough to be converted in bands.
    QImage source = patterned(700, 420, QImage::Format(format));
    source.setColorSpace(own);
    QImage form = source.convertedToColorSpace(QColorSpace::SRgb);
    form.convertTo(source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    IQRTConvertEngine engine(&s);
    engine.setImage(source);
    engine.setScreenSource(form);
    QCOMPARE(engine.screenSource(), form);

    QList<QImage> held;
    const auto check = [&](IQRTConvertEngine::Change change) {
        const QImage render = engine.preview(change);
        QCOMPARE(render, IQConvertEngine(&s).convert(source));
        QCOMPARE(render.colorSpace(), own);
        const QImage screen = engine.screenForm();
        QCOMPARE(screen.size(), render.size());
        QCOMPARE(screen.colorSpace(), QColorSpace(QColorSpace::SRgb));
        const QImage straight = render.convertToFormat(QImage::Format_ARGB32);
        const QImage shown = screen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        int worst = 0;
        for (int y = 0; y < straight.height(); ++y) {
            for (int x = 0; x < straight.width(); ++x) {
                const QRgb expected = qPremultiply(tqtest::shownAs(straight.pixel(x, y), own));
                worst = std::max(worst, tqtest::channelDistance(expected, shown.pixel(x, y)));
            }
        }
        QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
        held << screen << screen.copy();
    };
    check(IQRTConvertEngine::Everything);
    // The next edits, as the user types and turns: drawn on the kept geometry, then turned back.
    s.text = QStringLiteral("Tq2");
    check(IQRTConvertEngine::DecorationChanged);
    s.rotation = Rotation::None;
    check(IQRTConvertEngine::RotateChanged);
    s.text = QStringLiteral("Tq3");
    check(IQRTConvertEngine::DecorationChanged);
    // No screen form was overwritten while held.
    for (int i = 0; i < held.size(); i += 2)
        QCOMPARE(held.at(i), held.at(i + 1));
}

// Every channel value under every alpha, in rows of every width modulo the four pixels taken at
// a time, comes out as the view's own conversion of the render.
void TestRTEngine::screenFormOfEveryAlpha()
{
    IQConvertSettings s;
    s.textEnabled = true;
    s.text = QStringLiteral("Tq");
    s.textColor = QColor(20, 200, 90, 140);
    for (const int width : {256, 257, 258, 259}) {
        QImage source(width, 256, QImage::Format_ARGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < width; ++x)
                source.setPixel(x, y, qRgba(x % 256, 255 - x % 256, (x * y) % 256, y));
        IQRTConvertEngine engine(&s);
        engine.setImage(source);
        engine.setScreenSource(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        const QImage render = engine.preview(IQRTConvertEngine::Everything);
        QCOMPARE(render, IQConvertEngine(&s).convert(source));
        QCOMPARE(engine.screenForm(), render.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void TestRTEngine::keptBuffersGiveTodaysPictures_data()
{
    QTest::addColumn<bool>("resized");
    QTest::addColumn<bool>("decorate");
    QTest::addColumn<bool>("withinBudget");
    QTest::newRow("full-size+decorations") << false << true << true;
    QTest::newRow("width-50+decorations") << true << true << true;
    QTest::newRow("full-size-plain") << false << false << true;
    QTest::newRow("beyond-budget+decorations") << false << true << false;
    QTest::newRow("beyond-budget-plain") << false << false << false;
}

// The page's way of using the engine: the view holds the last picture while the next renders.
// Every render equals the stateless batch engine's picture (Qt's own turns), and no render
// changes a picture handed out before.
void TestRTEngine::keptBuffersGiveTodaysPictures()
{
    QFETCH(bool, resized);
    QFETCH(bool, decorate);
    QFETCH(bool, withinBudget);
    IQConvertSettings s = decorate ? decorated() : IQConvertSettings();
    s.resizeWidth = resized ? 50 : 0;
    IQRTConvertEngine engine(&s);
    if (!withinBudget)
        engine.setBufferBudget(1);
    QList<QPair<QImage, QImage>> handedOut; // (picture, what it was when handed out)
    QImage onScreen;
    QImage source;
    const auto show = [&](IQRTConvertEngine::Change change, const char *step) {
        const QImage shown = engine.preview(change);
        const QImage expected = IQConvertEngine(&s).convert(source);
        QVERIFY2(shown == expected, step);
        onScreen = shown;
        handedOut.append({shown, shown.copy()});
    };
    const auto setFile = [&](const QImage &image) {
        source = image;
        engine.setImage(image);
    };

    setFile(patterned(120, 80, QImage::Format_RGB32));
    show(IQRTConvertEngine::Everything, "first render");
    s.rotation = Rotation::Right;
    show(IQRTConvertEngine::RotateChanged, "rotate right");
    for (int i = 0; i < 3; ++i) {
        s.text = QStringLiteral("T%1").arg(i);
        show(IQRTConvertEngine::DecorationChanged, "text");
    }
    s.flipHorizontal = true;
    show(IQRTConvertEngine::RotateChanged, "flip");
    s.rotation = Rotation::None;
    s.flipHorizontal = false;
    show(IQRTConvertEngine::RotateChanged, "rotate back");
    s.text = QStringLiteral("back");
    show(IQRTConvertEngine::DecorationChanged, "text after rotate back");

    setFile(patterned(120, 80, QImage::Format_ARGB32).mirrored(true, false));
    s.rotation = Rotation::Left;
    show(IQRTConvertEngine::Everything, "another file");
    show(IQRTConvertEngine::RotateChanged, "another file, rotate");
    setFile(patterned(33, 21, QImage::Format_RGB32));
    show(IQRTConvertEngine::Everything, "smaller file after a larger one");
    s.rotation = Rotation::Half;
    show(IQRTConvertEngine::RotateChanged, "smaller file, half turn");
    s.text = QStringLiteral("small");
    show(IQRTConvertEngine::DecorationChanged, "smaller file, text");
    setFile(patterned(20, 64, QImage::Format_Indexed8));
    show(IQRTConvertEngine::Everything, "indexed file");

    for (const auto &picture : qAsConst(handedOut))
        QCOMPARE(picture.first, picture.second);
}

void TestRTEngine::releasedBuffersStartAfresh()
{
    IQConvertSettings s = decorated();
    s.rotation = Rotation::Right;
    IQRTConvertEngine engine(&s);
    const QImage source = patterned(90, 60, QImage::Format_RGB32);
    engine.setImage(source);
    // With the view holding only the last picture, renders alternate between two kept outputs.
    QImage onScreen = engine.preview(IQRTConvertEngine::Everything);
    const uchar *a = onScreen.constBits();
    onScreen = engine.preview(IQRTConvertEngine::DecorationChanged);
    const uchar *b = onScreen.constBits();
    QVERIFY(a != b);
    onScreen = engine.preview(IQRTConvertEngine::RotateChanged);
    QCOMPARE(onScreen.constBits(), a);
    onScreen = engine.preview(IQRTConvertEngine::DecorationChanged);
    QCOMPARE(onScreen.constBits(), b);

    engine.releaseBuffers();
    QCOMPARE(engine.currentStage(), 0);
    QVERIFY(engine.geometryCache().isNull());
    QCOMPARE(engine.sourceImage(), source);
    // The first render after a release is a full one, whatever the code.
    s.text = QStringLiteral("after");
    QCOMPARE(engine.preview(IQRTConvertEngine::DecorationChanged), IQConvertEngine(&s).convert(source));
}

void TestRTEngine::budgetFitsPhotosNotPosters_data()
{
    QTest::addColumn<qint64>("physical");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<int>("parts");
    constexpr qint64 gb = qint64(1) << 30;
    QTest::newRow("24MP-alpha-16GB") << 16 * gb << QSize(6000, 4000) << true << gb << 6;
    QTest::newRow("12000x12000-alpha-16GB") << 16 * gb << QSize(12000, 12000) << true << gb << 1;
    QTest::newRow("12000x12000-opaque-64GB") << 64 * gb << QSize(12000, 12000) << false << gb << 1;
    QTest::newRow("16000x16000-alpha-16GB") << 16 * gb << QSize(16000, 16000) << true << gb << 1;
    QTest::newRow("24MP-alpha-4GB") << 4 * gb << QSize(6000, 4000) << true << gb / 4 << 2;
    QTest::newRow("24MP-opaque-memory-unknown") << qint64(0) << QSize(6000, 4000) << false << gb << 3;
}

// The preview's budget: a camera's photo keeps all its buffers, a poster-sized picture the one
// that fits; a machine with little memory gives a smaller share.
void TestRTEngine::budgetFitsPhotosNotPosters()
{
    QFETCH(qint64, physical);
    QFETCH(QSize, size);
    QFETCH(bool, alpha);
    QFETCH(qint64, budget);
    QFETCH(int, parts);
    constexpr qint64 gb = qint64(1) << 30;
    QCOMPARE(previewBufferBudget(physical), budget);
    IQConvertSettings s;
    IQRTConvertEngine engine(&s);
    engine.setBufferBudget(budget);
    QCOMPARE(engine.partsWithinBudget(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32, alpha), parts);
    QVERIFY(previewBufferBudget() <= gb);
}

// Beyond the budget, the view's picture is the turned one itself and the next turn takes fresh
// memory: no second output is kept for the picture or its screen form.
void TestRTEngine::beyondBudgetKeepsOnlyWhatIsShown()
{
    IQConvertSettings s;
    s.rotateEnabled = true;
    IQRTConvertEngine engine(&s);
    const QImage source = patternedSRgb(96, 64, QImage::Format_ARGB32);
    const qsizetype bytes = IQRTConvertEngine::bufferBytes(source);
    engine.setBufferBudget(3 * bytes);
    engine.setImage(source);
    engine.setScreenSource(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QImage onScreen = engine.preview(IQRTConvertEngine::Everything);
    QImage screen;
    for (int rotation : {Rotation::Right, Rotation::Half, Rotation::Left, Rotation::None, Rotation::Right}) {
        s.rotation = rotation;
        onScreen = engine.preview(IQRTConvertEngine::RotateChanged);
        screen = engine.screenForm();
        QCOMPARE(onScreen, IQConvertEngine(&s).convert(source));
        QCOMPARE(screen, onScreen.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QVERIFY(engine.keptBytes() <= 2 * bytes);
    }
    QCOMPARE(onScreen.constBits(), engine.geometryCache().constBits());
    // Within the budget the render is a copy, so the next turn rewrites the turn buffer in place.
    engine.setBufferBudget(6 * bytes);
    onScreen = engine.preview(IQRTConvertEngine::RotateChanged);
    QVERIFY(onScreen.constBits() != engine.geometryCache().constBits());
}

void TestRTEngine::trimKeepsTheFirstPartsWithinBudget()
{
    IQConvertSettings s;
    IQRTConvertEngine engine(&s);
    const qsizetype bytes = IQRTConvertEngine::bufferBytes(QSize(40, 30), QImage::Format_ARGB32);
    for (int part = 0; part < IQRTConvertEngine::bufferParts; ++part) {
        IQImageBuffer buffer;
        buffer.reserve(bytes);
        engine.adoptBuffer(part, std::move(buffer));
    }
    const qsizetype each = engine.keptBufferBytes(0);
    QCOMPARE(engine.keptBytes(), 6 * each);
    engine.setBufferBudget(2 * each + each / 2);
    engine.trimBuffers();
    QCOMPARE(engine.keptBytes(), 2 * each);
    QCOMPARE(engine.keptBufferBytes(1), each);
    QCOMPARE(engine.keptBufferBytes(2), 0);
}

// An allocation that fails anywhere in a turn (the helper's, a picture's, a buffer's) gives a null
// picture, never a throw or an ended program, and the next render is whole again. Qt's painter
// is no part of it: it does not promise to survive a throw.
void TestRTEngine::renderSurvivesAnAllocationFailure()
{
    IQConvertSettings s;
    s.rotateEnabled = true;
    IQRTConvertEngine engine(&s);
    const QImage source = patternedSRgb(96, 64, QImage::Format_ARGB32);
    engine.setImage(source);
    engine.setScreenSource(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(!engine.preview(IQRTConvertEngine::Everything).isNull());
    QLoggingCategory::setFilterRules(QStringLiteral("tarvelo.core.warning=false"));
    const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    int failed = 0;
    for (int n = 1;; ++n) {
        s.rotation = n % 2 ? Rotation::Right : Rotation::Half;
        s.flipVertical = n % 3 == 0;
        tqtest::failAllocation(n);
        const QImage render = engine.preview(IQRTConvertEngine::RotateChanged);
        const bool reached = !tqtest::allocationFailurePending();
        tqtest::failAllocation(0);
        if (!reached) {
            QCOMPARE(render, IQConvertEngine(&s).convert(source));
            break;
        }
        failed += render.isNull();
        QVERIFY2(render.isNull() || render == IQConvertEngine(&s).convert(source), qPrintable(QString::number(n)));
        const QImage again = engine.preview(IQRTConvertEngine::DecorationChanged);
        QVERIFY2(again == IQConvertEngine(&s).convert(source), qPrintable(QString::number(n)));
        QCOMPARE(engine.screenForm(), again.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QVERIFY2(failed > 2, qPrintable(QString::number(failed)));
}

void TestRTEngine::decorationWithoutMemoryFails_data()
{
    QTest::addColumn<QString>("decoration");
    QTest::addColumn<bool>("alpha");
    for (const char *decoration : {"border", "text", "stamp"}) {
        QTest::addRow("%s-opaque", decoration) << QString::fromLatin1(decoration) << false;
        QTest::addRow("%s-alpha", decoration) << QString::fromLatin1(decoration) << true;
    }
}

// A decoration that cannot get the copy it is painted on fails the render: the undecorated
// picture must not pass for it. The next render with memory is whole.
void TestRTEngine::decorationWithoutMemoryFails()
{
    QFETCH(QString, decoration);
    QFETCH(bool, alpha);
    const IQConvertSettings all = decorated();
    IQConvertSettings s;
    s.borderEnabled = false;
    s.textEnabled = false;
    s.stampEnabled = false;
    IQRTConvertEngine engine(&s);
    const QImage source = patterned(96, 64, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    engine.setImage(source);
    if (alpha)
        engine.setScreenSource(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    const QImage plain = engine.preview(IQRTConvertEngine::Everything);
    QCOMPARE(plain, IQConvertEngine(&s).convert(source));

    if (decoration == QLatin1String("border")) {
        s.borderEnabled = true;
        s.borderWidth = all.borderWidth;
        s.borderColor = all.borderColor;
    } else if (decoration == QLatin1String("text")) {
        s.textEnabled = true;
        s.text = all.text;
        s.textColor = all.textColor;
        s.textSizeMode = all.textSizeMode;
        s.textPixelSize = all.textPixelSize;
    } else {
        s.stampEnabled = true;
        s.stampImage = all.stampImage;
        s.stampPosition = all.stampPosition;
    }
    setImageBufferLimit(imageBytes(source.size(), QImage::Format_ARGB32) - 1);
    const auto unlimit = qScopeGuard([] { setImageBufferLimit(std::numeric_limits<qsizetype>::max()); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^preview render failed")));
    QVERIFY(engine.preview(IQRTConvertEngine::DecorationChanged).isNull());
    QVERIFY(engine.screenForm().isNull());

    setImageBufferLimit(std::numeric_limits<qsizetype>::max());
    const QImage again = engine.preview(IQRTConvertEngine::DecorationChanged);
    QCOMPARE(again, IQConvertEngine(&s).convert(source));
    QVERIFY(again != plain);
}

void TestRTEngine::decoratedStepsBeyondBudgetKeepItsBytes_data()
{
    QTest::addColumn<bool>("alpha");
    QTest::addColumn<int>("budgetParts");
    QTest::newRow("opaque-none") << false << 0;
    QTest::newRow("opaque-one") << false << 1;
    QTest::newRow("alpha-with-screen-form-one") << true << 1;
    QTest::newRow("alpha-with-screen-form-four") << true << 4;
}

// Beyond the budget, the buffers a decorated render fills (a painted copy, a screen form) do
// not outlast it past the budget, whatever the steps; the pictures stay those of the batch.
void TestRTEngine::decoratedStepsBeyondBudgetKeepItsBytes()
{
    QFETCH(bool, alpha);
    QFETCH(int, budgetParts);
    IQConvertSettings s = decorated();
    s.rotateEnabled = true;
    IQRTConvertEngine engine(&s);
    // In sRGB, so that the screen form is the render's pixels premultiplied.
    const QImage source = patternedSRgb(96, 64, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const qsizetype bytes = IQRTConvertEngine::bufferBytes(source);
    // Half a buffer over, for the pages a buffer rounds up to.
    const qint64 budget = budgetParts * bytes + bytes / 2;
    engine.setBufferBudget(budget);
    engine.setImage(source);
    if (alpha)
        engine.setScreenSource(source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QVERIFY(engine.partsWithinBudget(source, alpha) < IQRTConvertEngine::bufferPartsFor(alpha));
    QImage onScreen;
    const auto step = [&](IQRTConvertEngine::Change change, const char *name) {
        onScreen = engine.preview(change);
        QVERIFY2(onScreen == IQConvertEngine(&s).convert(source), name);
        // A resampled render leaves the conversion to the view.
        if (alpha && change != IQRTConvertEngine::ResizeChanged)
            QVERIFY2(engine.screenForm() == onScreen.convertToFormat(QImage::Format_ARGB32_Premultiplied), name);
        QVERIFY2(engine.keptBytes() <= budget, qPrintable(QStringLiteral("%1: %2 kept").arg(QLatin1String(name)).arg(engine.keptBytes())));
    };
    step(IQRTConvertEngine::Everything, "first");
    s.borderWidth = 5;
    step(IQRTConvertEngine::DecorationChanged, "border");
    s.text = QStringLiteral("Tx");
    step(IQRTConvertEngine::DecorationChanged, "text");
    s.rotation = Rotation::Right;
    step(IQRTConvertEngine::RotateChanged, "turn");
    s.text = QStringLiteral("Ty");
    step(IQRTConvertEngine::DecorationChanged, "text after the turn");
    s.resizeEnabled = true;
    s.resizeMode = ResizeMode::ByWidth;
    s.resizeWidth = 50;
    step(IQRTConvertEngine::ResizeChanged, "resize");
}

QTEST_MAIN(TestRTEngine)
#include "tst_rtengine.moc"
