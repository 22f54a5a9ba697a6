// The editing page's hidden commands: the icon menu, printing the image on screen, and PDF export.
#include "../common/PlainSettings.h"
#include "FakePrinters.h"
#include "ModalAnswers.h"

#include "core/store/IQAppSettings.h"
#include "edit/IQEditingFrame.h"
#include "edit/IQIconComposerDialog.h"
#include "edit/IQPrintIconCommands.h"
#include "tests/common/FailOnWarnings.h"

#include <QCheckBox>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives the editing page's commands through its menu entries and named slots, and checks what
// they leave behind: a dialog, a warning, a PDF or a stored setting. A test writes a PNG into the
// shared folder, loads it into a fresh page and arms the answers to the expected modal dialogs.
// Only then does it run the command, because the answers come from timers that have to be polling
// while the dialog is open. Printing also needs the fake printer source installed first; that
// source is static and outlives a single test.
class TestEditingCommands : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

    // A still picture of that size in the test folder.
    QString writeStill(const QSize &size)
    {
        // The size is part of the name, so pictures of different sizes can share the folder: 60 by
        // 40 gives still-60x40.png.
        const QString path = dir.filePath(QStringLiteral("still-%1x%2.png").arg(size.width()).arg(size.height()));
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        image.save(path);
        return path;
    }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    // The printer source belongs to PrintDialog and not to a page, so it is put back once after
    // the last test.
    void cleanupTestCase() { PrintDialog::setPrinterSource(PrintDialog::systemPrinters()); }

    void hiddenButtons()
    {
        IQEditingFrame page;
        // The page is not shown here, so isVisible() would be false for any child; isHidden() is
        // true only for a button that was hidden explicitly.
        for (const char *name : {"pdfButton", "iconButton", "superresButton"})
            QVERIFY(page.findChild<QToolButton *>(QString::fromLatin1(name))->isHidden());
        auto *icon = page.findChild<QToolButton *>(QStringLiteral("iconButton"));
        QCOMPARE(icon->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(icon->menu()->actions().size(), 2);
    }

    void iconComposerOnlyForSquareImages_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("opens");
        QTest::newRow("640x480") << QSize(640, 480) << false;
        QTest::newRow("512x512") << QSize(512, 512) << true;
    }
    void iconComposerOnlyForSquareImages()
    {
        QFETCH(QSize, size);
        QFETCH(bool, opens);
        IQEditingFrame page;
        *page.convertSettings() = tqtest::plainSettings();
        page.loadFiles({writeStill(size)}, 0);
        // Plain settings leave the picture's size alone, so the composer is judged on exactly the
        // size in the data row.
        QCOMPARE(page.image().size(), size);

        // "Windows icon (ico)"
        const IconCommandRun run = runIconAction(
            page.findChild<QToolButton *>(QStringLiteral("iconButton"))->menu()->actions().at(1));
        // Both results are compared in both cases: 640x480 must give 0 rows and the warning,
        // 512x512 must give 6 rows and no warning.
        QCOMPARE(run.rows, opens ? 6 : 0);
        QCOMPARE(run.warning, opens ? QString()
                                : QStringLiteral("The width and height of the image are not equal, "
                                                 "please resize it and try again."));
    }

    // print() hands the dialog the image on screen; the dialog's choices are kept afterwards.
    void printTakesTheShownImage()
    {
        const QString out = dir.filePath(QStringLiteral("page.pdf"));
        FakePrinters::install({"Office"}, "Office", out);
        IQEditingFrame page;
        IQConvertSettings *settings = page.convertSettings();
        *settings = tqtest::plainSettings();
        settings->rotateEnabled = true;
        settings->rotation = 2;
        page.loadFiles({writeStill(QSize(60, 40))}, 0);
        // The turn swaps the sides, so 40 by 60 in the PDF can only come from the preview.
        QCOMPARE(page.image().size(), QSize(40, 60));

        auto dialog = answerModal<PrintDialog>([](PrintDialog *print) {
            print->findChild<QPushButton *>(QStringLiteral("printButton"))->click();
        });
        // The call runs directly in this thread, so the dialog has been answered when it returns.
        // It yields false if no invokable method has this name.
        QVERIFY(QMetaObject::invokeMethod(&page, "print"));
        QCOMPARE(IQPrintIconCommands::lastPrintSettings().printerName, QStringLiteral("Office"));
        QFile pdf(out);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(pdf.readAll());
        QVERIFY(text.startsWith(QStringLiteral("%PDF-")));
        // The turned preview, not the file's own picture.
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("/Subtype\\s*/Image\\s*/Width\\s+40\\s*/Height\\s+60"))));
    }

    // The export worker writes no PDF: the command ends with the export warning, after its
    // progress dialog, and keeps the chosen folder for the next time.
    void pdfExportReportsTheWorkersFailure()
    {
        IQEditingFrame page;
        page.loadFiles({writeStill(QSize(30, 30))}, 0);
        QTemporaryDir target;
        // Emptied first, so the folder found at the end must have been stored by this export.
        IQAppSettings::instance()->setLastPdfDir(QString());
        QString caption;
        auto answer = answerSaveDialog(target.filePath(QStringLiteral("doc.pdf")), &caption);
        QString warning;
        bool progressGone = false;
        // The progress dialog is examined inside the handler because its state matters while the
        // warning is open, not after the command has finished.
        auto box = answerModal<QMessageBox>([&](QMessageBox *message) {
            warning = message->text();
            progressGone = page.findChildren<QProgressDialog *>().isEmpty()
                || !page.findChild<QProgressDialog *>()->isVisible();
            message->button(QMessageBox::Ok)->click();
        });
        QVERIFY(QMetaObject::invokeMethod(&page, "on_pdfButton_clicked"));
        // The failure may arrive after the slot has returned; waiting here keeps the event loop
        // running so that the armed answer can fire.
        QTRY_COMPARE(warning, QStringLiteral("Failed to export file."));
        QVERIFY(progressGone);
        QCOMPARE(caption, QStringLiteral("Export PDF"));
        QCOMPARE(IQAppSettings::instance()->lastPdfDir(), target.path());
        QVERIFY(QDir(target.path()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestEditingCommands)
#include "tst_editingcommands.moc"
