// The HEVC parameter reader against libde265 itself: streams heif-enc made of every size, depth,
// chroma format and colour description x265 writes, and sequence parameter sets written here
// with the fields encoders rarely use, cut short or hostile; for each, what the reader says equals
// what libde265 decodes (or that it decodes nothing).
#include "core/codecs/heif/QHEVCParameters.h"
#include "tests/common/PeerTools.h"
#include "tests/common/TestFiles.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <libde265/de265.h>

#include <optional>

using QHEVCParameters::Sequence;

namespace {

QByteArray lengthPrefixed(const QByteArray &unit)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(unit.size()), out.data());
    return out + unit;
}

// One picture's stream as libheif hands it over: the configuration's units, then the item's.
struct Coded {
    QByteArray hvcC; // payload, from configurationVersion on
    QList<QByteArray> headers;
    QByteArray data;

    QByteArray units(const QList<QByteArray> &replaced = {}) const
    {
        QByteArray out;
        for (const QByteArray &unit : replaced.isEmpty() ? headers : replaced)
            out += lengthPrefixed(unit);
        return out + data;
    }
};

// A file heif-enc wrote with one picture and no thumbnail.
bool codedOf(const QByteArray &file, Coded *out)
{
    const qsizetype hvcC = file.indexOf("hvcC") - 4, mdat = file.indexOf("mdat") - 4;
    if (hvcC < 0 || mdat < 0)
        return false;
    out->hvcC = file.mid(hvcC + 8, qFromBigEndian<quint32>(file.constData() + hvcC) - 8);
    out->data = file.mid(mdat + 8, qFromBigEndian<quint32>(file.constData() + mdat) - 8);
    const auto *p = reinterpret_cast<const uchar *>(out->hvcC.constData());
    qsizetype at = 23;
    for (int a = 0; a < p[22]; ++a) {
        const int count = p[at + 1] << 8 | p[at + 2];
        at += 3;
        for (int n = 0; n < count; ++n) {
            const int length = p[at] << 8 | p[at + 1];
            out->headers << out->hvcC.mid(at + 2, length);
            at += 2 + length;
        }
    }
    return !out->headers.isEmpty() && !out->data.isEmpty();
}

// What libde265 decodes of the units, read the way libheif's decoder reads them (one worker
// thread, the last picture out); nothing when it gives no picture.
std::optional<Sequence> decodedByLibde265(const QByteArray &units)
{
    de265_decoder_context *context = de265_new_decoder();
    de265_start_worker_threads(context, 1);
    const auto *p = reinterpret_cast<const uchar *>(units.constData());
    for (qsizetype at = 0; at + 4 <= units.size();) {
        const qsizetype length = qFromBigEndian<quint32>(p + at);
        at += 4;
        if (length > 0)
            de265_push_NAL(context, p + at, int(qMin(length, units.size() - at)), 0, nullptr);
        at += length;
    }
    de265_flush_data(context);
    std::optional<Sequence> result;
    int more = 1;
    while (more) {
        more = 0;
        if (de265_decode(context, &more) != DE265_OK)
            break;
        if (const de265_image *image = de265_get_next_picture(context)) {
            Sequence s;
            s.width = de265_get_image_width(image, 0);
            s.height = de265_get_image_height(image, 0);
            s.chroma = int(de265_get_chroma_format(image));
            s.lumaBits = de265_get_bits_per_pixel(image, 0);
            s.chromaBits = s.chroma ? de265_get_bits_per_pixel(image, 1) : 0;
            s.primaries = de265_get_image_colour_primaries(image);
            s.transfer = de265_get_image_transfer_characteristics(image);
            s.matrix = de265_get_image_matrix_coefficients(image);
            s.fullRange = de265_get_image_full_range_flag(image) != 0;
            result = s;
            de265_release_next_picture(context);
        }
    }
    de265_free_decoder(context);
    return result;
}

// What libde265's picture can tell of a sequence: the shown size, format and colour.
QString visible(const Sequence &s)
{
    return QStringLiteral("%1x%2 chroma %3 bits %4/%5 colour %6/%7/%8 %9")
        .arg(s.width).arg(s.height).arg(s.chroma).arg(s.lumaBits).arg(s.chroma ? s.chromaBits : 0)
        .arg(s.primaries).arg(s.transfer).arg(s.matrix).arg(s.fullRange ? "full" : "limited");
}

} // namespace

class tst_hevcparameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodedStreamsRead_data();
    void encodedStreamsRead();
    void cutShortSpsAsLibde265_data();
    void cutShortSpsAsLibde265();

private:
    QString heifEnc(const QString &source, const QStringList &args);

    QTemporaryDir m_dir;
    int m_files = 0;
};

QString tst_hevcparameters::heifEnc(const QString &source, const QStringList &args)
{
    const QString out = m_dir.filePath(QStringLiteral("%1.heic").arg(++m_files));
    return tqtest::runPeerTool(QStringLiteral("heif-enc"), args + QStringList{"-o", out, m_dir.filePath(source)})
        ? out : QString();
}

void tst_hevcparameters::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("heif-enc")).isEmpty(), "libheif-examples is needed");
    for (const QSize size : {QSize(64, 64), QSize(98, 62), QSize(100, 70), QSize(70, 66)}) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
        }
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QVERIFY(picture.save(m_dir.filePath(name + ".png")));
        QVERIFY(picture.convertToFormat(QImage::Format_RGBX64).save(m_dir.filePath(name + "-16.png")));
        QVERIFY(picture.convertToFormat(QImage::Format_Grayscale8).save(m_dir.filePath(name + "-grey.png")));
    }
}

void tst_hevcparameters::encodedStreamsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("chroma");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("matrix");
    QTest::addColumn<bool>("fullRange");
    auto row = [this](const char *tag, const char *source, const QStringList &args, QSize size, int chroma, int bits,
                      int matrix, bool full) {
        QTest::newRow(tag) << heifEnc(QLatin1String(source), args) << size << chroma << bits << matrix << full;
    };
    // heif-enc writes BT.601 full range into the stream whatever it is told; x265's own
    // parameters set the stream's.
    row("420", "64x64.png", {}, QSize(64, 64), 1, 8, 6, true);
    row("422", "64x64.png", {"-p", "chroma=422"}, QSize(64, 64), 2, 8, 6, true);
    row("444", "64x64.png", {"-p", "chroma=444"}, QSize(64, 64), 3, 8, 6, true);
    row("grey", "64x64-grey.png", {}, QSize(64, 64), 0, 8, 2, true);
    row("10bit", "64x64-16.png", {"-b", "10"}, QSize(64, 64), 1, 10, 6, true);
    row("12bit-444", "64x64-16.png", {"-b", "12", "-p", "chroma=444"}, QSize(64, 64), 3, 12, 6, true);
    // Sides that are no multiple of the coding block: a conformance window (libheif's encoder
    // pads a side to 64 and an odd one to even, and crops by a box of the file).
    row("window-right", "98x62.png", {}, QSize(98, 64), 1, 8, 6, true);
    row("window-right-bottom", "100x70.png", {}, QSize(100, 70), 1, 8, 6, true);
    row("window-422", "70x66.png", {"-p", "chroma=422"}, QSize(70, 66), 2, 8, 6, true);
    row("window-grey", "70x66-grey.png", {}, QSize(70, 66), 0, 8, 2, true);
    row("bt709-limited", "64x64.png", {"-p", "x265:colormatrix=bt709", "-p", "x265:range=limited"}, QSize(64, 64), 1, 8, 1, false);
    row("bt2020nc", "64x64.png", {"-p", "x265:colormatrix=bt2020nc"}, QSize(64, 64), 1, 8, 9, true);
    row("fcc", "64x64.png", {"-p", "x265:colormatrix=fcc"}, QSize(64, 64), 1, 8, 4, true);
    row("smpte240m-limited", "64x64.png", {"-p", "x265:colormatrix=smpte240m", "-p", "x265:range=limited"}, QSize(64, 64), 1, 8, 7, false);
    row("gbr", "64x64.png", {"-p", "chroma=444", "-p", "x265:colormatrix=gbr"}, QSize(64, 64), 3, 8, 0, true);
    row("ycgco", "64x64.png", {"-p", "x265:colormatrix=ycgco"}, QSize(64, 64), 1, 8, 8, true);
    // Codes libde265 does not know read as unspecified.
    row("ictcp-unknown", "64x64.png", {"-p", "x265:colormatrix=ictcp"}, QSize(64, 64), 1, 8, 2, true);
}

void tst_hevcparameters::encodedStreamsRead()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, chroma);
    QFETCH(int, bits);
    QFETCH(int, matrix);
    QFETCH(bool, fullRange);
    QVERIFY(!file.isEmpty());
    Coded coded;
    QVERIFY(codedOf(tqtest::readAll(file), &coded));
    Sequence fromConfig, fromUnits;
    QVERIFY(QHEVCParameters::readHvcC(coded.hvcC, &fromConfig));
    QVERIFY(QHEVCParameters::readUnits(coded.units().constData(), coded.units().size(), &fromUnits));
    QCOMPARE(QSize(fromConfig.width, fromConfig.height), size);
    QCOMPARE(fromConfig.chroma, chroma);
    QCOMPARE(fromConfig.lumaBits, bits);
    QCOMPARE(fromConfig.matrix, matrix);
    QCOMPARE(fromConfig.fullRange, fullRange);
    QVERIFY(fromConfig.codedWidth % fromConfig.minCodingBlock == 0 && fromConfig.codedWidth >= size.width()
            && fromConfig.codedWidth - size.width() < fromConfig.minCodingBlock);
    QCOMPARE(QSize(fromConfig.codedWidth, fromConfig.codedHeight) != size,
             QByteArray(QTest::currentDataTag()).startsWith("window"));
    QCOMPARE(visible(fromUnits), visible(fromConfig));
    const std::optional<Sequence> decoded = decodedByLibde265(coded.units());
    QVERIFY(decoded);
    QCOMPARE(visible(fromConfig), visible(*decoded));
}

void tst_hevcparameters::cutShortSpsAsLibde265_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("420") << heifEnc(QStringLiteral("98x62.png"), {});
    QTest::newRow("bt709-limited") << heifEnc(QStringLiteral("64x64.png"), {"-p", "x265:colormatrix=bt709", "-p", "x265:range=limited"});
}

// Every length of a real SPS, from its header alone to the whole: libde265 reads zeros past the
// end, so some cuts still decode, and the reader must say the same of each.
void tst_hevcparameters::cutShortSpsAsLibde265()
{
    QFETCH(QString, file);
    Coded coded;
    QVERIFY(codedOf(tqtest::readAll(file), &coded));
    const qsizetype spsAt = std::find_if(coded.headers.cbegin(), coded.headers.cend(),
                                         [](const QByteArray &u) { return u.size() > 1 && ((u[0] >> 1) & 0x3f) == 33; })
        - coded.headers.cbegin();
    QVERIFY(spsAt < coded.headers.size());
    const QByteArray sps = coded.headers[spsAt];
    int accepted = 0;
    for (qsizetype length = 2; length <= sps.size(); ++length) {
        QList<QByteArray> headers = coded.headers;
        headers[spsAt] = sps.left(length);
        const QByteArray units = coded.units(headers);
        Sequence ours;
        const bool read = QHEVCParameters::readUnits(units.constData(), units.size(), &ours);
        const std::optional<Sequence> decoded = decodedByLibde265(units);
        QVERIFY2(read == bool(decoded), qPrintable(QStringLiteral("cut at %1 of %2").arg(length).arg(sps.size())));
        if (read) {
            QCOMPARE(visible(ours), visible(*decoded));
            ++accepted;
        }
    }
    QVERIFY(accepted > 0 && accepted < sps.size() - 1);
}

QTEST_GUILESS_MAIN(tst_hevcparameters)
#include "tst_hevcparameters.moc"
