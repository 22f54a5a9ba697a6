#include "HttpsTestServer.h"
#include "MessageBoxDriver.h"
#include "update/IQUpdateSettings.h"
#include "update/UpdateManager.h"
#include "tests/common/FailOnWarnings.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

class TestUpdateManager : public QObject
{
    Q_OBJECT

    QTemporaryDir workDir;

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase()
    {
        // "Settings.ini" is looked up in the working folder.
        QVERIFY(workDir.isValid());
        QVERIFY(QDir::setCurrent(workDir.path()));
    }

    void settings()
    {
        QFile ini(QStringLiteral("Settings.ini"));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[checkupdate]\nurl=https://feed.tarvelo.example/a/update.json\n");
        ini.close();
        QCOMPARE(IQUpdateSettings::updateUrl(), QStringLiteral("https://feed.tarvelo.example/a/update.json"));

        // Present but empty stays empty; absent gives the built-in address, which never goes online.
        IQUpdateSettings::instance()->setValue(QStringLiteral("checkupdate/url"), QString());
        QCOMPARE(IQUpdateSettings::updateUrl(), QString());
        IQUpdateSettings::instance()->remove(QStringLiteral("checkupdate/url"));
        const QUrl fallback(IQUpdateSettings::updateUrl());
        QCOMPARE(fallback.scheme(), QStringLiteral("https"));
        QVERIFY(fallback.host().endsWith(QLatin1String(".example")));
        QVERIFY(fallback.path().endsWith(QLatin1String("/update/update.json")));
        QCOMPARE(updateChannel(), 1);
    }

    // Options go to the feed check of their address; other addresses, letter case included, get their own.
    void oneCheckPerAddress()
    {
        UpdateManager *m = UpdateManager::instance();
        QCOMPARE(UpdateManager::instance(), m);
        const QString a = QStringLiteral("https://a.example/update.json");
        const QString b = QStringLiteral("https://A.example/update.json");
        m->setModuleName(a, QStringLiteral("Tarvelo AVIF"));
        m->setNotifyOnFinish(a, true);
        m->setPlatformKey(a, QStringLiteral("linux"));
        m->setUseCustomInstallProcedures(a, true);
        QCOMPARE(m->getModuleName(a), QStringLiteral("Tarvelo AVIF"));
        QVERIFY(m->notifiesOnFinish(a));
        QCOMPARE(m->getPlatformKey(a), QStringLiteral("linux"));
        QVERIFY(m->usesCustomInstallProcedures(a));

        QCOMPARE(m->getModuleName(b), QCoreApplication::applicationName());
        QVERIFY(!m->notifiesOnFinish(b));
        QCOMPARE(m->getPlatformKey(b), QStringLiteral("windows"));
        QVERIFY(!m->usesCustomInstallProcedures(b));

        // A getter for an unseen address answers with a fresh check's defaults.
        const QString c = QStringLiteral("https://c.example/update.json");
        QVERIFY(m->notifiesOnUpdate(c));
        QVERIFY(m->isDownloaderEnabled(c));
        QVERIFY(!m->isUpdateAvailable(c));
        QVERIFY(!m->usesCustomAppcast(c));
        QCOMPARE(m->getLatestVersion(c), QString());
    }

    // The relayed checkingFinished names the address after the redirect, not the one given.
    void relaysRedirectTarget()
    {
        HttpsTestServer server;
        QVERIFY2(server.isValid(), qPrintable(server.errorString()));
        server.putFile(QStringLiteral("feed.json"),
                       R"({"windows": [{"module-name": "Tarvelo AVIF", "channel": 1, "latest-version": "0.1"}]})");
        const QString start = server.url(QStringLiteral("/redirect?code=302&to=/files/feed.json"));
        UpdateManager *m = UpdateManager::instance();
        m->setModuleName(start, QStringLiteral("Tarvelo AVIF"));
        m->setModuleChannel(start, updateChannel());
        m->setDownloadDir(start, workDir.path());
        QSignalSpy finished(m, &UpdateManager::checkingFinished);
        MessageBoxDriver boxes;
        m->checkForUpdates(start);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished.first().at(0).toString(), server.url(QStringLiteral("/files/feed.json")));
        QCOMPARE(m->getLatestVersion(start), QStringLiteral("0.1"));
        QVERIFY(!m->isUpdateAvailable(start));
        QVERIFY(boxes.seen.isEmpty());
    }

    // Leaving the event loop releases the feed checks, so a new use starts from the defaults.
    void releasedOnQuit()
    {
        const QString a = QStringLiteral("https://quit.example/update.json");
        UpdateManager::instance()->setNotifyOnFinish(a, true);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QVERIFY(!UpdateManager::instance()->notifiesOnFinish(a));
        // Leave nothing behind for the end of the process.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
    }

    // A feed host whose lookup takes seconds does not hold the process after it quits: Qt waits
    // at exit for the lookups it started, which cannot be stopped.
    void quitDuringSlowLookupEndsAtOnce()
    {
        constexpr int lookupMs = 6000;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TQ_SLOW_RESOLVER));
        env.insert(QStringLiteral("TQ_SLOW_HOST"), QStringLiteral("feed.slow.example"));
        env.insert(QStringLiteral("TQ_SLOW_RESOLVER_MS"), QString::number(lookupMs));
        env.insert(QStringLiteral("TQ_FEED"), QStringLiteral("https://feed.slow.example/update.json"));
        // The preloaded library is not instrumented in the sanitizer builds.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
        QProcess child;
        child.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        child.start(QStringLiteral(TQ_QUIT_DURING_CHECK), QStringList());
        QVERIFY(child.waitForFinished(3 * lookupMs));
        const qint64 elapsed = clock.elapsed();
        const QByteArray said = child.readAllStandardError();
        QVERIFY2(said.contains("slow lookup of feed.slow.example"), said.constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(elapsed < lookupMs / 2, qPrintable(QStringLiteral("ended after %1 ms").arg(elapsed)));
    }
};

QTEST_MAIN(TestUpdateManager)
#include "tst_updatemanager.moc"
