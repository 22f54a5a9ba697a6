// The AVIF sequence writer: frame conversion choices, sequences read back, failures.
#include "core/codecs/avif/QAVIFQuality.h"
#include "core/convert/IQAvifsSavingHelper.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <avif/avif.h>

#include <memory>

namespace {

// unique_ptr would otherwise call delete, but an avifImage comes from the C library and must be
// released, planes included, with avifImageDestroy.
struct AvifImageDeleter {
    void operator()(avifImage *img) const { avifImageDestroy(img); }
};
using AvifImagePtr = std::unique_ptr<avifImage, AvifImageDeleter>;

// Painting happens in ARGB32 and the conversion comes last, so all formats start from the same
// pixels. The half-transparent rectangle is blended over an opaque fill, which leaves every pixel
// at alpha 255; formats with an alpha channel therefore carry one that is fully opaque.
QImage picture(int w, int h, QImage::Format format)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(QColor(30, 140, 200));
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(240, 200, 20, 128));
    p.end();
    return img.convertToFormat(format);
}

// Tags the image without converting its pixels. The parameter is a copy, so the caller's image
// keeps its own tag and can be reused for several rows.
QImage withSpace(QImage img, const QColorSpace &cs)
{
    img.setColorSpace(cs);
    return img;
}

// An Indexed8 grey image whose palette holds a transparent entry.
QImage transparentGreyIndexed()
{
    QImage img(16, 16, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (int i = 0; i < 256; ++i)
        table << qRgba(i, i, i, i == 0 ? 0 : 255);
    // Index 0 is the sole transparent entry and the remaining 255 are opaque greys, so the palette
    // is grey in colour but not free of alpha.
    img.setColorTable(table);
    img.fill(0);
    // In an indexed image setPixel takes a palette index. Rows 0 to 7 stay at the transparent
    // index 0 and rows 8 to 15 get the opaque grey 200, so both kinds of entry are really used.
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, 200);
    return img;
}

// A 1-bit picture in two palette colours.
QImage twoColourMono(QRgb first, QRgb second)
{
    QImage img(16, 16, QImage::Format_Mono);
    img.setColorTable({first, second});
    img.fill(0);
    // The value 1 is a palette index, not a colour: the upper half shows the second colour and the
    // lower half keeps the first.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            img.setPixel(x, y, 1);
    return img;
}

// A PNG as ImageMagick writes an sRGB picture without its sRGB chunk: gAMA 1/2.2 and the sRGB
// chromaticities in cHRM, read back through Qt.
QImage gammaChunkPng(const QImage &source)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    // PNG stores these values as big-endian integers scaled by 100000, so gamma 1/2.2 is written
    // as 45455 and a chromaticity of 0.3127 as 31270. The explicit length of 4 keeps the chunk
    // name to its four letters.
    auto chunk = [](const char *type, const QList<quint32> &values) {
        QByteArray data;
        for (quint32 v : values)
            data += tqtest::be32(v);
        return tqtest::chunkBytes({QByteArray(type, 4), data});
    };
    // After the signature (8) and IHDR (25 bytes).
    png.insert(33, chunk("gAMA", {45455}) + chunk("cHRM", {31270, 32900, 64000, 33000, 30000, 60000, 15000, 6000}));
    return QImage::fromData(png, "PNG");
}

// Hidden entries count too, so a leftover temporary file with a leading dot would show up. Sorting
// by name makes two listings comparable with a plain list comparison.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// A failed run leaves its reason in the log; the text checks then fail.
QString avifdecInfo(const QString &path)
{
    QString info;
    tqtest::runPeerTool(QStringLiteral("avifdec"), {QStringLiteral("--info"), path}, &info);
    return info;
}

} // namespace

// The test object owns one temporary folder for the whole run. Qt Test calls cleanupTestCase while
// the object still exists, so the sequences written by earlier tests can still be copied from
// there.
class TestAvifSequence : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Paths inside m_dir, added by sequence() as its last step. A row that fails a check returns
    // before that, so its file is not used as a seed.
    QStringList m_seeds;

private slots:
    void init() { failOnUnexpectedWarnings(); }
    // Small sequences made here seed the AVIF fuzz target when asked to.
    void cleanupTestCase()
    {
        const QString root = qEnvironmentVariable("TQ_FUZZ_SEEDS");
        if (root.isEmpty())
            return;
        QDir dir(root + QStringLiteral("/fuzz_avif"));
        // QFile::copy does not create folders, so the target folder and any missing parents are
        // made first.
        dir.mkpath(QStringLiteral("."));
        // The ending changes on the way: seq-q60-three-frames.avifs is copied as
        // sequence-seq-q60-three-frames.avif. QFile::copy does not replace an existing file, so a
        // seed already there under that name stays.
        for (const QString &file : std::as_const(m_seeds))
            QFile::copy(file, dir.filePath(QStringLiteral("sequence-") + QFileInfo(file).completeBaseName() + ".avif"));
    }

    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The name is null when libavif was built without an encoder. Failing here makes Qt Test
        // skip the remaining tests instead of reporting each of them as broken.
        QVERIFY(avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE));
    }

    void frameConversion_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("yuv");
        // Primaries, transfer and matrix are the numeric CICP codes that AVIF stores. In the rows
        // below 2 means unspecified, primaries 1 and transfer 13 together describe sRGB, transfer
        // 8 is linear, and matrix 0 is identity, which means RGB stored without a YUV conversion.
        QTest::addColumn<int>("primaries");
        QTest::addColumn<int>("transfer");
        QTest::addColumn<int>("matrix");
        QTest::addColumn<bool>("icc");
        QTest::addColumn<bool>("alphaPlane");

        // Some expectations at quality 100 depend on this: with a lossless encoder the matrix is
        // 0, without one it is 1 and the row that keeps an ICC profile is not added.
        const bool aom = avifLosslessEncoderAvailable();
        const QColorSpace srgb(QColorSpace::SRgb);
        const QColorSpace adobe(QColorSpace::Primaries::AdobeRgb, QColorSpace::TransferFunction::SRgb);
        const QColorSpace p3gamma(QColorSpace::Primaries::DciP3D65, QColorSpace::TransferFunction::Gamma, 1.8f);
        const QColorSpace linearAdobe(QColorSpace::Primaries::AdobeRgb, QColorSpace::TransferFunction::Linear);
        // This image has no colour space of its own. The rows tag copies of it, so differences
        // between them come from the tag and the quality, not from the pixels.
        const QImage rgb = picture(32, 24, QImage::Format_RGB32);

        // The first three rows fix how chroma resolution follows quality for the same sRGB
        // picture: 4:4:4 at 90, 4:2:2 at 75 and 4:2:0 at 60.
        QTest::newRow("srgb-q90") << withSpace(rgb, srgb) << 90 << 8 << int(AVIF_PIXEL_FORMAT_YUV444) << 1 << 13 << 1
                                  << false << false;
        QTest::newRow("srgb-q75-422") << withSpace(rgb, srgb) << 75 << 8 << int(AVIF_PIXEL_FORMAT_YUV422) << 1 << 13
                                      << 1 << false << false;
        QTest::newRow("srgb-q60-420") << withSpace(rgb, srgb) << 60 << 8 << int(AVIF_PIXEL_FORMAT_YUV420) << 1 << 13
                                      << 1 << false << false;
        // Identity coding needs full chroma resolution, so matrix 0 can only go together with
        // 4:4:4.
        QTest::newRow("q100") << withSpace(rgb, srgb) << 100 << 8 << int(AVIF_PIXEL_FORMAT_YUV444) << 1 << 13
                              << (aom ? 0 : 1) << false << false;
        // Gamma 2.2 is transfer 4, so the codes name this space: the source's 8 bits stay.
        QTest::newRow("png-gamma-2.2-srgb-chromaticities")
            << gammaChunkPng(rgb) << 60 << 8 << int(AVIF_PIXEL_FORMAT_YUV420) << 1 << 4 << 1 << false << false;
        // An untagged image must not be declared sRGB, so primaries and transfer stay 2. The
        // matrix is still 1, because a decoder has to know how the YUV values were computed.
        QTest::newRow("no-colour-space") << rgb << 60 << 8 << int(AVIF_PIXEL_FORMAT_YUV420) << 2 << 2 << 1 << false
                                         << false;
        // Adobe RGB primaries are converted to sRGB here. The result has 10 bits although the
        // source has 8, unlike the sRGB row at the same quality, whose pixels need no colour
        // conversion.
        QTest::newRow("adobe-q60-to-srgb") << withSpace(rgb, adobe) << 60 << 10 << int(AVIF_PIXEL_FORMAT_YUV420) << 1
                                           << 13 << 1 << false << false;
        // Converting colours would break losslessness, so at quality 100 the pixels stay as they
        // are: 8 bits, identity matrix, and the ICC profile describes the space while the
        // primaries read 2.
        if (aom)
            QTest::newRow("adobe-q100-keeps-icc") << withSpace(rgb, adobe) << 100 << 8 << int(AVIF_PIXEL_FORMAT_YUV444)
                                                  << 2 << 13 << 0 << true << false;
        // Only the primaries change in this row: they become 1, while the linear transfer has a
        // code of its own and is kept as 8.
        QTest::newRow("linear-adobe-keeps-transfer") << withSpace(rgb, linearAdobe) << 60 << 10
                                                     << int(AVIF_PIXEL_FORMAT_YUV420) << 1 << 8 << 1 << false << false;
        // The reverse case: P3 primaries have code 12 and are kept, but gamma 1.8 has no code, so
        // the transfer becomes 13.
        QTest::newRow("p3-odd-gamma-to-srgb-transfer") << withSpace(rgb, p3gamma) << 90 << 10
                                                       << int(AVIF_PIXEL_FORMAT_YUV444) << 12 << 13 << 12 << false
                                                       << false;
        // The alpha plane is expected although no pixel is transparent, so for this format the
        // channel's presence decides, not its contents.
        QTest::newRow("rgba8888-alpha") << withSpace(picture(32, 24, QImage::Format_ARGB32), srgb) << 90 << 8
                                        << int(AVIF_PIXEL_FORMAT_YUV444) << 1 << 13 << 1 << false << true;
        QTest::newRow("rgba64-is-10-bit") << withSpace(picture(32, 24, QImage::Format_RGBA64), srgb) << 90 << 10
                                          << int(AVIF_PIXEL_FORMAT_YUV444) << 1 << 13 << 1 << false << true;
        QTest::newRow("grey8") << picture(32, 24, QImage::Format_Grayscale8) << 60 << 8
                               << int(AVIF_PIXEL_FORMAT_YUV400) << 2 << 2 << 2 << false << false;
        // Compared with the row above, 16-bit grey gives 10 bits instead of 8, and the sRGB tag
        // turns the three codes from 2, 2, 2 into 1, 13, 1.
        QTest::newRow("grey16-srgb") << withSpace(picture(32, 24, QImage::Format_Grayscale16), srgb) << 60 << 10
                                     << int(AVIF_PIXEL_FORMAT_YUV400) << 1 << 13 << 1 << false << false;
        // 1-bit and indexed frames go down the grey path only when their colours are grey.
        QTest::newRow("mono-red-blue-is-colour") << twoColourMono(qRgb(220, 30, 30), qRgb(30, 40, 210)) << 90 << 8
                                                 << int(AVIF_PIXEL_FORMAT_YUV444) << 2 << 2 << 1 << false << false;
        QTest::newRow("mono-black-white-is-grey") << twoColourMono(qRgb(0, 0, 0), qRgb(255, 255, 255)) << 90 << 8
                                                  << int(AVIF_PIXEL_FORMAT_YUV400) << 2 << 2 << 2 << false << false;
        QTest::newRow("indexed-colour") << rgb.convertToFormat(QImage::Format_Indexed8) << 90 << 8
                                        << int(AVIF_PIXEL_FORMAT_YUV444) << 2 << 2 << 1 << false << false;
        // Grey colours alone are not enough for the grey path: with a transparent palette entry
        // the frame is coded as 4:4:4 plus an alpha plane.
        QTest::newRow("indexed-grey-with-alpha") << transparentGreyIndexed() << 90 << 8
                                                 << int(AVIF_PIXEL_FORMAT_YUV444) << 2 << 2 << 1 << false << true;
    }

    void frameConversion()
    {
        QFETCH(QImage, image);
        QFETCH(int, quality);
        QFETCH(int, depth);
        QFETCH(int, yuv);
        QFETCH(int, primaries);
        QFETCH(int, transfer);
        QFETCH(int, matrix);
        QFETCH(bool, icc);
        QFETCH(bool, alphaPlane);

        avifImage *raw = nullptr;
        QVERIFY(IQAvifsSavingHelper::toAvifImage(image, &raw, quality));
        // Ownership is taken right after success. The checks below return from the function when
        // they fail, and the image is still released then.
        AvifImagePtr img(raw);
        QCOMPARE(int(img->width), image.width());
        QCOMPARE(int(img->height), image.height());
        QCOMPARE(int(img->depth), depth);
        QCOMPARE(int(img->yuvFormat), yuv);
        QCOMPARE(int(img->colorPrimaries), primaries);
        QCOMPARE(int(img->transferCharacteristics), transfer);
        QCOMPARE(int(img->matrixCoefficients), matrix);
        QCOMPARE(img->icc.size > 0, icc);
        QCOMPARE(img->alphaPlane != nullptr, alphaPlane);
        QVERIFY(img->yuvPlanes[AVIF_CHAN_Y]);
    }

    void grey16Range()
    {
        // Luma uses the full 10-bit range, so white must be 1023. The other values catch a scaling
        // that cuts off instead of rounding: 32768 * 1023 / 65535 is 511.5 and must give 512, and
        // 64 gives 0.999 and must become 1, not 0.
        QImage img(4, 1, QImage::Format_Grayscale16);
        auto *row = reinterpret_cast<quint16 *>(img.scanLine(0));
        row[0] = 0;
        row[1] = 65535;
        row[2] = 32768;
        row[3] = 64;
        avifImage *raw = nullptr;
        QVERIFY(IQAvifsSavingHelper::toAvifImage(img, &raw, 80));
        AvifImagePtr out(raw);
        // libavif stores samples deeper than 8 bits as 16-bit values. The picture has one row, so
        // the row stride plays no part in the indexing.
        const auto *luma = reinterpret_cast<const uint16_t *>(out->yuvPlanes[AVIF_CHAN_Y]);
        QCOMPARE(int(luma[0]), 0);
        QCOMPARE(int(luma[1]), 1023);
        QCOMPARE(int(luma[2]), 512);
        QCOMPARE(int(luma[3]), 1);
    }

    void refusedFrames_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::newRow("null") << QImage();
        // Only 700,000 pixels in all, so the side length alone is the reason for refusal.
        QTest::newRow("side-above-65535") << QImage(70000, 10, QImage::Format_Mono);
        // Both sides are within 65535, so the total of 400,000,000 pixels must be what is refused.
        // One bit per pixel keeps the test image near 50 MB.
        QTest::newRow("too-many-pixels") << QImage(20000, 20000, QImage::Format_Mono);
    }

    void refusedFrames()
    {
        QFETCH(QImage, image);
        // A marker address that is never dereferenced. A null start value could not tell "left
        // alone" from "set to null"; with this one the test shows that a refused frame leaves the
        // caller's pointer as it was.
        avifImage *raw = reinterpret_cast<avifImage *>(quintptr(0x1));
        avifImage *const untouched = raw;
        QVERIFY(!IQAvifsSavingHelper::toAvifImage(image, &raw, 60));
        QCOMPARE(raw, untouched);
    }

    void sequence_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<QList<int>>("durations");
        QTest::newRow("q60-three-frames") << 60 << QList<int>{100, 100, 100};
        // Four different durations, so swapped, merged or averaged values would be noticed.
        QTest::newRow("q90-own-durations") << 90 << QList<int>{40, 250, 70, 1000};
        QTest::newRow("q100-two-frames") << 100 << QList<int>{100, 100};
    }

    // Read back with the peer decoder: frame count and each frame's duration.
    void sequence()
    {
        QFETCH(int, quality);
        QFETCH(QList<int>, durations);
        const QString target = m_dir.filePath(QStringLiteral("seq-%1.avifs").arg(QTest::currentDataTag()));
        IQAvifsSavingHelper helper;
        QVERIFY(helper.open(target, quality));
        for (int i = 0; i < durations.size(); ++i) {
            QImage frame = picture(48, 32, QImage::Format_RGB32);
            // The red bar moves 8 pixels per frame, so consecutive frames differ. The temporary
            // painter is destroyed at the end of the statement, before the frame is handed over.
            QPainter(&frame).fillRect(i * 8, 0, 8, 32, Qt::red);
            QVERIFY(helper.addFrame(frame, durations.at(i), quality));
        }
        QVERIFY(!QFile::exists(target)); // nothing reaches the disk before finish
        QVERIFY(helper.finish());

        const QString info = avifdecInfo(target);
        QVERIFY2(info.contains(QStringLiteral("Resolution     : 48x32")), qPrintable(info));
        // With 1000 ticks per second one tick is a millisecond, so the tick counts read below can
        // be compared directly with the durations passed to addFrame.
        QVERIFY2(info.contains(QStringLiteral("1000 timescales per second")), qPrintable(info));
        // The first group is the frame number, the second the duration in ticks; the figure in
        // seconds between them is matched but not captured.
        QRegularExpression frameLine(QStringLiteral(R"(Decoded frame \[(\d+)\].*\[duration [0-9.]+ \((\d+) timescales\)\])"));
        QList<int> seen;
        auto it = frameLine.globalMatch(info);
        while (it.hasNext())
            seen << it.next().captured(2).toInt();
        // Comparing whole lists checks the number of frames, their order and their durations at
        // once.
        QCOMPARE(seen, durations);
        m_seeds << target;
    }

    void pinnedStreams_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("alpha");
        // Alpha is always coded at quantizer 0, colour at 0..1 from quality 97: under the
        // encoder's real-time mode such sequences aborted the process after about ten frames.
        QTest::newRow("alpha-q60") << 60 << true;
        QTest::newRow("alpha-q0") << 0 << true;
        QTest::newRow("alpha-q100") << 100 << true;
        QTest::newRow("opaque-q97") << 97 << false;
        QTest::newRow("opaque-q100") << 100 << false;
    }

    // Every frame comes back, the alpha value for value, and at quality 100 the colour too.
    void pinnedStreams()
    {
        QFETCH(int, quality);
        QFETCH(bool, alpha);
        // Well past the ten or so frames after which the abort described above appeared.
        const int frames = 14;
        const QString target = m_dir.filePath(QStringLiteral("pinned-%1.avifs").arg(QTest::currentDataTag()));
        QList<QImage> sent;
        IQAvifsSavingHelper helper;
        QVERIFY(helper.open(target, quality));
        for (int i = 0; i < frames; ++i) {
            QImage frame(40, 24, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            frame.fill(alpha ? QColor(0, 0, 0, 0) : QColor(30, 140, 200));
            QPainter p(&frame);
            // The rectangle moves 2 pixels per frame, ending at x 26 to 35 of 40. In the alpha
            // rows its opacity rises from 40 to 170 over a fully transparent background, so a
            // lost, repeated or reordered frame would show in the alpha comparison.
            p.fillRect(i * 2, 4, 10, 12, QColor(240, 200, 20, alpha ? 40 + i * 10 : 255));
            p.end();
            sent << frame;
            QVERIFY(helper.addFrame(frame, 100, quality));
        }
        QVERIFY(helper.finish());

        QImageReader reader(target);
        QCOMPARE(reader.imageCount(), frames);
        // Without a lossless encoder quality 100 does not promise exact colours, so only alpha is
        // compared then.
        const bool lossless = quality >= 100 && avifLosslessEncoderAvailable();
        for (int i = 0; i < frames; ++i) {
            // Each read() moves on to the next frame. Both sides are compared as ARGB32, whatever
            // format the reader delivers.
            const QImage got = reader.read().convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!got.isNull(), qPrintable(QString::number(i)));
            for (int y = 0; y < got.height(); ++y)
                for (int x = 0; x < got.width(); ++x) {
                    const QRgb a = got.pixel(x, y), b = sent[i].pixel(x, y);
                    QCOMPARE(qAlpha(a), qAlpha(b));
                    // Colour is compared for opaque pixels alone. The alpha rows stay at 170 or
                    // below, so the exact colour check takes effect in the opaque row at quality
                    // 100.
                    if (lossless && qAlpha(b) == 255)
                        QCOMPARE(a, b);
                }
        }
    }

    void finishWithoutFramesKeepsTarget()
    {
        // A folder of its own, so the listings before and after contain nothing from other tests.
        QTemporaryDir dir;
        const QString target = dir.filePath("keep.avifs");
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous contents");
        f.close();
        const QStringList before = entries(dir.path());

        IQAvifsSavingHelper helper;
        // Opening must not truncate the target. The null frame is then refused, finish() has
        // nothing to write and reports failure, and the old contents have to survive all three
        // calls.
        QVERIFY(helper.open(target, 60));
        QVERIFY(!helper.addFrame(QImage(), 100, 60));
        QVERIFY(!helper.finish());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("previous contents"));
        // The listing also shows that no temporary file was left beside the target.
        QCOMPARE(entries(dir.path()), before);
    }

    void droppedUnfinishedWritesNothing()
    {
        QTemporaryDir dir;
        {
            // The inner block destroys the helper with one accepted frame but without finish(),
            // which is how an abandoned conversion ends.
            IQAvifsSavingHelper helper;
            QVERIFY(helper.open(dir.filePath("never.avifs"), 60));
            QVERIFY(helper.addFrame(picture(16, 16, QImage::Format_RGB32), 100, 60));
        }
        QVERIFY(entries(dir.path()).isEmpty());
    }

    void missingFolder()
    {
        IQAvifsSavingHelper helper;
        const QString target = m_dir.filePath("no-such-folder/a.avifs");
        // A missing folder is reported at open() already. The later calls must keep failing rather
        // than act on a helper that was never opened, and the folder must not be created along the
        // way.
        QVERIFY(!helper.open(target, 60));
        QVERIFY(!helper.addFrame(picture(16, 16, QImage::Format_RGB32), 100, 60));
        QVERIFY(!helper.finish());
        QVERIFY(!QFileInfo::exists(m_dir.filePath("no-such-folder")));
    }
};

// No window system is needed: filling rectangles on a QImage works without a QGuiApplication.
QTEST_GUILESS_MAIN(TestAvifSequence)
#include "tst_avifsequence.moc"
