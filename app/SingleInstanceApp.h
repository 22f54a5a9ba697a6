#pragma once
#include <QApplication>
#include <QByteArray>
#include <QStringList>

class SingleInstanceAppPrivate;

// The application object: makes sure only one instance runs for one identity (program, version,
// path and, with PerUserScope, user). A later instance that is not permitted greets the running
// one and ends the process with status 0 inside the constructor.
class SingleInstanceApp : public QApplication
{
    Q_OBJECT
public:
    enum GuardOption {
        PerUserScope = 0x01,
        NotifyStayingInstances = 0x04,
        KeyIgnoresVersion = 0x08,
        KeyIgnoresPath = 0x10,
    };

    SingleInstanceApp(int &argc, char **argv, bool permitLaterInstances = false, int options = PerUserScope,
                      int timeoutMs = 1000, const QString &keyExtra = QString());
    ~SingleInstanceApp() override;

    bool isServerInstance() const;
    bool isLaterInstance() const;
    quint32 ownInstanceId() const;
    qint64 serverProcessId() const;
    QString serverUserName() const;
    QString processUserName() const;
    bool sendToServer(const QByteArray &message, int timeoutMs);
    QStringList keyExtras() const;

signals:
    void instanceStarted();
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    friend class SingleInstanceAppPrivate;
    SingleInstanceAppPrivate *d;
};
