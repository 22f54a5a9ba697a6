// The live preview: equal to the batch conversion for the same settings, geometry recomputed only
// for geometry changes, decorations repainted on the cached geometry without piling up.
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQPreviewStage.h"
#include "core/convert/IQRTConvertEngine.h"
#include "tests/common/FailOnWarnings.h"

#include <QPainter>
#include <QTest>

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
        const QImage shown = engine.preview(code);
        QCOMPARE(shown.size(), expected.size());
        QCOMPARE(comparable(shown), expected);
    }
    // No resolution goes into a preview.
    QCOMPARE(engine.preview(30).dotsPerMeterX(), source.dotsPerMeterX());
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
    QCOMPARE(engine.preview(code).size(), QSize(40, 60));
    QCOMPARE(engine.currentStage(), 30);

    // A new image starts over, whatever the code.
    engine.setImage(quadrants(60, 60));
    QCOMPARE(engine.currentStage(), 0);
    QVERIFY(engine.geometryCache().isNull());
    QCOMPARE(engine.preview(code).size(), QSize(40, 40));
}

void TestRTEngine::decorationChangeUsesCachedGeometry()
{
    IQConvertSettings s;
    s.rotation = Rotation::Right;
    IQRTConvertEngine engine(&s);
    engine.setImage(quadrants(120, 80));
    QCOMPARE(engine.preview(30).size(), QSize(80, 120));
    const QImage cached = engine.geometryCache();

    // A geometry setting changed but announced as a decoration: the cached picture stays.
    s.rotation = Rotation::None;
    QCOMPARE(engine.preview(16).size(), QSize(80, 120));
    QCOMPARE(engine.geometryCache(), cached);
    // Announced as a rotation: recomputed from the source.
    QCOMPARE(engine.preview(4).size(), QSize(120, 80));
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
    engine.preview(30);
    s.resizeWidth = 40;
    QCOMPARE(engine.preview(2).size(), QSize(40, 27));

    // A new text on the resized picture; a half-transparent old text would still show through.
    s.text = QStringLiteral("CD");
    const QImage once = engine.preview(16);
    const QImage again = engine.preview(16);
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
        QVERIFY(engine.preview(code).isNull());
    engine.setImage(QImage());
    for (int code : {16, 30})
        QVERIFY(engine.preview(code).isNull());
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
    const QImage shown = engine.preview(2);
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
    QCOMPARE(s.stage, stage);
    QCOMPARE(s.throttled, throttled);
}

QTEST_MAIN(TestRTEngine)
#include "tst_rtengine.moc"
