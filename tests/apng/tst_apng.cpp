// The animated-PNG reader: frames composed as the format's rules say, checked pixel by pixel
// against a reference composition; the reader's facts; damaged files; the shared chunk walk.
#include "core/codecs/apng/QAPNGHandler.h"
#include "core/convert/IQConvertThread.h"
#include "core/convert/IQExportOptions.h"
#include "core/convert/IQExportThread.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputOptions.h"
#include "core/convert/IQSavingHelper.h"
#include "core/model/IQImageFile.h"
#include "core/model/IQPngChunks.h"
#include "tests/common/ApngWriter.h"
#include "tests/common/PeakMemory.h"
#include "tests/common/PeerTools.h"
#include "tests/common/PlainSettings.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

#include <zlib.h>

using tqtest::ApngFrame;
using tqtest::ApngOptions;
using tqtest::PngChunk;

namespace {

// Non-premultiplied colour with channels in 0..1.
struct Rgba {
    // The defaults are transparent black, which is also the state of a fresh canvas and of a
    // cleared area; composeReference relies on that.
    double r = 0, g = 0, b = 0, a = 0;
};

Rgba fromRgba64(QRgba64 c)
{
    return {c.red() / 65535.0, c.green() / 65535.0, c.blue() / 65535.0, c.alpha() / 65535.0};
}

// A frame as palette indices: the same frame can then be written as 8-bit RGBA, 16-bit RGBA or
// palette with transparency.
struct IndexFrame {
    QSize size;
    QPoint offset;
    // Takes coordinates inside the frame, not on the canvas, and returns a position in kPalette.
    int (*index)(int x, int y);
    // 0 leaves the frame standing, 1 clears its area to transparent, 2 brings back what was there
    // before it.
    quint8 dispose;
    // 0 replaces the pixels of the canvas, alpha included; 1 blends over them.
    quint8 blend;
};

// Opaque and half-transparent colours; the low bytes only matter at 16 bits.
const QList<QRgba64> kPalette = {
    QRgba64::fromRgba64(0xc812, 0x2834, 0x2856, 0xa078), QRgba64::fromRgba64(0x1e9a, 0x9613, 0xdc24, 0xffff),
    QRgba64::fromRgba64(0xfa01, 0xc802, 0x3203, 0x5004), QRgba64::fromRgba64(0x0a0a, 0x0b0b, 0x0c0c, 0xffff),
    QRgba64::fromRgba64(0x2211, 0xdd33, 0x4455, 0x8066), QRgba64::fromRgba64(0xf0f1, 0x1020, 0xa0b0, 0xffff),
    QRgba64::fromRgba64(0x3322, 0x4433, 0xee77, 0xc8aa), QRgba64::fromRgba64(0x1234, 0x5678, 0x9abc, 0x0000),
    QRgba64::fromRgba64(0x7f01, 0x7f02, 0x7f03, 0xffff),
};

// At 8 bits the colour goes through ARGB32 and back, so the reference starts from the rounded
// values the file holds: 0x1234 becomes 0x12 and returns as 0x1212. Starting from the full values
// would add the rounding of the file to every difference.
QRgba64 entry(int index, int depth)
{
    const QRgba64 c = kPalette.at(index);
    return depth == 16 ? c : QRgba64::fromArgb32(c.toArgb32());
}

QImage frameImage(const IndexFrame &f, QImage::Format format)
{
    const int depth = format == QImage::Format_RGBA64 ? 16 : 8;
    // The palette form writes indices, not colours; the transparency of the entries travels in the
    // alpha of the colour table.
    if (format == QImage::Format_Indexed8) {
        QImage img(f.size, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < kPalette.size(); ++i)
            table << entry(i, 8).toArgb32();
        // The table must be set before the pixels, because setPixel refuses an index that has no
        // entry in it.
        img.setColorTable(table);
        for (int y = 0; y < f.size.height(); ++y)
            for (int x = 0; x < f.size.width(); ++x)
                img.setPixel(x, y, uint(f.index(x, y)));
        return img;
    }
    QImage img(f.size, format);
    for (int y = 0; y < f.size.height(); ++y)
        for (int x = 0; x < f.size.width(); ++x) {
            const QRgba64 c = entry(f.index(x, y), depth);
            // setPixel takes a colour of 8 bits per channel and would lose the low bytes, so
            // 16-bit pixels are written straight into the scan line.
            if (depth == 16)
                reinterpret_cast<QRgba64 *>(img.scanLine(y))[x] = c;
            else
                img.setPixel(x, y, c.toArgb32());
        }
    return img;
}

// The composition rules on a canvas of doubles: the oracle the reader's frames are checked with.
QList<QList<Rgba>> composeReference(const QSize &canvas, const QList<IndexFrame> &frames, int depth)
{
    // Row after row, canvas.width() entries each, all transparent at the start.
    QList<Rgba> buffer(canvas.width() * canvas.height());
    QList<QList<Rgba>> outputs;
    for (int k = 0; k < frames.size(); ++k) {
        const IndexFrame &f = frames.at(k);
        // Taken before the frame is drawn, since dispose 2 has to bring back this state.
        const QList<Rgba> before = buffer;
        for (int y = 0; y < f.size.height(); ++y)
            for (int x = 0; x < f.size.width(); ++x) {
                const Rgba s = fromRgba64(entry(f.index(x, y), depth));
                // Moves from frame to canvas coordinates: the first pixel of a frame at (2, 3) on
                // a canvas 12 wide is entry 3 * 12 + 2 = 38. The frame must lie inside the canvas,
                // as nothing is clipped here.
                Rgba &d = buffer[(f.offset.y() + y) * canvas.width() + f.offset.x() + x];
                if (f.blend == 0) {
                    d = s;
                    continue;
                }
                // Alpha of the over operation: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
                const double a = s.a + d.a * (1 - s.a);
                // Both pixels are fully transparent; the division below would be by zero.
                if (a <= 0) {
                    d = Rgba();
                    continue;
                }
                // Colours are not premultiplied, so each is weighted with its alpha and the sum
                // divided by the new alpha: half-transparent red over opaque blue gives (0.5, 0,
                // 0.5) with alpha 1.
                d = {(s.r * s.a + d.r * d.a * (1 - s.a)) / a, (s.g * s.a + d.g * d.a * (1 - s.a)) / a,
                     (s.b * s.a + d.b * d.a * (1 - s.a)) / a, a};
            }
        // The picture shown is the canvas before disposal; dispose only shapes what the next frame
        // is drawn on.
        outputs << buffer;
        // Dispose 2 on the first frame has nothing to go back to and clears the area, as dispose 1
        // does.
        const bool clear = f.dispose == 1 || (f.dispose == 2 && k == 0);
        // Disposal touches the frame's own rectangle and leaves the rest of the canvas as it is.
        for (int y = 0; y < f.size.height(); ++y)
            for (int x = 0; x < f.size.width(); ++x) {
                const int i = (f.offset.y() + y) * canvas.width() + f.offset.x() + x;
                if (clear)
                    buffer[i] = Rgba();
                else if (f.dispose == 2)
                    buffer[i] = before[i];
            }
    }
    return outputs;
}

// Empty when the picture matches the reference within one step of its depth; else where not.
// A fully transparent pixel's colour is not compared.
QString difference(const QImage &got, const QList<Rgba> &want, int depth)
{
    // One format for all depths, so 8-bit and 16-bit frames go through the same comparison.
    const QImage img = got.convertToFormat(QImage::Format_RGBA64);
    const double max = depth == 16 ? 65535.0 : 255.0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgba64 g = reinterpret_cast<const QRgba64 *>(img.constScanLine(y))[x];
            // The reference is read with the width of the picture, so the caller has to check the
            // size first, as composition does.
            const Rgba w = want.at(y * img.width() + x);
            // In the wide format an 8-bit value v is stored as v * 257, so the division brings it
            // back to 0 to 255: 51400 / 257 = 200.
            const double scale = depth == 16 ? 1.0 : 257.0;
            const double gc[4] = {g.red() / scale, g.green() / scale, g.blue() / scale, g.alpha() / scale};
            const double wc[4] = {w.r * max, w.g * max, w.b * max, w.a * max};
            for (int c = 0; c < 4; ++c) {
                // Applies when both sides are fully transparent. Alpha itself, channel 3, is
                // compared for every pixel.
                if (c < 3 && wc[3] == 0 && gc[3] == 0)
                    continue;
                // One step is allowed because the reader rounds to whole values and the reference
                // does not. The first pixel that is further off ends the search.
                if (std::abs(gc[c] - wc[c]) > 1.0)
                    return QStringLiteral("pixel %1,%2 channel %3: %4, %5 wanted").arg(x).arg(y).arg(c).arg(gc[c]).arg(wc[c]);
            }
        }
    return QString();
}

// Entries 0 to 3: two partly transparent colours alternating with two opaque ones.
int checker(int x, int y) { return (x + y) % 4; }
// Entries 4 and 5, one partly transparent and one opaque, so blend 0 and blend 1 give different
// pictures in every other column.
int stripes(int x, int) { return 4 + x % 2; }
// Every third row is the fully transparent entry 7; blended over, it shows just what earlier
// frames left there.
int bands(int, int y) { return y % 3 == 0 ? 7 : 6; }
int plain(int, int) { return 8; }

// Width and height differ, so swapping the two cannot go unnoticed.
const QSize kCanvas(12, 10);

// Frame 1's dispose and blend are the row's; frame 2 blends over what frame 1's dispose left,
// partly outside frame 1, and frame 3 covers a corner frame 2 left alone.
QList<IndexFrame> sequence(quint8 dispose0, quint8 dispose1, quint8 blend1)
{
    // Frame 0 fills the canvas. Frame 1 covers x 2 to 7 and y 3 to 6, frame 2 covers x 5 to 9 and
    // y 4 to 8, so they meet in x 5 to 7 and y 4 to 6, where the disposal of frame 1 shows through
    // the blending of frame 2.
    return {{kCanvas, {0, 0}, checker, dispose0, 0},
            {{6, 4}, {2, 3}, stripes, dispose1, blend1},
            {{5, 5}, {5, 4}, bands, 0, 1},
            {{3, 3}, {9, 7}, plain, 0, 0}};
}

// Frame timing is left at the defaults of ApngFrame; the composition does not depend on it.
QList<ApngFrame> apngFrames(const QList<IndexFrame> &frames, QImage::Format format)
{
    QList<ApngFrame> out;
    for (const IndexFrame &f : frames) {
        ApngFrame a;
        a.image = frameImage(f, format);
        a.offset = f.offset;
        a.dispose = f.dispose;
        a.blend = f.blend;
        out << a;
    }
    return out;
}

QList<QImage> readAll(QImageReader *reader)
{
    QList<QImage> frames;
    // The limit keeps a reader that goes on delivering frames from hanging the test. It also cuts
    // off anything past 64 frames; the longest file read this way has 40.
    for (int k = 0; k < 64; ++k) {
        const QImage img = reader->read();
        // A null picture means the end as well as a failure, so callers compare the number of
        // frames with what they expect.
        if (img.isNull())
            break;
        frames << img;
    }
    return frames;
}

// An empty format leaves the choice of reader to the content of the file.
QList<QImage> readAll(QIODevice *device, const QByteArray &format = QByteArray())
{
    QImageReader reader(device, format);
    return readAll(&reader);
}

QList<QImage> readBytes(const QByteArray &bytes)
{
    // QBuffer needs a QByteArray that is not const. The copy shares its data with the original, so
    // it costs little.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return readAll(&buffer);
}

// What the program's reader makes of a file: its frames, then what it says of them.
struct ReadBack {
    QList<QImage> frames;
    int imageCount = 0;
    bool animation = false;
    QString damage;
};

// Takes the bytes by value because the buffer needs an array of its own that can be changed.
ReadBack readBack(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    ReadBack back;
    // The frames come first: some damage is found only while a frame is decoded, so the count and
    // the damage text asked for below are those after the whole file was read.
    back.frames = readAll(&reader);
    back.imageCount = reader.imageCount();
    back.animation = reader.supportsAnimation();
    // The reader tells its damage as a text under this key; an empty text means none was found.
    back.damage = reader.text(QAPNGHandler::damageKey());
    return back;
}

// Whether the frames read are the first of the wanted ones.
bool firstFramesOf(const QList<QImage> &got, const QList<QImage> &want)
{
    // An empty list passes as well, so a caller that needs frames has to check their number
    // separately.
    if (got.size() > want.size())
        return false;
    for (qsizetype k = 0; k < got.size(); ++k) {
        // QImage compares the pixels, not the identity of the data.
        if (got.at(k) != want.at(k))
            return false;
    }
    return true;
}

// nth counts from 0. It goes down only at a chunk of the right type, since the second half of the
// condition is skipped for others: with nth = 1 the first fdAT lowers it to 0 and the second is
// returned. -1 says there are too few.
int indexOfChunk(const QList<PngChunk> &chunks, const char *type, int nth = 0)
{
    for (int i = 0; i < chunks.size(); ++i) {
        if (chunks.at(i).type == type && nth-- == 0)
            return i;
    }
    return -1;
}

// An fdAT body whose data inflates to what the given one does and then to more, its stream
// followed by after.
QByteArray inflatingToMore(const QByteArray &frameData, const QByteArray &more, const QByteArray &after = {})
{
    // qUncompress wants a four-byte length in front of the zlib stream. The 1 is merely a first
    // guess that it enlarges as needed. mid(4) drops the sequence number that begins an fdAT body.
    const QByteArray rows = qUncompress(tqtest::be32(1) + frameData.mid(4));
    // qCompress puts its own four-byte length in front, which mid(4) removes; the sequence number
    // of the original is set back in its place, so the chunk stays in order.
    return frameData.left(4) + qCompress(rows + more).mid(4) + after;
}

// The file these chunks make once edited.
QByteArray editedPng(QList<PngChunk> chunks, const std::function<void(QList<PngChunk> &)> &edit)
{
    // The list came by value, so the caller's clean chunks can serve many edits.
    edit(chunks);
    return tqtest::joinPng(chunks);
}

// The file whose animation control chunk (the second) counts this many frames.
QByteArray claimingFrames(const QList<PngChunk> &chunks, quint32 count)
{
    // The frame count is the first field of the chunk; the number of plays behind it stays as it
    // was.
    return editedPng(chunks, [count](QList<PngChunk> &c) { c[1].data.replace(0, 4, tqtest::be32(count)); });
}

// The frames ffmpeg's decoder makes of the file, in order; empty when it fails.
QList<QImage> decodedByFfmpeg(const QString &ffmpeg, const QByteArray &bytes)
{
    // The folder and all files in it vanish when the function returns; by then the pictures are in
    // memory.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("moving.png"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // Closing writes out what QFile still holds, so ffmpeg sees the whole file.
    file.close();
    // passthrough makes ffmpeg write one picture for each frame it decodes instead of repeating or
    // dropping some to fit a steady rate.
    if (!tqtest::runPeerTool(ffmpeg, {"-v", "error", "-f", "apng", "-i", path, "-vsync", "passthrough",
                                      "-pix_fmt", "rgba", dir.filePath(QStringLiteral("f%d.png"))}))
        return {};
    QList<QImage> frames;
    // ffmpeg numbers its pictures from 1; the first number without a file is the end.
    for (int k = 1; QFile::exists(dir.filePath(QStringLiteral("f%1.png").arg(k))); ++k)
        frames << QImage(dir.filePath(QStringLiteral("f%1.png").arg(k))).convertToFormat(QImage::Format_ARGB32);
    return frames;
}

} // namespace

// Qt Test runs the private slots as tests and fills the rows of each from the slot of the same
// name ending in _data. A failed check returns from its slot, and later rows still run.
class TstApng : public QObject
{
    Q_OBJECT

private slots:
    void composition_data();
    void composition();
    void secondOpinion();
    void defaultImageOutsideAnimation();
    void readerFacts();
    void jumps();
    void plainPngStaysPlain();
    void damaged_data();
    void damaged();
    void defaultImageOnError_data();
    void defaultImageOnError();
    void damagedAnimationNotConverted_data();
    void damagedAnimationNotConverted();
    void frameDataSize_data();
    void frameDataSize();
    void sharedChunks_data();
    void sharedChunks();
    void chunkWalk_data();
    void chunkWalk();
    void damagedAncillaryChunks_data();
    void damagedAncillaryChunks();
    void claimsBeforeWork_data();
    void claimsBeforeWork();
};

void TstApng::composition_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("dispose0");
    QTest::addColumn<int>("dispose1");
    QTest::addColumn<int>("blend1");
    // Formats travel as int because the columns are declared as int; composition casts them back.
    const int rgba = QImage::Format_ARGB32, deep = QImage::Format_RGBA64, palette = QImage::Format_Indexed8;
    QTest::newRow("none+source") << rgba << 0 << 0 << 0;
    QTest::newRow("none+over") << rgba << 0 << 0 << 1;
    QTest::newRow("background+source") << rgba << 0 << 1 << 0;
    QTest::newRow("background+over") << rgba << 0 << 1 << 1;
    QTest::newRow("previous+source") << rgba << 0 << 2 << 0;
    QTest::newRow("previous+over") << rgba << 0 << 2 << 1;
    // The first frame has no previous state: it is cleared instead.
    QTest::newRow("first-frame-previous") << rgba << 2 << 0 << 1;
    QTest::newRow("first-frame-background") << rgba << 1 << 2 << 1;
    QTest::newRow("16-bit-previous+over") << deep << 0 << 2 << 1;
    QTest::newRow("16-bit-background+source") << deep << 1 << 1 << 0;
    // With palette frames the half-transparent colours come from the transparency entries of the
    // palette, and the result is compared as 32-bit pixels.
    QTest::newRow("palette-trns-previous+over") << palette << 0 << 2 << 1;
    QTest::newRow("palette-trns-background+over") << palette << 1 << 1 << 1;
}

// The frames of a row are written to a file, read back through QImageReader and compared one by
// one with what composeReference makes of the same frames.
void TstApng::composition()
{
    QFETCH(int, format);
    QFETCH(int, dispose0);
    QFETCH(int, dispose1);
    QFETCH(int, blend1);
    const QList<IndexFrame> frames = sequence(quint8(dispose0), quint8(dispose1), quint8(blend1));
    const int depth = format == QImage::Format_RGBA64 ? 16 : 8;
    QByteArray bytes = tqtest::writeApng(apngFrames(frames, QImage::Format(format)));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()), bytes);
    // The first chunk is the header; after four bytes each of width and height, byte 8 is the bit
    // depth. This makes sure the row tests the depth it names.
    QCOMPARE(tqtest::splitPng(bytes).at(0).data.at(8), char(depth));
    // Without a transparency chunk the palette rows would hold opaque colours and prove nothing
    // about blending.
    if (format == QImage::Format_Indexed8)
        QVERIFY(indexOfChunk(tqtest::splitPng(bytes), "tRNS") > 0);

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("apng"));
    // Asked before any frame is read, so the count has to come from the chunks.
    QCOMPARE(reader.imageCount(), frames.size());
    const QList<QList<Rgba>> want = composeReference(kCanvas, frames, depth);
    for (int k = 0; k < frames.size(); ++k) {
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(QString::number(k)));
        QCOMPARE(img.size(), kCanvas);
        // Depth 16 has to arrive as 64-bit pixels, or its low bytes would be lost; 8-bit and
        // palette files arrive as 32-bit ones.
        QCOMPARE(img.depth(), depth == 16 ? 64 : 32);
        const QString diff = difference(img, want.at(k), depth);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(k).arg(diff)));
    }
    // After the last frame the reader gives nothing and does not start over by itself.
    QVERIFY(reader.read().isNull());
}

void TstApng::secondOpinion()
{
    // ffmpeg's decoder composes the same file alike, over-blended pixels within its rounding.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // A missing ffmpeg skips the test, it does not fail it.
    if (ffmpeg.isEmpty())
        QSKIP("ffmpeg is not installed");
    // Frame 1 is blended over and then undone, which exercises both the blending and the saved
    // state.
    const QList<IndexFrame> frames = sequence(0, 2, 1);
    QByteArray bytes = tqtest::writeApng(apngFrames(frames, QImage::Format_ARGB32));
    const QList<QImage> decoded = decodedByFfmpeg(ffmpeg, bytes);
    QCOMPARE(decoded.size(), frames.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    for (int k = 0; k < frames.size(); ++k) {
        // ffmpeg's pictures were converted to the same format, so the pixels compare directly.
        const QImage ours = reader.read().convertToFormat(QImage::Format_ARGB32);
        const QImage &theirs = decoded.at(k);
        QCOMPARE(theirs.size(), ours.size());
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                const QRgb a = ours.pixel(x, y), b = theirs.pixel(x, y);
                // The colour of a pixel nobody sees may differ between decoders.
                if (qAlpha(a) == 0 && qAlpha(b) == 0)
                    continue;
                // The largest difference over the four channels; two steps of 255 are allowed.
                const int d = qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                                   qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
                QVERIFY2(d <= 2, qPrintable(QStringLiteral("frame %1 at %2,%3: %4 vs %5").arg(k).arg(x).arg(y)
                                                .arg(a, 8, 16).arg(b, 8, 16)));
            }
    }
}

void TstApng::defaultImageOutsideAnimation()
{
    // Qt's own reader shows the default image; the animation starts with its first fcTL.
    QTemporaryDir dir;
    QImage blue(kCanvas, QImage::Format_ARGB32), red = blue, green(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    red.fill(Qt::red);
    green.fill(Qt::green);
    ApngOptions options;
    // The picture goes into the file as its default image, without a frame control of its own, so
    // it is no part of the animation.
    options.defaultImage = blue;
    // The second frame covers x 8 to 11 and y 6 to 9, the lower right corner of the 12x10 canvas;
    // the first fills all of it.
    ApngFrame first{red, {0, 0}, 1, 10, 0, 0}, second{green, {8, 6}, 1, 10, 0, 0};
    const QByteArray bytes = tqtest::writeApng({first, second}, options);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QStringLiteral("default-outside"), bytes);
    const QString path = dir.filePath(QStringLiteral("moving.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QImageReader reader(path);
    // Two, not three: the blue default image does not count as a frame.
    QCOMPARE(reader.imageCount(), 2);
    QImage frame = reader.read();
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(11, 9), QColor(Qt::red));
    frame = reader.read();
    // The first frame is not disposed of, so its red still stands outside the small green one.
    QCOMPARE(frame.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(frame.pixelColor(11, 9), QColor(Qt::green));
    QVERIFY(reader.read().isNull());
    // As a still, the same file is its default image.
    QImageReader still(path, "png");
    // With detection on, the content would choose the animation reader in spite of the name given.
    still.setAutoDetectImageFormat(false);
    QCOMPARE(still.read().pixelColor(0, 0), QColor(Qt::blue));
}

void TstApng::readerFacts()
{
    QImage a(8, 6, QImage::Format_ARGB32), b = a, c = a;
    a.fill(Qt::red);
    b.fill(Qt::green);
    c.fill(Qt::blue);
    // Every frame carries the same colour space; it has to come back with each frame read, not
    // just the first.
    a.setColorSpace(QColorSpace::DisplayP3);
    b.setColorSpace(QColorSpace::DisplayP3);
    c.setColorSpace(QColorSpace::DisplayP3);
    // Delays: 1/4 s, 7/100 s by a denominator of 0, 1/3 s rounded.
    const QList<ApngFrame> frames = {{a, {}, 1, 4, 0, 0}, {b, {}, 7, 0, 0, 0}, {c, {}, 1, 3, 0, 0}};
    // The file counts plays, Qt counts repeats after the first play: 3 plays are 2 loops, 1 play
    // is 0, and 0 plays, meaning endless, is -1.
    struct Plays { quint32 plays; int loops; };
    for (const Plays &p : {Plays{0, -1}, Plays{1, 0}, Plays{3, 2}}) {
        ApngOptions options;
        options.plays = p.plays;
        QByteArray bytes = tqtest::writeApng(frames, options);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QVERIFY(reader.supportsAnimation());
        QCOMPARE(reader.size(), QSize(8, 6));
        QCOMPARE(reader.imageCount(), 3);
        QCOMPARE(reader.loopCount(), p.loops);
        QList<int> delays;
        for (int k = 0; k < 3; ++k) {
            const QImage img = reader.read();
            QCOMPARE(img.colorSpace(), QColorSpace(QColorSpace::DisplayP3));
            // After a read the current number is that of the frame just delivered, and the delay
            // asked for next belongs to the same frame.
            QCOMPARE(reader.currentImageNumber(), k);
            delays << reader.nextImageDelay();
        }
        // 1/4 s is 250 ms, a denominator of 0 counts as 100 and makes 7/100 s into 70 ms, and 1/3
        // s becomes 333 ms.
        QCOMPARE(delays, (QList<int>{250, 70, 333}));
    }
    QVERIFY(QImageReader::supportedImageFormats().contains("apng"));
    // The format can be read but not written, so it must not turn up among the formats offered for
    // saving.
    QVERIFY(!QImageWriter::supportedImageFormats().contains("apng"));
}

void TstApng::jumps()
{
    // A jump back composes again from the start; a jump ahead composes the frames between.
    QByteArray bytes = tqtest::writeApng(apngFrames(sequence(0, 2, 1), QImage::Format_ARGB32));
    // Frames read from front to back are what each jump is measured against.
    const QList<QImage> inOrder = readBytes(bytes);
    QCOMPARE(inOrder.size(), 4);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The order covers a step ahead over a frame, a jump back to the start, a jump to the end,
    // back again, the same frame twice and the next one.
    for (int k : {2, 0, 3, 1, 1, 2}) {
        QVERIFY(reader.jumpToImage(k));
        // Frames 2 and 3 depend on the disposal of frame 1, so a jump that left out a frame in
        // between would show here.
        QCOMPARE(reader.read(), inOrder.at(k));
        QCOMPARE(reader.currentImageNumber(), k);
    }
    // Frames count from 0 to 3. The refused jump must leave the reader usable for the ones after
    // it.
    QVERIFY(!reader.jumpToImage(4));
    QVERIFY(reader.jumpToImage(0));
    // Moving on without reading frame 0 must still compose it, as frame 1 is drawn over it.
    QVERIFY(reader.jumpToNextImage());
    QCOMPARE(reader.read(), inOrder.at(1));
}

void TstApng::plainPngStaysPlain()
{
    // Also under the animation's suffix: Qt's PNG reader takes it by content.
    QTemporaryDir dir;
    QImage img(8, 6, QImage::Format_ARGB32);
    img.fill(Qt::cyan);
    const QString path = dir.filePath(QStringLiteral("still.png"));
    for (const QString &name : {path, dir.filePath(QStringLiteral("still.apng"))}) {
        // The format is given by name because the .apng suffix would ask for a writer that does
        // not exist.
        QVERIFY(img.save(name, "PNG"));
        QImageReader reader(name);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.imageCount(), 1);
        QVERIFY(!reader.supportsAnimation());
        QCOMPARE(reader.read().pixelColor(3, 3), QColor(Qt::cyan));
    }
    // Asked for by name, a still is no animation.
    QImageReader named(path, "apng");
    named.setAutoDetectImageFormat(false);
    // The reader turns the still down although it was chosen by name, so nobody gets an animation
    // of one frame.
    QVERIFY(!named.canRead());
    QVERIFY(named.read().isNull());
}

void TstApng::damaged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frames");  // frames read before the clean stop; 1 for the default image
    QTest::addColumn<bool>("damage"); // the reader tells the damage
    QTest::addColumn<QString>("reason");

    // Three frames: the first in IDAT (chunks 3, 4), then fcTL and fdAT each.
    QImage a(8, 6, QImage::Format_ARGB32), b(4, 3, QImage::Format_ARGB32), c = b;
    a.fill(Qt::red);
    b.fill(Qt::green);
    c.fill(Qt::blue);
    // The small frames lie wholly inside the 8x6 canvas; the last one, 4x3 at (4, 3), touches its
    // right and lower edge exactly, so moving it by one pixel puts it outside.
    const QList<ApngFrame> frames = {{a, {}, 1, 10, 0, 0}, {b, {1, 1}, 1, 10, 0, 0}, {c, {4, 3}, 1, 10, 0, 0}};
    const QList<PngChunk> clean = tqtest::apngChunks(frames);
    // The second fdAT and the third fcTL both belong to the last frame, because the first frame
    // has its data in IDAT.
    const int lastData = indexOfChunk(clean, "fdAT", 1);
    const int lastControl = indexOfChunk(clean, "fcTL", 2);
    // A wrong index would damage the wrong chunk and make the rows below meaningless.
    QVERIFY(lastData > 0 && lastControl > 0);
    const QByteArray whole = tqtest::joinPng(clean);

    const auto edited = [&](const std::function<void(QList<PngChunk> &)> &edit) { return editedPng(clean, edit); };
    const auto claiming = [&](quint32 count) { return claimingFrames(clean, count); };

    QTest::newRow("intact") << whole << 3 << false << QString();
    // From the type of the second fdAT, 10 bytes on: 4 of type, 4 of sequence number and 2 of
    // image data. The file thus ends early in the data of the last frame, and the same position
    // serves the CRC row.
    const qsizetype cut = whole.indexOf("fdAT", whole.indexOf("fdAT") + 1) + 10;
    QTest::newRow("truncated-in-last-frame") << whole.left(cut) << 1 << true << "ends inside a chunk";
    // The end chunk has no data and is 12 bytes long: length, type and CRC.
    QTest::newRow("end-chunk-missing") << whole.left(whole.size() - 12) << 1 << true << "ends before its end chunk";
    QByteArray badCrc = whole;
    // XOR with a value other than 0 surely changes the byte, so the stored CRC no longer fits.
    badCrc[cut] = char(badCrc[cut] ^ 0x55);
    QTest::newRow("crc-damaged-last-frame") << badCrc << 1 << true << "CRC does not match";
    // The sequence runs through fcTL and fdAT together, 0 to 4 in this file; the last data chunk
    // should be 4 and says 9.
    QTest::newRow("sequence-out-of-order")
        << edited([&](QList<PngChunk> &c) { c[lastData].data.replace(0, 4, tqtest::be32(9)); }) << 1 << true
        << "out of sequence";
    // Each chunk keeps its number, so 4 comes before 3.
    QTest::newRow("control-chunks-swapped")
        << edited([&](QList<PngChunk> &c) { c.swapItemsAt(lastControl, lastData); }) << 1 << true
        << "out of sequence";
    // Bytes 12 to 15 of a control chunk are the x offset, after sequence number, width and height.
    // 5 + 4 pixels go beyond the width of 8.
    QTest::newRow("frame-beyond-canvas")
        << edited([&](QList<PngChunk> &c) { c[lastControl].data.replace(12, 4, tqtest::be32(5)); }) << 1 << true
        << "outside the canvas";
    // In 32-bit arithmetic 0xfffffffe + 4 is 2, which would seem to fit; the sum must be checked
    // so that it cannot wrap.
    QTest::newRow("offset-wraps-around")
        << edited([&](QList<PngChunk> &c) { c[lastControl].data.replace(12, 4, tqtest::be32(0xfffffffe)); }) << 1
        << true << "outside the canvas";
    // Byte 24 is the dispose operation, behind five four-byte fields and two two-byte delay
    // fields. The known values end at 2.
    QTest::newRow("unknown-dispose")
        << edited([&](QList<PngChunk> &c) { c[lastControl].data[24] = 3; }) << 1 << true << "unknown operation";
    QTest::newRow("count-above-frames") << claiming(5) << 1 << true << "counts 5 frames, the file holds 3";
    // A count lower than the frames present is damage too; the reader does not simply stop after
    // two.
    QTest::newRow("count-below-frames") << claiming(2) << 1 << true << "more frames than";
    QTest::newRow("count-zero") << claiming(0) << 1 << true << "counts no frames";
    // One above the limit of 10000.
    QTest::newRow("count-over-cap") << claiming(10001) << 1 << true << "10001 frames, more than the 10000 read";
    QTest::newRow("count-largest") << claiming(0x7fffffff) << 1 << true << "2147483647 frames, more than";
    // PNG numbers end at 2^31 - 1, so this count is treated like a count of 0.
    QTest::newRow("count-beyond-png-numbers") << claiming(0x80000001) << 1 << true << "counts no frames";
    // The first eight bytes of the header are width and height. With such a canvas there is no
    // default image to fall back on either, so nothing is read, and the reader reports no damage
    // text.
    QTest::newRow("canvas-beyond-limit")
        << edited([](QList<PngChunk> &c) { c[0].data.replace(0, 8, tqtest::be32(100000) + tqtest::be32(100000)); })
        << 0 << false << "canvas beyond the size limit";
    QTest::newRow("frame-without-data")
        << edited([&](QList<PngChunk> &c) {
               // The sequence numbers after it close the gap.
               c.removeAt(indexOfChunk(c, "fdAT"));
               // With one chunk gone the later ones have moved down by one place. Control 3
               // becomes 2 and data 4 becomes 3, so the missing data is the sole fault of the
               // file.
               c[lastControl - 1].data.replace(0, 4, tqtest::be32(2));
               c[lastData - 1].data.replace(0, 4, tqtest::be32(3));
           })
        << 1 << true << "has no image data";
    // Nothing follows the removed chunk, so the sequence has no gap; the fault shows as a count of
    // 3 against 2 frames that have data.
    QTest::newRow("last-frame-without-data")
        << edited([&](QList<PngChunk> &c) { c.removeAt(lastData); }) << 1 << true
        << "counts 3 frames, the file holds 2";
    // Found only when that frame is decoded: the animation ends before it.
    QTest::newRow("frame-data-not-deflate")
        << edited([&](QList<PngChunk> &c) { c[lastData].data = tqtest::be32(4) + QByteArray(40, 'x'); }) << 2
        << true << "frame 2 does not decode";
    // The last frame's data goes on for one row of 4 pixels more.
    QTest::newRow("frame-data-too-large")
        << edited([&](QList<PngChunk> &c) { c[lastData].data = inflatingToMore(c[lastData].data, QByteArray(17, '\0')); })
        << 2 << true << "frame 2 holds more image data than its rows need";
}

void TstApng::damaged()
{
    // A damaged animation reads as its default image, here its first frame, as in the intact
    // file; a damage found only by decoding a frame ends the animation before it.
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);
    QFETCH(bool, damage);
    QFETCH(QString, reason);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()), bytes);
    // An expected message that does not come fails the test, so this also checks that the reader
    // warns with the right reason.
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    // The same three frames as in the data function, undamaged: what any frames still read are
    // compared with.
    QByteArray intact;
    {
        QImage a(8, 6, QImage::Format_ARGB32), b(4, 3, QImage::Format_ARGB32), c = b;
        a.fill(Qt::red);
        b.fill(Qt::green);
        c.fill(Qt::blue);
        intact = tqtest::writeApng({{a, {}, 1, 10, 0, 0}, {b, {1, 1}, 1, 10, 0, 0}, {c, {4, 3}, 1, 10, 0, 0}});
    }
    const QList<QImage> want = readBytes(intact);
    QCOMPARE(want.size(), 3);
    const ReadBack got = readBack(bytes);
    QCOMPARE(got.frames.size(), frames);
    QVERIFY(firstFramesOf(got.frames, want));
    // A single frame left by damage must look like a still picture in every respect, or a viewer
    // would offer playback for it.
    if (frames == 1 && damage) {
        QCOMPARE(got.imageCount, 1);
        QVERIFY(!got.animation);
    }
    QCOMPARE(got.damage.isEmpty(), !damage);
}

namespace {

// The file's chunks with the sequence number of the k-th fcTL or fdAT set to number(k, stored).
void renumber(QList<PngChunk> &chunks, const std::function<quint32(int, quint32, bool)> &number)
{
    // Counts both types together, because they share one sequence. The function gets that
    // position, the number now stored and whether the chunk is a control; what it returns is
    // written back.
    int k = 0;
    for (PngChunk &c : chunks) {
        if (c.type == "fcTL" || c.type == "fdAT") {
            c.data.replace(0, 4, tqtest::be32(number(k, tqtest::readBe32(c.data.constData()), c.type == "fcTL")));
            ++k;
        }
    }
}

qsizetype offsetOfChunk(const QList<PngChunk> &chunks, int index)
{
    // Starts after the 8-byte signature. Each chunk adds 12 bytes for length, type and CRC to its
    // data: chunk 1, behind a header of 13 bytes, begins at 8 + 12 + 13 = 33.
    qsizetype offset = 8;
    for (int i = 0; i < index; ++i)
        offset += 12 + chunks.at(i).data.size();
    return offset;
}

QByteArray withDamagedCrc(const QList<PngChunk> &chunks, int index)
{
    QByteArray bytes = tqtest::joinPng(chunks);
    // Past length and type this is the second byte of the data. Those two fields stay whole, so a
    // walk over the chunks still finds the next one and the CRC alone tells the damage.
    const qsizetype at = offsetOfChunk(chunks, index) + 9;
    bytes[at] = char(bytes[at] ^ 0x5a);
    return bytes;
}

QColor colourOfFrame(int k)
{
    // Green falls by 5 with each frame, so frames 0 to 39 all differ and a wrong one is noticed.
    // Beyond 51 it would go below 0.
    return QColor(10 * k % 256, 255 - 5 * k, 128);
}

} // namespace

void TstApng::defaultImageOnError_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QColor>("shown");  // invalid: the file is refused
    QTest::addColumn<QString>("reason");

    // A green default image outside the animation, red frames.
    QImage green(8, 6, QImage::Format_ARGB32), red = green, small(4, 3, QImage::Format_ARGB32);
    green.fill(Qt::green);
    red.fill(Qt::red);
    small.fill(Qt::red);
    ApngOptions outside;
    // Kept apart from the frames, so green on the screen proves that the default image was shown
    // and red that a frame was.
    outside.defaultImage = green;
    const QList<PngChunk> clean = tqtest::apngChunks({{red, {}, 1, 10, 0, 0}, {small, {1, 1}, 1, 10, 0, 0}}, outside);
    const auto edited = [&](const std::function<void(QList<PngChunk> &)> &edit) { return editedPng(clean, edit); };
    const auto claiming = [&](quint32 count) { return claimingFrames(clean, count); };
    const QColor g(Qt::green);

    QTest::newRow("animation-control-repeated")
        << edited([](QList<PngChunk> &c) { c.insert(2, c.at(1)); }) << g << "repeated or out of place";
    QTest::newRow("frame-count-too-low") << claiming(1) << g << "more frames than";
    QTest::newRow("frame-count-too-high") << claiming(3) << g << "counts 3 frames, the file holds 2";
    QTest::newRow("frame-count-zero") << claiming(0) << g << "counts no frames";
    QTest::newRow("frame-count-2^31+1") << claiming(0x80000001u) << g << "counts no frames";
    // Seven bytes where the chunk needs eight.
    QTest::newRow("animation-control-too-short")
        << edited([](QList<PngChunk> &c) { c[1].data.chop(1); }) << g << "malformed";
    // The four numbers become 1, 2, 3, 4; a sequence has to begin with 0.
    QTest::newRow("sequence-not-from-0")
        << edited([](QList<PngChunk> &c) { renumber(c, [](int, quint32 n, bool) { return n + 1; }); }) << g
        << "out of sequence";
    // Gives 0, 1, 3, 4.
    QTest::newRow("sequence-gap")
        << edited([](QList<PngChunk> &c) { renumber(c, [](int k, quint32 n, bool) { return k >= 2 ? n + 1 : n; }); })
        << g << "out of sequence";
    // Gives 0, 1, 1, 3.
    QTest::newRow("sequence-repeated")
        << edited([](QList<PngChunk> &c) { renumber(c, [](int k, quint32 n, bool) { return k == 2 ? 1 : n; }); })
        << g << "out of sequence";
    QTest::newRow("sequence-reordered")
        << edited([](QList<PngChunk> &c) {
               // Gives 0, 2, 1, 3: each number is there once, in the wrong order.
               renumber(c, [](int k, quint32 n, bool) { return k == 1 ? 2 : k == 2 ? 1 : n; });
           })
        << g << "out of sequence";
    QTest::newRow("sequences-apart")
        << edited([](QList<PngChunk> &c) {
               // Controls and data are counted apart, which gives 0, 0, 1, 1 in file order.
               int controls = 0, data = 0;
               renumber(c, [&](int, quint32, bool control) { return quint32(control ? controls++ : data++); });
           })
        << g << "out of sequence";
    QTest::newRow("frame-data-too-small")
        << edited([](QList<PngChunk> &c) {
               PngChunk &d = c[indexOfChunk(c, "fdAT")];
               // Keeps the sequence number and the first half of the compressed data, so the chunk
               // rules hold and the decoder is the one to run short.
               d.data.truncate(4 + (d.data.size() - 4) / 2);
           })
        << g << "frame 0 does not decode";
    // The decoder only warns about data beyond the rows, and would show the red frame.
    const auto firstDataInflatingTo = [&](const QByteArray &more, const QByteArray &after) {
        return edited([&](QList<PngChunk> &c) {
            PngChunk &d = c[indexOfChunk(c, "fdAT")];
            d.data = inflatingToMore(d.data, more, after);
        });
    };
    // One row more: a filter byte and 8 pixels of 4 bytes, 33 bytes in all.
    QTest::newRow("frame-data-too-large")
        << firstDataInflatingTo(QByteArray(8 * 4 + 1, '\0'), {}) << g << "frame 0 holds more image data";
    QTest::newRow("frame-data-one-byte-too-large")
        << firstDataInflatingTo(QByteArray(1, '\0'), {}) << g << "frame 0 holds more image data";
    // The stream inflates to exactly the rows and ends; two stray bytes follow it inside the
    // chunk.
    QTest::newRow("frame-data-after-stream-end")
        << firstDataInflatingTo({}, QByteArray(2, '\0')) << g << "frame 0 holds more image data";
    // The default image as the first frame: its control chunk must match the header.
    {
        const QList<PngChunk> first = tqtest::apngChunks({{green, {}, 1, 10, 0, 0}, {small, {1, 1}, 1, 10, 0, 0}});
        QList<PngChunk> chunks = first;
        // Bytes 4 to 7 of the control chunk are the frame's width: 7 against the 8 of the header.
        chunks[indexOfChunk(chunks, "fcTL")].data.replace(4, 4, tqtest::be32(7));
        QTest::newRow("default-frame-not-matching-header") << tqtest::joinPng(chunks) << g << "does not cover";
    }
    // With the default image gone there is nothing left to show, so the file is refused.
    QTest::newRow("no-default-image")
        << edited([](QList<PngChunk> &c) { c.removeAt(indexOfChunk(c, "IDAT")); }) << QColor()
        << "no default image to show";
    QTest::newRow("default-image-damaged") << withDamagedCrc(clean, indexOfChunk(clean, "IDAT")) << QColor()
                                           << "before its default image is whole";

    // Forty frames, the first the default image, damaged in the 25th.
    QList<ApngFrame> forty;
    for (int k = 0; k < 40; ++k) {
        QImage img(4, 4, QImage::Format_ARGB32);
        img.fill(colourOfFrame(k));
        forty.append({img, {}, 1, 25, 0, 0});
    }
    const QList<PngChunk> fortyChunks = tqtest::apngChunks(forty);
    // Frame 0 has a control but no fdAT, so the 25th frame is control number 24 and data number
    // 23, both counted from 0.
    const int control25 = indexOfChunk(fortyChunks, "fcTL", 24), data25 = indexOfChunk(fortyChunks, "fdAT", 23);
    // The two must be neighbours, or the rows would damage different frames.
    QVERIFY(control25 > 0 && data25 == control25 + 1);
    const QColor first = colourOfFrame(0);
    QTest::newRow("40-frames-crc-in-25") << withDamagedCrc(fortyChunks, data25) << first << "CRC does not match";
    QList<PngChunk> gap = fortyChunks;
    // Frame 0's data is IDAT: the 25th frame's control chunk is the 48th numbered chunk.
    renumber(gap, [](int k, quint32 n, bool) { return k >= 2 * 24 - 1 ? n + 1 : n; });
    QTest::newRow("40-frames-gap-at-25") << tqtest::joinPng(gap) << first << "out of sequence";
    QList<PngChunk> badNumber = fortyChunks;
    // A wrong number inside the 25th frame, while its control chunk is in order.
    badNumber[data25].data.replace(0, 4, tqtest::be32(9999));
    QTest::newRow("40-frames-bad-data-number-in-25") << tqtest::joinPng(badNumber) << first << "out of sequence";
    const QByteArray longBytes = tqtest::joinPng(fortyChunks);
    QTest::newRow("40-frames-cut-at-60-percent") << longBytes.left(longBytes.size() * 6 / 10) << first
                                                 << "the file ends inside a chunk";
}

void TstApng::defaultImageOnError()
{
    // Whatever is wrong with the animation, the default image is shown as a still, as Qt's PNG
    // reader shows it; a file whose default image is missing or damaged is refused.
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, shown);
    QFETCH(QString, reason);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()), bytes);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // A damaged animation still counts as one here, so the file goes to the animation reader,
    // which then chooses the default image.
    QVERIFY(IQPngChunks::isAnimation(IQPngChunks::findAnimation(&buffer)));
    QImageReader reader(&buffer);
    QCOMPARE(reader.format(), QByteArray("apng"));
    const QList<QImage> got = readAll(&reader);
    // An invalid colour marks the rows in which the file is to be refused.
    if (!shown.isValid()) {
        QVERIFY(got.isEmpty());
        return;
    }
    QCOMPARE(got.size(), 1);
    QCOMPARE(reader.imageCount(), 1);
    // Byte 16 of the file is where the width starts: 8 of signature, 4 of length and 4 of type. A
    // width of 8 means the two-frame file, otherwise it is the one with forty 4x4 frames.
    QCOMPARE(got.first().size(), tqtest::readBe32(bytes.constData() + 16) == 8 ? QSize(8, 6) : QSize(4, 4));
    QCOMPARE(got.first().pixelColor(0, 0), shown);
    // Both corners are looked at, so a frame that covers just part of the picture cannot pass for
    // the default image.
    QCOMPARE(got.first().pixelColor(got.first().width() - 1, got.first().height() - 1), shown);
    QVERIFY(!reader.text(QAPNGHandler::damageKey()).isEmpty());
    // The same after a jump to the last frame before anything was read.
    QBuffer again(&bytes);
    again.open(QIODevice::ReadOnly);
    QImageReader jumping(&again);
    // Damage may be known already or come up in this read, so neither result is checked; what
    // counts is that frame 0 is the default image afterwards.
    if (jumping.jumpToImage(jumping.imageCount() - 1))
        (void)jumping.read();
    QVERIFY(jumping.jumpToImage(0));
    QCOMPARE(jumping.read().pixelColor(0, 0), shown);
    // Qt's PNG reader shows the same picture, but refuses a file cut short whatever it holds.
    if (QByteArray(QTest::currentDataTag()).contains("cut"))
        return;
    // The first reader has moved the position of the shared buffer.
    buffer.seek(0);
    QImageReader still(&buffer, "png");
    still.setAutoDetectImageFormat(false);
    QCOMPARE(still.read().pixelColor(0, 0), shown);
}

void TstApng::damagedAnimationNotConverted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("batch");     // else the export, as an animation
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("existing");  // an old file stands at the target, and overwrite is on
    QTest::addColumn<bool>("converts");

    QList<ApngFrame> frames;
    for (int k = 0; k < 40; ++k) {
        QImage img(16, 16, QImage::Format_ARGB32);
        img.fill(colourOfFrame(k));
        frames.append({img, {}, 1, 25, 0, 0});
    }
    // Forty frames of 16x16; the rows whose name says whole show that batch and export do convert
    // when nothing is wrong.
    const QList<PngChunk> chunks = tqtest::apngChunks(frames);
    const QByteArray whole = tqtest::joinPng(chunks);
    // Data number 23 belongs to the 25th frame. A wrong CRC is visible before any frame is
    // decoded.
    const QByteArray crc = withDamagedCrc(chunks, indexOfChunk(chunks, "fdAT", 23));
    // Whole as far as the chunks tell: the damage is found by decoding the 39th frame.
    QList<PngChunk> late = chunks;
    late[indexOfChunk(late, "fdAT", 37)].data = tqtest::be32(4) + QByteArray(40, 'x');
    QList<PngChunk> tooLarge = chunks;
    const int data38 = indexOfChunk(tooLarge, "fdAT", 37);
    // One more row of 16 pixels and its filter byte. The sequence number is kept, so the chunks
    // are in order and the excess shows up when the 39th frame is decoded.
    tooLarge[data38].data = inflatingToMore(tooLarge[data38].data, QByteArray(16 * 4 + 1, '\0'));
    const int gif = IQOutputFormat::Gif, jpg = IQOutputFormat::Jpg, png = IQOutputFormat::Png;

    QTest::newRow("batch-whole-gif-over-old") << whole << true << gif << true << true;
    QTest::newRow("batch-gif-over-old") << crc << true << gif << true << false;
    QTest::newRow("batch-gif") << crc << true << gif << false << false;
    QTest::newRow("batch-jpg") << crc << true << jpg << false << false;
    QTest::newRow("batch-png-over-old") << crc << true << png << true << false;
    QTest::newRow("batch-gif-damage-found-late") << tqtest::joinPng(late) << true << gif << false << false;
    QTest::newRow("batch-jpg-damage-found-late") << tqtest::joinPng(late) << true << jpg << false << false;
    QTest::newRow("export-whole-gif-over-old") << whole << false << gif << true << true;
    QTest::newRow("export-gif-over-old") << crc << false << gif << true << false;
    QTest::newRow("export-gif-damage-found-late") << tqtest::joinPng(late) << false << gif << false << false;
    QTest::newRow("batch-gif-too-large-found-late") << tqtest::joinPng(tooLarge) << true << gif << false << false;
    QTest::newRow("export-gif-too-large-found-late") << tqtest::joinPng(tooLarge) << false << gif << false << false;
}

void TstApng::damagedAnimationNotConverted()
{
    // The batch and the export treat a damaged animation as one with frames left out: it fails,
    // and replaces no file.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, batch);
    QFETCH(int, format);
    QFETCH(bool, existing);
    QFETCH(bool, converts);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("moving.png"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
    const QString out = dir.filePath(QStringLiteral("out"));
    // The batch names its result after the source, moving; the export takes the name from its
    // options, shown.
    const QString target =
        QDir(out).filePath((batch ? QStringLiteral("moving.") : QStringLiteral("shown.")) + outputFormatSuffix(format));
    const QByteArray old = "the old animation";
    // The file closes at the end of the block, so the old content is on disk before the conversion
    // starts.
    if (existing) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }

    bool ok = false;
    QString reason;
    if (batch) {
        IQConvertThread thread;
        thread.files = {source};
        thread.setSettings(tqtest::plainSettings());
        IQOutputOptions options;
        options.format = format;
        options.outputFolder = out;
        options.overwrite = existing;
        thread.setOptions(options);
        thread.start();
        // Results are read once the thread has ended, so no lock is needed; a minute without an
        // end fails the test.
        QVERIFY(thread.wait(60000));
        ok = thread.failedFiles().isEmpty();
        // One file went in, so its reason is the first; value gives an empty text when there is
        // none.
        reason = thread.failureReasons().value(0);
    } else {
        IQImageFile image(source);
        IQExportOptions options;
        options.format = format;
        options.outputFolder = out;
        options.mode = IQExportThread::Animation;
        options.name = QStringLiteral("shown");
        options.overwrite = existing;
        IQExportThread thread(&image, nullptr, QImage(), options);
        // The direct connection runs the function in the thread that emits. The test thread is
        // blocked in wait and has no event loop, so a queued call would not arrive; after wait
        // both variables can be read.
        QObject::connect(&thread, &IQExportThread::saveFinished, &thread,
                         [&ok, &reason](IQImageFile *, const QString &, bool done, const QString &why) {
                             ok = done;
                             reason = why;
                         },
                         Qt::DirectConnection);
        thread.start();
        QVERIFY(thread.wait(60000));
    }
    QCOMPARE(ok, converts);
    // The user reads why the file failed, not only that it did.
    QCOMPARE(reason, converts ? QString() : damagedAnimationReason());
    QFile result(target);
    // The new file must hold all 40 frames; over an old file this also proves that it was
    // replaced.
    if (converts) {
        QCOMPARE(QImageReader(target).imageCount(), 40);
    } else if (existing) {
        QVERIFY(result.open(QIODevice::ReadOnly));
        // Byte for byte the old content, so the damaged source has not cost the user the earlier
        // file.
        QCOMPARE(result.readAll(), old);
    } else if (!QByteArray(QTest::currentDataTag()).contains("found-late")) {
        // Damage visible in the chunks must leave no output behind. The rows named found-late are
        // not held to this.
        QVERIFY(!result.exists());
    }
}

namespace {

// The image data of the picture, Adam7-interlaced as 8-bit RGBA by a peer encoder; empty when it
// fails.
QByteArray interlacedData(const QImage &image, const QString &convert, const QString &folder)
{
    // The encoder works on files, so the picture takes a way through the folder given by the
    // caller.
    const QString in = folder + QStringLiteral("/in.png"), out = folder + QStringLiteral("/out.png");
    if (!image.save(in, "PNG")
        || !tqtest::runPeerTool(convert, {in, "-define", "png:color-type=6", "-define", "png:bit-depth=8",
                                          "-interlace", "PNG", out}))
        return QByteArray();
    QFile file(out);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QList<PngChunk> chunks = tqtest::splitPng(file.readAll());
    QByteArray data;
    for (const PngChunk &c : chunks) {
        // An encoder may spread the image over several IDAT chunks; their data is one stream and
        // is joined in order.
        if (c.type == "IDAT")
            data += c.data;
    }
    // Byte 12 of the header is the interlace method, where 1 is Adam7. A file that came out
    // without it counts as a failure.
    return chunks.isEmpty() || chunks.first().data.at(12) != 1 ? QByteArray() : data;
}

} // namespace

void TstApng::frameDataSize_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("depth");  // bits per channel the header says

    // Frames whose rows end inside a byte, and small ones, whose interlace passes are partly empty.
    const auto frames = [](QImage::Format format) {
        // At 1 bit a row of 13 pixels takes 2 bytes with 3 bits left over. At 3x2 several
        // interlace passes hold nothing: the second starts at x = 4, the third at y = 4.
        QImage a(13, 9, format), b(7, 3, format), c(3, 2, format);
        // A 1-bit image is filled with an index of 0 or 1, the others with a colour.
        if (format == QImage::Format_Mono) {
            a.fill(0);
            b.fill(1);
            c.fill(0);
        } else {
            a.fill(QColor(200, 40, 40));
            b.fill(QColor(40, 200, 40));
            c.fill(QColor(40, 40, 200));
        }
        return QList<ApngFrame>{{a, {}, 1, 10, 0, 0}, {b, {5, 2}, 1, 10, 0, 0}, {c, {10, 7}, 1, 10, 0, 0}};
    };
    QTest::newRow("1-bit") << tqtest::writeApng(frames(QImage::Format_Mono)) << 1;
    QTest::newRow("grey-16-bit") << tqtest::writeApng(frames(QImage::Format_Grayscale16)) << 16;
    QTest::newRow("rgba-8-bit") << tqtest::writeApng(frames(QImage::Format_ARGB32)) << 8;

    const QString convert = QStringLiteral("/usr/bin/convert");
    QTemporaryDir dir;
    // Without the encoder the interlaced row is left out and the other rows still run.
    if (!QFile::exists(convert))
        return;
    QList<PngChunk> chunks = tqtest::apngChunks(frames(QImage::Format_ARGB32));
    // Sets the interlace method in the header. It holds for every frame, so the data of all three
    // has to be replaced below.
    chunks[0].data[12] = 1;
    int k = 0;
    for (PngChunk &c : chunks) {
        if (c.type != "IDAT" && c.type != "fdAT")
            continue;
        const QByteArray data = interlacedData(frames(QImage::Format_ARGB32).at(k++).image, convert, dir.path());
        QVERIFY(!data.isEmpty());
        // A data chunk of a later frame keeps its sequence number in front; IDAT has none.
        c.data = c.type == "IDAT" ? data : c.data.left(4) + data;
    }
    // One data chunk for each of the three frames; a second one would have taken the wrong
    // picture.
    QCOMPARE(k, 3);
    QTest::newRow("rgba-8-bit-interlaced") << tqtest::joinPng(chunks) << 8;
}

void TstApng::frameDataSize()
{
    // Data that inflates to exactly the frame's rows reads whole, whatever the depth and
    // interlacing; one byte more in the last frame ends the animation before it.
    QFETCH(QByteArray, bytes);
    QFETCH(int, depth);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()), bytes);
    // Byte 24 of the file is the bit depth: 8 of signature, 8 of length and type, 8 of width and
    // height.
    QCOMPARE(int(bytes.at(8 + 8 + 8)), depth);
    const QList<QImage> whole = readBytes(bytes);
    QCOMPARE(whole.size(), 3);

    QList<PngChunk> chunks = tqtest::splitPng(bytes);
    const int last = indexOfChunk(chunks, "fdAT", 1);
    QVERIFY(last > 0);
    // A single byte beyond the rows, the smallest excess there is, so a wrong size computed for
    // any depth or interlacing shows.
    chunks[last].data = inflatingToMore(chunks[last].data, QByteArray(1, '\0'));
    QByteArray longer = tqtest::joinPng(chunks);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()) + "-longer", longer);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("frame 2 holds more image data"));
    QBuffer buffer(&longer);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QList<QImage> got = readAll(&reader);
    QCOMPARE(got.size(), 2);
    // The frames before the faulty one must not suffer from it.
    QCOMPARE(got.at(1), whole.at(1));
    QVERIFY(!reader.text(QAPNGHandler::damageKey()).isEmpty());
}

namespace {

// The file with the chunks put right after its animation control chunk, before its own.
QByteArray withChunksAfterControl(const QByteArray &file, const QByteArray &chunks)
{
    QByteArray out = file;
    // The chunk starts four bytes before its type, with its length.
    const qsizetype control = out.indexOf("acTL") - 4;
    // Skips 12 bytes of frame and the data to reach the end of the control chunk.
    return out.insert(control + 12 + tqtest::readBe32(out.constData() + control), chunks);
}

QByteArray chunk(const char *type, const QByteArray &data)
{
    return tqtest::chunkBytes({type, data});
}

// The handler in place before the counting one. sharedChunks stores it here and puts it back
// later.
QtMessageHandler g_previousHandler = nullptr;
int g_libpngMessages = 0;

void countLibpng(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Messages of libpng are counted and kept back; all others go on to the earlier handler, so
    // the test framework still sees them.
    if (message.contains(QLatin1String("libpng")))
        ++g_libpngMessages;
    else
        g_previousHandler(type, context, message);
}

} // namespace

void TstApng::sharedChunks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("reference");  // the same file with only the chunks that count
    QTest::addColumn<int>("frames");

    QList<ApngFrame> dots;
    // Single-pixel frames keep the decoding cheap, so time spent again on the shared chunks for
    // each frame would stand out: 2000 frames times 100000 chunks are 200 million visits.
    for (int k = 0; k < 2000; ++k) {
        QImage img(1, 1, QImage::Format_ARGB32);
        img.fill(colourOfFrame(k % 40));
        dots.append({img, {}, 1, 100, 0, 0});
    }
    const QByteArray manyDots = tqtest::writeApng(dots);
    const QByteArray srgb = chunk("sRGB", QByteArray(1, '\0'));
    QTest::newRow("100000-srgb-2000-frames")
        << withChunksAfterControl(manyDots, srgb.repeated(100000)) << withChunksAfterControl(manyDots, srgb) << 2000;
    // Fewer frames for the row with ten times as many chunks.
    dots.resize(100);
    const QByteArray fewDots = tqtest::writeApng(dots);
    // The chunk holds the gamma times 100000, here 0.45455.
    const QByteArray gamma = chunk("gAMA", tqtest::be32(45455));
    QTest::newRow("1000000-gama-100-frames")
        << withChunksAfterControl(fewDots, gamma.repeated(1000000)) << withChunksAfterControl(fewDots, gamma) << 100;

    // The first of a type that fits its size is kept; one the decoder refuses is passed over.
    const QByteArray rgba = tqtest::writeApng(apngFrames(sequence(0, 2, 1), QImage::Format_ARGB32));
    // Three in a row: 8 bytes where 4 are right, then a fitting one, then a second fitting one of
    // another value. The reference holds just the middle one.
    QTest::newRow("gamma-too-long-then-valid")
        << withChunksAfterControl(rgba, chunk("gAMA", tqtest::be32(1) + tqtest::be32(2)) + gamma + chunk("gAMA", tqtest::be32(100000)))
        << withChunksAfterControl(rgba, gamma) << 4;
    // The chunk needs 32 bytes and has 31, so the file must read as if it were not there.
    QTest::newRow("chromaticities-short")
        << withChunksAfterControl(rgba, chunk("cHRM", QByteArray(31, '\1'))) << rgba << 4;
    // This chunk is not allowed in a file whose pixels have an alpha channel.
    QTest::newRow("transparency-with-alpha")
        << withChunksAfterControl(rgba, chunk("tRNS", QByteArray(6, '\0'))) << rgba << 4;
    // RGBA needs one byte for each of four channels; three are given.
    QTest::newRow("significant-bits-wrong-size")
        << withChunksAfterControl(rgba, chunk("sBIT", QByteArray(3, '\x08'))) << rgba << 4;
    // A second palette would fail every frame's decode.
    const QByteArray indexed = tqtest::writeApng(apngFrames(sequence(1, 2, 1), QImage::Format_Indexed8));
    QByteArray twoPalettes = indexed;
    const qsizetype palette = twoPalettes.indexOf("PLTE") - 4;
    QVERIFY(palette > 0);
    // Put straight after the real palette, so the reader has to keep the first and pass over this
    // one.
    twoPalettes.insert(palette + 12 + tqtest::readBe32(twoPalettes.constData() + palette),
                       chunk("PLTE", QByteArray(9, '\x40')));
    QTest::newRow("palette-repeated") << twoPalettes << indexed << 4;
}

void TstApng::sharedChunks()
{
    // Repeated or ill-sized shared chunks change nothing and cost nothing per frame: the frames
    // and colour space are those of the file without them, and the PNG decoder has nothing to
    // warn about.
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, reference);
    QFETCH(int, frames);
    // The files with huge numbers of chunks are too large to be useful as fuzzing seeds.
    if (bytes.size() <= 64 * 1024)
        tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()), bytes);
    QBuffer want(&reference);
    want.open(QIODevice::ReadOnly);
    QImageReader wanted(&want);
    QCOMPARE(wanted.imageCount(), frames);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    g_libpngMessages = 0;
    // Installed just around the reading; the counter was set to 0 before.
    g_previousHandler = qInstallMessageHandler(countLibpng);
    const int count = reader.imageCount();
    // Matches are counted and judged later, because a failed check inside the loop would return
    // with the counting handler still installed.
    int same = 0;
    QColorSpace space, wantedSpace;
    for (int k = 0; k < count; ++k) {
        const QImage got = reader.read(), expected = wanted.read();
        if (k == 0) {
            space = got.colorSpace();
            wantedSpace = expected.colorSpace();
        }
        // Two null pictures would be equal, so a picture that failed to load is ruled out first.
        same += !got.isNull() && got == expected;
    }
    // Put back before the first check that can leave the function.
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(count, frames);
    QCOMPARE(same, frames);
    QCOMPARE(space, wantedSpace);
    QCOMPARE(g_libpngMessages, 0);
    QVERIFY(reader.text(QAPNGHandler::damageKey()).isEmpty());
}

void TstApng::chunkWalk_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("found");
    const int absent = int(IQPngChunks::Animation::Absent), present = int(IQPngChunks::Animation::Present),
              damaged = int(IQPngChunks::Animation::Damaged), unread = int(IQPngChunks::Animation::Unread);
    QImage img(8, 6, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QList<PngChunk> still;
    // A saved PNG may hold further chunks; keeping three types gives a known number of chunks
    // before the image data.
    for (const PngChunk &c : tqtest::savedPng(img)) {
        if (c.type == "IHDR" || c.type == "IDAT" || c.type == "IEND")
            still << c;
    }
    const QList<PngChunk> moving = tqtest::apngChunks({{img, {}, 1, 10, 0, 0}});
    // The length is given because the text contains a zero byte, at which a plain string would
    // end.
    const PngChunk text{"tEXt", QByteArray("Comment\0", 8) + QByteArray(300, 'x')};
    const PngChunk tiny{"tEXt", QByteArray("a\0b", 3)};

    QTest::newRow("still") << tqtest::joinPng(still) << absent;
    QTest::newRow("animated") << tqtest::joinPng(moving) << present;
    // The reader's rule for the control chunk: a frame count of 1 to 2^31 - 1 in 8 bytes.
    const auto control = [&](const QByteArray &data) {
        QList<PngChunk> chunks = moving;
        chunks[1].data = data;
        return tqtest::joinPng(chunks);
    };
    QTest::newRow("control-count-largest") << control(tqtest::be32(0x7fffffff) + tqtest::be32(0)) << present;
    QTest::newRow("control-count-zero") << control(tqtest::be32(0) + tqtest::be32(0)) << damaged;
    QTest::newRow("control-count-2^31") << control(tqtest::be32(0x80000000u) + tqtest::be32(0)) << damaged;
    // Four bytes of count and two more: six where eight are needed.
    QTest::newRow("control-short") << control(tqtest::be32(1) + tqtest::be16(0)) << damaged;
    QTest::newRow("control-long") << control(tqtest::be32(1) + tqtest::be32(0) + "x") << damaged;
    // Signature, the 25 bytes of the header chunk and 12 of the control chunk, which ends after
    // its frame count. It is there but cut, so it counts as damaged and not as absent.
    QTest::newRow("control-cut") << control(tqtest::be32(1) + tqtest::be32(0)).left(8 + 25 + 12) << damaged;
    // Beyond the first few hundred bytes, which a text search would look at.
    QList<PngChunk> late = moving;
    late.insert(1, text);
    late.insert(1, text);
    // Each text chunk is 320 bytes, so the control chunk begins at 8 + 25 + 640 = 673.
    QTest::newRow("animated-after-long-text") << tqtest::joinPng(late) << present;
    QList<PngChunk> afterImage = still;
    // Placed before the end chunk but after the image data, where a control chunk does not make an
    // animation.
    afterImage.insert(afterImage.size() - 1, moving.at(1));
    QTest::newRow("control-after-image-data") << tqtest::joinPng(afterImage) << absent;
    QList<PngChunk> many = still;
    // The header counts as one of the chunks before the image data.
    for (int i = 0; i < IQPngChunks::maxChunksBeforeImage; ++i)
        many.insert(1, tiny);
    QTest::newRow("too-many-chunks-to-walk") << tqtest::joinPng(many) << unread;
    // One fewer reaches the limit exactly, header included, and the walk gets to the image data.
    many.removeAt(1);
    QTest::newRow("as-many-chunks-as-walked") << tqtest::joinPng(many) << absent;
    // The cut lies inside the first text chunk, so the walk ends before it sees a control chunk.
    QTest::newRow("truncated") << tqtest::joinPng(late).left(200) << absent;
    QTest::newRow("not-png") << QByteArray("GIF89a and some more bytes") << absent;
    QTest::newRow("empty") << QByteArray() << absent;
}

void TstApng::chunkWalk()
{
    // One walk for detection, the in-place guard and the reader's probe; the device stays put.
    QFETCH(QByteArray, bytes);
    QFETCH(int, found);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QCOMPARE(int(IQPngChunks::findAnimation(&buffer)), found);
    // Detection has to leave the position alone, since the reader chosen afterwards starts from
    // it.
    QCOMPARE(buffer.pos(), 0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // The overload that takes a path must come to the same finding as the one for a device.
    QCOMPARE(int(IQPngChunks::findAnimation(path)), found);
    // The program's reader takes the file exactly when the finding counts as an animation.
    QCOMPARE(QImageReader(path).format() == "apng", IQPngChunks::isAnimation(IQPngChunks::Animation(found)));
}

void TstApng::damagedAncillaryChunks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("byFfmpeg");  // ffmpeg's decoder plays the file, as a second opinion

    // IHDR, acTL, fcTL, IDAT, then fcTL and fdAT for each of three frames, IEND.
    const QList<PngChunk> clean = tqtest::apngChunks(apngFrames(sequence(1, 2, 1), QImage::Format_ARGB32));
    const auto damagedAt = [&](int index, const PngChunk &chunk) {
        QList<PngChunk> chunks = clean;
        // The chunk goes in front of the one now at this index; the damage is then done to the
        // file made of the enlarged list.
        chunks.insert(index, chunk);
        return withDamagedCrc(chunks, index);
    };
    const PngChunk text{"tEXt", QByteArray("Comment\0a few words", 19)};
    // A small first letter marks a chunk a decoder may skip, a small second letter a private one.
    const PngChunk secret{"prVt", QByteArray(40, '\x11')};
    const int secondFrame = indexOfChunk(clean, "fcTL", 1), end = indexOfChunk(clean, "IEND");
    QTest::newRow("text-before-image-data") << damagedAt(2, text) << 4 << true;
    QTest::newRow("text-between-frames") << damagedAt(secondFrame, text) << 4 << true;
    // Two places on from the second control chunk is behind that frame's data, so the chunk stands
    // between two frames.
    QTest::newRow("private-between-frames") << damagedAt(secondFrame + 2, secret) << 4 << true;
    QTest::newRow("text-before-end") << damagedAt(end, text) << 4 << true;
    QTest::newRow("gamma-before-image-data") << damagedAt(2, {"gAMA", tqtest::be32(45455)}) << 4 << true;
    // ffmpeg takes no chunk between a frame's control and its data, whatever its CRC.
    QTest::newRow("private-inside-a-frame") << damagedAt(secondFrame + 1, secret) << 4 << false;
    // The animation's own chunks keep their rule: the default image alone.
    QTest::newRow("frame-control") << withDamagedCrc(clean, secondFrame) << 1 << false;
    QTest::newRow("animation-control") << withDamagedCrc(clean, 1) << 1 << false;
}

void TstApng::damagedAncillaryChunks()
{
    // A damaged chunk that is neither the animation's nor critical is passed over, as the PNG
    // decoder passes it over in a still: the frames are those of the file without it.
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);
    QFETCH(bool, byFfmpeg);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), "ancillary-" + QString::fromLatin1(QTest::currentDataTag()), bytes);
    // The warning is expected just where the animation's own chunk is hit; a skipped chunk must
    // not cause it.
    if (frames == 1)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("CRC does not match"));
    // The same sequence as in the data function, without the extra chunk.
    const QList<QImage> want = readBytes(tqtest::writeApng(apngFrames(sequence(1, 2, 1), QImage::Format_ARGB32)));
    QCOMPARE(want.size(), 4);
    const ReadBack got = readBack(bytes);
    QCOMPARE(got.frames.size(), frames);
    QVERIFY(firstFramesOf(got.frames, want));
    QCOMPARE(got.damage.isEmpty(), frames == 4);
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    // Here the number of frames is enough; secondOpinion compares pixels.
    if (byFfmpeg && !ffmpeg.isEmpty())
        QCOMPARE(decodedByFfmpeg(ffmpeg, bytes).size(), 4);
}

namespace {

// A zlib stream of the rows followed by zeros bytes of zeros (whole pieces of 16 MiB): one piece
// deflated once and repeated, so a few MB stand for gigabytes.
QByteArray paddedStream(const QByteArray &rows, qint64 zeros)
{
    z_stream z{};
    // Negative window bits make raw deflate data without header and checksum. Both are added by
    // hand, because the checksum of the whole is not known while one piece is deflated.
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    const auto deflated = [&z](const QByteArray &in, int flush) {
        // The bound and some room for the flush marker, so a single deflate call takes all the
        // input.
        QByteArray out(qsizetype(deflateBound(&z, uLong(in.size()))) + 64, Qt::Uninitialized);
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
        z.avail_in = uInt(in.size());
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, flush);
        // Cuts the unused rest off the output.
        out.resize(out.size() - qsizetype(z.avail_out));
        return out;
    };
    // zeros should be a multiple of this, as the loop below adds whole pieces and would round up.
    constexpr qint64 piece = qint64(1) << 24;
    const QByteArray zeroPiece(piece, '\0');
    // After a full flush nothing refers back: the piece's deflated bytes stand anywhere.
    QByteArray out = QByteArray("\x78\xda", 2) + deflated(rows, Z_FULL_FLUSH);
    // Deflated once; 4 GiB then takes 256 copies of this block.
    const QByteArray block = deflated(zeroPiece, Z_FULL_FLUSH);
    uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(rows.constData()), uInt(rows.size()));
    // The checksum of one piece is also computed once, from the usual start value.
    const uLong pieceAdler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(zeroPiece.constData()), uInt(piece));
    for (qint64 done = 0; done < zeros; done += piece) {
        out += block;
        // Gives the checksum of both parts joined without going over the zeros again.
        adler = adler32_combine(adler, pieceAdler, piece);
    }
    // Empty input with Z_FINISH writes the closing block, without which the stream would have no
    // end.
    out += deflated(QByteArray(), Z_FINISH);
    deflateEnd(&z);
    // A zlib stream ends with its Adler-32 checksum, high byte first.
    return out + tqtest::be32(quint32(adler));
}

// The rows a chunk's zlib stream inflates to.
QByteArray rowsOf(const QByteArray &stream)
{
    // The leading 1 is a guess at the length, as in inflatingToMore.
    return qUncompress(tqtest::be32(1) + stream);
}

} // namespace

void TstApng::claimsBeforeWork_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("frames");  // read before the clean stop; 0: refused
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QByteArray>("seed");  // the file kept for the fuzz target, a smaller one of the kind

    const QList<PngChunk> clean = tqtest::apngChunks(apngFrames(sequence(1, 2, 1), QImage::Format_ARGB32));
    const int image = indexOfChunk(clean, "IDAT"), data = indexOfChunk(clean, "fdAT");
    const auto edited = [&](const std::function<void(QList<PngChunk> &)> &edit) { return editedPng(clean, edit); };
    // Replaces the IDAT stream by one with the same rows and the given number of zeros after them.
    const auto defaultPadded = [&](qint64 zeros) {
        return edited([&](QList<PngChunk> &c) { c[image].data = paddedStream(rowsOf(c[image].data), zeros); });
    };

    // A canvas of 1 GB claimed by 199 bytes: nothing of it is made before the first frame decodes.
    const QByteArray claim = edited([](QList<PngChunk> &c) {
        const QByteArray side = tqtest::be32(16384) + tqtest::be32(16384);
        c[0].data.replace(0, 8, side);
        // Width and height of the first frame's control chunk have to match the new header, or the
        // file would be turned down for that and the size would not be put to the test.
        c[indexOfChunk(c, "fcTL")].data.replace(4, 8, side);
    });
    QTest::newRow("16384x16384-claimed") << claim << 0 << "frame 0 does not decode" << claim;
    // 4 GiB of zeros after the rows, found before the decoder would inflate them all.
    const qint64 fourGiB = qint64(4) << 30, seedZeros = qint64(32) << 20;
    // The padding sits in the default image itself, so there is no fallback and the file is
    // refused.
    QTest::newRow("default-image-4GiB-after-rows")
        << defaultPadded(fourGiB) << 0 << "inflates to far more" << defaultPadded(seedZeros);
    const auto framePadded = [&](qint64 zeros) {
        return edited([&](QList<PngChunk> &c) {
            // The first fdAT belongs to frame 1; its sequence number stays in front of the padded
            // stream.
            c[data].data = c[data].data.left(4) + paddedStream(rowsOf(c[data].data.mid(4)), zeros);
        });
    };
    QTest::newRow("frame-4GiB-after-rows")
        << framePadded(fourGiB) << 1 << "frame 1 holds more image data" << framePadded(seedZeros);
    // Less than the file's size more is read as the PNG decoder reads it.
    const QByteArray fewZeros = edited(
        [&](QList<PngChunk> &c) { c[image].data = qCompress(rowsOf(c[image].data) + QByteArray(16, '\0')).mid(4); });
    QTest::newRow("default-image-16-zeros-after-rows") << fewZeros << 4 << QString() << fewZeros;
}

void TstApng::claimsBeforeWork()
{
    // What a file claims costs nothing before the data shows it: no canvas before the first
    // frame decodes, no inflating past the rows and the file's size again.
    QFETCH(QByteArray, bytes);
    QFETCH(int, frames);
    QFETCH(QString, reason);
    QFETCH(QByteArray, seed);
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_apng"), QString::fromLatin1(QTest::currentDataTag()), seed);
    if (!reason.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(reason)));
    // Where the peak cannot be reset the memory check is left out and the other checks still
    // count.
    const bool measured = tqtest::resetPeakResident();
    const qint64 mb = 1 << 20;
    // The resident memory before reading, taken after the file itself was built, so the file's own
    // size does not count.
    const qint64 before = tqtest::statusBytes("VmRSS") / mb;
    const ReadBack got = readBack(bytes);
    // The highest resident memory since the reset; read before the comparison below decodes frames
    // of its own.
    const qint64 peak = tqtest::statusBytes("VmHWM") / mb;
    QCOMPARE(got.frames.size(), frames);
    QCOMPARE(got.damage.isEmpty(), reason.isEmpty());
    QVERIFY(firstFramesOf(got.frames, readBytes(tqtest::writeApng(apngFrames(sequence(1, 2, 1), QImage::Format_ARGB32)))));
    // 256 MB leaves room for ordinary work and is far below the 1 GiB of the claimed canvas and
    // the 4 GiB of zeros. A negative value means that a figure was not available.
    if (measured && before >= 0 && peak >= 0)
        QVERIFY2(peak - before < 256, qPrintable(QStringLiteral("%1 MB at the peak, %2 MB before").arg(peak).arg(before)));
}

// QImage and its readers work without a window system, so no GUI application is created. The moc
// file is included at the end because the Q_OBJECT class is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TstApng)
#include "tst_apng.moc"
