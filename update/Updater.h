/*
 * Runs one feed check as a chain of event-loop steps. checkForUpdates() calls request(), which
 * looks the host up; sendRequest() then fetches the feed, and onReply() follows a redirect through
 * request() again, passes the raw body on or picks the matching entry. The result goes to
 * setUpdateAvailable(), which may ask the user and start the Downloader. Settings are read when
 * the reply arrives, so changing them during a check affects that check.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <optional>

class Downloader;
class QNetworkAccessManager;
class QNetworkReply;

// Checks one update feed: finds this program's entry, compares versions and announces a newer one.
class Updater : public QObject
{
    Q_OBJECT

public:
    Updater();
    ~Updater() override;

    QString getUrl() const { return url; }
    QString getUserAgentString() const { return userAgentString; }
    bool getCustomAppcast() const { return customAppcast; }
    bool getNotifyOnUpdate() const { return notifyOnUpdate; }
    bool getNotifyOnFinish() const { return notifyOnFinish; }
    bool getUpdateAvailable() const { return updateAvailable; }
    bool getDownloaderEnabled() const { return downloaderEnabled; }
    bool getMandatoryUpdate() const { return mandatoryUpdate; }
    // An unset channel reads as 0 here, yet matches no feed entry, not even one with channel 0.
    int getChannel() const { return channel.value_or(0); }
    QString getOpenUrl() const { return openUrl; }
    QString getPlatformKey() const { return platformKey; }
    QString getChangelog() const { return changelog; }
    QString getModuleName() const { return moduleName; }
    QString getDownloadUrl() const { return downloadUrl; }
    QString getModuleVersion() const { return moduleVersion; }
    QString getLatestVersion() const { return latestVersion; }
    bool getUseCustomInstallProcedures() const;

    // True when latest is newer than current (dot-separated numbers).
    static bool compare(const QString &latest, const QString &current);

    // The running program's version: the application's, or the project version when none is set.
    static QString applicationVersion();

    // Replies with 0 to 4 earlier hops may redirect again; the sixth redirect in a row is refused.
    static constexpr int kMaxRedirects = 5;
    // 4,194,304 bytes; a feed of exactly this size is still accepted.
    static constexpr qint64 kMaxFeedBytes = 4 * 1024 * 1024;

signals:
    // Sent after any message box has been closed, so it can come long after the reply.
    void checkingFinished(const QString &url);
    void downloadFinished(const QString &url, const QString &filepath);
    void appcastDownloaded(const QString &url, const QByteArray &data);

public slots:
    void checkForUpdates();
    void setUrl(const QString &url);
    void setModuleName(const QString &name);
    void setNotifyOnUpdate(bool notify);
    void setNotifyOnFinish(bool notify);
    void setUserAgentString(const QString &agent);
    void setModuleVersion(const QString &version);
    void setDownloaderEnabled(bool enabled);
    void setPlatformKey(const QString &platformKey);
    void setUseCustomAppcast(bool customAppcast);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);
    void setDownloadDir(const QString &downloadDir);
    void setChannel(int channel);

private slots:
    void onReply(QNetworkReply *reply);
    // Blocks in a modal message box when the notify options call for one.
    void setUpdateAvailable(bool available);
    // Requests pendingAddress once its host has been looked up.
    void sendRequest();

private:
    void request(int redirectHops);
    void finishWithoutUpdate();

    QString url;
    QString userAgentString;
    bool customAppcast = false;
    bool notifyOnUpdate = true;
    bool notifyOnFinish = false;
    bool updateAvailable = false;
    bool downloaderEnabled = true;
    bool mandatoryUpdate = false;
    // Empty until setChannel(), which keeps "not set" apart from channel 0.
    std::optional<int> channel;
    QString openUrl;
    QString platformKey;
    QString changelog;
    QString moduleName;
    QString downloadUrl;
    QString moduleVersion;
    QString latestVersion;
    Downloader *downloader = nullptr;
    QNetworkAccessManager *manager = nullptr;
    // Carried from request() to sendRequest() across the host lookup, together with pendingHops.
    QUrl pendingAddress;
    int pendingHops = 0;
};
