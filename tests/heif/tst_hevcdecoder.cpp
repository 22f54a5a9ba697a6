// Our HEVC decoder, on both of its paths (the plain picture converted here, and libheif's decoder
// plugin), against libheif's own libde265 decoder: damaged data is refused and never shows memory
// of an earlier picture, and the streams libheif reads in its own way (two pictures in one item,
// an empty NAL unit) read as libheif reads them.
#include "core/codecs/heif/QHEIFHandler.h"
#include "core/codecs/heif/QHEVCDecoder.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"
#include "tests/common/TestFiles.h"
#include "tests/heif/HeifWriter.h"
#include "tests/heif/HevcStream.h"

#include <QImageReader>
#include <QRandomGenerator>
#include <QSet>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

enum class Path { Own, Plugin, Libheifs };

// Reads through the chosen path: ours for a plain picture, libheif's pipeline over our decoder,
// or libheif's pipeline over its own decoder.
QImage readBy(Path path, const QString &file)
{
    QHEIFHandler::setOwnConversion(path == Path::Own);
    QHEVCDecoder::setEnabled(path != Path::Libheifs);
    const auto restore = qScopeGuard([] {
        QHEIFHandler::setOwnConversion(true);
        QHEVCDecoder::setEnabled(true);
    });
    return QImageReader(file).read();
}

QImage noisePicture(QSize size, quint32 seed)
{
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < noise.height(); ++y)
        rng.fillRange(reinterpret_cast<quint32 *>(noise.scanLine(y)), noise.width());
    return noise;
}

QByteArray box(const char *type, const QByteArray &content)
{
    QByteArray size(4, '\0');
    qToBigEndian(quint32(content.size() + 8), size.data());
    return size + QByteArray(type, 4) + content;
}

QByteArray codedOf(const QByteArray &file)
{
    tqtest::HevcStream stream;
    return tqtest::hevcStreamOf(file, &stream) ? stream.data : QByteArray();
}

// The coded bytes up to the given length, the unit cut there saying its new length.
QByteArray cutShort(const QByteArray &coded, qsizetype length)
{
    QByteArray out = coded.left(length);
    for (qsizetype at = 0; at + 4 <= out.size();) {
        const qsizetype unit = qFromBigEndian<quint32>(out.constData() + at);
        if (unit > out.size() - at - 4)
            qToBigEndian(quint32(out.size() - at - 4), out.data() + at);
        at += 4 + unit;
    }
    return out;
}

// A file of one plain coded item: the configuration of heif-enc's file, other coded bytes.
QByteArray plainFile(const QByteArray &heifEncFile, const QByteArray &coded, QSize size)
{
    const qsizetype hvcC = heifEncFile.indexOf("hvcC") - 4;
    if (hvcC < 0)
        return QByteArray();
    tqtest::HeifWriter writer;
    if (!writer.takeCodedFrom(heifEncFile.mid(hvcC, qFromBigEndian<quint32>(heifEncFile.constData() + hvcC))
                              + box("mdat", coded)))
        return QByteArray();
    writer.addCoded(size);
    return writer.file();
}

} // namespace

class tst_hevcdecoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutShortPictureRefused_data();
    void cutShortPictureRefused();
    void missingSlicesRefused_data();
    void missingSlicesRefused();
    void damagedDataAsLibheifOrRefused();
    void decodedOnce_data();
    void decodedOnce();
    void streamsReadAsLibheif_data();
    void streamsReadAsLibheif();

private:
    QString heifEnc(const QImage &picture, const QStringList &args);
    QString write(const QByteArray &file);

    QTemporaryDir m_dir;
    int m_files = 0;
};

QString tst_hevcdecoder::heifEnc(const QImage &picture, const QStringList &args)
{
    const QString source = m_dir.filePath(QStringLiteral("%1.png").arg(++m_files));
    const QString out = m_dir.filePath(QStringLiteral("%1.heic").arg(m_files));
    if (!picture.save(source) || !tqtest::runPeerTool(QStringLiteral("heif-enc"), args + QStringList{"-o", out, source}))
        return QString();
    return out;
}

QString tst_hevcdecoder::write(const QByteArray &file)
{
    const QString path = m_dir.filePath(QStringLiteral("%1.heic").arg(++m_files));
    return !file.isEmpty() && tqtest::writeBytes(path, file) ? path : QString();
}

void tst_hevcdecoder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("heif-enc")).isEmpty(), "libheif-examples is needed");
}

void tst_hevcdecoder::cutShortPictureRefused_data()
{
    QTest::addColumn<int>("path");
    QTest::newRow("own") << int(Path::Own);
    QTest::newRow("plugin") << int(Path::Plugin);
}

// The slice ends a third of the way in: libde265 decodes what is there without an error, and the
// rows it never reaches keep what the memory held, here the planes of the picture read before.
void tst_hevcdecoder::cutShortPictureRefused()
{
    QFETCH(int, path);
    failOnUnexpectedWarnings();
    const QSize size(1024, 768);
    const QString whole = heifEnc(noisePicture(size, 7), {"-q", "50"});
    QVERIFY(!whole.isEmpty());
    const QByteArray file = tqtest::readAll(whole);
    const QByteArray coded = codedOf(file);
    const QString cut = write(plainFile(file, cutShort(coded, coded.size() / 3), size));
    QVERIFY(!cut.isEmpty());
    const QImage before = readBy(Path(path), whole);
    QCOMPARE(before.size(), size);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^HEIF picture not read: .+")));
    const QImage damaged = readBy(Path(path), cut);
    QVERIFY(damaged.isNull());
}

void tst_hevcdecoder::missingSlicesRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("path");
    const QSize size(1024, 768);
    const QString whole = heifEnc(noisePicture(size, 9), {"-q", "50", "-p", "x265:slices=4"});
    QVERIFY(!whole.isEmpty());
    const QByteArray file = tqtest::readAll(whole);
    const QByteArray coded = codedOf(file);
    QList<QByteArray> slices;
    for (qsizetype at = 0; at + 4 <= coded.size();) {
        const qsizetype length = 4 + qFromBigEndian<quint32>(coded.constData() + at);
        slices << coded.mid(at, length);
        at += length;
    }
    QCOMPARE(slices.size(), 4);
    const QString middle = write(plainFile(file, slices[0] + slices[3], size));
    const QString last = write(plainFile(file, slices[0] + slices[1], size));
    for (const auto &[tag, path] : {std::pair("own", Path::Own), std::pair("plugin", Path::Plugin)}) {
        QTest::addRow("middle-missing-%s", tag) << middle << int(path);
        QTest::addRow("last-missing-%s", tag) << last << int(path);
    }
}

// libde265 decodes the slices there are without a word; the rows of those missing show what its
// filter's buffer held, an earlier picture's pixels.
void tst_hevcdecoder::missingSlicesRefused()
{
    QFETCH(QString, file);
    QFETCH(int, path);
    failOnUnexpectedWarnings();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^HEIF picture not read: .+")));
    QVERIFY(readBy(Path(path), file).isNull());
}

// Bytes of a small picture's slice changed one at a time (under 512 KB, where no worker thread
// used to start): each read is refused, or equals what libheif's own decoder makes of it.
void tst_hevcdecoder::damagedDataAsLibheifOrRefused()
{
    const QSize size(256, 192);
    const QString source = heifEnc(noisePicture(size, 3), {"-q", "60"});
    QVERIFY(!source.isEmpty());
    const QByteArray file = tqtest::readAll(source);
    const QByteArray coded = codedOf(file);
    QVERIFY(coded.size() > 1000);
    QRandomGenerator rng(17);
    int refused = 0, read = 0;
    for (int n = 0; n < 300; ++n) {
        QByteArray mutant = coded;
        const qsizetype at = 8 + rng.bounded(mutant.size() - 8);
        mutant[at] = char(mutant[at] ^ (1 << rng.bounded(8)));
        const QString path = write(plainFile(file, mutant, size));
        QVERIFY(!path.isEmpty());
        const QImage theirs = readBy(Path::Libheifs, path);
        for (Path p : {Path::Own, Path::Plugin}) {
            const QImage ours = readBy(p, path);
            if (ours.isNull()) {
                ++refused;
                continue;
            }
            ++read;
            QVERIFY2(ours == theirs, qPrintable(QStringLiteral("byte %1 of %2").arg(at).arg(mutant.size())));
        }
    }
    QVERIFY(refused > 0 && read > 0);
}

void tst_hevcdecoder::decodedOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("own"); // converted by our own step
    const QImage picture = noisePicture(QSize(96, 64), 4);
    QTest::newRow("plain") << heifEnc(picture, {}) << true;
    QTest::newRow("grey") << heifEnc(picture.convertToFormat(QImage::Format_Grayscale8), {}) << false;
    QTest::newRow("gbr") << heifEnc(picture, {"-p", "chroma=444", "-p", "x265:colormatrix=gbr"}) << false;
    QTest::newRow("ycgco") << heifEnc(picture, {"-p", "x265:colormatrix=ycgco"}) << false;
    QTest::newRow("10bit") << heifEnc(picture.convertToFormat(QImage::Format_RGBX64), {"-b", "10"}) << false;
}

// What our own step does not convert is told from the stream's parameters and left to libheif
// before anything decodes.
void tst_hevcdecoder::decodedOnce()
{
    QFETCH(QString, file);
    QFETCH(bool, own);
    QVERIFY(!file.isEmpty());
    const qint64 decodes = QHEVCDecoder::decodes(), conversions = QHEIFHandler::ownConversions();
    QVERIFY(!QImageReader(file).read().isNull());
    QCOMPARE(QHEVCDecoder::decodes() - decodes, 1);
    QCOMPARE(QHEIFHandler::ownConversions() - conversions, own ? 1 : 0);
}

void tst_hevcdecoder::streamsReadAsLibheif_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("same"); // a file that reads as it does
    const QSize size(64, 64);
    const QString first = heifEnc(noisePicture(size, 1), {"-q", "90"});
    const QString second = heifEnc(noisePicture(size, 2), {"-q", "90"});
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    const QByteArray a = tqtest::readAll(first), b = tqtest::readAll(second);
    QTest::newRow("two-pictures-in-one-item") << write(plainFile(a, codedOf(a) + codedOf(b), size)) << second;
    QTest::newRow("empty-unit-first") << write(plainFile(a, QByteArray(4, '\0') + codedOf(a), size)) << first;
    QTest::newRow("empty-unit-last") << write(plainFile(a, codedOf(a) + QByteArray(4, '\0'), size)) << first;
}

void tst_hevcdecoder::streamsReadAsLibheif()
{
    QFETCH(QString, file);
    QFETCH(QString, same);
    QVERIFY(!file.isEmpty());
    failOnUnexpectedWarnings();
    const QImage theirs = readBy(Path::Libheifs, file);
    QVERIFY(!theirs.isNull());
    QVERIFY(theirs == readBy(Path::Libheifs, same));
    const qint64 before = QHEIFHandler::ownConversions();
    QVERIFY(readBy(Path::Own, file) == theirs);
    QCOMPARE(QHEIFHandler::ownConversions() - before, 1);
    QVERIFY(readBy(Path::Plugin, file) == theirs);
}

QTEST_GUILESS_MAIN(tst_hevcdecoder)
#include "tst_hevcdecoder.moc"
