#pragma once
// Peer tools (avifenc, avifdec, img2webp, convert) make fixtures and check results from outside
// our code. A tool that fails says why in the test log.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QtDebug>

namespace tqtest {

// True when the program ran to a zero exit; output, when given, gets what it printed (standard
// output and error together).
inline bool runPeerTool(const QString &program, const QStringList &args, QString *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForFinished(120000);
    const QString printed = QString::fromLocal8Bit(p.readAll());
    if (output)
        *output = printed;
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << program << args.join(QLatin1Char(' ')) << "failed:" << printed;
        return false;
    }
    return true;
}

} // namespace tqtest
