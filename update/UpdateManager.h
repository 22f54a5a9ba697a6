/*
 * Offers update checks for several feeds through one object, with the feed address as the key of
 * each call. A caller sets the options for an address, calls checkForUpdates() and waits for the
 * signals. Settings made for one address do not affect another.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class Updater;

// One feed check per feed address, with every option offered by address.
class UpdateManager : public QObject
{
    Q_OBJECT

public:
    static UpdateManager *instance();
    ~UpdateManager() override;

    // These getters are not const because an address not used before gets its Updater here; the
    // answer is then that object's default.
    bool usesCustomAppcast(const QString &url);
    bool notifiesOnUpdate(const QString &url);
    bool notifiesOnFinish(const QString &url);
    bool isUpdateAvailable(const QString &url);
    bool isDownloaderEnabled(const QString &url);
    bool usesCustomInstallProcedures(const QString &url);
    QString getOpenUrl(const QString &url);
    QString getChangelog(const QString &url);
    QString getModuleName(const QString &url);
    QString getDownloadUrl(const QString &url);
    QString getPlatformKey(const QString &url);
    QString getModuleVersion(const QString &url);
    QString getLatestVersion(const QString &url);
    QString getUserAgentString(const QString &url);

signals:
    void checkingFinished(const QString &url);
    // Sent in place of the built-in feed parsing when the custom appcast option is on.
    void appcastDownloaded(const QString &url, const QByteArray &data);
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void checkForUpdates(const QString &url);
    void setModuleName(const QString &url, const QString &name);
    void setModuleChannel(const QString &url, int channel);
    void setNotifyOnUpdate(const QString &url, bool notify);
    void setNotifyOnFinish(const QString &url, bool notify);
    void setPlatformKey(const QString &url, const QString &platform);
    void setModuleVersion(const QString &url, const QString &version);
    void setDownloaderEnabled(const QString &url, bool enabled);
    void setUserAgentString(const QString &url, const QString &agent);
    void setUseCustomAppcast(const QString &url, bool customAppcast);
    void setUseCustomInstallProcedures(const QString &url, bool custom);
    void setMandatoryUpdate(const QString &url, bool mandatory_update);
    void setDownloadDir(const QString &url, const QString &downloadDir);

private:
    UpdateManager();
    // Does not return null; the object stays owned by the manager.
    Updater *updater(const QString &url);
    // True deletes the updaters at once; false leaves it to the event loop, which must still run.
    void releaseUpdaters(bool now);
};
