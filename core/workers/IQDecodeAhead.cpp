#include "core/workers/IQDecodeAhead.h"

#include <QSet>

#include <algorithm>

IQDecodeAhead::IQDecodeAhead(int threads, int maxPictures, QObject *parent)
    : QObject(parent)
    , maxPictures(std::max(1, maxPictures))
    , threads(std::max(1, threads))
{
    pool.setMaxThreadCount(this->threads);
}

IQDecodeAhead::~IQDecodeAhead()
{
    clear();
}

void IQDecodeAhead::request(const QList<Job> &jobs)
{
    std::lock_guard<std::mutex> lock(mutex);
    QSet<QString> wanted;
    queue.clear();
    for (const Job &job : jobs) {
        if (wanted.contains(job.key))
            continue;
        wanted.insert(job.key);
        if (!ready.contains(job.key) && !running.contains(job.key))
            queue.push_back(job);
    }
    for (auto it = ready.begin(); it != ready.end();)
        it = wanted.contains(it.key()) ? std::next(it) : ready.erase(it);
    for (auto it = running.begin(); it != running.end(); ++it)
        it.value() = wanted.contains(it.key());
    startTasksLocked();
}

bool IQDecodeAhead::take(const QString &key, QImage *image)
{
    std::unique_lock<std::mutex> lock(mutex);
    const auto inFlight = running.find(key);
    if (inFlight != running.end()) {
        // Asked for now: finishing the running decode is quicker than starting another.
        inFlight.value() = true;
        finished.wait(lock, [&] { return !running.contains(key); });
    }
    const auto found = ready.find(key);
    if (found != ready.end()) {
        *image = std::move(found.value());
        ready.erase(found);
        startTasksLocked();
        return true;
    }
    queue.erase(std::remove_if(queue.begin(), queue.end(), [&](const Job &job) { return job.key == key; }),
                queue.end());
    return false;
}

void IQDecodeAhead::clear()
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        queue.clear();
        ready.clear();
        for (auto it = running.begin(); it != running.end(); ++it)
            it.value() = false;
        finished.wait(lock, [&] { return tasks == 0; });
    }
    // The last task may still be on its way out of the pool.
    pool.waitForDone();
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

void IQDecodeAhead::startTasksLocked()
{
    // Tasks that have started but hold no decode are about to pick one from the queue.
    const int room = maxPictures - int(ready.size() + running.size());
    const int work = std::min(int(queue.size()), room);
    while (tasks < threads && tasks - int(running.size()) < work) {
        ++tasks;
        pool.start([this] { drain(); });
    }
}

void IQDecodeAhead::drain()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!queue.empty() && int(ready.size() + running.size()) < maxPictures) {
        Job job = std::move(queue.front());
        queue.pop_front();
        running.insert(job.key, true);
        lock.unlock();
        QImage image = job.decode();
        job.decode = nullptr;
        lock.lock();
        const bool wanted = running.take(job.key);
        if (wanted)
            ready.insert(job.key, std::move(image));
        finished.notify_all();
        if (wanted) {
            // Unlocked, so a directly connected receiver may take it at once.
            lock.unlock();
            emit decoded(job.key);
            lock.lock();
        }
    }
    --tasks;
    finished.notify_all();
}
