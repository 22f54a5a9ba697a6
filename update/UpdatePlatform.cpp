/*
 * Keeps three replaceable services, for verifying an installer, starting it and quitting, in one
 * process-wide record. Each setter stores a hook; the matching call uses it when set and otherwise
 * falls back to the built-in behaviour.
 */
#include "update/UpdatePlatform.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

struct Hooks {
    std::shared_ptr<const SignatureVerifier> verifier;
    UpdatePlatform::Launcher launcher;
    UpdatePlatform::QuitHook quit;
};

Hooks &hooks()
{
    // Built at the first call, so a hook can be set even during static initialisation.
    static Hooks h;
    return h;
}

} // namespace

bool RefusingSignatureVerifier::verify(const QString &) const
{
    return false;
}

void UpdatePlatform::setVerifier(std::shared_ptr<const SignatureVerifier> verifier)
{
    hooks().verifier = std::move(verifier);
}

bool UpdatePlatform::verifyInstaller(const QString &filePath)
{
    if (hooks().verifier)
        return hooks().verifier->verify(filePath);
    // With no verifier set, the answer is false for every path.
    return RefusingSignatureVerifier().verify(filePath);
}

void UpdatePlatform::setLauncher(Launcher launcher)
{
    hooks().launcher = std::move(launcher);
}

bool UpdatePlatform::launchInstaller(const QString &filePath)
{
    if (hooks().launcher)
        return hooks().launcher(filePath);
    // True means that the process started, not that the installation succeeded.
    return QProcess::startDetached(filePath, {});
}

void UpdatePlatform::setQuitHook(QuitHook hook)
{
    hooks().quit = std::move(hook);
}

void UpdatePlatform::quitApplication()
{
    if (hooks().quit)
        hooks().quit();
    else
        QCoreApplication::quit();
}
