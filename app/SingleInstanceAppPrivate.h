#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QSharedMemory;
class SingleInstanceApp;

// The block every instance of one key shares; its layout is a format between processes.
struct GuardBlock {
    quint8 serverPresent;
    quint8 padding1[3];
    quint32 laterCount;
    qint64 serverPid;
    char serverUser[128];
    quint16 crc;
    quint8 padding2[6];
};
static_assert(sizeof(GuardBlock) == 152, "the shared block layout is fixed");

enum GreetingKind : qint8 {
    StartAttempt = 1,
    StayingInstance = 2,
    MessageChannel = 3,
};

enum LinkStage : quint8 {
    AwaitGreetingHeader = 0,
    AwaitGreetingBody = 1,
    AwaitMessageHeader = 2,
    AwaitMessageBody = 3,
};

struct InstanceLink {
    qint64 frameLength = 0;
    quint32 instanceId = 0;
    LinkStage stage = AwaitGreetingHeader;
};

// What a key is made of; the guard fills it from the running process.
struct GuardKeyInputs {
    QString applicationName;
    QString organizationName;
    QString organizationDomain;
    QStringList keyExtras;
    QString applicationVersion;
    QString applicationFilePath;
    QString userName;
    int options = 0;
};

class SingleInstanceAppPrivate : public QObject
{
    Q_OBJECT
public:
    // Limits on what a peer may announce. A greeting holds a 44-character key and a few numbers.
    static constexpr qint64 kMaxGreetingLength = 4096;
    static constexpr qint64 kMaxMessageLength = 1 << 20;
    static constexpr int kStaleBlockMs = 5000;
    static constexpr char kAck = '\n';

    explicit SingleInstanceAppPrivate(SingleInstanceApp *q);
    ~SingleInstanceAppPrivate() override;

    static QString computeGuardKey(const GuardKeyInputs &inputs);
    // The inputs of this process's key as they stand now.
    static GuardKeyInputs processKeyInputs(int options, const QStringList &keyExtras);
    static QString processUserName();
    static quint16 blockCrc(const GuardBlock *block);
    static QByteArray greetingBody(const QString &key, qint8 kind, quint32 instanceId);
    static QByteArray frameHeader(qint64 length);
    // Milliseconds left of a time-out; never negative, so that it never reads as "wait for ever".
    static int remainingMs(int timeoutMs, const QElapsedTimer &timer);
    static void jitterSleep();

    void computeGuardKey();
    void addKeyExtra(const QString &extra);
    GuardBlock *block() const;
    void resetGuardBlock();
    void registerLaterInstance();
    // When the local server cannot listen, the block stays unmarked and the process runs without
    // the guard, neither server nor registered later instance.
    void becomeServer();
    bool serverLooksStale() const;
    qint64 serverProcessId() const;
    QString serverUserName() const;

    bool openServerLink(int timeoutMs, qint8 kind);
    bool sendFramedMessage(int timeoutMs, const QByteArray &body);
    bool sendFrame(int timeoutMs, const QByteArray &bytes);
    void sendAck(QLocalSocket *socket);

    [[noreturn]] void fatal(const char *message);

    SingleInstanceApp *q;
    QSharedMemory *guardBlock = nullptr;
    QLocalSocket *serverLink = nullptr;
    QLocalServer *localServer = nullptr;
    quint32 ownInstanceId = 0;
    QString guardKey;
    int guardOptions = 0;
    QMap<QLocalSocket *, InstanceLink> links;
    QStringList keyExtras;

public slots:
    void slotConnectionEstablished();
    void slotDataAvailable(QLocalSocket *socket, quint32 instanceId);
    void slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId);

private slots:
    void onLinkAboutToClose();
    void onLinkDestroyed(QObject *object);
    void onLinkReadyRead();

private:
    // Each returns true when it consumed input and the link may hold a further complete step.
    bool readFrameHeader(QLocalSocket *socket, LinkStage next);
    bool frameComplete(QLocalSocket *socket) const;
    bool readGreeting(QLocalSocket *socket);
    bool deliverMessage(QLocalSocket *socket, quint32 instanceId);
    void processLink(QLocalSocket *socket);
    // Drops a peer that broke the protocol, without an acknowledgement.
    void rejectLink(QLocalSocket *socket);

    // The connection whose closing is being handled; it must not be closed again from inside.
    QLocalSocket *closingSocket = nullptr;
};
