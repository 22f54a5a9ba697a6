// The batch rename dialog: the preview of new names, edits written straight into the record,
// the refused characters and lengths, the two modes and the folder checks.
#include "browse/IQBatchRenameDialog.h"
#include "core/model/IQConvertSettings.h"
#include "core/store/IQAppSettings.h"
#include "tests/common/TinyDisk.h"
#include "tests/common/WhenModal.h"
#include "tests/common/FailOnWarnings.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <unistd.h>

namespace {

// Builds the dialog over the caller's record and gathers its widgets by object name, so the
// strings here must match the names in the form. The widgets belong to the dialog, and the
// pointers die with it. The record is passed by pointer and edited in place, so it has to outlive
// this struct.
struct Dialog {
    Dialog(IQConvertSettings *settings, const QStringList &files)
        : dialog(settings, nullptr)
    {
        dialog.setFiles(files);
        table = dialog.findChild<QTableView *>(QStringLiteral("tableView"));
        prefix = dialog.findChild<QLineEdit *>(QStringLiteral("prefixEdit"));
        suffix = dialog.findChild<QLineEdit *>(QStringLiteral("suffixEdit"));
        newName = dialog.findChild<QLineEdit *>(QStringLiteral("newNameEdit"));
        start = dialog.findChild<QSpinBox *>(QStringLiteral("startSpinBox"));
        inPlace = dialog.findChild<QRadioButton *>(QStringLiteral("radioButton"));
        copies = dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_2"));
        folderRow = dialog.findChild<QWidget *>(QStringLiteral("outputWidget"));
        folder = dialog.findChild<QLineEdit *>(QStringLiteral("outputEdit"));
        rename = dialog.findChild<QPushButton *>(QStringLiteral("convertButton"));
        cancel = dialog.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        select = dialog.findChild<QPushButton *>(QStringLiteral("selectButton"));
    }
    // Collects one column's display text from the table's model, top to bottom. Column 0 holds the
    // present names and column 1 the proposed ones, so a whole preview can be compared as one
    // list.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < table->model()->rowCount(); ++r)
            out << table->model()->index(r, c).data().toString();
        return out;
    }
    IQBatchRenameDialog dialog;
    QTableView *table;
    QLineEdit *prefix, *suffix, *newName, *folder;
    QSpinBox *start;
    QRadioButton *inPlace, *copies;
    QWidget *folderRow;
    QPushButton *rename, *cancel, *select;
};

// Only the new name is set; the other rename fields keep the values a fresh record starts with.
// The tests count on those being an empty prefix and suffix and a start of 1, which makes the
// first preview "Photo_1".
IQConvertSettings pageDefaults()
{
    IQConvertSettings s;
    s.renameNewName = QStringLiteral("Photo");
    return s;
}

} // namespace

// Each test builds its own record and dialog. What they share is the temporary folder, the
// translator and the remembered folder in IQAppSettings, which is why a test that depends on that
// folder sets it first.
class TestBatchRename : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // A member because installTranslator() does not take ownership: the translator has to live as
    // long as the tests look up texts.
    QTranslator english;

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        // The warning boxes are expected to carry this name as their title.
        QApplication::setApplicationDisplayName(QStringLiteral("Tarvelo AVIF"));
        QVERIFY(dir.isValid());
        // The English wording of the "IDS_" keys, as the program loads it.
        QVERIFY(english.load(QStringLiteral(":/qm/language_en")));
        QCoreApplication::installTranslator(&english);
    }

    // The expected name is prefix, then new name, suffix, "_", number, "." and the file's own
    // extension. The paths under /p are never created here, as the preview is worked out from the
    // names alone.
    void newNames_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<int>("start");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("page-defaults") << QStringList{"/p/a.jpg", "/p/b.png"} << "" << "" << "Photo" << 1
                                       << QStringList{"Photo_1.jpg", "Photo_2.png"};
        // With no new name the file's own base name takes its place, so photo.jpg with prefix "x_"
        // becomes x_photo_1.jpg.
        QTest::newRow("prefix-without-new-name") << QStringList{"/p/photo.jpg"} << "x_" << "" << "" << 1
                                                 << QStringList{"x_photo_1.jpg"};
        // Just the part after the last dot counts as extension; "img.2020" stays whole as the base
        // name.
        QTest::newRow("only-last-suffix-split") << QStringList{"/p/img.2020.jpg"} << "" << "" << "" << 1
                                                << QStringList{"img.2020_1.jpg"};
        QTest::newRow("all-parts") << QStringList{"/p/a.tif"} << "pre-" << "-post" << "Trip" << 3
                                   << QStringList{"pre-Trip-post_3.tif"};
        QTest::newRow("start-5") << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"} << "" << "" << "N" << 5
                                 << QStringList{"N_5.jpg", "N_6.jpg", "N_7.jpg"};
        // The box for the start number ends at 99, but the count does not: three files from 99 get
        // 99, 100 and 101.
        QTest::newRow("past-the-box-end") << QStringList{"/p/a.jpg", "/p/b.jpg", "/p/c.jpg"} << "" << "" << "N"
                                          << 99 << QStringList{"N_99.jpg", "N_100.jpg", "N_101.jpg"};
        QTest::newRow("no-suffix") << QStringList{"/p/README"} << "" << "" << "" << 1 << QStringList{"README_1."};
    }
    void newNames()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(QString, newName);
        QFETCH(int, start);
        QFETCH(QStringList, names);

        // The record is filled before the dialog is built, because the fields take their first
        // values from it.
        IQConvertSettings s;
        s.renamePrefix = prefix;
        s.renameSuffix = suffix;
        s.renameNewName = newName;
        s.renameStart = start;
        Dialog d(&s, files);
        QStringList plain;
        for (const QString &f : files)
            plain << QFileInfo(f).fileName();
        QCOMPARE(d.column(0), plain);
        QCOMPARE(d.column(1), names);
        // The fields show the record, and filling them changed nothing in it.
        QCOMPARE(d.prefix->text(), prefix);
        QCOMPARE(d.newName->text(), newName);
        QCOMPARE(d.start->value(), start);
        QCOMPARE(s.renameNewName, newName);
        QCOMPARE(s.renameStart, start);
    }

    // Nothing here clicks Rename: each edit must show up in the record and in the preview by
    // itself, at once.
    void editsGoStraightIntoTheRecord()
    {
        IQConvertSettings s = pageDefaults();
        Dialog d(&s, {"/p/a.jpg", "/p/b.png", "/p/c.gif"});
        d.dialog.show();
        // Typed keys go to a focused widget, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&d.dialog));
        const QStringList names = d.column(0);

        d.prefix->setFocus();
        const QString typed = QStringLiteral("ab");
        // Checks after every key, not just at the end: "a" must give aPhoto_1.jpg, then "ab" gives
        // abPhoto_1.jpg, while the column of present names never moves.
        for (int i = 0; i < typed.size(); ++i) {
            QTest::keyClick(d.prefix, typed.at(i).toLatin1());
            const QString p = typed.left(i + 1);
            QCOMPARE(s.renamePrefix, p);
            QCOMPARE(d.column(1), (QStringList{p + "Photo_1.jpg", p + "Photo_2.png", p + "Photo_3.gif"}));
            QCOMPARE(d.column(0), names);
        }
        d.suffix->setText(QStringLiteral("-x"));
        d.start->setValue(7);
        // Clearing the new name brings the original base names back. With prefix "ab", suffix "-x"
        // and start 7, a.jpg turns into "ab" + "a" + "-x" + "_7", that is aba-x_7.jpg.
        d.newName->clear();
        QCOMPARE(s.renameSuffix, QStringLiteral("-x"));
        QCOMPARE(s.renameStart, 7);
        QVERIFY(s.renameNewName.isEmpty());
        QCOMPARE(d.column(1), (QStringList{"aba-x_7.jpg", "abb-x_8.png", "abc-x_9.gif"}));
        QCOMPARE(d.newName->placeholderText(), QStringLiteral("Original name"));
    }

    // All three fields refuse the same characters; the new name may be twice as long as the prefix
    // or suffix.
    void refusedInput_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("prefix") << "prefixEdit" << 32;
        QTest::newRow("suffix") << "suffixEdit" << 32;
        QTest::newRow("new-name") << "newNameEdit" << 64;
    }
    void refusedInput()
    {
        QFETCH(QString, field);
        QFETCH(int, maxLength);
        IQConvertSettings s;
        Dialog d(&s, {"/p/a.jpg"});
        d.dialog.show();
        auto *edit = d.dialog.findChild<QLineEdit *>(field);
        edit->setFocus();
        // The keys arrive one at a time, so each refused character is dropped alone and the ten
        // letters around them stay.
        QTest::keyClicks(edit, QStringLiteral("a\\b/c:d*e?f\"g<h>i|j"));
        QCOMPARE(edit->text(), QStringLiteral("abcdefghij"));
        // Pasted text passes the same check.
        edit->clear();
        // Inserted in one piece, the text is judged as a whole: a single "|" refuses all of "x|y"
        // and the field stays empty.
        edit->insert(QStringLiteral("x|y"));
        QCOMPARE(edit->text(), QString());
        // Too long is treated differently from a refused character: the 100 letters are cut to the
        // limit, not turned away.
        edit->insert(QString(100, QLatin1Char('n')));
        QCOMPARE(edit->text().size(), maxLength);
    }

    // The record outlives the first dialog, so edits made there survive its Cancel and fill the
    // second one. The mode is not carried over.
    void cancelledEditsCarryOver()
    {
        IQConvertSettings s = pageDefaults();
        {
            Dialog d(&s, {"/p/a.jpg"});
            // Has to be set up before exec(), which does not return until the dialog closes; the
            // callback does its work from inside that call.
            whenModal<IQBatchRenameDialog>([](IQBatchRenameDialog *dialog) {
                dialog->findChild<QLineEdit *>(QStringLiteral("prefixEdit"))->setText(QStringLiteral("old_"));
                dialog->findChild<QSpinBox *>(QStringLiteral("startSpinBox"))->setValue(4);
                dialog->findChild<QRadioButton *>(QStringLiteral("radioButton_2"))->setChecked(true);
                QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
            });
            QCOMPARE(d.dialog.exec(), int(QDialog::Rejected));
        }
        Dialog again(&s, {"/p/a.jpg"});
        again.dialog.show();
        QCOMPARE(again.prefix->text(), QStringLiteral("old_"));
        QCOMPARE(again.newName->text(), QStringLiteral("Photo"));
        QCOMPARE(again.start->value(), 4);
        QCOMPARE(again.column(1), QStringList{"old_Photo_4.jpg"});
        // Copies was chosen in the first dialog, yet the second starts in place (mode 0) with the
        // folder row hidden.
        QCOMPARE(again.dialog.mode(), 0);
        QVERIFY(again.inPlace->isChecked());
        QVERIFY(!again.folderRow->isVisible());
    }

    // Mode 0 renames in place and mode 1 makes copies. An empty warning means that Rename must
    // accept the dialog; otherwise the text is the message that must stop it. The first row shows
    // that a missing folder is of no concern in place.
    void renameChecksTheFolderOnlyForCopies_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("folderState");
        QTest::addColumn<QString>("warning");
        QTest::newRow("in-place-folder-gone") << 0 << "gone" << "";
        QTest::newRow("copies-folder-gone") << 1 << "gone" << "The selected folder does not exist.";
        QTest::newRow("copies-read-only") << 1 << "read-only" << "The folder you selected does not have write permissions.";
        QTest::newRow("copies-fine") << 1 << "fine" << "";
        // Something does exist at this path, but it is a plain file, so it counts as a missing
        // folder.
        QTest::newRow("copies-into-a-file") << 1 << "file" << "The selected folder does not exist.";
        // Root passes every permission test; these folders still take no new file.
        QTest::newRow("copies-read-only-mount") << 1 << "read-only-mount"
                                                << "The folder you selected does not have write permissions.";
        QTest::newRow("copies-proc") << 1 << "proc" << "The folder you selected does not have write permissions.";
    }
    void renameChecksTheFolderOnlyForCopies()
    {
        QFETCH(int, mode);
        QFETCH(QString, folderState);
        QFETCH(QString, warning);
        // Root may write despite the permission bits, so the warning would never come and the row
        // would fail for the wrong reason.
        if (folderState == QLatin1String("read-only") && geteuid() == 0)
            QSKIP("root may write into any folder");

        // Named after the row, so a folder that one row removes or locks is never met by another.
        QString folder = dir.filePath(QStringLiteral("out-%1").arg(QTest::currentDataTag()));
        // Declared ahead of the dialog and therefore destroyed after it, so the mount is there for
        // as long as the dialog may look at it.
        tqtest::TinyDisk readOnlyDisk(16, true);
        if (folderState == QLatin1String("read-only-mount")) {
            if (!readOnlyDisk.isMounted())
                QSKIP("mounting needs root");
            folder = readOnlyDisk.path();
        } else if (folderState == QLatin1String("proc")) {
            folder = QStringLiteral("/proc");
        } else {
            QVERIFY(QDir().mkpath(folder));
        }
        // The dialog starts from the remembered folder, so this must come before it is built.
        IQAppSettings::instance()->setLastBatchRenameDir(folder);
        IQConvertSettings s = pageDefaults();
        Dialog d(&s, {"/p/a.jpg"});
        QCOMPARE(d.folder->text(), folder);
        QCOMPARE(d.folder->toolTip(), folder);
        QCOMPARE(d.dialog.outputFolder(), folder);
        d.dialog.show();
        QVERIFY(!d.folderRow->isVisible());
        if (mode == 1) {
            d.copies->setChecked(true);
            QVERIFY(d.folderRow->isVisible());
        }
        QCOMPARE(d.dialog.mode(), mode);
        // The folder is spoiled only now, after the dialog has taken it over, so it is the check
        // made on the Rename click that has to notice. For "file" the directory must go first, to
        // free its path for the plain file.
        if (folderState == QLatin1String("gone") || folderState == QLatin1String("file"))
            QVERIFY(QDir(folder).removeRecursively());
        if (folderState == QLatin1String("file")) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (folderState == QLatin1String("read-only"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        QString shown;
        QString title;
        // Set up before the click, since the message box may hold the click until it is closed.
        // Rows without a warning set up nothing, so no box is waited for there.
        if (!warning.isEmpty()) {
            whenModal<QMessageBox>([&shown, &title](QMessageBox *box) {
                shown = box->text();
                title = box->windowTitle();
                box->accept();
            });
        }
        // Counts acceptances: one when the folder passes or does not matter, none when a warning
        // was shown.
        QSignalSpy accepted(&d.dialog, &QDialog::accepted);
        QTest::mouseClick(d.rename, Qt::LeftButton);
        if (!warning.isEmpty())
            QTRY_COMPARE(shown, warning);
        QCOMPARE(accepted.size(), warning.isEmpty() ? 1 : 0);
        if (!warning.isEmpty()) {
            QCOMPARE(title, QStringLiteral("Tarvelo AVIF"));
            // A refused folder leaves the dialog open, so the user can pick another.
            QVERIFY(d.dialog.isVisible());
        }
        // Gives the owner write access again, so the temporary tree is not left with a locked
        // folder.
        if (folderState == QLatin1String("read-only"))
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The remembered folder must change as soon as one is picked, without a click on Rename. Start
    // and chosen are two real folders, so a choice that had no effect would show.
    void selectingAFolderIsRememberedAtOnce()
    {
        const QString start = dir.filePath(QStringLiteral("start"));
        const QString chosen = dir.filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(start));
        QVERIFY(QDir().mkpath(chosen));
        IQAppSettings::instance()->setLastBatchRenameDir(start);
        IQConvertSettings s;
        Dialog d(&s, {"/p/a.jpg"});
        d.dialog.show();
        // The folder row shows only in copy mode, so that mode is switched on before Select is
        // clicked.
        d.copies->setChecked(true);

        QString title;
        whenModal<QFileDialog>([&](QFileDialog *fd) {
            title = fd->windowTitle();
            chooseInFileDialog(fd, dir.path(), {QStringLiteral("chosen")});
        });
        QTest::mouseClick(d.select, Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Select Folder"));
        // Both sides are made canonical because the same folder can be spelled in different ways,
        // for example through a symbolic link in the temporary path.
        QCOMPARE(QDir(d.dialog.outputFolder()).canonicalPath(), QDir(chosen).canonicalPath());
        QCOMPARE(d.folder->text(), d.dialog.outputFolder());
        QCOMPARE(d.folder->toolTip(), d.dialog.outputFolder());
        QCOMPARE(QDir(IQAppSettings::instance()->lastBatchRenameDir()).canonicalPath(), QDir(chosen).canonicalPath());

        // A cancelled choice changes nothing.
        const QString before = d.dialog.outputFolder();
        // The reject is queued, so the file dialog closes from its own event loop after this
        // callback has returned, not in the middle of it.
        whenModal<QFileDialog>([](QFileDialog *fd) { QMetaObject::invokeMethod(fd, "reject", Qt::QueuedConnection); });
        QTest::mouseClick(d.select, Qt::LeftButton);
        QCOMPARE(d.dialog.outputFolder(), before);
    }

    // The wording compared here depends on the translator installed in initTestCase; without it
    // the texts would not be the English ones.
    void textsAndTable()
    {
        IQConvertSettings s;
        Dialog d(&s, {"/p/a.jpg"});
        QCOMPARE(d.dialog.windowTitle(), QStringLiteral("Batch Rename"));
        QCOMPARE(d.dialog.size(), QSize(800, 480));
        QCOMPARE(d.table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(d.table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("New name"));
        QCOMPARE(d.table->columnWidth(0), 240);
        QCOMPARE(d.rename->text(), QStringLiteral("Rename"));
        QCOMPARE(d.cancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(d.select->text(), QStringLiteral("Select"));
        QCOMPARE(d.start->minimum(), 1);
        // Limits what can be entered as a start, not the numbers given out; newNames shows the
        // count going past it.
        QCOMPARE(d.start->maximum(), 99);
        QCOMPARE(d.dialog.layoutDirection(), Qt::LeftToRight);
    }
};

// Creates the application object the widgets need, then runs initTestCase first and each test slot
// once per row of its _data partner, with init() before every row.
QTEST_MAIN(TestBatchRename)
#include "tst_batchrename.moc"
