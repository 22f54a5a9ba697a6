// ThreadSanitizer builds only (TQ_TSAN): Qt here is not instrumented, so the sanitizer cannot see
// that QThread::wait() returning true orders everything the thread did before what follows (Qt
// hands that over through its own futex-based mutex). Without this, every read of a worker's
// results after wait() is reported. Test programs get these two definitions in place of Qt's:
// each calls Qt's own and tells the sanitizer about the hand-over.
#include <QDeadlineTimer>
#include <QThread>

#include <dlfcn.h>

extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);

namespace {

template <typename Fn>
Fn qtFunction(const char *symbol)
{
    void *found = dlsym(RTLD_NEXT, symbol);
    if (!found)
        qFatal("TSan thread hand-over: %s not found in Qt", symbol);
    return reinterpret_cast<Fn>(found);
}

} // namespace

void QThread::start(Priority priority)
{
    using Start = void (*)(QThread *, Priority);
    static const Start qtStart = qtFunction<Start>("_ZN7QThread5startENS_8PriorityE");
    // finished() is emitted on the thread itself, after run() has returned.
    connect(this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    qtStart(this, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    using Wait = bool (*)(QThread *, QDeadlineTimer);
    static const Wait qtWait = qtFunction<Wait>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qtWait(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}
