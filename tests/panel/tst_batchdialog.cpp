// The batch convert dialog: the rows it lists, the options per format, the folder checks on
// Convert, what reaches the settings file, and a real batch into the inputs' own folder.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <exiv2/exiv2.hpp>
#include <unistd.h>

#include "browse/IQBatchDialog.h"
#include "core/convert/IQAvifsSavingHelper.h"
#include "core/convert/IQConvertThread.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQOutputOptions.h"
#include "core/store/IQAppSettings.h"
#include "tests/common/PlainSettings.h"
#include "tests/panel/ModalAnswer.h"
#include "tests/common/FailOnWarnings.h"

namespace {

// Neighbouring frames always differ, so a lost, repeated or swapped frame shows in its colour.
// From the fifth frame on the colours repeat; k must not be negative.
QColor frameColour(int k)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    return colours[k % 4];
}

QImage filled(int w, int h, QColor c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The folder contains the application's name, so the result is right only after initTestCase() has
// set that name. It is worked out anew on each call for this reason.
QString iniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/IQSettings.ini");
}

// What the settings file on disk holds for a key.
QVariant stored(const QString &key)
{
    // A missing key gives an invalid variant, which cancelStoresNothing() uses to tell "never
    // stored" from any stored value.
    return QSettings(iniPath(), QSettings::IniFormat).value(key);
}

// Hidden and system entries are included so that a leftover temporary file cannot escape the
// comparison. Subfolders are not listed. The order by name lets callers compare with a sorted
// list.
QStringList listing(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A read-only tmpfs mounted over the folder; false where mounting is not allowed.
bool mountReadOnly(const QString &folder)
{
    // execute() waits for the command and returns its exit code, or a negative number if it could
    // not start or crashed, so 0 is the only success.
    return QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "ro,size=64k", "tmpfs", folder}) == 0;
}

// Wraps the dialog with lookups by object name, so that tests drive its real widgets. The dialog
// works on the caller's records through the pointers and writes choices into the options at once;
// both records have to outlive it, which is why tests declare them first.
struct Dialog {
    explicit Dialog(IQConvertSettings *s, IQOutputOptions *o)
        : d(s, o)
    {
    }
    // Gives null when the name or the type does not fit. The helpers below use the result
    // unchecked, so a renamed widget ends in a crash, not in a failed comparison.
    template<typename T>
    T *get(const char *name) { return d.findChild<T *>(QLatin1String(name)); }
    // A row or column outside the model gives an invalid index and with it an empty string.
    QString cell(int row, int column) { return get<QTableView>("tableView")->model()->index(row, column).data().toString(); }
    // Selects the entry with this text. Choosing the entry already shown changes nothing and so
    // sends no change signal.
    void choose(const QString &format) { get<QComboBox>("formatComboBox")->setCurrentText(format); }
    // Asks whether the widget would be visible if the dialog were, so it works on a dialog that
    // was never shown. A hidden parent between the two makes the answer false.
    bool shows(const char *name) { return get<QWidget>(name)->isVisibleTo(&d); }
    IQBatchDialog d;
};

} // namespace

// The input folder is filled once and then only read; tests that run a batch write into temporary
// folders of their own. The dialog only collects choices and checks the folder, so those tests
// start an IQConvertThread themselves with the records the dialog has filled.
class TestBatchDialog : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void rows_data();
    void rows();
    void sizeShownIsWritten_data();
    void sizeShownIsWritten();
    void rowsNameWhatTheBatchWrites_data();
    void rowsNameWhatTheBatchWrites();
    void formatOptions_data();
    void formatOptions();
    void folderChecks_data();
    void folderChecks();
    void cancelStoresNothing();
    void durationStartsAt100();
    void overwriteIsWrittenAtOnce();
    void outputOverInputs_data();
    void outputOverInputs();

private:
    QTemporaryDir m_in;
    // Also builds paths for names that were never created, such as gone.png, the missing file of
    // several tests.
    QString in(const QString &name) const { return m_in.filePath(name); }
};

void TestBatchDialog::initTestCase()
{
    IQConvertSettings::registerMetaTypes();
    // Set before anything touches the settings, since their path contains this name; it keeps the
    // test's file apart from that of other programs.
    QCoreApplication::setApplicationName(QStringLiteral("tq-batchdialog"));
    QVERIFY(m_in.isValid());
    for (const char *name : {"photo.jpg", "img.2020.jpg", "a.png", "b.png", "c.png"})
        QVERIFY(filled(40, 30, Qt::gray).save(in(name)));
    QVERIFY(filled(4000, 3000, Qt::darkGray).save(in("big.jpg"), nullptr, 50));
    // Readable, so that they are listed for conversion; their names decide the rows.
    IQGifSkiSavingHelper gif;
    // Two frames make it a true animation. The helper is used in a fixed order: open, add the
    // frames, finish.
    QVERIFY(gif.open(40, 30, in("anim.gif"), 90));
    QVERIFY(gif.addFrame(filled(40, 30, Qt::red), 100));
    QVERIFY(gif.addFrame(filled(40, 30, Qt::blue), 100));
    QVERIFY(gif.finish());
    IQAvifsSavingHelper avifs;
    QVERIFY(avifs.open(in("clip.avifs"), 90));
    QVERIFY(avifs.addFrame(filled(40, 30, Qt::red), 100, 90));
    QVERIFY(avifs.addFrame(filled(40, 30, Qt::blue), 100, 90));
    QVERIFY(avifs.finish());
    // Without a suffix the format cannot be derived from the name, so it is passed.
    QVERIFY(filled(40, 30, Qt::gray).save(in("README"), "PNG"));
    // Stored 40 x 30, shown and written 30 x 40.
    QVERIFY(filled(40, 30, Qt::gray).save(in("portrait.jpg")));
    try {
        // The metadata is read first because writing puts back what the object holds. Orientation
        // 6 asks viewers for a quarter turn clockwise, which swaps the sides while the stored
        // pixels stay 40 x 30. The value is a 16-bit number because Exif defines the tag as a
        // short.
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(in("portrait.jpg")).toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Orientation"] = uint16_t(6);
        image->writeMetadata();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    // The same text under two names: broken.jpg shows that a picture suffix does not make a file
    // readable.
    for (const char *name : {"notes.txt", "broken.jpg"}) {
        QFile f(in(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
}

// Each row lists the files, then names the one table row to look at and what its three columns
// must say.
void TestBatchDialog::rows_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("size"); // empty: not looked at

    const QStringList seq{"clip.avifs", "anim.gif"};
    // The AVIF format keeps an .avifs source as .avifs, whereas the animated GIF in the next case
    // is announced as .avif.
    QTest::newRow("avifs-stays-avifs") << "AVIF" << false << "" << "" << "" << 1 << 0 << seq << 0
                                       << "clip.avifs -> clip.avifs" << "AVIFS -> AVIFS" << "";
    QTest::newRow("animated-gif-shows-avif") << "AVIF" << false << "" << "" << "" << 1 << 0 << seq << 1
                                             << "anim.gif -> anim.avif" << "GIF -> AVIF" << "";
    QTest::newRow("avifs-to-jpg") << "JPG" << false << "" << "" << "" << 1 << 0 << seq << 0
                                  << "clip.avifs -> clip.jpg" << "AVIFS -> JPG" << "";
    // Name parts are joined as prefix, new name, suffix, then "_" and the number. The number is
    // the start plus the position: c.png is at position 2, so 5 + 2 gives a_Trip_b_7.jpg.
    QTest::newRow("new-name-numbered") << "JPG" << true << "Trip" << "a_" << "_b" << 5 << 0
                                       << QStringList{"a.png", "b.png", "c.png"} << 2 << "c.png -> a_Trip_b_7.jpg"
                                       << "PNG -> JPG" << "40 x 30 -> 40 x 30";
    // With no new name the old base name stays between prefix and suffix, and no number is added
    // although a start is set.
    QTest::newRow("prefix-without-number") << "PNG" << true << "" << "a_" << "" << 1 << 0 << QStringList{"photo.jpg"}
                                           << 0 << "photo.jpg -> a_photo.png" << "JPG -> PNG" << "";
    // All rename fields are filled, yet the switch being off is enough to keep the name.
    QTest::newRow("rename-off-ignores-fields") << "BMP" << false << "Trip" << "a_" << "_b" << 5 << 0
                                               << QStringList{"photo.jpg"} << 0 << "photo.jpg -> photo.bmp"
                                               << "JPG -> BMP" << "";
    QTest::newRow("dots-keep-all-but-last") << "TIF" << false << "" << "" << "" << 1 << 0 << QStringList{"img.2020.jpg"}
                                            << 0 << "img.2020.jpg -> img.2020.tif" << "JPG -> TIF" << "";
    // Rotation 2 is a quarter turn and swaps the sides; 3, in the next case, is a half turn and
    // leaves them.
    QTest::newRow("quarter-turn") << "JPG" << false << "" << "" << "" << 1 << 2 << QStringList{"big.jpg"} << 0
                                  << "big.jpg -> big.jpg" << "JPG -> JPG" << "4000 x 3000 -> 3000 x 4000";
    QTest::newRow("half-turn") << "JPG" << false << "" << "" << "" << 1 << 3 << QStringList{"big.jpg"} << 0
                               << "big.jpg -> big.jpg" << "JPG -> JPG" << "4000 x 3000 -> 4000 x 3000";
    // A file the batch cannot read promises no output.
    QTest::newRow("unreadable") << "GIF" << false << "" << "" << "" << 1 << 0 << QStringList{"notes.txt"} << 0
                                << "notes.txt (cannot be read, not converted)" << "TXT" << "";
    QTest::newRow("missing") << "JPG" << false << "" << "" << "" << 1 << 0 << QStringList{"gone.png"} << 0
                             << "gone.png (cannot be read, not converted)" << "PNG" << "";
    // Numbers as the batch counts them: the unreadable rows take none.
    const QStringList gaps{"a.png", "notes.txt", "b.png", "gone.png", "broken.jpg", "c.png"};
    // b.png is at index 2 but is the second readable file, so it gets 5 + 1 = 6.
    QTest::newRow("number-after-unreadable") << "AVIF" << true << "Trip" << "a_" << "_b" << 5 << 0 << gaps << 2
                                             << "b.png -> a_Trip_b_6.avif" << "PNG -> AVIF" << "40 x 30 -> 40 x 30";
    // Three of the five files before c.png are unreadable; it is the third readable one and gets 5
    // + 2 = 7.
    QTest::newRow("number-after-two-unreadable") << "AVIF" << true << "Trip" << "a_" << "_b" << 5 << 0 << gaps << 5
                                                 << "c.png -> a_Trip_b_7.avif" << "PNG -> AVIF" << "";
    QTest::newRow("unreadable-between") << "AVIF" << true << "Trip" << "a_" << "_b" << 5 << 0 << gaps << 4
                                        << "broken.jpg (cannot be read, not converted)" << "JPG" << "";
    // The type column keeps its arrow with nothing on the left when the source has no suffix.
    QTest::newRow("no-suffix") << "JPG" << false << "" << "" << "" << 1 << 0 << QStringList{"README"} << 0
                               << "README -> README.jpg" << " -> JPG" << "";
}

void TestBatchDialog::rows()
{
    QFETCH(QString, format);
    QFETCH(bool, rename);
    QFETCH(QString, newName);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(int, start);
    QFETCH(int, rotation);
    QFETCH(QStringList, files);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, size);

    IQConvertSettings s = tqtest::plainSettings();
    s.renameEnabled = rename;
    s.renameNewName = newName;
    s.renamePrefix = prefix;
    s.renameSuffix = suffix;
    s.renameStart = start;
    // Rotation 0 stands for no turn in the table, so it leaves the switch off.
    s.rotateEnabled = rotation != 0;
    s.rotation = rotation;
    QStringList paths;
    for (const QString &f : files)
        paths << in(f);

    // Format chosen after the rows are listed (a refresh), and before (the first fill).
    for (bool chooseFirst : {false, true}) {
        // Options and dialog are new in each pass, so the format chosen in the first cannot help
        // the second.
        IQOutputOptions o;
        Dialog dlg(&s, &o);
        if (chooseFirst)
            dlg.choose(format);
        dlg.d.setFiles(paths);
        if (!chooseFirst)
            dlg.choose(format);
        // Unreadable files keep their row; they are marked, not dropped.
        QCOMPARE(dlg.get<QTableView>("tableView")->model()->rowCount(), files.size());
        QCOMPARE(dlg.cell(row, 0), name);
        QCOMPARE(dlg.cell(row, 1), type);
        if (!size.isEmpty())
            QCOMPARE(dlg.cell(row, 2), size);
        // Their size cell must be blank. The table cannot ask for this itself, because an empty
        // size there means that the cell is not compared.
        if (name.endsWith(QLatin1String("not converted)")))
            QCOMPARE(dlg.cell(row, 2), QString());
    }
}

void TestBatchDialog::sizeShownIsWritten_data()
{
    // The stored size on the left; on the right the size the batch writes: the file's orientation
    // first, then the turn and the resize of the settings.
    QTest::addColumn<int>("rotation");
    // -1 switches resizing off; other values are the mode itself.
    QTest::addColumn<int>("resizeMode");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("size");
    QTest::newRow("orientation") << 0 << -1 << 0 << "40 x 30 -> 30 x 40";
    // The two turns cancel out in size: 40 x 30 becomes 30 x 40 by the orientation and 40 x 30
    // again by the quarter turn.
    QTest::newRow("orientation+quarter-turn") << 2 << -1 << 0 << "40 x 30 -> 40 x 30";
    // The limit applies to the turned picture: 30 x 40 at width 15 is halved to 15 x 20. Applied
    // to the stored 40 x 30 it would give another shape.
    QTest::newRow("orientation+width-15") << 0 << int(ResizeMode::ByWidth) << 15 << "40 x 30 -> 15 x 20";
    QTest::newRow("orientation+height-20") << 0 << int(ResizeMode::ByHeight) << 20 << "40 x 30 -> 15 x 20";
    QTest::newRow("orientation+quarter-turn+width-20") << 2 << int(ResizeMode::ByWidth) << 20
                                                       << "40 x 30 -> 20 x 15";
    // At most half the source, which the batch reads at half its size; and just over half.
    QTest::newRow("orientation+width-8") << 0 << int(ResizeMode::ByWidth) << 8 << "40 x 30 -> 8 x 11";
    // 40 * 16 / 30 is 21.3 and becomes 21; for width 8 above, 10.7 becomes 11.
    QTest::newRow("orientation+width-16") << 0 << int(ResizeMode::ByWidth) << 16 << "40 x 30 -> 16 x 21";
    QTest::newRow("orientation+percent-30") << 0 << int(ResizeMode::ByPercentage) << 30 << "40 x 30 -> 9 x 12";
    // After both turns the picture is 40 x 30, and 45 percent of that is 18 x 13.5, given as 18 x
    // 13.
    QTest::newRow("orientation+quarter-turn+percent-45") << 2 << int(ResizeMode::ByPercentage) << 45
                                                         << "40 x 30 -> 18 x 13";
}

// Compares the size in the table with the file a real batch writes from the same records, so that
// the dialog's forecast and the conversion cannot part ways unnoticed.
void TestBatchDialog::sizeShownIsWritten()
{
    QFETCH(int, rotation);
    QFETCH(int, resizeMode);
    QFETCH(int, side);
    QFETCH(QString, size);

    IQConvertSettings s = tqtest::plainSettings();
    s.rotateEnabled = rotation != 0;
    s.rotation = rotation;
    s.resizeEnabled = resizeMode >= 0;
    // Keeps -1 out of the record when resizing is off.
    s.resizeMode = qMax(0, resizeMode);
    // One number fills width, height and percentage; the mode decides which of them counts.
    s.resizeWidth = side;
    s.resizeHeight = side;
    s.resizePercentage = side;
    QTemporaryDir out;
    IQOutputOptions o;
    o.outputFolder = out.path();
    Dialog dlg(&s, &o);
    dlg.d.setFiles({in("portrait.jpg")});
    // Also sets the format in the options, so this has to come before they are handed to the
    // thread below.
    dlg.choose(QStringLiteral("PNG"));
    QCOMPARE(dlg.cell(0, 2), size);

    IQConvertThread thread;
    thread.setFiles({in("portrait.jpg")});
    thread.setSettings(s);
    thread.setOptions(o);
    thread.start();
    // The output may be read only once the thread has ended. wait() gives false after two minutes,
    // which fails the test instead of hanging it.
    QVERIFY(thread.wait(120000));
    // size() reports the stored pixels and applies no orientation tag, so the turn has to be in
    // the written pixels themselves.
    const QSize written = QImageReader(QDir(out.path()).filePath(QStringLiteral("portrait.png"))).size();
    QCOMPARE(QStringLiteral("40 x 30 -> %1 x %2").arg(written.width()).arg(written.height()), size);
}

void TestBatchDialog::rowsNameWhatTheBatchWrites_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("newName");
    // The readable files a.png, b.png and photo.jpg must become a_Trip_b_5.jpg, a_Trip_b_6.jpg and
    // a_Trip_b_7.jpg.
    QTest::newRow("numbered-jpg") << "JPG" << "Trip";
    QTest::newRow("numbered-gif") << "GIF" << "Trip";
    // Without a new name the old ones stay: a_a_b.png, a_b_b.png and a_photo_b.png.
    QTest::newRow("kept-names-png") << "PNG" << "";
}

void TestBatchDialog::rowsNameWhatTheBatchWrites()
{
    // Unreadable files among readable ones: every name a row promises is written, and nothing else.
    QFETCH(QString, format);
    QFETCH(QString, newName);
    IQConvertSettings s = tqtest::plainSettings();
    s.renameEnabled = true;
    s.renameNewName = newName;
    s.renamePrefix = QStringLiteral("a_");
    s.renameSuffix = QStringLiteral("_b");
    s.renameStart = 5;
    QStringList paths;
    for (const char *name : {"notes.txt", "a.png", "gone.png", "b.png", "broken.jpg", "photo.jpg"})
        paths << in(name);
    QTemporaryDir out;
    IQOutputOptions o;
    o.outputFolder = out.path();
    Dialog dlg(&s, &o);
    dlg.d.setFiles(paths);
    dlg.choose(format);
    // Collects what stands right of the arrow. Rows of unreadable files have no arrow and so
    // promise nothing.
    QStringList promised;
    for (int row = 0; row < paths.size(); ++row) {
        const QString cell = dlg.cell(row, 0);
        if (cell.contains(QLatin1String(" -> ")))
            promised << cell.section(QLatin1String(" -> "), 1);
    }
    // Guards the last comparison: if no row promised anything and nothing was written, two empty
    // lists would be equal.
    QCOMPARE(promised.size(), 3);

    // The batch logs the file that is not there.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing or not a regular file: .*gone\\.png")));
    IQConvertThread thread;
    // The list is assigned directly, so the thread starts with the same six paths the dialog
    // lists, the unreadable ones included.
    thread.files = paths;
    thread.setSettings(s);
    thread.setOptions(o);
    thread.start();
    QVERIFY(thread.wait(120000));
    // The rows follow the input order while listing() sorts by name. Equal lists mean that no
    // promised file is missing and no other file was left behind.
    promised.sort();
    QCOMPARE(listing(out.path()), promised);
}

// The index is the format's number in the options, not its position in the combo box: the box has
// six entries, yet AVIF is 6. A slider of -1 marks a format without a quality.
void TestBatchDialog::formatOptions_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("options");
    QTest::addColumn<bool>("quality");
    QTest::addColumn<bool>("duration");
    QTest::addColumn<bool>("tiff");
    QTest::addColumn<int>("slider");
    QTest::newRow("jpg") << "JPG" << 0 << true << true << false << false << 71;
    QTest::newRow("png") << "PNG" << 1 << false << false << false << false << -1;
    QTest::newRow("bmp") << "BMP" << 2 << false << false << false << false << -1;
    QTest::newRow("tif") << "TIF" << 3 << true << false << false << true << -1;
    QTest::newRow("gif") << "GIF" << 4 << true << true << true << false << 62;
    QTest::newRow("avif") << "AVIF" << 6 << true << true << true << false << 53;
}

void TestBatchDialog::formatOptions()
{
    QFETCH(QString, format);
    QFETCH(int, index);
    QFETCH(bool, options);
    QFETCH(bool, quality);
    QFETCH(bool, duration);
    QFETCH(bool, tiff);
    QFETCH(int, slider);
    IQConvertSettings s;
    IQOutputOptions o;
    // Three different values, so that the slider's position tells whose quality it shows.
    o.jpegQuality = 71;
    o.gifQuality = 62;
    o.avifQuality = 53;
    Dialog dlg(&s, &o);
    // Opening shows JPG with its quality row alone.
    QCOMPARE(o.format, 0);
    QVERIFY(dlg.shows("qualityFrame") && !dlg.shows("durationFrame") && !dlg.shows("tiffFrame"));
    QCOMPARE(dlg.get<QComboBox>("formatComboBox")->count(), 6);

    dlg.choose("GIF"); // from another format, so every row is decided anew
    dlg.choose(format);
    QCOMPARE(o.format, index);
    QCOMPARE(dlg.shows("formatOptionFrame"), options);
    // Inside a hidden outer frame the inner ones count as hidden anyway, so they are looked at
    // only when it is shown.
    if (options) {
        QCOMPARE(dlg.shows("qualityFrame"), quality);
        QCOMPARE(dlg.shows("durationFrame"), duration);
        QCOMPARE(dlg.shows("tiffFrame"), tiff);
    }
    if (slider >= 0) {
        QCOMPARE(dlg.get<QSlider>("qualitySlider")->value(), slider);
        QCOMPARE(dlg.get<QLabel>("qualityLabel")->text(), QString::number(slider));
        // The slider writes the chosen format's quality only.
        dlg.get<QSlider>("qualitySlider")->setValue(33);
        // With GIF chosen, for example, 33 has to land in gifQuality while the others stay at 71
        // and 53.
        QCOMPARE(o.jpegQuality, index == 0 ? 33 : 71);
        QCOMPARE(o.gifQuality, index == 4 ? 33 : 62);
        QCOMPARE(o.avifQuality, index == 6 ? 33 : 53);
    }
    // Back to JPG: the quality row alone, with the JPEG quality.
    dlg.choose("JPG");
    QVERIFY(dlg.shows("qualityFrame") && !dlg.shows("durationFrame") && !dlg.shows("tiffFrame"));
    // Compared with the record, since the value depends on the row: 33 if JPG was the format under
    // test, otherwise 71.
    QCOMPARE(dlg.get<QSlider>("qualitySlider")->value(), o.jpegQuality);
}

void TestBatchDialog::folderChecks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning"); // empty: accepted
    QTest::newRow("missing") << "missing" << "IDS_DIRECTORY_NOT_EXIST";
    QTest::newRow("empty-path") << "empty" << "IDS_DIRECTORY_NOT_EXIST";
    QTest::newRow("file-not-folder") << "file" << "IDS_DIRECTORY_NOT_EXIST";
    // Root passes every permission test; these folders still take no new file.
    QTest::newRow("read-only-mount") << "ro-mount" << "IDS_DIRECTORY_NOT_WRITEABLE";
    QTest::newRow("proc-file-system") << "proc" << "IDS_DIRECTORY_NOT_WRITEABLE";
    QTest::newRow("mode-0555") << "mode-0555" << "IDS_DIRECTORY_NOT_WRITEABLE";
    QTest::newRow("writable") << "writable" << "";
}

// Prepares one kind of folder, asks folderAcceptsNewFiles() about it, then presses Convert and
// expects the dialog to decide the same way.
void TestBatchDialog::folderChecks()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir tmp;
    // A subfolder, so that it can be removed, mounted over or locked while the temporary folder
    // around it stays usable.
    QString folder = tmp.filePath("out");
    QVERIFY(QDir().mkdir(folder));
    bool mounted = false;
    if (kind == "missing") {
        QVERIFY(QDir(folder).removeRecursively());
    } else if (kind == "empty") {
        folder.clear();
    } else if (kind == "file") {
        folder = in("photo.jpg");
    } else if (kind == "ro-mount") {
        if (geteuid() != 0)
            QSKIP("mounting needs root");
        if (!mountReadOnly(folder))
            QSKIP("tmpfs cannot be mounted here");
        mounted = true;
    } else if (kind == "proc") {
        folder = QStringLiteral("/proc");
    } else if (kind == "mode-0555") {
        if (geteuid() == 0)
            QSKIP("root creates files in a folder without write bits; the mount and /proc rows cover root");
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    }
    // Runs on every way out from here, failed checks included. Being declared after tmp, it acts
    // before tmp is deleted: the mount is gone and the folder writable again by the time its
    // content has to be removed.
    auto unmount = qScopeGuard([&] {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder});
        QFile::setPermissions(tmp.filePath("out"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });

    // The old reading of the permission says yes for root on a mount-less /proc.
    if (kind == "proc" && geteuid() == 0)
        QVERIFY(QFileInfo(folder).isWritable());
    QCOMPARE(folderAcceptsNewFiles(folder), warning.isEmpty());

    IQConvertSettings s;
    IQOutputOptions o;
    o.outputFolder = folder;
    o.jpegQuality = 64;
    Dialog dlg(&s, &o);
    // Shown for real, because a refusal is recognised by the dialog still being visible.
    dlg.d.show();
    // A choice other than the opening format, so that the checks at the end can tell a kept choice
    // from a reset one.
    dlg.choose("GIF");
    QString shown;
    // Arranged before the click, since the message box opens inside it and would block the test.
    // For an accepted folder no answer is set up and the text stays empty, as the comparison
    // expects.
    if (!warning.isEmpty())
        tqtest::answerBox(&shown);
    dlg.get<QAbstractButton>("convertButton")->click();
    QCOMPARE(shown, warning);
    if (warning.isEmpty()) {
        QCOMPARE(dlg.d.result(), int(QDialog::Accepted));
        QCOMPARE(listing(folder), QStringList()); // the probe left nothing behind
        // Accepting stores the JPEG quality too, although GIF is the chosen format.
        QCOMPARE(stored("/batch/jpegquality").toString(), QStringLiteral("64"));
        return;
    }
    // Refused: the dialog stays open with every choice kept.
    QVERIFY(dlg.d.isVisible());
    // Rejected is also the result of a dialog that has not finished, so the visibility check
    // before it is needed to tell an open dialog from a cancelled one.
    QCOMPARE(dlg.d.result(), int(QDialog::Rejected));
    QCOMPARE(o.format, 4);
    QCOMPARE(o.outputFolder, folder);
    QCOMPARE(dlg.get<QComboBox>("formatComboBox")->currentText(), QStringLiteral("GIF"));
}

void TestBatchDialog::cancelStoresNothing()
{
    // Earlier tests may have stored qualities, as the writable case of folderChecks() does.
    // Without the removal those keys would be found below.
    QFile::remove(iniPath());
    IQConvertSettings s;
    IQOutputOptions o;
    {
        // The inner scope destroys the dialog before the file is read, so a write on closing would
        // be caught as well.
        Dialog dlg(&s, &o);
        dlg.choose("GIF");
        dlg.get<QSlider>("qualitySlider")->setValue(41);
        dlg.choose("JPG");
        dlg.get<QSlider>("qualitySlider")->setValue(42);
        // The TIFF row is hidden while JPG is chosen, but click() works on a hidden button as long
        // as it is enabled.
        dlg.get<QAbstractButton>("compressionChck")->click();
        dlg.get<QAbstractButton>("cancelButton")->click();
        QCOMPARE(dlg.d.result(), int(QDialog::Rejected));
    }
    for (const char *key : {"/batch/jpegquality", "/batch/gifquality", "/batch/avifquality", "/batch/webpquality",
                            "/batch/tiffcompression"})
        QVERIFY2(!stored(key).isValid(), key);
    // The record keeps the choices for the next opening in this run, which starts on JPG again.
    QCOMPARE(o.jpegQuality, 42);
    QCOMPARE(o.gifQuality, 41);
    QCOMPARE(o.tiffCompression, 1);
    // Opened on the same records: the qualities and the compression come from them, while the
    // format does not.
    Dialog again(&s, &o);
    QCOMPARE(again.get<QComboBox>("formatComboBox")->currentText(), QStringLiteral("JPG"));
    QCOMPARE(again.get<QSlider>("qualitySlider")->value(), 42);
    QVERIFY(again.get<QAbstractButton>("compressionChck")->isChecked());
    again.choose("GIF");
    QCOMPARE(again.get<QSlider>("qualitySlider")->value(), 41);
}

// Opening the dialog resets the delay in the record, not just in the field: the 400 set before is
// gone.
void TestBatchDialog::durationStartsAt100()
{
    IQConvertSettings s;
    IQOutputOptions o;
    o.frameDelay = 400;
    Dialog dlg(&s, &o);
    auto *spin = dlg.get<QSpinBox>("durationSpinBox");
    QCOMPARE(spin->value(), 100);
    QCOMPARE(o.frameDelay, 100);
    QCOMPARE(spin->minimum(), 50);
    QCOMPARE(spin->maximum(), 1000);
    // 20 is below the minimum, so the spin box takes 50, and this corrected value is what reaches
    // the record.
    spin->setValue(20);
    QCOMPARE(o.frameDelay, 50);
    spin->setValue(700);
    QCOMPARE(o.frameDelay, 700);
}

// Unlike the qualities, this choice reaches the disk with the click itself: both values are read
// back while the dialog is open and Convert was never pressed.
void TestBatchDialog::overwriteIsWrittenAtOnce()
{
    IQConvertSettings s;
    IQOutputOptions o;
    Dialog dlg(&s, &o);
    QVERIFY(!dlg.get<QAbstractButton>("overwriteCheck")->isChecked());
    dlg.get<QAbstractButton>("overwriteCheck")->click();
    QVERIFY(o.overwrite);
    QCOMPARE(stored("/batch/overwrite").toString(), QStringLiteral("1"));
    dlg.get<QAbstractButton>("overwriteCheck")->click();
    QVERIFY(!o.overwrite);
    QCOMPARE(stored("/batch/overwrite").toString(), QStringLiteral("0"));
}

// No case has more than four frames, the number of colours in frameColour(), so each frame of a
// file has a colour of its own.
void TestBatchDialog::outputOverInputs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("frames");
    QTest::newRow("gif-over-gif") << "anim.gif" << "GIF" << 4;
    QTest::newRow("avifs-over-avifs") << "clip.avifs" << "AVIF" << 3;
    QTest::newRow("png-over-png") << "pic.png" << "PNG" << 1;
}

void TestBatchDialog::outputOverInputs()
{
    // Overwrite on, the inputs' own folder as output: each source is replaced only by its finished
    // result, every frame of which was read from the intact source.
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (name.endsWith(".gif")) {
        IQGifSkiSavingHelper gif;
        QVERIFY(gif.open(48, 32, path, 100));
        for (int k = 0; k < frames; ++k)
            QVERIFY(gif.addFrame(filled(48, 32, frameColour(k)), 100));
        QVERIFY(gif.finish());
    } else if (name.endsWith(".avifs")) {
        IQAvifsSavingHelper avifs;
        QVERIFY(avifs.open(path, 90));
        for (int k = 0; k < frames; ++k)
            QVERIFY(avifs.addFrame(filled(48, 32, frameColour(k)), 100, 90));
        QVERIFY(avifs.finish());
    } else {
        QVERIFY(filled(48, 32, frameColour(0)).save(path));
    }
    // imageCount() is 0 for formats without animation, which counts as one picture here. Checking
    // the source first means that a wrong count later must come from the batch.
    QCOMPARE(qMax(1, QImageReader(path).imageCount()), frames);

    IQConvertSettings s = tqtest::plainSettings();
    // The black border marks the result. Without it a source that was never replaced would pass
    // the colour checks below.
    s.borderEnabled = true;
    s.borderWidth = 3;
    s.borderColor = QColor(Qt::black);
    IQOutputOptions o;
    o.outputFolder = dir.path();
    Dialog dlg(&s, &o);
    dlg.d.setFiles({path});
    dlg.get<QAbstractButton>("overwriteCheck")->click();
    dlg.choose(format);
    // The one argument fills both places: source and result share a name, which is what makes the
    // batch write over its input.
    QCOMPARE(dlg.cell(0, 0), QStringLiteral("%1 -> %1").arg(name));
    dlg.get<QAbstractButton>("convertButton")->click();
    QCOMPARE(dlg.d.result(), int(QDialog::Accepted));

    // As the editing page starts it: on copies taken when the dialog was accepted.
    IQConvertThread thread;
    thread.setFiles({path});
    thread.setSettings(s);
    thread.setOptions(o);
    thread.start();
    QVERIFY(thread.wait(120000));

    // Nothing but the one file may remain: no temporary file and no second copy under a numbered
    // name.
    QCOMPARE(listing(dir.path()), QStringList{name});
    QImageReader reader(path);
    QCOMPARE(qMax(1, reader.imageCount()), frames);
    for (int k = 0; k < frames; ++k) {
        // Each read() moves on to the next frame, so the loop must read once per turn and in
        // order.
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(QString::number(k)));
        // A first frame left without its border would be pure red here, with a gray value of 255 *
        // 11 / 32 = 87, well above the limit.
        QVERIFY(qGray(img.pixel(0, 0)) < 40); // the border: this is the converted picture
        // The middle lies far from the border. A difference below 40 per channel allows for lossy
        // coding, while any two of the frame colours are 255 apart in at least one channel and
        // cannot be confused.
        const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
        const QColor want = frameColour(k);
        QVERIFY2(qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40
                     && qAbs(c.blue() - want.blue()) < 40,
                 qPrintable(QStringLiteral("frame %1: %2").arg(k).arg(c.name())));
    }
}

// Builds the QApplication that the widgets need and runs the slots. The moc file below is included
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestBatchDialog)
#include "tst_batchdialog.moc"
