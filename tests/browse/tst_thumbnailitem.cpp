// Thumbnail items: decoded sizes and orientation, unreadable files, names that follow the path.
#include "browse/IQThumbnailItem.h"
#include "tests/browse/TestFormatPlugin.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/WideGamut.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QtEndian>
#include <QtPlugin>

// An image format whose handler cannot tell the size before decoding, as some plugins do:
// "SZLS", width and height (16-bit big-endian), then nothing; the picture is its left half red,
// right half blue.
class SizelessHandler : public TestFormatHandler<SizelessHandler>
{
public:
    // Both are static, so they can be read from the type without creating a handler.
    static constexpr const char *name = "sizeless";
    static constexpr const char *magic = "SZLS";
    // The size becomes known only here, together with the picture. A short or foreign header
    // returns false and leaves *image untouched.
    bool read(QImage *image) override
    {
        const QByteArray head = device()->read(8);
        if (head.size() != 8 || !head.startsWith("SZLS"))
            return false;
        // The two sizes follow the four magic bytes. Reading them as big-endian gives the same
        // result on any host: 00 C8 is 200.
        const int w = qFromBigEndian<quint16>(head.constData() + 4);
        const int h = qFromBigEndian<quint16>(head.constData() + 6);
        // A zero side would make a null QImage, on which a painter cannot begin.
        if (w == 0 || h == 0)
            return false;
        QImage out(w, h, QImage::Format_RGB32);
        out.fill(Qt::blue);
        // The painter is a temporary, so it has let go of the image before the image is handed
        // out.
        QPainter(&out).fillRect(0, 0, w / 2, h, Qt::red);
        *image = out;
        return true;
    }
};

class SizelessPlugin : public TestFormatPlugin<SizelessHandler>
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "sizeless.json")
};

// Links the plugin in statically, so that QImageReader can find the format without a plugin file.
// The macro declares a function and therefore has to stand at global scope, outside the unnamed
// namespace.
Q_IMPORT_PLUGIN(SizelessPlugin)

namespace {

// Left half red, right half blue, so a turn shows where the left edge went.
QImage halves(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QPainter(&img).fillRect(0, 0, w / 2, h, Qt::red);
    return img;
}

// A JPEG with an Exif block that holds only the orientation tag.
QByteArray jpegWithOrientation(const QImage &image, quint16 orientation)
{
    QByteArray jpeg;
    {
        // The buffer writes straight into the byte array; the inner scope closes it before the
        // bytes are cut apart below.
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 95);
    }
    // The TIFF header: "II" for little-endian, the number 42 and the offset 8, where the first
    // directory begins. The explicit length is needed because the literal contains zero bytes.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    auto le16 = [&tiff](quint16 v) { tiff.append(char(v & 0xff)).append(char(v >> 8)); };
    auto le32 = [&](quint32 v) { le16(quint16(v & 0xffff)); le16(quint16(v >> 16)); };
    le16(1);                    // one entry
    le16(0x0112);               // Orientation
    le16(3);                    // SHORT
    le32(1);
    // A SHORT fills the first half of the four-byte value field; the next two bytes are padding.
    le16(orientation);
    le16(0);
    le32(0);                    // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xff\xe1", 2);
    // JPEG lengths are big-endian, unlike the TIFF data inside, and count their own two bytes but
    // not the marker. Here that is 6 + 26 + 2 = 34.
    const quint16 len = quint16(payload.size() + 2);
    app1.append(char(len >> 8)).append(char(len & 0xff)).append(payload);
    // The block goes right behind the two-byte start marker, ahead of the segments the encoder
    // wrote.
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QByteArray sizeless(quint16 w, quint16 h)
{
    // The counterpart of SizelessHandler::read(): a width of 200 is written as 00 C8.
    QByteArray out("SZLS");
    out.append(char(w >> 8)).append(char(w & 0xff)).append(char(h >> 8)).append(char(h & 0xff));
    return out;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // An empty array counts as success, since 0 bytes written equals its size. The "empty" row
    // relies on this to get a file of length zero.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The wide margins allow for JPEG loss and for scaling, which keep neither red nor blue exact.
bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool isBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }

} // namespace

class TestThumbnailItem : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    // Runs once before the other tests. If it fails, Qt Test skips them, so none of them writes to
    // a missing folder.
    void initTestCase() { QVERIFY(dir.isValid()); }

    void thumbnailFitsTheBox_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("expected");
        // Where the red left half of the picture must be found in the result.
        QTest::addColumn<QPoint>("redAt");
        QTest::addColumn<QPoint>("blueAt");

        // The factor is 120 / 50 = 2.4, so the height is 30 * 2.4 = 72. The probes at x 20 and 100
        // lie well away from the colour seam at x 60.
        QTest::newRow("50x30-enlarged") << encoded(halves(50, 30), "PNG") << "small.png" << QSize(120, 72)
                                        << QPoint(20, 36) << QPoint(100, 36);
        QTest::newRow("4000x3000-reduced") << encoded(halves(4000, 3000), "JPEG") << "large.jpg"
                                           << QSize(120, 90) << QPoint(20, 45) << QPoint(100, 45);
        // Orientation 6: the stored picture is shown turned 90 degrees clockwise, left edge on top.
        QTest::newRow("exif-rotate-90") << jpegWithOrientation(halves(400, 300), 6) << "turned.jpg"
                                        << QSize(90, 120) << QPoint(45, 20) << QPoint(45, 100);
        QTest::newRow("unknown-size-wide") << sizeless(200, 100) << "wide.sizeless" << QSize(120, 60)
                                           << QPoint(20, 30) << QPoint(100, 30);
        // Here the height is the limit: 120 / 90 * 30 = 40. The seam is at x 20, between the
        // probes at 5 and 35.
        QTest::newRow("unknown-size-tall") << sizeless(30, 90) << "tall.sizeless" << QSize(40, 120)
                                           << QPoint(5, 60) << QPoint(35, 60);
        QTest::newRow("unknown-size-small") << sizeless(12, 6) << "tiny.sizeless" << QSize(120, 60)
                                            << QPoint(20, 30) << QPoint(100, 30);
    }
    void thumbnailFitsTheBox()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QSize, expected);
        QFETCH(QPoint, redAt);
        QFETCH(QPoint, blueAt);
        const QString path = dir.filePath(name);
        QVERIFY(writeFile(path, bytes));

        IQImageFileItem item(path);
        const QImage thumb = item.thumbnail(QSize(120, 120));
        QCOMPARE(thumb.size(), expected);
        QVERIFY2(isRed(thumb.pixel(redAt)), qPrintable(QString::number(thumb.pixel(redAt), 16)));
        QVERIFY2(isBlue(thumb.pixel(blueAt)), qPrintable(QString::number(thumb.pixel(blueAt), 16)));
    }

    void thumbnailIsInSRgb_data()
    {
        QTest::addColumn<QColorSpace>("space");
        QTest::newRow("display-p3") << QColorSpace(QColorSpace::DisplayP3);
        QTest::newRow("adobe-rgb") << QColorSpace(QColorSpace::AdobeRgb);
        QTest::newRow("srgb") << QColorSpace(QColorSpace::SRgb);
    }
    // The tile shows what a colour-managed viewer shows; the whole picture keeps its own pixels.
    void thumbnailIsInSRgb()
    {
        QFETCH(QColorSpace, space);
        // Naming the file after the data row keeps the rows from overwriting each other in the
        // shared folder.
        const QString path = dir.filePath(QStringLiteral("%1.png").arg(QTest::currentDataTag()));
        QVERIFY(writeFile(path, encoded(tqtest::patchImage(QSize(400, 300), space), "PNG")));
        IQImageFileItem item(path);
        // The thumbnail is 120 x 90, so this is its centre; (200, 150) below is the centre of the
        // whole picture.
        const QRgb shown = item.thumbnail(QSize(120, 120)).pixel(60, 45);
        QVERIFY2(tqtest::showsPatch(shown, space), qPrintable(QColor(shown).name()));
        const QImage whole = item.image();
        QCOMPARE(whole.pixel(200, 150), tqtest::widePatch());
        QCOMPARE(whole.colorSpace(), space);
    }

    void fullImageIsUnscaled()
    {
        const QString path = dir.filePath(QStringLiteral("full.png"));
        QVERIFY(writeFile(path, encoded(halves(50, 30), "PNG")));
        QCOMPARE(IQImageFileItem(path).image().size(), QSize(50, 30));
        const QString turned = dir.filePath(QStringLiteral("fullturned.jpg"));
        QVERIFY(writeFile(turned, jpegWithOrientation(halves(40, 20), 6)));
        // Orientation is applied even without scaling: the stored 40 x 20 comes back as 20 x 40.
        QCOMPARE(IQImageFileItem(turned).image().size(), QSize(20, 40));
    }

    void unreadableFilesGiveNullImages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray png = encoded(halves(64, 64), "PNG");
        // The first third still starts with the PNG signature, so the format is recognised and the
        // failure comes from the data breaking off.
        QTest::newRow("truncated-png") << "cut.png" << png.left(png.size() / 3);
        QTest::newRow("text-named-jpg") << "notes.jpg" << QByteArray("just some words\n");
        QTest::newRow("empty") << "empty.png" << QByteArray();
        // Four bytes where the handler wants eight, so its read() returns false.
        QTest::newRow("sizeless-without-size") << "bad.sizeless" << QByteArray("SZLS");
        QTest::newRow("missing") << "missing.png" << QByteArray();
    }
    void unreadableFilesGiveNullImages()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QString path = dir.filePath(name);
        // The file must really not exist, so no other test may write "missing.png" into the shared
        // folder.
        if (QTest::currentDataTag() != QByteArray("missing"))
            QVERIFY(writeFile(path, bytes));
        IQImageFileItem item(path);
        QVERIFY(item.thumbnail(QSize(120, 120)).isNull());
        QVERIFY(item.image().isNull());
    }

    void namesFollowThePath()
    {
        // No such file is needed: the names come from the path alone, and a file that is not there
        // has no valid birth time.
        IQImageFileItem item(QStringLiteral("/pics/holiday.2022.JPG"));
        item.identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.added = QDateTime::currentDateTime();
        const QString id = item.id();
        const QDateTime added = item.addedTime();
        // A UUID without braces has 32 hex digits and 4 hyphens.
        QCOMPARE(id.size(), 36);
        QCOMPARE(item.displayName(), QStringLiteral("holiday.2022.JPG"));
        QCOMPARE(item.fileName(), QStringLiteral("holiday.2022.JPG"));
        QCOMPARE(item.suffix(), QStringLiteral("JPG"));
        QVERIFY(!item.birthTime().isValid());

        // Only what derives from the path may change. The identifier and the time of adding stay,
        // so a renamed file remains the same entry.
        item.setPath(QStringLiteral("/pics/renamed/Photo_3.tar.png"));
        QCOMPARE(item.path(), QStringLiteral("/pics/renamed/Photo_3.tar.png"));
        QCOMPARE(item.displayName(), QStringLiteral("Photo_3.tar.png"));
        QCOMPARE(item.fileName(), QStringLiteral("Photo_3.tar.png"));
        QCOMPARE(item.suffix(), QStringLiteral("png"));
        QCOMPARE(item.id(), id);
        QCOMPARE(item.addedTime(), added);
    }

private:
    QTemporaryDir dir;
};

QTEST_MAIN(TestThumbnailItem)
#include "tst_thumbnailitem.moc"
