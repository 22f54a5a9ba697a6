// The Exif rows of the file-information panel, from files whose Exif we write here.
#include "core/model/IQDocumentInfo.h"
#include "exiffixture.h"
#include "tests/common/FailOnWarnings.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using Rows = QMap<QString, QString>;
using Filler = std::function<void(Exiv2::ExifData &)>;
// Qt Test keeps column values as QVariant, so this function type must be declared as a metatype
// before addColumn and QFETCH can use it. It stands outside the unnamed namespace because the
// macro specializes a Qt template.
Q_DECLARE_METATYPE(Filler)

namespace {

// Gives a filler that runs later, when the row's file is written. The capture copies the key
// pointer and not its text, so callers must pass a string that outlives the table, such as a
// literal. The Make entry is a companion: where the rational yields no row, Make still proves that
// the Exif data was read.
Filler rational(const char *key, int32_t n, int32_t d, bool withMake = true)
{
    return [=](Exiv2::ExifData &e) {
        if (withMake)
            e["Exif.Image.Make"] = "Maker";
        // add() clones the value it is handed, so this local may go out of scope right after.
        Exiv2::URationalValue v;
        v.value_.push_back({uint32_t(n), uint32_t(d)});
        e.add(Exiv2::ExifKey(key), &v);
    };
}

// The expected counterpart of rational(): the companion Make row plus one more, or Make alone when
// the label is empty.
Rows withMake(const QString &label, const QString &text)
{
    Rows r{{"Make", "Maker"}};
    if (!label.isEmpty())
        r.insert(label, text);
    return r;
}

} // namespace

class TestExif : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Raised before each use, giving exif-1.jpg, exif-2.jpg and so on, so no call overwrites a
    // file made by an earlier one in the shared folder.
    int m_serial = 0;

    // Saves a plain picture first, because writeExif can only add to an existing image. A null
    // filler leaves the file without added Exif. Failure comes back as an empty path, since
    // QVERIFY cannot be used in a function that returns a value.
    QString jpegWith(const Filler &fill)
    {
        const QString path = m_dir.filePath(QStringLiteral("exif-%1.jpg").arg(++m_serial));
        QImage img(16, 16, QImage::Format_RGB32);
        img.fill(Qt::gray);
        if (!img.save(path, "JPEG"))
            return {};
        if (fill && !writeExif(path, fill))
            return {};
        return path;
    }

private slots:
    // Qt Test runs this before every data row, while initTestCase runs once before them all and
    // ends the run if there is no folder to write to.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void rows_data()
    {
        QTest::addColumn<Filler>("fill");
        QTest::addColumn<Rows>("expected");

        QTest::newRow("all-eight") << Filler([](Exiv2::ExifData &e) {
            e["Exif.Image.Make"] = "Canon";
            e["Exif.Image.Model"] = "Canon EOS 5D";
            e["Exif.Image.DateTime"] = "2021:07:04 10:15:00";
            e["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
            // 28/10 is divided out to 2.8, whereas the exposure of 1/250 above stays a fraction.
            e["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
            e["Exif.Photo.ISOSpeedRatings"] = uint16_t(400);
            e["Exif.Photo.Flash"] = uint16_t(16);
            e["Exif.Photo.FocalLength"] = Exiv2::URational(50, 1);
        }) << Rows{{"Make", "Canon"}, {"Model", "Canon EOS 5D"}, {"Date/Time", "2021:07:04 10:15:00"},
                   {"ExposureTime", "1/250 sec"}, {"F Number", "F/2.8"}, {"ISO Speed ratings", "400"},
                   {"Flash", "16"}, {"Focal Length", "50 mm"}};
        QTest::newRow("make-and-model-only") << Filler([](Exiv2::ExifData &e) {
            e["Exif.Image.Make"] = "Nikon";
            e["Exif.Image.Model"] = "D70";
        }) << Rows{{"Make", "Nikon"}, {"Model", "D70"}};

        const char *exposure = "Exif.Photo.ExposureTime";
        QTest::newRow("exposure-1/3") << rational(exposure, 1, 3) << withMake("ExposureTime", "1/3 sec");
        // The inverse of 2/3 is 1.5, and the half goes up to 2, hence 1/2 sec.
        QTest::newRow("exposure-2/3-rounds-half-up") << rational(exposure, 2, 3) << withMake("ExposureTime", "1/2 sec");
        // From one second up the value is shown as whole seconds: 10/4 is 2.5 and becomes 3, where
        // rounding to the even neighbour would give 2.
        QTest::newRow("exposure-10/4") << rational(exposure, 10, 4) << withMake("ExposureTime", "3 sec");
        QTest::newRow("exposure-30/1") << rational(exposure, 30, 1) << withMake("ExposureTime", "30 sec");
        // The border between both forms: exactly one second is written as 1 sec, not as 1/1 sec.
        QTest::newRow("exposure-1/1") << rational(exposure, 1, 1) << withMake("ExposureTime", "1 sec");
        // A large inverse turns to exponent form, so 20000000 is expected as 2e+07.
        QTest::newRow("exposure-1/20000000") << rational(exposure, 1, 20000000)
                                             << withMake("ExposureTime", "1/2e+07 sec");
        const char *fnumber = "Exif.Photo.FNumber";
        QTest::newRow("fnumber-56/10") << rational(fnumber, 56, 10) << withMake("F Number", "F/5.6");
        QTest::newRow("fnumber-22/1") << rational(fnumber, 22, 1) << withMake("F Number", "F/22");
        const char *focal = "Exif.Photo.FocalLength";
        QTest::newRow("focal-185/10") << rational(focal, 185, 10) << withMake("Focal Length", "18.5 mm");
        // Three significant digits are kept: 123.4 loses its fraction, while 18.5 in the row
        // before fits whole.
        QTest::newRow("focal-1234/10") << rational(focal, 1234, 10) << withMake("Focal Length", "123 mm");

        // Rationals that would print an infinite or meaningless quotient give no row; the others stay.
        QTest::newRow("exposure-zero-numerator") << rational(exposure, 0, 1) << withMake({}, {});
        QTest::newRow("exposure-zero-denominator") << rational(exposure, 1, 0) << withMake({}, {});
        QTest::newRow("fnumber-zero-denominator") << rational(fnumber, 28, 0) << withMake({}, {});
        QTest::newRow("focal-zero-denominator") << rational(focal, 50, 0) << withMake({}, {});
        // An entry without values skips only its own row: the rows looked up after it remain.
        QTest::newRow("exposure-without-values") << Filler([](Exiv2::ExifData &e) {
            e["Exif.Image.Make"] = "Maker";
            // A rational value with nothing pushed into it has a count of zero, so there is no
            // first element to read.
            Exiv2::URationalValue empty;
            e.add(Exiv2::ExifKey("Exif.Photo.ExposureTime"), &empty);
            e["Exif.Photo.FNumber"] = Exiv2::URational(4, 1);
            e["Exif.Photo.Flash"] = uint16_t(1);
        }) << Rows{{"Make", "Maker"}, {"F Number", "F/4"}, {"Flash", "1"}};
        // The null filler makes jpegWith skip writeExif, and the expected map is empty, without
        // even a Make row.
        QTest::newRow("no-exif") << Filler() << Rows{};
    }

    // Compares the whole map, so a surplus row fails the test just as a missing or wrong one does.
    void rows()
    {
        QFETCH(Filler, fill);
        QFETCH(Rows, expected);
        const QString path = jpegWith(fill);
        QVERIFY(!path.isEmpty());
        IQDocumentInfo info(path);
        QCOMPARE(info.exifInfo(), expected);
    }

    // The format column also selects how the file is made: an empty value writes plain text, "cut"
    // truncates a real JPEG, and anything else is passed to QImage as the format to save in.
    void filesWithoutExif_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("logged"); // a damaged file leaves its reason as a warning
        QTest::newRow("png") << "plain.png" << QByteArray("PNG") << false;
        QTest::newRow("bmp") << "plain.bmp" << QByteArray("BMP") << false;
        QTest::newRow("text-as-jpg") << "words.jpg" << QByteArray() << true;
        QTest::newRow("truncated-jpeg") << "cut.jpg" << QByteArray("cut") << true;
    }

    void filesWithoutExif()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, logged);
        // The closing \S demands that some reason follows the colon. An ignored message that never
        // arrives fails the test, so the damaged rows require this warning, while the sound ones
        // forbid it.
        const QRegularExpression warning(QStringLiteral("^Exif of \".*%1\" unreadable: \\S").arg(name));
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, warning);
        else
            QTest::failOnWarning(QRegularExpression(QStringLiteral("^Exif of")));
        const QString path = m_dir.filePath(name);
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        if (format.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("hello, not an image");
        } else if (format == "cut") {
            const QString full = jpegWith([](Exiv2::ExifData &e) { e["Exif.Image.Make"] = "Cut"; });
            QFile in(full);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Forty bytes keep the JPEG start marker, so the file still looks like a JPEG, but
            // cannot hold even one 64-entry quantization table, let alone picture data.
            out.write(in.read(40));
            // Qt's JPEG reader, asked for the size, finds the picture cut off.
            QTest::ignoreMessage(QtWarningMsg, "JPEG datastream contains no image");
        } else {
            QVERIFY(img.save(path, format.constData()));
        }
        IQDocumentInfo info(path);
        QVERIFY(info.exifInfo().isEmpty());
    }

    // Changes the file behind a living object: the second answer must still be the first one,
    // which shows that the result is cached and not read from disk again.
    void readOnceAndKept()
    {
        const QString path = jpegWith([](Exiv2::ExifData &e) { e["Exif.Image.Make"] = "First"; });
        QVERIFY(!path.isEmpty());
        IQDocumentInfo info(path);
        QCOMPARE(info.exifInfo().value("Make"), QString("First"));
        QVERIFY(writeExif(path, [](Exiv2::ExifData &e) { e["Exif.Image.Make"] = "Second"; }));
        QCOMPARE(info.exifInfo().value("Make"), QString("First"));

        // A file whose first reading found nothing is not read again either.
        const QString late = m_dir.filePath("late.jpg");
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(late, "JPEG"));
        // The empty result has to be remembered too; a cache that took "empty" for "not read yet"
        // would pick up the Make written below.
        IQDocumentInfo lateInfo(late);
        QVERIFY(lateInfo.exifInfo().isEmpty());
        QVERIFY(writeExif(late, [](Exiv2::ExifData &e) { e["Exif.Image.Make"] = "Later"; }));
        QVERIFY(lateInfo.exifInfo().isEmpty());
        // A new object on the same path sees the new entry, which proves that the write took
        // effect and the empty answer above came from the cache.
        QCOMPARE(IQDocumentInfo(late).exifInfo().value("Make"), QString("Later"));
    }
};

// QImage needs no window system, so a core application is enough. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestExif)
#include "tst_exif.moc"
