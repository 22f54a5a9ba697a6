/*
 * Keeps the shared record of the running server and speaks the local socket protocol between
 * instances. The guard key names both the memory block and the server. A sender connects and sends
 * each frame as a length header and a body, waiting for one byte of acknowledgement after each
 * part; the first frame is a greeting, later ones are messages. On the server, each socket has an
 * entry in links whose stage says which part comes next. Code that changes the block does so under
 * its lock and ends with a new checksum.
 */
#include "app/SingleInstanceAppPrivate.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSharedMemory>
#include <QThread>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#include <vector>

#include "app/AppLogging.h"
#include "app/SingleInstanceApp.h"

namespace {

// The frames between instances are a format: big-endian QDataStream at version 17.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_5_6;
static_assert(kStreamVersion == 17, "instance frames use stream version 17");

// The checksum spans the first 144 bytes of the block. Processes that share a key must agree on
// this, or each takes the other's block for damaged.
constexpr qsizetype kCrcCoverage = 144;

} // namespace

SingleInstanceAppPrivate::SingleInstanceAppPrivate(SingleInstanceApp *owner)
    : q(owner)
{
}

// The order matters: the own link goes first, then the handlers of incoming links, then the
// server. The lock is held until the mark is cleared, so an instance starting meanwhile does not
// find a mark whose server is gone.
SingleInstanceAppPrivate::~SingleInstanceAppPrivate()
{
    if (serverLink) {
        serverLink->close();
        delete serverLink;
        serverLink = nullptr;
    }
    // No link handler may run while the server and its sockets go away.
    for (auto it = links.keyBegin(); it != links.keyEnd(); ++it)
        (*it)->disconnect(this);
    links.clear();
    if (guardBlock) {
        guardBlock->lock();
        if (localServer) {
            localServer->disconnect(this);
            localServer->close();
            delete localServer;
            localServer = nullptr;
            // Clear the mark only while it is still ours; a newer server may have replaced it.
            GuardBlock *b = block();
            if (b && b->serverPid == QCoreApplication::applicationPid()) {
                b->serverPresent = 0;
                b->serverPid = -1;
                b->serverUser[0] = 0;
                b->crc = blockCrc(b);
            }
        }
        guardBlock->unlock();
        delete guardBlock;
        guardBlock = nullptr;
    }
}

// The order of the parts is fixed, because instances find each other only if they hash the same
// bytes. The 32-byte SHA-256 digest becomes 44 Base64 characters.
QString SingleInstanceAppPrivate::computeGuardKey(const GuardKeyInputs &in)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("SingleInstanceApp", 17));
    hash.addData(in.applicationName.toUtf8());
    hash.addData(in.organizationName.toUtf8());
    hash.addData(in.organizationDomain.toUtf8());
    if (!in.keyExtras.isEmpty())
        hash.addData(in.keyExtras.join(QString()).toUtf8());
    if (!(in.options & SingleInstanceApp::KeyIgnoresVersion))
        hash.addData(in.applicationVersion.toUtf8());
    // Paths here are case-sensitive, so the path is hashed as it is: two programs whose paths
    // differ only in case are two programs.
    if (!(in.options & SingleInstanceApp::KeyIgnoresPath))
        hash.addData(in.applicationFilePath.toUtf8());
    if (in.options & SingleInstanceApp::PerUserScope)
        hash.addData(in.userName.toUtf8());
    QByteArray key = hash.result().toBase64();
    // The key also names the local server, where a slash would read as a path separator.
    key.replace('/', '_');
    return QString::fromLatin1(key);
}

GuardKeyInputs SingleInstanceAppPrivate::processKeyInputs(int options, const QStringList &keyExtras)
{
    GuardKeyInputs in;
    in.applicationName = QCoreApplication::applicationName();
    in.organizationName = QCoreApplication::organizationName();
    in.organizationDomain = QCoreApplication::organizationDomain();
    in.keyExtras = keyExtras;
    in.applicationVersion = QCoreApplication::applicationVersion();
    in.applicationFilePath = QCoreApplication::applicationFilePath();
    in.userName = processUserName();
    in.options = options;
    return in;
}

void SingleInstanceAppPrivate::computeGuardKey()
{
    guardKey = computeGuardKey(processKeyInputs(guardOptions, keyExtras));
}

// Looks up the effective user and falls back to the environment. sysconf gives -1 when it has no
// limit to report, hence the fixed size. The found name lies in buffer, so it is converted before
// the buffer goes.
QString SingleInstanceAppPrivate::processUserName()
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(size_t(size), 0);
    passwd entry {};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_name)
        return QString::fromLocal8Bit(found->pw_name);
    return qEnvironmentVariable("USERNAME");
}

quint16 SingleInstanceAppPrivate::blockCrc(const GuardBlock *b)
{
    return qChecksum(QByteArrayView(reinterpret_cast<const char *>(b), kCrcCoverage), Qt::ChecksumIso3309);
}

// The checksum covers the bytes before it. With a 44-character key the body has 55 bytes: 4 for
// the key's length, 44 for the key, 1 for the kind, 4 for the id and 2 for the checksum.
QByteArray SingleInstanceAppPrivate::greetingBody(const QString &key, qint8 kind, quint32 instanceId)
{
    QByteArray body;
    QDataStream ds(&body, QIODevice::WriteOnly);
    ds.setVersion(kStreamVersion);
    ds << key.toLatin1() << kind << instanceId;
    const quint16 crc = qChecksum(QByteArrayView(body), Qt::ChecksumIso3309);
    ds << crc;
    return body;
}

// The length takes 8 big-endian bytes, the amount readFrameHeader reads: 55 becomes seven zero
// bytes and 0x37.
QByteArray SingleInstanceAppPrivate::frameHeader(qint64 length)
{
    QByteArray header;
    QDataStream ds(&header, QIODevice::WriteOnly);
    ds.setVersion(kStreamVersion);
    ds << length;
    return header;
}

// Of 1000 ms with 300 gone, 700 are left. An overrun gives 0, because the socket waits take a
// negative number as no limit.
int SingleInstanceAppPrivate::remainingMs(int timeoutMs, const QElapsedTimer &timer)
{
    const qint64 left = qint64(timeoutMs) - timer.elapsed();
    return left > 0 ? int(left) : 0;
}

// Sleeps 8 to 17 ms, as bounded(10) yields 0 to 9, so that instances started together do not retry
// in step.
void SingleInstanceAppPrivate::jitterSleep()
{
    QThread::msleep(8 + QRandomGenerator::global()->bounded(10));
}

void SingleInstanceAppPrivate::addKeyExtra(const QString &extra)
{
    keyExtras.append(extra);
}

GuardBlock *SingleInstanceAppPrivate::block() const
{
    return guardBlock ? static_cast<GuardBlock *>(guardBlock->data()) : nullptr;
}

// Needs an attached block with its lock held. The count restarts too, so the next later instance
// gets id 1; the server itself uses 0.
void SingleInstanceAppPrivate::resetGuardBlock()
{
    GuardBlock *b = block();
    b->serverPresent = 0;
    b->laterCount = 0;
    b->serverPid = -1;
    b->serverUser[0] = 0;
    b->crc = blockCrc(b);
}

void SingleInstanceAppPrivate::registerLaterInstance()
{
    GuardBlock *b = block();
    b->laterCount += 1;
    b->crc = blockCrc(b);
    ownInstanceId = b->laterCount;
}

void SingleInstanceAppPrivate::becomeServer()
{
    ownInstanceId = 0;
    // A crashed server can leave its socket file behind, and listen would then fail.
    QLocalServer::removeServer(guardKey);
    localServer = new QLocalServer;
    // A key without the user in it is shared between users, so instances of other users must be
    // able to connect.
    localServer->setSocketOptions((guardOptions & SingleInstanceApp::PerUserScope) ? QLocalServer::UserAccessOption
                                                                                   : QLocalServer::WorldAccessOption);
    // A server nobody can reach must not hold the mark: it would claim the role it cannot fill,
    // and the next start would find it stale and serve beside it anyway.
    if (!localServer->listen(guardKey)) {
        qCWarning(lcApp, "single-instance server %s could not listen: %s", qPrintable(guardKey),
                  qPrintable(localServer->errorString()));
        delete localServer;
        localServer = nullptr;
        return;
    }
    connect(localServer, &QLocalServer::newConnection, this, &SingleInstanceAppPrivate::slotConnectionEstablished);

    GuardBlock *b = block();
    b->serverPresent = 1;
    b->serverPid = QCoreApplication::applicationPid();
    qstrncpy(b->serverUser, processUserName().toUtf8().constData(), sizeof b->serverUser);
    b->crc = blockCrc(b);
}

bool SingleInstanceAppPrivate::serverLooksStale() const
{
    // Shared memory here outlives a crashed server, so its mark alone proves nothing.
    const qint64 pid = block()->serverPid;
    // None of these can be a live server: -1 marks a cleared block, a value above INT_MAX does not
    // fit pid_t, and our own id must be left over from an earlier process.
    if (pid <= 0 || pid > INT_MAX || pid == QCoreApplication::applicationPid())
        return true;
    // Signal 0 sends nothing and only tests for the process. Other errors, such as a missing
    // permission, still mean that it exists.
    if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
        return true;
    // The process id may have been reused: a live server also takes connections.
    QLocalSocket probe;
    probe.connectToServer(guardKey);
    if (probe.state() == QLocalSocket::ConnectingState)
        probe.waitForConnected(1000);
    if (probe.state() == QLocalSocket::ConnectedState) {
        probe.abort();
        return false;
    }
    // Only a missing or refusing server counts as stale. After a timeout it may just be busy, so
    // its mark is kept.
    const auto error = probe.error();
    return error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
}

qint64 SingleInstanceAppPrivate::serverProcessId() const
{
    if (!guardBlock || !guardBlock->lock())
        return -1;
    const qint64 pid = block()->serverPid;
    guardBlock->unlock();
    return pid;
}

QString SingleInstanceAppPrivate::serverUserName() const
{
    if (!guardBlock || !guardBlock->lock())
        return QString();
    const GuardBlock *b = block();
    // The length is bounded by the field, so a name without a closing zero is not read past its
    // end.
    const QString name = QString::fromUtf8(b->serverUser, qstrnlen(b->serverUser, sizeof b->serverUser));
    guardBlock->unlock();
    return name;
}

// Does not return. The owner's pointer is cleared first, so code that runs during exit does not
// reach the deleted object.
void SingleInstanceAppPrivate::fatal(const char *message)
{
    qCritical("%s", message);
    if (guardBlock)
        qCritical("SingleInstanceApp: %d %s", int(guardBlock->error()), qPrintable(guardBlock->errorString()));
    q->d = nullptr;
    delete this;
    std::exit(1);
}

// Sender side.

bool SingleInstanceAppPrivate::openServerLink(int timeoutMs, qint8 kind)
{
    QElapsedTimer timer;
    timer.start();
    if (!serverLink)
        serverLink = new QLocalSocket;
    // A greeting belongs at the start of a connection; sent again on an open link it would arrive
    // as a message.
    if (serverLink->state() == QLocalSocket::ConnectedState)
        return true;
    // All attempts share one time budget, and at least one is made even when timeoutMs is 0.
    for (;;) {
        jitterSleep();
        if (serverLink->state() != QLocalSocket::ConnectingState)
            serverLink->connectToServer(guardKey, QIODevice::ReadWrite);
        if (serverLink->state() == QLocalSocket::ConnectingState)
            serverLink->waitForConnected(remainingMs(timeoutMs, timer));
        if (serverLink->state() == QLocalSocket::ConnectedState)
            break;
        if (timer.elapsed() >= timeoutMs)
            return false;
    }
    return sendFramedMessage(remainingMs(timeoutMs, timer), greetingBody(guardKey, kind, ownInstanceId));
}

// The header must be acknowledged before the body goes out, and both share the given time.
bool SingleInstanceAppPrivate::sendFramedMessage(int timeoutMs, const QByteArray &body)
{
    QElapsedTimer timer;
    timer.start();
    if (!sendFrame(remainingMs(timeoutMs, timer), frameHeader(body.size())))
        return false;
    return sendFrame(remainingMs(timeoutMs, timer), body);
}

bool SingleInstanceAppPrivate::sendFrame(int timeoutMs, const QByteArray &bytes)
{
    if (!serverLink)
        return false;
    serverLink->write(bytes);
    serverLink->flush();
    if (serverLink->bytesAvailable() > 0 || serverLink->waitForReadyRead(timeoutMs)) {
        // One byte is taken for each part sent, whatever its value, which keeps both sides in
        // step.
        char ack;
        return serverLink->getChar(&ack);
    }
    return false;
}

void SingleInstanceAppPrivate::sendAck(QLocalSocket *socket)
{
    socket->putChar(kAck);
}

// Server side.

void SingleInstanceAppPrivate::slotConnectionEstablished()
{
    while (QLocalSocket *socket = localServer->nextPendingConnection()) {
        // The entry must exist before a handler runs, since processLink ignores sockets that are
        // not in links.
        links.insert(socket, InstanceLink());
        connect(socket, &QLocalSocket::aboutToClose, this, &SingleInstanceAppPrivate::onLinkAboutToClose);
        // A disconnected socket deletes itself, and its destroyed signal then removes the entry
        // from links.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, &SingleInstanceAppPrivate::onLinkDestroyed);
        connect(socket, &QLocalSocket::readyRead, this, &SingleInstanceAppPrivate::onLinkReadyRead);
    }
}

// After the greeting's header and body, the stages alternate between message header and message
// body while the link lives. A step returns false when bytes are missing or the link is gone,
// which ends the loop.
void SingleInstanceAppPrivate::processLink(QLocalSocket *socket)
{
    // A peer that does not wait for acknowledgements may send several frames in one go; take
    // every complete step that is there, or the rest would wait for a readyRead that never comes.
    for (;;) {
        // Looked up anew each round, as slots run by the last step may have changed links.
        const auto it = links.constFind(socket);
        if (it == links.cend())
            return;
        bool progressed = false;
        switch (it->stage) {
        case AwaitGreetingHeader:
            progressed = readFrameHeader(socket, AwaitGreetingBody);
            break;
        case AwaitGreetingBody:
            progressed = readGreeting(socket);
            break;
        case AwaitMessageHeader:
            progressed = readFrameHeader(socket, AwaitMessageBody);
            break;
        case AwaitMessageBody:
            progressed = deliverMessage(socket, it->instanceId);
            break;
        }
        if (!progressed)
            return;
    }
}

void SingleInstanceAppPrivate::rejectLink(QLocalSocket *socket)
{
    // The entry goes first: close() raises aboutToClose, whose handler calls processLink, and that
    // must find nothing to work on. A socket that is already closing is not closed again.
    links.remove(socket);
    if (socket != closingSocket)
        socket->close();
}

// Acts only when a header has been accepted and its body is due; in other stages the bytes stay in
// the socket.
void SingleInstanceAppPrivate::slotDataAvailable(QLocalSocket *socket, quint32 instanceId)
{
    const auto it = links.constFind(socket);
    if (it != links.cend() && it->stage == AwaitMessageBody)
        deliverMessage(socket, instanceId);
}

void SingleInstanceAppPrivate::slotClientConnectionClosed(QLocalSocket *socket, quint32 instanceId)
{
    Q_UNUSED(instanceId);
    // What is left is handled like any other input: only a complete frame on a connection whose
    // greeting passed is delivered.
    QLocalSocket *outer = closingSocket;
    // The former value is restored afterwards, because a slot run from processLink can close
    // another socket and lead back in here.
    closingSocket = socket;
    processLink(socket);
    closingSocket = outer;
}

void SingleInstanceAppPrivate::onLinkAboutToClose()
{
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (socket)
        slotClientConnectionClosed(socket, links.value(socket).instanceId);
}

void SingleInstanceAppPrivate::onLinkDestroyed(QObject *object)
{
    // The socket is half destroyed: compare addresses only, never treat it as a socket.
    for (auto it = links.begin(); it != links.end();) {
        if (static_cast<QObject *>(it.key()) == object)
            it = links.erase(it);
        else
            ++it;
    }
}

void SingleInstanceAppPrivate::onLinkReadyRead()
{
    if (auto *socket = qobject_cast<QLocalSocket *>(sender()))
        processLink(socket);
}

bool SingleInstanceAppPrivate::readFrameHeader(QLocalSocket *socket, LinkStage next)
{
    const auto it = links.find(socket);
    // Nothing is read until all 8 bytes are there, so a partial header waits in the socket for the
    // next readyRead.
    if (it == links.end() || socket->bytesAvailable() < 8)
        return false;
    const QByteArray header = socket->read(8);
    if (header.size() != 8) {
        rejectLink(socket);
        return false;
    }
    const qint64 length = qFromBigEndian<qint64>(header.constData());
    const qint64 cap = next == AwaitGreetingBody ? kMaxGreetingLength : kMaxMessageLength;
    // A length of 0 passes: deliverMessage hands on an empty message at once, while an empty
    // greeting fails to parse and ends the link.
    if (length < 0 || length > cap) {
        rejectLink(socket);
        return false;
    }
    it->frameLength = length;
    it->stage = next;
    sendAck(socket);
    return true;
}

bool SingleInstanceAppPrivate::frameComplete(QLocalSocket *socket) const
{
    const auto it = links.constFind(socket);
    return it != links.cend() && socket->bytesAvailable() >= it->frameLength;
}

bool SingleInstanceAppPrivate::readGreeting(QLocalSocket *socket)
{
    if (!frameComplete(socket))
        return false;
    const QByteArray data = socket->read(links.value(socket).frameLength);
    QDataStream ds(data);
    ds.setVersion(kStreamVersion);
    QByteArray key;
    qint8 kind = 0;
    quint32 id = 0;
    quint16 crc = 0;
    ds >> key >> kind >> id >> crc;
    if (ds.status() != QDataStream::Ok) {
        rejectLink(socket);
        return false;
    }
    // The last two bytes are the checksum itself and are left out. The Ok status above means that
    // they were present, as chopped requires.
    const quint16 computed = qChecksum(QByteArrayView(data).chopped(2), Qt::ChecksumIso3309);
    const QString received = QString::fromLatin1(key.constData(), qstrnlen(key.constData(), key.size()));
    if (received != guardKey || crc != computed) {
        rejectLink(socket);
        return false;
    }

    // The entry is updated before the signal, since a slot may let events run or close the link.
    // The iterator is not used after that, and contains() tells whether the link survived.
    auto it = links.find(socket);
    it->instanceId = id;
    it->stage = AwaitMessageHeader;
    // A StayingInstance greeting is announced only if this server has the option set too; a
    // MessageChannel greeting just opens the link.
    if (kind == StartAttempt || (kind == StayingInstance && (guardOptions & SingleInstanceApp::NotifyStayingInstances)))
        emit q->instanceStarted();
    if (!links.contains(socket))
        return false;
    sendAck(socket);
    return true;
}

bool SingleInstanceAppPrivate::deliverMessage(QLocalSocket *socket, quint32 instanceId)
{
    if (!frameComplete(socket))
        return false;
    const QByteArray message = socket->read(links.value(socket).frameLength);
    // The stage moves on before the signal, so a slot that lets events run does not get the same
    // body twice. The acknowledgement comes after it, so the sender waits until directly connected
    // slots have returned.
    links[socket].stage = AwaitMessageHeader;
    emit q->receivedMessage(instanceId, message);
    if (!links.contains(socket))
        return false;
    sendAck(socket);
    return true;
}
