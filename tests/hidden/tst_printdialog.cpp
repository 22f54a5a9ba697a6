// The print dialog: printer choice and remembered settings, the page placement, the miniature,
// and the PDF it writes, both through "PDF" and through its print path on a PDF printer.
#include "edit/PrintDialog.h"

#include "FakePrinters.h"
#include "ModalAnswers.h"
#include "tests/common/FailOnWarnings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Red left half, blue right half: a miniature or a page shows which parts landed where.
QImage testImage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    // The blue width is the remainder, so an odd width leaves no unpainted column: 5 gives 2 red
    // and 3 blue.
    painter.fillRect(w / 2, 0, w - w / 2, h, Qt::blue);
    return image;
}

// What readPdf() found in a file. The initial values double as "not found", so a missing file or
// entry fails the comparison in the test instead of stopping the reader.
struct PdfFacts
{
    bool isPdf = false;
    int pages = 0;
    QSizeF mediaBox;
    QSize imageSize;
    QString colorSpace;
};

// Reads what the PDF says about itself: Qt writes its object dictionaries uncompressed.
PdfFacts readPdf(const QString &path)
{
    PdfFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray data = file.readAll();
    // Latin-1 maps each byte to one character, so the binary streams in the file cannot upset the
    // searches below.
    const QString text = QString::fromLatin1(data);
    facts.isPdf = data.startsWith("%PDF-");
    // The lookahead rejects a following letter, so the page tree's "/Pages" entry is not counted
    // as a page.
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
    // The box holds two opposite corners, so its size is their difference: [0 0 595 842] gives 595
    // by 842. Only the first box in the file is read.
    const auto box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s*\\]"))
                         .match(text);
    if (box.hasMatch())
        facts.mediaBox = QSizeF(box.captured(3).toDouble() - box.captured(1).toDouble(),
                                box.captured(4).toDouble() - box.captured(2).toDouble());
    // The lazy match ends at the first ">>" and may cross line breaks. This keeps the searches
    // below inside the first image's dictionary, from its subtype onwards.
    const auto image = QRegularExpression(QStringLiteral("/Subtype\\s*/Image(.*?)>>"),
                                          QRegularExpression::DotMatchesEverythingOption)
                           .match(text);
    if (image.hasMatch()) {
        const QString dict = image.captured(1);
        const auto w = QRegularExpression(QStringLiteral("/Width\\s+(\\d+)")).match(dict);
        const auto h = QRegularExpression(QStringLiteral("/Height\\s+(\\d+)")).match(dict);
        // Matches only a colour space given directly as a name; for any other form the string
        // stays empty.
        const auto cs = QRegularExpression(QStringLiteral("/ColorSpace\\s*/(\\w+)")).match(dict);
        facts.imageSize = QSize(w.captured(1).toInt(), h.captured(1).toInt());
        facts.colorSpace = cs.captured(1);
    }
    return facts;
}

// A4 is 210 by 297 mm; at 72 points to 25.4 mm that is about 595.3 by 841.9.
const QSizeF kA4Points(595.3, 841.9);

// Less than one point off on each side allows for a page size rounded to whole points, such as 595
// by 842. Swapped sides differ by some 246 points and still fail.
bool closeTo(const QSizeF &a, const QSizeF &b) { return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1; }

// Finds a child by type and object name together; the result is null if either does not match, and
// the callers use it unchecked.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// Builds a page with the same resolution, format and paper as the fake printers, so its printable
// area can serve as the reference for placement. Nothing is painted on it.
std::unique_ptr<QPrinter> a4Page(bool landscape)
{
    auto page = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
    page->setOutputFormat(QPrinter::PdfFormat);
    page->setPageSize(QPageSize(QPageSize::A4));
    page->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return page;
}

// Prints (the printer's file is set by FakePrinters) or writes the PDF to out through "PDF";
// returns the text of a warning shown on the way.
QString produceOutput(PrintDialog &dialog, bool throughPrinter, const QString &out)
{
    QString warning;
    auto box = recordMessageBox(&warning);
    // Stays empty on the printer path, which asks for no file name; on the PDF path it takes over
    // the poll made below and keeps it until the function ends.
    ModalAnswer answer;
    if (throughPrinter) {
        dialog.findChild<QPushButton *>(QStringLiteral("printButton"))->click();
    } else {
        answer = answerSaveDialog(out);
        dialog.findChild<QPushButton *>(QStringLiteral("exportPdfButton"))->click();
    }
    // The click returns only after the dialogs it opened have been answered, so the text is final
    // here.
    return warning;
}

// Fetches the label's pixmap anew on each call, so a call after a click sees the redrawn
// miniature.
QColor previewPixel(PrintDialog &dialog, QPoint at)
{
    return child<QLabel>(&dialog, "previewLabel")->pixmap().toImage().pixelColor(at);
}

} // namespace

// The tests set up a PrintDialog from PrintSettings and an image, operate its child widgets by
// object name, and judge it by its settings, its miniature or the PDF it wrote. The fake printer
// source is static, so init() installs it afresh and a test that needs other printers replaces it
// before building its dialog. Modal answers are armed before the button that opens the modal
// dialog is clicked.
class TestPrintDialog : public QObject
{
    Q_OBJECT
private:
    // Shared by all tests of the class, so files from earlier tests can still be there; the tests
    // use different names or compare listings.
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void init()
    {
        failOnUnexpectedWarnings();
        // Runs before each data row too, and also empties the list of created printers, so that
        // list covers one run only.
        FakePrinters::install({"Office", "Lab", "Hall"}, "Lab", path("printed.pdf"));
    }
    // The dialog class keeps the source, so the system's printers are put back after the last
    // test.
    void cleanupTestCase() { PrintDialog::setPrinterSource(PrintDialog::systemPrinters()); }

    void openingSelectsPrinter_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first-opening-default") << QStringList{"Office", "Lab", "Hall"} << "Lab" << "" << "Lab";
        QTest::newRow("remembered") << QStringList{"Office", "Lab", "Hall"} << "Lab" << "Hall" << "Hall";
        // The remembered "Hall" is no longer in the list, so the default printer takes its place.
        QTest::newRow("remembered-uninstalled") << QStringList{"Office", "Lab"} << "Lab" << "Hall" << "Lab";
        // Names are matched with their case: "office" does not find "Office", and the choice falls
        // to the default "Lab".
        QTest::newRow("remembered-other-case") << QStringList{"Office", "Lab"} << "Lab" << "office" << "Lab";
        // With neither a remembered nor a default printer, the first one in the list is taken.
        QTest::newRow("no-default-takes-first") << QStringList{"Office", "Lab"} << "" << "" << "Office";
    }
    void openingSelectsPrinter()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, defaultName);
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        FakePrinters::install(names, defaultName, path("printed.pdf"));
        PrintSettings settings;
        settings.printerName = remembered;
        PrintDialog dialog(settings);

        QCOMPARE(child<QComboBox>(&dialog, "printerListComboBox")->currentText(), expected);
        QCOMPARE(child<QComboBox>(&dialog, "printerListComboBox")->count(), names.size());
        // Exactly one printer may be made on opening. Making the default first and then switching
        // to the remembered one would leave two names here.
        QCOMPARE(FakePrinters::created, QStringList{expected});
        QCOMPARE(dialog.printSettings().printerName, expected);
        QVERIFY(child<QLabel>(&dialog, "printerListPlaceholder")->isHidden());
        QVERIFY(child<QPushButton>(&dialog, "printButton")->isEnabled());
        // Only the printer name was set, so these three checks pin the values that a fresh
        // PrintSettings gives the dialog.
        QVERIFY(child<QRadioButton>(&dialog, "portrait")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "color")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "fitToPageCheckBox")->isChecked());
    }

    // Choices made in a cancelled dialog come back in the next one; the colour mode does not.
    void choicesCarryOverAfterCancel()
    {
        // Outlives the inner scope, so it is the only thing that passes from the first dialog to
        // the second.
        PrintSettings remembered;
        {
            PrintDialog dialog(remembered);
            dialog.setImage(testImage(40, 30));
            dialog.show();
            child<QComboBox>(&dialog, "printerListComboBox")->setCurrentText("Hall");
            child<QRadioButton>(&dialog, "landscape")->click();
            child<QCheckBox>(&dialog, "fitToPageCheckBox")->click();
            child<QRadioButton>(&dialog, "grayscale")->click();
            child<QPushButton>(&dialog, "cancelButton")->click();
            QVERIFY(!dialog.isVisible());
            // Read after Cancel, since the caller collects the choices from a dismissed dialog as
            // well.
            remembered = dialog.printSettings();
        }
        QCOMPARE(remembered.printerName, QStringLiteral("Hall"));
        QVERIFY(remembered.isLandscape);
        QVERIFY(!remembered.fitToPage);

        PrintDialog again(remembered);
        again.setImage(testImage(40, 30));
        QCOMPARE(child<QComboBox>(&again, "printerListComboBox")->currentText(), QStringLiteral("Hall"));
        QVERIFY(child<QRadioButton>(&again, "landscape")->isChecked());
        QVERIFY(!child<QRadioButton>(&again, "portrait")->isChecked());
        QVERIFY(!child<QCheckBox>(&again, "fitToPageCheckBox")->isChecked());
        QVERIFY(child<QRadioButton>(&again, "color")->isChecked());
        // A landscape A4 miniature fills the label's width.
        const QPixmap miniature = child<QLabel>(&again, "previewLabel")->pixmap();
        // The longer side of the page takes 180 pixels. For landscape A4 the height is then 180 *
        // 210 / 297, about 127, which is why it must stay under 130.
        QCOMPARE(miniature.width(), 180);
        QVERIFY(miniature.height() < 130);

        // Back to portrait through the user's click is remembered too.
        child<QRadioButton>(&again, "portrait")->click();
        QVERIFY(!again.printSettings().isLandscape);
        // The redrawn miniature now has its long side upright.
        QCOMPARE(child<QLabel>(&again, "previewLabel")->pixmap().height(), 180);
    }

    void noPrinterOffersPdf()
    {
        // An empty list and no default name stand for a machine without printers.
        FakePrinters::install({}, QString(), path("never.pdf"));
        // Braces are needed around the argument: with parentheses this line would declare a
        // function instead of a dialog.
        PrintDialog dialog{PrintSettings()};
        dialog.setImage(testImage(40, 30));
        dialog.show();
        // The focus is looked at below, so the window is first given time to become active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));

        QVERIFY(!child<QLabel>(&dialog, "printerListPlaceholder")->isHidden());
        QCOMPARE(child<QLabel>(&dialog, "printerListPlaceholder")->text(), QStringLiteral("<No printers found>"));
        QVERIFY(child<QComboBox>(&dialog, "printerListComboBox")->isHidden());
        QVERIFY(!child<QPushButton>(&dialog, "printButton")->isEnabled());
        QCOMPARE(dialog.focusWidget(), child<QPushButton>(&dialog, "exportPdfButton"));
        // The dialog must not ask the source for a printer when it lists none.
        QVERIFY(FakePrinters::created.isEmpty());
        // The miniature shows the PDF printer's A4 portrait page.
        const QPixmap miniature = child<QLabel>(&dialog, "previewLabel")->pixmap();
        QCOMPARE(miniature.height(), 180);
        // 180 * 210 / 297 is about 127.3, and one pixel either way allows for rounding.
        QVERIFY(qAbs(miniature.width() - 127) <= 1);

        const QString out = path("noprinter.pdf");
        auto answer = answerSaveDialog(out);
        QTest::mouseClick(child<QPushButton>(&dialog, "exportPdfButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(readPdf(out).isPdf);
    }

    // Both outputs give one A4 page in the chosen orientation holding the whole image, in place
    // of the file that was there.
    void outputPage_data()
    {
        QTest::addColumn<bool>("throughPrinter");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("grayscale");
        QTest::newRow("pdf-portrait") << false << false << false;
        QTest::newRow("pdf-landscape") << false << true << false;
        QTest::newRow("pdf-grayscale") << false << false << true;
        QTest::newRow("printer-portrait") << true << false << false;
        QTest::newRow("printer-landscape") << true << true << false;
        QTest::newRow("printer-grayscale") << true << false << true;
    }
    void outputPage()
    {
        QFETCH(bool, throughPrinter);
        QFETCH(bool, landscape);
        QFETCH(bool, grayscale);
        const QString out = path(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        // The fake printer writes to the same path that the save dialog is given, so one check can
        // read the result of either route.
        FakePrinters::install({"Office"}, "Office", out);
        // An earlier file of that name, which the user agreed to replace.
        QFile earlier(out);
        // If the output did not replace this text, the file would not begin with the PDF signature
        // and the test would fail.
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
        earlier.close();
        PrintDialog dialog{PrintSettings()};
        const QImage image = testImage(400, 300);
        dialog.setImage(image);
        dialog.show();
        // Portrait and colour are what the dialog opens with, so only the other choices need a
        // click.
        if (landscape)
            child<QRadioButton>(&dialog, "landscape")->click();
        if (grayscale)
            child<QRadioButton>(&dialog, "grayscale")->click();

        const QString warning = produceOutput(dialog, throughPrinter, out);
        QVERIFY2(warning.isEmpty(), qPrintable(warning));
        QVERIFY(!dialog.isVisible());

        const PdfFacts pdf = readPdf(out);
        QVERIFY(pdf.isPdf);
        QCOMPARE(pdf.pages, 1);
        // In landscape the sides are swapped, giving 841.9 by 595.3; the message prints the size
        // that was found.
        QVERIFY2(closeTo(pdf.mediaBox, landscape ? kA4Points.transposed() : kA4Points),
                 qPrintable(QStringLiteral("%1 x %2").arg(pdf.mediaBox.width()).arg(pdf.mediaBox.height())));
        // The picture goes into the PDF with its own 400 by 300 pixels; scaling to the page must
        // not resample it.
        QCOMPARE(pdf.imageSize, image.size());
        // A grey picture has to be stored as grey data, not as RGB with equal channels.
        QCOMPARE(pdf.colorSpace, grayscale ? QStringLiteral("DeviceGray") : QStringLiteral("DeviceRGB"));
    }

    // The printer made for a new selection takes the orientation already chosen.
    void printerChangeKeepsLandscape()
    {
        const QString out = path("changed.pdf");
        FakePrinters::install({"Office", "Lab"}, "Office", out);
        PrintDialog dialog{PrintSettings()};
        dialog.setImage(testImage(400, 300));
        dialog.show();
        // The order matters: landscape is chosen while "Office" is selected, and the printer for
        // "Lab" is made only afterwards. FakePrinters sets no orientation, so it has to come from
        // the dialog.
        child<QRadioButton>(&dialog, "landscape")->click();
        child<QComboBox>(&dialog, "printerListComboBox")->setCurrentText("Lab");
        // One printer for the opening and one for the new selection, with no extra one for the
        // change of orientation.
        QCOMPARE(FakePrinters::created, (QStringList{"Office", "Lab"}));
        QCOMPARE(child<QLabel>(&dialog, "previewLabel")->pixmap().width(), 180);
        child<QPushButton>(&dialog, "printButton")->click();
        // The miniature could be right while the printer is not, so the page that was written is
        // measured too.
        QVERIFY(closeTo(readPdf(out).mediaBox, kA4Points.transposed()));
    }

    // Output that cannot be written is reported and the dialog stays open for another try.
    void failedOutputWarns_data()
    {
        QTest::addColumn<bool>("throughPrinter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pdf") << false << "Save failed.";
        QTest::newRow("printer") << true << "Print failed.";
    }
    void failedOutputWarns()
    {
        QFETCH(bool, throughPrinter);
        QFETCH(QString, expected);
        // The folder is not created, so neither the printer nor the PDF export can open its file.
        const QString out = path("missing-folder/out.pdf");
        FakePrinters::install({"Office"}, "Office", out);
        PrintDialog dialog{PrintSettings()};
        dialog.setImage(testImage(40, 30));
        dialog.show();
        // A printer whose output file cannot be made refuses the painter.
        if (throughPrinter)
            QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");

        // On the printer route the painter's message must really appear, because Qt Test fails a
        // test whose ignored message does not come.
        const QString warning = produceOutput(dialog, throughPrinter, out);
        QCOMPARE(warning, expected);
        QVERIFY(dialog.isVisible());
        // Also shows that the missing folder was not created along the way.
        QVERIFY(!QFile::exists(out));
    }

    void cancelledPdfDialogKeepsEverything()
    {
        PrintDialog dialog{PrintSettings()};
        dialog.setImage(testImage(40, 30));
        dialog.show();
        child<QRadioButton>(&dialog, "landscape")->click();
        child<QRadioButton>(&dialog, "grayscale")->click();
        // The folder is shared with the other tests and may already hold files, so the listing is
        // compared with this one and not with an empty list.
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);

        QString caption;
        // The empty path makes the answer reject the save dialog; the caption proves that it was
        // opened at all.
        auto answer = answerSaveDialog(QString(), &caption);
        child<QPushButton>(&dialog, "exportPdfButton")->click();
        QCOMPARE(caption, QStringLiteral("Choose pdf location"));
        QVERIFY(dialog.isVisible());
        QVERIFY(child<QRadioButton>(&dialog, "landscape")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "grayscale")->isChecked());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);
    }

    // Where the image lands, relative to the printable area: centred at the top, enlarged only
    // with "Fit to page", reduced only when too wide.
    void placement_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSizeF>("expected");
        // Measured and not written as numbers, because the printable area depends on the printer's
        // resolution and margins.
        const QSizeF portrait = a4Page(false)->pageRect(QPrinter::DevicePixel).size();
        const QSizeF landscape = a4Page(true)->pageRect(QPrinter::DevicePixel).size();
        const double wp = portrait.width(), hp = portrait.height();
        // The rows below rely on this range: pictures 300 and 400 wide must fit across the page,
        // and one 2000 wide must not.
        QVERIFY(wp > 600 && wp < 800);
        QTest::newRow("small-fit-off") << false << QSize(400, 300) << false << QSizeF(400, 300);
        // The width fills the area and the height follows at 300 / 400: an area 700 wide would
        // give 700 by 525.
        QTest::newRow("small-fit-on") << false << QSize(400, 300) << true << QSizeF(wp, wp * 0.75);
        // Too much height alone does not shrink the picture, so it may run past the bottom of the
        // page.
        QTest::newRow("tall-fit-off") << false << QSize(300, 3000) << false << QSizeF(300, 3000);
        // Here the height is the limit: 3000 shrinks to hp, and the width follows as 300 * hp /
        // 3000, which is hp / 10.
        QTest::newRow("tall-fit-on") << false << QSize(300, 3000) << true << QSizeF(hp / 10, hp);
        // Reduced although fitting is off, since it is wider than the area; 500 / 2000 makes the
        // height a quarter of the width.
        QTest::newRow("wide-fit-off") << false << QSize(2000, 500) << false << QSizeF(wp, wp / 4);
        QTest::newRow("landscape-fit-off") << true << QSize(400, 300) << false << QSizeF(400, 300);
        // On a landscape page the area's height limits the enlarged image.
        QTest::newRow("landscape-fit-on") << true << QSize(400, 300) << true
                                          << QSizeF(landscape.height() * 4 / 3, landscape.height());
    }
    void placement()
    {
        QFETCH(bool, landscape);
        QFETCH(QSize, imageSize);
        QFETCH(bool, fit);
        QFETCH(QSizeF, expected);
        PrintDialog dialog{PrintSettings()};
        dialog.setImage(testImage(imageSize.width(), imageSize.height()));
        child<QCheckBox>(&dialog, "fitToPageCheckBox")->setChecked(fit);
        // The orientation under test comes from this page, which is passed to the dialog; the
        // dialog's own radio buttons stay on portrait.
        const auto page = a4Page(landscape);
        const double wp = page->pageRect(QPrinter::DevicePixel).width();

        const QRectF placed = dialog.getImagePrintRect(page.get());
        QCOMPARE(placed.y(), 0.0);
        QVERIFY(qAbs(placed.width() - expected.width()) < 0.01);
        QVERIFY(qAbs(placed.height() - expected.height()) < 0.01);
        // The free width is split evenly: with an area 700 wide and a picture 400 wide, x is 150.
        QVERIFY(qAbs(placed.x() - (wp - expected.width()) / 2) < 0.01);
    }

    void grayscaleTurnsMiniatureGrey()
    {
        PrintDialog dialog{PrintSettings()};
        dialog.setImage(testImage(400, 300));
        // With "Fit to page" the image spans the page's printable width near its top.
        const QPixmap miniature = child<QLabel>(&dialog, "previewLabel")->pixmap();
        // One point in each half of the picture: on a miniature 127 wide they are x 31 and 95. A
        // fitted 4:3 picture is still more than 30 pixels high there.
        const QPoint left(miniature.width() / 4, 30), right(miniature.width() * 3 / 4, 30);
        QVERIFY(previewPixel(dialog, left).red() > 200 && previewPixel(dialog, left).blue() < 50);
        QVERIFY(previewPixel(dialog, right).blue() > 200 && previewPixel(dialog, right).red() < 50);
        // Close to the bottom edge there is only paper, because the fitted picture is wider than
        // it is high and sits at the top.
        QCOMPARE(previewPixel(dialog, QPoint(miniature.width() / 2, miniature.height() - 10)), QColor(Qt::white));

        child<QRadioButton>(&dialog, "grayscale")->click();
        for (const QPoint &at : {left, right}) {
            const QColor c = previewPixel(dialog, at);
            // Equal channels mean grey of whatever brightness, so the test does not depend on how
            // the colours are weighted.
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
        }
        child<QRadioButton>(&dialog, "color")->click();
        // Red comes back, so the dialog must keep the coloured picture and not replace it with the
        // grey one.
        QVERIFY(previewPixel(dialog, left).red() > 200);
    }

    // Never given an image: no output, no miniature.
    void withoutImage()
    {
        PrintDialog dialog{PrintSettings()};
        dialog.show();
        QVERIFY(child<QLabel>(&dialog, "previewLabel")->pixmap().isNull());
        // Without an image the page is not needed, so a null printer is accepted and the rectangle
        // is empty.
        QCOMPARE(dialog.getImagePrintRect(nullptr), QRectF(0, 0, 0, 0));
        child<QPushButton>(&dialog, "printButton")->click();
        // Print still closes the dialog, although there is nothing to put on paper.
        QVERIFY(!dialog.isVisible());
        // This is the file that init() gives the fake printers. The check holds only while no
        // other test prints to that name in the shared folder.
        QVERIFY(!QFile::exists(path("printed.pdf")));
    }
};

QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
