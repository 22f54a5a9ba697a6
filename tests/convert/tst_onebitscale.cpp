// 1-bit pictures shrunk by every path that scales a picture: each gives what it gives for the same
// picture in 32 bits. Qt shrinks a 1-bit picture more than twice into black-and-white noise.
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
    s.resizeWidth = 200;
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

struct NamedPath
{
    const char *name;
    ScalingPath run;
    bool readsFile;
};

const QList<NamedPath> &scalingPaths()
{
    static const QList<NamedPath> paths = {
        {"batch", batchResize, false},
        {"live-preview", livePreview, false},
        {"animation-frame", animationFrame, false},
        {"browser-tile", browserTile, true},
        {"tile-icon", tileIcon, false},
        {"list-thumbnail", listThumbnail, true},
        {"file-info", fileInfoPreview, true},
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
};

void TstOneBitScale::initTestCase()
{
    QVERIFY(dir.isValid());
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
    // ImageMagick writes a flat picture as a 1-bit palette PNG with gAMA and cHRM.
    if (tqtest::runPeerTool(QStringLiteral("/usr/bin/convert"),
                            {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(kWidth).arg(kHeight),
                             QStringLiteral("xc:rgb(180,120,60)"), path("flat.png")}))
        fixtures << "flat.png";
}

void TstOneBitScale::shrinksByColours_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("lsb");
    QTest::addColumn<int>("pathIndex");
    const QStringList names = {"checker.png", "checker.bmp", "bilevel.tif", "transparent.png", "turned.tif", "flat.png"};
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
    QCOMPARE(picture.depth(), 1);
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

QTEST_MAIN(TstOneBitScale)
#include "tst_onebitscale.moc"
