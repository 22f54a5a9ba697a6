// ThreadSanitizer builds only (TQ_TSAN): Qt here is not instrumented, so the sanitizer cannot see
// the hand-overs Qt makes through its own futex-based locks: QThread::wait() returning after the
// thread's run(), and QSemaphore. Test programs get these definitions in place of Qt's: each calls
// Qt's own, unchanged, and tells the sanitizer about the hand-over. Work given to a QThreadPool is
// told about where our code hands it over (core/IQThreadHandOver.h), so the pool stays Qt's own.
#include <QDeadlineTimer>
#include <QSemaphore>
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

void QSemaphore::release(int n)
{
    using Release = void (*)(QSemaphore *, int);
    static const Release qtRelease = qtFunction<Release>("_ZN10QSemaphore7releaseEi");
    __tsan_release(this);
    qtRelease(this, n);
}

void QSemaphore::acquire(int n)
{
    using Acquire = void (*)(QSemaphore *, int);
    static const Acquire qtAcquire = qtFunction<Acquire>("_ZN10QSemaphore7acquireEi");
    qtAcquire(this, n);
    __tsan_acquire(this);
}
