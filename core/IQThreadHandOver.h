#pragma once
#include <QRunnable>
#include <QThreadPool>

#include <functional>
#include <utility>

// Qt here is not built with ThreadSanitizer, so the sanitizer cannot see the hand-overs a
// QThreadPool makes through Qt's own locks: work queued on one thread and run on a pooled one, and
// waitForDone() returning after it. Our code queues work and waits for it through these calls,
// which tell the sanitizer and otherwise are Qt's own calls; the pool itself is left as Qt made it
// (its queue, clear() and tryTake()).
#if defined(__SANITIZE_THREAD__)
#define TQ_THREAD_HAND_OVER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TQ_THREAD_HAND_OVER 1
#endif
#endif

#ifdef TQ_THREAD_HAND_OVER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
#endif

namespace IQThreadHandOver {

inline void release(const void *key)
{
#ifdef TQ_THREAD_HAND_OVER
    __tsan_release(const_cast<void *>(key));
#else
    Q_UNUSED(key);
#endif
}

inline void acquire(const void *key)
{
#ifdef TQ_THREAD_HAND_OVER
    __tsan_acquire(const_cast<void *>(key));
#else
    Q_UNUSED(key);
#endif
}

// A pool's own address is the key its tasks release when they end and a wait for it acquires:
// a wait on one pool orders only what that pool ran, so a race between the work of two pools
// stays visible.

// Stored in the std::function the pool keeps (on the heap: it is larger than the small-object
// buffer), so its address stays the same from the release in start() to the acquire on the pooled
// thread, and the acquire reads nothing before it runs.
struct PooledTask {
    std::function<void()> task;
    const QThreadPool *pool = nullptr;
    void operator()()
    {
        acquire(this);
        task();
        release(pool);
    }
};

inline void start(QThreadPool &pool, std::function<void()> task, int priority = 0)
{
#ifdef TQ_THREAD_HAND_OVER
    std::function<void()> annotated = PooledTask{std::move(task), &pool};
    release(annotated.target<PooledTask>());
    pool.start(std::move(annotated), priority);
#else
    pool.start(std::move(task), priority);
#endif
}

// A runnable that keeps the pool it was started on, for the key its end releases. Its run() calls
// runnableStarted(this) first and runnableEnded(this) last, as pool threads call run() from Qt's
// code, where nothing can be told.
class PooledRunnable : public QRunnable
{
private:
    friend void start(QThreadPool &pool, PooledRunnable *runnable, int priority);
    friend void runnableEnded(const PooledRunnable *runnable);
    // Written before the release in start(), read after the acquire on the pooled thread.
    const QThreadPool *startedOn = nullptr;
};

inline void start(QThreadPool &pool, PooledRunnable *runnable, int priority = 0)
{
    runnable->startedOn = &pool;
    release(runnable);
    pool.start(runnable, priority);
}

inline void runnableStarted(const PooledRunnable *runnable)
{
    acquire(runnable);
}

inline void runnableEnded(const PooledRunnable *runnable)
{
    // Null for one queued with Qt's own start(), which no wait of ours is told about.
    if (runnable->startedOn)
        release(runnable->startedOn);
}

inline bool waitForDone(QThreadPool &pool, int msecs = -1)
{
    const bool done = pool.waitForDone(msecs);
    if (done)
        acquire(&pool);
    return done;
}

} // namespace IQThreadHandOver
