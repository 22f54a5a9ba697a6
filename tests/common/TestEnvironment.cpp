// Linked into every test program (tq_add_test): a suite runs in a home of its own, whether ctest
// starts it or a developer does, so no test reads or writes the real user's files. Set before
// main, so the application object and every path lookup see it; child processes inherit it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

struct PrivateHome {
    QTemporaryDir root{QDir::tempPath() + QStringLiteral("/tq-test-home-XXXXXX")};

    PrivateHome()
    {
        if (!root.isValid()) {
            std::fprintf(stderr, "no private home for the tests: %s\n", qPrintable(root.errorString()));
            std::abort();
        }
        const struct {
            const char *variable;
            const char *folder;
        } places[] = {{"HOME", "home"},
                      {"XDG_DATA_HOME", "data"},
                      {"XDG_CONFIG_HOME", "config"},
                      {"XDG_CACHE_HOME", "cache"},
                      {"XDG_RUNTIME_DIR", "runtime"}};
        for (const auto &place : places) {
            const QString path = root.filePath(QString::fromLatin1(place.folder));
            QDir().mkpath(path);
            qputenv(place.variable, QFile::encodeName(path));
        }
        QFile::setPermissions(root.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

const PrivateHome privateHome;

} // namespace
