/*
 * Worker threads pull jobs from the front of a queue, decode them unlocked and park the pictures
 * by key until the caller takes them. A key moves from `queue` to `running` to `ready`, and one
 * mutex guards all three along with `busy` and `stopping`. Each new request reconciles them with
 * the wanted keys, so a decode already under way is reused, not repeated. Workers sleep on `wake`
 * when nothing is queued or the picture limit is reached.
 */
#include "core/workers/IQDecodeAhead.h"

#include <QSet>

#include <algorithm>

IQDecodeAhead::IQDecodeAhead(int threads, int maxPictures, QObject *parent)
    : QObject(parent)
    , maxPictures(std::max(1, maxPictures))
    , threads(std::max(1, threads))
{
}

IQDecodeAhead::~IQDecodeAhead()
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
        queue.clear();
        // A decode that ends during shutdown is then dropped and not announced, while the joins
        // below still wait for it to return.
        for (auto it = running.begin(); it != running.end(); ++it)
            it.value() = false;
    }
    wake.notify_all();
    for (std::thread &worker : workers)
        worker.join();
}

void IQDecodeAhead::request(const QList<Job> &jobs)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        QSet<QString> wanted;
        queue.clear();
        for (const Job &job : jobs) {
            if (wanted.contains(job.key))
                continue;
            wanted.insert(job.key);
            // A key is thus in only one of the three containers, so no picture is decoded twice at
            // once.
            if (!ready.contains(job.key) && !running.contains(job.key))
                queue.push_back(job);
        }
        for (auto it = ready.begin(); it != ready.end();)
            it = wanted.contains(it.key()) ? std::next(it) : ready.erase(it);
        // The flag can also turn back to true: a picture dropped by one request and named by the
        // next keeps its running decode.
        for (auto it = running.begin(); it != running.end(); ++it)
            it.value() = wanted.contains(it.key());
        if (queue.empty())
            return;
        while (int(workers.size()) < threads)
            workers.emplace_back([this] { work(); });
    }
    wake.notify_all();
}

IQDecodeAhead::Take IQDecodeAhead::take(const QString &key, QImage *image)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (takeReadyLocked(lock, key, image))
        return Take::Taken;
    const auto inFlight = running.find(key);
    if (inFlight != running.end()) {
        // Asked for now: finishing the running decode is quicker than starting another.
        inFlight.value() = true;
        return Take::Pending;
    }
    if (std::any_of(queue.cbegin(), queue.cend(), [&](const Job &job) { return job.key == key; }))
        return Take::Pending;
    return Take::NotAhead;
}

bool IQDecodeAhead::takeReady(const QString &key, QImage *image)
{
    std::unique_lock<std::mutex> lock(mutex);
    return takeReadyLocked(lock, key, image);
}

bool IQDecodeAhead::takeReadyLocked(std::unique_lock<std::mutex> &lock, const QString &key, QImage *image)
{
    const auto found = ready.find(key);
    if (found == ready.end())
        return false;
    *image = std::move(found.value());
    ready.erase(found);
    lock.unlock();
    // Room for one more picture ahead.
    wake.notify_one();
    return true;
}

void IQDecodeAhead::clear()
{
    std::unique_lock<std::mutex> lock(mutex);
    queue.clear();
    ready.clear();
    for (auto it = running.begin(); it != running.end(); ++it)
        it.value() = false;
    // Waits on `busy`, not on `running`, because a key leaves `running` before its signal is sent.
    // A directly connected receiver of decoded() must not call this: its own worker still counts
    // as busy.
    finished.wait(lock, [&] { return busy == 0; });
}

int IQDecodeAhead::queuedCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(queue.size());
}

int IQDecodeAhead::readyCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(ready.size());
}

int IQDecodeAhead::runningCount() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return int(running.size());
}

bool IQDecodeAhead::hasWorkLocked() const
{
    // With a limit of 3, two ready and one running hold back the queue; taking one leaves 2, and
    // the next job starts.
    return !queue.empty() && int(ready.size() + running.size()) < maxPictures;
}

void IQDecodeAhead::work()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        wake.wait(lock, [&] { return stopping || hasWorkLocked(); });
        if (stopping)
            return;
        Job job = std::move(queue.front());
        queue.pop_front();
        running.insert(job.key, true);
        ++busy;
        lock.unlock();
        QImage image = job.decode();
        // Frees whatever the function captured while the lock is still open.
        job.decode = nullptr;
        lock.lock();
        // Read only now, since request(), take() or clear() may have changed the flag during the
        // decode.
        const bool wanted = running.take(job.key);
        if (wanted) {
            ready.insert(job.key, std::move(image));
            // Unlocked, so a directly connected receiver may take it at once.
            lock.unlock();
            emit decoded(job.key);
            lock.lock();
        }
        --busy;
        finished.notify_all();
    }
}
