/*
 * Decides inside the constructor whether this process serves as the single instance. A shared
 * memory block named by the guard key records the server; it is examined under its lock and used
 * only when its checksum fits. The process then becomes the server, registers as a later instance,
 * or greets the server and exits. The methods below read the outcome from the private object.
 */
#include "app/SingleInstanceApp.h"

#include <QElapsedTimer>
#include <QSharedMemory>

#include <cstdlib>

#include "TqVersion.h"
#include "app/SingleInstanceAppPrivate.h"

SingleInstanceApp::SingleInstanceApp(int &argc, char **argv, bool permitLaterInstances, int options, int timeoutMs,
                                     const QString &keyExtra)
    : QApplication(argc, argv)
    , d(new SingleInstanceAppPrivate(this))
{
    // There is no executable version resource to take the version from; the key and the About
    // box need it.
    if (applicationVersion().isEmpty())
        setApplicationVersion(QStringLiteral(TQ_VERSION_STRING));

    // Options and extra must be in place before the key is computed, since both shape the hash.
    d->guardOptions = options;
    if (!keyExtra.isEmpty())
        d->addKeyExtra(keyExtra);
    d->computeGuardKey();
    SingleInstanceAppPrivate::jitterSleep();

    d->guardBlock = new QSharedMemory(d->guardKey);
    if (d->guardBlock->create(sizeof(GuardBlock), QSharedMemory::ReadWrite)) {
        if (!d->guardBlock->lock())
            d->fatal("SingleInstanceApp: Unable to lock memory block after create.");
        d->resetGuardBlock();
    } else if (d->guardBlock->error() != QSharedMemory::AlreadyExists) {
        d->fatal("SingleInstanceApp: Unable to create block.");
    } else {
        // A block of another size is not ours to read.
        if (!d->guardBlock->attach(QSharedMemory::ReadWrite) || d->guardBlock->size() < qsizetype(sizeof(GuardBlock)))
            d->fatal("SingleInstanceApp: Unable to attach to shared memory block.");
        if (!d->guardBlock->lock())
            d->fatal("SingleInstanceApp: Unable to lock memory block after attach.");
    }

    QElapsedTimer timer;
    timer.start();
    for (;;) {
        GuardBlock *b = d->block();
        if (SingleInstanceAppPrivate::blockCrc(b) == b->crc) {
            if (b->serverPresent && d->serverLooksStale())
                d->resetGuardBlock();
            if (!b->serverPresent) {
                d->becomeServer();
                d->guardBlock->unlock();
                return;
            }
            if (!permitLaterInstances) {
                // The lock is released before the greeting, which can wait up to timeoutMs for the
                // server.
                d->guardBlock->unlock();
                d->openServerLink(timeoutMs, StartAttempt);
                // std::exit does not run this object's destructor, so d is deleted by hand.
                delete d;
                d = nullptr;
                std::exit(0);
            }
            // Registering comes first, because the greeting carries the new instance id.
            d->registerLaterInstance();
            if (d->guardOptions & NotifyStayingInstances)
                d->openServerLink(timeoutMs, StayingInstance);
            d->guardBlock->unlock();
            return;
        }
        // A wrong checksum may mean that another process has created the block but not filled it
        // yet, so it gets kStaleBlockMs before a reset. The next round then finds a valid block
        // without a server, unless another process took the role meanwhile.
        if (timer.elapsed() > SingleInstanceAppPrivate::kStaleBlockMs)
            d->resetGuardBlock();
        d->guardBlock->unlock();
        SingleInstanceAppPrivate::jitterSleep();
        if (!d->guardBlock->lock())
            d->fatal("SingleInstanceApp: Unable to lock memory after random wait.");
    }
}

SingleInstanceApp::~SingleInstanceApp()
{
    delete d;
}

bool SingleInstanceApp::isServerInstance() const
{
    return d && d->localServer;
}

// Also true when becomeServer could not listen, as localServer is then null.
bool SingleInstanceApp::isLaterInstance() const
{
    return !isServerInstance();
}

quint32 SingleInstanceApp::ownInstanceId() const
{
    return d ? d->ownInstanceId : 0;
}

qint64 SingleInstanceApp::serverProcessId() const
{
    return d ? d->serverProcessId() : -1;
}

QString SingleInstanceApp::serverUserName() const
{
    return d ? d->serverUserName() : QString();
}

QString SingleInstanceApp::processUserName() const
{
    return SingleInstanceAppPrivate::processUserName();
}

// Fails at once on the server itself. The message gets timeoutMs afresh after the link is open, so
// a call can take about twice that long.
bool SingleInstanceApp::sendToServer(const QByteArray &message, int timeoutMs)
{
    if (!d || isServerInstance())
        return false;
    if (!d->openServerLink(timeoutMs, MessageChannel))
        return false;
    return d->sendFramedMessage(timeoutMs, message);
}

QStringList SingleInstanceApp::keyExtras() const
{
    return d ? d->keyExtras : QStringList();
}
