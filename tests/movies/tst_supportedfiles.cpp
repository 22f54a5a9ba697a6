// Which paths count as images, the filters of the file dialogs, unique names, and the save
// dialogs' default suffix, checked on prepared dialogs that never run.
#include "core/model/IQSupportedFiles.h"
#include "viewer/IQFileDialogs.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the file or empties an existing one. A failed open is passed over in silence, so a
// missing file shows up only at the check that needs it.
void touch(const QString &path, const QByteArray &content = QByteArray())
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

// What the dialog would hand back for a typed name, with the suffix applied the way its own
// overwrite check sees it.
QString typedResult(QFileDialog &dialog, const QString &name)
{
    // Qt gives these object names to the widgets of its own file dialog, so the lookup needs
    // DontUseNativeDialog, which the callers set first.
    auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // A readable marker instead of an empty string makes a failed lookup plain in the comparison
    // that the caller prints.
    if (!edit)
        return QStringLiteral("<no name field>");
    // Only the edit's text changes; nothing is accepted and no file is written. selectedFiles()
    // then builds a full path in the dialog's folder and adds the default suffix to a name without
    // a dot: "photo" with suffix "jpg" gives "photo.jpg".
    edit->setText(name);
    return dialog.selectedFiles().value(0);
}

// Selects a filter as a user would. QVERIFY returns from this helper only: a failed lookup marks
// the test as failed, but the caller still runs on.
void chooseFilter(QFileDialog &dialog, const QString &filter)
{
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(combo);
    // The text has to match a whole entry, patterns included, such as "GIF image (*.gif)"; -1
    // means no such entry.
    const int index = combo->findText(filter);
    QVERIFY(index >= 0);
    // Setting the index from code sends neither activated() nor textActivated(), so both have to
    // be emitted by hand for the dialog to react.
    combo->setCurrentIndex(index);
    // What the combo box sends when a user picks an entry.
    emit combo->activated(index);
    emit combo->textActivated(filter);
}

} // namespace

// One shared folder is filled before the first test and the tests add nothing to it, so rows can
// run alone or in any order. uniquePath() has to create files as it goes and uses a folder of its
// own.
class TestSupportedFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every data row, not once per function.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void supported_data();
    void supported();
    void suffixTests_data();
    void suffixTests();
    void importFilter_data();
    void importFilter();
    void importFilterOfThisBuild();
    void uniquePath();
    void saveImageSuffix_data();
    void saveImageSuffix();
    void saveImageFollowsFilterChange();
    void singleFilterSaveDialogs_data();
    void singleFilterSaveDialogs();

private:
    // Created with the test object and deleted with all its content when that object goes.
    QTemporaryDir dir;
};

void TestSupportedFiles::initTestCase()
{
    QVERIFY(dir.isValid());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The format is named because save() would otherwise derive it from the suffix, and "dat"
    // stands for no image format. The file is thus an image by content alone.
    QVERIFY(image.save(dir.filePath(QStringLiteral("pic.dat")), "png"));
    // These bytes are no picture, so a positive answer for this file and the next can come from
    // the suffix alone, and in upper case too.
    touch(dir.filePath(QStringLiteral("clip.AVIFS")), "not really");
    touch(dir.filePath(QStringLiteral("IMG_0001.NEF")), "raw");
    touch(dir.filePath(QStringLiteral("notes.txt")), "hello\n");
    // Its name is what saveImageSuffix() expects to reach when "photo" is typed.
    QVERIFY(image.save(dir.filePath(QStringLiteral("photo.jpg")), "jpg"));
}

// Either ground is enough for a yes: pic.dat passes by content, absent.cr3 and absent.jpg by name
// though no such file exists.
void TestSupportedFiles::supported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("png-content-named-dat") << QStringLiteral("pic.dat") << true;
    QTest::newRow("avifs-upper-case") << QStringLiteral("clip.AVIFS") << true;
    QTest::newRow("nef-upper-case") << QStringLiteral("IMG_0001.NEF") << true;
    QTest::newRow("missing-cr3") << QStringLiteral("absent.cr3") << true;
    // This file exists and can be read, which shows that existence alone does not count.
    QTest::newRow("text") << QStringLiteral("notes.txt") << false;
    QTest::newRow("missing-jpg-by-name") << QStringLiteral("absent.jpg") << true;
    QTest::newRow("missing-no-suffix") << QStringLiteral("absent") << false;
}

void TestSupportedFiles::supported()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QCOMPARE(isSupportedImageFile(dir.filePath(name)), expected);
}

// Judged by the path text alone; none of these files is created. The three groups do not overlap
// here, so a row has at most one true.
void TestSupportedFiles::suffixTests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("avif");
    QTest::addColumn<bool>("raw");
    QTest::addColumn<bool>("common");
    QTest::newRow("avif") << QStringLiteral("/x/a.Avif") << true << false << false;
    QTest::newRow("cr3") << QStringLiteral("/x/a.CR3") << false << true << false;
    QTest::newRow("mrw") << QStringLiteral("a.mrw") << false << true << false;
    // The raw suffix in the middle is ignored: "jpeg" after the last dot decides.
    QTest::newRow("last-dot-counts") << QStringLiteral("a.nef.jpeg") << false << false << true;
    QTest::newRow("tiff") << QStringLiteral("a.TIFF") << false << false << true;
    QTest::newRow("webp-is-none") << QStringLiteral("a.webp") << false << false << false;
    // Without a dot the word is the base name, not a suffix.
    QTest::newRow("no-suffix") << QStringLiteral("avif") << false << false << false;
}

void TestSupportedFiles::suffixTests()
{
    QFETCH(QString, path);
    QFETCH(bool, avif);
    QFETCH(bool, raw);
    QFETCH(bool, common);
    QCOMPARE(hasAvifSuffix(path), avif);
    QCOMPARE(hasRawSuffix(path), raw);
    QCOMPARE(hasCommonImageSuffix(path), common);
}

// Each pattern is followed by a space, so a filled list ends in " )" while an empty one gives
// "()".
void TestSupportedFiles::importFilter_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    QTest::addColumn<QString>("filter");
    QTest::newRow("empty") << QList<QByteArray>{} << QStringLiteral("All Images ()");
    // The left-out formats are recognised in either case, as "XBM" shows.
    QTest::newRow("skips-netpbm-and-x11") << QList<QByteArray>{"png", "xpm", "XBM", "ppm", "pgm", "pbm", "gif"}
                                          << QStringLiteral("All Images (*.png *.gif )");
    // Names are lowered and the twin spelling is added right after its format. Nothing removes
    // duplicates: "jpeg" brings *.jpg along and "jpg" adds it a second time.
    QTest::newRow("tiff-and-jpeg-twins") << QList<QByteArray>{"TIFF", "jpeg", "jpg"}
                                         << QStringLiteral("All Images (*.tiff *.tif *.jpeg *.jpg *.jpg )");
    QTest::newRow("heif-twin") << QList<QByteArray>{"heic", "HEIF"} << QStringLiteral("All Images (*.heic *.heif *.hif )");
}

void TestSupportedFiles::importFilter()
{
    QFETCH(QList<QByteArray>, formats);
    QFETCH(QString, filter);
    QCOMPARE(importImageFilter(formats), filter);
}

// The readable formats depend on the Qt plugins installed, so this checks properties of the filter
// instead of one fixed string.
void TestSupportedFiles::importFilterOfThisBuild()
{
    const QString filter = importImageFilter(readableImageFormats());
    for (const char *skipped : {"*.xpm", "*.xbm", "*.ppm", "*.pgm", "*.pbm"})
        QVERIFY2(!filter.contains(QLatin1String(skipped)), skipped);
    // The space in the pattern matters: without it "*.tiff" would satisfy the search and a missing
    // twin would go unnoticed.
    if (readableImageFormats().contains("tiff"))
        QVERIFY(filter.contains(QStringLiteral("*.tif ")));
    QVERIFY(filter.startsWith(QStringLiteral("All Images (")));
    // Holds only if at least one format made it into the list, since an empty list ends in "()".
    QVERIFY(filter.endsWith(QStringLiteral(" )")));
}

void TestSupportedFiles::uniquePath()
{
    QTemporaryDir folder;
    // A free name comes back unchanged, joined to the folder.
    QCOMPARE(uniquePathInFolder(QStringLiteral("a.png"), folder.path()), folder.filePath(QStringLiteral("a.png")));
    touch(folder.filePath(QStringLiteral("a.png")));
    touch(folder.filePath(QStringLiteral("a_1.png")));
    // With a.png and a_1.png both taken, counting goes on to the first free number, 2.
    QCOMPARE(uniquePathInFolder(QStringLiteral("a.png"), folder.path()), folder.filePath(QStringLiteral("a_2.png")));
    QCOMPARE(uniquePathInFolder(QStringLiteral("a.b.png"), folder.path()), folder.filePath(QStringLiteral("a.b.png")));
}

// An empty preselected filter stands for the dialog's own default, JPEG, whose suffix is "jpg"
// although its filter lists *.jpeg first.
void TestSupportedFiles::saveImageSuffix_data()
{
    QTest::addColumn<QString>("preselected");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // photo.jpg exists: the dialog must see that name, or its overwrite prompt never fires.
    QTest::newRow("default-jpeg-existing-photo") << QString() << QStringLiteral("photo") << QStringLiteral("photo.jpg");
    QTest::newRow("png-preselected") << QStringLiteral("PNG image (*.png)") << QStringLiteral("shot")
                                     << QStringLiteral("shot.png");
    QTest::newRow("avif-preselected") << QStringLiteral("Avif image (*.avif)") << QStringLiteral("shot")
                                      << QStringLiteral("shot.avif");
    // The name already has a dot, so nothing is appended and "final" stays as the ending.
    QTest::newRow("dotted-name-as-typed") << QString() << QStringLiteral("photo.final") << QStringLiteral("photo.final");
}

void TestSupportedFiles::saveImageSuffix()
{
    QFETCH(QString, preselected);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFileDialog dialog;
    // Set before the dialog is prepared: Qt wants this option ahead of other properties, and
    // typedResult() needs the widgets it brings.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareSaveImageDialog(&dialog, dir.path(), preselected);
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(dialog.nameFilters().size(), 5);
    if (preselected.isEmpty())
        QCOMPARE(dialog.selectedNameFilter(), QStringLiteral("JPEG Image (*.jpeg *.jpg)"));
    QCOMPARE(typedResult(dialog, typed), dir.filePath(expected));
}

// The suffix must follow the filter after preparation too. Two changes in a row show that the
// dialog keeps reacting, not just the first time.
void TestSupportedFiles::saveImageFollowsFilterChange()
{
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareSaveImageDialog(&dialog, dir.path(), QString());
    chooseFilter(dialog, QStringLiteral("GIF image (*.gif)"));
    QCOMPARE(typedResult(dialog, QStringLiteral("photo")), dir.filePath(QStringLiteral("photo.gif")));
    chooseFilter(dialog, QStringLiteral("Windows BMP image (*.bmp)"));
    QCOMPARE(dialog.defaultSuffix(), QStringLiteral("bmp"));
}

void TestSupportedFiles::singleFilterSaveDialogs_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pdf") << QStringLiteral("PDF (*.pdf)") << QStringLiteral("pdf") << QStringLiteral("report")
                         << QStringLiteral("report.pdf");
    QTest::newRow("gif") << QStringLiteral("GIF image (*.gif)") << QStringLiteral("gif") << QStringLiteral("loop")
                         << QStringLiteral("loop.gif");
}

// Filter and suffix are handed over separately, so both are checked: the filter as selected, the
// suffix through the completed name.
void TestSupportedFiles::singleFilterSaveDialogs()
{
    QFETCH(QString, filter);
    QFETCH(QString, suffix);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    prepareSingleFilterSaveDialog(&dialog, dir.path(), filter, suffix);
    QCOMPARE(dialog.selectedNameFilter(), filter);
    QCOMPARE(typedResult(dialog, typed), dir.filePath(expected));
}

// Builds a QApplication, which the dialogs need. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSupportedFiles)
#include "tst_supportedfiles.moc"
