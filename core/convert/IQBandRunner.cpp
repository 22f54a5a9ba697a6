#include "core/convert/IQBandRunner.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Guards held by this thread; a thread counts as one batch worker however many it holds.
thread_local int batchDepth = 0;

int coreCount()
{
    return std::max(1, QThread::idealThreadCount());
}

struct Job {
    const std::function<void(int)> *work = nullptr;
    int bands = 0;
    int next = 0;    // the next band nobody has taken
    int helpers = 0; // pool threads working on it; the caller waits for them to leave
    std::exception_ptr error; // the first band's exception, rethrown on the caller
};

// Runs one band with the lock released. An exception from a band (an allocation or a library
// inside it) must neither end a pool thread nor leave the job listed past the caller's frame: it
// is kept for the caller, and the bands nobody has taken yet are skipped.
void runBand(Job &job, int band, std::unique_lock<std::mutex> &lock)
{
    lock.unlock();
    std::exception_ptr error;
    try {
        (*job.work)(band);
    } catch (...) {
        error = std::current_exception();
    }
    lock.lock();
    if (error) {
        if (!job.error)
            job.error = error;
        job.next = job.bands;
    }
}

// One mutex for everything: a band is a few megabytes of pixels, so taking one under the lock
// costs nothing next to moving it.
class Pool
{
public:
    static Pool &instance()
    {
        static Pool pool;
        return pool;
    }

    ~Pool()
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            quit = true;
        }
        wake.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }

    void run(int bands, const std::function<void(int)> &work)
    {
        Job job;
        job.work = &work;
        job.bands = bands;
        // A batch worker's own core is counted among the batch's; any other caller takes one.
        const bool outsider = batchDepth == 0;
        std::unique_lock<std::mutex> lock(mutex);
        // Started on first use and kept: a thread per call would cost more than a small move.
        while (int(threads.size()) < cores - 1)
            threads.emplace_back([this] { serve(); });
        // Listed before the caller is counted: a list that cannot grow leaves the counts as they were.
        jobs.push_back(&job);
        if (outsider)
            ++outside;
        if (roomForHelper())
            wake.notify_all();
        while (job.next < job.bands)
            runBand(job, job.next++, lock);
        jobs.erase(std::find(jobs.begin(), jobs.end(), &job));
        // Every band is taken; the last ones may still run on pool threads.
        left.wait(lock, [&job] { return job.helpers == 0; });
        if (outsider) {
            --outside;
            // The core it held is free for the other jobs' bands.
            if (!jobs.empty())
                wake.notify_all();
        }
        if (job.error)
            std::rethrow_exception(job.error);
    }

    void batchStarted()
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++batchBusy;
    }

    void batchEnded()
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            --batchBusy;
        }
        wake.notify_all();
    }

private:
    Pool() = default;

    // Cores not taken by batch workers, by callers, or by pool threads already helping.
    int freeCores() const { return cores - batchBusy - outside - helping; }
    bool roomForHelper() const { return freeCores() > 0; }

    Job *openJob() const
    {
        for (Job *job : jobs) {
            if (job->next < job->bands)
                return job;
        }
        return nullptr;
    }

    void serve()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            Job *job = nullptr;
            wake.wait(lock, [&] { return quit || (roomForHelper() && (job = openJob()) != nullptr); });
            if (quit)
                return;
            ++job->helpers;
            ++helping;
            // Leaves early when the batch has taken the cores back meanwhile.
            while (job->next < job->bands && freeCores() >= 0)
                runBand(*job, job->next++, lock);
            --helping;
            if (--job->helpers == 0)
                left.notify_all();
        }
    }

    const int cores = coreCount();
    std::mutex mutex;
    std::condition_variable wake; // for pool threads: a job came, a core came free, or quit
    std::condition_variable left; // for callers: a pool thread left a job
    std::vector<Job *> jobs;
    std::vector<std::thread> threads;
    int batchBusy = 0;
    int outside = 0;
    int helping = 0;
    bool quit = false;
};

} // namespace

void IQBandRunner::run(int bands, const std::function<void(int band)> &work)
{
    if (bands <= 0)
        return;
    if (bands == 1) {
        work(0);
        return;
    }
    Pool::instance().run(bands, work);
}

int IQBandRunner::bandsFor(qsizetype bytes, int units)
{
    // Below this a hand-over to another thread costs about what the move does.
    constexpr qsizetype kLeastBand = 256 * 1024;
    // A few bands per core, so that a core that started late still finds work near the end.
    const qsizetype most = qsizetype(4) * coreCount();
    if (units <= 1 || bytes < 2 * kLeastBand || coreCount() == 1)
        return 1;
    return int(std::clamp<qsizetype>(std::min<qsizetype>(bytes / kLeastBand, units), 1, most));
}

void IQBandRunner::runRanges(qsizetype bytes, int units, const std::function<void(int first, int last)> &work)
{
    const int bands = bandsFor(bytes, units);
    run(bands, [&](int band) { work(int(qint64(units) * band / bands), int(qint64(units) * (band + 1) / bands)); });
}

IQBandRunner::BatchWork::BatchWork()
{
    if (batchDepth++ == 0)
        Pool::instance().batchStarted();
}

IQBandRunner::BatchWork::~BatchWork()
{
    if (--batchDepth == 0)
        Pool::instance().batchEnded();
}

bool IQBandRunner::BatchWork::active()
{
    return batchDepth > 0;
}
