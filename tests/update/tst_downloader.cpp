/*
 * Runs the real Downloader window against a local HTTPS server and checks what the user, the disk,
 * the log and the server see. Each download test sets up a Downloader, starts it and lets the
 * event loop run until a signal, a box or the window's state shows the end, while a
 * MessageBoxDriver answers the modal questions where a test expects them. Hooks in UpdatePlatform
 * replace starting the installer and quitting with a list and a counter, so a test can check both
 * without leaving the process. The server and the download folder are shared by the tests, whereas
 * the list, the counter and the verifier are reset before each row.
 */
#include "HttpsTestServer.h"
#include "MessageBoxDriver.h"
#include "update/Downloader.h"
#include "update/UpdatePlatform.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/TestFiles.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTranslator>
#include <QtTest>

namespace {

using tqtest::readAll;

// Accepts any file, so that random bytes can pass as an installer and the tests reach the launch
// step.
class AcceptingVerifier : public SignatureVerifier
{
public:
    bool verify(const QString &) const override { return true; }
};

// The fixed seed gives the same bytes on each run, and bounded(256) covers the byte values 0 to
// 255. The content has no pattern, so lost, repeated or swapped pieces show up in a comparison.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray data(size, Qt::Uninitialized);
    for (char &c : data)
        c = char(gen.bounded(256));
    return data;
}

// Finds a label by its object name. A missing label gives an empty string, so the comparison in
// the test fails instead of the process crashing on a null pointer.
QString labelText(Downloader &d, const char *name)
{
    auto *label = d.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QString();
}

} // namespace

class TestDownloader : public QObject
{
    Q_OBJECT

    HttpsTestServer *server = nullptr;
    // Shared by several tests, so files of earlier rows can still lie here. Tests that depend on
    // what is in the folder make their own.
    QTemporaryDir appData;
    QByteArray installer;
    // Paths handed to the launcher hook, recorded whether or not the hook then reports success.
    QStringList launched;
    int quits = 0;

    // Waits until the download has ended one way or another: finished, failed or hidden.
    static bool waitUntil(const std::function<bool()> &done, int ms = 20000)
    {
        // qWait() runs the event loop, which the network replies, the window and the
        // MessageBoxDriver timer all need. The condition is checked once more at the end, so one
        // that came true during the last wait still counts.
        QDeadlineTimer deadline(ms);
        while (!done() && !deadline.hasExpired())
            QTest::qWait(10);
        return done();
    }

private slots:
    void initTestCase()
    {
        // Created here and not as a member value, because the constructor starts processes and its
        // failure has to be reported through QVERIFY2 with the stored reason.
        server = new HttpsTestServer;
        QVERIFY2(server->isValid(), qPrintable(server->errorString()));
        // 307217 bytes, 17 more than a whole number of KB, so the last piece is a short one. The
        // size label still reads "300 KB", which cancel() relies on.
        installer = randomBytes(300 * 1024 + 17, 7);
        server->putFile(QStringLiteral("setup.exe"), installer);
        server->putFile(QStringLiteral("small.bin"), randomBytes(3000, 3));
        UpdatePlatform::setQuitHook([this] { ++quits; });
        // Returning true stands for an installer that was started; install() swaps in a hook that
        // returns false for the other case.
        UpdatePlatform::setLauncher([this](const QString &path) {
            launched << path;
            return true;
        });
    }

    void cleanupTestCase()
    {
        // Ends the child process and removes its folder. The hooks capture this object, so they
        // are cleared before it goes away.
        delete server;
        UpdatePlatform::setQuitHook({});
        UpdatePlatform::setLauncher({});
        UpdatePlatform::setVerifier(nullptr);
    }

    // Runs before each data row, not only before each test function. The verifier is set again
    // because install() removes it for its refused rows, and the counters must start from zero for
    // the exact comparisons.
    void init()
    {
        failOnUnexpectedWarnings();
        launched.clear();
        quits = 0;
        UpdatePlatform::setVerifier(std::make_shared<AcceptingVerifier>());
    }

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("total");
        // Sizes are cut down, not rounded: 1048575 bytes are 1023.99 KB and read "1023 KB", and
        // 5500000 bytes are 5.24 MB and read "5 MB". The rows on both sides of 1024 and 1048576
        // fix where the unit changes.
        QTest::newRow("0") << qint64(0) << "0 bytes" << "0 bytes";
        QTest::newRow("1023") << qint64(1023) << "1023 bytes" << "1023 bytes";
        QTest::newRow("1024") << qint64(1024) << "1 KB" << "1 KB";
        QTest::newRow("1048575") << qint64(1048575) << "1023 KB" << "1023 KB";
        QTest::newRow("1048576") << qint64(1048576) << "1 MB" << "1 MB";
        QTest::newRow("5500000") << qint64(5500000) << "5 MB" << "5 MB";
        // The largest unit is MB. The first factor is made 64-bit because 3 * 1024 * 1024 * 1024
        // is 3221225472, more than an int can hold.
        QTest::newRow("3GB") << qint64(3) * 1024 * 1024 * 1024 << "3072 MB" << "3072 MB";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, received);
        QFETCH(QString, total);
        QCOMPARE(Downloader::sizeText(bytes), received);
        QCOMPARE(Downloader::totalSizeText(bytes), total);
    }

    void timeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Times are rounded to the nearest unit: 90 s is 1.5 minutes and reads "2 minutes", while
        // 89 s is 1.48 and reads "1 minute".
        QTest::newRow("90 s") << 90.0 << "2 minutes";
        QTest::newRow("89 s") << 89.0 << "1 minute";
        // The limits belong to the smaller unit: exactly 60 s is still told in seconds and exactly
        // 7200 s in minutes, and only 7201 s turns into hours.
        QTest::newRow("60 s") << 60.0 << "60 seconds";
        QTest::newRow("1.4 s") << 1.4 << "1 second";
        QTest::newRow("1.5 s") << 1.5 << "2 seconds";
        QTest::newRow("7200 s") << 7200.0 << "120 minutes";
        QTest::newRow("7201 s") << 7201.0 << "about 2 hours";
        QTest::newRow("36000 s") << 36000.0 << "about 10 hours";
        // Infinity, NaN and values far too large for an integer must be caught before any
        // conversion, since converting them from double to an integer type is undefined in C++.
        QTest::newRow("nothing received") << double(INFINITY) << "unknown";
        QTest::newRow("not a number") << double(NAN) << "unknown";
        QTest::newRow("absurd") << 1e300 << "unknown";
    }

    void timeTexts()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(Downloader::timeText(seconds), text);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "setup.exe" << true;
        // Dots are refused only when they are the whole name, "." or "..". Inside a longer name
        // without separators they cannot lead to another folder.
        QTest::newRow("dots inside") << "..setup..exe" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot-dot") << ".." << false;
        QTest::newRow("slash") << "../IQSettings.ini" << false;
        // The backslash is refused on every platform, also where it is an ordinary character in a
        // file name.
        QTest::newRow("backslash") << "..\\IQSettings.ini" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
    }

    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(Downloader::isSafeFileName(name), safe);
    }

    // Every way the body can arrive ends in the same bytes under the final name, with no partial file.
    void downloads_data()
    {
        // "%1" and "%2" in a path are filled in by downloads(): the first with the server's base
        // address, the second with a whole encoded redirect path.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sizeKnown");
        QTest::newRow("content-length") << "/files/setup.exe" << true;
        QTest::newRow("no content-length") << "/nolength/setup.exe" << false;
        QTest::newRow("chunked") << "/chunked/setup.exe" << false;
        QTest::newRow("302 relative") << "/redirect?code=302&to=/files/setup.exe" << true;
        QTest::newRow("307 absolute") << "/redirect?code=307&to=%1/files/setup.exe" << true;
        QTest::newRow("301 twice") << "/redirect?code=301&to=%2" << true;
        QTest::newRow("slow") << "/slow/setup.exe?ms=150&parts=8" << true;
    }

    void downloads()
    {
        QFETCH(QString, path);
        QFETCH(bool, sizeKnown);
        path.replace(QStringLiteral("%1"), server->url(QString()));
        // The inner redirect is a parameter of the outer one, so its "?", "&" and "=" are encoded.
        // Left plain, its "&to=" would be read as a second parameter of the outer address. The
        // inserted text contains "%2F", but replace() does not search again in what it has
        // inserted.
        path.replace(QStringLiteral("%2"), QString::fromLatin1(QUrl::toPercentEncoding(
                                               QStringLiteral("/redirect?code=302&to=/files/setup.exe"))));

        Downloader d;
        d.setDownloadDir(appData.path());
        d.setUrlId(QStringLiteral("feed-id"));
        d.setFileName(QStringLiteral("setup.exe"));
        d.setUserAgentString(QStringLiteral("Tester/1.0"));
        // The spy and the box driver are set up before the start, so that no signal or box can be
        // missed.
        QSignalSpy done(&d, &Downloader::downloadFinished);
        MessageBoxDriver boxes({QMessageBox::Ok});
        d.startDownload(QUrl(server->url(path)));
        // The window is shown by startDownload() itself, before any reply has come in.
        QVERIFY(d.isVisible());
        QVERIFY(waitUntil([&] { return !done.isEmpty(); }));
        // A separate wait, because the window's hiding also depends on the install question, which
        // the driver answers from its timer.
        QVERIFY(waitUntil([&] { return !d.isVisible(); }));

        const QString expected = QDir(appData.path()).filePath(QStringLiteral("Updates/setup.exe"));
        QCOMPARE(d.finalFilePath(), expected);
        QCOMPARE(done.first().at(0).toString(), QStringLiteral("feed-id"));
        QCOMPARE(done.first().at(1).toString(), expected);
        QVERIFY(readAll(expected) == installer);
        // The data is collected under the ".part" name, so a file under the final name is a
        // complete one.
        QVERIFY(!QFile::exists(expected + QStringLiteral(".part")));

        auto *bar = d.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        // A maximum of 100 means percent. A maximum of 0, together with the minimum of 0, is how
        // QProgressBar shows a busy bar without a value.
        QCOMPARE(bar->maximum(), sizeKnown ? 100 : 0);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().icon, QMessageBox::Question);
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("<h3>In order to install the update, you may need to quit the application.</h3>"));
        QCOMPARE(boxes.seen.first().informative, QStringLiteral("Click \"OK\" to begin installing the update"));
        QCOMPARE(launched, QStringList{expected});
        QCOMPARE(quits, 1);
        // The last request is the one for the file itself, so in the redirect rows this shows that
        // the user agent is sent after a redirect too.
        QVERIFY(server->requests().last().endsWith(QStringLiteral("\tTester/1.0")));
    }

    // What happens after the install question, for each verdict and answer.
    void install_data()
    {
        // The first four columns are the situation and the rest the expected result. The answer is
        // kept as an int and turned back into a button in install().
        QTest::addColumn<bool>("verified");
        QTest::addColumn<bool>("startable");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("launches");
        QTest::addColumn<int>("expectedQuits");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("openShown");
        const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel;
        const QString cannot = QStringLiteral("Cannot execute downloaded package!");
        QTest::newRow("verified, OK") << true << true << false << ok << 1 << 1 << "" << false;
        // A refused file is not handed to the launcher at all, and even a mandatory update does
        // not quit then.
        QTest::newRow("refused, OK") << false << true << false << ok << 0 << 0 << cannot << false;
        QTest::newRow("refused, OK, mandatory") << false << true << true << ok << 0 << 0 << cannot << false;
        // One launch but no quit: the hook records the path before it reports failure, and the
        // application quits only after a successful start.
        QTest::newRow("start fails, OK") << true << false << false << ok << 1 << 0 << cannot << false;
        // Cancel keeps the file and offers the Open button for later. If the update is mandatory,
        // the application quits as well.
        QTest::newRow("cancel") << true << true << false << cancel << 0 << 0 << "" << true;
        QTest::newRow("cancel, mandatory") << true << true << true << cancel << 0 << 1 << "" << true;
    }

    void install()
    {
        QFETCH(bool, verified);
        QFETCH(bool, startable);
        QFETCH(bool, mandatory);
        QFETCH(int, answer);
        QFETCH(int, launches);
        QFETCH(int, expectedQuits);
        QFETCH(QString, error);
        QFETCH(bool, openShown);
        // The expected warning must be announced before it is written, or the check for unexpected
        // warnings set in init() would fail the row. The two patterns also tell a refused file
        // from one that did not start, which the user's message does not.
        if (!verified) {
            UpdatePlatform::setVerifier(nullptr); // the platform default refuses
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^installer not started: .* failed verification$")));
        } else if (!startable) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^installer not started: .* could not be started$")));
        }
        if (!startable) {
            UpdatePlatform::setLauncher([this](const QString &path) {
                launched << path;
                return false;
            });
        }

        Downloader d;
        d.setDownloadDir(appData.path());
        d.setFileName(QStringLiteral("small.bin"));
        d.setMandatoryUpdate(mandatory);
        QSignalSpy done(&d, &Downloader::downloadFinished);
        // Close answers the error box. In rows without an error one box appears and this answer
        // stays unused.
        MessageBoxDriver boxes({QMessageBox::StandardButton(answer), QMessageBox::Close});
        d.startDownload(QUrl(server->url(QStringLiteral("/files/small.bin"))));
        // Both conditions are needed, since the signal and the hiding of the window are separate
        // events and the checks below look at the state after both.
        QVERIFY(waitUntil([&] { return !done.isEmpty() && !d.isVisible(); }));
        // Put back before the comparisons: a failed QCOMPARE returns from the function at once and
        // would leave the failing launcher to the next rows.
        UpdatePlatform::setLauncher([this](const QString &path) {
            launched << path;
            return true;
        });

        QCOMPARE(launched.size(), launches);
        QCOMPARE(quits, expectedQuits);
        // Compared with the flag itself, so the row fails both when the sentence is missing and
        // when it appears for an optional update.
        QCOMPARE(boxes.seen.first().text.contains(QStringLiteral("This is a mandatory update")), mandatory);
        if (error.isEmpty()) {
            QCOMPARE(boxes.seen.size(), 1);
        } else {
            QCOMPARE(boxes.seen.size(), 2);
            QCOMPARE(boxes.seen.at(1).title, QStringLiteral("Error"));
            QCOMPARE(boxes.seen.at(1).text, error);
            QCOMPARE(boxes.seen.at(1).icon, QMessageBox::Critical);
        }
        auto *open = d.findChild<QPushButton *>(QStringLiteral("openButton"));
        QCOMPARE(open->isEnabled(), openShown);
        // The window is hidden by now, so isVisible() would be false for each child. isVisibleTo()
        // tells whether the button would show if the window did.
        QCOMPARE(open->isVisibleTo(&d), openShown);
        if (openShown) {
            QCOMPARE(labelText(d, "timeLabel"), QStringLiteral("Click the \"Open\" button to apply the update"));
            QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("stopButton"))->text(), QStringLiteral("Close"));
        }
    }

    // Failed downloads show the error box, leave the window up and never install.
    void failures_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("mandatory");
        // A piece of a regular expression, not plain text: failures() appends it to "^download
        // failed: .*". "%2" in an address stands for the port of the plain listener.
        QTest::addColumn<QString>("cause"); // what the log must say behind the one message
        QTest::newRow("404") << "/files/missing.exe" << false << "HTTP status 404";
        QTest::newRow("404, mandatory") << "/files/missing.exe" << true << "HTTP status 404";
        QTest::newRow("redirect to http") << "/redirect?code=302&to=http://127.0.0.1:%2/files/setup.exe" << false
                                          << "redirect to http://127.0.0.1:\\d+/files/setup.exe refused";
        QTest::newRow("redirect to file") << "/redirect?code=302&to=file:///etc/passwd" << false
                                          << "redirect to file:///etc/passwd refused";
        QTest::newRow("redirect without end") << "/loop/0" << false << "more than \\d+ redirects";
        QTest::newRow("3xx without location") << "/redirect?code=302" << false << "HTTP status 302 without a Location";
        QTest::newRow("not https") << "http://127.0.0.1:%2/files/setup.exe" << false << "is not an HTTPS address";
    }

    void failures()
    {
        QFETCH(QString, address);
        QFETCH(bool, mandatory);
        QFETCH(QString, cause);
        // The user sees the same text for each cause, so the log is the one place where the row
        // can check that the download failed for the expected reason.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^download failed: .*") + cause));
        // Plain-HTTP targets point at a listener that must never see a connection.
        QTcpServer plain;
        // Without a port argument the system picks a free one, which then goes into the address.
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        address.replace(QStringLiteral("%2"), QString::number(plain.serverPort()));
        // A leading slash marks a path on the HTTPS server; anything else is already a full
        // address.
        const QUrl url(address.startsWith(QLatin1Char('/')) ? server->url(address) : address);
        // The log keeps growing over the whole run, so only the difference from this count belongs
        // to the row.
        const int before = server->requests().size();

        Downloader d;
        d.setDownloadDir(appData.path());
        d.setFileName(QStringLiteral("failed.exe"));
        d.setMandatoryUpdate(mandatory);
        QSignalSpy done(&d, &Downloader::downloadFinished);
        // No answers are given, so the error box is closed with its escape button.
        MessageBoxDriver boxes;
        d.startDownload(url);
        QVERIFY(waitUntil([&] { return !boxes.seen.isEmpty(); }));
        // Time for a second box, a late finished signal or a stray connection to appear before the
        // checks that there is none.
        QTest::qWait(50);

        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().title, QStringLiteral("Error"));
        QCOMPARE(boxes.seen.first().text, QStringLiteral("Cannot execute downloaded package!"));
        QVERIFY(boxes.seen.first().hasParent);
        QVERIFY(done.isEmpty());
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(d.finalFilePath()));
        QVERIFY(launched.isEmpty());
        // A mandatory update quits already when the download fails. The hook only counts, so the
        // test goes on and Stop below adds the second quit.
        QCOMPARE(quits, mandatory ? 1 : 0);
        // At most the first request plus one for each redirect allowed. An address that is not
        // HTTPS adds none.
        QVERIFY(server->requests().size() - before <= Downloader::kMaxRedirects + 1);
        // Nothing here accepts connections, so even one that was opened and closed again would
        // wait in this queue.
        QVERIFY(!plain.hasPendingConnections());

        // Stop after a failure only hides the window (and quits a mandatory update).
        d.findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(quits, mandatory ? 2 : 0);
    }

    // A download folder that cannot be made fails with the file error in the log.
    void unwritableFolder()
    {
        QTemporaryDir base;
        QVERIFY(base.isValid());
        // A plain file where the "Updates" folder should be; unlike permissions, root cannot pass it.
        QFile blocker(QDir(base.path()).filePath(QString::fromLatin1(Downloader::kOwnFolderName)));
        // Opening for writing creates the empty file, which is all that is needed to stop a folder
        // of the same name from being made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        Downloader d;
        d.setDownloadDir(base.path());
        d.setFileName(QStringLiteral("setup.exe"));
        QSignalSpy done(&d, &Downloader::downloadFinished);
        MessageBoxDriver boxes;
        // The closing "\\S" asks for some text after the path, so a message without the reason
        // from the file system does not match.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^download failed: .*/Updates/setup\\.exe\\.part: \\S")));
        d.startDownload(QUrl(server->url(QStringLiteral("/files/setup.exe"))));
        QVERIFY(waitUntil([&] { return !boxes.seen.isEmpty(); }));
        QCOMPARE(boxes.seen.first().text, QStringLiteral("Cannot execute downloaded package!"));
        QVERIFY(done.isEmpty());
        QVERIFY(launched.isEmpty());
    }

    // Stop during a slow download asks first; Yes ends it without installing.
    void cancel_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<int>("answer");
        // In both "yes" rows the download must end without a file; "no" must let it run on to the
        // complete file.
        QTest::newRow("yes") << false << int(QMessageBox::Yes);
        QTest::newRow("yes, mandatory") << true << int(QMessageBox::Yes);
        QTest::newRow("no") << false << int(QMessageBox::No);
    }

    void cancel()
    {
        QFETCH(bool, mandatory);
        QFETCH(int, answer);
        Downloader d;
        d.setDownloadDir(appData.path());
        d.setFileName(QStringLiteral("slow.exe"));
        d.setMandatoryUpdate(mandatory);
        QSignalSpy done(&d, &Downloader::downloadFinished);
        // The first answer is for the stop question. Cancel is for the install question, which
        // comes up only in the "no" row once the file is complete.
        MessageBoxDriver boxes({QMessageBox::StandardButton(answer), QMessageBox::Cancel});
        d.startDownload(QUrl(server->url(QStringLiteral("/slow/setup.exe?ms=250&parts=10"))));
        auto *bar = d.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        // Waits for the first counted bytes, so that Stop is pressed in the middle of the transfer
        // and not before or after it.
        QVERIFY(waitUntil([&] { return bar->value() > 0; }));
        QVERIFY(done.isEmpty());
        // click() returns only after the question has been answered, because the box runs its own
        // event loop inside it. The checks can follow without another wait.
        d.findChild<QPushButton *>(QStringLiteral("stopButton"))->click();
        QVERIFY(!boxes.seen.isEmpty());
        QCOMPARE(boxes.seen.first().title, QStringLiteral("Updater"));
        QCOMPARE(boxes.seen.first().text.contains(QStringLiteral("This is a mandatory update")), mandatory);

        if (answer == QMessageBox::Yes) {
            QVERIFY(!d.isVisible());
            // Longer than the 250 ms given in the address, so a transfer that was still alive
            // would have time to show itself.
            QTest::qWait(300);
            QVERIFY(done.isEmpty());
            QCOMPARE(boxes.seen.size(), 1);
            QVERIFY(!QFile::exists(d.finalFilePath()));
            QCOMPARE(quits, mandatory ? 1 : 0);
        } else {
            QVERIFY(d.isVisible());
            // Once a second has passed the estimate is shown.
            QVERIFY(waitUntil([&] {
                // Anchored at both ends: the whole label must be an estimate in seconds or
                // minutes. "Time Remaining: Unknown", with its capital R, does not match.
                return labelText(d, "timeLabel").contains(QRegularExpression(QStringLiteral(
                    "^Time remaining: (\\d+ seconds|1 second|\\d+ minutes|1 minute)$")));
            }));
            QVERIFY(labelText(d, "downloadLabel").startsWith(QStringLiteral("Downloading updates (")));
            // 307217 bytes divided by 1024 is 300.02, shown as 300.
            QVERIFY(labelText(d, "downloadLabel").endsWith(QStringLiteral(" of 300 KB)")));
            QVERIFY(waitUntil([&] { return !done.isEmpty(); }));
            QVERIFY(readAll(d.finalFilePath()) == installer);
            // This row is not mandatory and its install question is answered with Cancel, so
            // nothing asks the application to quit.
            QCOMPARE(quits, 0);
        }
    }

    // A size-less download keeps the busy bar and the unknown estimate while it runs.
    void unknownSizeWhileRunning()
    {
        Downloader d;
        d.setDownloadDir(appData.path());
        d.setFileName(QStringLiteral("nolength.bin"));
        // The download then ends with the signal alone, and installing is left to whoever receives
        // it.
        d.setUseCustomInstallProcedures(true);
        QSignalSpy done(&d, &Downloader::downloadFinished);
        MessageBoxDriver boxes;
        // The chunked reply trickles in: its first chunk arrives long before its end.
        server->putFile(QStringLiteral("big.bin"), installer);
        d.startDownload(QUrl(server->url(QStringLiteral("/chunked/big.bin"))));
        auto *bar = d.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        // The finished signal also ends the wait, so a transfer quicker than one 10 ms step does
        // not run into the timeout. The bar must be in its busy state either way.
        QVERIFY(waitUntil([&] { return bar->maximum() == 0 || !done.isEmpty(); }));
        QCOMPARE(bar->maximum(), 0);
        QVERIFY(waitUntil([&] { return !done.isEmpty(); }));
        // The labels are read after the end: with no total size they must still hold the texts
        // without numbers.
        QCOMPARE(labelText(d, "downloadLabel"), QStringLiteral("Downloading Updates..."));
        QCOMPARE(labelText(d, "timeLabel"), QStringLiteral("Time Remaining: Unknown"));
        // A custom install: the file is complete, no question is asked and the window hides.
        QVERIFY(boxes.seen.isEmpty());
        QVERIFY(!d.isVisible());
        QVERIFY(readAll(d.finalFilePath()) == installer);
    }

    // Names from the feed never reach outside the download folder, and clearing old downloads
    // never touches the files kept beside it.
    void hostileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // Names that are unsafe are replaced by one fixed name. The last two rows are safe as file
        // names and are kept, although files with the same names lie one folder up.
        QTest::newRow("empty") << "" << "Update_Download.bin";
        QTest::newRow("dot-dot") << ".." << "Update_Download.bin";
        QTest::newRow("dot") << "." << "Update_Download.bin";
        QTest::newRow("backslashes") << "..\\..\\IQSettings.ini" << "Update_Download.bin";
        QTest::newRow("settings name") << "IQSettings.ini" << "IQSettings.ini";
        QTest::newRow("database name") << "settings_v1.database" << "settings_v1.database";
    }

    void hostileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QTemporaryDir data;
        // These lie directly in the download folder, beside "Updates". The list includes the fixed
        // replacement name and a ".part" name, so a download written or cleaned up one level too
        // high would destroy one of them.
        const QStringList kept = {QStringLiteral("IQSettings.ini"), QStringLiteral("settings_v1.database"),
                                  QStringLiteral("IQSettings.ini.part"), QStringLiteral("Update_Download.bin")};
        for (const QString &k : kept) {
            QFile f(data.filePath(k));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each file holds its own name, so the check below notices overwriting as well as
            // swapping.
            f.write("keep " + k.toUtf8());
        }
        Downloader d;
        d.setDownloadDir(data.path());
        d.setFileName(name);
        d.setUseCustomInstallProcedures(true);
        QSignalSpy done(&d, &Downloader::downloadFinished);
        d.startDownload(QUrl(server->url(QStringLiteral("/files/setup.exe"))));
        QVERIFY(waitUntil([&] { return !done.isEmpty(); }));

        QCOMPARE(done.first().at(1).toString(), data.filePath(QStringLiteral("Updates/") + stored));
        QVERIFY(readAll(data.filePath(QStringLiteral("Updates/") + stored)) == installer);
        for (const QString &k : kept)
            QCOMPARE(readAll(data.filePath(k)), "keep " + k.toUtf8());
        // Counts files only, so the "Updates" folder is left out. A larger number would mean that
        // something was written beside it.
        QCOMPARE(QDir(data.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), kept.size());
    }

    // The update-dialog translations are compiled in under the names start-up loads.
    void translations()
    {
        for (const char *sfx : {"_ae", "_cn", "_da", "_de", "_du", "_en", "_fr", "_gr", "_it", "_jp", "_no", "_pr",
                                "_ru", "_sp", "_sw", "_tk"}) {
            QTranslator t;
            // The suffix is also the failure message, which tells which of the languages could not
            // be loaded.
            QVERIFY2(t.load(QStringLiteral(":/update/update") + QLatin1String(sfx)), sfx);
            QVERIFY(!t.isEmpty());
        }
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/update/update_de")));
        QCoreApplication::installTranslator(&german);
        // Both texts are fetched while the translator is installed and compared after it is
        // removed. A failed comparison returns at once and would otherwise leave German texts to
        // the later tests.
        const QString text = Downloader::sizeText(5);
        const QString time = Downloader::timeText(INFINITY);
        QCoreApplication::removeTranslator(&german);
        // The capital B sets this apart from the untranslated "5 bytes".
        QCOMPARE(text, QStringLiteral("5 Bytes"));
        QCOMPARE(time, QStringLiteral("unbekannt"));
    }

    // The default launcher starts the file itself: no shell reads the path, no quotes are added.
    void defaultLauncher()
    {
        QTemporaryDir dir;
        // The space would split the path if it were joined into a command line, and a shell would
        // run what follows the semicolon. The program name below adds a command substitution for
        // the same purpose.
        const QString folder = dir.filePath(QStringLiteral("with space; touch injected"));
        QVERIFY(QDir().mkpath(folder));
        const QString marker = dir.filePath(QStringLiteral("started"));
        const QString program = folder + QStringLiteral("/setup $(touch injected).sh");
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\necho started > '" + marker.toUtf8() + "'\n");
        // Closed before the start, because Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        // An empty hook selects the built-in launcher. The recording hook is put back before the
        // first check, so a failure here does not affect later tests.
        UpdatePlatform::setLauncher({});
        const bool started = UpdatePlatform::launchInstaller(program);
        UpdatePlatform::setLauncher([this](const QString &path) {
            launched << path;
            return true;
        });
        QVERIFY(started);
        // The program runs on its own after the launcher returns, so its marker file is waited
        // for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        // A shell would create "injected" in the directory it runs in, so both likely places are
        // checked: the temporary folder and the current directory. The marker has been seen by
        // now, so the program did run.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("injected"))));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("injected"))));
    }

    // Started without a name to write to, nothing is fetched.
    void noFileName()
    {
        Downloader d;
        d.setDownloadDir(appData.path());
        MessageBoxDriver boxes;
        const int before = server->requests().size();
        // Given as a plain string, so the whole message has to match and not just a pattern.
        QTest::ignoreMessage(QtWarningMsg, "download failed: no safe file name to save to");
        d.startDownload(QUrl(server->url(QStringLiteral("/files/setup.exe"))));
        QVERIFY(waitUntil([&] { return !boxes.seen.isEmpty(); }));
        QCOMPARE(boxes.seen.first().text, QStringLiteral("Cannot execute downloaded package!"));
        // Leaves time for a request to reach the server's log before the count is compared.
        QTest::qWait(50);
        QCOMPARE(server->requests().size(), before);
    }
};

QTEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
