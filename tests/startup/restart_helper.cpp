// Ends the way the program does after a language change: a restart is asked for while the
// single-instance guard is held, and carried out after the application object is gone.
// The first run writes "first"; the restarted run writes "started" before it takes the guard and
// "second" with "server" when it became the running instance, "other" when it found one.
// The first run also writes "held": "none" when nothing had started while it held the guard.
#include "app/IQRestart.h"
#include "app/SingleInstanceApp.h"

#include <QFile>
#include <QThread>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

} // namespace

int main(int argc, char **argv)
{
    const QString dir = qEnvironmentVariable("TQ_RESTART_DIR");
    const bool restarted = QFile::exists(dir + QStringLiteral("/first"));
    if (restarted)
        writeFile(dir + QStringLiteral("/started"), "1");
    {
        SingleInstanceApp app(argc, argv, false, SingleInstanceApp::PerUserScope, 1000, QString());
        if (restarted) {
            writeFile(dir + QStringLiteral("/second"), app.isServerInstance() ? "server" : "other");
            return 0;
        }
        writeFile(dir + QStringLiteral("/first"), "1");
        requestRestart(QCoreApplication::applicationFilePath());
        // Give an early start every chance to show while the guard is still ours.
        QThread::msleep(1500);
        writeFile(dir + QStringLiteral("/held"), QFile::exists(dir + QStringLiteral("/started")) ? "started" : "none");
    }
    startRequestedRestart();
    return 0;
}
