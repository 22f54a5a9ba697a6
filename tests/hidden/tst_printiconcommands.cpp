// The editing page's print and icon commands: the print choices outlive each dialog, and the icon
// menu opens the composer in the chosen kind only for a square image.
#include "edit/IQIconComposerDialog.h"
#include "edit/IQPrintIconCommands.h"

#include "FakePrinters.h"
#include "ModalAnswers.h"
#include "tests/common/FailOnWarnings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Drives the real button menu and print dialogs through widgets, with modal dialogs answered by
// callbacks instead of a user. The icon test hands setupIconButton a function that supplies the
// image, triggers one of the two menu actions and compares the row count and warning that come
// back. The printing test opens the dialog twice on fake printers and cancels both times. What it
// checks lives in IQPrintIconCommands, outside this object, so the second dialog depends on the
// first. The printer source is likewise static state of PrintDialog, which is why the system one
// is put back at the end.
class TestPrintIconCommands : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void cleanupTestCase() { PrintDialog::setPrinterSource(PrintDialog::systemPrinters()); }

    void iconMenuOpensComposerForSquareImages_data()
    {
        QTest::addColumn<QSize>("size");
        // Index into the menu: 0 is the icns entry and 1 the ico entry. An expectedRows of 0 means
        // that the image is refused.
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("expectedRows");
        QTest::newRow("icns-512") << QSize(512, 512) << 0 << 10;
        QTest::newRow("ico-512") << QSize(512, 512) << 1 << 6;
        QTest::newRow("ico-640x480") << QSize(640, 480) << 1 << 0;
        QTest::newRow("icns-480x640") << QSize(480, 640) << 0 << 0;
    }
    void iconMenuOpensComposerForSquareImages()
    {
        QFETCH(QSize, size);
        QFETCH(int, action);
        QFETCH(int, expectedRows);
        QWidget page;
        auto *button = new QToolButton(&page);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        IQPrintIconCommands::setupIconButton(button, [image] { return image; }, &page);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        // The data rows pick actions by position, so the count and both texts are pinned before
        // one is run.
        const QList<QAction *> actions = button->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("macOS icon (icns)"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Windows icon (ico)"));

        const IconCommandRun run = runIconAction(actions.at(action));
        QCOMPARE(run.rows, expectedRows);
        // The row count doubles as the switch: 10 or 6 rows demand an empty warning, 0 rows demand
        // this exact text.
        QCOMPARE(run.warning, expectedRows ? QString()
                                       : QStringLiteral("The width and height of the image are not equal, "
                                                        "please resize it and try again."));
    }

    // Choices made in a cancelled first dialog are offered by the second; colour is not kept.
    void printingTwiceKeepsChoices()
    {
        QTemporaryDir dir;
        FakePrinters::install({"Office", "Lab"}, "Office", dir.filePath("printed.pdf"));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Must come before the first print call, since it shows that no printer is remembered yet.
        QCOMPARE(IQPrintIconCommands::lastPrintSettings().printerName, QString());

        auto first = answerModal<PrintDialog>([](PrintDialog *dialog) {
            dialog->findChild<QComboBox *>("printerListComboBox")->setCurrentText("Lab");
            dialog->findChild<QRadioButton *>("landscape")->click();
            // A single click has to clear the box for the later fit check to hold, so this relies
            // on the box starting out checked.
            dialog->findChild<QCheckBox *>("fitToPageCheckBox")->click();
            dialog->findChild<QRadioButton *>("grayscale")->click();
            dialog->reject();
        });
        IQPrintIconCommands::print(image, nullptr);
        QCOMPARE(IQPrintIconCommands::lastPrintSettings().printerName, QStringLiteral("Lab"));

        QString printer;
        // Each start value is the opposite of what is expected below, so a callback that never ran
        // cannot pass.
        bool landscape = false, fit = true, color = false;
        auto second = answerModal<PrintDialog>([&](PrintDialog *dialog) {
            printer = dialog->findChild<QComboBox *>("printerListComboBox")->currentText();
            landscape = dialog->findChild<QRadioButton *>("landscape")->isChecked();
            fit = dialog->findChild<QCheckBox *>("fitToPageCheckBox")->isChecked();
            color = dialog->findChild<QRadioButton *>("color")->isChecked();
            dialog->reject();
        });
        IQPrintIconCommands::print(image, nullptr);
        QCOMPARE(printer, QStringLiteral("Lab"));
        QVERIFY(landscape);
        QVERIFY(!fit);
        // The first dialog ended on grayscale, yet colour is selected again.
        QVERIFY(color);
        // Both dialogs were rejected, so nothing may have been printed to the file.
        QVERIFY(!QFile::exists(dir.filePath("printed.pdf")));
    }
};

QTEST_MAIN(TestPrintIconCommands)
#include "tst_printiconcommands.moc"
