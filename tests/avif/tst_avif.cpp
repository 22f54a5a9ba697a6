/*
 * Tests reading and writing of AVIF pictures through Qt's image classes, with the avifenc and
 * avifdec tools as an independent encoder and decoder. initTestCase draws source pictures, saves
 * them as PNG and encodes shared fixtures into one temporary directory; the test functions encode
 * further files there and compare what the reader returns with the drawn source. For broken or
 * unusual input, helpers find a box by its four type letters and overwrite bytes at fixed offsets
 * in a good file. Small files are noted in a list as the tests go and copied out as fuzzing seeds
 * at the very end.
 */
#include "core/model/IQImageLimits.h"
#include "core/codecs/avif/QAVIFBoxes.h"
#include "core/codecs/avif/QAVIFQuality.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QMovie>
#include <QPainter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <avif/avif.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

// A picture whose halves and quadrants differ, so turns, mirrors and crops show.
QImage quadrants(int w, int h, QImage::Format format = QImage::Format_RGB32)
{
    // The new image holds uninitialised memory, so the four rectangles must cover every pixel. The
    // right and bottom parts take the remainder: at 33 x 17 the left half is 16 wide and the right
    // 17, the top 8 high and the bottom 9.
    QImage img(w, h, format);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, QColor(220, 30, 30));
    p.fillRect(w / 2, 0, w - w / 2, h / 2, QColor(30, 200, 40));
    p.fillRect(0, h / 2, w / 2, h - h / 2, QColor(30, 40, 210));
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, QColor(240, 240, 240));
    return img;
}

// Draws a diagonal gradient with an ellipse on top, which gives smooth areas, one curved edge and,
// when alpha is set, varying opacity. The fill comes first because the painter blends onto what is
// already there, and a new QImage holds undefined pixels.
QImage photoLike(int w, int h, QImage::Format format, bool alpha)
{
    QImage img(w, h, format);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(250, 180, 40, alpha ? 255 : 255));
    g.setColorAt(1, QColor(20, 60, 200, alpha ? 60 : 255));
    p.fillRect(img.rect(), g);
    p.setBrush(QColor(30, 160, 60, alpha ? 160 : 255));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(w * 0.2, h * 0.2, w * 0.5, h * 0.5));
    return img;
}

// Largest per-channel difference on a 0..255 scale, alpha included.
int maxDiff(const QImage &a, const QImage &b)
{
    // 1000 lies above any real difference, which ends at 255, so a size mismatch fails whatever
    // tolerance the caller applies.
    if (a.size() != b.size())
        return 1000;
    // Both pictures go to one straight-alpha 16-bit layout, so 8-bit, 10-bit, grey and
    // premultiplied images can be compared with each other. The result is still counted in 8-bit
    // steps, because red8() and its siblings round down to that scale; finer differences do not
    // show.
    const QImage x = a.convertToFormat(QImage::Format_RGBA64);
    const QImage y = b.convertToFormat(QImage::Format_RGBA64);
    int worst = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto *p = reinterpret_cast<const QRgba64 *>(x.constScanLine(r));
        const auto *q = reinterpret_cast<const QRgba64 *>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            worst = qMax(worst, qAbs(p[c].red8() - q[c].red8()));
            worst = qMax(worst, qAbs(p[c].green8() - q[c].green8()));
            worst = qMax(worst, qAbs(p[c].blue8() - q[c].blue8()));
            worst = qMax(worst, qAbs(p[c].alpha8() - q[c].alpha8()));
        }
    }
    return worst;
}

// Luma as the encoder computes it from RGB (BT.601 weights).
QImage luma601(const QImage &src)
{
    QImage out(src.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            // pixel() yields 8-bit channels whatever the source format. The three weights add up
            // to 1, so white stays 255; (250, 180, 40) gives 74.75 + 105.66 + 4.56 = 184.97,
            // stored as 185.
            const QRgb c = src.pixel(x, y);
            out.scanLine(y)[x] = uchar(qBound(0, qRound(0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c)), 255));
        }
    return out;
}

using tqtest::psnr;

// A file that cannot be opened gives an empty array, the same as an empty file. Callers notice
// through isEmpty() or through findBox() returning -1.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Offset of the payload of the first box of the given type, or -1.
int findBox(const QByteArray &data, const char *type)
{
    // This is a plain byte search, not a walk through the box tree, so it finds the first place
    // where the letters occur. A type is preceded by its 4-byte size, hence a match before offset
    // 4 counts as none, as does -1. In boxes that carry version and flags, those four bytes are
    // the start of the payload, so the first real field is at +4.
    const int at = data.indexOf(type);
    return at < 4 ? -1 : at + 4;
}

// A 1-bit picture in two palette colours, left half the first, right half the second.
QImage twoColourMono(int w, int h, QRgb first, QRgb second)
{
    // In this format setPixel() takes a palette index rather than a colour, so the colour table
    // has to hold both entries before indices 0 and 1 mean anything.
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({first, second});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, x < w / 2 ? 0 : 1);
    return img;
}

// There is no range check: at must leave at least four bytes before the end of the array.
quint32 be32(const QByteArray &d, int at)
{
    return qFromBigEndian<quint32>(d.constData() + at);
}

// Changes a big-endian field in place. data() detaches the array first, so other QByteArray copies
// that share the bytes keep the old value.
void addTo32(QByteArray &d, int at, qint32 delta)
{
    qToBigEndian<quint32>(quint32(qint32(be32(d, at)) + delta), d.data() + at);
}

// Rewrites an encoder's file as an old encoder wrote it: the associations of the items after the
// first one move to a second ipma box of the same version and flags. The 16 bytes it adds push
// mdat along, so the iloc offsets (version 0, 4-byte offsets, no base offset) move too.
QByteArray splitIpma(const QByteArray &file)
{
    // Subtracting 4 turns the position of the type letters into the start of the box, and a
    // missing box into -5, caught below. The version and flags word at +8 must be zero, because
    // only then are item IDs two bytes and associations one byte each, which the entry arithmetic
    // relies on.
    const int ipma = file.indexOf("ipma") - 4;
    const int iprp = file.indexOf("iprp") - 4;
    const int meta = file.indexOf("meta") - 4;
    const int iloc = file.indexOf("iloc") - 4;
    if (ipma < 0 || iprp < 0 || meta < 0 || iloc < 0 || be32(file, ipma + 8) != 0)
        return QByteArray();
    const quint32 size = be32(file, ipma);
    // With fewer than two entries there is nothing to move to a second box. As on the other early
    // exits, the empty result tells the caller that no split was made.
    if (be32(file, ipma + 12) < 2)
        return QByteArray();
    // Entry 1: u16 item ID, u8 count, count one-byte associations.
    const int first = ipma + 16;
    // The 3 covers the two ID bytes and the count byte. An entry with 4 associations is 7 bytes
    // long, so the second entry starts at ipma + 23.
    const int firstLen = 3 + quint8(file.at(first + 2));
    const QByteArray rest = file.mid(first + firstLen, ipma + int(size) - (first + firstLen));
    const quint32 restCount = be32(file, ipma + 12) - 1;

    auto box = [](quint32 count, const QByteArray &entries) {
        // Builds a complete box around the given entries. The 16-byte header is size, type,
        // version with flags (left zero as in the source box) and entry count; a single 7-byte
        // entry makes a box of 23 bytes.
        QByteArray b(16, '\0');
        qToBigEndian<quint32>(quint32(16 + entries.size()), b.data());
        memcpy(b.data() + 4, "ipma", 4);
        qToBigEndian<quint32>(count, b.data() + 12);
        return b + entries;
    };
    // The entries themselves keep their order and bytes. One header became two, so the file grows
    // by exactly 16 bytes.
    QByteArray out = file.left(ipma) + box(1, file.mid(first, firstLen)) + box(restCount, rest)
        + file.mid(ipma + int(size));
    // iprp encloses ipma and meta encloses iprp, so both sizes grow. The positions were measured
    // in the input and still hold in the output because these boxes start ahead of the insertion;
    // iloc is read through its old position too, so it has to precede ipma.
    addTo32(out, iprp, 16);
    addTo32(out, meta, 16);
    // iloc v0: sizes byte 0x44 (4-byte offset and length), no base offset, u16 item count.
    if (quint8(out.at(iloc + 8)) != 0 || quint8(out.at(iloc + 12)) != 0x44 || (quint8(out.at(iloc + 13)) >> 4) != 0)
        return QByteArray();
    // 8 bytes of box header, 4 of version and flags and 2 of field sizes put the item count at
    // +14.
    int pos = iloc + 14;
    const int items = qFromBigEndian<quint16>(out.constData() + pos);
    pos += 2;
    // With no base offset, an item is a 2-byte ID, a 2-byte data reference index and a 2-byte
    // extent count, followed by its extents. Each extent's offset is counted from the start of the
    // file and would otherwise point 16 bytes too early.
    for (int i = 0; i < items; ++i) {
        pos += 4; // item ID, data reference index
        const int extents = qFromBigEndian<quint16>(out.constData() + pos);
        pos += 2;
        for (int e = 0; e < extents; ++e) {
            addTo32(out, pos, 16);
            // Steps over the 4-byte offset just changed and the 4-byte length, which stays as it
            // was.
            pos += 8;
        }
    }
    return out;
}

// The file with its colr box's matrix coefficients set to mc.
QByteArray withMatrix(QByteArray file, quint16 mc)
{
    // Matching both words together skips a colr box that holds an ICC profile. From there the
    // fields are colr, nclx, two bytes of primaries and two of transfer, so the matrix sits at
    // +12. The array is passed by value, which leaves the caller's file unchanged.
    const int colr = file.indexOf("colrnclx");
    if (colr < 0)
        return QByteArray();
    qToBigEndian<quint16>(mc, file.data() + colr + 12);
    return file;
}

// Whether libavif on its own reads the file and converts it to RGB.
bool libavifAloneReads(const QByteArray &file)
{
    // Runs libavif with its default settings and no help from our reader. A bad box layout fails
    // in the read, while a matrix it does not support gets through the read and fails in the RGB
    // conversion, so both steps have to succeed.
    avifDecoder *decoder = avifDecoderCreate();
    avifImage *image = avifImageCreateEmpty();
    bool ok = avifDecoderReadMemory(decoder, image, reinterpret_cast<const uint8_t *>(file.constData()),
                                    size_t(file.size())) == AVIF_RESULT_OK;
    if (ok) {
        avifRGBImage rgb;
        avifRGBImageSetDefaults(&rgb, image);
        avifRGBImageAllocatePixels(&rgb);
        ok = avifImageYUVToRGB(image, &rgb) == AVIF_RESULT_OK;
        avifRGBImageFreePixels(&rgb);
    }
    // The image was created separately from the decoder, so each needs its own destroy call, on
    // the failure path as well.
    avifImageDestroy(image);
    avifDecoderDestroy(decoder);
    return ok;
}

// Takes a copy of the bytes because QBuffer wants a non-const array. The format name is given
// outright, so this tests decoding and not detection. A refused file comes back as a null image.
QImage readBytes(QByteArray data, QImageReader::ImageReaderError *error = nullptr)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "avif");
    const QImage img = reader.read();
    if (error)
        *error = reader.error();
    return img;
}

// Threads of this process right now.
int threadCount()
{
    // Linux lists one directory per thread here. The number is a snapshot and may be out of date
    // as soon as it is returned.
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

} // namespace

// Qt Test runs the private slots in declaration order, and each _data function just before the
// test it feeds. Rows may use the member fixtures because initTestCase has finished by then.
class tst_avif : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every data row, so this setup is renewed for each of them.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void cleanupTestCase();

    void readStill_data();
    void readStill();
    void readSequence();
    void sequencePlaysInQMovie();
    void deepMatchesPeerDecoder_data();
    void deepMatchesPeerDecoder();
    void sizeWithoutDecoding();
    void transforms_data();
    void transforms();
    void oddCropOffsetsAreShown();
    void canReadByContent_data();
    void canReadByContent();

    void qualityMapping_data();
    void qualityMapping();
    void writeLosslessRoundTrip_data();
    void writeLosslessRoundTrip();
    void writeAcceptedByPeerDecoder_data();
    void writeAcceptedByPeerDecoder();
    void writeKeepsColorSpace_data();
    void writeKeepsColorSpace();
    void sequenceSuffixIsNotWritable();

    void badInput_data();
    void badInput();
    void scaledSize();

    void readsWhatLibavifRefuses_data();
    void readsWhatLibavifRefuses();
    void malformedIpmaIsLeftAlone_data();
    void malformedIpmaIsLeftAlone();
    void claimAboveCodedSize_data();
    void claimAboveCodedSize();
    void gridClaimAboveCodedTiles();
    void decodeBudget_data();
    void decodeBudget();
    void gridThreadsBounded();
    void parallelDeepDecodesAgree();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString encode(const QString &name, const QStringList &args, const QStringList &inputs);
    void addSeed(const QString &file);

    // The directory lasts as long as the test object. That is why later rows can pick up files
    // made by earlier ones, and why file names have to be distinct between functions unless
    // sharing is intended.
    QTemporaryDir m_dir;
    // Files that several test functions read, made in initTestCase so that each function
    // stands alone.
    QString m_still420;
    QString m_lossless;
    QString m_sequence;
    QString m_alpha444;
    // These images are the originals of the PNG files with the matching content, kept in memory so
    // tests can compare against them or write them without loading a file.
    QImage m_photo;
    QImage m_photoAlpha;
    QImage m_photo16;
    QImage m_quadrants;
    // Paths, not contents: the files must still exist when cleanupTestCase copies them.
    QStringList m_seeds;
};

// Runs avifenc with a fixed speed, then the given options, then the inputs, with the output name
// last as the tool expects. Names are resolved inside the temporary directory. An empty string
// means that the tool failed, so callers check isEmpty() before using the path.
QString tst_avif::encode(const QString &name, const QStringList &args, const QStringList &inputs)
{
    QStringList all = QStringList{"-s", "8"} + args;
    for (const QString &in : inputs)
        all << path(in);
    all << path(name);
    if (!tqtest::runPeerTool("avifenc", all))
        return QString();
    return path(name);
}

// Files of 4096 bytes or more are silently left out, so calling this does not mean that the file
// becomes a seed.
void tst_avif::addSeed(const QString &file)
{
    if (QFileInfo(file).size() < 4096)
        m_seeds << file;
}

// Qt Test runs this before any other slot and skips the remaining tests if it fails. The tests can
// therefore use the fixtures without checking them again.
void tst_avif::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable("avifenc").isEmpty(), "avifenc (libavif-bin) is needed");
    // Reading must be registered for both names but writing is required for avif only;
    // sequenceSuffixIsNotWritable checks the other side of that.
    QVERIFY(QImageReader::supportedImageFormats().contains("avif"));
    QVERIFY(QImageReader::supportedImageFormats().contains("avifs"));
    QVERIFY(QImageWriter::supportedImageFormats().contains("avif"));
    QVERIFY(QImageReader::supportedMimeTypes().contains("image/avif"));

    m_photo = photoLike(96, 64, QImage::Format_RGB32, false);
    m_photoAlpha = photoLike(96, 64, QImage::Format_ARGB32, true);
    // Drawn at 16 bits per channel and then moved to the layout without alpha, so the PNG keeps
    // the depth and the encoder sees an opaque picture.
    m_photo16 = photoLike(96, 64, QImage::Format_RGBA64, false).convertToFormat(QImage::Format_RGBX64);
    m_quadrants = quadrants(64, 48);
    QVERIFY(m_photo.save(path("photo.png")));
    QVERIFY(m_photoAlpha.save(path("alpha.png")));
    QVERIFY(m_photo16.save(path("photo16.png")));
    QVERIFY(m_quadrants.save(path("quad.png")));
    QFile icc(path("garbage.icc"));
    QVERIFY(icc.open(QIODevice::WriteOnly));
    // The same byte throughout means that the ICC signature is missing, so the profile is
    // recognisably unusable while still being present in the encoded file.
    icc.write(QByteArray(132, '\x07'));
    icc.close();
    const QColor frameColours[] = {QColor(200, 20, 20), QColor(20, 200, 20), QColor(20, 20, 200)};
    // Each frame is one flat colour, so a single pixel is enough to tell which frame a reader
    // returned.
    for (int i = 0; i < 3; ++i) {
        QImage f(48, 32, QImage::Format_RGB32);
        f.fill(frameColours[i]);
        QVERIFY(f.save(path(QString("frame%1.png").arg(i))));
    }

    // Quantizers 0 to 4 are close to the best quality, so most of the remaining loss comes from
    // storing chroma at half resolution.
    m_still420 = encode("fixture-420.avif", {"--min", "0", "--max", "4", "-y", "420"}, {"photo.png"});
    m_lossless = encode("fixture-lossless.avif", {"-l"}, {"photo.png"});
    m_alpha444 = encode("fixture-alpha.avif", {"--min", "0", "--max", "4", "-y", "444"}, {"alpha.png"});
    // avifenc applies a --duration to the inputs that follow it, so the first two frames must
    // stand between the options with full paths, and only the last can go through the inputs list.
    // At timescale 1000 the durations are milliseconds: 100, 250 and 40.
    m_sequence = encode("fixture-seq.avifs", {"--timescale", "1000", "--min", "0", "--max", "10", "--duration", "100",
                                              path("frame0.png"), "--duration", "250", path("frame1.png"),
                                              "--duration", "40"},
                        {"frame2.png"});
    QVERIFY(!m_still420.isEmpty() && !m_lossless.isEmpty() && !m_alpha444.isEmpty() && !m_sequence.isEmpty());
    addSeed(m_sequence);
}

void tst_avif::cleanupTestCase()
{
    // This slot runs last, when every test has added its files and the temporary directory still
    // exists.
    tqtest::copyFuzzSeeds(QStringLiteral("fuzz_avif"), m_seeds);
}

void tst_avif::readStill_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<double>("minPsnr");  // 0: exact

    const QStringList fine{"--min", "0", "--max", "4"};
    // Rows with full chroma have to reach 40 dB. Those with reduced or no chroma are held to 34,
    // since colour detail is lost there at any quantizer.
    QTest::newRow("8bit-444") << (fine + QStringList{"-y", "444"}) << "photo.png" << QImage::Format_RGB32 << 40.0;
    QTest::newRow("8bit-422") << (fine + QStringList{"-y", "422"}) << "photo.png" << QImage::Format_RGB32 << 34.0;
    QTest::newRow("8bit-420") << (fine + QStringList{"-y", "420"}) << "photo.png" << QImage::Format_RGB32 << 34.0;
    QTest::newRow("8bit-400") << (fine + QStringList{"-y", "400"}) << "photo.png" << QImage::Format_RGB32 << 34.0;
    // Anything deeper than 8 bits is expected in a 64-bit format, RGBX64 without alpha and RGBA64
    // with it, so the extra precision is not thrown away.
    QTest::newRow("10bit-420") << (fine + QStringList{"-d", "10", "-y", "420"}) << "photo16.png" << QImage::Format_RGBX64 << 34.0;
    QTest::newRow("12bit-444") << (fine + QStringList{"-d", "12", "-y", "444"}) << "photo16.png" << QImage::Format_RGBX64 << 40.0;
    QTest::newRow("alpha-8bit") << (fine + QStringList{"-y", "444"}) << "alpha.png" << QImage::Format_ARGB32 << 40.0;
    QTest::newRow("alpha-10bit") << (fine + QStringList{"-d", "10", "-y", "420"}) << "alpha.png" << QImage::Format_RGBA64 << 34.0;
    // A file that stores premultiplied colour is expected to stay premultiplied in the QImage,
    // unlike the other 8-bit alpha row, which yields straight ARGB32.
    QTest::newRow("alpha-premultiplied") << (fine + QStringList{"-p", "-y", "444"}) << "alpha.png"
                                         << QImage::Format_ARGB32_Premultiplied << 40.0;
    QTest::newRow("lossless") << QStringList{"-l"} << "photo.png" << QImage::Format_RGB32 << 0.0;
    // A profile no colour engine can use: the picture still shows, in the CICP colours.
    QTest::newRow("unusual-icc") << (fine + QStringList{"-y", "444", "--icc", path("garbage.icc")}) << "photo.png"
                                 << QImage::Format_RGB32 << 40.0;
}

void tst_avif::readStill()
{
    QFETCH(QStringList, args);
    QFETCH(QString, source);
    QFETCH(QImage::Format, format);
    QFETCH(double, minPsnr);

    const QString file = encode(QString(QTest::currentDataTag()) + ".avif", args, {source});
    QVERIFY(!file.isEmpty());
    const QImage expected(path(source));
    // Qt's colour space parser says why it cannot use the profile.
    if (QByteArray(QTest::currentDataTag()) == "unusual-icc")
        QTest::ignoreMessage(QtWarningMsg, "Failed ICC signature test");

    // The questions before read() are asked while no frame has been fetched. The format announced
    // there must be the one the image then has, as callers may allocate by it.
    QImageReader reader(file);
    QVERIFY(reader.canRead());
    QCOMPARE(reader.format(), QByteArray("avif"));
    QCOMPARE(reader.size(), expected.size());
    QCOMPARE(reader.imageFormat(), format);
    QCOMPARE(reader.imageCount(), 1);
    // 0 stands for no repetition; the sequence test expects -1, Qt's value for endless looping.
    QCOMPARE(reader.loopCount(), 0);
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.format(), format);
    QVERIFY(img.colorSpace().isValid());
    // Grey files hold luminance only: compare with the source's grey.
    const QImage reference = QByteArray(QTest::currentDataTag()).endsWith("400")
        ? luma601(expected) : expected;
    // The rows store an exact 0.0 as a marker, so comparing a double for equality is fine here.
    // Such a row demands identical pixels instead of a PSNR.
    if (minPsnr == 0) {
        QVERIFY2(maxDiff(img, reference) == 0, qPrintable(QString::number(maxDiff(img, reference))));
    } else {
        const double p = psnr(img, reference);
        QVERIFY2(p >= minPsnr, qPrintable(QString::number(p)));
    }
    // A still has one frame: nothing more to read.
    QVERIFY(!reader.canRead());
    // Reading past the end must give a null image and not the same still again, or a loop that
    // reads until null would never finish.
    QVERIFY(reader.read().isNull());
    addSeed(file);
}

void tst_avif::readSequence()
{
    const QString file = m_sequence;
    // Colours and delays repeat what initTestCase encoded, so a change there has to be made here
    // too.
    const QColor expected[] = {QColor(200, 20, 20), QColor(20, 200, 20), QColor(20, 20, 200)};
    const int delays[] = {100, 250, 40};

    QImageReader reader(file);
    QCOMPARE(reader.format(), QByteArray("avifs"));
    QVERIFY(reader.supportsAnimation());
    QCOMPARE(reader.imageCount(), 3);
    QCOMPARE(reader.loopCount(), -1);
    QCOMPARE(reader.size(), QSize(48, 32));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(reader.canRead());
        const QImage img = reader.read();
        QVERIFY(!img.isNull());
        // Both values describe the frame just returned: after the first read() the number is 0 and
        // the delay is that frame's own 100 ms.
        QCOMPARE(reader.currentImageNumber(), i);
        QCOMPARE(reader.nextImageDelay(), delays[i]);
        // This is the centre of the 48 x 32 frame. The colours differ by 180 in two channels, so a
        // tolerance of 10 absorbs coding loss without confusing frames.
        const QColor c = img.pixelColor(24, 16);
        QVERIFY2(qAbs(c.red() - expected[i].red()) < 10 && qAbs(c.green() - expected[i].green()) < 10
                     && qAbs(c.blue() - expected[i].blue()) < 10,
                 qPrintable(QString("frame %1: %2").arg(i).arg(c.name())));
    }
    QVERIFY(!reader.canRead());
    QVERIFY(reader.read().isNull());

    // Jumping back and out of range.
    QVERIFY(reader.jumpToImage(1));
    QCOMPARE(reader.currentImageNumber(), 1);
    // Frame 1 has green 200 while its neighbours have 20, so the threshold proves that the jump
    // landed there. The jump comes after the reader ran off the end, which shows that it can also
    // recover from that state.
    QVERIFY(reader.read().pixelColor(24, 16).green() > 150);
    QVERIFY(reader.jumpToImage(0));
    QVERIFY(reader.read().pixelColor(24, 16).red() > 150);
    // Valid indices are 0 to 2, so these are the nearest values outside on either side.
    QVERIFY(!reader.jumpToImage(3));
    QVERIFY(!reader.jumpToImage(-1));
}

void tst_avif::sequencePlaysInQMovie()
{
    const QString file = m_sequence;
    QMovie movie(file, "avifs");
    QVERIFY(movie.isValid());
    QCOMPARE(movie.frameCount(), 3);
    const int delays[] = {100, 250, 40};
    QVERIFY(movie.jumpToFrame(0));
    // Two rounds: after the last frame QMovie rewinds through jumpToImage(0).
    for (int step = 0; step < 6; ++step) {
        // Step 0 looks at the frame that jumpToFrame(0) has loaded. Step 3 maps to index 0 again,
        // so it passes only if the movie wraps around properly.
        if (step)
            QVERIFY(movie.jumpToNextFrame());
        const int i = step % 3;
        QCOMPARE(movie.currentFrameNumber(), i);
        // QMovie takes the time spent decoding off the delay, so allow for a slow machine.
        // Loaded machines (and sanitizer builds) can take over 100 ms per frame.
        const int lowest = qMax(0, delays[i] - 140);
        // For the 250 ms frame this accepts 110 to 250. For the other two the lower bound is 0, so
        // there only the upper bound says anything.
        QVERIFY2(movie.nextFrameDelay() <= delays[i] && movie.nextFrameDelay() >= lowest,
                 qPrintable(QString("frame %1: %2").arg(i).arg(movie.nextFrameDelay())));
        QVERIFY(!movie.currentImage().isNull());
    }
}

void tst_avif::deepMatchesPeerDecoder_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("source");

    QTest::newRow("10bit-420") << QStringList{"-d", "10", "-y", "420", "--min", "10", "--max", "20"} << "tall.png";
    QTest::newRow("10bit-422-alpha") << QStringList{"-d", "10", "-y", "422", "--min", "10", "--max", "20"} << "tall-alpha.png";
    QTest::newRow("12bit-444") << QStringList{"-d", "12", "-y", "444", "--min", "10", "--max", "20"} << "tall.png";
}

// Deep pictures are converted to RGB in bands; the seams must not show. The peer decoder
// converts in one piece with the same library, so the pixels must match exactly.
void tst_avif::deepMatchesPeerDecoder()
{
    QFETCH(QStringList, args);
    QFETCH(QString, source);

    // The first row to get here draws both pictures and later rows reuse them. Any row can be run
    // on its own.
    if (!QFile::exists(path("tall.png"))) {
        // An odd height leaves the last chroma row of a 4:2:0 picture covering a single luma row:
        // 301 rows share 151 chroma rows.
        QVERIFY(photoLike(120, 301, QImage::Format_RGB32, false).save(path("tall.png")));
        QVERIFY(photoLike(120, 301, QImage::Format_ARGB32, true).save(path("tall-alpha.png")));
    }
    const QString file = encode(QString("deep-%1.avif").arg(QTest::currentDataTag()), args, {source});
    QVERIFY(!file.isEmpty());
    const QString png = file + ".png";
    // Asking for a 16-bit PNG keeps the decoder's full precision; an 8-bit one would make an exact
    // comparison impossible.
    QVERIFY(tqtest::runPeerTool("avifdec", {"-d", "16", file, png}));

    QImageReader reader(file);
    const QImage ours = reader.read();
    QVERIFY(!ours.isNull());
    // Both pictures must have the same layout before their raw words are compared.
    const QImage peer = QImage(png).convertToFormat(ours.format());
    QCOMPARE(peer.size(), ours.size());
    int worst = 0;
    for (int y = 0; y < ours.height(); ++y) {
        // The words are compared directly because maxDiff() works in 8-bit steps and would miss a
        // seam of a few 16-bit units. Each pixel is four quint16 values, so a line of 120 pixels
        // has 480.
        const auto *a = reinterpret_cast<const quint16 *>(ours.constScanLine(y));
        const auto *b = reinterpret_cast<const quint16 *>(peer.constScanLine(y));
        for (int x = 0; x < ours.width() * 4; ++x)
            worst = qMax(worst, qAbs(int(a[x]) - int(b[x])));
    }
    QCOMPARE(worst, 0);
}

void tst_avif::sizeWithoutDecoding()
{
    // The pixel payload is wiped: the header still gives size and format, decoding fails.
    const QString file = encode("wiped.avif", {"-d", "10", "--min", "20", "--max", "30"}, {"alpha.png"});
    QVERIFY(!file.isEmpty());
    QByteArray data = readFile(file);
    // Everything from the start of the payload to the end of the file is overwritten. The boxes
    // ahead of it stay intact, and these are what the size and format come from.
    const int mdat = findBox(data, "mdat");
    QVERIFY(mdat > 0);
    for (int i = mdat; i < data.size(); ++i)
        data[i] = char(0xff);

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "avif");
    QCOMPARE(reader.size(), QSize(96, 64));
    // A 10-bit file with alpha maps to RGBA64, which shows that depth and alpha are both known
    // before any pixel is decoded.
    QCOMPARE(reader.imageFormat(), QImage::Format_RGBA64);
    QVERIFY(reader.read().isNull());
}

void tst_avif::transforms_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QTransform>("turn");
    QTest::addColumn<QRect>("crop");
    QTest::addColumn<bool>("flipH");
    QTest::addColumn<bool>("flipV");

    QTransform none;
    QTransform ccw90;
    // irot counts quarter turns anticlockwise, while QTransform turns clockwise for positive
    // angles because y points down. Hence one step is rotate(-90) and three are rotate(-270).
    ccw90.rotate(-90);
    QTransform r180;
    r180.rotate(180);
    QTransform ccw270;
    ccw270.rotate(-270);
    const QRect whole(0, 0, 64, 48);
    QTest::newRow("irot-1") << QStringList{"--irot", "1"} << ccw90 << whole << false << false;
    QTest::newRow("irot-2") << QStringList{"--irot", "2"} << r180 << whole << false << false;
    QTest::newRow("irot-3") << QStringList{"--irot", "3"} << ccw270 << whole << false << false;
    QTest::newRow("imir-0-top-bottom") << QStringList{"--imir", "0"} << none << whole << false << true;
    QTest::newRow("imir-1-left-right") << QStringList{"--imir", "1"} << none << whole << true << false;
    QTest::newRow("crop") << QStringList{"-y", "444", "--crop", "8,4,40,30"} << none << QRect(8, 4, 40, 30) << false << false;
    // Order matters in this row. The 40 x 30 crop becomes 30 x 40 after the turn, and the
    // left-right mirror then acts on the turned picture.
    QTest::newRow("crop+irot-1+imir-1") << QStringList{"-y", "444", "--crop", "8,4,40,30", "--irot", "1", "--imir", "1"}
                                        << ccw90 << QRect(8, 4, 40, 30) << true << false;
}

void tst_avif::transforms()
{
    QFETCH(QStringList, args);
    QFETCH(QTransform, turn);
    QFETCH(QRect, crop);
    QFETCH(bool, flipH);
    QFETCH(bool, flipV);

    const QString file = encode(QString(QTest::currentDataTag()) + ".avif", QStringList{"-l"} + args, {"quad.png"});
    QVERIFY(!file.isEmpty());
    addSeed(file);
    // Crop first, then turn, then mirror, as the boxes are meant to apply.
    const QImage expected = m_quadrants.copy(crop).transformed(turn).mirrored(flipH, flipV);

    QImageReader reader(file);
    // size() must already describe the picture as shown: a quarter turn of 64 x 48 has to report
    // 48 x 64 before decoding.
    QCOMPARE(reader.size(), expected.size());
    const QImage img = reader.read();
    QVERIFY(!img.isNull());
    QVERIFY(img.colorSpace().isValid());
    QVERIFY2(maxDiff(img, expected) <= 2, qPrintable(QString::number(maxDiff(img, expected))));
}

void tst_avif::oddCropOffsetsAreShown()
{
    // A 4:2:0 picture cropped at an odd offset, which libavif's strict checks refuse.
    const QString file = encode("crop420.avif", {"-y", "420", "--min", "0", "--max", "0", "--crop", "2,2,20,20"}, {"quad.png"});
    QVERIFY(!file.isEmpty());
    QByteArray data = readFile(file);
    const int clap = findBox(data, "clap");
    QVERIFY(clap > 0);
    // Move the left edge from 2 to 3: horizOff = left + w/2 - W/2 = 3 + 10 - 32.
    const quint32 horizD = qFromBigEndian<quint32>(data.constData() + clap + 20);
    // clap holds four fractions of 4-byte numerators and denominators, and the horizontal offset
    // is the third, at +16 and +20. A zero denominator would make the value written next
    // meaningless.
    QVERIFY(horizD != 0);
    // The numerator is scaled by the denominator already in the file, so the quotient is -19
    // whatever that denominator is. Before the change it was 2 + 10 - 32 = -20.
    qToBigEndian<qint32>(qint32(-19 * qint32(horizD)), data.data() + clap + 16);

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "avif");
    const QImage img = reader.read();
    QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(img.size(), QSize(20, 20));
    const QImage expected = m_quadrants.copy(3, 2, 20, 20);
    QVERIFY(psnr(img, expected) > 30);
}

void tst_avif::canReadByContent_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("ours");

    // Builds an ftyp box from major brand, a zero minor version and the compatible brands. The
    // size is written last, when the length is known: one compatible brand gives 20. The zero
    // bytes after it give a detector something to read beyond the box.
    auto ftyp = [](const QByteArray &major, const QByteArrayList &compatible) {
        QByteArray box(4, '\0');
        box += "ftyp" + major + QByteArray(4, '\0');
        for (const QByteArray &b : compatible)
            box += b;
        qToBigEndian<quint32>(quint32(box.size()), box.data());
        return box + QByteArray(64, '\0');
    };
    QTest::newRow("major-avif") << ftyp("avif", {"mif1"}) << true;
    // The major brand says nothing about AVIF here; the match must come from the second entry of
    // the compatible list.
    QTest::newRow("compatible-avis") << ftyp("msf1", {"iso8", "avis"}) << true;
    QTest::newRow("heic-only") << ftyp("heic", {"mif1", "heic"}) << false;
    QTest::newRow("no-ftyp") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0') << false;
    // Ten bytes end in the middle of the major brand, so a detector must cope with fewer bytes
    // than it would like to peek at.
    QTest::newRow("short") << QByteArray("\0\0\0\x14" "ftypav", 10) << false;
    // The brand is right but the box claims about 2 GB where the buffer has 80 bytes, so the size
    // has to be checked before the brand counts.
    QByteArray huge = ftyp("avif", {});
    qToBigEndian<quint32>(0x7fffffffu, huge.data());
    QTest::newRow("ftyp-size-past-end") << huge << false;
}

void tst_avif::canReadByContent()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, ours);

    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format() == "avif", ours);
    // Detection may only peek. If it moved the position, the handler chosen afterwards, or the
    // next one asked, would start in the middle of the data.
    QCOMPARE(buffer.pos(), qint64(0));

    // A real file with a misleading suffix is found by content.
    const QString misnamed = path("really-avif.png");
    // QFile::copy() refuses to overwrite, and this function runs once for each data row, so the
    // copy left by the previous row has to go first.
    QFile::remove(misnamed);
    QVERIFY(QFile::copy(m_lossless, misnamed));
    QImageReader byContent(misnamed);
    byContent.setDecideFormatFromContent(true);
    QCOMPARE(byContent.format(), QByteArray("avif"));
    QVERIFY(!byContent.read().isNull());
}

void tst_avif::qualityMapping_data()
{
    QTest::addColumn<int>("quality");
    QTest::addColumn<int>("minQ");
    QTest::addColumn<int>("maxQ");
    QTest::addColumn<int>("yuv");

    // The rows follow max = (100 - quality) * 63 / 100, rounded down, and min = max - 20 but not
    // below 0, with quality held within 0 to 100. Quality 66 gives 21.42, so 21 and 1. Chroma is
    // 4:4:4 for a max below 10, 4:2:2 from 10 and 4:2:0 from 20, which is why 85/84 and 69/68 are
    // tested as pairs.
    QTest::newRow("100") << 100 << 0 << 0 << int(AVIF_PIXEL_FORMAT_YUV444);
    QTest::newRow("above-100") << 150 << 0 << 0 << int(AVIF_PIXEL_FORMAT_YUV444);
    QTest::newRow("90") << 90 << 0 << 6 << int(AVIF_PIXEL_FORMAT_YUV444);
    QTest::newRow("85") << 85 << 0 << 9 << int(AVIF_PIXEL_FORMAT_YUV444);
    QTest::newRow("84") << 84 << 0 << 10 << int(AVIF_PIXEL_FORMAT_YUV422);
    QTest::newRow("69") << 69 << 0 << 19 << int(AVIF_PIXEL_FORMAT_YUV422);
    QTest::newRow("68") << 68 << 0 << 20 << int(AVIF_PIXEL_FORMAT_YUV420);
    QTest::newRow("66-first-nonzero-min") << 66 << 1 << 21 << int(AVIF_PIXEL_FORMAT_YUV420);
    QTest::newRow("60") << 60 << 5 << 25 << int(AVIF_PIXEL_FORMAT_YUV420);
    QTest::newRow("0") << 0 << 43 << 63 << int(AVIF_PIXEL_FORMAT_YUV420);
    QTest::newRow("negative") << -20 << 43 << 63 << int(AVIF_PIXEL_FORMAT_YUV420);
}

void tst_avif::qualityMapping()
{
    QFETCH(int, quality);
    QFETCH(int, minQ);
    QFETCH(int, maxQ);
    QFETCH(int, yuv);

    const QAVIFQuality s = avifQualitySettings(quality);
    QCOMPARE(s.minQuantizer, minQ);
    QCOMPARE(s.maxQuantizer, maxQ);
    // Alpha keeps the best quantizer at every quality, so lowering the quality costs colour detail
    // and not the shape of transparent edges.
    QCOMPARE(s.minQuantizerAlpha, 0);
    QCOMPARE(s.maxQuantizerAlpha, 0);
    QCOMPARE(int(s.yuvFormat), yuv);
    QCOMPARE(s.speed, 8);
    // Quality 100 alone is not enough: the flag also depends on whether a suitable encoder is
    // available, so the expectation has to ask too.
    QCOMPARE(s.lossless, quality >= 100 && avifLosslessEncoderAvailable());
    QVERIFY(avifMaxThreads() >= 1 && avifMaxThreads() <= 64);
}

void tst_avif::writeLosslessRoundTrip_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QImage::Format>("readFormat");
    QTest::addColumn<int>("tolerance");

    QTest::newRow("rgb32") << m_photo << QImage::Format_RGB32 << 0;
    QTest::newRow("argb32") << m_photoAlpha << QImage::Format_ARGB32 << 0;
    // Colours are stored unmultiplied, so the file comes back as plain ARGB32. Dividing by alpha
    // and rounding can shift a channel, hence a tolerance of one step.
    QTest::newRow("argb32-premultiplied") << m_photoAlpha.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                          << QImage::Format_ARGB32 << 1;
    QTest::newRow("grayscale8") << m_photo.convertToFormat(QImage::Format_Grayscale8) << QImage::Format_RGB32 << 0;
    // 16-bit images go down to 10 bits: 1/1023 steps, well under one 8-bit step.
    QTest::newRow("rgbx64-as-10bit") << m_photo16 << QImage::Format_RGBX64 << 1;
    QTest::newRow("rgba64-as-10bit") << m_photoAlpha.convertToFormat(QImage::Format_RGBA64) << QImage::Format_RGBA64 << 1;
    // Odd width and height check that the last column and row survive where chroma or block sizes
    // would suggest even numbers.
    QTest::newRow("odd-size") << quadrants(33, 17) << QImage::Format_RGB32 << 0;
}

void tst_avif::writeLosslessRoundTrip()
{
    QFETCH(QImage, image);
    QFETCH(QImage::Format, readFormat);
    QFETCH(int, tolerance);

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "avif");
    QVERIFY(writer.supportsOption(QImageIOHandler::Quality));
    writer.setQuality(100);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
    // Closing and reopening the buffer puts the position back to the start, so the reader sees the
    // file from its first byte.
    buffer.close();

    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "avif");
    const QImage back = reader.read();
    QVERIFY(!back.isNull());
    QCOMPARE(back.format(), readFormat);
    QVERIFY2(maxDiff(back, image) <= tolerance, qPrintable(QString::number(maxDiff(back, image))));
}

void tst_avif::writeAcceptedByPeerDecoder_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<int>("quality");
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("yuv");
    QTest::addColumn<double>("minPsnr");

    QTest::newRow("q90-444") << m_photo << 90 << "8" << "YUV444" << 38.0;
    QTest::newRow("q75-422") << m_photo << 75 << "8" << "YUV422" << 32.0;
    QTest::newRow("q60-420") << m_photo << 60 << "8" << "YUV420" << 30.0;
    QTest::newRow("q0-420") << m_photo << 0 << "8" << "YUV420" << 18.0;
    // -1 leaves the choice to the handler, and the row expects 4:4:4 and the same PSNR as quality
    // 90.
    QTest::newRow("default-quality") << m_photo << -1 << "8" << "YUV444" << 38.0;
    QTest::newRow("alpha-q60") << m_photoAlpha << 60 << "8" << "YUV420" << 28.0;
    // 16-bit input is written with 10 bits, in colour as well as in grey further down.
    QTest::newRow("16bit-q90") << m_photo16 << 90 << "10" << "YUV444" << 38.0;
    QTest::newRow("grey-q90") << m_photo.convertToFormat(QImage::Format_Grayscale8) << 90 << "8" << "YUV400" << 38.0;
    QTest::newRow("grey16-q90") << m_photo16.convertToFormat(QImage::Format_Grayscale16) << 90 << "10" << "YUV400" << 38.0;
    // 1-bit and indexed pictures are grey only when their colours are.
    QTest::newRow("mono-red-blue") << twoColourMono(96, 64, qRgb(220, 30, 30), qRgb(30, 40, 210)) << 90 << "8"
                                   << "YUV444" << 34.0;
    QTest::newRow("mono-black-white") << twoColourMono(96, 64, qRgb(0, 0, 0), qRgb(255, 255, 255)) << 90 << "8"
                                      << "YUV400" << 34.0;
    QTest::newRow("indexed-colour") << m_photo.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither) << 90
                                    << "8" << "YUV444" << 34.0;
}

void tst_avif::writeAcceptedByPeerDecoder()
{
    QFETCH(QImage, image);
    QFETCH(int, quality);
    QFETCH(QString, depth);
    QFETCH(QString, yuv);
    QFETCH(double, minPsnr);

    const QString file = path(QString("written-%1.avif").arg(QTest::currentDataTag()));
    // No format is named, so the writer picks the handler from the .avif suffix.
    QImageWriter writer(file);
    writer.setQuality(quality);
    QVERIFY2(writer.write(image), qPrintable(writer.errorString()));
    addSeed(file);

    QString info;
    QVERIFY(tqtest::runPeerTool("avifdec", {"--info", file}, &info));
    // The depth and chroma layout are read from the peer's report, since a file of the wrong kind
    // could still reach the PSNR. The word boundary stops a shorter number from matching the start
    // of a longer one.
    QVERIFY2(info.contains(QRegularExpression(QString("Bit Depth\\s*:\\s*%1\\b").arg(depth))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QString("Format\\s*:\\s*%1").arg(yuv))), qPrintable(info));
    const QString png = file + ".png";
    QVERIFY(tqtest::runPeerTool("avifdec", {file, png}));
    const QImage decoded(png);
    QCOMPARE(decoded.size(), image.size());
    // The source is brought to plain 8-bit colour first, so grey, indexed, 1-bit and 16-bit
    // originals are compared in the terms of an ordinary PNG. Alpha stays only where the original
    // has it.
    const double p = psnr(decoded, image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32));
    QVERIFY2(p >= minPsnr, qPrintable(QString::number(p)));
}

void tst_avif::writeKeepsColorSpace_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::addColumn<int>("quality");
    // The three numbers are colour primaries, transfer characteristics and matrix coefficients, in
    // that order, and the test splits them at the slashes.
    QTest::addColumn<QString>("cicp");  // empty: an ICC profile goes along instead
    QTest::addColumn<QColorSpace>("back");

    const QColorSpace srgb(QColorSpace::SRgb);
    QTest::newRow("srgb") << srgb << 90 << "1/13/1" << srgb;
    QTest::newRow("display-p3") << QColorSpace(QColorSpace::DisplayP3) << 90 << "12/13/12" << QColorSpace(QColorSpace::DisplayP3);
    QTest::newRow("srgb-linear") << QColorSpace(QColorSpace::SRgbLinear) << 90 << "1/8/1" << QColorSpace(QColorSpace::SRgbLinear);
    // No codes for these primaries: lossy output is converted to sRGB, as the sequence writer does;
    // lossless output keeps the pixels and carries the profile.
    QTest::newRow("prophoto-to-srgb") << QColorSpace(QColorSpace::ProPhotoRgb) << 90 << "1/13/1" << srgb;
    QTest::newRow("adobe-rgb-icc-lossless") << QColorSpace(QColorSpace::AdobeRgb) << 100 << QString()
                                            << QColorSpace(QColorSpace::AdobeRgb);
}

void tst_avif::writeKeepsColorSpace()
{
    QFETCH(QColorSpace, space);
    QFETCH(int, quality);
    QFETCH(QString, cicp);
    QFETCH(QColorSpace, back);

    QImage image = m_photo;
    // This only labels the picture and leaves the pixel values alone, so the same numbers mean
    // different colours from row to row.
    image.setColorSpace(space);
    const QString file = path(QString("cs-%1.avif").arg(QTest::currentDataTag()));
    QImageWriter writer(file);
    writer.setQuality(quality);
    QVERIFY(writer.write(image));

    QString info;
    QVERIFY(tqtest::runPeerTool("avifdec", {"--info", file}, &info));
    if (!cicp.isEmpty()) {
        const QStringList pt = cicp.split('/');
        // The trailing word boundary matters here: without it the expected primaries 1 would also
        // match 12.
        QVERIFY2(info.contains(QRegularExpression(QString("Color Primaries\\s*:\\s*%1\\b").arg(pt[0]))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QString("Transfer Char\\.\\s*:\\s*%1\\b").arg(pt[1]))), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QString("Matrix Coeffs\\.\\s*:\\s*%1\\b").arg(quality >= 100 ? "0" : pt[2]))),
                 qPrintable(info));
    } else {
        // With no codes expected, the presence of a profile is what shows that the colour space
        // was not silently dropped.
        QVERIFY2(info.contains(QRegularExpression("ICC Profile\\s*:\\s*Present")), qPrintable(info));
    }

    QImageReader reader(file);
    const QImage decoded = reader.read();
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.colorSpace().primaries(), back.primaries());
    // The colours survive whichever way the space went: compare what each space does to one colour.
    const QColor probe = QColor(128, 100, 60);
    // Comparing primaries says nothing about the transfer curve. Mapping one mid-tone colour to
    // sRGB through both spaces does, and it works even when the space read back is not the same
    // named one.
    const QColor a = decoded.colorSpace().transformationToColorSpace(QColorSpace::SRgb).map(probe);
    const QColor b = back.transformationToColorSpace(QColorSpace::SRgb).map(probe);
    QVERIFY(qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2);
    // If the writer converted the picture, the source needs the same conversion before the
    // comparison. For ProPhoto the target is sRGB; for the other rows both spaces agree and the
    // pixels stay as they are.
    const QImage expected = image.convertedToColorSpace(back);
    QVERIFY2(psnr(decoded.convertedToColorSpace(back), expected) > 30, qPrintable(QString::number(psnr(decoded, expected))));
}

void tst_avif::sequenceSuffixIsNotWritable()
{
    const QString file = path("still.avifs");
    QImageWriter writer(file);
    QVERIFY(!writer.canWrite());
    QVERIFY(!writer.write(m_photo));
    // The writer may have created the file before refusing, so an empty one is accepted, but no
    // data may have been written.
    QVERIFY(!QFile::exists(file) || QFileInfo(file).size() == 0);
    QVERIFY(!QImageWriter::supportedImageFormats().contains("avifs"));

    QImageWriter nullWriter(path("null.avif"));
    QVERIFY(!nullWriter.write(QImage()));
}

void tst_avif::badInput_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray still = readFile(m_still420);
    const QByteArray seq = readFile(m_sequence);
    QVERIFY(!still.isEmpty() && !seq.isEmpty());

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("ftyp-only") << still.left(findBox(still, "ftyp") + 28);
    // The cuts fall at different depths, so some of them end within the boxes and others within
    // the coded data.
    for (int percent : {5, 30, 60, 95}) {
        QTest::newRow(qPrintable(QString("still-truncated-%1%").arg(percent))) << still.left(still.size() * percent / 100);
        QTest::newRow(qPrintable(QString("sequence-truncated-%1%").arg(percent))) << seq.left(seq.size() * percent / 100);
    }
    // The first 32 bytes are kept so that the file still looks like AVIF and gets as far as the
    // box parser.
    QByteArray garbageAfterFtyp = still.left(32) + QByteArray(400, '\x5a');
    QTest::newRow("garbage-after-ftyp") << garbageAfterFtyp;

    QByteArray flipped = still;
    // XOR with a non-zero value changes each byte it touches. Starting at 40 leaves the beginning
    // of the file intact, so the damage gets past format detection.
    for (int i = 40; i < flipped.size(); i += 7)
        flipped[i] = char(flipped[i] ^ 0x5a);
    QTest::newRow("bytes-flipped") << flipped;

    // The header claims a picture far larger than the payload: refused, not allocated.
    for (quint32 side : {16000u, 40000u, 0xffffffffu}) {
        // Each row starts from a fresh copy. After version and flags, ispe holds the width at +4
        // and the height at +8, so this changes the claim and leaves the coded picture alone.
        QByteArray huge = still;
        const int ispe = findBox(huge, "ispe");
        QVERIFY(ispe > 0);
        qToBigEndian<quint32>(side, huge.data() + ispe + 4);
        qToBigEndian<quint32>(side, huge.data() + ispe + 8);
        QTest::newRow(qPrintable(QString("ispe-%1").arg(side))) << huge;
    }
    QByteArray zeroSize = still;
    const int ispe = findBox(zeroSize, "ispe");
    // Only the width becomes zero while the height stays valid, so a check on one of the two would
    // not be enough.
    qToBigEndian<quint32>(0, zeroSize.data() + ispe + 4);
    QTest::newRow("ispe-zero") << zeroSize;

    // Box sizes that point past the end.
    QByteArray badMeta = still;
    // findBox() returns the position after size and type, so going back 8 bytes reaches the size
    // field.
    const int meta = findBox(badMeta, "meta");
    QVERIFY(meta > 0);
    qToBigEndian<quint32>(0x7ffffff0u, badMeta.data() + meta - 8);
    QTest::newRow("meta-size-past-end") << badMeta;

    QByteArray seqDur = seq;
    const int mdhd = findBox(seqDur, "mdhd");
    if (mdhd > 0) {
        // timescale 0
        qToBigEndian<quint32>(0, seqDur.data() + mdhd + 12);
        QTest::newRow("sequence-timescale-zero") << seqDur;
    }
}

void tst_avif::badInput()
{
    QFETCH(QByteArray, data);
    // The handler must honour Qt's reader guard. The program's own guard lets a 16000 x 16000
    // claim through; this one refuses it, so the row shows the check without a gigabyte.
    const int programGuard = QImageReader::allocationLimit();
    // The limit is in megabytes. 16000 x 16000 pixels of 4 bytes are about 977 MB, well above 256,
    // whereas the real pictures here need only a few kilobytes.
    QImageReader::setAllocationLimit(256);
    // QVERIFY returns from the function when it fails, so the process-wide limit is restored by a
    // scope guard; later tests would otherwise run with this one.
    const auto restoreGuard = qScopeGuard([programGuard] { QImageReader::setAllocationLimit(programGuard); });

    // The data goes through both format names and through detection by content, as each is a
    // separate way into the handler.
    for (const QByteArray &hint : {QByteArray("avif"), QByteArray("avifs"), QByteArray()}) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, hint);
        // The answers do not matter. Asking first makes sure that a failed header parse leaves the
        // reader in a state where read() still fails cleanly.
        reader.size();
        reader.imageCount();
        int frames = 0;
        int good = 0;
        // Read every frame, as a player would, but never without end.
        while (frames < 10) {
            const QImage img = reader.read();
            ++frames;
            if (img.isNull())
                break;
            ++good;
            // The bound admits the 48 x 32 frames of a sequence but not a picture that believed a
            // false size.
            QVERIFY(img.width() <= 64 && img.height() <= 64);
        }
        // The source sequence has three frames, so damaged data must not make the reader produce
        // more.
        QVERIFY(good <= 3);
    }

    // The whole picture never comes out of a broken file that lies about its size.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "avif");
    const QString tag = QTest::currentDataTag();
    // These rows keep the declared picture size, so a frame may still come out of them; the bounds
    // in the loop above are all that is asked.
    if (!tag.startsWith("bytes-flipped") && !tag.startsWith("sequence-timescale"))
        QVERIFY(reader.read().isNull());
}

void tst_avif::scaledSize()
{
    QImageReader reader(m_lossless);
    QVERIFY(reader.supportsOption(QImageIOHandler::ScaledSize));
    // The size has to be set before read(), since the handler applies it while producing the
    // image. 96 x 64 is halved in both directions, keeping the proportions.
    reader.setScaledSize(QSize(48, 32));
    const QImage img = reader.read();
    QCOMPARE(img.size(), QSize(48, 32));
    QVERIFY(psnr(img, m_photo.scaled(48, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)) > 30);
}

void tst_avif::readsWhatLibavifRefuses_data()
{
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QByteArray>("conformant");

    const QByteArray alpha = readFile(m_alpha444);
    // The alpha file suits this because it has a second item, the alpha plane, whose associations
    // can move. If splitting fails, the row holds an empty array and the test stops at its first
    // check.
    QTest::newRow("alpha-associations-in-second-ipma") << splitIpma(alpha) << alpha;

    // The same picture stored with a matrix libavif converts, then relabelled.
    struct Row { const char *tag; const char *cicp; quint16 relabel; };
    // cicp is what the picture is really encoded with and relabel is the matrix number written
    // over it afterwards, so the right result is known: the conversion that belongs to the
    // original number.
    const Row rows[] = {
        {"matrix-10-as-9", "9/13/9", 10},
        {"matrix-14-as-9", "9/13/9", 14},
        {"matrix-13-as-12", "1/13/12", 13},
        {"matrix-11-as-601", "1/13/6", 11},
    };
    for (const Row &r : rows) {
        const QString file = encode(QString("conformant-%1.avif").arg(r.tag),
                                    {"--min", "0", "--max", "4", "-y", "444", "--cicp", r.cicp}, {"photo.png"});
        QVERIFY(!file.isEmpty());
        const QByteArray conformant = readFile(file);
        // The two files of a row differ in the two matrix bytes alone, so any difference in the
        // decoded pictures comes from how the matrix is treated.
        QTest::newRow(r.tag) << withMatrix(conformant, r.relabel) << conformant;
    }
}

// Files that other readers open but libavif alone refuses (as a non-conformant box layout or a
// matrix it cannot convert) come out as the conformant file does.
void tst_avif::readsWhatLibavifRefuses()
{
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, conformant);
    QVERIFY(!refused.isEmpty());
    // Both checks guard the test itself. If libavif came to accept the altered file, the
    // comparison below would pass without our handling being involved.
    QVERIFY(libavifAloneReads(conformant));
    QVERIFY(!libavifAloneReads(refused));

    const QImage expected = readBytes(conformant);
    QVERIFY(!expected.isNull());
    const QImage ours = readBytes(refused);
    QVERIFY(!ours.isNull());
    QCOMPARE(ours.size(), expected.size());
    const double p = psnr(ours, expected);
    QVERIFY2(p >= 40, qPrintable(QString::number(p)));

    const QString seed = path(QString("refused-%1.avif").arg(QTest::currentDataTag()));
    QFile f(seed);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(refused);
    f.close();
    addSeed(seed);
}

void tst_avif::malformedIpmaIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("data");

    const QByteArray conformant = readFile(m_alpha444);
    const QByteArray split = splitIpma(conformant);
    QVERIFY(!split.isEmpty());
    // The inner search finds the first type word and the outer one continues 4 bytes later. A
    // missing second box gives -5 and is caught by the check that follows.
    const int second = split.indexOf("ipma", split.indexOf("ipma") + 4) - 4;
    QVERIFY(second > 0);

    // A sound file with nothing to merge: the merge must decline here too, but the picture has to
    // be readable.
    QTest::newRow("one-box") << conformant;
    QByteArray lyingCount = split;
    // The entry count is at +12, after size, type and version with flags. The box is far too small
    // for 100000 entries.
    qToBigEndian<quint32>(100000, lyingCount.data() + second + 12);
    QTest::newRow("entry-count-past-box") << lyingCount;
    QByteArray longList = split;
    // Entries start at +16 with a 2-byte item ID, so +18 is the association count of the first.
    // 200 associations would run past the end of the box.
    longList[second + 18] = char(200);
    QTest::newRow("associations-past-box") << longList;
    QByteArray hugeBox = split;
    qToBigEndian<quint32>(0x7ffffff0u, hugeBox.data() + second);
    QTest::newRow("box-size-past-iprp") << hugeBox;
    QByteArray otherFlags = split;
    // Byte 8 is the version and 9 to 11 are the flags. Differing flags can change how wide the
    // associations are, so the entries of two such boxes must not simply be joined.
    otherFlags[second + 11] = char(1);
    QTest::newRow("second-box-other-flags") << otherFlags;
    // The cut comes after the item ID and before its count, so even reading the count would go
    // beyond the data.
    QTest::newRow("truncated-in-second-box") << split.left(second + 18);
}

// Nothing is merged unless every size checks out; the file then goes to libavif as it is.
void tst_avif::malformedIpmaIsLeftAlone()
{
    QFETCH(QByteArray, data);
    // The output starts with a marker so that a partial result shows up: on refusal it must be
    // exactly as it was passed in.
    QByteArray out("untouched");
    QVERIFY(!QAVIFBoxes::mergeIpmaBoxes(data, &out));
    QCOMPARE(out, QByteArray("untouched"));
    const QImage img = readBytes(data);
    // The undamaged file must decode and all the others must not, which is one comparison of two
    // conditions.
    QCOMPARE(img.isNull(), QByteArray(QTest::currentDataTag()) != "one-box");
}

void tst_avif::claimAboveCodedSize_data()
{
    QTest::addColumn<quint32>("side");
    QTest::addColumn<bool>("refused");

    QTest::newRow("16384-over-64") << 16384u << true;
    QTest::newRow("4096-over-64") << 4096u << true;
    // A little larger than coded: libavif scales, as for any file.
    QTest::newRow("100-over-64") << 100u << false;
}

// A tiny picture whose header claims a huge size is refused before libavif scales it up, even
// under the program's own reader limit, and costs no memory to speak of.
void tst_avif::claimAboveCodedSize()
{
    QFETCH(quint32, side);
    QFETCH(bool, refused);

    if (!QFile::exists(path("small.png")))
        QVERIFY(quadrants(64, 64).save(path("small.png")));
    const QString file = encode(QString("claim-%1.avif").arg(side), {"--min", "0", "--max", "10"}, {"small.png"});
    QVERIFY(!file.isEmpty());
    QByteArray data = readFile(file);
    const int ispe = findBox(data, "ispe");
    QVERIFY(ispe > 0);
    // Width and height get the same claim while the coded picture stays 64 x 64, so only the
    // header is wrong.
    qToBigEndian<quint32>(side, data.data() + ispe + 4);
    qToBigEndian<quint32>(side, data.data() + ispe + 8);

    // The limit belongs to the whole process. It is put back before the first check, since a
    // failing check leaves the function at once.
    const int before = QImageReader::allocationLimit();
    IQImageLimits::applyReaderAllocationLimit();
    // ru_maxrss is the highest memory use so far, in kilobytes on Linux, so the difference shows
    // by how much this read raised the peak. The allowance of 200 * 1024 is 200 MB, while 16384 x
    // 16384 pixels of 4 bytes would take 1 GB.
    rusage start{};
    getrusage(RUSAGE_SELF, &start);
    const QImage img = readBytes(data);
    rusage end{};
    getrusage(RUSAGE_SELF, &end);
    QImageReader::setAllocationLimit(before);

    QCOMPARE(img.isNull(), refused);
    // An accepted claim determines the result: the 64 x 64 picture comes back scaled to 100 x 100.
    if (!refused)
        QCOMPARE(img.size(), QSize(int(side), int(side)));
    QVERIFY2(end.ru_maxrss - start.ru_maxrss < 200 * 1024, qPrintable(QString::number(end.ru_maxrss - start.ru_maxrss)));
}

// The same for a grid: each 64 x 64 tile claims 1024 x 1024, the grid 2048 x 2048. libavif
// alone would scale every tile up; we refuse the file.
void tst_avif::gridClaimAboveCodedTiles()
{
    QVERIFY(quadrants(128, 128).save(path("grid-small.png")));
    const QString file = encode("grid-claim.avif", {"--grid", "2x2", "--min", "0", "--max", "10"}, {"grid-small.png"});
    QVERIFY(!file.isEmpty());
    const QByteArray conformant = readFile(file);
    QByteArray data = conformant;
    const int gridIspe = findBox(data, "ispe");
    // The search goes on from behind the first match, so it finds the next ispe box. The checks on
    // 128 and 64 confirm that the grid comes first and the tile second.
    const int tileIspe = data.indexOf("ispe", gridIspe) + 4;
    QVERIFY(gridIspe > 0 && tileIspe > gridIspe);
    QCOMPARE(be32(data, gridIspe + 4), 128u);
    QCOMPARE(be32(data, tileIspe + 4), 64u);
    // The grid descriptor in mdat: version, flags, rows - 1, columns - 1, 16-bit output size.
    const int descriptor = data.indexOf(QByteArray::fromHex("0000010100800080"), data.indexOf("mdat"));
    // The pattern ends in 0x0080 twice, the 128 x 128 output, after 01 01 for two rows and two
    // columns. Searching from mdat on avoids a chance match in the boxes before it.
    QVERIFY(descriptor > 0);
    // All three places must tell the same story, 2 x 1024 = 2048, or the file would be refused as
    // inconsistent and the size check would not be reached.
    qToBigEndian<quint32>(2048, data.data() + gridIspe + 4);
    qToBigEndian<quint32>(2048, data.data() + gridIspe + 8);
    qToBigEndian<quint32>(1024, data.data() + tileIspe + 4);
    qToBigEndian<quint32>(1024, data.data() + tileIspe + 8);
    qToBigEndian<quint16>(2048, data.data() + descriptor + 4);
    qToBigEndian<quint16>(2048, data.data() + descriptor + 6);
    // libavif accepts the altered file, so the refusal below comes from our own check. The
    // unaltered grid is read at the end to show that grids as such are not refused.
    QVERIFY(libavifAloneReads(data));

    QCOMPARE(QAVIFBoxes::gridTileCount(data), 4);
    QVERIFY(readBytes(data).isNull());
    QVERIFY(!readBytes(conformant).isNull());
}

void tst_avif::decodeBudget_data()
{
    QTest::addColumn<int>("limitMb");
    QTest::addColumn<bool>("readable");

    // 1024 x 768 at 10 bits, 4:4:4: about 22 MB with the decoder's planes and our copies.
    QTest::newRow("8-MB") << 8 << false;
    QTest::newRow("64-MB") << 64 << true;
}

void tst_avif::decodeBudget()
{
    QFETCH(int, limitMb);
    QFETCH(bool, readable);

    if (!QFile::exists(path("large16.png")))
        QVERIFY(photoLike(1024, 768, QImage::Format_RGBA64, false).convertToFormat(QImage::Format_RGBX64).save(path("large16.png")));
    const QString file = path("budget.avif");
    if (!QFile::exists(file))
        QVERIFY(!encode("budget.avif", {"-d", "10", "-y", "444", "--min", "20", "--max", "30"}, {"large16.png"}).isEmpty());

    const int before = QImageReader::allocationLimit();
    // The limit is set before the reader exists and reset before the result is checked, so a
    // failure cannot carry it into later tests.
    QImageReader::setAllocationLimit(limitMb);
    QImageReader reader(file);
    const QImage img = reader.read();
    QImageReader::setAllocationLimit(before);
    QCOMPARE(!img.isNull(), readable);
}

// libavif makes one AV1 decoder per grid tile, each with the thread count it is given.
void tst_avif::gridThreadsBounded()
{
    // 640 divided by 10 gives tiles of 64 x 64, and there are 100 of them. With a full set of
    // threads for each, the count would be far over the limit checked below.
    const QImage source = photoLike(640, 640, QImage::Format_RGB32, false);
    QVERIFY(source.save(path("grid-source.png")));
    const QString file = encode("grid-10x10.avif", {"--grid", "10x10", "--min", "0", "--max", "10", "-y", "444"},
                                {"grid-source.png"});
    QVERIFY(!file.isEmpty());
    QCOMPARE(QAVIFBoxes::gridTileCount(readFile(file)), 100);

    // Taken before the sampler starts, so pool threads left by earlier tests are not held against
    // this read.
    const int baseline = threadCount();
    std::atomic<bool> stop{false};
    std::atomic<int> peak{baseline};
    // Polls about every half millisecond, so it can miss threads that live for less than that.
    // Only this thread writes peak, which makes the separate load and store harmless.
    std::thread sampler([&] {
        while (!stop) {
            peak = qMax(peak.load(), threadCount());
            QThread::usleep(500);
        }
    });
    QImageReader reader(file);
    const QImage img = reader.read();
    // The sampler has to be joined before any check can return: destroying a std::thread that is
    // still joinable ends the program.
    stop = true;
    sampler.join();

    QVERIFY(!img.isNull());
    QVERIFY2(psnr(img, source) > 35, qPrintable(QString::number(psnr(img, source))));
    // The sampler itself, one machine's worth of decoder threads and a few of libavif's own.
    const int allowed = 1 + avifMaxThreads() + 8;
    QVERIFY2(peak - baseline <= allowed, qPrintable(QString("%1 threads over %2").arg(peak - baseline).arg(baseline)));
}

// Deep pictures are converted in bands on one shared pool: readers on several threads at once
// each get the picture a single reader gets.
void tst_avif::parallelDeepDecodesAgree()
{
    if (!QFile::exists(path("tall16.png")))
        QVERIFY(photoLike(160, 1001, QImage::Format_RGBA64, true).save(path("tall16.png")));
    const QString file = path("parallel.avif");
    if (!QFile::exists(file))
        QVERIFY(!encode("parallel.avif", {"-d", "10", "-y", "420", "--min", "10", "--max", "20"}, {"tall16.png"}).isEmpty());
    // Decoded while nothing else is running, so it serves as the undisturbed result. It must not
    // be null, or failed reads in the threads would count as agreement.
    const QImage reference = QImageReader(file).read();
    QVERIFY(!reference.isNull());

    constexpr int readers = 6;
    // The workers only count. A failing test macro merely returns from the function it is in, so
    // the verdict is left to the main thread once all have finished.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < readers; ++t) {
        threads.emplace_back([&] {
            for (int round = 0; round < 3; ++round) {
                // Each round has its own reader, because one QImageReader must not be used from
                // several threads. In all, 18 decodes compete for the shared pool.
                QImageReader reader(file);
                if (reader.read() != reference)
                    ++mismatches;
            }
        });
    }
    // The threads capture locals by reference, so all of them must end before the function does.
    // Joining also makes the final count complete.
    for (std::thread &t : threads)
        t.join();
    QCOMPARE(mismatches.load(), 0);
}

// The class with Q_OBJECT is declared in a .cpp file, so its generated meta-object code has to be
// included below for the slots to be found.
QTEST_MAIN(tst_avif)
#include "tst_avif.moc"
