// The HEIF reader against libheif's own converter: files made here with heif-enc (or, for what
// heif-enc cannot ask for, libheif's encoder), each read back and compared with heif-convert's
// picture of the same file; damaged files refused with a reason; the places a still is opened.
#include "core/codecs/heif/QHEIFHandler.h"
#include "core/codecs/heif/QHEIFLimits.h"
#include "core/codecs/heif/QHEVCDecoder.h"
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertThread.h"
#include "core/convert/IQOutputFormat.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQImageLimits.h"
#include "core/model/IQRegularFile.h"
#include "core/model/IQSupportedFiles.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"
#include "tests/common/PlainSettings.h"
#include "tests/common/TestFiles.h"
#include "tests/heif/HeifWriter.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <libheif/heif.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

#include <cmath>
#include <utility>

namespace {

// Gradients, a disc and quadrants of their own colour, so turns, mirrors and crops show.
QImage photoLike(int w, int h, QImage::Format format, bool alpha)
{
    // The gradient and the disc are painted with alpha when alpha is set, so in those pictures the
    // opacity varies from pixel to pixel. For 97 x 61 the red corner takes 32 x 20 pixels at the
    // top left and the light one 24 x 15 at (73, 46), by integer division.
    QImage img(w, h, format);
    // A new QImage holds undefined memory, and translucent brushes blend with what is already
    // there. Without this fill the alpha pictures would differ from run to run.
    img.fill(Qt::transparent);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, QColor(250, 180, 40));
    g.setColorAt(1, QColor(20, 60, 200, alpha ? 60 : 255));
    p.fillRect(img.rect(), g);
    p.fillRect(QRect(0, 0, w / 3, h / 3), QColor(220, 30, 30));
    p.fillRect(QRect(w - w / 4, h - h / 4, w / 4, h / 4), QColor(240, 240, 240, alpha ? 200 : 255));
    p.setBrush(QColor(30, 160, 60, alpha ? 160 : 255));
    p.setPen(Qt::NoPen);
    // The disc sits at half the width but at 0.45 of the height. Together with the unlike corners
    // this leaves no mirror or turn that maps the picture onto itself.
    p.drawEllipse(QRectF(w * 0.3, h * 0.2, w * 0.4, h * 0.5));
    return img;
}

// The seed fixes the noise: QRandomGenerator gives the same numbers for the same seed, so a
// failing picture comes back on the next run.
QImage noisePicture(QSize size, quint32 seed)
{
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator rng(seed);
    // Rows are filled one at a time through scanLine. The format takes 32 bits a pixel, so a row
    // takes exactly width() numbers.
    for (int y = 0; y < noise.height(); ++y)
        rng.fillRange(reinterpret_cast<quint32 *>(noise.scanLine(y)), noise.width());
    return noise;
}

// What the file reads as now against an earlier read of it: the same format, colour space and
// pixels.
void compareRead(const QImage &ours, const QString &file)
{
    // The file is read again under whatever switch the caller has changed since it made its own
    // picture, so the caller has to read first and switch after. A failing QVERIFY or QCOMPARE in
    // here returns from this helper alone and not from the test, which is why both callers make it
    // their last statement.
    const QImage theirs = IQImageFileReader(file).read();
    QVERIFY(!theirs.isNull());
    QCOMPARE(ours.format(), theirs.format());
    QCOMPARE(ours.colorSpace(), theirs.colorSpace());
    QVERIFY(ours == theirs);
}

using tqtest::psnr;
using tqtest::runPeerTool;

// heif-convert's pictures of a file, one per top-level picture in file order.
QList<QImage> peerPictures(const QString &heif, int count)
{
    // The output lies beside the input and takes its name from it: two.heic gives
    // two.heic.peer.png for one picture, or two.heic.peer-1.png and two.heic.peer-2.png for two.
    // The count picks which names are looked for, so it must be known beforehand.
    const QString out = heif + QStringLiteral(".peer.png");
    if (!runPeerTool(QStringLiteral("heif-convert"), {QStringLiteral("--quiet"), heif, out}))
        return {};
    // A PNG that is missing or unreadable still takes its place in the list as a null image. The
    // length of the list tells only that the tool ran, and callers look at the images themselves
    // or at their sizes.
    if (count == 1)
        return {QImage(out)};
    QList<QImage> pictures;
    for (int i = 1; i <= count; ++i)
        pictures << QImage(heif + QStringLiteral(".peer-%1.png").arg(i));
    return pictures;
}

// What encodeWithLibheif is to do besides storing the pixels. The orientation and the crop apply
// to every picture of the list, while primary is an index into that list, counted from 0.
struct HeifEncoding {
    heif_orientation orientation = heif_orientation_normal;
    int primary = 0;
    // Off: an odd size is cropped by a clean-aperture box rather than by a grid around the tile.
    bool gridCrop = true;
};

// Writes 8-bit RGB pictures through libheif's encoder, for what heif-enc cannot ask for: an
// orientation (irot and imir boxes) and a primary picture other than the first.
bool encodeWithLibheif(const QList<QImage> &pictures, const QString &path, const HeifEncoding &how)
{
    // Each step runs only while ok holds, but the releases stand outside those tests, so the
    // image, the encoder and the context are given back after a failure too. The context goes
    // last, since the encoder and the handles were made from it.
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    bool ok = heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok;
    // The encoder stays null when libheif has none for HEVC, so its quality may be set only after
    // that lookup succeeded. The same test guards its release further down.
    if (ok)
        heif_encoder_set_lossy_quality(encoder, 90);
    for (int i = 0; ok && i < pictures.size(); ++i) {
        // RGB888 packs three bytes a pixel in the order red, green, blue, the layout of libheif's
        // interleaved RGB plane, so that whole rows can be copied. An alpha channel in the source
        // is dropped.
        const QImage rgb = pictures[i].convertToFormat(QImage::Format_RGB888);
        heif_image *image = nullptr;
        ok = heif_image_create(rgb.width(), rgb.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image).code
                 == heif_error_Ok
             && heif_image_add_plane(image, heif_channel_interleaved, rgb.width(), rgb.height(), 8).code == heif_error_Ok;
        if (ok) {
            int stride = 0;
            uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
            // The rows are copied one by one because the two sides pad them differently. A 45
            // pixel row holds 135 bytes of samples, which QImage stores in 136, while libheif
            // gives its own stride. Copying width times 3 leaves the padding of both alone.
            for (int y = 0; y < rgb.height(); ++y)
                memcpy(plane + y * stride, rgb.constScanLine(y), size_t(rgb.width()) * 3);
            // The options start from libheif's defaults, and the two fields set here are the ones
            // a test can vary.
            heif_encoding_options *options = heif_encoding_options_alloc();
            options->image_orientation = how.orientation;
            options->macOS_compatibility_workaround = how.gridCrop;
            heif_image_handle *handle = nullptr;
            ok = heif_context_encode_image(context, image, encoder, options, &handle).code == heif_error_Ok;
            // The primary picture is named by its handle, so this has to happen before the handle
            // is released. A failure here ends the loop as a failed encoding does.
            if (ok && i == how.primary)
                ok = heif_context_set_primary_image(context, handle).code == heif_error_Ok;
            heif_image_handle_release(handle);
            heif_encoding_options_free(options);
        }
        heif_image_release(image);
    }
    // The file is written once, after all the pictures are in the context. If a step before
    // failed, no file is written and the caller gets false.
    ok = ok && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

// Rewrites a version 1 iloc box of 4-byte fields without its base offsets, so that every extent
// carries its absolute offset, as phones write it: the one layout Exiv2 0.27's media-file reader
// follows. The box and its meta box shrink, and the data after them moves up. libheif reads both.
bool withoutBaseOffsets(QByteArray *file)
{
    // A box starts with its 4-byte size, so it begins 4 bytes before its type. A type that is not
    // found gives -1 - 4 = -5, which the test for a negative position catches.
    const int meta = file->indexOf("meta") - 4;
    const int box = file->indexOf("iloc") - 4;
    // After 8 bytes of header come the version and flags (bytes 8 to 11), then the field sizes:
    // byte 12 holds those of offset and length, byte 13 those of the base offset and the extent
    // index. The walk below has these sizes built in, so any other layout is turned down here. The
    // caller's bytes stay untouched until the very end.
    if (meta < 0 || box < meta || quint8(file->at(box + 8)) != 1 || quint8(file->at(box + 12)) != 0x44
        || quint8(file->at(box + 13)) != 0x40)
        return false;
    const char *d = file->constData();
    // Every item loses its 4-byte base offset, so a box of three items shrinks by 12 bytes.
    const int items = qFromBigEndian<quint16>(d + box + 14);
    const int shrink = 4 * items;
    // The first 16 bytes are the box header, version and flags, the two size bytes and the item
    // count. Setting byte 13 to zero says that the entries now have no base offset, which must
    // agree with what the loop writes.
    QByteArray iloc = file->mid(box, 16);
    iloc[13] = 0;
    int pos = box + 16;
    for (int i = 0; i < items; ++i) {
        // An entry is 2 bytes of item ID, 2 whose low four bits are the construction method, 2 of
        // data reference index, 4 of base offset and 2 of extent count, then 8 bytes for each
        // extent. Method 0 means offsets into the file.
        const int method = qFromBigEndian<quint16>(d + pos + 2) & 0xf;
        iloc += file->mid(pos, 6);
        // The base is read but not copied. For items placed in the file it goes into each of their
        // extents instead: a base of 500 and an extent offset of 0, with three items in the box,
        // become 500 + 0 - 12 = 488.
        const quint32 base = qFromBigEndian<quint32>(d + pos + 6);
        pos += 10;
        const int extents = qFromBigEndian<quint16>(d + pos);
        iloc += file->mid(pos, 2);
        pos += 2;
        for (int e = 0; e < extents; ++e, pos += 8) {
            QByteArray extent = file->mid(pos, 8);
            // Offsets into the file move up with everything after the box; those into idat do not.
            if (method == 0)
                qToBigEndian<quint32>(qFromBigEndian<quint32>(extent.constData()) + base - quint32(shrink), extent.data());
            iloc += extent;
        }
    }
    // The walk must end exactly where the box says it ends, and the new box must be shorter by
    // exactly the amount already taken off the offsets. If either is off, the entries were not
    // laid out as assumed and the offsets would point elsewhere.
    const quint32 ilocSize = qFromBigEndian<quint32>(d + box);
    if (pos != box + int(ilocSize) || iloc.size() != int(ilocSize) - shrink)
        return false;
    // Two sizes change, that of the iloc box and that of the meta box around it. The meta box
    // begins before the cut, so its position found in the old bytes still holds in the new ones.
    qToBigEndian<quint32>(quint32(iloc.size()), iloc.data());
    QByteArray out = file->left(box) + iloc + file->mid(pos);
    qToBigEndian<quint32>(qFromBigEndian<quint32>(out.constData() + meta) - quint32(shrink), out.data() + meta);
    *file = out;
    return true;
}

// Every ispe box and the grid's output size claim the given size; the coded tile stays as it was.
QByteArray claimingSize(QByteArray file, quint32 w, quint32 h)
{
    // Here the position is that of the type and not of the box: 4 bytes of type and 4 of version
    // and flags come before the width at 8 and the height at 12. The file may hold several such
    // boxes, for the tile and for the grid, and all of them are changed.
    for (int at = file.indexOf("ispe"); at >= 0; at = file.indexOf("ispe", at + 4)) {
        qToBigEndian<quint32>(w, file.data() + at + 8);
        qToBigEndian<quint32>(h, file.data() + at + 12);
    }
    // A file without an idat box has no grid record to change. It gives an empty array, so the
    // source has to be a file that heif-enc wrote with a grid.
    const int idat = file.indexOf("idat");
    if (idat < 0)
        return QByteArray();
    // ImageGrid: version, flags (bit 0: 32-bit sizes), rows - 1, columns - 1, width, height.
    if (quint8(file.at(idat + 5)) & 1) {
        // The positions again count from the type: the record starts 4 bytes on and its sizes 8
        // bytes on. Width and height take 4 bytes each in this form, so the height follows at 12.
        qToBigEndian<quint32>(w, file.data() + idat + 8);
        qToBigEndian<quint32>(h, file.data() + idat + 12);
    } else {
        // In the short form each side has 2 bytes and the height follows at 10. A side above 65535
        // would be cut to its low 16 bits, so the sizes asked for here stay below that; the
        // largest is 32768.
        qToBigEndian<quint16>(quint16(w), file.data() + idat + 8);
        qToBigEndian<quint16>(quint16(h), file.data() + idat + 10);
    }
    return file;
}

// Writes an RGBA picture through libheif's encoder, its samples taken as they are and the file
// marked as storing premultiplied alpha: 8 bits from ARGB32, else the given depth from RGBA64.
bool encodePremultiplied(const QImage &picture, int bits, const QString &path)
{
    // The depth decides how the source is read: at 8 bits its rows are taken as QRgb values, so it
    // has to be a 32-bit ARGB image, while a deeper one goes through pixelColor. The caller picks
    // the image format to match.
    const bool deep = bits > 8;
    const int w = picture.width(), h = picture.height();
    heif_context *context = heif_context_alloc();
    heif_encoder *encoder = nullptr;
    heif_image *image = nullptr;
    bool ok = heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok
              && heif_encoder_set_lossy_quality(encoder, 95).code == heif_error_Ok
              && heif_image_create(w, h, heif_colorspace_RGB,
                                   deep ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RGBA, &image).code
                     == heif_error_Ok
              && heif_image_add_plane(image, heif_channel_interleaved, w, h, bits).code == heif_error_Ok;
    if (ok) {
        int stride = 0;
        uint8_t *plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < h; ++y) {
            uint8_t *row = plane + y * stride;
            for (int x = 0; x < w; ++x) {
                // A deep pixel takes 8 bytes, four samples of 2 bytes each, little-endian as the
                // chosen chroma format demands on any machine.
                if (deep) {
                    const QRgba64 c = picture.pixelColor(x, y).rgba64();
                    // The 16-bit samples keep their upper bits. At 10 bits the shift is 6, so full
                    // white 65535 becomes 1023 and an alpha of 96 of 255, held as 24672, becomes
                    // 385.
                    const int shift = 16 - bits;
                    const quint16 v[4] = {quint16(c.red() >> shift), quint16(c.green() >> shift),
                                          quint16(c.blue() >> shift), quint16(c.alpha() >> shift)};
                    for (int k = 0; k < 4; ++k)
                        qToLittleEndian(v[k], row + 8 * x + 2 * k);
                } else {
                    // A QRgb keeps alpha in its top byte, while libheif wants the bytes in the
                    // order red, green, blue, alpha. The samples are therefore placed one by one
                    // and not copied as a row.
                    const QRgb c = reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x];
                    const uint8_t v[4] = {uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c)), uint8_t(qAlpha(c))};
                    memcpy(row + 4 * x, v, 4);
                }
            }
        }
        // This only labels the picture and multiplies nothing, which lets a test store colour
        // above its alpha. It has to come before the encoding, as the label is written to the file
        // from the image.
        heif_image_set_premultiplied_alpha(image, 1);
        ok = heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok
             && heif_context_write_to_file(context, QFile::encodeName(path).constData()).code == heif_error_Ok;
    }
    heif_image_release(image);
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return ok;
}

// Where the one coded tile lands on each picture of a file made by HeifWriter.
struct Layout {
    // The size the reader must report and return for this picture, whatever the tiles cover.
    QSize canvas;
    // Top left corners, in the order the tiles are drawn. A tile may reach past the canvas, where
    // the painter cuts it off as the grid's edge does.
    QList<QPoint> tiles;
};

// The picture a layout shows: the tile at each place on an opaque white canvas.
QImage composed(const QImage &tile, const Layout &layout)
{
    // White is the fill that HeifWriter::addOverlay writes, so the parts no layer covers have to
    // match too. In the grids tested with this the tiles cover the whole canvas and none of it
    // shows.
    QImage canvas(layout.canvas, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    for (const QPoint &at : layout.tiles)
        p.drawImage(at, tile);
    return canvas;
}

// Makes a ftyp box for the content check alone: a size, the type, the major brand, a minor version
// of zero and the compatible brands.
QByteArray ftyp(const char *major, const QList<QByteArray> &compatible)
{
    QByteArray box(8, '\0');
    box += QByteArray(major, 4);
    box += QByteArray(4, '\0');
    for (const QByteArray &brand : compatible)
        box += brand;
    // The size is filled in before the 64 zero bytes are added, so those lie behind the box and
    // not in it. With a major brand and two compatible ones the box has 8 + 4 + 4 + 8 = 24 bytes.
    qToBigEndian<quint32>(quint32(box.size()), box.data());
    memcpy(box.data() + 4, "ftyp", 4);
    return box + QByteArray(64, '\0');
}

// The file with the first box of the type written twice over, the boxes around it grown to hold
// the copy; the coded bytes after them are not moved back.
QByteArray withBoxTwice(const QByteArray &file, const char *type)
{
    // The first match of the type is taken as the box, which holds for HeifWriter's files, where
    // the meta box comes before the coded bytes. A type that is not there gives an empty array.
    const qsizetype at = file.indexOf(type) - 4;
    if (at < 0)
        return QByteArray();
    const quint32 size = qFromBigEndian<quint32>(file.constData() + at);
    QByteArray out = file.left(at + qsizetype(size)) + file.mid(at, qsizetype(size)) + file.mid(at + qsizetype(size));
    for (const char *around : {"meta", "iprp"}) {
        const qsizetype box = out.indexOf(around) - 4;
        // A box grows only when it encloses the copied one, that is when it starts before it and
        // ends behind its start. Doubling ipco grows both iprp and meta, while doubling iref or
        // iprp grows meta alone. Without this the copy would push the last children out of their
        // parent.
        if (box >= 0 && box < at && qFromBigEndian<quint32>(out.constData() + box) + quint64(box) > quint64(at))
            qToBigEndian(qFromBigEndian<quint32>(out.constData() + box) + size, out.data() + box);
    }
    return out;
}

// The box is 4 bytes of size, 4 of type and 4 for the kind of colour information, then the
// content, so 7 bytes of colour codes make a box of 19. It has no version field.
QByteArray colr(const QByteArray &kind, const QByteArray &content)
{
    QByteArray box(4, '\0');
    qToBigEndian(quint32(12 + content.size()), box.data());
    return box + "colr" + kind + content;
}

} // namespace

// initTestCase draws the source pictures and encodes one tile; the data functions then encode or
// assemble files in the temporary folder, and the tests read them back. Many files are named after
// their data row, so a row's tag has to do as a file name, and two tests that use the same tag
// write the same file. Switches that hold for the whole process are put back by scope guards, so
// that the rows stay independent of each other.
class tst_heif : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again for each of its data rows. A test
    // that provokes a warning on purpose therefore announces it with ignoreMessage before it
    // reads.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void cleanupTestCase();

    void readMatchesPeerDecoder_data();
    void readMatchesPeerDecoder();
    void ownConversionMatchesLibheifs_data();
    void ownConversionMatchesLibheifs();
    void decoderMatchesLibheifs_data();
    void decoderMatchesLibheifs();
    void orientationAndCropApplied_data();
    void orientationAndCropApplied();
    void picturesPrimaryFirst_data();
    void picturesPrimaryFirst();
    void exifReadAndNotAppliedAgain();
    void canReadByContent_data();
    void canReadByContent();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void largePhotoClaimedFromHeader_data();
    void largePhotoClaimedFromHeader();
    void offeredWhereStillsAreOpened();
    void derivedPicturesRead_data();
    void derivedPicturesRead();
    void derivedShapesReadLikeLibheif_data();
    void derivedShapesReadLikeLibheif();
    void hostileDerivedPicturesRefused_data();
    void hostileDerivedPicturesRefused();
    void morePicturesThanReadRefused();
    void premultipliedColourClampedToAlpha_data();
    void premultipliedColourClampedToAlpha();
    void batchWritesEveryFormat_data();
    void batchWritesEveryFormat();

private:
    // These two are no slots, so Qt Test does not run them as tests. They add their rows to the
    // table of hostileDerivedPicturesRefused_data, which calls them last.
    void ambiguousBoxes();
    void codedSizes();
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString heifEnc(const QString &source, const QStringList &args, const QString &name);
    void addSeed(const QString &file);
    tqtest::HeifWriter tileWriter() const;
    // Two coded tiles side by side in a 128 x 64 grid, written to the named file.
    QString twoTileGrid(const QString &name);

    // The folder goes away with this object, so whatever is to outlast the run has to be copied
    // out in cleanupTestCase.
    QTemporaryDir m_dir;
    QByteArray m_tileFile; // one coded 64 x 64 picture, no grid
    QImage m_tile;         // as the reader reads it
    QStringList m_seeds;
};

// The source is named relative to the temporary folder, but pictures added through args need their
// full path. Those stand before the source on the command line, so they come first in a file of
// several pictures. A failed run gives an empty string, which callers must test for.
QString tst_heif::heifEnc(const QString &source, const QStringList &args, const QString &name)
{
    const QString out = path(name);
    if (!runPeerTool(QStringLiteral("heif-enc"), args + QStringList{QStringLiteral("-o"), out, path(source)}))
        return QString();
    addSeed(out);
    return out;
}

void tst_heif::addSeed(const QString &file)
{
    // Only small files are kept as seeds, under 8 KiB. The size is read now, so the file has to be
    // written before this is called.
    if (QFileInfo(file).size() < 8192)
        m_seeds << file;
}

QString tst_heif::twoTileGrid(const QString &name)
{
    // The two coded items get the IDs 1 and 2 and share the same bytes; the grid becomes item 3
    // and the primary picture. Two tiles of 64 fill the 128 columns exactly. An empty string is
    // returned when the file cannot be written.
    tqtest::HeifWriter w = tileWriter();
    const QSize t(64, 64);
    const quint32 a = w.addCoded(t), b = w.addCoded(t);
    w.setPrimary(w.addGrid(2, 1, QSize(128, 64), {a, b}));
    const QString file = path(name);
    return tqtest::writeBytes(file, w.file()) ? file : QString();
}

tqtest::HeifWriter tst_heif::tileWriter() const
{
    // Each caller gets a writer of its own that holds the decoder configuration and the coded
    // bytes but no items yet, so items are numbered from 1 again. The process is ended on failure
    // because a QVERIFY cannot be used in a function that returns a value, and no derived file
    // could be made without the tile.
    tqtest::HeifWriter writer;
    if (!writer.takeCodedFrom(m_tileFile))
        qFatal("no coded tile in heif-enc's file");
    return writer;
}

void tst_heif::initTestCase()
{
    // When a check in this function fails, Qt Test skips all the test functions, so the tests can
    // rely on the sources, the tools and the tile being there.
    QVERIFY(m_dir.isValid());
    for (const char *tool : {"heif-enc", "heif-convert"})
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), "libheif-examples is needed");
    // 97 x 61 is odd on both sides, so the coded picture is larger and has to be cropped on
    // reading. The 96 x 64 sources are whole multiples of the coding block and need no crop, which
    // leaves depth, alpha and grey as what those rows test.
    QVERIFY(photoLike(97, 61, QImage::Format_RGB32, false).save(path("photo.png")));
    QVERIFY(photoLike(96, 64, QImage::Format_RGBX64, false).save(path("photo16.png")));
    QVERIFY(photoLike(96, 64, QImage::Format_ARGB32, true).save(path("alpha.png")));
    QVERIFY(photoLike(96, 64, QImage::Format_RGBA64, true).save(path("alpha16.png")));
    QVERIFY(photoLike(96, 64, QImage::Format_RGB32, false).convertToFormat(QImage::Format_Grayscale8).save(path("grey.png")));
    // Another size than photo.png, so a test of the order of pictures notices a swap from the size
    // alone.
    QVERIFY(photoLike(64, 48, QImage::Format_RGB32, false).mirrored(true, false).save(path("other.png")));
    // The same size as photo.png but turned half round. The two can be frames of one animation,
    // and still a swap of them fails the comparison.
    QVERIFY(photoLike(97, 61, QImage::Format_RGB32, false).mirrored(true, true).save(path("second.png")));
    QVERIFY(photoLike(64, 64, QImage::Format_RGB32, false).save(path("tile.png")));
    const QString tile = heifEnc(QStringLiteral("tile.png"), {QStringLiteral("-q"), QStringLiteral("90")},
                                 QStringLiteral("tile.heic"));
    QVERIFY(!tile.isEmpty());
    m_tileFile = tqtest::readAll(tile);
    // HeifWriter takes the first configuration and the whole media box as one picture. A file with
    // a grid could hold several, and every file assembled from it would then be wrong.
    QVERIFY(m_tileFile.indexOf("grid") < 0);
    // Read through QImage, so the plugin is found and used here already. A failed read leaves a
    // null image, which the size check below catches.
    m_tile = QImage(tile);
    QCOMPARE(m_tile.size(), QSize(64, 64));
}

void tst_heif::cleanupTestCase()
{
    // The small files made here seed the fuzz target.
    tqtest::copyFuzzSeeds(QStringLiteral("fuzz_heif"), m_seeds);
}

void tst_heif::readMatchesPeerDecoder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QImage::Format>("format");
    // The expected format follows the source: more than 8 bits a sample gives a 64-bit format,
    // alpha gives one with an alpha channel, and grey comes back as plain RGB.
    const QStringList q90{QStringLiteral("-q"), QStringLiteral("90")};
    QTest::newRow("8bit-rgb-odd-size") << "photo.png" << q90 << QImage::Format_RGB32;
    QTest::newRow("10bit-from-16bit-png") << "photo16.png" << (q90 + QStringList{"-b", "10"}) << QImage::Format_RGBX64;
    QTest::newRow("12bit-from-16bit-png") << "photo16.png" << (q90 + QStringList{"-b", "12"}) << QImage::Format_RGBX64;
    QTest::newRow("rgba") << "alpha.png" << q90 << QImage::Format_ARGB32;
    QTest::newRow("rgba-10bit") << "alpha16.png" << (q90 + QStringList{"-b", "10"}) << QImage::Format_RGBA64;
    QTest::newRow("grey") << "grey.png" << q90 << QImage::Format_RGB32;
    // Lossless needs both further settings: matrix 0 stores the RGB samples without turning them
    // into luma and chroma, and 4:4:4 keeps every sample of all three planes.
    QTest::newRow("lossless-444-rgb") << "photo.png"
                                      << QStringList{"-L", "-p", "chroma=444", "--matrix_coefficients=0"}
                                      << QImage::Format_RGB32;
}

void tst_heif::readMatchesPeerDecoder()
{
    QFETCH(QString, source);
    QFETCH(QStringList, args);
    QFETCH(QImage::Format, format);
    const QString file = heifEnc(source, args, QString::fromLatin1(QTest::currentDataTag()) + ".heic");
    QVERIFY(!file.isEmpty());
    const QList<QImage> peer = peerPictures(file, 1);
    QCOMPARE(peer.size(), 1);
    QVERIFY(!peer[0].isNull());

    IQImageFileReader reader(file);
    QCOMPARE(reader.format(), QByteArray("heic"));
    // Told from the container before any decoding.
    QCOMPARE(reader.size(), peer[0].size());
    // The format is asked for before the read and compared with the picture afterwards. Callers
    // size their memory by the first, so the two have to agree.
    QCOMPARE(reader.imageFormat(), format);
    QCOMPARE(reader.imageCount(), 1);
    QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.format(), format);
    QCOMPARE(image.size(), peer[0].size());
    QVERIFY(image.colorSpace().isValid());
    // The peer's picture went through another decoding and conversion, so equal bytes cannot be
    // asked for. For 8-bit samples 40 dB is a root mean square error of about 2.55 levels, enough
    // for rounding but not for a shifted, turned or wrongly coloured picture.
    const double db = psnr(image, peer[0]);
    QVERIFY2(db >= 40.0, qPrintable(QString::number(db)));
}

void tst_heif::ownConversionMatchesLibheifs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("own"); // whether our own step converts it
    // Noise reaches every corner of the colour cube, where the rounding and clamping show. Even
    // sides: heif-enc crops an odd one out of a larger picture by a clean-aperture box.
    QVERIFY(noisePicture(QSize(334, 212), 11).save(path("conversion-noise.png")));
    const QString source = QStringLiteral("conversion-noise.png");
    // The files are encoded while the table is built. When heif-enc fails, the row carries an
    // empty path and the test function reports it under the row's own tag.
    auto encoded = [this](const char *tag, const QString &from, const QStringList &args, bool own) {
        QTest::newRow(tag) << heifEnc(from, args, QStringLiteral("conversion-%1.heic").arg(QLatin1String(tag))) << own;
    };
    // heif-enc writes BT.601 full range into the stream whatever its own options say: x265's
    // parameters set the stream's matrix and range.
    auto matrix = [](const char *name, bool limited) {
        QStringList args{"-q", "70", "-p", QStringLiteral("x265:colormatrix=%1").arg(QLatin1String(name))};
        return limited ? args + QStringList{"-p", "x265:range=limited"} : args;
    };
    // These rows vary the chroma sampling, the matrix and the range one after the other, and some
    // combine two of them. All are opaque 8-bit pictures of even size without any turn, the case
    // our own step takes.
    encoded("420-bt601", source, {"-q", "70"}, true);
    encoded("420-bt601-limited", source, matrix("smpte170m", true), true);
    encoded("422", source, {"-q", "70", "-p", "chroma=422"}, true);
    encoded("444", source, {"-q", "70", "-p", "chroma=444"}, true);
    encoded("bt709", source, matrix("bt709", false), true);
    encoded("bt709-limited-444", source, matrix("bt709", true) + QStringList{"-p", "chroma=444"}, true);
    encoded("bt470bg-limited", source, matrix("bt470bg", true), true);
    encoded("bt2020", source, matrix("bt2020nc", false), true);
    encoded("fcc", source, matrix("fcc", false), true);
    encoded("smpte240-limited", source, matrix("smpte240m", true), true);
    encoded("unspecified-matrix", source, matrix("unknown", false), true);
    encoded("bt2020-constant-luminance", source, matrix("bt2020c", false), true);
    // From here on the rows are ones our step must leave to libheif: matrices it does not take,
    // then a crop, alpha, more than 8 bits, a turn, a grid and data in several extents.
    encoded("ycgco", source, matrix("ycgco", false), false);
    encoded("lossless-444-gbr", source, {"-L", "-p", "chroma=444", "--matrix_coefficients=0", "-p", "x265:colormatrix=gbr"}, false);
    // libheif's own path for what ours leaves alone.
    encoded("cropped-odd-size", QStringLiteral("photo.png"), {}, false);
    encoded("alpha", QStringLiteral("alpha.png"), {}, false);
    encoded("10bit", QStringLiteral("photo16.png"), {"-b", "10"}, false);
    const QString turned = path(QStringLiteral("conversion-turned.heic"));
    HeifEncoding how;
    how.orientation = heif_orientation_rotate_90_cw;
    QVERIFY(encodeWithLibheif({photoLike(45, 27, QImage::Format_RGB32, false)}, turned, how));
    QTest::newRow("turned") << turned << false;
    QTest::newRow("grid") << twoTileGrid(QStringLiteral("conversion-grid.heic")) << false;
    // Coded bytes named three times add up to more than the file: ours leaves them to libheif.
    tqtest::HeifWriter repeated = tileWriter();
    repeated.addCoded(QSize(64, 64));
    repeated.setCodedExtents(3);
    const QString thrice = path(QStringLiteral("conversion-data-named-thrice.heic"));
    QVERIFY(tqtest::writeBytes(thrice, repeated.file()));
    QTest::newRow("data-named-thrice") << thrice << false;
}

void tst_heif::ownConversionMatchesLibheifs()
{
    QFETCH(QString, file);
    QFETCH(bool, own);
    QVERIFY(!file.isEmpty());
    // The counter covers all reads of the process, so only its change tells about this one. One
    // read of a picture our step converts has to raise it by exactly 1, any other by 0. Without
    // this check a row could match merely because libheif had converted it both times.
    const qint64 before = QHEIFHandler::ownConversions();
    const QImage ours = IQImageFileReader(file).read();
    QVERIFY(!ours.isNull());
    QCOMPARE(QHEIFHandler::ownConversions() - before, own ? 1 : 0);
    QHEIFHandler::setOwnConversion(false);
    // A failed check leaves the function at once, so the switch is put back by a guard. Otherwise
    // the rows after it would run without our own conversion and fail for the wrong reason.
    const auto restore = qScopeGuard([] { QHEIFHandler::setOwnConversion(true); });
    compareRead(ours, file);
}

void tst_heif::decoderMatchesLibheifs_data()
{
    QTest::addColumn<QString>("file");
    // Every row gets a file name of its own with a prefix, since other tests encode the same
    // sources under similar tags.
    auto encoded = [this](const char *tag, const QString &source, const QStringList &args) {
        QTest::newRow(tag) << heifEnc(source, args, QStringLiteral("decoder-%1.heic").arg(QLatin1String(tag)));
    };
    const QString photo = QStringLiteral("photo.png"), photo16 = QStringLiteral("photo16.png");
    encoded("8bit-odd-size", photo, {});
    encoded("8bit-422", photo, {"-p", "chroma=422"});
    encoded("8bit-444", photo, {"-p", "chroma=444"});
    encoded("8bit-limited-range", photo, {"--full_range_flag", "0"});
    encoded("lossless-444-rgb", photo, {"-L", "-p", "chroma=444", "--matrix_coefficients=0"});
    encoded("10bit", photo16, {"-b", "10"});
    encoded("10bit-444", photo16, {"-b", "10", "-p", "chroma=444"});
    encoded("12bit", photo16, {"-b", "12"});
    encoded("rgba", QStringLiteral("alpha.png"), {});
    // Its alpha is converted by the colour description inside the coded stream.
    encoded("12bit-rgba", QStringLiteral("alpha16.png"), {"-b", "12"});
    encoded("grey", QStringLiteral("grey.png"), {});
    // Enough coded bytes for the decoder to start worker threads.
    QVERIFY(noisePicture(QSize(1024, 768), 5).save(path("noise.png")));
    // Noise hardly compresses, so this picture keeps enough coded bytes for the threads. The test
    // function checks for at least 512 KiB, because a better encoder could make the file smaller
    // and leave the row testing nothing new.
    encoded("large-noise", QStringLiteral("noise.png"), {"-q", "60"});
    QTest::newRow("grid") << twoTileGrid(QStringLiteral("decoder-grid.heic"));
}

void tst_heif::decoderMatchesLibheifs()
{
    QFETCH(QString, file);
    QVERIFY(!file.isEmpty());
    if (QTest::currentDataTag() == QByteArray("large-noise"))
        QVERIFY(QFileInfo(file).size() >= 512 * 1024);
    // The first read uses our decoder, the second, after the switch, libheif's. A decoder of HEVC
    // has to give the exact samples of the standard, which is why compareRead may ask for equal
    // pixels here and not for a closeness in dB.
    const QImage ours = IQImageFileReader(file).read();
    QVERIFY(!ours.isNull());
    QHEVCDecoder::setEnabled(false);
    const auto restore = qScopeGuard([] { QHEVCDecoder::setEnabled(true); });
    compareRead(ours, file);
}

void tst_heif::orientationAndCropApplied_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("gridCrop");
    // The values of libheif's enumeration run from 1 to 8 in the order of the Exif orientations,
    // so the number in a tag can be read as one of those. All eight are tried with a crop box,
    // where the order of crop and turn matters.
    for (int o = heif_orientation_normal; o <= heif_orientation_rotate_270_cw; ++o)
        QTest::newRow(qPrintable(QStringLiteral("orientation-%1-clap").arg(o))) << o << false;
    QTest::newRow("orientation-6-grid") << int(heif_orientation_rotate_90_cw) << true;
}

void tst_heif::orientationAndCropApplied()
{
    QFETCH(int, orientation);
    QFETCH(bool, gridCrop);
    // An odd size, so the crop box is there too.
    const QImage source = photoLike(45, 27, QImage::Format_RGB32, false);
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".heic");
    HeifEncoding how;
    how.orientation = heif_orientation(orientation);
    how.gridCrop = gridCrop;
    QVERIFY(encodeWithLibheif({source}, file, how));
    addSeed(file);
    const QList<QImage> peer = peerPictures(file, 1);
    QCOMPARE(peer.size(), 1);
    // From value 5 on the picture is turned by a quarter, with or without a flip, and its sides
    // change places: 45 x 27 becomes 27 x 45. The values below 5 keep the sides.
    const QSize expected = orientation >= heif_orientation_rotate_90_cw_then_flip_horizontally ? source.size().transposed()
                                                                                              : source.size();
    QCOMPARE(peer[0].size(), expected);

    IQImageFileReader reader(file);
    QCOMPARE(reader.size(), expected);
    QCOMPARE(reader.transformation(), QImageIOHandler::TransformationNone);
    // The turn is part of the pixels already and the reader reports none left to do. If it
    // reported one, the automatic transform would turn the picture a second time, and the size or
    // the comparison would tell.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QCOMPARE(image.size(), expected);
    const double db = psnr(image, peer[0]);
    QVERIFY2(db >= 40.0, qPrintable(QString::number(db)));
}

void tst_heif::picturesPrimaryFirst_data()
{
    QTest::addColumn<bool>("viaHeifEnc");
    QTest::addColumn<int>("primary");
    // heif-convert's numbers (file order) of the pictures our reads return, in turn.
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("heif-enc-two-images") << true << 0 << QList<int>{1, 2};
    // The primary is given as an index from 0 and the order in numbers from 1. Making index 1 the
    // primary brings picture 2 to the front, and the others follow in file order.
    QTest::newRow("primary-is-second-of-three") << false << 1 << QList<int>{2, 1, 3};
}

void tst_heif::picturesPrimaryFirst()
{
    QFETCH(bool, viaHeifEnc);
    QFETCH(int, primary);
    QFETCH(QList<int>, order);
    QString file;
    if (viaHeifEnc) {
        // The added picture stands before the source on the command line, so other.png is the
        // file's first picture and photo.png its second.
        file = heifEnc(QStringLiteral("photo.png"), {QStringLiteral("-q"), QStringLiteral("90"), path("other.png")},
                       QStringLiteral("two.heic"));
    } else {
        file = path(QStringLiteral("three.heic"));
        HeifEncoding how;
        how.primary = primary;
        // At 40 x 40 the third picture differs in size from the other two, 97 x 61 and 64 x 48, so
        // the size check alone finds a wrong order. The inverted colours set it apart from the
        // others in content as well.
        QImage third = photoLike(40, 40, QImage::Format_RGB32, false);
        third.invertPixels();
        QVERIFY(encodeWithLibheif({QImage(path("photo.png")), QImage(path("other.png")), third}, file, how));
        addSeed(file);
    }
    QVERIFY(!file.isEmpty());
    const QList<QImage> peer = peerPictures(file, int(order.size()));
    QCOMPARE(peer.size(), order.size());

    IQImageFileReader reader(file);
    QCOMPARE(reader.imageCount(), int(order.size()));
    QCOMPARE(reader.size(), peer[order[0] - 1].size());
    // For the order 2, 1, 3 the reads are compared with peer[1], peer[0] and peer[2] in turn. Each
    // read has to move on to the next picture by itself, without a jump.
    for (int k = 0; k < order.size(); ++k) {
        const QImage image = reader.read();
        const QImage &expected = peer[order[k] - 1];
        QCOMPARE(image.size(), expected.size());
        QVERIFY2(psnr(image, expected) >= 40.0, qPrintable(QStringLiteral("read %1").arg(k)));
    }
    // After the last picture the reader has to say that it is done and give a null image, not
    // repeat the last one. The jumps below start from this state, so having reached the end must
    // not block them.
    QVERIFY(!reader.canRead());
    QVERIFY(reader.read().isNull());

    // A jump goes straight to the picture, and back.
    const int last = int(order.size()) - 1;
    QVERIFY(reader.jumpToImage(last));
    QVERIFY(psnr(reader.read(), peer[order[last] - 1]) >= 40.0);
    QVERIFY(reader.jumpToImage(0));
    QVERIFY(psnr(reader.read(), peer[order[0] - 1]) >= 40.0);
    // Indices run from 0 to the count less one, so the count itself is the first one that has to
    // be refused.
    QVERIFY(!reader.jumpToImage(int(order.size())));
}

void tst_heif::exifReadAndNotAppliedAgain()
{
    // heif-enc keeps a JPEG's Exif, its orientation included, and writes no rotation box: the
    // picture stays as stored, as libheif's converter shows it.
    const QString jpeg = path("camera.jpg");
    QVERIFY(photoLike(64, 48, QImage::Format_RGB32, false).save(jpeg, "JPEG", 95));
    // Exiv2 reports its errors by exceptions, which would otherwise leave the test function and
    // end the whole run.
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(jpeg).toStdString());
        Exiv2::ExifData exif;
        exif["Exif.Image.Make"] = "Tarvelo Camera Works";
        exif["Exif.Image.Model"] = "Field 7";
        // Orientation 6 asks for a quarter turn. Were it applied anywhere, the 64 x 48 picture
        // would come out as 48 x 64, so the size checks below show that it was not.
        exif["Exif.Image.Orientation"] = uint16_t(6);
        exif["Exif.Photo.FNumber"] = Exiv2::Rational(28, 10);
        image->setExifData(exif);
        image->writeMetadata();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    const QString encoded = heifEnc(QStringLiteral("camera.jpg"), {QStringLiteral("-q"), QStringLiteral("90")},
                                    QStringLiteral("camera-libheif.heic"));
    QVERIFY(!encoded.isEmpty());
    QByteArray bytes = tqtest::readAll(encoded);
    // The file is rewritten before anything reads it, so that Exiv2 can follow its item locations
    // to the Exif data. The peer's picture is made from the rewritten file too, which also shows
    // that its coded data is still found.
    QVERIFY(withoutBaseOffsets(&bytes));
    const QString file = path(QStringLiteral("camera.heic"));
    QVERIFY(tqtest::writeBytes(file, bytes));
    const QList<QImage> peer = peerPictures(file, 1);
    QCOMPARE(peer.size(), 1);
    QCOMPARE(peer[0].size(), QSize(64, 48));

    IQDocumentInfo info(file);
    QCOMPARE(info.type(), IQDocumentInfo::Still);
    QCOMPARE(info.format(), QStringLiteral("heic"));
    // The Exif orientation is there in the file but must not be passed on as something still to
    // do, or a view that trusts this value would turn the picture.
    QCOMPARE(info.transformation(), 0);
    QCOMPARE(info.imageSize(), QSize(64, 48));
    const QMap<QString, QString> exif = info.exifInfo();
    QCOMPARE(exif.value(QStringLiteral("Make")), QStringLiteral("Tarvelo Camera Works"));
    QCOMPARE(exif.value(QStringLiteral("Model")), QStringLiteral("Field 7"));
    QCOMPARE(exif.value(QStringLiteral("F Number")), QStringLiteral("F/2.8"));

    IQImageFileReader reader(file);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(64, 48));
    QVERIFY(psnr(image, peer[0]) >= 40.0);
}

void tst_heif::canReadByContent_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("expected");
    QTest::newRow("major-heic") << ftyp("heic", {"mif1", "heic"}) << true;
    QTest::newRow("major-mif1-compatible-heix") << ftyp("mif1", {"heix"}) << true;
    for (const char *brand : {"heim", "heis", "hevc", "hevx", "msf1"})
        QTest::newRow(qPrintable(QStringLiteral("major-%1").arg(QLatin1String(brand)))) << ftyp(brand, {}) << true;
    QTest::newRow("avif-with-mif1") << ftyp("avif", {"mif1", "miaf"}) << false;
    // The general brand mif1 is not enough by itself: here the list names AVIF, and the file
    // belongs to another reader.
    QTest::newRow("mif1-listing-avif") << ftyp("mif1", {"avif", "miaf"}) << false;
    QTest::newRow("iso-media-only") << ftyp("isom", {"iso2", "mp41"}) << false;
    QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(64, '\0') << false;
    // The length is given because the text starts with zero bytes, and it ends the data after two
    // letters of the major brand. The literal is in two pieces because the f of ftyp is a
    // hexadecimal digit and would be taken into the escape before it.
    QTest::newRow("short") << QByteArray("\0\0\0\x18" "ftyphe", 10) << false;
    QByteArray huge = ftyp("heic", {"mif1"});
    // The box now claims 1 MiB while the data has 84 bytes, 20 of box and 64 of zeros, so a check
    // that believed the size would look for brands beyond the end.
    qToBigEndian<quint32>(1u << 20, huge.data());
    QTest::newRow("ftyp-size-past-end") << huge << false;
}

void tst_heif::canReadByContent()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, expected);
    QBuffer buffer(&data);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(QHEIFHandler::canRead(&buffer), expected);
    // Qt asks one plugin after another on the same device, so the check has to leave the position
    // where it found it. A moved position would make the next one look at the wrong bytes.
    QCOMPARE(buffer.pos(), qint64(0));
    // A name that says nothing: the content alone picks the reader.
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".bin");
    QVERIFY(tqtest::writeBytes(file, data));
    // Nothing is asked of the other rows here, as another plugin may well read them: the row that
    // starts like a PNG shows that a refusal by this reader does not mean a refusal by all.
    if (expected)
        QVERIFY(QImageReader(file).canRead());
}

void tst_heif::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    // Tells whether the data still begins with a HEIF ftyp box. That decides which of two messages
    // the test waits for, so a new row has to set it by what is left of the start.
    QTest::addColumn<bool>("heifBrand");
    const QString good = heifEnc(QStringLiteral("photo.png"), {QStringLiteral("-q"), QStringLiteral("60")},
                                 QStringLiteral("damage-source.heic"));
    QVERIFY(!good.isEmpty());
    const QByteArray file = tqtest::readAll(good);
    QRandomGenerator rng(11);
    QByteArray noise(4096, '\0');
    for (char &c : noise)
        c = char(rng.bounded(256));

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("random-bytes") << noise << false;
    QTest::newRow("ftyp-then-random-bytes") << file.left(file.indexOf("meta") - 4) + noise << true;
    QTest::newRow("ftyp-only") << file.left(file.indexOf("meta") - 4) << true;
    for (int percent : {10, 50, 90, 99})
        QTest::newRow(qPrintable(QStringLiteral("truncated-%1%").arg(percent))) << file.left(file.size() * percent / 100)
                                                                                << true;
    QByteArray stream = file;
    // The type is followed by the first unit's 4-byte length, so the damage begins at type + 8,
    // with the unit itself. Every seventh byte from there is inverted, while the container's boxes
    // stay as they were.
    for (int i = stream.indexOf("mdat") + 8; i < stream.size(); i += 7)
        stream[i] = char(~stream[i]);
    QTest::newRow("coded-stream-flipped") << stream << true;
    // The coded data is NAL units behind 4-byte lengths.
    const int firstUnit = file.indexOf("mdat") + 4;
    // Three lengths at the edges: one near the top of what a signed 32-bit number holds, one that
    // reaches a single byte past the end of the file, and zero. The second is the bytes left
    // behind the length field plus 1.
    for (quint32 length : {0x7fffffffu, quint32(file.size() - firstUnit - 4 + 1), 0u}) {
        QByteArray units = file;
        qToBigEndian(length, units.data() + firstUnit);
        QTest::newRow(qPrintable(QStringLiteral("nal-length-%1").arg(length))) << units << true;
    }
    // Both large sizes fit the grid's 16-bit fields, so the claim reaches the reader uncut: 32768
    // a side is over a thousand million pixels and 20000 a side 400 million.
    QTest::newRow("claims-32768-square") << claimingSize(file, 32768, 32768) << true;
    QTest::newRow("claims-above-pixel-limit") << claimingSize(file, 20000, 20000) << true;
    QTest::newRow("claims-zero-size") << claimingSize(file, 0, 0) << true;
}

void tst_heif::refusesDamagedFiles()
{
    // An announced message that does not arrive fails the row as well, so a file refused in
    // silence does not pass. It has to be announced before the reader is made, because the message
    // may come with its first look at the file.
    QFETCH(QByteArray, data);
    QFETCH(bool, heifBrand);
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".heic");
    QVERIFY(tqtest::writeBytes(file, data));
    if (data.size() < 8192)
        addSeed(file);
    // The reason is in the log: not a HEIF file at all, or what was wrong with this one.
    if (heifBrand)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^HEIF picture not read: .*\\.heic .+")));
    else
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^not a HEIF file, whatever its name: ")));
    IQImageFileReader reader(file);
    const QImage image = reader.read();
    QVERIFY(image.isNull());
}

void tst_heif::largePhotoClaimedFromHeader_data()
{
    QTest::addColumn<int>("allocationLimitMb");
    QTest::addColumn<bool>("converts");
    // At 4 bytes a pixel the claimed 12240 x 16320 photo takes 799,027,200 bytes, about 762 MB.
    // The reader's own limit lets that through and the 512 MB of the second row does not.
    QTest::newRow("within-the-reader-guard") << IQImageLimits::readerAllocationLimitMb << true;
    QTest::newRow("past-a-smaller-guard") << 512 << false;
}

void tst_heif::largePhotoClaimedFromHeader()
{
    QFETCH(int, allocationLimitMb);
    QFETCH(bool, converts);
    // A phone's 12240 x 16320 photo, as its header tells it; the one coded tile keeps the file
    // small, and libheif fills the rest of the grid.
    const QString small = heifEnc(QStringLiteral("photo.png"), {QStringLiteral("-q"), QStringLiteral("60")},
                                  QStringLiteral("large-source.heic"));
    QVERIFY(!small.isEmpty());
    const QString file = path(QStringLiteral("large.heic"));
    QVERIFY(tqtest::writeBytes(file, claimingSize(tqtest::readAll(small), 12240, 16320)));
    const QSize claimed(12240, 16320);
    {
        // Only the header is asked here, so no picture memory is needed yet. The estimate for the
        // batch has to count at least one full copy of the pixels, or several such photos would be
        // started at once.
        IQImageFileReader reader(file);
        QCOMPARE(reader.size(), claimed);
        QCOMPARE(reader.imageFormat(), QImage::Format_RGB32);
        QVERIFY(stillBytesInFlight(reader.size(), reader.imageFormat(), IQOutputFormat::Jpg)
                >= qint64(claimed.width()) * claimed.height() * 4);
    }

    // Qt's allocation limit holds for the whole process, so the old one is kept and put back by
    // the guard, also when a check fails in between.
    const int oldLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(allocationLimitMb);
    auto restore = qScopeGuard([oldLimit] { QImageReader::setAllocationLimit(oldLimit); });
    if (!converts)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^HEIF picture not read: .* would take \\d+ MB, "
                                                                             "more than the 512 MB allowed")));
    QTemporaryDir out;
    IQConvertThread thread;
    thread.files = {file};
    thread.setSettings(tqtest::plainSettings());
    IQOutputOptions options;
    options.format = IQOutputFormat::Jpg;
    options.jpegQuality = 50;
    options.outputFolder = out.path();
    thread.setOptions(options);
    // Less than the photo's claim: it converts alone all the same.
    thread.memoryBudget = qint64(256) << 20;
    thread.start();
    // The wait is bounded to four minutes, so a hanging conversion fails the test and does not
    // stop the run.
    QVERIFY(thread.wait(240000));
    // A photo past the limit has to show up among the failed files and leave nothing in the
    // folder; one within it has to give one file of the full claimed size.
    QCOMPARE(thread.failedFiles().isEmpty(), converts);
    const QStringList written = tqtest::entries(out.path());
    QCOMPARE(written.size(), converts ? 1 : 0);
    if (converts)
        QCOMPARE(QImageReader(QDir(out.path()).filePath(written[0])).size(), claimed);
}

void tst_heif::offeredWhereStillsAreOpened()
{
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    QVERIFY(formats.contains("heic"));
    QVERIFY(formats.contains("heif"));
    QVERIFY(QImageReader::supportedMimeTypes().contains("image/heif"));
    const QString filter = importImageFilter(readableImageFormats());
    // The blank behind each pattern makes the match end with the pattern, so a longer suffix that
    // merely begins alike does not count.
    for (const char *pattern : {"*.heic ", "*.heif ", "*.hif "})
        QVERIFY2(filter.contains(QLatin1String(pattern)), pattern);

    const QString encoded = heifEnc(QStringLiteral("photo.png"), {QStringLiteral("-q"), QStringLiteral("60")},
                                    QStringLiteral("offered.heic"));
    QVERIFY(!encoded.isEmpty());
    // One encoded file is copied under each name, so a failure is due to the name and not to the
    // content. The last one checks that capitals are taken too.
    for (const char *suffix : {"heic", "heif", "hif", "HEIC"}) {
        const QString file = path(QStringLiteral("named.%1").arg(QLatin1String(suffix)));
        QVERIFY(QFile::copy(encoded, file));
        QVERIFY2(isSupportedImageFile(file), suffix);
        IQDocumentInfo info(file);
        QCOMPARE(info.type(), IQDocumentInfo::Still);
        QCOMPARE(info.imageSize(), QSize(97, 61));
        // The hint is made from the format that IQDocumentInfo found, the way a still is opened
        // after its type is known. It has to lead to the same reader for all four names.
        IQImageFileReader reader(file, IQDocumentInfo::readerHint(info.format()));
        QVERIFY2(!reader.read().isNull(), suffix);
    }
}

void tst_heif::derivedPicturesRead_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QList<Layout>>("pictures");
    const QSize t(64, 64);
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t), b = w.addCoded(t), c = w.addCoded(t), d = w.addCoded(t);
        w.setPrimary(w.addGrid(2, 2, QSize(128, 128), {a, b, c, d}));
        QTest::newRow("grid-2x2") << w.file() << QList<Layout>{{{128, 128}, {{0, 0}, {64, 0}, {0, 64}, {64, 64}}}};
    }
    {
        // Colour codes and an ICC profile, each in a colr box of its own.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        // The length is passed along because the codes begin with a zero byte, at which a plain
        // string would end.
        w.addProperty(a, colr("nclx", QByteArray("\0\1\0\x0d\0\6\x80", 7)));
        // Two colr boxes on one item are fine as long as they are of different kinds.
        // ambiguousBoxes has the opposite case, the same kind twice, which is refused.
        w.addProperty(a, colr("prof", QColorSpace(QColorSpace::SRgb).iccProfile()));
        QTest::newRow("picture-of-colour-codes-and-a-profile") << w.file() << QList<Layout>{{t, {{0, 0}}}};
    }
    {
        // Colour codes libheif refuses (transfer 255): read without them, and nothing it made is kept.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        w.addProperty(a, colr("nclx", QByteArray("\0\1\0\xff\0\6\x80", 7)));
        QTest::newRow("picture-of-colour-codes-libheif-refuses") << w.file() << QList<Layout>{{t, {{0, 0}}}};
    }
    {
        // As phones write them: the right and bottom tiles reach past the canvas.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        // One coded item is named four times, which is allowed. The tiles cover 128 x 128, so 28
        // columns and 38 rows fall off the 100 x 90 canvas, but each tile still shows some pixels.
        w.setPrimary(w.addGrid(2, 2, QSize(100, 90), {a, a, a, a}));
        QTest::newRow("grid-edge-tiles-cut") << w.file() << QList<Layout>{{{100, 90}, {{0, 0}, {64, 0}, {0, 64}, {64, 64}}}};
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t), b = w.addCoded(t);
        // The second layer ends exactly at the canvas corner, 96 + 64 = 160 and 16 + 64 = 80. This
        // is the last offset that is still inside; one more pixel is refused in the hostile table.
        w.setPrimary(w.addOverlay(QSize(160, 80), {a, b}, {QPoint(0, 0), QPoint(96, 16)}));
        QTest::newRow("overlay-inside-canvas") << w.file() << QList<Layout>{{{160, 80}, {{0, 0}, {96, 16}}}};
    }
    {
        tqtest::HeifWriter w = tileWriter();
        quint32 id = w.addCoded(t);
        // Each round wraps the item before it in a grid of one tile, so the picture stays the same
        // while the nesting grows by one. This stops at the deepest nesting that is read, and the
        // hostile table starts one above it.
        for (int level = 0; level < QHEIFLimits::maxDerivedDepth; ++level)
            id = w.addGrid(1, 1, t, {id});
        w.setPrimary(id);
        QTest::newRow("grids-nested-to-the-depth-allowed") << w.file() << QList<Layout>{{t, {{0, 0}}}};
    }
    {
        // The one independent picture stays a picture; the grid's tiles are not.
        tqtest::HeifWriter w = tileWriter();
        // The first coded item belongs to no grid and is the primary, so it is read first. The
        // other two only serve the grid, and counting them as pictures would give four and not
        // two.
        w.setPrimary(w.addCoded(t));
        const quint32 a = w.addCoded(t), b = w.addCoded(t);
        w.addGrid(2, 1, QSize(128, 64), {a, b});
        QTest::newRow("collection-of-a-picture-and-a-grid")
            << w.file() << QList<Layout>{{t, {{0, 0}}}, {{128, 64}, {{0, 0}, {64, 0}}}};
    }
    {
        // libheif's side limit is the pixel limit's side, and lets that side through.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        // 16384 / 64 gives 256 columns, the most that the grid's one-byte field can hold, as it
        // stores the count less one.
        const int columns = QHEIFLimits::maxSide / 64;
        w.setPrimary(w.addGrid(columns, 1, QSize(QHEIFLimits::maxSide, 64), QList<quint32>(columns, a)));
        Layout wide{{QHEIFLimits::maxSide, 64}, {}};
        for (int k = 0; k < columns; ++k)
            wide.tiles << QPoint(64 * k, 0);
        QTest::newRow("grid-at-the-side-limit") << w.file() << QList<Layout>{wide};
    }
    {
        // A last box of size 0 runs to the end of the file; libheif ends its walk there, after
        // the meta box.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t), b = w.addCoded(t);
        w.setPrimary(w.addGrid(2, 1, QSize(128, 64), {a, b}));
        QByteArray file = w.file();
        const qsizetype mdat = file.lastIndexOf("mdat") - 4;
        QVERIFY(mdat > 0);
        // A zero stands for "to the end of the file" and is allowed in the last box only. The
        // bytes stay where they were, so the item locations still hold.
        qToBigEndian(quint32(0), file.data() + mdat);
        QTest::newRow("grid-before-a-media-box-of-size-0") << file << QList<Layout>{{{128, 64}, {{0, 0}, {64, 0}}}};
    }
}

void tst_heif::derivedPicturesRead()
{
    QFETCH(QByteArray, data);
    QFETCH(QList<Layout>, pictures);
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".heic");
    QVERIFY(tqtest::writeBytes(file, data));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_heif"), QFileInfo(file).fileName(), data);
    IQImageFileReader reader(file);
    QCOMPARE(reader.imageCount(), int(pictures.size()));
    for (const Layout &layout : pictures) {
        // The size is asked again before every read and has to be that of the picture coming next,
        // not that of the first.
        QCOMPARE(reader.size(), layout.canvas);
        const QImage image = reader.read();
        QCOMPARE(image.size(), layout.canvas);
        // The expected picture is put together from the tile as this same reader reads it alone.
        // An error in the decoding would be on both sides, so this test is about where the tiles
        // land; other tests look at the decoding.
        const double db = psnr(image, composed(m_tile, layout));
        QVERIFY2(db >= 40.0, qPrintable(QString::number(db)));
    }
    QVERIFY(reader.read().isNull());
}

void tst_heif::derivedShapesReadLikeLibheif_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    using W = tqtest::HeifWriter;
    {
        // One tile of overshoot to the right, most of one below.
        W w = tileWriter();
        const quint32 a = w.addCoded(QSize(512, 512));
        // Four tiles said to be 512 wide make 2048 columns for a canvas of 1920, so the last tile
        // shows 384 of its columns, and all of them show 200 of their rows.
        w.setPrimary(w.addGrid(4, 1, QSize(1920, 200), {a, a, a, a}));
        QTest::newRow("grid-4x1-of-512-tiles-over-1920x200") << w.file() << QSize(1920, 200);
    }
    {
        // Tiles cropped as cameras crop them, placed by their cropped size.
        W w = tileWriter();
        const quint32 a = w.addCoded(QSize(64, 64));
        // The crop takes 8 pixels off every side of the tile. Two cropped tiles fill 2 x 48 = 96
        // exactly; placed by their coded 64, the second would begin 16 pixels too far on.
        w.addProperty(a, W::clap(QSize(48, 48)));
        w.setPrimary(w.addGrid(2, 2, QSize(96, 96), {a, a, a, a}));
        QTest::newRow("grid-of-cropped-tiles") << w.file() << QSize(96, 96);
    }
    {
        W w = tileWriter();
        const quint32 a = w.addCoded(QSize(64, 64));
        w.addProperty(a, W::clap(QSize(40, 40)));
        // The second layer ends at 40 + 40 = 80 and 24 + 40 = 64, the canvas corner. Measured by
        // its uncropped size it would reach past the canvas and be refused, so the check has to
        // use the cropped one.
        w.setPrimary(w.addOverlay(QSize(80, 64), {a, a}, {QPoint(0, 0), QPoint(40, 24)}));
        QTest::newRow("overlay-of-cropped-layers") << w.file() << QSize(80, 64);
    }
    {
        W w = tileWriter();
        const quint32 a = w.addCoded(QSize(64, 64));
        // The order of the two properties counts: the crop to 64 x 32 comes first and the quarter
        // turn then makes it 32 x 64, which fills the canvas. The other way round the crop would
        // cut the turned picture.
        w.addProperty(a, W::clap(QSize(64, 32)));
        w.addProperty(a, W::irot(1));
        w.setPrimary(w.addOverlay(QSize(32, 64), {a}, {QPoint(0, 0)}));
        QTest::newRow("overlay-of-a-cropped-turned-layer") << w.file() << QSize(32, 64);
    }
}

void tst_heif::derivedShapesReadLikeLibheif()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".heic");
    QVERIFY(tqtest::writeBytes(file, data));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_heif"), QFileInfo(file).fileName(), data);
    // heif-convert writes the coded item too, which the file does not hide; the derived one is last.
    const QList<QImage> peer = peerPictures(file, 2);
    QCOMPARE(peer.size(), 2);
    QCOMPARE(peer[1].size(), size);
    IQImageFileReader reader(file);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    const double db = psnr(image, peer[1]);
    QVERIFY2(db >= 40.0, qPrintable(QString::number(db)));
}

void tst_heif::hostileDerivedPicturesRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    // The reasons are pieces of a regular expression that the test puts behind a common start, so
    // brackets meant as such have to be escaped.
    QTest::addColumn<QString>("reason");
    const QSize t(64, 64);
    {
        // libheif reads past a buffer of its own for this one.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t), b = w.addCoded(t);
        // Each layer still touches the canvas by a single pixel, as -63 + 64 = 1 and 63 is the
        // last column and row. A check that only asks whether a layer overlaps the canvas would
        // pass both. The negative offsets are written as 32-bit two's complement.
        w.setPrimary(w.addOverlay(t, {a, b}, {QPoint(-63, -63), QPoint(63, 63)}));
        QTest::newRow("overlay-layers-outside-canvas")
            << w.file() << "layer 0 \\(64 x 64 at -63, -63\\) is not inside its 64 x 64 canvas";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        w.setPrimary(w.addOverlay(t, {a}, {QPoint(1, 0)}));
        QTest::newRow("overlay-layer-a-pixel-out") << w.file() << "layer 0 .* is not inside";
    }
    {
        // libheif ends the process on an assertion for these two.
        tqtest::HeifWriter w = tileWriter();
        // The item of the odd type is added first and so is item 1, the number the reason names.
        // It has a size but no decoder configuration.
        const quint32 a = w.addOther("hvc2", t), b = w.addCoded(t);
        w.setPrimary(w.addOverlay(t, {a, b}, {QPoint(0, 0), QPoint(0, 0)}));
        QTest::newRow("layer-of-an-unknown-type") << w.file() << "is made from item 1, which is no picture";
        // libheif reads the reference whatever size its header gives.
        for (quint32 size : {10u, 64u, 0u}) {
            // The box really takes 16 bytes: 8 of header, 2 for the item, 2 for the count and 2
            // for each of the two inputs. The sizes tried are too small, too large and zero, and
            // the layer behind the reference has to be found in all three cases.
            QByteArray lying = w.file();
            const qsizetype at = lying.indexOf("dimg") - 4;
            QVERIFY(at > 0);
            qToBigEndian(size, lying.data() + at);
            QTest::newRow(qPrintable(QStringLiteral("layer-of-an-unknown-type-reference-size-%1").arg(size)))
                << lying << "is made from item 1, which is no picture";
        }
        // Of two meta boxes libheif takes the last, else the one before when it cannot read the
        // last: a file of two is refused.
        tqtest::HeifWriter plain = tileWriter();
        plain.addCoded(t);
        const QByteArray hostile = w.file();
        // The meta box is cut out whole, by the size in its header, and put behind a complete
        // plain file. The result is two readable meta boxes with the hostile one last.
        const qsizetype meta = hostile.indexOf("meta") - 4;
        QVERIFY(meta > 0);
        const QByteArray hostileMeta = hostile.mid(meta, qFromBigEndian<quint32>(hostile.constData() + meta));
        QTest::newRow("layer-of-an-unknown-type-in-a-second-meta-box")
            << plain.file() + hostileMeta << "the file holds 2 meta boxes";
        // libheif stops reading property associations at the box's end, whatever their count.
        QByteArray overcounted = hostileMeta;
        const qsizetype ipma = overcounted.indexOf("ipma");
        QVERIFY(ipma > 0);
        // The count lies 8 bytes behind the type's start, after 4 bytes of type and 4 of version
        // and flags. It is raised by 128 entries that the box does not hold.
        qToBigEndian(qFromBigEndian<quint32>(overcounted.constData() + ipma + 8) + 0x80, overcounted.data() + ipma + 8);
        QTest::newRow("second-meta-box-counting-more-associations-than-it-holds")
            << plain.file() + overcounted << "the file holds 2 meta boxes";
        // A last meta box libheif cannot read leaves it with the one before.
        const QByteArray plainFile = plain.file();
        const qsizetype plainMeta = plainFile.indexOf("meta") - 4;
        const QByteArray plainMetaBox = plainFile.mid(plainMeta, qFromBigEndian<quint32>(plainFile.constData() + plainMeta));
        const qsizetype iinf = plainMetaBox.indexOf("iinf") - 4;
        QVERIFY(iinf > 0);
        // Too large for the box, or 0, which libheif reads nowhere as "to the end".
        for (const auto &[size, tag] : {std::pair{quint32(0x7fffffff), "that-cannot-be-read"},
                                        std::pair{quint32(0), "holding-a-box-of-size-0"}}) {
            QByteArray unreadable = plainMetaBox;
            qToBigEndian(size, unreadable.data() + iinf);
            // Now the hostile file comes first and the damaged plain box last. The row refuses the
            // pair for being two, so it does not matter which of them libheif would end up using.
            QTest::newRow(qPrintable(QStringLiteral("layer-of-an-unknown-type-before-a-meta-box-") + tag))
                << hostile + unreadable << "the file holds 2 meta boxes";
        }
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        w.setPrimary(w.addOverlay(t, {a, 99}, {QPoint(0, 0), QPoint(0, 0)}));
        QTest::newRow("layer-not-in-the-file") << w.file() << "is made from item 99, which is no picture";
    }
    {
        // A 3 KB file whose handle says 64 x 64 while libheif would make the grid's own canvas.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        // The last argument sets the stored size, so the item's ispe says 64 x 64 while the grid's
        // own record says 32000 x 32000. Memory planned by the first would be far too little for
        // the second, so the two must agree.
        w.setPrimary(w.addGrid(1, 1, QSize(32000, 32000), {a}, t));
        QTest::newRow("grid-box-larger-than-stored-size") << w.file() << "says 32000 x 32000 in its grid box but 64 x 64";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        w.setPrimary(w.addOverlay(QSize(32000, 32000), {a}, {QPoint(0, 0)}, t));
        QTest::newRow("overlay-box-larger-than-stored-size") << w.file() << "says 32000 x 32000 in its overlay box but 64 x 64";
    }
    // The first depth past the limit shows where the limit lies, and 1000 shows that the walk
    // stops there and does not follow the chain to its end.
    for (int depth : {QHEIFLimits::maxDerivedDepth + 1, 1000}) {
        tqtest::HeifWriter w = tileWriter();
        quint32 id = w.addCoded(t);
        for (int level = 0; level < depth; ++level)
            id = w.addGrid(1, 1, t, {id});
        w.setPrimary(id);
        QTest::newRow(qPrintable(QStringLiteral("grids-nested-%1-deep").arg(depth)))
            << w.file() << QStringLiteral("nested more than %1 derived pictures deep").arg(QHEIFLimits::maxDerivedDepth);
    }
    {
        tqtest::HeifWriter w = tileWriter();
        // nextId() is the ID that the grid itself is about to get, here 1, as no item was added
        // before. The argument is worked out before addGrid appends the item.
        w.setPrimary(w.addGrid(1, 1, t, {w.nextId()}));
        QTest::newRow("grid-made-from-itself") << w.file() << "is made from itself";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(QSize(1, 1));
        // 241 x 17 = 4097, one more than allowed, with both factors small enough for the grid's
        // one-byte fields. The tiles are said to be 1 x 1 so that they fit the canvas exactly and
        // the count is the one thing left to refuse.
        w.setPrimary(w.addGrid(241, 17, QSize(241, 17), QList<quint32>(241 * 17, a)));
        QTest::newRow("grid-of-too-many-tiles") << w.file() << "refers to 4097 pictures, more than 4096";
    }
    {
        // Each level names few, the levels together many.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(QSize(2, 2));
        // The inner grid names 1024 tiles and the outer one names it six times, each below the
        // limit of 4096, but together they decode 6144. The count has to run along the whole tree,
        // a repeated item counting each time.
        const quint32 inner = w.addGrid(32, 32, t, QList<quint32>(32 * 32, a));
        w.setPrimary(w.addGrid(3, 2, QSize(192, 128), QList<quint32>(6, inner)));
        QTest::newRow("tile-named-again-at-every-level") << w.file() << "made of more than 4096 coded pictures";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        // Two rows of 64 on a canvas 64 high leave the second row wholly outside. That differs
        // from the grids whose edge tiles are cut, where every row and column still shows
        // something.
        w.setPrimary(w.addGrid(1, 2, t, {a, a}));
        QTest::newRow("grid-tiles-a-row-past-the-canvas") << w.file() << "1 x 2 tiles of 64 x 64 do not fit its 64 x 64 canvas";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        w.setPrimary(w.addGrid(2, 1, QSize(128, 64), {a}));
        QTest::newRow("grid-names-fewer-tiles-than-it-has") << w.file() << "has 2 x 1 tiles but names 1";
    }
    ambiguousBoxes();
    codedSizes();
}

// Coded pictures larger than the file says, refused from their sequence parameters before
// anything decodes.
void tst_heif::codedSizes()
{
    const QSize t(64, 64);
    {
        tqtest::HeifWriter w = tileWriter();
        // Only the sequence parameters in the configuration are changed; the coded bytes are still
        // those of a 64 x 64 picture. That is enough, because the refusal comes before they are
        // decoded.
        QVERIFY(w.setCodedSize(QSize(QHEIFLimits::maxSide, QHEIFLimits::maxSide)));
        w.addCoded(t);
        QTest::newRow("picture-coded-16384-square-said-64") << w.file() << "item 1 codes a 16384 x 16384 picture but says 64 x 64";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        QVERIFY(w.setCodedSize(QSize(8192, 8192)));
        const quint32 a = w.addCoded(t);
        // The grid looks modest, 16 x 64 = 1024 a side, but decoding its tile at 8192 x 8192 for
        // each of 256 references would mean over 17 thousand million pixels.
        w.setPrimary(w.addGrid(16, 16, QSize(1024, 1024), QList<quint32>(256, a)));
        QTest::newRow("grid-of-256-references-to-a-tile-coded-8192-square-said-64")
            << w.file() << "item 1 codes a 8192 x 8192 picture but says 64 x 64";
    }
    {
        // Each layer as large as it says, five of them over one canvas.
        tqtest::HeifWriter w = tileWriter();
        const QSize layer(8192, 8192);
        QVERIFY(w.setCodedSize(layer));
        const quint32 a = w.addCoded(layer);
        // Each layer agrees with its item and fits the canvas, so no single check stops it. It is
        // the sum that is refused: five times 8192 x 8192 makes 335,544,320 coded pixels.
        w.setPrimary(w.addOverlay(layer, QList<quint32>(5, a), QList<QPoint>(5, QPoint(0, 0))));
        QTest::newRow("overlay-of-five-full-canvas-layers")
            << w.file() << QStringLiteral("is decoded from more than %1 coded pixels").arg(QHEIFLimits::maxCodedPixels);
    }
    {
        // libde265 decodes the layer at its coded 64 x 64, four pixels past the canvas.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(QSize(60, 60));
        // By the size it says, the layer ends at 4 + 60 = 64 and would just fit. By its coded size
        // it ends at 68. The reason names 64 x 64, so the check uses what will really be decoded.
        w.setPrimary(w.addOverlay(t, {a}, {QPoint(4, 4)}));
        QTest::newRow("overlay-layer-coded-larger-than-it-says")
            << w.file() << "layer 0 \\(64 x 64 at 4, 4\\) is not inside its 64 x 64 canvas";
        tqtest::HeifWriter cropped = tileWriter();
        const quint32 b = cropped.addCoded(t);
        QByteArray half = tqtest::HeifWriter::clap(QSize(63, 63));
        // The box has 8 bytes of header and then pairs of numerator and denominator, so byte 12 is
        // the denominator of the width. 63/2 is 31.5 columns, which no layer can be placed by.
        qToBigEndian(quint32(2), half.data() + 12); // a width of 63/2
        cropped.addProperty(b, half);
        cropped.setPrimary(cropped.addOverlay(t, {b}, {QPoint(0, 0)}));
        QTest::newRow("overlay-layer-cropped-to-a-fraction") << cropped.file() << "item 1 has a crop of no whole size";
    }
    {
        // libde265 would take the SPS in the data after the configuration's.
        tqtest::HeifWriter w = tileWriter();
        tqtest::HeifWriter large = tileWriter();
        QVERIFY(large.setCodedSize(QSize(QHEIFLimits::maxSide, QHEIFLimits::maxSide)));
        // The unit comes from a second writer whose configuration was resized, while the
        // configuration of this one keeps the true size. A check of the configuration alone would
        // therefore find nothing wrong.
        w.prependToCoded(large.spsUnit());
        w.addCoded(t);
        QTest::newRow("picture-data-carrying-its-own-sps") << w.file() << "item 1 carries parameter sets in its data";
    }
    {
        // libheif would report 10 bits where libde265 decodes 8.
        tqtest::HeifWriter w = tileWriter();
        w.setConfigField(17, char(0xfa)); // bitDepthLumaMinus8 2
        w.addCoded(t);
        QTest::newRow("picture-of-other-bit-depths-in-its-configuration")
            << w.file() << "item 1 says other bit depths in its decoder configuration than in its sequence parameters";
    }
    {
        // Each unit of the data is read before decoding, empty ones a length each: sixteen items
        // that share their data share the bound.
        tqtest::HeifWriter w = tileWriter();
        // An empty unit is a length of zero, 4 zero bytes. Each item holds a sixteenth of the
        // limit and one more, so a single item is well below it, and the sixteen together are
        // above.
        w.prependToCoded(QByteArray(4 * int(QHEIFLimits::maxCodedUnits / 16 + 1), '\0'));
        for (int k = 0; k < 16; ++k)
            w.addCoded(t);
        QTest::newRow("pictures-of-too-many-units")
            << w.file() << QStringLiteral("the file's coded items hold more than %1 units").arg(QHEIFLimits::maxCodedUnits);
    }
}

// Pictures libheif reads otherwise than a walk that keeps the last box or entry of a kind, or
// passes over what it cannot read: the overlay that reads past libheif's canvas, a layer libheif
// asserts on, a 16384 x 16384 canvas said to be 64 x 64.
void tst_heif::ambiguousBoxes()
{
    // The base files are made by the two lambdas below, and each row adds one more box or entry
    // that another reader could prefer. What is expected is a refusal for the doubt itself and not
    // a guess at which of the two counts.
    const QSize t(64, 64);
    const QSize huge(QHEIFLimits::maxSide, QHEIFLimits::maxSide);
    auto overlay = [this, t](QPoint first, QPoint second) {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t), b = w.addCoded(t);
        w.setPrimary(w.addOverlay(t, {a, b}, {first, second}));
        return w;
    };
    // The canvas goes into the grid's record while the stored size stays 64 x 64. The same lambda
    // so makes a sound file when given 64 x 64 and a hostile one when given the huge canvas.
    auto grid = [this, t](QSize canvas) {
        tqtest::HeifWriter w = tileWriter();
        w.setPrimary(w.addGrid(1, 1, canvas, {w.addCoded(t)}, t));
        return w;
    };
    const QList<std::pair<const char *, tqtest::HeifWriter>> hostile{
        {"overlay", overlay(QPoint(-63, -63), QPoint(63, 63))}, {"grid", grid(huge)}};
    // The two lists run in step, the overlay at 0 and the grid at 1, so that sound[k] has the same
    // items in the same order as hostile[k]. The rows below rely on that when they swap one box
    // for the other.
    const QList<tqtest::HeifWriter> sound{overlay(QPoint(0, 0), QPoint(0, 0)), grid(t)};
    for (int k = 0; k < hostile.size(); ++k) {
        const QString kind = QLatin1String(hostile[k].first);
        tqtest::HeifWriter idat = hostile[k].second;
        idat.appendToMeta(sound[k].metaChild("idat"));
        QTest::newRow(qPrintable(kind + "-behind-a-second-idat")) << idat.file() << "its meta box holds more than one idat box";
        // The second iloc box names the sound box, after the hostile one in the idat box.
        tqtest::HeifWriter iloc = hostile[k].second;
        const QByteArray soundBox = sound[k].metaChild("idat").mid(8);
        iloc.appendToIdat(soundBox);
        QByteArray second = iloc.metaChild("iloc");
        // The iloc box has 16 bytes before its entries, and an entry with one extent takes 16 as
        // well: four 2-byte fields, then a 4-byte offset and a 4-byte length. The derived item's
        // entry is at 48 for the overlay with its two coded items and at 32 for the grid with one.
        const int derived = 16 + 16 * (k == 0 ? 2 : 1); // after the coded items' entries
        // The offset field is 8 bytes into the entry. The sound record was added behind the
        // hostile one, and both have the same layout and length, so the length of one is also the
        // offset of the other; the entry's length field can stay.
        qToBigEndian(quint32(soundBox.size()), second.data() + derived + 8);
        iloc.appendToMeta(second);
        QTest::newRow(qPrintable(kind + "-behind-a-second-iloc")) << iloc.file() << "its meta box holds more than one iloc box";
        // A second iinf box that makes the derived picture an item of another type.
        tqtest::HeifWriter iinf = hostile[k].second;
        iinf.appendToMeta(iinf.metaChild("iinf").replace(k == 0 ? "iovl" : "grid", "mime"));
        QTest::newRow(qPrintable(kind + "-behind-a-second-iinf")) << iinf.file() << "its meta box holds more than one iinf box";
        tqtest::HeifWriter indexed = hostile[k].second;
        // The header now announces 4-byte extent indices, which the writer does not put into the
        // entries. A reader that honours the field and one that skips it would take offset and
        // length from different places.
        indexed.setIlocSizes(4, 4, 4);
        QTest::newRow(qPrintable(kind + "-behind-extent-indices-in-iloc-version-1"))
            << indexed.file() << "its iloc box of version 1 gives extent indices";
    }
    {
        // Stored as 64 x 64 in the first entries libheif reads, as the grid's canvas in the second.
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        const quint32 g = w.addGrid(1, 1, huge, {a}, t);
        w.setPrimary(g);
        // The second entries give both items the huge size. The coded item's entry comes first,
        // which is why the reason names item 1 and not the grid.
        w.addEntry(a, {tqtest::HeifWriter::ispe(huge)});
        w.addEntry(g, {tqtest::HeifWriter::ispe(huge)});
        QTest::newRow("grid-behind-a-second-association-entry") << w.file() << "item 1 has more than one ipma entry";
    }
    // libheif asserts on a layer of a type it does not read as a picture.
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addOther("hvc2", t), b = w.addCoded(t);
        w.setPrimary(w.addOverlay(t, {a, b}, {QPoint(0, 0), QPoint(0, 0)}));
        // Copies of the writer are independent, so every variant starts from the same overlay and
        // differs from it in one point.
        tqtest::HeifWriter twice = w;
        twice.addInfoEntry(a, "hvc1");
        QTest::newRow("layer-listed-twice-in-iinf") << twice.file() << "item 1 is listed twice in its iinf box";
        tqtest::HeifWriter offsets = w;
        // 15 is no size a field can have, and the writer leaves such a field out. The entries are
        // then shorter than the header says, so the sizes have to be refused before any entry is
        // read.
        offsets.setIlocSizes(15, 4, 0);
        QTest::newRow("layer-behind-an-iloc-offset-size-of-15")
            << offsets.file() << "its iloc box has fields of 15, 4, 0 and 0 bytes, not 0, 4 or 8";
        // libheif cannot read the last meta box and takes the first.
        tqtest::HeifWriter plain = tileWriter();
        plain.addCoded(t);
        plain.setNamesTerminated(false);
        QTest::newRow("layer-before-a-meta-box-with-an-unterminated-name")
            << w.file() + plain.metaBox() << "the file holds 2 meta boxes";
    }
    {
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t), b = w.addCoded(t);
        w.setPrimary(w.addGrid(2, 1, QSize(128, 64), {a, b}));
        const QByteArray file = w.file();
        // All four are boxes that must occur once in their parent. The ipco box is a child of iprp
        // and not of meta, so its reason names another parent.
        for (const char *type : {"iref", "iprp", "pitm", "ipco"}) {
            const QString what = QLatin1String(type) == "ipco" ? QStringLiteral("its iprp box holds more than one ipco box")
                                                               : QStringLiteral("its meta box holds more than one %1 box").arg(QLatin1String(type));
            QTest::newRow(qPrintable(QStringLiteral("grid-behind-a-second-%1").arg(QLatin1String(type))))
                << withBoxTwice(file, type) << what;
        }
        // The second coded item's location given as the first's again.
        QByteArray located = file;
        const qsizetype iloc = located.indexOf("iloc") - 4;
        // The first entry starts 16 bytes into the box and the second 16 bytes later, with the
        // item ID as its first field. Writing the first item's ID there lists item 1 twice and
        // leaves the second without a location.
        qToBigEndian(quint16(a), located.data() + iloc + 16 + 16);
        QTest::newRow("grid-of-an-item-located-twice") << located << "item 1 is listed twice in its iloc box";
        QByteArray counted = file;
        const qsizetype iinf = counted.indexOf("iinf") - 4;
        // The count lies at byte 12, behind the header and the version and flags. The box holds
        // three entries, two tiles and the grid, and now claims four.
        qToBigEndian(quint16(4), counted.data() + iinf + 12);
        QTest::newRow("grid-of-more-items-counted-than-listed") << counted << "its iinf box counts 4 items but holds 3";
    }
    {
        // An ICC profile beside colour codes is no second property of a kind; a second hvcC is.
        tqtest::HeifWriter codes = tileWriter();
        const quint32 c = codes.addCoded(t);
        const QByteArray nclx = colr("nclx", QByteArray("\0\1\0\x0d\0\6\x80", 7));
        codes.addProperty(c, nclx);
        codes.addProperty(c, nclx);
        QTest::newRow("picture-of-two-colour-codes") << codes.file() << "item 1 has two colr properties";
        tqtest::HeifWriter w = tileWriter();
        const quint32 a = w.addCoded(t);
        // The item has the shared configuration as its first property, so adding the same box
        // again gives it two. They are refused even though both say the same.
        w.addProperty(a, w.config());
        QTest::newRow("picture-of-two-decoder-configurations") << w.file() << "item 1 has two hvcC properties";
        tqtest::HeifWriter turned = tileWriter();
        const quint32 b = turned.addCoded(t);
        turned.addProperty(b, tqtest::HeifWriter::irot(1));
        turned.addProperty(b, tqtest::HeifWriter::irot(2));
        QTest::newRow("picture-turned-twice") << turned.file() << "item 1 has two irot properties";
    }
}

void tst_heif::hostileDerivedPicturesRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + ".heic");
    QVERIFY(tqtest::writeBytes(file, data));
    tqtest::saveFuzzSeed(QStringLiteral("fuzz_heif"), QFileInfo(file).fileName(), data);
    // Refused with our reason, from the boxes alone, before libheif is given the file.
    const QString ours = QStringLiteral("^HEIF picture not read: .*\\.heic (item \\d+ \\((grid|iovl)\\)(:| ))?.*");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(ours + reason));
    IQImageFileReader reader(file);
    // Asking for the size has to be refused already, since callers plan their memory by it. One
    // message is announced for both calls, so the reason is logged once and not again by the read.
    QVERIFY(!reader.size().isValid());
    QVERIFY(reader.read().isNull());
}

void tst_heif::morePicturesThanReadRefused()
{
    // One more than is read; as many as that is no case here, as libheif takes seconds to parse
    // them.
    const int count = QHEIFLimits::maxImages + 1;
    tqtest::HeifWriter w = tileWriter();
    // None of these items is an input of another, so each is a picture of its own. They share one
    // set of coded bytes, which keeps the file small whatever the count.
    for (int k = 0; k < count; ++k)
        w.addCoded(QSize(64, 64));
    const QString file = path(QStringLiteral("too-many-pictures.heic"));
    QVERIFY(tqtest::writeBytes(file, w.file()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^HEIF picture not read: .* the file holds %1 pictures, "
                                                                         "more than the %2 read from one file")
                                                              .arg(count)
                                                              .arg(QHEIFLimits::maxImages)));
    IQImageFileReader reader(file);
    // A file over the limit reports no pictures at all, and not the number that would have been
    // allowed.
    QCOMPARE(reader.imageCount(), 0);
    QVERIFY(reader.read().isNull());
}

void tst_heif::premultipliedColourClampedToAlpha_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("8bit") << 8 << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("10bit") << 10 << QImage::Format_RGBA64_Premultiplied;
}

void tst_heif::premultipliedColourClampedToAlpha()
{
    QFETCH(int, bits);
    // The source is filled with straight samples and then marked as premultiplied. The white at
    // alpha 96 has colour 255 above its alpha, which no premultiplied pixel may have.
    QFETCH(QImage::Format, format);
    // Opaque colour on the left; on the right white above an alpha of 96, as a soft edge whose
    // colour was not multiplied by it.
    QImage source(64, 64, bits > 8 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    source.fill(QColor(200, 100, 50));
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            source.setPixelColor(x, y, QColor(255, 255, 255, 96));
    const QString file = path(QString::fromLatin1(QTest::currentDataTag()) + "-premultiplied.heic");
    QVERIFY(encodePremultiplied(source, bits, file));
    addSeed(file);

    IQImageFileReader reader(file);
    QCOMPARE(reader.imageFormat(), format);
    const QImage image = reader.read();
    QCOMPARE(image.format(), format);
    int clamped = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Both formats are compared as 16-bit samples. Widening 8 bits multiplies colour and
            // alpha alike by 257, so the relation between them stays as it is in the picture.
            const QRgba64 c = bits > 8 ? reinterpret_cast<const QRgba64 *>(image.constScanLine(y))[x]
                                       : QRgba64::fromArgb32(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x]);
            // In a premultiplied picture no colour may exceed its alpha, since blending adds it
            // without a further check and would overflow. This has to hold for every pixel,
            // including those along the edge that the lossy coding has smeared.
            QVERIFY2(c.red() <= c.alpha() && c.green() <= c.alpha() && c.blue() <= c.alpha(),
                     qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
            // The columns from 32 to 39 are left out, because the lossy coding mixes the two
            // halves near their border.
            if (x >= 40 && c.red() == c.alpha() && c.blue() == c.alpha())
                ++clamped;
        }
    }
    // The soft edge went to its alpha; the opaque colour kept its own.
    QVERIFY2(clamped > 24 * 60, qPrintable(QString::number(clamped)));
    // The sample lies well inside the opaque half, where the clamping must change nothing. Its
    // alpha is full, so the colour is the one that was stored, give or take 6 levels for the lossy
    // coding.
    const QColor opaque = image.pixelColor(8, 32);
    QVERIFY(qAbs(opaque.red() - 200) <= 6 && qAbs(opaque.green() - 100) <= 6 && qAbs(opaque.blue() - 50) <= 6);
}

void tst_heif::batchWritesEveryFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("jpg") << int(IQOutputFormat::Jpg) << QStringList{"one.jpg", "two_1.jpg", "two_2.jpg"};
    QTest::newRow("png") << int(IQOutputFormat::Png) << QStringList{"one.png", "two_1.png", "two_2.png"};
    QTest::newRow("bmp") << int(IQOutputFormat::Bmp) << QStringList{"one.bmp", "two_1.bmp", "two_2.bmp"};
    QTest::newRow("tif") << int(IQOutputFormat::Tif) << QStringList{"one.tif", "two_1.tif", "two_2.tif"};
    // GIF and AVIF keep the two pictures as frames of one file, the other formats need a numbered
    // file for each. The names also have to be in the order in which the folder is listed.
    QTest::newRow("gif") << int(IQOutputFormat::Gif) << QStringList{"one.gif", "two.gif"};
    QTest::newRow("avif") << int(IQOutputFormat::Avif) << QStringList{"one.avif", "two.avifs"};
}

void tst_heif::batchWritesEveryFormat()
{
    QFETCH(int, format);
    QFETCH(QStringList, expected);
    QTemporaryDir in;
    QTemporaryDir out;
    const QString one = heifEnc(QStringLiteral("photo.png"), {QStringLiteral("-q"), QStringLiteral("80")},
                                QStringLiteral("batch-one.heic"));
    // As second.png is an argument and photo.png the source, second.png is the first picture of
    // the file. The peer's list has that order too, so the comparison below needs no table of its
    // own.
    const QString two = heifEnc(QStringLiteral("photo.png"), {QStringLiteral("-q"), QStringLiteral("80"), path("second.png")},
                                QStringLiteral("batch-two.heic"));
    QVERIFY(!one.isEmpty() && !two.isEmpty());
    // The files are copied to a folder of their own under short names, because the names of the
    // outputs are made from those of the inputs.
    QVERIFY(QFile::copy(one, in.filePath(QStringLiteral("one.heic"))));
    QVERIFY(QFile::copy(two, in.filePath(QStringLiteral("two.heic"))));
    const QList<QImage> peer = peerPictures(two, 2);
    QCOMPARE(peer.size(), 2);

    IQConvertThread thread;
    thread.files = {in.filePath(QStringLiteral("one.heic")), in.filePath(QStringLiteral("two.heic"))};
    thread.setSettings(tqtest::plainSettings());
    // The default qualities.
    IQOutputOptions options;
    options.format = format;
    options.outputFolder = out.path();
    thread.setOptions(options);
    thread.start();
    QVERIFY(thread.wait(120000));
    QCOMPARE(thread.failedFiles(), QStringList());
    QCOMPARE(tqtest::entries(out.path()), expected);

    // The two-picture file's pictures, in order, whatever the output holds them in.
    QList<QImage> pictures;
    if (expected.size() == 3) {
        pictures << QImage(out.filePath(expected[1])) << QImage(out.filePath(expected[2]));
    } else {
        // The frames are read until there are no more, but not beyond a third. That is enough to
        // fail the count of two below, and it bounds the loop for a file that gives frames without
        // end.
        QImageReader reader(out.filePath(expected[1]));
        for (QImage frame = reader.read(); !frame.isNull() && pictures.size() < 3; frame = reader.read())
            pictures << frame;
    }
    QCOMPARE(pictures.size(), 2);
    // GIF's palette costs the most.
    const double floor = format == IQOutputFormat::Gif ? 20.0 : 30.0;
    for (int k = 0; k < 2; ++k)
        QVERIFY2(psnr(pictures[k], peer[k]) >= floor, qPrintable(QString::number(psnr(pictures[k], peer[k]))));
}

// The test runs without a window system: painting on a QImage and reading files need no more than
// a core application. As the class with its Q_OBJECT is defined in this source file, the code moc
// makes for it has to be included below.
QTEST_GUILESS_MAIN(tst_heif)
#include "tst_heif.moc"
