#pragma once

#include <QDir>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <QWidget>

class QFile;
class QNetworkAccessManager;

namespace Ui {
class Downloader;
}

// The window that fetches an installer, shows its progress and starts it once verified.
class Downloader : public QWidget
{
    Q_OBJECT

public:
    explicit Downloader(QWidget *parent = nullptr);
    ~Downloader() override;

    // The folder the installer goes to is a subfolder of its own below the given one, so that
    // clearing old downloads can never reach anything else kept there.
    void setDownloadDir(const QString &downloadDir);
    bool useCustomInstallProcedures() const;

    // Where the installer is written; the partial file is this path plus ".part".
    QString finalFilePath() const;
    QString partialFilePath() const;

    // Texts of the progress labels, as pure rules.
    static QString sizeText(qint64 bytes);
    static QString totalSizeText(qint64 bytes);
    static QString timeText(double remainingSeconds);

    // Whether a name from the feed may be used as the installer's file name.
    static bool isSafeFileName(const QString &name);

    static constexpr int kMaxRedirects = 5;
    static const char *const kOwnFolderName;
    static const char *const kDefaultFileName;

signals:
    void downloadFinished(const QString &url, const QString &filepath);

public slots:
    void setUrlId(const QString &url);
    void startDownload(const QUrl &url);
    void setFileName(const QString &file);
    void setUserAgentString(const QString &agent);
    void setUseCustomInstallProcedures(bool custom);
    void setMandatoryUpdate(bool mandatory_update);

private slots:
    void finished();
    bool openDownload();
    void installUpdate();
    void cancelDownload();
    void writeFile(qint64 received, qint64 total);
    void calculateSizes(qint64 received, qint64 total);
    void updateProgress(qint64 received, qint64 total);
    void calculateTimeRemaining(qint64 received, qint64 total);
    void onReadyRead();
    void onError(QNetworkReply::NetworkError error);
    void clearUp();

private:
    void begin(const QUrl &url);
    // Logs the cause, then shows the one message the user gets for every failure.
    void failDownload(const QString &reason);
    bool isRedirectReply() const;
    // Keeps the first write failure's cause.
    void noteWriteError(const QFile &file);

    QString url;
    qint64 startTime = 0;
    QDir downloadDir;
    QString fileName;
    Ui::Downloader *ui = nullptr;
    QNetworkReply *reply = nullptr;
    QString userAgentString;
    bool m_useCustomInstallProcedures = false;
    bool mandatoryUpdate = false;
    QNetworkAccessManager *manager = nullptr;

    QString baseDir;        // the folder given to setDownloadDir
    int redirectHops = 0;   // redirects followed for the current download
    QString writeError;     // why writing the file failed, for the log; empty while it has not
};
