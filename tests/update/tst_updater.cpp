/*
 * Runs Updater against a local HTTPS server. The network tests usually put a JSON feed on the
 * server, point a new Updater at it, start a check and wait for checkingFinished or
 * downloadFinished before comparing state, message boxes, opened links and the request log. The
 * server, the link recorder and the download folder are shared by the whole run, while init()
 * resets only the quit count and the recorded links. initTestCase() installs process-wide hooks
 * that must be in place before a check starts, and cleanupTestCase() removes them before this
 * object dies.
 */
#include "HttpsTestServer.h"
#include "MessageBoxDriver.h"
#include "TqVersion.h"
#include "update/UpdatePlatform.h"
#include "update/IQUpdateSettings.h"
#include "update/Updater.h"
#include "tests/common/FailOnWarnings.h"

#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

namespace {

// Also becomes the application name, so an Updater that was never given a module name still
// matches feed entries carrying this one.
const QString kName = QStringLiteral("Tarvelo AVIF");

// The channel is a QJsonValue rather than an int so that rows can pass wrong types such as "1" or
// 1.5. Keys in extra are inserted last and replace a basic key of the same name.
QJsonObject entry(const QString &name, const QJsonValue &channel, const QString &version,
                  const QJsonObject &extra = {})
{
    QJsonObject e{{"module-name", name}, {"channel", channel}, {"latest-version", version}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// Adds a matching linux entry with version 99.0 to the document. A check that read the wrong
// platform's list would report 99.0 and fail the comparison.
QByteArray feed(const QJsonArray &entries, const QString &platform = QStringLiteral("windows"))
{
    return QJsonDocument(QJsonObject{{"linux", QJsonArray{entry(kName, 1, "99.0")}}, {platform, entries}})
        .toJson();
}

// Accepts any path, because the installers in these tests are just repeated letters and carry no
// signature.
class AcceptingVerifier : public SignatureVerifier
{
public:
    bool verify(const QString &) const override { return true; }
};

} // namespace

// Records what would have been opened in the browser.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Has to be a slot: QDesktopServices calls the handler by its name, "open", through the
    // meta-object.
    void open(const QUrl &url) { opened << url; }
};

class TestUpdater : public QObject
{
    Q_OBJECT

    HttpsTestServer *server = nullptr;
    UrlRecorder browser;
    QTemporaryDir appData;
    // Raised by the quit hook in place of ending the process, so a test can check that a quit was
    // requested and keep running.
    int quits = 0;

    // Runs the event loop in 10 ms slices until the spy holds a signal or the time is up. It
    // returns at once when the spy already holds one, so a spy reused for a second check must be
    // cleared first.
    static bool waitFor(QSignalSpy &spy, int ms = 20000)
    {
        QDeadlineTimer deadline(ms);
        while (spy.isEmpty() && !deadline.hasExpired())
            QTest::qWait(10);
        return !spy.isEmpty();
    }

    // An updater set up as the main window does, for one feed file of the server.
    std::unique_ptr<Updater> updaterFor(const QString &path)
    {
        auto u = std::make_unique<Updater>();
        u->setUrl(server->url(path));
        u->setModuleName(kName);
        // The matching entries in the feeds use channel 1 as well; with another value they would
        // be skipped. Callers may still change any setting before they start the check.
        u->setChannel(1);
        u->setDownloadDir(appData.path());
        return u;
    }

private slots:
    void initTestCase()
    {
        // Must come before defaults() and noUpdate() create their updaters, which take the module
        // name from the application name.
        QCoreApplication::setApplicationName(kName);
        server = new HttpsTestServer;
        // A failure here ends initTestCase() and no test function runs, so the tests can rely on a
        // working server.
        QVERIFY2(server->isValid(), qPrintable(server->errorString()));
        // http and file are caught besides https so that a link which ought to be refused is
        // recorded and fails the test, instead of reaching the desktop.
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "open");
        // The lambda captures this object, so cleanupTestCase() has to clear the hook while the
        // object still exists.
        UpdatePlatform::setQuitHook([this] { ++quits; });
        // Reports a successful launch without starting anything.
        UpdatePlatform::setLauncher([](const QString &) { return true; });
        UpdatePlatform::setVerifier(std::make_shared<AcceptingVerifier>());
    }

    void cleanupTestCase()
    {
        // The handlers point at browser, a member of this object, and must be gone before it is
        // destroyed.
        for (const char *scheme : {"https", "http", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        UpdatePlatform::setQuitHook({});
        UpdatePlatform::setLauncher({});
        UpdatePlatform::setVerifier(nullptr);
        delete server;
    }

    // Runs before each data row as well, not just once per test function. Files on the server and
    // in appData stay, which is why tests use their own file names or overwrite the old content.
    void init()
    {
        failOnUnexpectedWarnings();
        quits = 0;
        browser.opened.clear();
    }

    void compare_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("newer");
        // Parts are compared from the left. When all shared parts are equal, a longer latest
        // version counts as newer even if the additional part is 0, while a shorter one does not.
        QTest::newRow("more parts") << "2.0.0.0" << "2.0.0" << true;
        QTest::newRow("fewer parts") << "2.0" << "2.0.0" << false;
        // Compared as text, "1.10" would sort before "1.9"; as numbers, 10 is above 9.
        QTest::newRow("numeric parts") << "1.10" << "1.9" << true;
        // A part that is no number is expected to count as 0, so this compares 0 with 1.
        QTest::newRow("not a number") << "r2" << "1" << false;
        QTest::newRow("equal") << "1.6.0.138" << "1.6.0.138" << false;
        // The second part decides, 5 against 6, and the large 999 at the end no longer matters.
        QTest::newRow("older") << "1.5.9.999" << "1.6.0.138" << false;
        QTest::newRow("build number") << "1.6.0.139" << "1.6.0.138" << true;
        QTest::newRow("empty latest") << "" << "1.6.0.138" << false;
        // The empty middle part counts as 0 and equals the 0 of "1.0"; the third part then makes
        // the latest version the longer one, hence newer.
        QTest::newRow("empty part") << "1..1" << "1.0" << true;
        // The number does not fit in 32 bits. Taken as 0 it is below 1, so an absurd version does
        // not announce an update.
        QTest::newRow("overflow counts as 0") << "99999999999" << "1" << false;
        QTest::newRow("both empty") << "" << "" << false;
    }

    void compare()
    {
        QFETCH(QString, latest);
        QFETCH(QString, current);
        QFETCH(bool, newer);
        // The order of the arguments matters: true means that the first is newer than the second.
        QCOMPARE(Updater::compare(latest, current), newer);
    }

    void defaults()
    {
        // Built directly and not through updaterFor(), which would overwrite several of the
        // defaults checked here.
        Updater u;
        QCOMPARE(u.getModuleName(), kName);
        QCOMPARE(u.getModuleVersion(), QStringLiteral(TQ_VERSION_STRING));
        QCOMPARE(u.getUserAgentString(), kName + QStringLiteral("/") + QStringLiteral(TQ_VERSION_STRING));
        QCOMPARE(u.getPlatformKey(), QStringLiteral("windows"));
        QVERIFY(u.getNotifyOnUpdate());
        QVERIFY(!u.getNotifyOnFinish());
        QVERIFY(u.getDownloaderEnabled());
        QVERIFY(!u.getUpdateAvailable());
        QVERIFY(!u.getUseCustomInstallProcedures());
    }

    // Which feed entry is taken, checked silently (no announcement).
    void matching_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("latest");
        // Rows that expect an update need the built version, TQ_VERSION_STRING, to be below this.
        // The "older version" row needs 1.0 not to be newer than it.
        const QString v = QStringLiteral("2.0.0.0");
        // The entry with the wrong channel comes first and has the higher version, so the row
        // fails if the search stops there or ignores the channel.
        QTest::newRow("channel 2 before 1")
            << feed({entry(kName, 2, "9.0"), entry(kName, 1, v)}) << true << v;
        QTest::newRow("other module first")
            << feed({entry("Other", 1, "9.0"), entry(kName, 1, v)}) << true << v;
        QTest::newRow("first of two matches")
            << feed({entry(kName, 1, v), entry(kName, 1, "9.0")}) << true << v;
        QTest::newRow("name differs in case") << feed({entry("tarvelo avif", 1, v)}) << false << "";
        QTest::newRow("channel as string") << feed({entry(kName, "1", v)}) << false << "";
        // 1.5 must not be cut down to 1, which would make it match.
        QTest::newRow("fractional channel") << feed({entry(kName, 1.5, v)}) << false << "";
        QTest::newRow("channel missing") << feed({QJsonObject{{"module-name", kName}, {"latest-version", v}}})
                                         << false << "";
        // A match that is not newer still stores its version: latest becomes 1.0 while no update
        // is available.
        QTest::newRow("older version") << feed({entry(kName, 1, "1.0")}) << false << "1.0";
        // The document now holds linux and mac lists but no windows list, and neither may be used
        // as a substitute.
        QTest::newRow("other platform only") << feed({entry(kName, 1, v)}, "mac") << false << "";
        QTest::newRow("platform not an array")
            << QByteArray(R"({"windows": {"module-name": "Tarvelo AVIF"}})") << false << "";
        QTest::newRow("not json") << QByteArray("<html>update</html>") << false << "";
        QTest::newRow("empty") << QByteArray() << false << "";
        // Valid JSON of the wrong shape. Unlike the two rows above it is expected to end without a
        // warning.
        QTest::newRow("top level array") << QByteArray("[1, 2]") << false << "";
    }

    void matching()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, available);
        QFETCH(QString, latest);
        server->putFile(QStringLiteral("match.json"), document);
        // ignoreMessage() also fails the test when the message never comes, so it is registered
        // only for documents that do not parse. The same Qt parser makes that choice: empty input
        // and HTML give a null document, "[1, 2]" does not.
        if (QJsonDocument::fromJson(document).isNull())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^update feed \\S+ is not JSON$")));
        auto u = updaterFor(QStringLiteral("/files/match.json"));
        u->setNotifyOnUpdate(false);
        MessageBoxDriver boxes;
        // Connected before the check starts, so that a signal sent early is not missed.
        QSignalSpy finished(u.get(), &Updater::checkingFinished);
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        // waitFor() is content with one or more signals; this makes sure that the check ended
        // exactly once.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(u->getUpdateAvailable(), available);
        QCOMPARE(u->getLatestVersion(), latest);
        // Holds for the rows with an available update too, because notifyOnUpdate is off.
        QVERIFY(boxes.seen.isEmpty());
    }

    // The announcement, and what declining it does.
    void announcement_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("mandatory");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<int>("expectedQuits");
        QTest::newRow("normal") << "2.0.0.0" << false
                                << "<h3>Version 2.0.0.0 of Tarvelo AVIF has been released!</h3>"
                                << "Would you like to download the update now?" << 0;
        QTest::newRow("mandatory") << "2.0.0.0" << true
                                   << "<h3>Version 2.0.0.0 of Tarvelo AVIF has been released!</h3>"
                                   << "Would you like to download the update now? This is a mandatory update, "
                                      "exiting now will close the application."
                                   << 1;
        // The leading 9 makes this version newer, so the box appears. Its heading is rich text,
        // and the feed's markup has to arrive there escaped, not as an image tag.
        QTest::newRow("markup in version") << "9.<img src=x>" << false
                                           << "<h3>Version 9.&lt;img src=x&gt; of Tarvelo AVIF has been "
                                              "released!</h3>"
                                           << "Would you like to download the update now?" << 0;
    }

    void announcement()
    {
        QFETCH(QString, version);
        QFETCH(bool, mandatory);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        QFETCH(int, expectedQuits);
        // none.exe is not put on the server; the box is answered with No, so the address only has
        // to be present in the entry.
        server->putFile(QStringLiteral("announce.json"),
                        feed({entry(kName, 1, version, {{"mandatory-update", mandatory},
                                                         {"download-url", server->url("/files/none.exe")}})}));
        auto u = updaterFor(QStringLiteral("/files/announce.json"));
        MessageBoxDriver boxes({QMessageBox::No});
        QSignalSpy finished(u.get(), &Updater::checkingFinished);
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        // Compared without further waiting: the announcement must already have been shown and
        // answered when the wait for checkingFinished ends.
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text, text);
        QCOMPARE(boxes.seen.first().informative, informative);
        QCOMPARE(boxes.seen.first().icon, QMessageBox::Information);
        QCOMPARE(boxes.seen.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // Declining a mandatory update asks for one quit through the hook; declining a normal one
        // asks for none.
        QCOMPARE(quits, expectedQuits);
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(u->getUpdateAvailable());
    }

    // Yes opens the update's page or the installer's address, and only https ones.
    void openInBrowser_data()
    {
        QTest::addColumn<QString>("openUrl");
        QTest::addColumn<QString>("downloadUrl");
        QTest::addColumn<bool>("downloaderEnabled");
        // Empty means that the browser must not be opened at all.
        QTest::addColumn<QString>("opened");
        QTest::newRow("open-url") << "https://tarvelo.example/new" << "https://tarvelo.example/setup.exe" << true
                                  << "https://tarvelo.example/new";
        // A refused open-url does not fall back to the download address, although that one is
        // https: nothing is opened and nothing is downloaded.
        QTest::newRow("open-url over http") << "http://tarvelo.example/new" << "https://tarvelo.example/setup.exe"
                                            << true << "";
        QTest::newRow("open-url to a file") << "file:///etc/passwd" << "" << true << "";
        // Without an open-url and with the downloader off, the installer's address itself goes to
        // the browser.
        QTest::newRow("downloader off") << "" << "https://tarvelo.example/setup.exe" << false
                                        << "https://tarvelo.example/setup.exe";
        QTest::newRow("downloader off, http") << "" << "http://tarvelo.example/setup.exe" << false << "";
    }

    void openInBrowser()
    {
        QFETCH(QString, openUrl);
        QFETCH(QString, downloadUrl);
        QFETCH(bool, downloaderEnabled);
        QFETCH(QString, opened);
        server->putFile(QStringLiteral("open.json"),
                        feed({entry(kName, 1, "3.0", {{"open-url", openUrl}, {"download-url", downloadUrl}})}));
        auto u = updaterFor(QStringLiteral("/files/open.json"));
        u->setDownloaderEnabled(downloaderEnabled);
        MessageBoxDriver boxes({QMessageBox::Yes});
        QSignalSpy finished(u.get(), &Updater::checkingFinished);
        QSignalSpy downloaded(u.get(), &Updater::downloadFinished);
        const int before = server->requests().size();
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        // That something does not happen cannot be waited for, so a late opening or download gets
        // 100 ms to show up.
        QTest::qWait(100);
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(browser.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        // The one additional request is the feed itself.
        QCOMPARE(server->requests().size(), before + 1);
        QVERIFY(downloaded.isEmpty());
        // The getter returns the feed's text unchanged, even where the address was refused.
        QCOMPARE(u->getOpenUrl(), openUrl);
    }

    // Yes with the downloader: the installer comes from the feed's address into the download folder.
    void yesDownloads()
    {
        const QByteArray installer(70000, 'x');
        server->putFile(QStringLiteral("Tarvelo-2.0.exe"), installer);
        server->putFile(QStringLiteral("dl.json"),
                        feed({entry(kName, 1, "2.0", {{"download-url", server->url("/files/Tarvelo-2.0.exe")}})}));
        auto u = updaterFor(QStringLiteral("/files/dl.json"));
        u->setUserAgentString(QStringLiteral("Agent/7"));
        // The answers are used in order: Yes to the announcement, then Cancel to the install
        // prompt, so that nothing is installed.
        MessageBoxDriver boxes({QMessageBox::Yes, QMessageBox::Cancel});
        QSignalSpy downloaded(u.get(), &Updater::downloadFinished);
        u->checkForUpdates();
        QVERIFY(waitFor(downloaded));
        const QString path = QDir(appData.path()).filePath(QStringLiteral("Updates/Tarvelo-2.0.exe"));
        // The signal carries the feed's address first, which tells a listener whose download
        // ended, and then the local path.
        QCOMPARE(downloaded.first().at(0).toString(), server->url(QStringLiteral("/files/dl.json")));
        QCOMPARE(downloaded.first().at(1).toString(), path);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll() == installer);
        // The install prompt may come up after downloadFinished, so this retries instead of
        // comparing once.
        QTRY_COMPARE(boxes.seen.size(), 2);
        QVERIFY(boxes.seen.at(1).text.contains(QStringLiteral("In order to install the update")));
        const QStringList log = server->requests();
        // A log line ends with the path, a tab and the user agent. The last two lines must be the
        // feed and then the installer, both sent with the custom agent.
        QVERIFY(log.at(log.size() - 2).endsWith(QStringLiteral("/files/dl.json\tAgent/7")));
        QVERIFY(log.last().endsWith(QStringLiteral("/files/Tarvelo-2.0.exe\tAgent/7")));
    }

    // An installer address whose last part could leave the download folder gets the default name,
    // and nothing beside the download folder is touched.
    void hostileDownloadAddress()
    {
        // A folder of its own, because the entry count at the end would be disturbed by files from
        // other tests.
        QTemporaryDir data;
        for (const char *kept : {"IQSettings.ini", "settings_v1.database"}) {
            QFile f(data.filePath(QLatin1String(kept)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("keep");
        }
        server->putFile(QStringLiteral("payload.exe"), QByteArray(5000, 'p'));
        // The text after the last slash of this address is "..", which as a file name would mean
        // the parent folder. The URL's path still ends in payload.exe, so the download itself
        // succeeds.
        server->putFile(QStringLiteral("hostile.json"),
                        feed({entry(kName, 1, "2.0", {{"download-url", server->url("/files/payload.exe?to=/..")}})}));
        auto u = updaterFor(QStringLiteral("/files/hostile.json"));
        u->setDownloadDir(data.path());
        u->setUseCustomInstallProcedures(true);
        MessageBoxDriver boxes({QMessageBox::Yes});
        QSignalSpy downloaded(u.get(), &Updater::downloadFinished);
        u->checkForUpdates();
        QVERIFY(waitFor(downloaded));
        QCOMPARE(downloaded.first().at(1).toString(), data.filePath(QStringLiteral("Updates/Update_Download.bin")));
        for (const char *kept : {"IQSettings.ini", "settings_v1.database"}) {
            QFile f(data.filePath(QLatin1String(kept)));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("keep"));
        }
        // Three entries are the two kept files and the Updates folder; a stray file beside them
        // would raise the count.
        QCOMPARE(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 3);
    }

    // The values of a match persist: a later check without a match, or without the mandatory key,
    // keeps them.
    void valuesPersist()
    {
        server->putFile(QStringLiteral("persist.json"),
                        feed({entry(kName, 1, "5.0", {{"mandatory-update", true}, {"changelog", "fixes"}})}));
        auto u = updaterFor(QStringLiteral("/files/persist.json"));
        u->setNotifyOnUpdate(false);
        QSignalSpy finished(u.get(), &Updater::checkingFinished);
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        QVERIFY(u->getMandatoryUpdate());
        QCOMPARE(u->getChangelog(), QStringLiteral("fixes"));

        // Replaces the first feed under the same name. The new entry has neither mandatory-update
        // nor changelog, and the two behave differently: the flag stays true, the changelog
        // becomes empty.
        server->putFile(QStringLiteral("persist.json"), feed({entry(kName, 1, "6.0")}));
        // Without this the next waitFor() would return at once on the signal of the previous
        // check.
        finished.clear();
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        QCOMPARE(u->getLatestVersion(), QStringLiteral("6.0"));
        QVERIFY(u->getMandatoryUpdate());
        QCOMPARE(u->getChangelog(), QString());

        // No entry matches now, so even the available flag and version 6.0 from the second check
        // remain.
        server->putFile(QStringLiteral("persist.json"), feed({entry("Other", 1, "1.0")}));
        finished.clear();
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        QCOMPARE(u->getLatestVersion(), QStringLiteral("6.0"));
        QVERIFY(u->getUpdateAvailable());
    }

    // Redirects are followed once each, only to https, and the check ends once at the target.
    void redirects_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("followed");
        // %1 stands for the server's base address and %2 for the port of a plain TCP listener.
        // Both are known only at run time and are filled in by redirects().
        QTest::newRow("302 relative") << "/redirect?code=302&to=/files/redir.json" << true;
        QTest::newRow("301 absolute") << "/redirect?code=301&to=%1/files/redir.json" << true;
        QTest::newRow("to http") << "/redirect?code=302&to=http://127.0.0.1:%2/files/redir.json" << false;
        QTest::newRow("without end") << "/loop/0" << false;
    }

    void redirects()
    {
        QFETCH(QString, path);
        QFETCH(bool, followed);
        path.replace(QStringLiteral("%1"), server->url(QString()));
        QTcpServer plain; // plain-HTTP targets: must never see a connection
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        path.replace(QStringLiteral("%2"), QString::number(plain.serverPort()));
        // The target offers a newer version, so getUpdateAvailable() shows directly whether the
        // redirect was followed.
        server->putFile(QStringLiteral("redir.json"), feed({entry(kName, 1, "4.0")}));
        if (!followed)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^update feed redirect to \\S+ refused ")));
        auto u = updaterFor(path);
        u->setNotifyOnUpdate(false);
        QSignalSpy finished(u.get(), &Updater::checkingFinished);
        const int before = server->requests().size();
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        // Leaves time for a second checkingFinished or a stray request to appear before they are
        // counted.
        QTest::qWait(100);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(u->getUpdateAvailable(), followed);
        if (followed) {
            QCOMPARE(finished.first().at(0).toString(), server->url(QStringLiteral("/files/redir.json")));
            // One request for the redirect and one for its target.
            QCOMPARE(server->requests().size(), before + 2);
        } else {
            // The first request plus at most kMaxRedirects followed ones; the endless loop has to
            // stop within that.
            QVERIFY(server->requests().size() - before <= Updater::kMaxRedirects + 1);
        }
        QVERIFY(!plain.hasPendingConnections());
    }

    void customAppcast()
    {
        const QByteArray document = feed({entry(kName, 1, "8.0")});
        server->putFile(QStringLiteral("raw.json"), document);
        auto u = updaterFor(QStringLiteral("/files/raw.json"));
        u->setUseCustomAppcast(true);
        // Switched on so that a normal end of the check would show a box. None may appear, since
        // the program handles the feed itself.
        u->setNotifyOnFinish(true);
        MessageBoxDriver boxes;
        QSignalSpy raw(u.get(), &Updater::appcastDownloaded);
        QSignalSpy finished(u.get(), &Updater::checkingFinished);
        u->checkForUpdates();
        QVERIFY(waitFor(finished));
        QCOMPARE(raw.size(), 1);
        QCOMPARE(raw.first().at(0).toString(), server->url(QStringLiteral("/files/raw.json")));
        QCOMPARE(raw.first().at(1).toByteArray(), document);
        // The feed has a matching 8.0 entry, so these values show that the document was passed on
        // without being evaluated.
        QVERIFY(!u->getUpdateAvailable());
        QCOMPARE(u->getLatestVersion(), QString());
        QTest::qWait(50);
        QVERIFY(boxes.seen.isEmpty());
    }

    // Failed checks count as no update, each with its reason in the log; with notifyOnFinish the
    // latest-version box says so. The placeholder feed a program starts with never answers: its
    // failure is no warning.
    void noUpdate_data()
    {
        QTest::addColumn<QString>("address");
        // Holds a QtMsgType as an int, which noUpdate() casts back.
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("reason");
        QTest::newRow("404") << "%1/files/missing.json" << int(QtWarningMsg) << "^update feed \\S+/files/missing\\.json failed: ";
        QTest::newRow("no server") << "https://127.0.0.1:1/update.json" << int(QtWarningMsg)
                                   << "^update feed https://127\\.0\\.0\\.1:1/update\\.json failed: ";
        // The listener behind %2 is really there, so an attempt to connect in spite of the http
        // scheme would be noticed.
        QTest::newRow("not https") << "http://127.0.0.1:%2/files/redir.json" << int(QtWarningMsg)
                                   << "^update feed \"http://\\S+\" is not an HTTPS address$";
        QTest::newRow("empty address") << "" << int(QtWarningMsg) << "^update feed \"\" is not an HTTPS address$";
        QTest::newRow("oversized feed") << "%1/files/huge.json" << int(QtWarningMsg) << "^update feed larger than ";
        QTest::newRow("placeholder feed") << QString::fromLatin1(IQUpdateSettings::kDefaultUpdateUrl) << int(QtInfoMsg)
                                          << "^update feed https://updates\\.tarvelo\\.example/\\S+ failed: ";
    }

    void noUpdate()
    {
        QFETCH(QString, address);
        QFETCH(int, level);
        QFETCH(QString, reason);
        // Registered before the check. The test fails if the message does not come, so this also
        // verifies the logged reason and its level.
        QTest::ignoreMessage(QtMsgType(level), QRegularExpression(reason));
        address.replace(QStringLiteral("%1"), server->url(QString()));
        QTcpServer plain; // plain-HTTP targets: must never see a connection
        QVERIFY(plain.listen(QHostAddress::LocalHost));
        address.replace(QStringLiteral("%2"), QString::number(plain.serverPort()));
        QByteArray huge = feed({entry(kName, 1, "9.0")});
        // Spaces after the document keep it valid JSON, and it offers version 9.0. Its size is the
        // limit plus the document's own length, so only the size check can turn this into "no
        // update".
        huge.append(QByteArray(Updater::kMaxFeedBytes, ' '));
        server->putFile(QStringLiteral("huge.json"), huge);
        // No module name is set, so the name in the box text comes from the application name.
        Updater u;
        u.setUrl(address);
        u.setChannel(1);
        u.setNotifyOnFinish(true);
        MessageBoxDriver boxes;
        QSignalSpy finished(&u, &Updater::checkingFinished);
        u.checkForUpdates();
        QVERIFY(waitFor(finished));
        // The address comes back as it was set, the empty one included.
        QCOMPARE(finished.first().at(0).toString(), address);
        QVERIFY(!u.getUpdateAvailable());
        // The box may open after checkingFinished, hence the retry.
        QTRY_COMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.first().text,
                 QStringLiteral("<h3>Congratulations! You are running the latest version of Tarvelo AVIF</h3>"));
        QCOMPARE(boxes.seen.first().informative, QStringLiteral("No updates are available for the moment"));
        QCOMPARE(boxes.seen.first().buttons, QMessageBox::StandardButtons(QMessageBox::Close));
        QVERIFY(!plain.hasPendingConnections());
    }
};

// Stands after the class because it creates a TestUpdater. The .moc included next supplies the
// meta-object code of the Q_OBJECT classes defined in this source.
QTEST_MAIN(TestUpdater)
#include "tst_updater.moc"
