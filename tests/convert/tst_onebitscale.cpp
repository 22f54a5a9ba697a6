// Palette pictures (1 and 8 bits) shrunk by every path that scales a picture: each gives what it
// gives for the same picture in 32 bits. Qt shrinks a 1-bit picture more than twice into
// black-and-white noise and an 8-bit one into a 6x6x6 colour cube. And soft edges in the
// thumbnails: straight alpha shrunk premultiplied, as an exact area average gives it.
#include "browse/IQThumbnailItem.h"
#include "core/codecs/icns/QICNSHandler.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQFitRules.h"
#include "core/convert/IQRTConvertEngine.h"
#include "core/workers/IQImageThumbThread.h"
#include "core/workers/IQTileIconEngine.h"
#include "edit/FileInfoFrame.h"
#include "edit/IQCropDialog.h"
#include "edit/IQIconComposerDialog.h"
#include "edit/QHistogramWidget.h"
#include "viewer/ImageViewerWidget.h"

#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"
#include "tests/common/PlainSettings.h"
#include "tests/hidden/FakePrinters.h"
#include "tests/hidden/ModalAnswers.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr int kWidth = 1200;
constexpr int kHeight = 800;
const QRgb kBrown = qRgb(180, 120, 60);
const QRgb kGreen = qRgb(10, 200, 30);

// A one-pixel checker on the left, large blocks on the right: shrunk, the left is one blended
// colour and the right keeps its edges, where Qt's 1-bit scale gives noise.
QImage checker(const QVector<QRgb> &table)
{
    QImage image(kWidth, kHeight, QImage::Format_Mono);
    image.setColorTable(table);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, x < kWidth / 2 ? (x + y) & 1 : (x / 37 + y / 23) & 1);
    }
    return image;
}

// A 256-colour (or fewer) picture: fine detail on the left, blocks on the right, every entry used.
QImage palettePicture(int colours, bool transparent)
{
    QVector<QRgb> table;
    for (int i = 0; i < colours; ++i) {
        const QRgb c = qRgb(i * 37 % 256, i * 91 % 256, 255 - i * 53 % 256);
        // Every fourth entry transparent, the next half so, with colours that must not show.
        const int alpha = !transparent ? 255 : i % 4 == 0 ? 0 : i % 4 == 1 ? 128 : 255;
        table << qRgba(qRed(c), qGreen(c), qBlue(c), alpha);
    }
    QImage image(kWidth, kHeight, QImage::Format_Indexed8);
    image.setColorTable(table);
    for (int y = 0; y < kHeight; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x)
            line[x] = uchar(x < kWidth / 2 ? (x * 31 + y * 17) % colours : ((x / 37) * 13 + (y / 23) * 7) % colours);
    }
    return image;
}

// Largest difference of any channel, alpha included, premultiplied: nearly transparent pixels
// round to far apart colours in straight alpha.
int maxDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int most = 0;
    for (int r = 0; r < x.height(); ++r) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(r));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            most = qMax(most, qAbs(qRed(p[c]) - qRed(q[c])));
            most = qMax(most, qAbs(qGreen(p[c]) - qGreen(q[c])));
            most = qMax(most, qAbs(qBlue(p[c]) - qBlue(q[c])));
            most = qMax(most, qAbs(qAlpha(p[c]) - qAlpha(q[c])));
        }
    }
    return most;
}

// The icon entries side by side, smallest first: the 16 and 32 pixel ones are the far shrinks.
QImage strip(const QList<QImage> &entries)
{
    int width = 0;
    int height = 0;
    for (const QImage &entry : entries) {
        width += entry.width();
        height = qMax(height, entry.height());
    }
    QImage out(qMax(width, 1), qMax(height, 1), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int x = 0;
    for (const QImage &entry : entries) {
        painter.drawImage(x, 0, entry);
        x += entry.width();
    }
    return out;
}

// One way a picture gets shrunk: from its file, or from the picture read from it.
using ScalingPath = std::function<QImage(const QString &file, const QImage &picture, const QString &scratch)>;

QImage batchResize(const QString &, const QImage &picture, const QString &)
{
    IQConvertSettings s = tqtest::plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = ResizeMode::ByWidth;
    s.resizeWidth = picture.width() / 3;
    return IQConvertEngine(&s).convert(picture);
}

QImage livePreview(const QString &, const QImage &picture, const QString &)
{
    IQConvertSettings s = tqtest::plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = ResizeMode::ByPercentage;
    s.resizePercentage = 15;
    IQRTConvertEngine engine(&s);
    engine.setImage(picture);
    return engine.preview(IQRTConvertEngine::Everything);
}

QImage animationFrame(const QString &, const QImage &picture, const QString &)
{
    return fitToCanvas(picture, QSize(180, 160));
}

QImage browserTile(const QString &file, const QImage &, const QString &)
{
    const QSize box(240, 240);
    IQImageThumbThread thread(file, 0, box);
    return IQFileThumbThread::composeTile(thread.loadThumbnail(file, box, nullptr), box);
}

QImage tileIcon(const QString &, const QImage &picture, const QString &)
{
    return IQTileIconEngine(picture).pixmap(QSize(150, 150), QIcon::Normal, QIcon::Off).toImage();
}

QImage listThumbnail(const QString &file, const QImage &, const QString &)
{
    return IQImageFileItem::decodeThumbnail(file, QSize(200, 200));
}

// The editing page's strip, before the tile is composed around it.
QImage stripThumbnail(const QString &file, const QImage &, const QString &)
{
    const QSize box(240, 240);
    return IQImageThumbThread(file, 0, box).loadThumbnail(file, box, nullptr);
}

QImage fileInfoPreview(const QString &file, const QImage &, const QString &)
{
    FileInfoFrame frame;
    frame.resize(260, 600);
    frame.show();
    frame.setFile(file);
    auto *histogram = frame.findChild<QHistogramWidget *>();
    auto *preview = frame.findChild<ImageViewerWidget *>();
    if (!histogram || !preview || !QTest::qWaitFor([&] { return !histogram->histogram().isEmpty(); }))
        return QImage();
    return preview->currentImage();
}

QImage printPreview(const QString &, const QImage &picture, const QString &scratch)
{
    FakePrinters::install({}, QString(), scratch + QStringLiteral("/never.pdf"));
    PrintDialog dialog{PrintSettings()};
    dialog.setImage(picture);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return QImage();
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("previewLabel"));
    return label ? label->pixmap().toImage() : QImage();
}

QImage iconComposer(const QString &, const QImage &picture, const QString &scratch)
{
    const QString path = scratch + QStringLiteral("/composed.ico");
    QFile::remove(path);
    IQIconComposerDialog dialog(picture, 0);
    dialog.show();
    auto answer = answerSaveDialog(path);
    QString warning;
    auto box = recordMessageBox(&warning);
    auto *convert = dialog.findChild<QPushButton *>(QStringLiteral("convertButton"));
    if (!convert)
        return QImage();
    QTest::mouseClick(convert, Qt::LeftButton);
    QFile file(path);
    if (!warning.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QImage();
    return strip(IQIcoCodec::readAll(&file));
}

QImage icnsWriter(const QString &, const QImage &picture, const QString &)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    QICNSHandler writer;
    writer.setDevice(&buffer);
    if (!writer.write(picture))
        return QImage();
    buffer.seek(0);
    QICNSHandler reader;
    reader.setDevice(&buffer);
    QImage read;
    return reader.read(&read) ? read : QImage();
}

QImage cropDialog(const QString &, const QImage &picture, const QString &)
{
    IQCropDialog dialog(picture, nullptr);
    dialog.resize(520, 400);
    dialog.show();
    auto *width = dialog.findChild<QLineEdit *>(QStringLiteral("widthEdit"));
    auto *viewer = dialog.findChild<ImageViewerWidget *>();
    if (!width || !viewer || !QTest::qWaitForWindowExposed(&dialog)
        || !QTest::qWaitFor([&] { return width->text() == QString::number(picture.width()); }))
        return QImage();
    // The viewer shows the whole picture, shrunk.
    if (viewer->viewScale() >= 1.0)
        return QImage();
    return viewer->grab().toImage();
}

// A white disc fading to nothing over its outer 8 pixels; the transparent pixels store `outside`.
QImage softDisc(int side, QRgb outside)
{
    QImage image(side, side, QImage::Format_ARGB32);
    const double radius = side * 0.4;
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            const double d = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
            const int alpha = int(std::lround(qBound(0.0, (radius - d) / 8.0, 1.0) * 255));
            line[x] = alpha == 0 ? outside : qRgba(255, 255, 255, alpha);
        }
    }
    return image;
}

// For each destination pixel along one axis, the source pixels it covers and their shares.
QVector<QVector<QPair<int, double>>> coverage(int from, int to)
{
    QVector<QVector<QPair<int, double>>> axis(to);
    const double step = double(from) / to;
    for (int i = 0; i < to; ++i) {
        const double a = i * step;
        const double b = (i + 1) * step;
        for (int s = int(a); s < from && s < b; ++s)
            axis[i].append({s, (qMin(b, s + 1.0) - qMax(a, double(s))) / step});
    }
    return axis;
}

// The exact area average of a straight-alpha picture at `size`, premultiplied, channels 0..255.
QVector<std::array<double, 4>> premultipliedAverage(const QImage &straight, QSize size)
{
    const QImage source = straight.convertToFormat(QImage::Format_ARGB32);
    const auto xs = coverage(source.width(), size.width());
    const auto ys = coverage(source.height(), size.height());
    QVector<std::array<double, 4>> out(size.width() * size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            std::array<double, 4> sum{};
            for (const auto &[sy, wy] : ys[y]) {
                const QRgb *line = reinterpret_cast<const QRgb *>(source.constScanLine(sy));
                for (const auto &[sx, wx] : xs[x]) {
                    const QRgb p = line[sx];
                    const double w = wx * wy;
                    const double a = qAlpha(p) / 255.0;
                    sum[0] += w * qRed(p) * a;
                    sum[1] += w * qGreen(p) * a;
                    sum[2] += w * qBlue(p) * a;
                    sum[3] += w * qAlpha(p);
                }
            }
            out[y * size.width() + x] = sum;
        }
    }
    return out;
}

struct NamedPath
{
    const char *name;
    ScalingPath run;
    bool readsFile;
    bool thumbnail = false; // a thumbnail read from a file, compared with the exact average too
};

const QList<NamedPath> &scalingPaths()
{
    static const QList<NamedPath> paths = {
        {"batch", batchResize, false},
        {"live-preview", livePreview, false},
        {"animation-frame", animationFrame, false},
        {"browser-tile", browserTile, true},
        {"editing-strip", stripThumbnail, true, true},
        {"tile-icon", tileIcon, false},
        {"list-thumbnail", listThumbnail, true, true},
        {"file-info", fileInfoPreview, true, true},
        {"print-preview", printPreview, false},
        {"icon-composer", iconComposer, false},
        {"icns-writer", icnsWriter, false},
        // The viewer draws a pixmap, which Qt makes in 32 bits from a 1-bit picture.
        {"crop-dialog", cropDialog, false},
    };
    return paths;
}

} // namespace

class TstOneBitScale : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    QStringList fixtures;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase();
    void init() { failOnUnexpectedWarnings(); }
    void shrinksByColours_data();
    void shrinksByColours();
    void softEdgesKeepTheirLight_data();
    void softEdgesKeepTheirLight();
};

void TstOneBitScale::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(QImageWriter(path("disc.png")).write(softDisc(960, qRgba(0, 0, 0, 0))));
    QVERIFY(QImageWriter(path("red-disc.png")).write(softDisc(960, qRgba(255, 0, 0, 0))));
    const QImage coloured = checker({kBrown, kGreen});
    QVERIFY(QImageWriter(path("checker.png")).write(coloured));
    QVERIFY(QImageWriter(path("checker.bmp")).write(coloured));
    // TIFF keeps 1-bit pictures as black and white.
    QVERIFY(QImageWriter(path("bilevel.tif")).write(checker({qRgb(0, 0, 0), qRgb(255, 255, 255)})));
    QVERIFY(QImageWriter(path("transparent.png")).write(checker({qRgba(0, 0, 0, 0), kGreen})));
    // Stored on its side: the readers that turn it scale to the turned size.
    QImageWriter turned(path("turned.tif"));
    turned.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(turned.write(checker({qRgb(0, 0, 0), qRgb(255, 255, 255)})));
    fixtures << "checker.png" << "checker.bmp" << "bilevel.tif" << "transparent.png" << "turned.tif";
    const QImage palette = palettePicture(256, false);
    const QImage seeThrough = palettePicture(256, true);
    QVERIFY(QImageWriter(path("palette.png")).write(palette));
    QVERIFY(QImageWriter(path("palette.bmp")).write(palette));
    QVERIFY(QImageWriter(path("palette.tif")).write(palette));
    QVERIFY(QImageWriter(path("palette-transparent.png")).write(seeThrough));
    // Sixteen colours and four: 4-bit and 2-bit palette PNGs.
    QVERIFY(QImageWriter(path("palette16.png")).write(palettePicture(16, true)));
    QVERIFY(QImageWriter(path("palette4.png")).write(palettePicture(4, false)));
    // 8-bit BMP and palette TIFF keep no transparency.
    fixtures << "palette.png" << "palette.bmp" << "palette.tif" << "palette-transparent.png" << "palette16.png"
             << "palette4.png";
    // ImageMagick writes a flat picture as a 1-bit palette PNG with gAMA and cHRM.
    if (tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                            {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                             QStringLiteral("xc:rgb(180,120,60)"), path("flat.png")}))
        fixtures << "flat.png";
    // A picture quantised for the web, as ImageMagick's PNG8 writes it.
    if (tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                            {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                             QStringLiteral("-seed"), QStringLiteral("7"), QStringLiteral("plasma:"),
                             QStringLiteral("-colors"), QStringLiteral("256"), QStringLiteral("PNG8:") + path("plasma8.png")}))
        fixtures << "plasma8.png";
}

void TstOneBitScale::shrinksByColours_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("lsb");
    QTest::addColumn<int>("pathIndex");
    const QStringList names = {"checker.png",
                               "checker.bmp",
                               "bilevel.tif",
                               "transparent.png",
                               "turned.tif",
                               "flat.png",
                               "palette.png",
                               "palette.bmp",
                               "palette.tif",
                               "palette-transparent.png",
                               "palette16.png",
                               "palette4.png",
                               "plasma8.png"};
    for (int p = 0; p < scalingPaths().size(); ++p) {
        const NamedPath &path = scalingPaths().at(p);
        for (const QString &name : names)
            QTest::addRow("%s/%s", path.name, qPrintable(name)) << name << false << p;
        // Pictures made in memory may be 1-bit in the other bit order.
        if (!path.readsFile)
            QTest::addRow("%s/checker-lsb", path.name) << QStringLiteral("checker.png") << true << p;
    }
}

void TstOneBitScale::shrinksByColours()
{
    QFETCH(QString, fixture);
    QFETCH(bool, lsb);
    QFETCH(int, pathIndex);
    if (!fixtures.contains(fixture))
        QSKIP("ImageMagick made no fixture");
    const QString file = path(fixture);
    QImageReader reader(file);
    reader.setAutoTransform(true);
    QImage picture = reader.read();
    QVERIFY(picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_Indexed8);
    if (lsb)
        picture = picture.convertToFormat(QImage::Format_MonoLSB);

    // The same picture in 32 bits, and in a file of its own for the paths that read one: a TIFF,
    // stored the same way up, whose reader leaves the scale to QImage::scaled (the PNG reader's own
    // darkens straight alpha).
    const QImage::Format deep = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage wide = picture.convertToFormat(deep);
    const QString wideFile = path(QStringLiteral("wide-%1.tif").arg(QFileInfo(fixture).completeBaseName()));
    QImageWriter writer(wideFile);
    writer.setTransformation(reader.transformation());
    QImageReader storedReader(file);
    storedReader.setAutoTransform(false);
    QVERIFY(writer.write(storedReader.read().convertToFormat(deep)));

    const ScalingPath &run = scalingPaths().at(pathIndex).run;
    const QImage expected = run(wideFile, wide, dir.path());
    const QImage actual = run(file, picture, dir.path());
    QVERIFY(!expected.isNull());
    QCOMPARE(actual.size(), expected.size());
    const int difference = maxDifference(actual, expected);
    QVERIFY2(difference <= 2, qPrintable(QStringLiteral("max difference %1, PSNR %2 dB")
                                             .arg(difference)
                                             .arg(tqtest::psnr(actual, expected), 0, 'f', 1)));
}

void TstOneBitScale::softEdgesKeepTheirLight_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("pathIndex");
    const QStringList names = {"disc.png", "red-disc.png"};
    for (int p = 0; p < scalingPaths().size(); ++p) {
        const NamedPath &path = scalingPaths().at(p);
        if (path.thumbnail) {
            for (const QString &name : names)
                QTest::addRow("%s/%s", path.name, qPrintable(name)) << name << p;
        }
    }
}

void TstOneBitScale::softEdgesKeepTheirLight()
{
    QFETCH(QString, fixture);
    QFETCH(int, pathIndex);
    const QString file = path(fixture);
    const QImage actual = scalingPaths().at(pathIndex).run(file, QImage(), dir.path())
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!actual.isNull());
    QVERIFY(actual.width() < 480);
    const auto expected = premultipliedAverage(QImage(file), actual.size());
    // Premultiplied, every pixel; and how much darker the edge shows once blended, in straight
    // values where the edge is not too faint to see.
    int most = 0;
    double darker = 0;
    int darkest = 0;
    int edgePixels = 0;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const std::array<double, 4> &e = expected[y * actual.width() + x];
            const int got[4] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x])};
            for (int c = 0; c < 4; ++c)
                most = qMax(most, int(std::lround(std::abs(got[c] - e[c]))));
            if (e[3] >= 16 && e[3] < 254.5 && got[3] > 0) {
                const double off = std::abs(got[1] * 255.0 / got[3] - e[1] * 255.0 / e[3]);
                darker += off;
                darkest = qMax(darkest, int(std::lround(off)));
                ++edgePixels;
            }
        }
    }
    QVERIFY(edgePixels > 0);
    QVERIFY2(most <= 2, qPrintable(QStringLiteral("max difference %1; the edge %2 levels off on average, %3 at worst")
                                       .arg(most)
                                       .arg(darker / edgePixels, 0, 'f', 1)
                                       .arg(darkest)));
}

QTEST_MAIN(TstOneBitScale)
#include "tst_onebitscale.moc"
