// Detection of kind and format by content, orientation and size of image files.
#include "core/convert/IQFrameReader.h"
#include "core/model/IQImageFile.h"
#include "core/workers/IQImageThumbThread.h"
#include "exiffixture.h"
#include "../common/DngWriter.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"
#include "tests/common/TestFiles.h"

#include <QBuffer>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using tqtest::writeBytes;

// The yellow quarter makes a mirrored copy differ from the original, so two-frame fixtures hold
// two distinct frames. The unequal sides would reveal a swapped width and height.
QImage picture(int w = 40, int h = 30)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::yellow);
    return img;
}

// A 1 x 1 single-frame GIF.
const QByteArray kGif1 = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff2c00000000010001000002024401003b");

// Wraps a chunk in a RIFF container. The size is little-endian and counts the WEBP tag and the
// chunk, but not the eight bytes of RIFF and size: an 18-byte chunk gives a body of 22, stored as
// 16 00 00 00. The caller supplies the chunk with its own tag and length.
QByteArray riff(const QByteArray &firstChunk)
{
    QByteArray body = QByteArray("WEBP") + firstChunk;
    QByteArray out("RIFF");
    const quint32 size = quint32(body.size());
    out.append(char(size & 0xff)).append(char((size >> 8) & 0xff)).append(char((size >> 16) & 0xff)).append(char(size >> 24));
    return out + body;
}

// The length field reads 10 in little-endian order and covers the flag byte plus nine zero bytes.
// The result is 18 bytes long, with the flags at offset 8 of the chunk.
QByteArray vp8x(quint8 flags)
{
    QByteArray c("VP8X");
    c.append(QByteArray::fromHex("0a000000"));
    c.append(char(flags));
    c.append(QByteArray(9, '\0'));
    return c;
}

} // namespace

class TestImageFile : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Makes the fixture named by a row of the detection table.
    bool make(const QString &fixture, const QString &name)
    {
        const QString p = path(name);
        // Clears any leftover, so that a fixture whose creation fails cannot be mistaken for one
        // made earlier under the same name.
        QFile::remove(p);
        if (fixture == "jpeg")
            return picture().save(p, "JPEG");
        if (fixture == "png")
            return picture().save(p, "PNG");
        if (fixture == "apng" || fixture == "apng-late" || fixture == "png-many-chunks") {
            // Two frames; "late" puts a long text before the animation control chunk, past where
            // a look at the first bytes would find it; the still holds more chunks than are walked.
            QList<tqtest::PngChunk> chunks;
            if (fixture == "png-many-chunks") {
                // Inserting at index 1 keeps the header chunk first, as PNG demands. The explicit
                // length of 3 is needed because the text holds a zero byte, at which a plain C
                // string would end.
                chunks = tqtest::savedPng(picture());
                for (int i = 0; i < 4096; ++i)
                    chunks.insert(1, {"tEXt", QByteArray("a\0b", 3)});
            } else {
                chunks = tqtest::apngChunks({{picture(), {}, 1, 10, 0, 0}, {picture().mirrored(), {}, 1, 10, 0, 0}});
            }
            // The text chunk carries 8 + 200 = 208 bytes of data and pushes everything after the
            // header back by that much and its own framing.
            if (fixture == "apng-late")
                chunks.insert(1, {"tEXt", QByteArray("Comment\0", 8) + QByteArray(200, 'x')});
            return writeBytes(p, tqtest::joinPng(chunks));
        }
        if (fixture == "bmp")
            return picture().save(p, "BMP");
        if (fixture == "tiff")
            return picture().save(p, "TIFF");
        if (fixture == "gif1")
            return writeBytes(p, kGif1);
        // Only the container and the chunk tag matter here; the zeros are no decodable picture, so
        // this fixture suits detection but not reading.
        if (fixture == "webp-simple")
            return writeBytes(p, riff(QByteArray("VP8 ") + QByteArray(14, '\0')));
        if (fixture == "webp-anim")
            return writeBytes(p, riff(vp8x(0x02)));
        if (fixture == "webp-alpha")
            return writeBytes(p, riff(vp8x(0x10)));
        // The file ends right after the chunk tag, at 16 bytes, so there is no flag byte to look
        // at.
        if (fixture == "webp-short")
            return writeBytes(p, riff(QByteArray("VP8X")));
        // Both pictures are saved either way, but the second is passed to the encoder only for the
        // sequence. Inputs must precede -o, and speed 10 is the encoder's fastest setting.
        if (fixture == "avif" || fixture == "avif-seq") {
            const QString a = path("frame-a.png"), b = path("frame-b.png");
            picture().save(a);
            picture().mirrored().save(b);
            QStringList args{"-s", "10", "--min", "30", "--max", "40", a};
            if (fixture == "avif-seq")
                args << b;
            return tqtest::runPeerTool("avifenc", args << "-o" << p);
        }
        if (fixture == "dng")
            return writeBytes(p, tqtest::writeDng({picture(40, 30), {}, false, 1}));
        if (fixture == "text")
            return writeBytes(p, "just some words, not a picture\n");
        if (fixture == "binary")
            return writeBytes(p, QByteArray::fromHex("00ff13375a5a0001fefe"));
        // A misspelt fixture name in a table ends up here and fails the caller's QVERIFY instead
        // of testing a file that does not exist.
        return false;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Kind 1 is a still image and 2 an animation. The table crosses content with matching,
    // misleading and absent suffixes to pin down which of the two decides.
    void detection_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("kind");

        // Reading APNG depends on an installed Qt image plugin. Without it the same files are
        // expected as still PNGs, so those rows work out their expectation at run time.
        const bool apng = QImageReader::supportedImageFormats().contains("apng");

        QTest::newRow("jpeg-upper-suffix") << "jpeg" << "photo.JPG" << "jpg" << 1;
        QTest::newRow("jpeg-named-png") << "jpeg" << "x.png" << "jpg" << 1;
        QTest::newRow("png-named-jpg") << "png" << "y.jpg" << "png" << 1;
        QTest::newRow("png-with-actl") << "apng" << "moving.png" << (apng ? "apng" : "png") << (apng ? 2 : 1);
        QTest::newRow("png-with-actl-after-text") << "apng-late" << "late.png" << (apng ? "apng" : "png")
                                                  << (apng ? 2 : 1);
        QTest::newRow("apng-suffix") << "apng" << "moving.apng" << (apng ? "apng" : "png") << (apng ? 2 : 1);
        // Expected as a still PNG with or without the plugin: walking the chunks has to end in
        // "not animated" when the limit is reached.
        QTest::newRow("png-too-many-chunks-is-still") << "png-many-chunks" << "many.png" << "png" << 1;
        // The content is plain text, so the suffix is all there is to go by, and it maps to png
        // and a still, not to apng.
        QTest::newRow("apng-suffix-not-png") << "text" << "a.apng" << "png" << 1;
        // A GIF counts as an animation by its format, even with a single frame.
        QTest::newRow("gif-one-frame") << "gif1" << "dot.gif" << "gif" << 2;
        QTest::newRow("gif-named-bmp") << "gif1" << "dot.bmp" << "gif" << 2;
        QTest::newRow("bmp-named-dat") << "bmp" << "pic.dat" << "bmp" << 1;
        // The suffix is lower-cased but otherwise kept: tif, not tiff.
        QTest::newRow("tiff-keeps-suffix") << "tiff" << "scan.TIF" << "tif" << 1;
        QTest::newRow("webp-simple") << "webp-simple" << "s.webp" << "webp" << 1;
        QTest::newRow("webp-animated") << "webp-anim" << "a.bin" << "webp" << 2;
        QTest::newRow("webp-alpha-only") << "webp-alpha" << "alpha.webp" << "webp" << 1;
        QTest::newRow("webp-too-short") << "webp-short" << "short.webp" << "webp" << 1;
        QTest::newRow("avif-still") << "avif" << "pic.avif" << "avif" << 1;
        // The file holds one picture, yet the avifs suffix makes it an animation; the same content
        // named pic.avif above is a still.
        QTest::newRow("avif-named-avifs") << "avif" << "clip.avifs" << "avifs" << 2;
        QTest::newRow("avif-sequence") << "avif-seq" << "seq.avifs" << "avifs" << 2;
        // A wrong suffix is no format name: the content gives the reader's hint.
        QTest::newRow("avif-sequence-named-png") << "avif-seq" << "seq.png" << "avifs" << 2;
        QTest::newRow("avif-still-named-png") << "avif" << "pic.png" << "avif" << 1;
        // A DNG is a TIFF to the MIME database; its version tag makes it camera RAW.
        QTest::newRow("dng") << "dng" << "camera.dng" << "raw" << 1;
        QTest::newRow("dng-named-tif") << "dng" << "camera.tif" << "raw" << 1;
        QTest::newRow("dng-no-suffix") << "dng" << "camera" << "raw" << 1;
        // From here on the content settles nothing, so the suffix decides: jfif becomes jpg, and
        // cr2 and dng become raw, while rw2 and nrw keep their own names.
        QTest::newRow("unknown-jfif") << "binary" << "old.JFIF" << "jpg" << 1;
        QTest::newRow("unknown-cr2") << "binary" << "IMG_1.CR2" << "raw" << 1;
        QTest::newRow("unknown-rw2") << "binary" << "x.rw2" << "rw2" << 1;
        QTest::newRow("unknown-nrw") << "binary" << "x.nrw" << "nrw" << 1;
        QTest::newRow("unknown-dng") << "binary" << "x.DNG" << "raw" << 1;
        // With neither a known content nor a suffix the format is empty, but an existing file is
        // still given kind 1, not 0.
        QTest::newRow("unknown-no-suffix") << "binary" << "noext" << "" << 1;
        QTest::newRow("text-named-jpg") << "text" << "fake.jpg" << "jpg" << 1;
    }

    void detection()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(QString, format);
        QFETCH(int, kind);
        QVERIFY(make(fixture, name));

        const IQImageFile file(path(name));
        QCOMPARE(file.format(), format);
        QCOMPARE(file.type(), kind);
        // Detection does not count frames: these starting values are expected for animations as
        // well as stills.
        QCOMPARE(file.frameCount, 0);
        QCOMPARE(file.frameDelay, 100);
        QCOMPARE(file.absoluteFilePath(), QFileInfo(path(name)).absoluteFilePath());
    }

    void notAFile_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder") << m_dir.path();
        QTest::newRow("missing") << m_dir.filePath("nothing-here.jpg");
    }

    // Kind 0 is kept for paths that are no file. Each getter must then give its empty value, for a
    // folder as well as for a missing name.
    void notAFile()
    {
        QFETCH(QString, target);
        IQDocumentInfo info(target);
        QCOMPARE(info.type(), 0);
        QVERIFY(info.format().isEmpty());
        QVERIFY(!info.mimeType().isValid());
        QCOMPARE(info.transformation(), 0);
        QCOMPARE(info.imageSize(), QSize(0, 0));
        // Nothing there is no fault of a file: no warning.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Called last, after the warning trap is set, so that a complaint logged while looking for
        // Exif data fails the row.
        QVERIFY(info.exifInfo().isEmpty());
    }

    void dngWithoutRawSuffixDecodes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("tif") << "shot.tif";
        QTest::newRow("no-suffix") << "shot";
        QTest::newRow("png") << "shot.png";
    }

    // The RAW reader gets the file, by the hint detection gives, where Qt's TIFF reader would
    // claim it by content and fail.
    void dngWithoutRawSuffixDecodes()
    {
        QFETCH(QString, name);
        QVERIFY(make("dng", name));
        const IQDocumentInfo info(path(name));
        QCOMPARE(info.format(), QStringLiteral("raw"));
        QCOMPARE(info.imageSize(), QSize(40, 30));
        // The hint is passed as the reader's explicit format. For a format that needs none it is
        // empty, which leaves Qt to detect the format itself.
        QImageReader reader(path(name), IQDocumentInfo::readerHint(info.format()));
        QCOMPARE(reader.read().size(), QSize(40, 30));
        // The batch's frame reader and the thumbnail tiles open the file by its path alone.
        IQFrameReader frames;
        QVERIFY(frames.open(path(name)));
        QCOMPARE(frames.read(0).size(), QSize(40, 30));
        IQImageThumbThread tile(path(name), 0, QSize(220, 220));
        QSize stored;
        // The size reported through the last argument is that of the stored picture, 40 x 30, not
        // the 220 x 220 asked for.
        QVERIFY(!tile.loadThumbnail(path(name), QSize(220, 220), &stored).isNull());
        QCOMPARE(stored, QSize(40, 30));
        QCOMPARE(readerFormatFor(path(name)), QByteArray("raw"));
        // Other formats need no hint.
        QVERIFY(IQDocumentInfo::readerHint(QStringLiteral("tif")).isEmpty());
    }

    // A fresh detection of this PNG would give 1, so a type still at 2 after detect() shows that
    // the call did not overwrite the value set by hand.
    void detectRunsOnce()
    {
        QVERIFY(make("png", "once.png"));
        IQDocumentInfo info(path("once.png"));
        info.setType(IQDocumentInfo::Animation);
        info.detect();
        QCOMPARE(info.type(), 2);
    }

    void orientationAndStoredSize()
    {
        QVERIFY(make("jpeg", "turned.jpg"));
        // Orientation 6 means a quarter turn clockwise for display. The size expected below stays
        // 40 x 30 as stored; a size with the turn applied would be 30 x 40.
        QVERIFY(writeExif(path("turned.jpg"),
                          [](Exiv2::ExifData &e) { e["Exif.Image.Orientation"] = uint16_t(6); }));
        const IQDocumentInfo info(path("turned.jpg"));
        QCOMPARE(info.transformation(), int(QImageIOHandler::TransformationRotate90));
        QCOMPARE(info.imageSize(), QSize(40, 30));
        QVERIFY(info.fileSize() > 0);
        QCOMPARE(info.absolutePath(), QFileInfo(path("turned.jpg")).absolutePath());

        QVERIFY(make("png", "plain.png"));
        QCOMPARE(IQDocumentInfo(path("plain.png")).transformation(), 0);
        // Text under a png name is an existing file without readable dimensions, and gives 0 x 0
        // rather than an invalid QSize of -1 x -1.
        QVERIFY(make("text", "notes.png"));
        QCOMPARE(IQDocumentInfo(path("notes.png")).imageSize(), QSize(0, 0));
    }

    // Looking a type up by name finds only registered types, so the first check fails if the
    // registration is dropped. The file need not exist, as only the pointer makes the trip through
    // QVariant.
    void metaTypeRegistered()
    {
        QVERIFY(QMetaType::fromName("IQImageFile*").isValid());
        IQImageFile file(path("missing.png"));
        const QVariant v = QVariant::fromValue(&file);
        QCOMPARE(v.value<IQImageFile *>(), &file);
    }
};

QTEST_GUILESS_MAIN(TestImageFile)
#include "tst_imagefile.moc"
