// ThreadSanitizer builds only (TQ_TSAN): Qt here is not instrumented, so the sanitizer cannot see
// the hand-overs Qt makes through its own futex-based locks: QThread::wait() returning, a task
// or a runnable given to QThreadPool::start() and run on a pooled thread,
// QThreadPool::waitForDone(), and QSemaphore. Without this, every read of a worker's results after such a hand-over is reported,
// and the task's own captures whenever the pool reuses a thread. Test programs get these
// definitions in place of Qt's: each calls Qt's own and tells the sanitizer about the hand-over.
#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <functional>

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

namespace {

// Stored in the std::function Qt keeps (on the heap: it is larger than the small-object buffer),
// so its address stays the same from the release in start() to the acquire on the pooled thread,
// and the acquire reads nothing before it runs.
struct PoolTask {
    std::function<void()> run;
    QThreadPool *pool;
    void operator()()
    {
        __tsan_acquire(this);
        run();
        __tsan_release(pool);
    }
};

} // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    using Start = void (*)(QThreadPool *, std::function<void()>, int);
    static const Start qtStart = qtFunction<Start>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    std::function<void()> task = PoolTask{std::move(functionToRun), this};
    __tsan_release(task.target<PoolTask>());
    qtStart(this, std::move(task), priority);
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    if (!runnable)
        return;
    // Through the task path above, which tells the sanitizer; an auto-delete runnable is deleted
    // after its run, as Qt's own pooled threads do.
    start(std::function<void()>([runnable] {
              const bool autoDelete = runnable->autoDelete();
              runnable->run();
              if (autoDelete)
                  delete runnable;
          }),
          priority);
}

bool QThreadPool::waitForDone(int msecs)
{
    using Wait = bool (*)(QThreadPool *, int);
    static const Wait qtWait = qtFunction<Wait>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = qtWait(this, msecs);
    if (done)
        __tsan_acquire(this);
    return done;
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
