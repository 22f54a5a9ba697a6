// The export dialog's choices and checks, and the crop dialog's ratios and saving.
#include "EditingTestSupport.h"

#include "core/model/IQImageFile.h"
#include "tests/common/TinyDisk.h"
#include "core/convert/IQExportThread.h"
#include "core/store/IQAppSettings.h"
#include "edit/IQCropDialog.h"
#include "edit/IQExportDialog.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/WideGamut.h"
#include "viewer/EditingGraphicsImageViewer.h"
#include "viewer/IQCropItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>


namespace {

// Looks a widget up by its object name and type. findChild returns null when nothing matches and
// the tests use the result at once, so the object names in the dialogs are part of what these
// tests rely on.
template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QStringList items(QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The order counts, as the list is compared whole. A position here is not the format number: AVIF
// stands at index 5 but is format 6, while JPG is 0 and PNG is 1.
const QStringList kStill = {"JPG", "PNG", "BMP", "TIF", "GIF", "AVIF"};

// Answers the next message box and remembers its text.
void answerBox(QMessageBox::StandardButton button, QString *text)
{
    // Call this before the click that raises the box: the box is modal, so that click does not
    // return until it has been answered. The text pointer is copied into the handler, so the
    // string behind it must outlive the box.
    whenModal<QMessageBox>([=](QMessageBox *box) {
        *text = box->text();
        // QMessageBox::button() gives null for a standard button the box does not carry, so ask
        // only for one that it offers.
        box->button(button)->click();
    });
}

} // namespace

// Qt Test runs the private slots as tests, with initTestCase() once before them to build the three
// source files in m_dir. Each test then takes a fresh copy of options(), adjusts it, builds its
// own dialog on the stack and works it through its child widgets. Handlers for modal boxes are set
// up before the click that opens them. Tests that count files or depend on which ones exist use a
// temporary folder of their own, because m_dir fills up as the tests go on.
class tst_EditDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test and before each of its data rows, so the warning check
    // is set up anew every time.
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void stillOffersSixFormats();
    void animationModes();
    void unknownTypeNeverShowsDuration();
    void optionRowsFollowFormat();
    void emptyNameDisablesExport();
    void existingFileIsAsked_data();
    void existingFileIsAsked();
    void allFramesAskAboutEveryFrameFile();
    void agreedFrameFilesAreReplaced();
    void missingFolderWarns();
    void folderChecks_data();
    void folderChecks();
    void replaceQuestionCountsFiles();
    void ratioRect_data();
    void ratioRect();
    void cropOpensOnWholeImage();
    void cropShowsSRgb_data();
    void cropShowsSRgb();
    void cropKeepsTheNamedRatio();
    void cropWritesGif();
    void unwritableSuffixIsReported();

private:
    // Returns a new value on each call, so a test may change its copy freely. The three qualities
    // differ on purpose of the checks: a slider at 71, 44 or 88 tells at once whether it took the
    // JPG, AVIF or GIF value.
    IQExportOptions options() const
    {
        IQExportOptions o;
        o.outputFolder = m_dir.path();
        o.name = QStringLiteral("out");
        o.jpegQuality = 71;
        o.avifQuality = 44;
        o.gifQuality = 88;
        // Lies inside the 50 to 1000 range of the duration box, so the box shows it unchanged.
        o.frameDelay = 120;
        // Makes the TIF compression box start ticked; optionRowsFollowFormat() relies on that.
        o.tiffCompression = 1;
        return o;
    }
    // Lives as long as the test object and removes the folder with everything in it when
    // destroyed.
    QTemporaryDir m_dir;
    QString m_still, m_gif, m_unknown;
};

// A failed check here keeps the tests from running at all, as each of them would otherwise work on
// source files that are not there.
void tst_EditDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_still = m_dir.filePath(QStringLiteral("still.png"));
    QVERIFY(tqtest::halves(20, 10).save(m_still));
    m_gif = m_dir.filePath(QStringLiteral("anim.gif"));
    // Four frames of 40 x 20: the frame export tests count on four numbered files, and on a size
    // that differs from the 4 x 4 files they put in the way.
    QVERIFY(tqtest::writeGif(m_gif, 4, 40, 20));
    m_unknown = m_dir.filePath(QStringLiteral("unknown.dat"));
    QFile f(m_unknown);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("no picture at all");
}

// Options left from an animation, mode 2 with format 1, must become something a still can use. The
// dialog falls back to mode 0 and shows AVIF, reported as format 6, with the AVIF quality of 44 on
// the slider.
void tst_EditDialogs::stillOffersSixFormats()
{
    IQImageFile file(m_still);
    IQExportOptions o = options();
    o.mode = 2;
    o.format = 1;
    IQExportDialog dialog(&file, &o, nullptr);
    // The dialog is not shown in this test, so isVisible() would be false for every child.
    // isHidden() singles out a widget that was itself hidden.
    QVERIFY(child<QComboBox>(&dialog, "optionComboBox")->isHidden());
    QCOMPARE(items(child<QComboBox>(&dialog, "formatComboBox")), kStill);
    QCOMPARE(child<QComboBox>(&dialog, "formatComboBox")->currentText(), QStringLiteral("AVIF"));
    QCOMPARE(dialog.exportOptions().mode, 0);
    QCOMPARE(dialog.exportOptions().format, 6);
    QCOMPARE(child<QSlider>(&dialog, "qualitySlider")->value(), 44);
    QCOMPARE(child<QLineEdit>(&dialog, "nameEdit")->text(), QStringLiteral("out"));
}

// Walks through the mode box: index 2 leaves only the animation formats and shows the duration,
// index 1 brings the still formats back and hides it. The format list is read right after each
// change, so it has to be refilled within setCurrentIndex().
void tst_EditDialogs::animationModes()
{
    IQImageFile file(m_gif);
    IQExportOptions o = options();
    IQExportDialog dialog(&file, &o, nullptr);
    // The checks below use isVisible(), which is true only once the window itself is shown.
    dialog.show();
    auto *mode = child<QComboBox>(&dialog, "optionComboBox");
    auto *format = child<QComboBox>(&dialog, "formatComboBox");
    auto *duration = child<QWidget>(&dialog, "durationFrame");
    QVERIFY(mode->isVisible());
    mode->setCurrentIndex(2);
    QCOMPARE(items(format), QStringList({"GIF", "AVIFS"}));
    QCOMPARE(format->currentText(), QStringLiteral("AVIFS"));
    QVERIFY(duration->isVisible());
    auto *spin = child<QSpinBox>(&dialog, "durationSpinBox");
    // This is the delay from options(); writeGif() passes 100 for its frames, so the value cannot
    // have come from the file.
    QCOMPARE(spin->value(), 120);
    QCOMPARE(spin->minimum(), 50);
    QCOMPARE(spin->maximum(), 1000);
    format->setCurrentText(QStringLiteral("GIF"));
    QVERIFY(duration->isVisible());
    QCOMPARE(child<QSlider>(&dialog, "qualitySlider")->value(), 88);
    mode->setCurrentIndex(1);
    QVERIFY(!duration->isVisible());
    QCOMPARE(format->currentText(), QStringLiteral("AVIF"));
    QCOMPARE(dialog.exportOptions().mode, 1);
}

// Mode index 2 shows the duration for a GIF in animationModes(). Here the record has type 0, so
// the mode box is visible but the same index must leave the duration hidden.
void tst_EditDialogs::unknownTypeNeverShowsDuration()
{
    // Detection always settles a kind; a record can still carry none.
    IQImageFile file(m_unknown);
    // Set after construction, so that it replaces the kind the record found for itself.
    file.setType(IQDocumentInfo::Unknown);
    QCOMPARE(file.type(), 0);
    IQExportOptions o = options();
    IQExportDialog dialog(&file, &o, nullptr);
    dialog.show();
    QVERIFY(child<QComboBox>(&dialog, "optionComboBox")->isVisible());
    child<QComboBox>(&dialog, "optionComboBox")->setCurrentIndex(2);
    QVERIFY(!child<QWidget>(&dialog, "durationFrame")->isVisible());
}

void tst_EditDialogs::optionRowsFollowFormat()
{
    IQImageFile file(m_still);
    IQExportOptions o = options();
    IQExportDialog dialog(&file, &o, nullptr);
    dialog.show();
    auto *format = child<QComboBox>(&dialog, "formatComboBox");
    auto *slider = child<QSlider>(&dialog, "qualitySlider");
    format->setCurrentText(QStringLiteral("PNG"));
    QVERIFY(!child<QWidget>(&dialog, "formatOptionFrame")->isVisible());
    format->setCurrentText(QStringLiteral("TIF"));
    QVERIFY(child<QWidget>(&dialog, "compressFrame")->isVisible());
    QVERIFY(!child<QWidget>(&dialog, "qualityFrame")->isVisible());
    QVERIFY(child<QCheckBox>(&dialog, "compressionChck")->isChecked());
    child<QCheckBox>(&dialog, "compressionChck")->setChecked(false);
    // The unticked box turns the 1 from options() into 0.
    QCOMPARE(dialog.exportOptions().tiffCompression, 0);

    // A quality moved under JPG belongs to JPG alone.
    format->setCurrentText(QStringLiteral("JPG"));
    QCOMPARE(slider->value(), 71);
    slider->setValue(33);
    QCOMPARE(child<QLabel>(&dialog, "qualityLabel")->text(), QStringLiteral("33"));
    format->setCurrentText(QStringLiteral("AVIF"));
    QCOMPARE(slider->value(), 44);
    format->setCurrentText(QStringLiteral("JPG"));
    QCOMPARE(slider->value(), 33);
    // The result carries the qualities of all three formats, not just the chosen one: 33 as moved
    // under JPG, 44 and 88 as they came in.
    const IQExportOptions chosen = dialog.exportOptions();
    QCOMPARE(chosen.jpegQuality, 33);
    QCOMPARE(chosen.avifQuality, 44);
    QCOMPARE(chosen.gifQuality, 88);
    QCOMPARE(chosen.format, 0);
}

void tst_EditDialogs::emptyNameDisablesExport()
{
    IQImageFile file(m_still);
    IQExportOptions o = options();
    o.name.clear();
    IQExportDialog dialog(&file, &o, nullptr);
    auto *button = child<QPushButton>(&dialog, "convertButton");
    QVERIFY(!button->isEnabled());
    // Typed key by key because setText() does not pass through the validator. Of the three keys
    // the middle one is dropped, which leaves "ab".
    QTest::keyClicks(child<QLineEdit>(&dialog, "nameEdit"), QStringLiteral("a/b"));
    // The slash is refused by the validator.
    QCOMPARE(dialog.exportOptions().name, QStringLiteral("ab"));
    QVERIFY(button->isEnabled());
    child<QLineEdit>(&dialog, "nameEdit")->clear();
    QVERIFY(!button->isEnabled());
}

void tst_EditDialogs::existingFileIsAsked_data()
{
    // The button is stored as an int, and QFETCH must name exactly the type given here; the test
    // casts it back.
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("no-stays-open") << int(QMessageBox::No) << false;
    QTest::newRow("yes-accepts") << int(QMessageBox::Yes) << true;
}

// The question depends on the full file name, so PNG is chosen before the click to make "taken"
// meet taken.png. No leaves the dialog open with its result unchanged; Yes accepts and closes it.
void tst_EditDialogs::existingFileIsAsked()
{
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QVERIFY(tqtest::halves(4, 4).save(m_dir.filePath(QStringLiteral("taken.png"))));
    IQImageFile file(m_still);
    IQExportOptions o = options();
    o.name = QStringLiteral("taken");
    IQExportDialog dialog(&file, &o, nullptr);
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("PNG"));
    dialog.show();
    QString asked;
    answerBox(QMessageBox::StandardButton(answer), &asked);
    child<QPushButton>(&dialog, "convertButton")->click();
    QCOMPARE(asked, QStringLiteral("%1 already exists. Do you want to replace it?").arg(QStringLiteral("taken.png")));
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
}

void tst_EditDialogs::allFramesAskAboutEveryFrameFile()
{
    QTemporaryDir out;
    // Only the third frame's file exists, so a check of the first frame or of a plain anim.png
    // would not find it.
    QVERIFY(tqtest::halves(4, 4).save(out.filePath(QStringLiteral("anim_3.png"))));
    IQImageFile file(m_gif);
    IQExportOptions o = options();
    o.outputFolder = out.path();
    o.name = QStringLiteral("anim");
    IQExportDialog dialog(&file, &o, nullptr);
    child<QComboBox>(&dialog, "optionComboBox")->setCurrentIndex(1);
    child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("PNG"));
    dialog.show();
    QString asked;
    answerBox(QMessageBox::No, &asked);
    child<QPushButton>(&dialog, "convertButton")->click();
    QVERIFY(asked.startsWith(QLatin1String("anim_3.png")));
    QVERIFY(dialog.isVisible());

    // The same dialog is used again after No: a second click has to ask again rather than remember
    // the refusal.
    answerBox(QMessageBox::Yes, &asked);
    child<QPushButton>(&dialog, "convertButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // This flag carries the agreement on to the export; agreedFrameFilesAreReplaced() tests the
    // worker with it set.
    QVERIFY(dialog.exportOptions().overwrite);
}

void tst_EditDialogs::agreedFrameFilesAreReplaced()
{
    QTemporaryDir out;
    const QString taken = out.filePath(QStringLiteral("anim_2.png"));
    QVERIFY(tqtest::halves(4, 4).save(taken));
    IQImageFile file(m_gif);
    IQExportOptions o = options();
    o.outputFolder = out.path();
    o.name = QStringLiteral("anim");
    o.mode = IQExportThread::AllFrames;
    o.format = 1;
    o.applySettings = false;
    o.overwrite = true;
    IQExportThread worker(&file, nullptr, QImage(), o);
    // Calls run() directly instead of start(), so the export happens on this thread and the files
    // are complete on the next line.
    worker.run();
    // The file was 4 x 4, so the size of the GIF's frames shows that it was replaced.
    QCOMPARE(QImage(taken).size(), QSize(40, 20));
    // Four files for four frames: the taken name was reused, with no extra file beside it.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), 4);
}

void tst_EditDialogs::missingFolderWarns()
{
    IQImageFile file(m_still);
    IQExportOptions o = options();
    // A path inside the temporary folder that no test creates.
    o.outputFolder = m_dir.filePath(QStringLiteral("gone"));
    IQExportDialog dialog(&file, &o, nullptr);
    dialog.show();
    QString said;
    answerBox(QMessageBox::Ok, &said);
    child<QPushButton>(&dialog, "convertButton")->click();
    // The expected text goes through the same translation lookup as the dialog's, so the check
    // does not depend on whether a translation is loaded.
    QCOMPARE(said, IQExportDialog::tr("IDS_DIRECTORY_NOT_EXIST"));
    QVERIFY(dialog.isVisible());
}

void tst_EditDialogs::folderChecks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning"); // empty: accepted
    QTest::newRow("regular-file") << "file" << "IDS_DIRECTORY_NOT_EXIST";
    // Root passes every permission test; these folders still take no new file.
    QTest::newRow("read-only-mount") << "ro-mount" << "IDS_DIRECTORY_NOT_WRITEABLE";
    QTest::newRow("proc-file-system") << "proc" << "IDS_DIRECTORY_NOT_WRITEABLE";
    QTest::newRow("writable") << "writable" << "";
}

// Each row points the dialog at one kind of folder and clicks Export. A refused folder gives one
// warning and leaves the dialog open; an accepted one closes it without a message.
void tst_EditDialogs::folderChecks()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    QTemporaryDir tmp;
    tqtest::TinyDisk readOnlyDisk(16, true);
    QString folder = tmp.path();
    if (kind == "file") {
        // The path exists but is a file, so a check for mere existence would let it through.
        folder = m_still;
    } else if (kind == "ro-mount") {
        // Without the right to mount, this row is skipped and does not fail; the other rows run as
        // usual.
        if (!readOnlyDisk.isMounted())
            QSKIP("mounting needs root");
        folder = readOnlyDisk.path();
    } else if (kind == "proc") {
        folder = QStringLiteral("/proc");
    }
    IQImageFile file(m_still);
    IQExportOptions o = options();
    o.outputFolder = folder;
    // A name that is not taken, so that no replace question gets in the way of the folder check.
    o.name = QStringLiteral("fresh");
    IQExportDialog dialog(&file, &o, nullptr);
    dialog.show();
    QString said;
    // The accepted row expects no box, so no handler is set up that would be left waiting after
    // the test.
    if (!warning.isEmpty())
        answerBox(QMessageBox::Ok, &said);
    child<QPushButton>(&dialog, "convertButton")->click();
    QCOMPARE(said, warning.isEmpty() ? QString() : IQExportDialog::tr(qPrintable(warning)));
    QCOMPARE(dialog.isVisible(), !warning.isEmpty());
}

void tst_EditDialogs::replaceQuestionCountsFiles()
{
    // Three of the four frame files exist: one question names the three, and its answer covers
    // them all.
    QTemporaryDir out;
    // Frame 3 is left out, so the number in the question must come from the files found and not
    // from the frame count.
    for (int frame : {1, 2, 4})
        QVERIFY(tqtest::halves(4, 4).save(out.filePath(QStringLiteral("anim_%1.png").arg(frame))));
    IQImageFile file(m_gif);
    IQExportOptions o = options();
    o.outputFolder = out.path();
    o.name = QStringLiteral("anim");
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        IQExportDialog dialog(&file, &o, nullptr);
        child<QComboBox>(&dialog, "optionComboBox")->setCurrentIndex(1);
        child<QComboBox>(&dialog, "formatComboBox")->setCurrentText(QStringLiteral("PNG"));
        dialog.show();
        QStringList asked;
        // Every box that comes is noted; a second one would be answered too. The questions are
        // asked within the click, so all of them have come when it returns.
        QList<QPointer<QTimer>> polls;
        // One handler for the expected question and a spare for a second. If one came, the list
        // would hold two texts and the comparison would fail, instead of the test hanging on an
        // open box.
        for (int i = 0; i < 2; ++i) {
            polls << whenModal<QMessageBox>([&asked, answer](QMessageBox *box) {
                asked << box->text();
                box->button(answer)->click();
            });
        }
        child<QPushButton>(&dialog, "convertButton")->click();
        // A poll that has not fired still refers to this round's list, so it is removed before the
        // next round. The pointer is null for one that is already gone.
        for (const QPointer<QTimer> &poll : polls) {
            if (poll)
                poll->deleteLater();
        }
        QCOMPARE(asked, QStringList{QStringLiteral("3 files already exist. Do you want to replace them?")});
        QCOMPARE(dialog.result() == QDialog::Accepted, answer == QMessageBox::Yes);
        QCOMPARE(dialog.exportOptions().overwrite, answer == QMessageBox::Yes);
        QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
    }
}

void tst_EditDialogs::ratioRect_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("rw");
    QTest::addColumn<double>("rh");
    QTest::addColumn<QRect>("expected");
    // A width of 1000 would need a height of 1000, but only 500 is there, so the height decides
    // and the width shrinks to 500.
    QTest::newRow("square-full") << QRect(0, 0, 1000, 500) << 1.0 << 1.0 << QRect(0, 0, 500, 500);
    // 500 x 16 / 9 = 888.9, rounded to 889.
    QTest::newRow("16:9-full") << QRect(0, 0, 1000, 500) << 16.0 << 9.0 << QRect(0, 0, 889, 500);
    // A width of 400 would need a height of 600, but only 400 is left below y = 100. The width
    // becomes 400 x 2 / 3 = 266.7, rounded to 267. The corner points are inclusive, so they end at
    // 600 + 267 - 1 = 866 and 100 + 400 - 1 = 499.
    QTest::newRow("2:3-bottom-bound") << QRect(600, 100, 400, 400) << 2.0 << 3.0 << QRect(QPoint(600, 100), QPoint(866, 499));
    // Here the width fits: 300 x 2 / 3 = 200, which is less than the 400 at hand, so only the
    // height changes.
    QTest::newRow("3:2-width-kept") << QRect(0, 0, 300, 400) << 3.0 << 2.0 << QRect(0, 0, 300, 200);
}

void tst_EditDialogs::ratioRect()
{
    QFETCH(QRect, rect);
    QFETCH(double, rw);
    QFETCH(double, rh);
    QFETCH(QRect, expected);
    QCOMPARE(IQCropDialog::ratioRect(rect, QSize(1000, 500), rw, rh), expected);
}

void tst_EditDialogs::cropOpensOnWholeImage()
{
    IQCropDialog dialog(tqtest::halves(300, 200), nullptr);
    dialog.show();
    // The first field is waited for, as it need not be filled when show() returns. Once it is, the
    // others are read without waiting.
    QTRY_COMPARE(child<QLineEdit>(&dialog, "widthEdit")->text(), QStringLiteral("300"));
    QCOMPARE(child<QLineEdit>(&dialog, "heightEdit")->text(), QStringLiteral("200"));
    QCOMPARE(child<QLineEdit>(&dialog, "xPosEdit")->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(&dialog, "yPosEdit")->text(), QStringLiteral("0"));
    QVERIFY(child<QLineEdit>(&dialog, "widthEdit")->isReadOnly());
    auto *ratio = child<QComboBox>(&dialog, "comboBox");
    QCOMPARE(ratio->count(), 10);
    // Index 1 is the square. The picture is 300 x 200, so the height limits it to 200 x 200 from
    // the top-left corner.
    ratio->setCurrentIndex(1);
    QCOMPARE(dialog.currentCropRect(), QRect(0, 0, 200, 200));
    QCOMPARE(child<QLineEdit>(&dialog, "widthEdit")->text(), QStringLiteral("200"));
    // Free keeps the rectangle and only releases the lock.
    ratio->setCurrentIndex(0);
    QCOMPARE(dialog.currentCropRect(), QRect(0, 0, 200, 200));
}

void tst_EditDialogs::cropShowsSRgb_data()
{
    QTest::addColumn<QColorSpace>("space");
    QTest::addColumn<bool>("formGiven");
    QTest::newRow("p3-converted-by-the-dialog") << QColorSpace(QColorSpace::DisplayP3) << false;
    QTest::newRow("p3-form-given") << QColorSpace(QColorSpace::DisplayP3) << true;
    QTest::newRow("adobe-converted-by-the-dialog") << QColorSpace(QColorSpace::AdobeRgb) << false;
    QTest::newRow("srgb") << QColorSpace(QColorSpace::SRgb) << false;
}

// The dialog shows the picture as a colour-managed viewer does: the screen form the page made
// when one is given, else its own conversion. The picture it crops stays as it was.
void tst_EditDialogs::cropShowsSRgb()
{
    QFETCH(QColorSpace, space);
    QFETCH(bool, formGiven);
    const QImage picture = tqtest::patchImage(QSize(300, 200), space);
    // Stays null in the rows without a form, which leaves the conversion to the dialog.
    QImage form;
    // Marked, so that it shows whether the dialog took it.
    const QRgb marked = qRgb(190, 117, 44);
    if (formGiven) {
        form = tqtest::patchImage(picture.size(), QColorSpace(QColorSpace::SRgb));
        // Replaces the pixels only; the image keeps the sRGB colour space it was made with.
        form.fill(marked);
    }
    IQCropDialog dialog(picture, nullptr, form);
    dialog.show();
    // The view has to be laid out on screen before its middle shows the picture.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *viewer = dialog.findChild<EditingGraphicsImageViewer *>();
    QVERIFY(viewer);
    const QImage shot = viewer->viewport()->grab().toImage();
    // The middle is taken from the grabbed image's own size, which can differ from the widget's on
    // a scaled display.
    const QRgb shown = shot.pixel(shot.width() / 2, shot.height() / 2);
    if (formGiven)
        QCOMPARE(shown, marked);
    else
        QVERIFY2(tqtest::showsPatch(shown, space), qPrintable(QColor(shown).name()));
    QCOMPARE(picture.pixel(0, 0), tqtest::widePatch());
}

// The ratio held while dragging is the one chosen, not that of the rectangle rounded to pixels.
void tst_EditDialogs::cropKeepsTheNamedRatio()
{
    IQCropDialog dialog(tqtest::halves(2000, 1500), nullptr);
    dialog.show();
    QTRY_COMPARE(child<QLineEdit>(&dialog, "widthEdit")->text(), QStringLiteral("2000"));
    auto *viewer = dialog.findChild<EditingGraphicsImageViewer *>();
    QVERIFY(viewer && viewer->cropRectItem());
    // Handles sit in the pixmap item's coordinates, from the image's top-left corner on.
    const QPointF origin = viewer->cropRectItem()->handle(IQCropItem::TopLeft)->pos();
    QGraphicsItem *rightEdge = viewer->cropRectItem()->handle(IQCropItem::RightEdge);
    // Moving the handle stands in for a drag, and the crop rectangle follows within the call. With
    // no ratio chosen yet, only the width changes and the height stays 1500.
    rightEdge->setPos(origin + QPointF(100, 0));
    QCOMPARE(dialog.currentCropRect(), QRect(0, 0, 100, 1500));

    child<QComboBox>(&dialog, "comboBox")->setCurrentText(QStringLiteral("16:9"));
    // 100 x 9 / 16 = 56.25, rounded to 56. This rounding is what makes the rectangle's own ratio
    // differ from 16:9.
    QCOMPARE(dialog.currentCropRect(), QRect(0, 0, 100, 56));
    rightEdge->setPos(origin + QPointF(1620, 0));
    // 1620 x 9 / 16 = 911.25; the rounded 100 x 56 would give 907.
    QCOMPARE(dialog.currentCropRect(), QRect(0, 0, 1620, 911));
    QCOMPARE(child<QLineEdit>(&dialog, "heightEdit")->text(), QStringLiteral("911"));
}

void tst_EditDialogs::cropWritesGif()
{
    const QString path = m_dir.filePath(QStringLiteral("crop.gif"));
    QVERIFY(IQCropDialog::saveCrop(tqtest::halves(30, 16), path));
    const QImage back(path);
    QCOMPARE(back.size(), QSize(30, 16));
    // Both sample points lie well away from the colour edge at x = 15. A threshold is used instead
    // of an exact colour because GIF stores palette colours, which may shift a little.
    QCOMPARE(QColor(back.pixel(2, 8)).red() > 200, true);
    QCOMPARE(QColor(back.pixel(27, 8)).blue() > 200, true);
}

// One click on Save leads through two modal windows: the file dialog, then the message about the
// failed write. Both handlers are set up beforehand, each for its own type of window.
void tst_EditDialogs::unwritableSuffixIsReported()
{
    QTemporaryDir out;
    IQCropDialog dialog(tqtest::halves(40, 20), nullptr);
    dialog.show();
    const QString target = out.filePath(QStringLiteral("crop.nosuchformat"));
    const QString outPath = out.path();
    whenModal<QFileDialog>([=](QFileDialog *files) {
        chooseInFileDialog(files, outPath, {QStringLiteral("crop.nosuchformat")});
    });
    // Kept apart from the text, so that a box with an empty message still ends the wait and fails
    // on the comparison instead.
    bool answered = false;
    QString said;
    // Captures by reference, so the two variables must live until the box has been answered; the
    // wait below sees to that.
    whenModal<QMessageBox>([&](QMessageBox *box) {
        said = box->text();
        answered = true;
        box->button(QMessageBox::Ok)->click();
    });
    child<QPushButton>(&dialog, "saveButton")->click();
    QTRY_VERIFY(answered);
    QCOMPARE(said, QStringLiteral("Cannot write %1").arg(QDir::toNativeSeparators(target)));
    // The chosen folder is remembered even though the write failed.
    QCOMPARE(IQAppSettings::instance()->lastSaveDir(), out.path());
    QVERIFY(dialog.isVisible());
}

// Creates the QApplication that the widgets need before any test runs.
QTEST_MAIN(tst_EditDialogs)
#include "tst_editdialogs.moc"
