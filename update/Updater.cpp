#include "update/Updater.h"

#include "TqVersion.h"
#include "update/Downloader.h"
#include "update/IQUpdateSettings.h"
#include "update/UpdateLogging.h"
#include "update/UpdatePlatform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>
#include <mutex>
#include <thread>

#include <netdb.h>

namespace {

// The number of redirects already followed travels with each feed request.
constexpr QNetworkRequest::Attribute kHopsAttribute = QNetworkRequest::User;
// Set on a feed reply aborted for its size, which then fails as too large, not as cancelled.
constexpr char kTooLargeProperty[] = "tarveloTooLarge";

bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

// Addresses from the feed are opened only when they are https.
void openIfHttps(const QString &address)
{
    const QUrl target(address);
    if (isHttps(target))
        QDesktopServices::openUrl(target);
}

// Looks the host up on a thread of its own, then calls the receiver's slot member queued, unless
// the receiver is gone by then. Qt waits at exit for every name lookup it started and none can be
// stopped, so a resolver waiting on a silent server held the program open after its window
// closed; exit does not wait for this thread. The request made afterwards finds the answer fresh.
// Only a name goes over and only a wake-up comes back, so the thread shares no data of ours.
void afterHostLookup(const QString &host, QObject *receiver, const char *member)
{
    struct Pending {
        std::mutex mutex;
        QObject *receiver = nullptr;
    };
    auto pending = std::make_shared<Pending>();
    pending->receiver = receiver;
    QObject::connect(receiver, &QObject::destroyed, [pending] {
        const std::lock_guard<std::mutex> lock(pending->mutex);
        pending->receiver = nullptr;
    });
    std::thread([pending, name = host.toStdString(), member] {
        addrinfo *found = nullptr;
        if (getaddrinfo(name.c_str(), nullptr, nullptr, &found) == 0)
            freeaddrinfo(found);
        // Posted under the lock: the receiver cannot be destroyed while the call is queued to it.
        const std::lock_guard<std::mutex> lock(pending->mutex);
        if (pending->receiver)
            QMetaObject::invokeMethod(pending->receiver, member, Qt::QueuedConnection);
    }).detach();
}

} // namespace

Updater::Updater()
{
    moduleName = QCoreApplication::applicationName();
    moduleVersion = applicationVersion();
    downloader = new Downloader();
    manager = new QNetworkAccessManager();
    platformKey = QStringLiteral("windows");
    userAgentString = QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), applicationVersion());
    downloader->setUserAgentString(userAgentString);

    connect(downloader, &Downloader::downloadFinished, this, &Updater::downloadFinished);
    connect(manager, &QNetworkAccessManager::finished, this, &Updater::onReply);
}

Updater::~Updater()
{
    delete downloader;
    delete manager;
}

QString Updater::applicationVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(TQ_VERSION_STRING) : version;
}

bool Updater::getUseCustomInstallProcedures() const
{
    return downloader->useCustomInstallProcedures();
}

bool Updater::compare(const QString &latest, const QString &current)
{
    const QStringList l = latest.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList c = current.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const auto number = [](const QString &part) {
        bool ok = false;
        const int n = part.toInt(&ok, 10);
        return ok ? n : 0;
    };
    for (int i = 0; i < qMin(l.size(), c.size()); ++i) {
        const int a = number(l.at(i));
        const int b = number(c.at(i));
        if (a > b)
            return true;
        if (a < b)
            return false;
    }
    return l.size() > c.size();
}

void Updater::checkForUpdates()
{
    request(0);
}

void Updater::request(int redirectHops)
{
    const QUrl address(url, QUrl::TolerantMode);
    if (!isHttps(address)) {
        qCWarning(lcUpdate) << "update feed" << url << "is not an HTTPS address";
        // Handled like a failed request: later, from the event loop.
        QMetaObject::invokeMethod(this, &Updater::finishWithoutUpdate, Qt::QueuedConnection);
        return;
    }
    pendingAddress = address;
    pendingHops = redirectHops;
    afterHostLookup(address.host(), this, "sendRequest");
}

void Updater::sendRequest()
{
    const int redirectHops = pendingHops;
    QNetworkRequest req(pendingAddress);
    // Redirects are followed by onReply, which checks each target; Qt must not follow them too.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setAttribute(kHopsAttribute, redirectHops);
    if (!userAgentString.isEmpty())
        req.setRawHeader("User-Agent", userAgentString.toUtf8());
    QNetworkReply *reply = manager->get(req);
    // The feed is held in memory whole, so its size is bounded.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxFeedBytes) {
            reply->setProperty(kTooLargeProperty, true);
            reply->abort();
        }
    });
}

void Updater::finishWithoutUpdate()
{
    setUpdateAvailable(false);
    emit checkingFinished(url);
}

void Updater::onReply(QNetworkReply *reply)
{
    reply->deleteLater();

    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) {
        const QUrl next = reply->url().resolved(target);
        const int hops = reply->request().attribute(kHopsAttribute).toInt();
        if (!isHttps(next) || hops >= kMaxRedirects) {
            qCWarning(lcUpdate) << "update feed redirect to" << next.toString() << "refused after" << hops << "hops";
            finishWithoutUpdate();
            return;
        }
        url = next.toString();
        request(hops + 1);
        return;
    }

    const bool tooLarge = reply->property(kTooLargeProperty).toBool() || reply->bytesAvailable() > kMaxFeedBytes;
    if (reply->error() != QNetworkReply::NoError || tooLarge) {
        if (!tooLarge) {
            const QString failure = QStringLiteral("update feed %1 failed: %2 (HTTP status %3)")
                                        .arg(reply->url().toString(), reply->errorString())
                                        .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
            // Nothing answers at the placeholder feed: a program left with it is not at fault.
            if (reply->url() == QUrl(QString::fromLatin1(IQUpdateSettings::kDefaultUpdateUrl)))
                qCInfo(lcUpdate).noquote() << failure;
            else
                qCWarning(lcUpdate).noquote() << failure;
        } else
            qCWarning(lcUpdate) << "update feed larger than" << kMaxFeedBytes << "bytes";
        finishWithoutUpdate();
        return;
    }

    const QByteArray body = reply->readAll();
    if (customAppcast) {
        emit appcastDownloaded(url, body);
        emit checkingFinished(url);
        return;
    }

    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isNull()) {
        qCWarning(lcUpdate) << "update feed" << url << "is not JSON";
        finishWithoutUpdate();
        return;
    }

    const QJsonArray entries = document.object().value(platformKey).toArray();
    for (const QJsonValue &value : entries) {
        const QJsonObject entry = value.toObject();
        const bool matches = channel.has_value()
            && entry.value(QLatin1String("module-name")).toString() == moduleName
            && entry.value(QLatin1String("channel")).toInt(0) == *channel;
        if (!matches)
            continue;
        openUrl = entry.value(QLatin1String("open-url")).toString();
        changelog = entry.value(QLatin1String("changelog")).toString();
        downloadUrl = entry.value(QLatin1String("download-url")).toString();
        latestVersion = entry.value(QLatin1String("latest-version")).toString();
        if (entry.contains(QLatin1String("mandatory-update")))
            mandatoryUpdate = entry.value(QLatin1String("mandatory-update")).toBool(false);
        break;
    }

    setUpdateAvailable(compare(latestVersion, moduleVersion));
    emit checkingFinished(url);
}

void Updater::setUpdateAvailable(bool available)
{
    updateAvailable = available;

    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setIcon(QMessageBox::Information);

    if (available && (notifyOnUpdate || notifyOnFinish)) {
        // Feed texts are shown as rich text, so they are escaped.
        box.setText(QStringLiteral("<h3>")
                    + tr("Version %1 of %2 has been released!")
                          .arg(latestVersion.toHtmlEscaped(), moduleName.toHtmlEscaped())
                    + QStringLiteral("</h3>"));
        box.setInformativeText(mandatoryUpdate ? tr("Would you like to download the update now? This is a "
                                                    "mandatory update, exiting now will close the application.")
                                               : tr("Would you like to download the update now?"));
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        if (box.exec() == QMessageBox::Yes) {
            if (!openUrl.isEmpty()) {
                openIfHttps(openUrl);
            } else if (downloaderEnabled) {
                downloader->setUrlId(url);
                downloader->setFileName(downloadUrl.split(QLatin1Char('/'), Qt::KeepEmptyParts).last());
                downloader->setMandatoryUpdate(mandatoryUpdate);
                downloader->startDownload(QUrl(downloadUrl));
            } else {
                openIfHttps(downloadUrl);
            }
        } else if (mandatoryUpdate) {
            UpdatePlatform::quitApplication();
        }
    } else if (!available && notifyOnFinish) {
        box.setStandardButtons(QMessageBox::Close);
        box.setInformativeText(tr("No updates are available for the moment"));
        box.setText(QStringLiteral("<h3>")
                    + tr("Congratulations! You are running the latest version of %1").arg(moduleName.toHtmlEscaped())
                    + QStringLiteral("</h3>"));
        box.exec();
    }
}

void Updater::setUrl(const QString &u)
{
    url = u;
}

void Updater::setModuleName(const QString &name)
{
    moduleName = name;
}

void Updater::setNotifyOnUpdate(bool notify)
{
    notifyOnUpdate = notify;
}

void Updater::setNotifyOnFinish(bool notify)
{
    notifyOnFinish = notify;
}

void Updater::setUserAgentString(const QString &agent)
{
    userAgentString = agent;
    downloader->setUserAgentString(agent);
}

void Updater::setModuleVersion(const QString &version)
{
    moduleVersion = version;
}

void Updater::setDownloaderEnabled(bool enabled)
{
    downloaderEnabled = enabled;
}

void Updater::setPlatformKey(const QString &key)
{
    platformKey = key;
}

void Updater::setUseCustomAppcast(bool custom)
{
    customAppcast = custom;
}

void Updater::setUseCustomInstallProcedures(bool custom)
{
    downloader->setUseCustomInstallProcedures(custom);
}

void Updater::setMandatoryUpdate(bool mandatory_update)
{
    mandatoryUpdate = mandatory_update;
}

void Updater::setDownloadDir(const QString &downloadDir)
{
    downloader->setDownloadDir(downloadDir);
}

void Updater::setChannel(int c)
{
    channel = c;
}
