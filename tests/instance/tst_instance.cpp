// The single-instance guard across real processes, and its server seen from a raw socket.
#include <QDataStream>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

#include "app/SingleInstanceAppPrivate.h"
#include "tests/common/FailOnWarnings.h"

namespace {

const int kWait = 20000; // generous: the sanitizer build starts slowly

// One helper process and what it printed so far.
class Helper
{
public:
    explicit Helper(const QString &extra, const QStringList &more = {},
                    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(TQ_INSTANCE_HELPER), QStringList{"--extra", extra} + more);
    }
    ~Helper()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(kWait);
        }
    }

    // Waits for a line starting with `prefix`; returns it without the prefix, or a null string.
    QString waitFor(const QString &prefix)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            for (const QString &line : lines()) {
                if (line.startsWith(prefix) && !seen.contains(line)) {
                    seen << line;
                    return line.mid(prefix.size());
                }
            }
            if (timer.elapsed() > kWait || process.state() == QProcess::NotRunning)
                return QString();
            process.waitForReadyRead(100);
        }
    }

    QStringList lines()
    {
        output += process.readAllStandardOutput();
        return QString::fromLatin1(output).split('\n', Qt::SkipEmptyParts);
    }

    // Ends a server by its own way out and returns everything it printed.
    QStringList quit()
    {
        process.write("quit\n");
        process.closeWriteChannel();
        if (!process.waitForFinished(kWait))
            return {QStringLiteral("did not quit")};
        return lines();
    }

    QProcess process;
    QByteArray output;
    QStringList seen;
};

QString uniqueExtra()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray header(qint64 length)
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setVersion(17);
    ds << length;
    return out;
}

QByteArray greeting(const QByteArray &key, qint8 kind, quint32 id)
{
    QByteArray out;
    QDataStream ds(&out, QIODevice::WriteOnly);
    ds.setVersion(17);
    ds << key << kind << id;
    ds << qChecksum(QByteArrayView(out), Qt::ChecksumIso3309);
    return out;
}

// Writes bytes and returns how many acknowledgement bytes came back within `ms`.
int sendAndCountAcks(QLocalSocket &s, const QByteArray &bytes, int expected, int ms = 3000)
{
    s.write(bytes);
    s.flush();
    QElapsedTimer timer;
    timer.start();
    while (s.bytesAvailable() < expected && s.state() == QLocalSocket::ConnectedState && timer.elapsed() < ms)
        s.waitForReadyRead(50);
    const QByteArray acks = s.readAll();
    for (char c : acks) {
        if (c != '\n')
            return -1;
    }
    return int(acks.size());
}

bool connectTo(QLocalSocket &s, const QString &key)
{
    s.connectToServer(key);
    return s.waitForConnected(kWait);
}

} // namespace

class TestInstance : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void secondStartExitsAndIsAnnounced();
    void killedServerIsStale();
    void corruptBlockIsResetAndMarked();
    void malformedGreetingsAreRefused_data();
    void malformedGreetingsAreRefused();
    void messageChannel();
    void laterInstanceSendsMessages_data();
    void laterInstanceSendsMessages();
    void failedListenIsNoServer();
};

void TestInstance::secondStartExitsAndIsAnnounced()
{
    const QString extra = uniqueExtra();
    Helper first(extra);
    const QString key = first.waitFor("server ");
    QVERIFY(!key.isEmpty());
    QCOMPARE(first.waitFor("self-send "), QStringLiteral("0"));

    Helper second(extra);
    QVERIFY(second.process.waitForFinished(kWait));
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY(second.lines().isEmpty());

    QVERIFY(!first.waitFor("started").isNull());
    // Another identity runs beside it.
    Helper other(uniqueExtra());
    QVERIFY(!other.waitFor("server ").isEmpty());

    const QStringList out = first.quit();
    QCOMPARE(out.count("started"), 1);
    QCOMPARE(first.process.exitCode(), 0);

    // The server cleared its mark on the way out: the next start serves again.
    Helper next(extra);
    QCOMPARE(next.waitFor("server "), key);
}

void TestInstance::killedServerIsStale()
{
    const QString extra = uniqueExtra();
    {
        Helper crashed(extra);
        QVERIFY(!crashed.waitFor("server ").isEmpty());
        crashed.process.kill();
        QVERIFY(crashed.process.waitForFinished(kWait));
    }
    // Its shared block and socket file survive; the next start must not take them for a server.
    Helper next(extra);
    QVERIFY2(!next.waitFor("server ").isEmpty(), "the start after a crash did not become the server");

    Helper third(extra);
    QVERIFY(third.process.waitForFinished(kWait));
    QCOMPARE(third.process.exitCode(), 0);
    QCOMPARE(next.quit().count("started"), 1);
}

void TestInstance::corruptBlockIsResetAndMarked()
{
    const QString extra = uniqueExtra();
    QString key;
    {
        Helper first(extra);
        key = first.waitFor("server ");
        QVERIFY(!key.isEmpty());
        first.quit();
    }
    // A half-written block: its checksum does not match. The next start retries, resets it and
    // serves.
    QSharedMemory block(key);
    QVERIFY2(block.create(sizeof(GuardBlock)), qPrintable(block.errorString()));
    QVERIFY(block.lock());
    memset(block.data(), 0x5A, sizeof(GuardBlock));
    QVERIFY(block.unlock());

    Helper next(extra);
    QCOMPARE(next.waitFor("server "), key);

    QVERIFY(block.lock());
    GuardBlock b;
    memcpy(&b, block.constData(), sizeof b);
    QVERIFY(block.unlock());
    QCOMPARE(b.crc, SingleInstanceAppPrivate::blockCrc(&b));
    QCOMPARE(b.serverPresent, quint8(1));
    QCOMPARE(b.serverPid, next.process.processId());
    QCOMPARE(QString::fromUtf8(b.serverUser), SingleInstanceAppPrivate::processUserName());
    QCOMPARE(b.laterCount, 0u);

    // A normal end clears the mark and keeps the count of later instances.
    Helper later(extra, {"--permit"});
    QVERIFY(later.process.waitForFinished(kWait));
    QCOMPARE(later.process.exitCode(), 0);
    next.quit();
    QVERIFY(block.lock());
    memcpy(&b, block.constData(), sizeof b);
    QVERIFY(block.unlock());
    QCOMPARE(b.serverPresent, quint8(0));
    QCOMPARE(b.serverPid, qint64(-1));
    QCOMPARE(b.laterCount, 1u);
    QCOMPARE(b.crc, SingleInstanceAppPrivate::blockCrc(&b));
}

void TestInstance::malformedGreetingsAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("wrong-key-case") << "wrong-key";
    QTest::newRow("bad-checksum") << "bad-checksum";
    QTest::newRow("junk-then-close") << "junk-close";
    QTest::newRow("greeting-truncated-then-close") << "short-close";
    QTest::newRow("oversized-length") << "oversized";
    QTest::newRow("negative-length") << "negative";
    QTest::newRow("empty-greeting") << "empty";
}

void TestInstance::malformedGreetingsAreRefused()
{
    QFETCH(QString, kind);
    Helper server(uniqueExtra());
    const QString key = server.waitFor("server ");
    QVERIFY(!key.isEmpty());

    {
        QLocalSocket raw;
        QVERIFY(connectTo(raw, key));
        const QByteArray good = greeting(key.toLatin1(), 1, 0);
        if (kind == "wrong-key" || kind == "bad-checksum") {
            QByteArray bad = good;
            if (kind == "wrong-key") {
                QByteArray swapped = key.toLatin1();
                for (char &c : swapped)
                    c = QChar::isUpper(c) ? char(QChar::toLower(c)) : char(QChar::toUpper(c));
                bad = greeting(swapped, 1, 0);
            } else {
                bad[bad.size() - 3] = char(bad[bad.size() - 3] ^ 0x01); // inside the id
            }
            QCOMPARE(sendAndCountAcks(raw, header(bad.size()), 1), 1);
            QCOMPARE(sendAndCountAcks(raw, bad, 1, 1000), 0);
            QVERIFY(raw.state() == QLocalSocket::UnconnectedState || raw.waitForDisconnected(kWait));
        } else if (kind == "junk-close") {
            // A header, then as many junk bytes as it announced, at once; then the peer leaves.
            raw.write(header(8) + QByteArray("junkjunk"));
            raw.flush();
            raw.disconnectFromServer();
        } else if (kind == "short-close") {
            raw.write(header(good.size()) + good.left(good.size() - 4));
            raw.flush();
            raw.disconnectFromServer();
        } else if (kind == "empty") {
            QCOMPARE(sendAndCountAcks(raw, header(0), 1), 1);
            QVERIFY(raw.state() == QLocalSocket::UnconnectedState || raw.waitForDisconnected(kWait));
        } else {
            const qint64 length = kind == "oversized" ? (qint64(1) << 40) : -1;
            QCOMPARE(sendAndCountAcks(raw, header(length), 1, 1000), 0);
            QVERIFY(raw.state() == QLocalSocket::UnconnectedState || raw.waitForDisconnected(kWait));
        }
    }

    // A well-formed greeting afterwards is taken, so the server is still listening.
    QLocalSocket good;
    QVERIFY(connectTo(good, key));
    const QByteArray body = greeting(key.toLatin1(), 1, 0);
    QCOMPARE(sendAndCountAcks(good, header(body.size()), 1), 1);
    QCOMPARE(sendAndCountAcks(good, body, 1), 1);
    QVERIFY(!server.waitFor("started").isNull());
    good.disconnectFromServer();

    const QStringList out = server.quit();
    QCOMPARE(out.count("started"), 1);
    for (const QString &line : out)
        QVERIFY2(!line.startsWith("message"), qPrintable(line));
}

void TestInstance::messageChannel()
{
    Helper server(uniqueExtra());
    const QString key = server.waitFor("server ");
    QVERIFY(!key.isEmpty());

    QLocalSocket raw;
    QVERIFY(connectTo(raw, key));
    const QByteArray hello = greeting(key.toLatin1(), 3, 7);
    // A header split over two writes is taken once all 8 bytes are there.
    const QByteArray h = header(hello.size());
    QCOMPARE(sendAndCountAcks(raw, h.left(3), 1, 300), 0);
    QCOMPARE(sendAndCountAcks(raw, h.mid(3), 1), 1);
    QCOMPARE(sendAndCountAcks(raw, hello, 1), 1);

    QCOMPARE(sendAndCountAcks(raw, header(5), 1), 1);
    QCOMPARE(sendAndCountAcks(raw, "hello", 1), 1);
    QCOMPARE(server.waitFor("message "), QStringLiteral("7 68656c6c6f"));

    // A peer that does not wait for acknowledgements still gets its frame through.
    QCOMPARE(sendAndCountAcks(raw, header(3) + "abc", 2), 2);
    QCOMPARE(server.waitFor("message "), QStringLiteral("7 616263"));

    raw.disconnectFromServer();
    const QStringList out = server.quit();
    QCOMPARE(out.count("started"), 0);
}

void TestInstance::laterInstanceSendsMessages_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("bytes") << QByteArray("\x00\x01open me", 9);
    QTest::newRow("empty") << QByteArray();
}

void TestInstance::laterInstanceSendsMessages()
{
    QFETCH(QByteArray, payload);
    const QString extra = uniqueExtra();
    Helper server(extra);
    QVERIFY(!server.waitFor("server ").isEmpty());

    // A permitted later instance gets the next registered number and may talk to the server.
    Helper later(extra, {"--permit", "--send", QString::fromLatin1(payload.toHex())});
    QVERIFY(later.process.waitForFinished(kWait));
    QCOMPARE(later.process.exitCode(), 0);
    QCOMPARE(later.lines(), QStringList{"sent 1"});
    QCOMPARE(server.waitFor("message "), QStringLiteral("1 %1").arg(QString::fromLatin1(payload.toHex())));
    QCOMPARE(server.quit().count("started"), 0);
}

QTEST_GUILESS_MAIN(TestInstance)
#include "tst_instance.moc"

void TestInstance::failedListenIsNoServer()
{
    // The socket file lives in the temporary folder; under one this deep its path no longer fits
    // a local socket address, while the shared block's key file still works there.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString deep = root.path() + QLatin1Char('/') + QString(80, QLatin1Char('d'));
    QVERIFY(QDir().mkpath(deep));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), deep);

    const QString extra = uniqueExtra();
    Helper first(extra, {}, env);
    QVERIFY(first.process.waitForFinished(kWait));
    QCOMPARE(first.process.exitCode(), 0);
    // Not the server, and the block names no server.
    QCOMPARE(first.lines(), QStringList{"later 0 -1"});

    // The next start finds no mark, tries to serve itself and fares the same.
    Helper second(extra, {}, env);
    QVERIFY(second.process.waitForFinished(kWait));
    QCOMPARE(second.lines(), QStringList{"later 0 -1"});
}
