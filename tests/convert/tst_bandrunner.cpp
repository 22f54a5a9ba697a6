// The band runner: every band once, on more than one core when cores are free, and never more
// bands at once than the cores the batch's busy workers leave.
#include "core/convert/IQBandRunner.h"
#include "tests/common/FailOnWarnings.h"

#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>

namespace {

// What a run did: the threads its bands ran on and the most bands that ran at once.
struct Observed {
    std::set<std::thread::id> threads;
    int mostAtOnce = 0;
};

Observed observeRun(int bands, std::chrono::milliseconds perBand)
{
    Observed seen;
    std::mutex mutex;
    int running = 0;
    IQBandRunner::run(bands, [&](int) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            seen.threads.insert(std::this_thread::get_id());
            seen.mostAtOnce = std::max(seen.mostAtOnce, ++running);
        }
        std::this_thread::sleep_for(perBand);
        std::unique_lock<std::mutex> lock(mutex);
        --running;
    });
    return seen;
}

// The most bands of a run that were running at once, each band waiting (a while at most) until
// want of them run: a pool thread left busy or gone keeps the run below want.
int meetAtOnce(int bands, int want)
{
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int most = 0;
    IQBandRunner::run(bands, [&](int) {
        std::unique_lock<std::mutex> lock(mutex);
        most = std::max(most, ++running);
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return most >= want; });
        --running;
    });
    return most;
}

// Which bands of a run throw.
enum class Thrower { Caller, PoolThread, EveryBand };

// Threads that each hold a batch worker's guard until the object goes.
class BusyBatchWorkers
{
public:
    explicit BusyBatchWorkers(int count)
    {
        for (int i = 0; i < count; ++i) {
            threads.emplace_back([this] {
                const IQBandRunner::BatchWork busy;
                std::unique_lock<std::mutex> lock(mutex);
                ++holding;
                changed.notify_all();
                changed.wait(lock, [this] { return done; });
            });
        }
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this, count] { return holding == count; });
    }
    ~BusyBatchWorkers()
    {
        {
            std::unique_lock<std::mutex> lock(mutex);
            done = true;
        }
        changed.notify_all();
        for (std::thread &thread : threads)
            thread.join();
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    int holding = 0;
    bool done = false;
    std::vector<std::thread> threads;
};

} // namespace

Q_DECLARE_METATYPE(Thrower)

class TestBandRunner : public QObject
{
    Q_OBJECT

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void everyBandOnce_data();
    void everyBandOnce();
    void spreadsOverFreeCores();
    void leavesTheBatchItsCores_data();
    void leavesTheBatchItsCores();
    void bandExceptionReachesCaller_data();
    void bandExceptionReachesCaller();
    void bandsForSize_data();
    void bandsForSize();
};

void TestBandRunner::everyBandOnce_data()
{
    QTest::addColumn<int>("bands");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
    QTest::newRow("odd") << 37;
    QTest::newRow("many") << 1000;
}

void TestBandRunner::everyBandOnce()
{
    QFETCH(int, bands);
    std::vector<std::atomic<int>> calls(size_t(std::max(bands, 1)));
    // Two callers at once share the pool; each gets its own bands, all of them, once.
    std::vector<std::atomic<int>> otherCalls(size_t(std::max(bands, 1)));
    std::thread other([&] { IQBandRunner::run(bands, [&](int band) { ++otherCalls[size_t(band)]; }); });
    IQBandRunner::run(bands, [&](int band) { ++calls[size_t(band)]; });
    other.join();
    for (int band = 0; band < bands; ++band) {
        QCOMPARE(calls[size_t(band)].load(), 1);
        QCOMPARE(otherCalls[size_t(band)].load(), 1);
    }
}

void TestBandRunner::spreadsOverFreeCores()
{
    const int cores = QThread::idealThreadCount();
    if (cores < 2)
        QSKIP("one core: everything runs on the caller");
    // Slow bands, so the pool's threads are awake before the caller could do them all alone.
    const Observed seen = observeRun(64, std::chrono::milliseconds(3));
    QVERIFY(seen.threads.size() > 1);
    QVERIFY(seen.threads.count(std::this_thread::get_id()) == 1);
    QVERIFY(seen.mostAtOnce <= cores);
}

void TestBandRunner::leavesTheBatchItsCores_data()
{
    QTest::addColumn<int>("othersBusy");
    QTest::addColumn<int>("mostAtOnce");
    const int cores = QThread::idealThreadCount();
    // The caller is a batch worker too, so it and the others hold that many cores.
    QTest::newRow("all-cores-busy") << cores - 1 << 1;
    if (cores >= 4)
        QTest::newRow("two-cores-free") << cores - 3 << 3;
}

void TestBandRunner::leavesTheBatchItsCores()
{
    QFETCH(int, othersBusy);
    QFETCH(int, mostAtOnce);
    const BusyBatchWorkers others(othersBusy);
    const IQBandRunner::BatchWork busy;
    const Observed seen = observeRun(48, std::chrono::milliseconds(2));
    QVERIFY2(seen.mostAtOnce <= mostAtOnce, qPrintable(QString::number(seen.mostAtOnce)));
    QVERIFY(int(seen.threads.size()) <= mostAtOnce);
}

void TestBandRunner::bandExceptionReachesCaller_data()
{
    QTest::addColumn<Thrower>("thrower");
    QTest::newRow("caller") << Thrower::Caller;
    QTest::newRow("pool-thread") << Thrower::PoolThread;
    QTest::newRow("every-band") << Thrower::EveryBand;
}

void TestBandRunner::bandExceptionReachesCaller()
{
    QFETCH(Thrower, thrower);
    const int cores = QThread::idealThreadCount();
    if (thrower == Thrower::PoolThread && cores < 2)
        QSKIP("one core: no band runs on a pool thread");
    const std::thread::id caller = std::this_thread::get_id();
    constexpr int kBands = 64;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> calls(kBands);
    int started = 0;
    int ended = 0;
    int onPool = 0;
    bool caught = false;
    try {
        IQBandRunner::run(kBands, [&](int band) {
            const bool onCaller = std::this_thread::get_id() == caller;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++calls[size_t(band)];
                ++started;
                onPool += onCaller ? 0 : 1;
                changed.notify_all();
                // Holds the caller until a pool thread has a band of its own, which then throws.
                if (thrower == Thrower::PoolThread && onCaller)
                    changed.wait_for(lock, std::chrono::seconds(10), [&] { return onPool > 0; });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const bool throws = thrower == Thrower::EveryBand || onCaller == (thrower == Thrower::Caller);
            {
                std::unique_lock<std::mutex> lock(mutex);
                ++ended;
            }
            if (throws)
                throw std::bad_alloc();
        });
    } catch (const std::bad_alloc &) {
        caught = true;
    }
    {
        // Taken at once: a band still running after run() left would show here.
        std::unique_lock<std::mutex> lock(mutex);
        QVERIFY(caught);
        QCOMPARE(ended, started);
        if (thrower == Thrower::PoolThread)
            QVERIFY(onPool > 0);
    }
    for (int band = 0; band < kBands; ++band)
        QVERIFY(calls[size_t(band)] <= 1);
    // The next job gets every pool thread: none ended, none is stuck on the failed job.
    QCOMPARE(meetAtOnce(2 * cores, cores), cores);
}

void TestBandRunner::bandsForSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("units");
    QTest::addColumn<bool>("split");
    QTest::newRow("thumbnail") << qint64(160 * 120 * 4) << 120 << false;
    QTest::newRow("one-row-photo") << qint64(96) * 1024 * 1024 << 1 << false;
    QTest::newRow("24mp") << qint64(96) * 1024 * 1024 << 4000 << true;
    QTest::newRow("few-rows") << qint64(96) * 1024 * 1024 << 3 << true;
}

void TestBandRunner::bandsForSize()
{
    QFETCH(qint64, bytes);
    QFETCH(int, units);
    QFETCH(bool, split);
    const int bands = IQBandRunner::bandsFor(bytes, units);
    QVERIFY(bands >= 1);
    QVERIFY(bands <= std::max(1, units));
    if (QThread::idealThreadCount() > 1)
        QCOMPARE(bands > 1, split);
}

QTEST_MAIN(TestBandRunner)
#include "tst_bandrunner.moc"
