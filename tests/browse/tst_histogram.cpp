// The luminance histogram: bins by colour and alpha, the 256-wide counting copy with its bounded
// height, and the bars as painted.
#include "edit/QHistogramWidget.h"
#include "tests/common/FailOnWarnings.h"

#include <QPainter>
#include <QTest>

namespace {

// Feeds small synthetic images to the histogram widget and checks two things: the bin values it
// computes and the pixels it paints. The value tests read histogram(), or call the static
// computeBins() and countingCopy() directly. The paint tests grab the widget into an image and
// measure each bar with barHeight(). That helper matches these two colours exactly, so they have
// to equal what the widget paints.
const QColor background(34, 34, 34);
const QColor bar(244, 244, 244);

int nonZero(const QList<double> &bins)
{
    // An exact comparison is enough here, because a bin without pixels is zero divided by the
    // fullest count, which is exactly 0.0.
    return int(std::count_if(bins.cbegin(), bins.cend(), [](double v) { return v != 0.0; }));
}

QImage filled(QSize size, QColor color, QImage::Format format = QImage::Format_ARGB32)
{
    // The default format keeps the alpha channel, which the transparency tests depend on;
    // Format_RGB32 would make the pixels opaque.
    QImage image(size, format);
    image.fill(color);
    return image;
}

// Column x of the painted widget: how many rows from the bottom carry the bar colour, or -1 when
// the column is anything but bars below background.
int barHeight(const QImage &shot, int x)
{
    // With 34 bar rows in a 100 high shot, this loop covers y 99 to 66 and the next one checks y
    // 65 to 0 for background. A blended edge row matches neither colour and gives -1. A bar of
    // full height leaves the second loop nothing to check.
    int height = 0;
    for (int y = shot.height() - 1; y >= 0 && shot.pixelColor(x, y) == bar; --y)
        ++height;
    for (int y = shot.height() - 1 - height; y >= 0; --y) {
        if (shot.pixelColor(x, y) != background)
            return -1;
    }
    return height;
}

} // namespace

class TestHistogram : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void singleColourBins_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("bin");
        // The expected bins match qGray(), (11 r + 16 g + 5 b) / 32 rounded down: red gives 255 *
        // 11 / 32 = 87.66, so 87. Yellow is 215 and not 87 + 127 = 214, because the division comes
        // after the sum.
        QTest::newRow("red") << QColor(255, 0, 0) << 87;
        QTest::newRow("green") << QColor(0, 255, 0) << 127;
        QTest::newRow("blue") << QColor(0, 0, 255) << 39;
        QTest::newRow("white") << QColor(255, 255, 255) << 255;
        QTest::newRow("black") << QColor(0, 0, 0) << 0;
        QTest::newRow("grey-128") << QColor(128, 128, 128) << 128;
        QTest::newRow("yellow") << QColor(255, 255, 0) << 215;
        QTest::newRow("alpha-128-counts") << QColor(0, 255, 0, 128) << 127;
    }
    void singleColourBins()
    {
        QFETCH(QColor, color);
        QFETCH(int, bin);
        QHistogramWidget w;
        w.setImage(filled(QSize(40, 30), color));
        QCOMPARE(w.histogram().size(), 256);
        // The value is 1.0 whatever the number of pixels counted, since bins are relative to the
        // fullest one. Enlarging the 40 x 30 image for counting therefore does not change it.
        QCOMPARE(w.histogram().at(bin), 1.0);
        QCOMPARE(nonZero(w.histogram()), 1);
    }

    void transparentPixelsAreNotCounted()
    {
        // Alpha 127 is left out, so only the grey half counts.
        QImage image = filled(QSize(64, 64), QColor(255, 255, 255, 127));
        // The temporary painter ends with this statement, so the drawing is finished before the
        // bins are computed.
        QPainter(&image).fillRect(0, 0, 64, 32, QColor(100, 100, 100));
        QList<double> bins = QHistogramWidget::computeBins(image);
        QCOMPARE(bins.at(100), 1.0);
        QCOMPARE(nonZero(bins), 1);

        // With nothing counted the fullest bin is zero as well; the result must still be 256 plain
        // zeros and not the outcome of a division by zero.
        bins = QHistogramWidget::computeBins(filled(QSize(64, 64), Qt::transparent));
        QCOMPARE(bins.size(), 256);
        QCOMPARE(nonZero(bins), 0);
    }

    void binsAreRelativeToTheFullest()
    {
        QImage image = filled(QSize(4, 1), QColor(0, 0, 0));
        image.setPixelColor(0, 0, QColor(200, 200, 200));
        const QList<double> bins = QHistogramWidget::computeBins(image);
        // Three black pixels against one grey pixel: 3 / 3 and 1 / 3.
        QCOMPARE(bins.at(0), 1.0);
        QCOMPARE(bins.at(200), 1.0 / 3.0);
    }

    void countingCopy_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("copy");
        // The height follows the width: 3000 * 256 / 4000 = 192.
        QTest::newRow("photo") << QSize(4000, 3000) << QSize(256, 192);
        QTest::newRow("narrow-enlarged") << QSize(100, 50) << QSize(256, 128);
        QTest::newRow("tall-but-fine") << QSize(256, 4096) << QSize(256, 4096);
        // 4 x 20000 would become 256 x 1,280,000 (1.3 GB) if the height followed the width.
        QTest::newRow("thin-strip") << QSize(4, 20000) << QSize(256, QHistogramWidget::maxCountHeight);
        QTest::newRow("one-pixel-column") << QSize(1, 1000000) << QSize(256, QHistogramWidget::maxCountHeight);
    }
    void countingCopy()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, copy);
        // The source has no alpha format, so the ARGB32 check below shows that the copy really
        // converts.
        const QImage image = filled(source, QColor(10, 200, 30), QImage::Format_RGB32);
        const QImage counted = QHistogramWidget::countingCopy(image);
        QCOMPARE(counted.size(), copy);
        QCOMPARE(counted.format(), QImage::Format_ARGB32);
        // Normal images are counted as the plain width scaling gives them.
        if (source.height() * 256 / source.width() <= QHistogramWidget::maxCountHeight)
            QCOMPARE(counted, image.scaledToWidth(256, Qt::FastTransformation).convertToFormat(QImage::Format_ARGB32));
    }

    void enlargedNarrowImageCountsRepeatedPixels()
    {
        // 100 columns become 256: each source column is repeated 2 or 3 times.
        QImage image(100, 1, QImage::Format_ARGB32);
        for (int x = 0; x < 100; ++x)
            image.setPixelColor(x, 0, x < 50 ? QColor(0, 0, 0) : QColor(255, 255, 255));
        QHistogramWidget w;
        w.setImage(image);
        // Fast scaling repeats pixels without blending, so black and white stay the two filled
        // bins. Smooth scaling could add greys where the halves meet.
        const QList<double> expected =
            QHistogramWidget::computeBins(image.scaledToWidth(256, Qt::FastTransformation));
        QCOMPARE(w.histogram(), expected);
        QCOMPARE(nonZero(w.histogram()), 2);
    }

    void paintsBarsAndEmptiesOnNull()
    {
        QHistogramWidget w;
        w.setFixedSize(256, 100);
        // Bins 1.0 (grey 200), 0.5 (grey 50) and 1/3 (grey 120) from 6, 3 and 2 pixels.
        QImage wide(256, 1, QImage::Format_ARGB32);
        // The transparent rest is not counted, and at 256 columns the picture needs no scaling, so
        // the 6, 3 and 2 pixels reach the bins unchanged.
        wide.fill(Qt::transparent);
        const int greys[] = {200, 200, 200, 200, 200, 200, 50, 50, 50, 120, 120};
        for (int x = 0; x < 11; ++x)
            wide.setPixelColor(x, 0, QColor(greys[x], greys[x], greys[x]));
        w.setImage(wide);
        const QList<double> bins = w.histogram();
        QImage shot = w.grab().toImage();
        QCOMPARE(shot.size(), QSize(256, 100));
        for (int x = 0; x < 256; ++x) {
            // The top row is cut to a whole number, which rounds the bar up: for 1/3, int(66.67) =
            // 66 and the bar is 100 - 66 = 34 rows high.
            const int expected = 100 - int(100 - bins.at(x) * 100);
            QCOMPARE(barHeight(shot, x), expected);
        }
        QCOMPARE(barHeight(shot, 200), 100);
        QCOMPARE(barHeight(shot, 50), 50);
        QCOMPARE(barHeight(shot, 120), 34);
        QCOMPARE(barHeight(shot, 0), 0);

        w.setImage(QImage());
        QVERIFY(w.histogram().isEmpty());
        shot = w.grab().toImage();
        for (int x = 0; x < 256; x += 5)
            QCOMPARE(barHeight(shot, x), 0);

        // All transparent: 256 zero bins, drawn like the empty state.
        w.setImage(filled(QSize(10, 10), Qt::transparent));
        QCOMPARE(w.histogram().size(), 256);
        QCOMPARE(w.grab().toImage(), shot);
    }

    void barTopsFollowTheValue_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("top");
        // One pixel against two gives 1/2 and top 50. Two against six give 1/3 and top int(66.67)
        // = 66. The tops are written out here and not computed from the bins.
        QTest::newRow("half") << 1 << 50;
        QTest::newRow("third") << 2 << 66;
    }
    void barTopsFollowTheValue()
    {
        QFETCH(int, count);
        QFETCH(int, top);
        // Bin 10 holds `count` pixels against 2 or 3 in bin 240, so its value is 0.5 or 0.333.
        const int fullest = count == 1 ? 2 : 6;
        QImage image(256, 1, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        for (int x = 0; x < count; ++x)
            image.setPixelColor(x, 0, QColor(10, 10, 10));
        // Starting at column 100 keeps this group from overwriting the pixels of bin 10.
        for (int x = 0; x < fullest; ++x)
            image.setPixelColor(100 + x, 0, QColor(240, 240, 240));
        QHistogramWidget w;
        w.setFixedSize(256, 100);
        w.setImage(image);
        const QImage shot = w.grab().toImage();
        QCOMPARE(barHeight(shot, 10), 100 - top);
        QCOMPARE(barHeight(shot, 240), 100);
    }
};

QTEST_MAIN(TestHistogram)
#include "tst_histogram.moc"
