/*
 * Keeps one Updater per feed address and hands every call on to it. The updater() lookup creates
 * the object on first use, so getters and setters work in any order and need no registration step.
 * Signals of all updaters are re-emitted by the one manager, so a listener connects once and tells
 * feeds apart by the address argument. The two lists below are the shared state, and
 * releaseUpdaters() empties them at quit or at destruction.
 */
#include "update/UpdateManager.h"

#include "update/Updater.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace {

// Entry i of updaters checks the feed at address i of updaterUrls.
QStringList updaterUrls;
// Owning pointers without a QObject parent, so nothing but releaseUpdaters() frees them.
QList<Updater *> updaters;

} // namespace

UpdateManager *UpdateManager::instance()
{
    static UpdateManager manager;
    return &manager;
}

// The application object must exist at the first instance() call, or the release at aboutToQuit is
// not connected.
UpdateManager::UpdateManager()
{
    // The feed checks hold network connections and a window; they go while the application still
    // exists, since the singleton itself outlives it.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { releaseUpdaters(true); });
}

UpdateManager::~UpdateManager()
{
    // Without an application no event loop is left to carry out deleteLater(), so the objects are
    // then deleted at once.
    releaseUpdaters(!QCoreApplication::instance());
}

void UpdateManager::releaseUpdaters(bool now)
{
    // The lists are emptied before any object goes, so a call to updater() made during the
    // deletion cannot return a dying one.
    const QList<Updater *> old = updaters;
    updaterUrls.clear();
    updaters.clear();
    for (Updater *u : old) {
        if (now)
            delete u;
        else
            u->deleteLater();
    }
}

Updater *UpdateManager::updater(const QString &url)
{
    // Addresses are compared as exact text: the same address with and without a trailing slash
    // gets two updaters with separate settings.
    if (!updaterUrls.contains(url)) {
        auto *u = new Updater();
        u->setUrl(url);
        updaterUrls.append(url);
        updaters.append(u);
        // Signal-to-signal connections, which Qt drops by itself when the updater is deleted.
        connect(u, &Updater::checkingFinished, this, &UpdateManager::checkingFinished);
        connect(u, &Updater::downloadFinished, this, &UpdateManager::downloadFinished);
        connect(u, &Updater::appcastDownloaded, this, &UpdateManager::appcastDownloaded);
    }
    // The index is valid because the branch above has added a missing address to both lists.
    return updaters.at(updaterUrls.indexOf(url));
}

bool UpdateManager::usesCustomAppcast(const QString &url) { return updater(url)->getCustomAppcast(); }
bool UpdateManager::notifiesOnUpdate(const QString &url) { return updater(url)->getNotifyOnUpdate(); }
bool UpdateManager::notifiesOnFinish(const QString &url) { return updater(url)->getNotifyOnFinish(); }
// False until a check has found a newer version; asking does not start one.
bool UpdateManager::isUpdateAvailable(const QString &url) { return updater(url)->getUpdateAvailable(); }
bool UpdateManager::isDownloaderEnabled(const QString &url) { return updater(url)->getDownloaderEnabled(); }
bool UpdateManager::usesCustomInstallProcedures(const QString &url)
{
    return updater(url)->getUseCustomInstallProcedures();
}
QString UpdateManager::getOpenUrl(const QString &url) { return updater(url)->getOpenUrl(); }
QString UpdateManager::getChangelog(const QString &url) { return updater(url)->getChangelog(); }
QString UpdateManager::getModuleName(const QString &url) { return updater(url)->getModuleName(); }
QString UpdateManager::getDownloadUrl(const QString &url) { return updater(url)->getDownloadUrl(); }
QString UpdateManager::getPlatformKey(const QString &url) { return updater(url)->getPlatformKey(); }
QString UpdateManager::getModuleVersion(const QString &url) { return updater(url)->getModuleVersion(); }
QString UpdateManager::getLatestVersion(const QString &url) { return updater(url)->getLatestVersion(); }
QString UpdateManager::getUserAgentString(const QString &url) { return updater(url)->getUserAgentString(); }

// Returns before the result is known; checkingFinished reports the end.
void UpdateManager::checkForUpdates(const QString &url) { updater(url)->checkForUpdates(); }
void UpdateManager::setModuleName(const QString &url, const QString &name) { updater(url)->setModuleName(name); }
// Needed before a check can match a feed entry: while no channel is set, no entry is accepted.
void UpdateManager::setModuleChannel(const QString &url, int channel) { updater(url)->setChannel(channel); }
void UpdateManager::setNotifyOnUpdate(const QString &url, bool notify) { updater(url)->setNotifyOnUpdate(notify); }
void UpdateManager::setNotifyOnFinish(const QString &url, bool notify) { updater(url)->setNotifyOnFinish(notify); }
void UpdateManager::setPlatformKey(const QString &url, const QString &platform)
{
    updater(url)->setPlatformKey(platform);
}
void UpdateManager::setModuleVersion(const QString &url, const QString &version)
{
    updater(url)->setModuleVersion(version);
}
void UpdateManager::setDownloaderEnabled(const QString &url, bool enabled)
{
    updater(url)->setDownloaderEnabled(enabled);
}
void UpdateManager::setUserAgentString(const QString &url, const QString &agent)
{
    updater(url)->setUserAgentString(agent);
}
void UpdateManager::setUseCustomAppcast(const QString &url, bool customAppcast)
{
    updater(url)->setUseCustomAppcast(customAppcast);
}
void UpdateManager::setUseCustomInstallProcedures(const QString &url, bool custom)
{
    updater(url)->setUseCustomInstallProcedures(custom);
}
// A matching feed entry that carries its own mandatory flag replaces this value.
void UpdateManager::setMandatoryUpdate(const QString &url, bool mandatory_update)
{
    updater(url)->setMandatoryUpdate(mandatory_update);
}
void UpdateManager::setDownloadDir(const QString &url, const QString &downloadDir)
{
    updater(url)->setDownloadDir(downloadDir);
}
