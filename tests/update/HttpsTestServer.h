/*
 * Makes a short-lived self-signed certificate with openssl, adds it to the default TLS
 * configuration of the process and runs a Python HTTPS script as a child process. All of this
 * happens in the constructor, which stores a reason and returns at the first failure, so callers
 * check isValid() before they use url(). Tests put files under the root folder, request them by
 * URL and read the log back through requests().
 */
#pragma once
// A real HTTPS server on 127.0.0.1 for the update tests, with a certificate made at start and
// trusted by this process only.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>

class HttpsTestServer
{
public:
    HttpsTestServer()
    {
        if (!dir.isValid()) {
            error = QStringLiteral("no temporary folder");
            return;
        }
        QDir(dir.path()).mkpath(QStringLiteral("root"));
        const QString cert = dir.filePath(QStringLiteral("cert.pem"));
        const QString key = dir.filePath(QStringLiteral("key.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                       "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                       "subjectAltName=IP:127.0.0.1"});
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) {
            error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
            return;
        }
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        // The certificate is self-signed and so acts as its own CA. Network code that starts from
        // the default configuration then accepts this server.
        conf.addCaCertificates(QSslCertificate::fromPath(cert));
        QSslConfiguration::setDefaultConfiguration(conf);

        QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python))
            python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        const QString script = qEnvironmentVariable("TQ_SOURCE_DIR") + QStringLiteral("/tests/update/https_server.py");
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(python, {script, "--cert", cert, "--key", key, "--root", rootPath(), "--log", logPath(),
                              "--lifetime", "300"});
        if (!server.waitForStarted(10000)) {
            error = QStringLiteral("python3 did not start");
            return;
        }
        QDeadlineTimer deadline(15000);
        QByteArray line;
        while (!deadline.hasExpired() && !line.endsWith('\n')) {
            // A wait can end with only part of the line, so pieces are added up until the newline.
            // The floor of 1 ms keeps the timeout positive when the deadline has just run out.
            if (server.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
                line += server.readLine();
            else if (server.state() != QProcess::Running)
                break;
        }
        if (!line.startsWith("PORT ")) {
            error = QStringLiteral("server gave no port: ") + QString::fromLatin1(line);
            return;
        }
        // "PORT 40123\n" gives 40123. Text that is no number gives 0, which isValid() rejects.
        port = line.mid(5).trimmed().toInt();
    }

    ~HttpsTestServer()
    {
        // Closing its input stops the server; it also stops by itself after its lifetime.
        server.closeWriteChannel();
        if (!server.waitForFinished(5000)) {
            server.kill();
            server.waitForFinished(2000);
        }
    }

    bool isValid() const { return error.isEmpty() && port > 0; }
    QString errorString() const { return error; }

    // The port goes in first: a path may hold text such as "%2F", which a later arg() would take
    // for a marker.
    QString url(const QString &path) const { return QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(path); }
    QString rootPath() const { return dir.filePath(QStringLiteral("root")); }
    QString logPath() const { return dir.filePath(QStringLiteral("requests.log")); }

    void putFile(const QString &name, const QByteArray &data) const
    {
        QFile f(QDir(rootPath()).filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(data);
    }

    // One "path<TAB>user agent" line per request received.
    QStringList requests() const
    {
        // The whole log is read on each call, so callers can compare the count before and after a
        // step. No log file yet gives an empty list.
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    int port = 0;

private:
    // Declared before server and so destroyed after it: the folder outlives the process that uses
    // it.
    QTemporaryDir dir;
    QProcess server;
    QString error;
};
