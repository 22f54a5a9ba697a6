#pragma once

#include <QString>

#include <functional>
#include <memory>

// Decides whether a downloaded installer may be started.
class SignatureVerifier
{
public:
    virtual ~SignatureVerifier() = default;
    virtual bool verify(const QString &filePath) const = 0;
};

// Linux has no code-signature check for installers, so nothing downloaded is ever trusted.
class RefusingSignatureVerifier : public SignatureVerifier
{
public:
    bool verify(const QString &filePath) const override;
};

// The process-wide services the update checker needs of the platform. Tests replace them; an empty
// or null argument restores the default.
class UpdatePlatform
{
public:
    using Launcher = std::function<bool(const QString &program)>;
    using QuitHook = std::function<void()>;

    static void setVerifier(std::shared_ptr<const SignatureVerifier> verifier);
    static bool verifyInstaller(const QString &filePath);

    // Default: QProcess::startDetached with the plain path, no arguments and no shell.
    static void setLauncher(Launcher launcher);
    static bool launchInstaller(const QString &filePath);

    // Default: QCoreApplication::quit().
    static void setQuitHook(QuitHook hook);
    static void quitApplication();
};
