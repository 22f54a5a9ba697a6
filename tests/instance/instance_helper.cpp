// A program on the single-instance guard that reports what it sees on standard output:
//   server <key>            it became the server instance
//   self-send <0|1>         what sendToServer returns in the server instance
//   started                 instanceStarted was emitted
//   message <id> <hex>      receivedMessage was emitted
//   sent <0|1>              (with --permit --send HEX) the result of sendToServer
//   later <id> <server pid> it returned from the guard without the server role, sending nothing
// A server quits on "quit" or end of input.
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

#include "app/SingleInstanceApp.h"
#include "app/SingleInstanceAppPrivate.h"

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QString extra;
    bool permit = false;
    bool send = false;
    QByteArray payload;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--extra" && i + 1 < argc)
            extra = QString::fromLocal8Bit(argv[++i]);
        else if (arg == "--permit")
            permit = true;
        else if (arg == "--send" && i + 1 < argc) {
            send = true;
            payload = QByteArray::fromHex(argv[++i]);
        }
    }

    SingleInstanceApp app(argc, argv, permit, SingleInstanceApp::PerUserScope, 1000, extra);
    if (app.isLaterInstance()) {
        if (send)
            say(QStringLiteral("sent %1").arg(app.sendToServer(payload, 2000) ? 1 : 0));
        else
            say(QStringLiteral("later %1 %2").arg(app.ownInstanceId()).arg(app.serverProcessId()));
        return 0;
    }

    say(QStringLiteral("server ")
        + SingleInstanceAppPrivate::computeGuardKey(
            SingleInstanceAppPrivate::processKeyInputs(SingleInstanceApp::PerUserScope, app.keyExtras())));
    say(QStringLiteral("self-send %1").arg(app.sendToServer("x", 100) ? 1 : 0));
    QObject::connect(&app, &SingleInstanceApp::instanceStarted, [] { say(QStringLiteral("started")); });
    QObject::connect(&app, &SingleInstanceApp::receivedMessage, [](quint32 id, const QByteArray &message) {
        say(QStringLiteral("message %1 %2").arg(id).arg(QString::fromLatin1(message.toHex())));
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&app, &input] {
        char buf[256];
        const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
        if (n <= 0 || QByteArray(buf, int(n)).contains("quit")) {
            input.setEnabled(false);
            app.quit();
        }
    });
    return app.exec();
}
