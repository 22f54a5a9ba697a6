/*
 * Keeps one program path in a function-local static, where empty means no restart; a later request
 * replaces an earlier one.
 */
#include "app/IQRestart.h"

#include <QProcess>

namespace {

QString &pendingProgram()
{
    static QString program;
    return program;
}

} // namespace

void requestRestart(const QString &program)
{
    pendingProgram() = program;
}

bool restartRequested()
{
    return !pendingProgram().isEmpty();
}

bool startRequestedRestart()
{
    const QString program = pendingProgram();
    // Cleared before starting, so a second call starts nothing.
    pendingProgram().clear();
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, QStringList());
}
