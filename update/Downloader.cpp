/*
 * Downloads an update over HTTPS into its own folder, then asks the user whether to start the
 * installer. startDownload() leads to begin(), which sends the request. Each progress report
 * appends the received bytes to a ".part" file, and finished() either follows a redirect through
 * begin() again or renames the file and calls installUpdate(). The methods share the current
 * reply, which is null when there is none, and the first write error, which is reported only at
 * the end. The file name must be set before a download starts, because begin() refuses an empty
 * one.
 */
#include "update/Downloader.h"

#include "ui_Downloader.h"
#include "update/UpdateLogging.h"
#include "update/UpdatePlatform.h"

#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <cmath>

const char *const Downloader::kOwnFolderName = "Updates";
const char *const Downloader::kDefaultFileName = "Update_Download.bin";

namespace {

QDir ownFolderBelow(const QString &base)
{
    // A relative base is resolved against the current directory. With "/home/u/Downloads/" the
    // result is "/home/u/Downloads/Updates", and the files that begin() removes lie in that
    // folder.
    return QDir(QDir(base).absoluteFilePath(QString::fromLatin1(Downloader::kOwnFolderName)));
}

bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

Downloader::Downloader(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Downloader)
{
    ui->setupUi(this);
    // Created without a parent, so the destructor has to delete it.
    manager = new QNetworkAccessManager();
    baseDir = QDir::homePath() + QStringLiteral("/Downloads/");
    downloadDir = ownFolderBelow(baseDir);

    // The form's texts are set here so they are translated with the rest of the update dialogs.
    setWindowTitle(tr("Updater"));
    ui->openButton->setText(tr("Open"));
    ui->stopButton->setText(tr("Stop"));
    ui->downloadLabel->setText(tr("Downloading updates"));
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + tr("%1 minutes").arg(0));

    setWindowIcon(QIcon());
    // These flags leave out the close button, so the window is dismissed through the Stop button
    // and cancelDownload().
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    ui->openButton->setEnabled(false);
    ui->openButton->setVisible(false);
    connect(ui->stopButton, &QPushButton::clicked, this, &Downloader::cancelDownload);
    connect(ui->openButton, &QPushButton::clicked, this, &Downloader::installUpdate);
    setFixedSize(minimumSizeHint());
}

Downloader::~Downloader()
{
    // Deleting a running reply can still emit signals, so it is disconnected first to keep them
    // from a half-destroyed widget. It must go before the manager, which is its parent and would
    // delete it as well.
    if (reply) {
        disconnect(reply, nullptr, this, nullptr);
        delete reply;
    }
    delete manager;
    delete ui;
}

// Call this between downloads: both file paths are worked out from downloadDir at each use, so a
// change halfway would send the rest of the bytes to another folder. A path equal to the current
// base leaves everything as it is.
void Downloader::setDownloadDir(const QString &dir)
{
    if (QDir(baseDir).absolutePath() == dir)
        return;
    baseDir = dir;
    downloadDir = ownFolderBelow(dir);
}

bool Downloader::useCustomInstallProcedures() const
{
    return m_useCustomInstallProcedures;
}

QString Downloader::finalFilePath() const
{
    return downloadDir.filePath(fileName);
}

// The partial file lies beside the final one, so finishing is a rename within one folder and not a
// copy.
QString Downloader::partialFilePath() const
{
    return downloadDir.filePath(fileName + QStringLiteral(".part"));
}

QString Downloader::sizeText(qint64 bytes)
{
    // Integer division rounds down: 1048575 bytes show as 1023 KB and 1572864 bytes as 1 MB.
    if (bytes < 1024)
        return tr("%1 bytes").arg(bytes);
    if (bytes > 1048575)
        return tr("%1 MB").arg(bytes / 1048576);
    return tr("%1 KB").arg(bytes / 1024);
}

QString Downloader::totalSizeText(qint64 bytes)
{
    // The division is done on integers before this conversion, so totals are whole units as in
    // sizeText().
    const auto shortest = [](qint64 n) {
        return QString::number(double(n), 'g', QLocale::FloatingPointShortest);
    };
    if (bytes < 1024)
        return tr("%1 bytes").arg(shortest(bytes));
    if (bytes > 1048575)
        return tr("%1 MB").arg(shortest(bytes / 1048576));
    return tr("%1 KB").arg(shortest(bytes / 1024));
}

// The limits are exclusive, so 60 gives "60 seconds" and 61 gives "1 minute". Values are rounded
// to the nearest unit: 90 / 60 + 0.5 = 2 gives "2 minutes". Anything below 1.5 seconds, including
// zero, reads "1 second". The finite check has to come first, because converting infinity to an
// integer is undefined.
QString Downloader::timeText(double remaining)
{
    // Nothing received yet gives an unbounded estimate; beyond a century it means nothing either.
    if (!std::isfinite(remaining) || remaining > 3.2e9)
        return tr("unknown");
    if (remaining > 7200) {
        const qint64 hours = qint64(remaining / 3600 + 0.5);
        return hours >= 2 ? tr("about %1 hours").arg(hours) : tr("about one hour");
    }
    if (remaining > 60) {
        const qint64 minutes = qint64(remaining / 60 + 0.5);
        return minutes >= 2 ? tr("%1 minutes").arg(minutes) : tr("1 minute");
    }
    const qint64 seconds = qint64(remaining + 0.5);
    return seconds >= 2 ? tr("%1 seconds").arg(seconds) : tr("1 second");
}

bool Downloader::isSafeFileName(const QString &name)
{
    // Accepts one plain path component. Backslashes count as separators because they are on
    // Windows, and a null character could cut the name short in system calls. Dots inside a name,
    // as in "a..b", are allowed.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QChar(0));
}

void Downloader::setUrlId(const QString &u)
{
    // This is not the address that gets downloaded. It is only handed back in downloadFinished().
    url = u;
}

void Downloader::startDownload(const QUrl &u)
{
    // The counter is reset here and not in begin(), which also runs for each redirect. Resetting
    // it there would mean that the limit is never reached.
    redirectHops = 0;
    begin(u);
}

void Downloader::begin(const QUrl &address)
{
    ui->progressBar->setValue(0);
    ui->stopButton->setText(tr("Stop"));
    ui->downloadLabel->setText(tr("Downloading updates"));
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + tr("unknown"));

    // Drops an earlier reply together with its connections, so a download that is being replaced
    // can no longer reach finished().
    clearUp();
    writeError.clear();

    // Only verified HTTPS, and only into a named file of our own folder.
    if (!isHttps(address) || !isSafeFileName(fileName)) {
        showNormal();
        if (!isHttps(address))
            failDownload(QStringLiteral("%1 is not an HTTPS address").arg(address.toString()));
        else
            failDownload(QStringLiteral("no safe file name to save to"));
        return;
    }

    QNetworkRequest request(address);
    // Redirects are followed by finished(), which checks each target; Qt must not follow them too.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (!userAgentString.isEmpty())
        request.setRawHeader("User-Agent", userAgentString.toUtf8());
    reply = manager->get(request);

    // Restarted for each redirect, so the estimate covers only the current request.
    startTime = QDateTime::currentSecsSinceEpoch();

    if (!downloadDir.exists())
        downloadDir.mkpath(QStringLiteral("."));

    QFile::remove(finalFilePath());
    // writeFile() appends, so bytes left from an earlier attempt would end up in front of the new
    // ones. If the file cannot be removed, the noted error makes finished() fail before the
    // rename.
    QFile::remove(partialFilePath());
    if (QFile::exists(partialFilePath()))
        writeError = QStringLiteral("%1 cannot be replaced").arg(partialFilePath());

    connect(reply, &QNetworkReply::downloadProgress, this, &Downloader::updateProgress);
    connect(reply, &QNetworkReply::finished, this, &Downloader::finished);

    showNormal();
}

// A name such as "../x", or an empty one, is replaced by the default name.
void Downloader::setFileName(const QString &file)
{
    // A name from the feed that could leave the download folder is not used.
    fileName = isSafeFileName(file) ? file : QString::fromLatin1(kDefaultFileName);
}

void Downloader::setUserAgentString(const QString &agent)
{
    userAgentString = agent;
}

void Downloader::setUseCustomInstallProcedures(bool custom)
{
    m_useCustomInstallProcedures = custom;
}

void Downloader::setMandatoryUpdate(bool mandatory_update)
{
    mandatoryUpdate = mandatory_update;
}

// Used by updateProgress() to keep the body of a redirect answer out of the partial file. A
// missing status converts to 0 and does not count as a redirect.
bool Downloader::isRedirectReply() const
{
    if (!reply)
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return (status >= 300 && status < 400)
        || !reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().isEmpty();
}

// The reason goes only to the log, while the user sees one general message. The reply is kept:
// cancelDownload() finds it finished, so the Stop button then just closes the window.
void Downloader::failDownload(const QString &reason)
{
    qCWarning(lcUpdate).noquote() << "download failed:" << reason;
    QMessageBox::critical(this, tr("Error"), tr("Cannot execute downloaded package!"), QMessageBox::Close);
    if (mandatoryUpdate)
        UpdatePlatform::quitApplication();
}

void Downloader::finished()
{
    if (!reply)
        return;
    const QNetworkReply::NetworkError error = reply->error();
    // An abort from cancelDownload() arrives here as well. The user asked for it, so no error is
    // shown.
    if (error == QNetworkReply::OperationCanceledError)
        return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (error != QNetworkReply::NoError) {
        failDownload(QStringLiteral("%1 (HTTP status %2)").arg(reply->errorString()).arg(status));
        return;
    }

    if (status >= 300 && status < 400) {
        const QByteArray location = reply->rawHeader("Location");
        const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
        if (location.isEmpty()) {
            failDownload(QStringLiteral("HTTP status %1 without a Location").arg(status));
            return;
        }
        if (!isHttps(target)) {
            failDownload(QStringLiteral("redirect to %1 refused").arg(target.toString()));
            return;
        }
        // Exactly kMaxRedirects redirects are followed and the next one fails, which ends a loop
        // between two addresses.
        if (redirectHops >= kMaxRedirects) {
            failDownload(QStringLiteral("more than %1 redirects").arg(kMaxRedirects));
            return;
        }
        ++redirectHops;
        clearUp();
        begin(target);
        return;
    }
    if (status != 0 && (status < 200 || status >= 300)) {
        failDownload(QStringLiteral("HTTP status %1").arg(status));
        return;
    }

    // Bytes that arrived after the last progress report.
    writeFile(0, 0);
    const QString finalPath = finalFilePath();
    // QFile::rename() does not overwrite an existing file, so the target has to be gone first.
    QFile::remove(finalPath);
    // Checked before the rename, so a file with missing bytes does not get the final name.
    if (!writeError.isEmpty()) {
        failDownload(writeError);
        return;
    }
    QFile partial(partialFilePath());
    if (!partial.rename(finalPath)) {
        failDownload(QStringLiteral("%1: %2").arg(finalPath, partial.errorString()));
        return;
    }
    // Emitted before installUpdate(), which returns at once when custom procedures are set. The
    // receiver of this signal then has the path and takes over the installation.
    emit downloadFinished(url, finalPath);
    installUpdate();
    clearUp();
    hide();
}

bool Downloader::openDownload()
{
    if (fileName.isEmpty()) {
        qCWarning(lcUpdate) << "no downloaded update to open";
        QMessageBox::critical(this, tr("Error"), tr("Cannot find downloaded update!"), QMessageBox::Close);
        return false;
    }
    const QString path = finalFilePath();
    QString reason;
    // Each step runs only if the one before it succeeded, so the installer is started only after
    // it was verified. The check is repeated at every attempt because the file may have changed
    // since it was downloaded.
    if (!QFile::exists(path))
        reason = QStringLiteral("%1 is gone").arg(path);
    else if (!UpdatePlatform::verifyInstaller(path))
        reason = QStringLiteral("%1 failed verification").arg(path);
    else if (!UpdatePlatform::launchInstaller(path))
        reason = QStringLiteral("%1 could not be started").arg(path);
    if (!reason.isEmpty()) {
        qCWarning(lcUpdate).noquote() << "installer not started:" << reason;
        QMessageBox::critical(this, tr("Error"), tr("Cannot execute downloaded package!"), QMessageBox::Close);
        return false;
    }
    return true;
}

void Downloader::installUpdate()
{
    if (m_useCustomInstallProcedures)
        return;

    ui->stopButton->setText(tr("Close"));
    ui->downloadLabel->setText(tr("Download complete!"));
    ui->timeLabel->setText(tr("The installer will open separately") + QStringLiteral("..."));

    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setInformativeText(tr("Click \"OK\" to begin installing the update"));
    if (mandatoryUpdate) {
        box.setText(QStringLiteral("<h3>")
                    + tr("In order to install the update, you may need to quit the application. This is a "
                         "mandatory update, exiting now will close the application")
                    + QStringLiteral("</h3>"));
    } else {
        box.setText(QStringLiteral("<h3>")
                    + tr("In order to install the update, you may need to quit the application.")
                    + QStringLiteral("</h3>"));
    }

    if (box.exec() == QMessageBox::Ok) {
        // The application quits only when the installer was really started. After a failure it
        // keeps running, even for a mandatory update.
        if (openDownload())
            UpdatePlatform::quitApplication();
    } else {
        if (mandatoryUpdate)
            UpdatePlatform::quitApplication();
        // Declining an optional update shows the Open button, which calls this method again, so
        // the question can be answered later.
        ui->openButton->setEnabled(true);
        ui->openButton->setVisible(true);
        ui->timeLabel->setText(tr("Click the \"Open\" button to apply the update"));
    }
}

void Downloader::cancelDownload()
{
    // With nothing running, the button only closes the window, or quits the application if the
    // update is mandatory.
    if (!reply || reply->isFinished()) {
        if (mandatoryUpdate)
            UpdatePlatform::quitApplication();
        hide();
        return;
    }

    QMessageBox box;
    box.setWindowTitle(tr("Updater"));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setText(mandatoryUpdate ? tr("Are you sure you want to cancel the download? This is a mandatory update, "
                                     "exiting now will close the application")
                                : tr("Are you sure you want to cancel the download?"));
    // The question runs its own event loop, so the download continues behind it and simply goes on
    // after a No.
    if (box.exec() != QMessageBox::Yes)
        return;
    hide();
    // The download may have ended while the question was open.
    if (reply && !reply->isFinished())
        reply->abort();
    if (mandatoryUpdate)
        UpdatePlatform::quitApplication();
}

void Downloader::noteWriteError(const QFile &file)
{
    // The first cause is the one worth logging.
    if (writeError.isEmpty())
        writeError = QStringLiteral("%1: %2").arg(file.fileName(), file.errorString());
}

void Downloader::writeFile(qint64, qint64)
{
    // A reply that is missing or already closed has nothing to read.
    if (!reply || !reply->isOpen())
        return;
    QFile file(partialFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        noteWriteError(file);
        return;
    }
    // Takes everything that has arrived and empties the buffer, so each byte is written once. An
    // empty body still creates the file, which the rename in finished() needs.
    const QByteArray data = reply->readAll();
    // The flush makes errors such as a full disk show up here. The download goes on, and
    // finished() reports the noted error.
    if (file.write(data) != data.size() || !file.flush()) {
        noteWriteError(file);
    }
    file.close();
}

void Downloader::calculateSizes(qint64 received, qint64 total)
{
    ui->downloadLabel->setText(tr("Downloading updates") + QStringLiteral(" (") + sizeText(received)
                               + QLatin1Char(' ') + tr("of") + QLatin1Char(' ') + totalSizeText(total)
                               + QLatin1Char(')'));
}

void Downloader::updateProgress(qint64 received, qint64 total)
{
    if (!reply || !reply->isOpen() || isRedirectReply())
        return;
    // Qt reports the received count as the total when a size-less reply ends; that is no size.
    if (total <= 0 || !reply->header(QNetworkRequest::ContentLengthHeader).isValid()) {
        // An equal minimum and maximum turn the bar into a busy indicator, because no percentage
        // is known.
        ui->progressBar->setMinimum(0);
        ui->progressBar->setMaximum(0);
        ui->progressBar->setValue(-1);
        ui->downloadLabel->setText(tr("Downloading Updates") + QStringLiteral("..."));
        ui->timeLabel->setText(QStringLiteral("%1: %2").arg(tr("Time Remaining"), tr("Unknown")));
        writeFile(received, total);
        return;
    }
    ui->progressBar->setMinimum(0);
    ui->progressBar->setMaximum(100);
    // Computed in 64 bits, since 100 times the size of a large file exceeds an int. 50 of 200
    // bytes gives 25, and the bounds hold the value if more arrives than was announced.
    ui->progressBar->setValue(int(qBound(qint64(0), received * 100 / total, qint64(100))));
    calculateSizes(received, total);
    calculateTimeRemaining(received, total);
    writeFile(received, total);
}

void Downloader::calculateTimeRemaining(qint64 received, qint64 total)
{
    const qint64 elapsed = QDateTime::currentSecsSinceEpoch() - startTime;
    // Time is counted in whole seconds, so the first second has no rate and would divide by zero.
    // The label keeps its text until then.
    if (elapsed <= 0)
        return;
    const double rate = double(received) / double(elapsed);
    // 10 MB of 40 MB after 5 seconds is 2 MB per second, which leaves 15 seconds. A rate of zero
    // gives infinity, which timeText() shows as "unknown".
    const double remaining = rate > 0 ? double(total - received) / rate : INFINITY;
    ui->timeLabel->setText(tr("Time remaining") + QStringLiteral(": ") + timeText(remaining));
}

void Downloader::onReadyRead()
{
}

void Downloader::onError(QNetworkReply::NetworkError)
{
}

void Downloader::clearUp()
{
    if (!reply)
        return;
    // Disconnected first, so closing the reply cannot call back into this object. finished() gets
    // here from a signal of this same reply, so it must not be deleted directly. Setting the
    // pointer to null makes a second call harmless, as when finished() clears up and begin() does
    // so again.
    disconnect(reply, nullptr, this, nullptr);
    reply->close();
    reply->deleteLater();
    reply = nullptr;
}
