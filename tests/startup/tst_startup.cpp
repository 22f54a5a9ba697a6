// Start-up: which translation files serve which language, what installing them does, the restart
// after a language change, and the real program on an X server.
#include "app/IQLanguageTable.h"
#include "app/IQTranslators.h"
#include "app/IQWebAddresses.h"
#include "core/store/IQAppSettings.h"
#include "tests/common/FailOnWarnings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as an empty array, so a comparison with a non-empty text
// fails at the caller. Trimming lets "0" followed by a newline compare equal to "0".
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
}

// Polls every 50 ms; qWait() keeps events running meanwhile. The last look at the file decides the
// result, so a file that turns up just as the time runs out still counts.
bool waitForFile(const QString &path, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(path) && timer.elapsed() < timeoutMs)
        QTest::qWait(50);
    return QFile::exists(path);
}

// Compares channel by channel and ignores alpha. With the default tolerance a wanted 0x22 (34)
// accepts 31 to 37, which allows for small rounding in drawing but keeps 0x22 and 0x30 (48) apart.
bool near(QRgb pixel, QRgb wanted, int tolerance = 3)
{
    return qAbs(qRed(pixel) - qRed(wanted)) <= tolerance && qAbs(qGreen(pixel) - qGreen(wanted)) <= tolerance
        && qAbs(qBlue(pixel) - qBlue(wanted)) <= tolerance;
}

// Share of the pixels of a rectangle that match a colour, and the number of bright ones.
double shareOf(const QImage &image, const QRect &rect, QRgb colour)
{
    int match = 0;
    int total = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence <=. The
    // rectangle has to lie within the image, because QImage::pixel() has no valid result outside
    // it.
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            ++total;
            if (near(image.pixel(x, y), colour))
                ++match;
        }
    }
    // An empty rectangle gives 0.0 instead of a division by zero. The cast comes before the
    // division, which would otherwise be done in integers.
    return total ? double(match) / total : 0.0;
}

// Counts pixels whose weighted grey value is above 150. The 0x22 background has a grey value of 34
// and stays out, while light text and icons count.
int brightPixels(const QImage &image, const QRect &rect)
{
    int bright = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) > 150)
                ++bright;
        }
    }
    return bright;
}

} // namespace

// The two table-driven tests run inside this process. The last two start other programs, whose
// paths come in as the macros TQ_RESTART_HELPER, TQ_XVFB_SCRIPT and TQ_PROGRAM, and judge them by
// exit code and by the files they leave in a temporary folder.
class tst_Startup : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void suffixes_data();
    void suffixes();
    void installedTranslators_data();
    void installedTranslators();
    void restartWaitsForTheGuard();
    void realProgramOnXServer();
};

void tst_Startup::initTestCase()
{
    // Qt builds the data folder, where the settings file lives, from the application name. The
    // name therefore has to be set before installedTranslators() first touches
    // IQAppSettings::instance().
    QApplication::setApplicationName(productTitle());
}

void tst_Startup::suffixes_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("qt");
    QTest::newRow("arabic") << int(QLocale::Arabic) << "_ae" << "_ae" << "_ar";
    QTest::newRow("chinese") << int(QLocale::Chinese) << "_cn" << "_cn" << "_zh_TW";
    QTest::newRow("danish") << int(QLocale::Danish) << "_da" << "_da" << "_da";
    QTest::newRow("dutch") << int(QLocale::Dutch) << "_du" << "_du" << "_nl";
    QTest::newRow("english") << int(QLocale::English) << "_en" << "_en" << "_en";
    QTest::newRow("french") << int(QLocale::French) << "_fr" << "_fr" << "_fr";
    QTest::newRow("german") << int(QLocale::German) << "_de" << "_de" << "_de";
    // Greek, like Norwegian below, has interface and update suffixes of its own but is expected to
    // use the English one for Qt's texts.
    QTest::newRow("greek") << int(QLocale::Greek) << "_gr" << "_gr" << "_en";
    QTest::newRow("italian") << int(QLocale::Italian) << "_it" << "_it" << "_it";
    QTest::newRow("japanese") << int(QLocale::Japanese) << "_jp" << "_jp" << "_ja";
    QTest::newRow("norwegian") << int(QLocale::NorwegianBokmal) << "_no" << "_no" << "_en";
    QTest::newRow("portuguese") << int(QLocale::Portuguese) << "_pr" << "_pr" << "_pt_PT";
    QTest::newRow("russian") << int(QLocale::Russian) << "_ru" << "_ru" << "_ru";
    QTest::newRow("spanish") << int(QLocale::Spanish) << "_sp" << "_sp" << "_es";
    QTest::newRow("swedish") << int(QLocale::Swedish) << "_sw" << "_sw" << "_sv";
    QTest::newRow("turkish") << int(QLocale::Turkish) << "_tk" << "_tk" << "_tr";
    // Numbers without an entry, 0 among them, must give English for all three suffixes.
    QTest::newRow("outside-31") << 31 << "_en" << "_en" << "_en";
    QTest::newRow("outside-0") << 0 << "_en" << "_en" << "_en";
}

void tst_Startup::suffixes()
{
    QFETCH(int, language);
    const IQTranslatorSuffixes s = translatorSuffixes(language);
    QTEST(s.interface, "interface");
    QTEST(s.update, "update");
    QTEST(s.qt, "qt");
}

void tst_Startup::installedTranslators_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("system");
    QTest::addColumn<QString>("interfaceText"); // IQWizardFrame "Import"
    QTest::addColumn<QString>("updateText");    // Downloader "Open"
    QTest::addColumn<QString>("qtText");        // QPlatformTheme "Cancel"
    // The number languageOverride() must report afterwards: the stored language, or 0 when the
    // system language is followed.
    QTest::addColumn<int>("override");
    QTest::newRow("system-german") << 0 << int(QLocale::German) << "Importieren" << "Öffnen" << "Abbrechen" << 0;
    QTest::newRow("stored-german") << int(QLocale::German) << int(QLocale::English) << "Importieren" << "Öffnen"
                                   << "Abbrechen" << int(QLocale::German);
    // Qt's own text must stay "Cancel" here. A German "Abbrechen" would mean that the system
    // language had filled the gap although Swedish is stored.
    QTest::newRow("swedish-no-qt-file") << int(QLocale::Swedish) << int(QLocale::German) << "Importera" << "Öppna"
                                        << "Cancel" << int(QLocale::Swedish);
    QTest::newRow("greek-qt-english") << int(QLocale::Greek) << int(QLocale::German) << "Εισαγωγή" << "Άνοιγμα"
                                      << "Cancel" << int(QLocale::Greek);
    // A stored number outside the table gives English texts even on a German system, yet it is
    // still passed on unchanged as the override.
    QTest::newRow("outside-table") << 31 << int(QLocale::German) << "Import" << "Open" << "Cancel" << 31;
    QTest::newRow("system-outside-table") << 0 << int(QLocale::Hindi) << "Import" << "Open" << "Cancel" << 0;
}

void tst_Startup::installedTranslators()
{
    QFETCH(int, stored);
    QFETCH(int, system);
    IQAppSettings::instance()->setLanguage(stored);
    // The singleton keeps its override from one row to the next. Without this reset the 31 left by
    // "outside-table" could still be there when "system-outside-table" expects 0.
    IQWebAddresses::instance()->setLanguageOverride(0);
    QLocale::setDefault(QLocale(QLocale::Language(system)));

    // Reads the stored language and the default locale, so both are set before this call. The rows
    // share one process, so the call must also displace what the row before installed: after the
    // Greek row, "outside-table" has to read "Import" again.
    installTranslators();

    QTEST(QCoreApplication::translate("IQWizardFrame", "Import"), "interfaceText");
    QTEST(QCoreApplication::translate("Downloader", "Open"), "updateText");
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "qtText");
    QTEST(int(IQWebAddresses::instance()->languageOverride()), "override");
    QLocale::setDefault(QLocale(QLocale::English));
}

void tst_Startup::restartWaitsForTheGuard()
{
    // The helper takes a file named "first" as the sign that it is the restarted run, so every run
    // of this test needs a fresh, empty folder.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TQ_RESTART_DIR"), dir.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(TQ_RESTART_HELPER), {});
    QVERIFY(first.waitForFinished(30000));
    QCOMPARE(first.exitCode(), 0);

    // "none" says that no second run had written "started" during the 1.5 seconds in which the
    // helper slept with the guard held.
    QCOMPARE(readFile(dir.filePath("held")), QByteArray("none"));
    QVERIFY2(waitForFile(dir.filePath("second"), 30000), "the restarted program did not get going");
    // "server" shows that the guard was free when the restarted run asked for it; "other" would
    // mean that it met an instance still holding it.
    QCOMPARE(readFile(dir.filePath("second")), QByteArray("server"));
}

void tst_Startup::realProgramOnXServer()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
        QSKIP("xvfb-run is not installed");
    if (!QFile::exists(QStringLiteral("/usr/bin/import")))
        QSKIP("ImageMagick's import is not installed");

    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // xvfb-run sets DISPLAY for its own server. A platform such as "offscreen" inherited from the
    // test environment would keep the window off that server and out of the picture.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    run.setProcessEnvironment(env);
    // "-a" picks a free server number and "-s" hands over the screen size, on which the fixed
    // coordinates below depend. The script receives the program and the output folder as its two
    // arguments.
    run.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("-s"),
                                           QStringLiteral("-screen 0 1600x1000x24"), QStringLiteral("sh"),
                                           QStringLiteral(TQ_XVFB_SCRIPT), QStringLiteral(TQ_PROGRAM), out.path()});
    QVERIFY(run.waitForFinished(240000));
    QCOMPARE(run.exitCode(), 0);

    // Done ahead of the checks below, so the picture is kept even when one of them fails.
    // QFile::copy() does not overwrite, so a file already at that place stays as it is.
    if (!qEnvironmentVariableIsEmpty("TQ_KEEP_SHOT"))
        QFile::copy(out.filePath("shot.png"), qEnvironmentVariable("TQ_KEEP_SHOT"));

    // The second start greets the first and leaves with status 0; the first keeps running.
    QCOMPARE(readFile(out.filePath("second.rc")), QByteArray("0"));
    QCOMPARE(readFile(out.filePath("first.state")), QByteArray("running"));

    const QImage shot(out.filePath("shot.png"));
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.size(), QSize(1600, 1000));
    // Three quarters of the screen, centred: 1200 x 750 at (200, 125).
    const QRect window(200, 125, 1200, 750);
    const QRgb dark = qRgb(0x22, 0x22, 0x22);
    // Covers x 240 to 1139 and y 127 to 152. The title text falls partly inside it, which is why
    // 0.9 is asked for and not the full share.
    const QRect titleBar(window.left() + 40, window.top() + 2, 900, 26);
    QVERIFY2(shareOf(shot, titleBar, dark) > 0.9, "no title bar at the top of the centred window");
    // This corner ends 10 pixels left of the window and 5 above it. A title bar drawn there would
    // fill at least 26 of the 120 rows, about 0.2, and exceed the limit.
    QVERIFY2(shareOf(shot, QRect(0, 0, 190, 120), dark) < 0.1, "the screen around the window is not free");
    // The title text and the four buttons of the title bar.
    QVERIFY2(brightPixels(shot, QRect(window.left() + 30, window.top(), 200, 32)) > 40, "no title text");
    QVERIFY2(brightPixels(shot, QRect(window.right() - 160, window.top(), 160, 32)) > 40, "no title buttons");
    // The start page: the Import button and the invitation to drop files are drawn in the middle.
    const QRect middle(window.left() + 300, window.top() + 200, 600, 400);
    QVERIFY2(brightPixels(shot, middle) > 200, "the start page is blank");
    // The area has 240000 pixels, so 0.002 asks for more than 480 in the button's colour. The
    // tolerance in near() keeps the 0x22 background from counting.
    QVERIFY2(shareOf(shot, middle, qRgb(0x30, 0x30, 0x30)) > 0.002, "no Import button on the start page");
}

QTEST_MAIN(tst_Startup)
#include "tst_startup.moc"
