// The icon composer: the files it writes hold exactly the checked sizes in table order (read back
// through our ICO and ICNS readers), the low-quality warning follows the checks, and Save is
// offered only while a size is checked.
#include "core/codecs/icns/QICNSHandler.h"
#include "core/codecs/ico/IQIcoCodec.h"
#include "edit/IQIconComposerDialog.h"

#include "ModalAnswers.h"
#include "tests/common/FailOnWarnings.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Green top half, magenta bottom half: scaled copies keep the halves.
QImage squareImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    // The second height is the remainder, so odd sides are covered too: 255 gives 127 green rows
    // and 128 magenta ones.
    painter.fillRect(0, side / 2, side, side - side / 2, Qt::magenta);
    return image;
}

// One picture read back from an icon file. The type is filled only for ICNS entries that could be
// read and stays empty for ICO.
struct IconImage
{
    QImage image;
    QByteArray osType;
};

// Takes the same mode numbers as the composer: 0 reads ICO, anything else ICNS. A file that cannot
// be opened gives an empty list, which the caller's count comparison then catches.
QList<IconImage> readIcon(const QString &path, int mode)
{
    QList<IconImage> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    if (mode == 0) {
        for (const QImage &image : IQIcoCodec::readAll(&file))
            out << IconImage{image, QByteArray()};
        return out;
    }
    QICNSHandler handler;
    handler.setDevice(&file);
    for (int i = 0; i < handler.imageCount(); ++i) {
        IconImage icon;
        if (handler.jumpToImage(i) && handler.read(&icon.image))
            icon.osType = handler.option(QImageIOHandler::SubType).toByteArray();
        // Appended even when the jump or the read failed, so the count still matches the file and
        // the bad entry shows up as a null image of the wrong size.
        out << icon;
    }
    return out;
}

// The tests address size rows by their index in this list, so it relies on the check boxes being
// found in table order and on the dialog having no other check boxes.
QList<QCheckBox *> sizeBoxes(IQIconComposerDialog &dialog)
{
    QList<QCheckBox *> boxes;
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
        boxes << box;
    return boxes;
}

// Returns a plain QWidget, enough for enabled and hidden states, and null if no child has this
// name.
QWidget *named(QWidget *dialog, const char *name) { return dialog->findChild<QWidget *>(QString::fromLatin1(name)); }

} // namespace

// Each test builds a composer from a square test image and a mode, 0 for ICO and 1 for ICNS, then
// works its check boxes and its Save button. Answers to the save dialog and the message box are
// armed before the click, and their variables stay in scope until it returns, since destroying
// them stops the polling.
class TestIconComposer : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void savesCheckedSizesInOrder_data()
    {
        QTest::addColumn<int>("mode");
        // Rows to click from the state the dialog opens in, so a row that starts checked becomes
        // unchecked.
        QTest::addColumn<QList<int>>("toggled");
        QTest::addColumn<QList<int>>("expectedSides");
        QTest::addColumn<QByteArrayList>("expectedTypes");
        QTest::newRow("ico-defaults") << 0 << QList<int>{} << QList<int>{16, 32} << QByteArrayList{};
        // Clicking row 0 removes the default 16, rows 3 and 5 add 64 and 256, and the untouched
        // default 32 stays.
        QTest::newRow("ico-chosen") << 0 << QList<int>{0, 3, 5} << QList<int>{32, 64, 256} << QByteArrayList{};
        QTest::newRow("icns-defaults") << 1 << QList<int>{}
                                       << QList<int>{16, 32, 32, 64, 128, 256, 256, 512, 512, 1024}
                                       << QByteArrayList{"ic04", "ic11", "ic05", "ic12", "ic07",
                                                         "ic13", "ic08", "ic14", "ic09", "ic10"};
        // All ten rows start checked; clicking these six leaves rows 1, 2, 6 and 8. Two of them
        // are 32 pixels wide, so only the type tells them apart.
        QTest::newRow("icns-chosen") << 1 << QList<int>{0, 3, 4, 5, 7, 9} << QList<int>{32, 32, 256, 512}
                                     << QByteArrayList{"ic11", "ic05", "ic08", "ic09"};
    }
    void savesCheckedSizesInOrder()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, toggled);
        QFETCH(QList<int>, expectedSides);
        QFETCH(QByteArrayList, expectedTypes);
        const QString path = dir.filePath(QStringLiteral("%1.%2").arg(QTest::currentDataTag(), mode ? "icns" : "ico"));
        // A side of 300 makes the writer both reduce and enlarge: 256 and below are scaled down,
        // 512 and 1024 up.
        IQIconComposerDialog dialog(squareImage(300), mode);
        dialog.show();
        const auto boxes = sizeBoxes(dialog);
        // Checked before any row is clicked, because at() must not be given an index beyond the
        // list.
        QCOMPARE(boxes.size(), mode ? 10 : 6);
        for (int row : toggled)
            boxes.at(row)->click();

        QString caption;
        auto answer = answerSaveDialog(path, &caption);
        QString warning;
        // Declared after the string it writes to, so it is destroyed first and its poll cannot
        // outlive that string.
        auto box = recordMessageBox(&warning);
        QTest::mouseClick(named(&dialog, "convertButton"), Qt::LeftButton);
        QCOMPARE(caption, QStringLiteral("Save Icon"));
        QVERIFY2(warning.isEmpty(), qPrintable(warning));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const QList<IconImage> icons = readIcon(path, mode);
        QCOMPARE(icons.size(), expectedSides.size());
        for (int i = 0; i < icons.size(); ++i) {
            const QImage &image = icons.at(i).image;
            QCOMPARE(image.size(), QSize(expectedSides.at(i), expectedSides.at(i)));
            // The samples lie in the middle of each half, away from the border where scaling
            // blends the colours. For a side of 16 they are rows 4 and 12, with the border at 8.
            const QColor top = image.pixelColor(image.width() / 2, image.height() / 4);
            const QColor bottom = image.pixelColor(image.width() / 2, image.height() * 3 / 4);
            QVERIFY(top.green() > 230 && top.red() < 25);
            QVERIFY(bottom.red() > 230 && bottom.green() < 25);
            if (mode == 1) {
                QCOMPARE(icons.at(i).osType, expectedTypes.at(i));
                // "@2x" rows carry 144 dpi, the others 72.
                const int dpi = QList<QByteArray>{"ic11", "ic12", "ic13", "ic14", "ic10"}.contains(expectedTypes.at(i)) ? 144 : 72;
                // The image stores dots per metre, cut to a whole number: 72 dpi gives 2834 and
                // 144 dpi gives 5669.
                QCOMPARE(image.dotsPerMeterX(), int(dpi * 39.37));
            }
        }
    }

    void qualityWarningFollowsChecks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("after");
        // The warning depends on whether a checked size exceeds the source: 256 is larger than
        // 200, while 128 in the next row is not.
        QTest::newRow("ico-200-check-256") << 0 << 200 << 5 << false << true;
        QTest::newRow("ico-200-check-128") << 0 << 200 << 4 << false << false;
        QTest::newRow("ico-255-check-256") << 0 << 255 << 5 << false << true;
        // The boundary: a size equal to the source needs no enlarging, whereas a source of 255 is
        // one pixel short.
        QTest::newRow("ico-256-check-256") << 0 << 256 << 5 << false << false;
        QTest::newRow("icns-512-uncheck-1024") << 1 << 512 << 9 << true << false;
        // Unchecking 1024 is not enough here, because 256 and 512 are still checked and also
        // exceed 200. With a 512 source, 1024 was the only one too large.
        QTest::newRow("icns-200-uncheck-1024") << 1 << 200 << 9 << true << true;
        QTest::newRow("icns-1024-uncheck-16") << 1 << 1024 << 0 << false << false;
    }
    void qualityWarningFollowsChecks()
    {
        QFETCH(int, mode);
        QFETCH(int, side);
        QFETCH(int, row);
        QFETCH(bool, before);
        QFETCH(bool, after);
        IQIconComposerDialog dialog(squareImage(side), mode);
        // Both %1 markers are replaced by the one argument, so a side of 200 reads "200 x 200
        // Pix".
        QCOMPARE(named(&dialog, "sizeLabel")->property("text").toString(), QStringLiteral("%1 x %1 Pix").arg(side));
        // 1 icon and text shown, 0 both hidden, -1 only one of them.
        auto warning = [&dialog] {
            const bool text = !named(&dialog, "warningLabel")->isHidden();
            const bool icon = !named(&dialog, "iconLabel")->isHidden();
            return text != icon ? -1 : int(text);
        };
        const auto boxes = sizeBoxes(dialog);
        QCOMPARE(warning(), int(before));
        boxes.at(row)->click();
        QCOMPARE(warning(), int(after));
        // The second click restores the first state, so the warning has to be worked out again
        // from the current checks and must not stick once shown.
        boxes.at(row)->click();
        QCOMPARE(warning(), int(before));
        QCOMPARE(static_cast<QLabel *>(named(&dialog, "warningLabel"))->text(), QStringLiteral("Quality might be low."));
    }

    // With nothing checked there is nothing to write: Save is refused and an existing file stays.
    void saveNeedsACheckedSize_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("ico") << 0;
        QTest::newRow("icns") << 1;
    }
    void saveNeedsACheckedSize()
    {
        QFETCH(int, mode);
        IQIconComposerDialog dialog(squareImage(64), mode);
        dialog.show();
        auto *save = named(&dialog, "convertButton");
        QVERIFY(save->isEnabled());
        const auto boxes = sizeBoxes(dialog);
        // setChecked() changes the box without a click, while the last box below is clicked; the
        // button has to follow both.
        for (QCheckBox *box : boxes)
            box->setChecked(false);
        QVERIFY(!save->isEnabled());
        // No answer is armed for this click, as the disabled button must not open a save dialog.
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        boxes.last()->click();
        QVERIFY(save->isEnabled());
    }

    void failedOrCancelledSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedWarning");
        QTest::newRow("cancelled") << QString() << QString();
        QTest::newRow("missing-folder") << "missing/icon.ico" << "Save failed.";
    }
    void failedOrCancelledSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, expectedWarning);
        // A folder of its own, so the final listing shows only what this save left behind.
        QTemporaryDir here;
        IQIconComposerDialog dialog(squareImage(64), 0);
        dialog.show();
        // An empty name is passed on as an empty path, which cancels the dialog; filePath() would
        // turn it into the folder's own path.
        auto answer = answerSaveDialog(name.isEmpty() ? QString() : here.filePath(name));
        QString warning;
        auto box = recordMessageBox(&warning);
        QTest::mouseClick(named(&dialog, "convertButton"), Qt::LeftButton);
        QCOMPARE(warning, expectedWarning);
        // The composer closes after a cancelled save and after a failed one alike.
        QVERIFY(!dialog.isVisible());
        QVERIFY(QDir(here.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // A failed write leaves the file that was there before.
    void failedWriteKeepsOldFile()
    {
        QTemporaryDir here;
        const QString path = here.filePath(QStringLiteral("old.icns"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old icon");
        // Closing flushes the text to disk before the composer tries to replace the file, and lets
        // the same object reopen it below.
        old.close();
        // The ICNS writer refuses an image that cannot be encoded; a 0 x 0 source scales to null.
        IQIconComposerDialog dialog(QImage(), 1);
        dialog.show();
        auto answer = answerSaveDialog(path);
        QString warning;
        auto box = recordMessageBox(&warning);
        QTest::mouseClick(named(&dialog, "convertButton"), Qt::LeftButton);
        QCOMPARE(warning, QStringLiteral("Save failed."));
        QVERIFY(old.open(QIODevice::ReadOnly));
        // Comparing the whole content shows that the old file was neither emptied nor partly
        // overwritten.
        QCOMPARE(old.readAll(), QByteArray("old icon"));
    }
};

QTEST_MAIN(TestIconComposer)
#include "tst_iconcomposer.moc"
