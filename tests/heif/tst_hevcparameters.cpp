// The HEVC parameter reader against libde265 itself: streams heif-enc made of every size, depth,
// chroma format and colour description x265 writes, and sequence parameter sets written here
// with the fields encoders rarely use, cut short or hostile; for each, what the reader says equals
// what libde265 decodes (or that it decodes nothing).
#include "core/codecs/heif/QHEVCParameters.h"
#include "tests/common/PeerTools.h"
#include "tests/common/TestFiles.h"
#include "tests/heif/HevcStream.h"

#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <libde265/de265.h>

#include <optional>

using QHEVCParameters::Sequence;

namespace {

using tqtest::HevcStream;
using tqtest::lengthPrefixed;

// What libde265 decodes of the units, read the way libheif's decoder reads them (one worker
// thread, the last picture out); nothing when it gives no picture.
std::optional<Sequence> decodedByLibde265(const QByteArray &units)
{
    // Keeps no state between calls: each call builds its own decoder and frees it at the end, and
    // the result holds plain numbers copied out of the picture, so nothing in it points into the
    // freed decoder.
    de265_decoder_context *context = de265_new_decoder();
    de265_start_worker_threads(context, 1);
    const auto *p = reinterpret_cast<const uchar *>(units.constData());
    // Units come as a 4-byte big-endian length followed by that many bytes, with no start codes.
    // Fewer than four bytes left over end the walk.
    for (qsizetype at = 0; at + 4 <= units.size();) {
        const qsizetype length = qFromBigEndian<quint32>(p + at);
        at += 4;
        // A length of zero pushes nothing, so an empty unit in the stream does not reach the
        // decoder. A length that runs past the end is clamped to the bytes that are there.
        if (length > 0)
            de265_push_NAL(context, p + at, int(qMin(length, units.size() - at)), 0, nullptr);
        at += length;
    }
    // Tells the decoder that no more input follows, so that it finishes the picture it is still
    // holding. Without it the last picture might not come out.
    de265_flush_data(context);
    std::optional<Sequence> result;
    int more = 1;
    // The flag is cleared before each call and libde265 sets it again while work remains. An error
    // leaves the loop but not the function, so a picture given before the error still counts as
    // decoded.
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
            // A grey picture has no second plane to ask about, so its chroma depth is recorded as
            // 0; visible() does the same with the reader's side.
            s.chromaBits = s.chroma ? de265_get_bits_per_pixel(image, 1) : 0;
            s.primaries = de265_get_image_colour_primaries(image);
            s.transfer = de265_get_image_transfer_characteristics(image);
            s.matrix = de265_get_image_matrix_coefficients(image);
            s.fullRange = de265_get_image_full_range_flag(image) != 0;
            // Overwritten by each picture in turn, which is what leaves the last one as the
            // answer.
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
    // Comparing one string shows every differing field at once in a failed QCOMPARE, for example
    // "64x64 chroma 1 bits 8/8 colour 1/13/6 full". The coded size and the smallest coding block
    // are left out because decodedByLibde265() does not fill them. Chroma bits are forced to 0 for
    // grey, as an SPS carries a chroma depth even then.
    return QStringLiteral("%1x%2 chroma %3 bits %4/%5 colour %6/%7/%8 %9")
        .arg(s.width).arg(s.height).arg(s.chroma).arg(s.lumaBits).arg(s.chroma ? s.chromaBits : 0)
        .arg(s.primaries).arg(s.transfer).arg(s.matrix).arg(s.fullRange ? "full" : "limited");
}


// Writes bits as an encoder does, then the unit with its emulation-prevention bytes put in.
class BitWriter
{
public:
    // Appends the low n bits of v, highest first: u(5, 3) gives 1, 0, 1. Each bit takes one char
    // of the list, so fields need no alignment.
    void u(quint32 v, int n)
    {
        for (int i = n - 1; i >= 0; --i)
            m_bits.append((v >> i) & 1);
    }
    void flag(bool v) { u(v ? 1 : 0, 1); }
    void ue(quint32 v)
    {
        // Unsigned Exp-Golomb code: v + 1 in binary, preceded by as many zeros as it has bits
        // after its first. For v = 4, x is 5 (101), n is 2, and the bits are 00101; for v = 0 the
        // code is the single bit 1.
        const quint64 x = quint64(v) + 1;
        int n = 0;
        while ((x >> n) > 1)
            ++n;
        u(0, n);
        u(quint32(x), n + 1);
    }
    // Signed values are folded onto unsigned ones, positives to odd and the rest to even codes: 1
    // becomes 1, -1 becomes 2, 2 becomes 3 and -128 becomes 256.
    void se(qint32 v) { ue(v > 0 ? quint32(2 * v - 1) : quint32(-2 * qint64(v))); }
    void zeros(int n) { m_bits.append(QList<char>(n, 0)); }

    // The NAL unit: header, payload ending in its stop bit, bytes escaped.
    QByteArray unit(int type, int layer = 0) const
    {
        // Works on a copy, so the writer is unchanged and the stop bit is not left behind in it.
        QList<char> bits = m_bits;
        bits.append(1);
        QByteArray header;
        // Two header bytes: a zero bit, six bits of type and the layer's top bit, then the layer's
        // low five bits and a temporal id plus one of 1. Type 33 in layer 0 gives 0x42 0x01; layer
        // 1 changes the second byte to 0x09.
        header += char(type << 1 | layer >> 5);
        header += char((layer & 31) << 3 | 1);
        return tqtest::nalUnit(header, bits);
    }

private:
    QList<char> m_bits;
};

// The fields of a sequence parameter set, set as x265 sets them for heif-enc's 8-bit 64 x 64
// picture, so the stream's own slices decode; each row of the tests changes some.
struct SpsFields {
    // A count from 1, written less one in three bits, so 8 is the largest value that can be
    // expressed.
    int subLayers = 1;
    bool subProfiles = false, subLevels = false;
    bool orderingEveryLayer = true;
    quint32 id = 0, chroma = 1;
    quint32 width = 64, height = 64;
    bool window = false;
    // Left, right, top, bottom, in the order the syntax writes them. They count chroma samples: in
    // 4:2:0 each step removes two luma samples, in 4:4:4 and grey one.
    quint32 windowSides[4] = {};
    quint32 lumaBitsMinus8 = 0, chromaBitsMinus8 = 0, pocBitsMinus4 = 4;
    quint32 bufferingMinus1 = 2, reorder = 0, latency = 1;
    // Block sizes as base-two logarithms: minCb counts from 8 samples and minTb from 4, and each
    // range is added to its minimum. The defaults give coding blocks of 8 to 64 and transforms of
    // 4 to 32.
    quint32 minCb = 0, cbRange = 3, minTb = 0, tbRange = 3, depthInter = 0, depthIntra = 1;
    int scaling = 0; // 0 off, 1 default lists, 2 lists written out, 3 lists predicted
    qint32 scalingDc = 8, scalingDelta = 1;
    quint32 scalingPredictDelta = 1;
    bool pcm = false;
    quint32 pcmLumaBits = 8;
    QList<QList<int>> refSets;      // each: negative count, positive count, then deltas (minus 1)
    QList<quint32> predictedRefSets; // sets after these predicted each from the one before, by |delta| - 1
    bool longTerm = false;
    quint32 longTermCount = 0;
    bool vui = true;
    int aspect = -1; // aspect_ratio_idc, 255 for the 16-bit pair below
    quint32 sarWidth = 0, sarHeight = 1;
    bool overscan = false;
    bool signalType = true, fullRange = true, colour = true;
    quint32 primaries = 1, transfer = 13, matrix = 6;
    int layer = 0;

    // Writes the fields strictly in syntax order, since each position depends on the ones before
    // it. Values are not checked, so a row can ask for a set that breaks the standard, and nothing
    // is cached, so fields may be changed between calls.
    QByteArray unit() const
    {
        BitWriter w;
        w.u(0, 4);
        w.u(quint32(subLayers - 1), 3);
        w.flag(true);
        // General profile: Main, progressive, frame only; level 3.1.
        w.u(0, 2), w.u(0, 1), w.u(1, 5), w.u(0x60000000, 32), w.u(0x9, 4), w.zeros(44), w.u(93, 8);
        // The presence flags of all lower sub-layers come first, and their profiles and levels
        // follow in a loop of their own. Between them the flags are padded to eight pairs: with 3
        // sub-layers, two pairs are written and 12 zero bits follow, 16 bits in total.
        for (int i = 0; i < subLayers - 1; ++i)
            w.flag(subProfiles), w.flag(subLevels);
        if (subLayers > 1)
            w.zeros(2 * (8 - (subLayers - 1)));
        for (int i = 0; i < subLayers - 1; ++i) {
            // The same 88 bits as the general profile, without a level; the level has its own flag
            // and its own 8 bits.
            if (subProfiles)
                w.u(1, 8), w.u(0x60000000, 32), w.u(0x9, 4), w.zeros(44);
            if (subLevels)
                w.u(90, 8);
        }
        w.ue(id);
        w.ue(chroma);
        // The flag for separately coded colour planes exists in 4:4:4 alone. Writing it for other
        // formats would shift every field after it by one bit.
        if (chroma == 3)
            w.flag(false);
        w.ue(width), w.ue(height);
        w.flag(window);
        if (window) {
            for (quint32 side : windowSides)
                w.ue(side);
        }
        w.ue(lumaBitsMinus8), w.ue(chromaBitsMinus8), w.ue(pocBitsMinus4);
        w.flag(orderingEveryLayer);
        // With the flag off, one set of values is written, for the highest sub-layer: 4 sub-layers
        // start the loop at 3 and run it once.
        for (int i = orderingEveryLayer ? 0 : subLayers - 1; i < subLayers; ++i)
            w.ue(bufferingMinus1), w.ue(reorder), w.ue(latency);
        w.ue(minCb), w.ue(cbRange), w.ue(minTb), w.ue(tbRange), w.ue(depthInter), w.ue(depthIntra);
        w.flag(scaling != 0);
        // The second flag tells whether lists follow: mode 1 stops after it and leaves the decoder
        // on its default lists, modes 2 and 3 write them.
        if (scaling) {
            w.flag(scaling > 1);
            if (scaling > 1)
                writeScalingLists(&w);
        }
        w.flag(true), w.flag(true); // amp, sample adaptive offset
        w.flag(pcm);
        if (pcm)
            w.u(pcmLumaBits - 1, 4), w.u(7, 4), w.ue(0), w.ue(0), w.flag(false);
        w.ue(quint32(refSets.size() + predictedRefSets.size()));
        // The first set has no prediction flag, because there is no earlier set to predict from;
        // the later ones written out here say no to it.
        for (int i = 0; i < refSets.size(); ++i) {
            if (i > 0)
                w.flag(false);
            const QList<int> &set = refSets[i];
            w.ue(quint32(set[0])), w.ue(quint32(set[1]));
            // Each delta is a distance less one from the picture before it on the same side,
            // followed by a used flag. {2, 1, 0, 3, 1} means two earlier pictures at -1 and -5 and
            // one later picture at +2.
            for (int k = 2; k < set.size(); ++k)
                w.ue(quint32(set[k])), w.flag(true);
        }
        int previous = refSets.isEmpty() ? 0 : refSets.last()[0] + refSets.last()[1];
        for (quint32 delta : predictedRefSets) {
            // The flags say that the set is predicted and that the step is negative; the value is
            // the step's size less one, so 0 shifts by -1 and 5 by -6.
            w.flag(true), w.flag(true), w.ue(delta);
            for (int j = 0; j <= previous; ++j)
                w.flag(true);
            previous = qMin(previous + 1, 16);
        }
        w.flag(longTerm);
        if (longTerm) {
            w.ue(longTermCount);
            // The list entries are as wide as the picture order count itself, pocBitsMinus4 + 4
            // bits, 8 by default. The cap keeps a huge declared count from writing a huge unit,
            // while 33 entries, one over the limit, are still written in full.
            for (quint32 i = 0; i < qMin<quint32>(longTermCount, 40); ++i)
                w.u(i, int(pocBitsMinus4 + 4)), w.flag(true);
        }
        w.flag(false), w.flag(true); // temporal MVP, strong intra smoothing
        w.flag(vui);
        if (vui)
            writeVui(&w);
        // No extension fields follow; unit() then adds the stop bit. Type 33 is a sequence
        // parameter set.
        w.flag(false);
        return w.unit(33, layer);
    }

private:
    // Four transform sizes with six lists each, except 32 x 32 with two. In mode 3 the first list
    // of each size is still written out, so that the others have one to point back to.
    void writeScalingLists(BitWriter *w) const
    {
        for (int sizeId = 0; sizeId < 4; ++sizeId) {
            for (int m = 0; m < (sizeId == 3 ? 2 : 6); ++m) {
                const bool predicted = scaling == 3 && m > 0;
                w->flag(!predicted);
                if (predicted) {
                    // How many lists back to copy from, where 1 is the one just before. At 32 x 32
                    // a value of 2 for the second list would point ahead of the first, which is
                    // what a row of the tests asks for.
                    w->ue(sizeId == 3 ? scalingPredictDelta : 1);
                    continue;
                }
                // Sizes 16 x 16 and 32 x 32 carry a separate DC value, written less 8, so the
                // default 8 stands for 16.
                if (sizeId > 1)
                    w->se(scalingDc);
                // Each coefficient is the difference from the one before. One step followed by
                // zeros gives a flat list: the two small sizes start from 8 and become 9
                // throughout, the larger ones start from the DC value.
                for (int i = 0; i < (sizeId == 0 ? 16 : 64); ++i)
                    w->se(i == 0 ? scalingDelta : 0);
            }
        }
    }
    void writeVui(BitWriter *w) const
    {
        w->flag(aspect >= 0);
        if (aspect >= 0) {
            w->u(quint32(aspect), 8);
            // Code 255 means that the ratio follows as two 16-bit numbers. A width of 0 and a
            // height of 1 put a run of zero bits there, so the unit needs emulation-prevention
            // bytes.
            if (aspect == 255)
                w->u(sarWidth, 16), w->u(sarHeight, 16);
        }
        // A second flag, whether overscan is appropriate, exists only when the first is set.
        w->flag(overscan);
        if (overscan)
            w->flag(true);
        w->flag(signalType);
        if (signalType) {
            // Video format 5 is "unspecified". The range flag stands ahead of the colour flag, so
            // a stream can state its range without stating any colour codes.
            w->u(5, 3), w->flag(fullRange), w->flag(colour);
            if (colour)
                w->u(primaries, 8), w->u(transfer, 8), w->u(matrix, 8);
        }
        w->zeros(7); // chroma location, three flags, display window, timing, restrictions
    }
};

} // namespace

// Lets QTest carry the struct in a data column and QFETCH it. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(SpsFields)

class tst_hevcparameters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void encodedStreamsRead_data();
    void encodedStreamsRead();
    void cutShortSpsAsLibde265_data();
    void cutShortSpsAsLibde265();
    void writtenSpsAsLibde265_data();
    void writtenSpsAsLibde265();
    void parameterSetsFollowedAsLibde265_data();
    void parameterSetsFollowedAsLibde265();
    void hostileConfigurationsRefused();
    void slicesShortOfThePicture_data();
    void slicesShortOfThePicture();

private:
    QString heifEnc(const QString &source, const QStringList &args);

    QTemporaryDir m_dir;
    // Numbers the output files, so that encodings of the same source do not overwrite each other.
    int m_files = 0;
    QString m_plain; // an 8-bit 4:2:0 64 x 64 picture
};

// Returns the path of the new file, or an empty string when the tool fails. The data functions
// pass that on as it is, and the test that fetches the row then fails on it.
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
    // 64 x 64 is a whole number of coding blocks; the other sizes are not and bring in conformance
    // windows. The file names made here are the source names the rows use.
    for (const QSize size : {QSize(64, 64), QSize(98, 62), QSize(100, 70), QSize(70, 66)}) {
        QImage picture(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x)
                picture.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
        }
        const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        QVERIFY(picture.save(m_dir.filePath(name + ".png")));
        // The 64-bit format makes Qt save a 16-bit PNG, which gives the 10-bit and 12-bit rows a
        // source deeper than 8 bits.
        QVERIFY(picture.convertToFormat(QImage::Format_RGBX64).save(m_dir.filePath(name + "-16.png")));
        QVERIFY(picture.convertToFormat(QImage::Format_Grayscale8).save(m_dir.filePath(name + "-grey.png")));
    }
    // Most of the later tests start from this stream. A failure here, in initTestCase(), keeps
    // QTest from running any of them.
    m_plain = heifEnc(QStringLiteral("64x64.png"), {});
    QVERIFY(!m_plain.isEmpty());
}

void tst_hevcparameters::encodedStreamsRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("chroma");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("matrix");
    QTest::addColumn<bool>("fullRange");
    // The encoding happens while the rows are being built, so each row already holds the path of a
    // finished file.
    auto row = [this](const char *tag, const char *source, const QStringList &args, QSize size, int chroma, int bits,
                      int matrix, bool full) {
        QTest::newRow(tag) << heifEnc(QLatin1String(source), args) << size << chroma << bits << matrix << full;
    };
    // heif-enc writes BT.601 full range into the stream whatever it is told; x265's own
    // parameters set the stream's.
    row("420", "64x64.png", {}, QSize(64, 64), 1, 8, 6, true);
    row("422", "64x64.png", {"-p", "chroma=422"}, QSize(64, 64), 2, 8, 6, true);
    row("444", "64x64.png", {"-p", "chroma=444"}, QSize(64, 64), 3, 8, 6, true);
    // A grey stream has no chroma to convert, and its matrix reads as 2, unspecified.
    row("grey", "64x64-grey.png", {}, QSize(64, 64), 0, 8, 2, true);
    row("10bit", "64x64-16.png", {"-b", "10"}, QSize(64, 64), 1, 10, 6, true);
    row("12bit-444", "64x64-16.png", {"-b", "12", "-p", "chroma=444"}, QSize(64, 64), 3, 12, 6, true);
    // Sides that are no multiple of the coding block: a conformance window (libheif's encoder
    // pads a side to 64 and an odd one to even, and crops by a box of the file).
    row("window-right", "98x62.png", {}, QSize(98, 64), 1, 8, 6, true);
    // With a smallest coding block of 8, this picture is coded as 104 x 72 and the window takes
    // off 4 columns and 2 rows.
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
    HevcStream coded;
    QVERIFY(tqtest::hevcStreamOf(tqtest::readAll(file), &coded));
    // The same stream is read both ways, from the configuration record and from its
    // length-prefixed units, and the two must agree before libde265 is asked.
    Sequence fromConfig, fromUnits;
    QVERIFY(QHEVCParameters::readHvcC(coded.hvcC, &fromConfig));
    QVERIFY(QHEVCParameters::readUnits(coded.units().constData(), coded.units().size(), &fromUnits));
    QCOMPARE(QSize(fromConfig.width, fromConfig.height), size);
    QCOMPARE(fromConfig.chroma, chroma);
    QCOMPARE(fromConfig.lumaBits, bits);
    QCOMPARE(fromConfig.matrix, matrix);
    QCOMPARE(fromConfig.fullRange, fullRange);
    // The coded width must be the shown width rounded up to whole smallest coding blocks: a
    // multiple of the block, not below the shown width and less than one block above it.
    QVERIFY(fromConfig.codedWidth % fromConfig.minCodingBlock == 0 && fromConfig.codedWidth >= size.width()
            && fromConfig.codedWidth - size.width() < fromConfig.minCodingBlock);
    // Ties the tag to the content: coded and shown size differ in exactly the rows whose tag
    // starts with "window", so a window row that no longer makes a window fails.
    QCOMPARE(QSize(fromConfig.codedWidth, fromConfig.codedHeight) != size,
             QByteArray(QTest::currentDataTag()).startsWith("window"));
    QCOMPARE(visible(fromUnits), visible(fromConfig));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_hevcparameters"), QLatin1String(QTest::currentDataTag()), coded.units());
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
    HevcStream coded;
    QVERIFY(tqtest::hevcStreamOf(tqtest::readAll(file), &coded));
    // Finds the SPS by its type, six bits below the top bit of the first byte, since its place
    // among the header units is not fixed.
    const qsizetype spsAt = std::find_if(coded.headers.cbegin(), coded.headers.cend(),
                                         [](const QByteArray &u) { return u.size() > 1 && ((u[0] >> 1) & 0x3f) == 33; })
        - coded.headers.cbegin();
    QVERIFY(spsAt < coded.headers.size());
    const QByteArray sps = coded.headers[spsAt];
    int accepted = 0;
    for (qsizetype length = 2; length <= sps.size(); ++length) {
        QList<QByteArray> headers = coded.headers;
        // The cut is made in a fresh copy of the list and units() joins it again, so the length
        // prefix fits the shortened unit and the other units stay intact.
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
    // Lengths 2 to the full size make size - 1 attempts. Some must be accepted and some refused,
    // or the comparison would have tested one outcome alone.
    QVERIFY(accepted > 0 && accepted < sps.size() - 1);
}

void tst_hevcparameters::writtenSpsAsLibde265_data()
{
    QTest::addColumn<SpsFields>("fields");
    QTest::addColumn<bool>("readable");
    // Each row starts from fresh defaults and changes just what its lambda names. readable is the
    // expected answer of both the reader and libde265.
    auto row = [](const char *tag, bool readable, auto change) {
        SpsFields f;
        change(f);
        QTest::newRow(tag) << f << readable;
    };
    row("as-x265", true, [](SpsFields &) {});
    row("sub-layers-with-profiles", true, [](SpsFields &f) { f.subLayers = 3, f.subProfiles = f.subLevels = true; });
    row("sub-layers-levels-only", true, [](SpsFields &f) { f.subLayers = 7, f.subLevels = true; });
    row("sub-layers-8", false, [](SpsFields &f) { f.subLayers = 8; });
    row("ordering-of-one-layer", true, [](SpsFields &f) { f.subLayers = 4, f.orderingEveryLayer = false; });
    // In 4:2:0 the left 3 and bottom 5 count double, so 6 columns and 10 rows go and 58 x 54 is
    // shown.
    row("window-420", true, [](SpsFields &f) { f.window = true, f.windowSides[0] = 3, f.windowSides[3] = 5; });
    row("window-444", true, [](SpsFields &f) { f.chroma = 3, f.window = true, f.windowSides[1] = 7, f.windowSides[2] = 1; });
    // One column is left, the narrowest picture a window can show; the row after it removes 32 +
    // 32 of 64 columns and leaves none.
    row("window-grey", true, [](SpsFields &f) { f.chroma = 0, f.window = true, f.windowSides[1] = 63; });
    row("window-all-of-it", false, [](SpsFields &f) { f.window = true, f.windowSides[0] = 16, f.windowSides[1] = 16; });
    row("window-past-it", false, [](SpsFields &f) { f.window = true, f.windowSides[2] = 1000000; });
    row("16384-wide", true, [](SpsFields &f) { f.width = 16384; });
    row("chroma-4", false, [](SpsFields &f) { f.chroma = 4; });
    row("width-0", false, [](SpsFields &f) { f.width = 0; });
    // 60 is not a multiple of the smallest coding block, 8.
    row("width-not-whole-blocks", false, [](SpsFields &f) { f.width = 60; });
    row("bits-16", true, [](SpsFields &f) { f.lumaBitsMinus8 = f.chromaBitsMinus8 = 8; });
    row("bits-17", false, [](SpsFields &f) { f.lumaBitsMinus8 = 9; });
    row("chroma-bits-17", false, [](SpsFields &f) { f.chromaBitsMinus8 = 9; });
    row("poc-bits-16", true, [](SpsFields &f) { f.pocBitsMinus4 = 12; });
    row("poc-bits-17", false, [](SpsFields &f) { f.pocBitsMinus4 = 13; });
    row("buffering-16", true, [](SpsFields &f) { f.bufferingMinus1 = 15; });
    row("buffering-17", false, [](SpsFields &f) { f.bufferingMinus1 = 16; });
    // The value plus one is 0x200001, whose Exp-Golomb code has 21 leading zeros. The number
    // itself would fit its field; the length of the code is what gets it refused.
    row("code-of-21-zeros", false, [](SpsFields &f) { f.reorder = 0x200000; });
    row("coding-block-64", true, [](SpsFields &f) { f.minCb = 3, f.cbRange = 0; });
    // 8 shifted by 4 is 128, above the largest coding tree block of 64. The transform row with a
    // range of 4 does the same from 4, giving 64 where 32 is the limit.
    row("coding-tree-128", false, [](SpsFields &f) { f.cbRange = 4; });
    // A smallest transform of 16 against a smallest coding block of 8.
    row("transform-above-coding-block", false, [](SpsFields &f) { f.minTb = 2; });
    row("transform-64", false, [](SpsFields &f) { f.tbRange = 4; });
    // From a coding tree block of 64 down to a transform of 4 there are four halvings, so a depth
    // of 5 is one too many.
    row("transform-depth-too-deep", false, [](SpsFields &f) { f.depthIntra = 5; });
    row("scaling-default", true, [](SpsFields &f) { f.scaling = 1; });
    row("scaling-written", true, [](SpsFields &f) { f.scaling = 2; });
    row("scaling-predicted", true, [](SpsFields &f) { f.scaling = 3; });
    row("scaling-32-predicted-past-first", false, [](SpsFields &f) { f.scaling = 3, f.scalingPredictDelta = 2; });
    // 248 stands for a DC value of 256, which no longer fits eight bits.
    row("scaling-dc-248", false, [](SpsFields &f) { f.scaling = 2, f.scalingDc = 248; });
    row("scaling-delta-128", false, [](SpsFields &f) { f.scaling = 2, f.scalingDelta = 128; });
    row("scaling-delta-minus-128", true, [](SpsFields &f) { f.scaling = 2, f.scalingDelta = -128; });
    row("pcm", true, [](SpsFields &f) { f.pcm = true; });
    row("pcm-deeper-than-luma", false, [](SpsFields &f) { f.pcm = true, f.pcmLumaBits = 9; });
    // The second set has 2 + 1 = 3 deltas, as many as the 3 pictures of buffering that
    // bufferingMinus1 = 2 gives. The refused row further down has 3 + 1 = 4.
    row("reference-sets", true, [](SpsFields &f) { f.refSets = {{1, 0, 0}, {2, 1, 0, 3, 1}}; });
    row("reference-sets-predicted", true, [](SpsFields &f) { f.refSets = {{1, 1, 0, 0}}, f.predictedRefSets = {0, 2, 0, 5}; });
    row("reference-set-past-buffering", false, [](SpsFields &f) { f.refSets = {{3, 1, 0, 0, 0, 0}}; });
    // One more than the 64 sets an SPS may hold.
    row("reference-sets-65", false, [](SpsFields &f) { f.refSets = QList<QList<int>>(65, {1, 0, 0}); });
    row("long-term", true, [](SpsFields &f) { f.longTerm = true, f.longTermCount = 5; });
    row("long-term-33", false, [](SpsFields &f) { f.longTerm = true, f.longTermCount = 33; });
    row("no-vui", true, [](SpsFields &f) { f.vui = false; });
    row("vui-no-colour", true, [](SpsFields &f) { f.colour = false, f.fullRange = false; });
    row("vui-sar-with-zero-bytes", true, [](SpsFields &f) { f.aspect = 255, f.sarWidth = 0, f.sarHeight = 1, f.matrix = 1; });
    row("vui-overscan", true, [](SpsFields &f) { f.aspect = 1, f.overscan = true, f.fullRange = false, f.matrix = 9; });
    // These colour rows expect no particular code here; the test requires that the reader reports
    // whatever libde265 reports for them.
    row("vui-unknown-codes", true, [](SpsFields &f) { f.primaries = 11, f.transfer = 18, f.matrix = 11; });
    row("vui-known-codes", true, [](SpsFields &f) { f.primaries = 10, f.transfer = 17, f.matrix = 10; });
    row("vui-reserved-codes", true, [](SpsFields &f) { f.primaries = 3, f.transfer = 3, f.matrix = 3; });
    row("vui-codes-0", true, [](SpsFields &f) { f.primaries = 0, f.transfer = 0, f.matrix = 0; });
    row("layer-1", false, [](SpsFields &f) { f.layer = 1; });
}

// A written SPS in place of x265's, ahead of x265's PPS and slice: the reader accepts what
// libde265 decodes a picture with, and says what libde265's picture says.
void tst_hevcparameters::writtenSpsAsLibde265()
{
    QFETCH(SpsFields, fields);
    QFETCH(bool, readable);
    HevcStream coded;
    QVERIFY(tqtest::hevcStreamOf(tqtest::readAll(m_plain), &coded));
    QList<QByteArray> headers = coded.headers;
    // The SPS is replaced where it stands, so the order of the units is kept and the PPS, read
    // after it, refers to the new one.
    for (QByteArray &unit : headers) {
        if (((unit[0] >> 1) & 0x3f) == 33)
            unit = fields.unit();
    }
    const QByteArray units = coded.units(headers);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_hevcparameters"), QStringLiteral("sps-%1").arg(QLatin1String(QTest::currentDataTag())), units);
    Sequence ours;
    QCOMPARE(QHEVCParameters::readUnits(units.constData(), units.size(), &ours), readable);
    const std::optional<Sequence> decoded = decodedByLibde265(units);
    // Both sides are checked against the row's own expectation, not just against each other, so a
    // shared change of behaviour also shows.
    QCOMPARE(bool(decoded), readable);
    if (readable)
        QCOMPARE(visible(ours), visible(*decoded));
}

void tst_hevcparameters::parameterSetsFollowedAsLibde265_data()
{
    QTest::addColumn<QList<QByteArray>>("headers"); // the configuration's units, x265's PPS after them
    QTest::addColumn<QList<QByteArray>>("inData");  // units ahead of x265's slice in the item's data
    QTest::addColumn<int>("width");                 // what the configuration reads as, 0 for nothing
    SpsFields wide;
    wide.width = 128;
    SpsFields other;
    other.id = 1;
    other.width = 192;
    SpsFields broken;
    broken.width = 60;
    const QByteArray sps = SpsFields().unit();
    // The second SPS has the same id and replaces the first, so the width is 128. In the third row
    // the second has id 1 and the first stays in force, so it is 64.
    QTest::newRow("later-sps-of-the-id") << QList<QByteArray>{sps, wide.unit()} << QList<QByteArray>{} << 128;
    QTest::newRow("unreadable-later-sps") << QList<QByteArray>{sps, broken.unit()} << QList<QByteArray>{} << 0;
    QTest::newRow("sps-of-another-id") << QList<QByteArray>{sps, other.unit()} << QList<QByteArray>{} << 64;
    QTest::newRow("only-another-id") << QList<QByteArray>{other.unit()} << QList<QByteArray>{} << 0;
    // A picture's data may carry parameter sets of its own, which libde265 takes in turn.
    QTest::newRow("sps-in-data") << QList<QByteArray>{sps} << QList<QByteArray>{wide.unit()} << 64;
    // A zero length in the stream is passed over by both readers and drops nothing, so the slice
    // still decodes.
    QTest::newRow("empty-unit-in-data") << QList<QByteArray>{sps} << QList<QByteArray>{QByteArray()} << 64;
}

// The PPS of x265's stream names SPS 0; an SPS read after it drops it, so only an SPS read before
// the PPS (and not replaced since) is what the slice decodes with. A parameter set libde265 cannot
// read stops its decoding.
void tst_hevcparameters::parameterSetsFollowedAsLibde265()
{
    QFETCH(QList<QByteArray>, headers);
    QFETCH(QList<QByteArray>, inData);
    QFETCH(int, width);
    HevcStream coded;
    QVERIFY(tqtest::hevcStreamOf(tqtest::readAll(m_plain), &coded));
    QList<QByteArray> units;
    QByteArray pps;
    // Takes the header units apart: SPS units are dropped, the PPS is set aside to go last, and
    // the rest go ahead of the row's own units.
    for (const QByteArray &unit : coded.headers) {
        const int type = (unit[0] >> 1) & 0x3f;
        if (type == 34)
            pps = unit;
        else if (type != 33)
            units << unit;
    }
    QVERIFY(!pps.isEmpty());
    units << headers << pps;
    // A configuration record built by hand: its first 22 bytes are kept, then come one array, its
    // type byte (0x20, type 32) and a 16-bit count. Every unit goes into that one array whatever
    // its type, so the reader has to go by the unit's own header to find the SPS and PPS.
    QByteArray config = coded.hvcC.left(22) + char(1) + char(0x20) + char(0) + char(units.size());
    // A 16-bit big-endian length ahead of each unit. The low byte is wrapped in a QByteArray
    // because two chars joined by + would be added as integers.
    for (const QByteArray &unit : units)
        config += char(unit.size() >> 8) + QByteArray(1, char(unit.size() & 0xff)) + unit;
    Sequence fromConfig;
    // A refusal counts as width 0, so one column covers both outcomes.
    QCOMPARE(QHEVCParameters::readHvcC(config, &fromConfig) ? fromConfig.width : 0, width);

    QByteArray stream;
    for (const QByteArray &unit : units)
        stream += lengthPrefixed(unit);
    // These units arrive after the PPS and before the slice, the position in which a new SPS can
    // take the PPS away from it.
    for (const QByteArray &unit : inData)
        stream += lengthPrefixed(unit);
    stream += coded.data;
    Sequence fromUnits;
    const bool read = QHEVCParameters::readUnits(stream.constData(), stream.size(), &fromUnits);
    const std::optional<Sequence> decoded = decodedByLibde265(stream);
    QCOMPARE(read, bool(decoded));
    if (read)
        QCOMPARE(visible(fromUnits), visible(*decoded));
    // A later SPS in the data drops the PPS: nothing decodes.
    QCOMPARE(read, width > 0 && inData.value(0).isEmpty());
}

void tst_hevcparameters::hostileConfigurationsRefused()
{
    HevcStream coded;
    QVERIFY(tqtest::hevcStreamOf(tqtest::readAll(m_plain), &coded));
    Sequence s;
    QVERIFY(QHEVCParameters::readHvcC(coded.hvcC, &s));
    // Cut anywhere short of the end: a unit or an array runs past it.
    for (qsizetype length = 0; length < coded.hvcC.size(); ++length)
        QVERIFY2(!QHEVCParameters::readHvcC(coded.hvcC.left(length), &s), qPrintable(QString::number(length)));
    // Byte 22 is the number of arrays. One more than there are sends the reader past the end of
    // the record.
    QByteArray moreArrays = coded.hvcC;
    moreArrays[22] = char(uchar(moreArrays[22]) + 1);
    QVERIFY(!QHEVCParameters::readHvcC(moreArrays, &s));
    const QByteArray units = coded.units();
    // The last unit's length now says one byte more than is left. The reader has to refuse this,
    // while decodedByLibde265() would clamp it.
    QVERIFY(!QHEVCParameters::readUnits(units.constData(), units.size() - 1, &s));
    // The item's data alone holds slices with no parameter sets to read them by.
    QVERIFY(!QHEVCParameters::readUnits(coded.data.constData(), coded.data.size(), &s));
    QVERIFY(!QHEVCParameters::readSps(nullptr, 0, &s));
    // Fields that pass every check but say more than an int holds.
    SpsFields huge;
    // 0x1ffff8 is 2097144, a multiple of 8, and its code has 20 leading zeros, one fewer than the
    // code a row above expects to be refused.
    huge.width = huge.height = 0x1ffff8;
    huge.window = true;
    huge.windowSides[0] = huge.windowSides[1] = 0x1fffff;
    const QByteArray unit = huge.unit();
    QVERIFY(!QHEVCParameters::readSps(unit.constData(), unit.size(), &s));
    huge.window = false;
    const QByteArray big = huge.unit();
    QVERIFY(QHEVCParameters::readSps(big.constData(), big.size(), &s));
    // Each side fits an int easily, but their product does not, so an area has to be computed in
    // 64 bits.
    QCOMPARE(QSize(s.width, s.height), QSize(0x1ffff8, 0x1ffff8));
}

void tst_hevcparameters::slicesShortOfThePicture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("kept"); // the slices kept, by index
    QTest::addColumn<int>("cutAt");       // bytes of the last kept slice, 0 for all
    QTest::addColumn<bool>("shortOfIt");
    // Noise compresses badly, so the slices stay long enough for cuts at 500 and 2000 bytes to
    // fall well inside them.
    QImage noise(QSize(512, 384), QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * x + y) % 241, (y * y + x) % 239));
    }
    QVERIFY(noise.save(m_dir.filePath(QStringLiteral("noise.png"))));
    const QString one = heifEnc(QStringLiteral("noise.png"), {"-q", "80"});
    const QString four = heifEnc(QStringLiteral("noise.png"), {"-q", "80", "-p", "x265:slices=4"});
    const QString noWpp = heifEnc(QStringLiteral("noise.png"), {"-q", "80", "-p", "x265:wpp=0"});
    QTest::newRow("whole") << one << QList<int>{0} << 0 << false;
    QTest::newRow("cut-short") << one << QList<int>{0} << 2000 << true;
    // Cut in its last row: the entry points fit, and libde265 warns as it decodes that row.
    QTest::newRow("cut-in-last-row") << one << QList<int>{0} << -16 << false;
    QTest::newRow("four-slices") << four << QList<int>{0, 1, 2, 3} << 0 << false;
    // Slices 1 and 2 are left out, so there is a gap between rows that are held; the next row
    // loses the bottom of the picture instead.
    QTest::newRow("middle-missing") << four << QList<int>{0, 3} << 0 << true;
    QTest::newRow("last-missing") << four << QList<int>{0, 1, 2} << 0 << true;
    QTest::newRow("last-cut-short") << four << QList<int>{0, 1, 2, 3} << 500 << true;
    // Without entry points nothing tells: libde265 warns as it decodes.
    QTest::newRow("no-entry-points-cut") << noWpp << QList<int>{0} << 2000 << false;
}

// Whether the slices' entry points reach past their data or leave rows that no slice holds:
// libde265's threads decode such a picture without a word.
void tst_hevcparameters::slicesShortOfThePicture()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, kept);
    QFETCH(int, cutAt);
    QFETCH(bool, shortOfIt);
    HevcStream coded;
    QVERIFY(tqtest::hevcStreamOf(tqtest::readAll(file), &coded));
    QList<QByteArray> slices;
    // Splits the item's data into its slices, dropping the length prefixes, so that single slices
    // can be left out or cut.
    for (qsizetype at = 0; at + 4 <= coded.data.size();) {
        const qsizetype length = qFromBigEndian<quint32>(coded.data.constData() + at);
        slices << coded.data.mid(at + 4, length);
        at += 4 + length;
    }
    coded.data.clear();
    for (int index : kept) {
        // value() gives an empty array for an index that is not there, so an encoder that made
        // fewer slices than the row expects fails here and not further on.
        QByteArray slice = slices.value(index);
        QVERIFY(!slice.isEmpty());
        if (index == kept.last() && cutAt != 0)
            slice = slice.left(cutAt > 0 ? cutAt : slice.size() + cutAt);
        // The prefix is written for the shortened slice, so the units themselves are well formed
        // and only the slice's own contents can show that something is missing.
        coded.data += lengthPrefixed(slice);
    }
    const QByteArray units = coded.units();
    Sequence s;
    // Starts as the opposite of what is expected, so the test fails if readUnits() leaves the flag
    // untouched.
    bool cut = !shortOfIt;
    // Reading succeeds even when slices fall short: the shortage is reported through the flag, not
    // as a refusal.
    QVERIFY(QHEVCParameters::readUnits(units.constData(), units.size(), &s, &cut));
    QCOMPARE(cut, shortOfIt);
}

// Runs on a core application without a display; QImage needs no more than that. The moc file is
// included below because the class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(tst_hevcparameters)
#include "tst_hevcparameters.moc"
