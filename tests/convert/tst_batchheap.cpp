// The batch's hold on the C library's heaps: blocks of a megabyte and up are given back when freed
// while a batch runs, and come from the heaps again once no batch's thread is left, so that the
// viewer's pictures reuse touched pages. Seen from outside through mallinfo2's count of mapped
// blocks.
#include "core/convert/IQBatchBudget.h"
#include "core/convert/IQConvertThread.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputOptions.h"

#include "tests/common/FailOnWarnings.h"
#include "tests/common/PlainSettings.h"

#include <QImageWriter>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <memory>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TQ_OWN_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TQ_OWN_MALLOC 1
#endif
#endif

namespace {

// Whether a block of a few megabytes, the size of a viewer's picture, is mapped on its own when
// no freed memory could hold it.
bool pictureBlockMapped()
{
#if defined(__GLIBC__)
    constexpr size_t bytes = size_t(6) << 20;
    malloc_trim(0);
    const size_t before = mallinfo2().hblks;
    void *volatile block = std::malloc(bytes); // kept, or the compiler drops the pair
    const bool mapped = mallinfo2().hblks > before;
    std::free(block);
    return mapped;
#else
    return false;
#endif
}

// A thread that takes the batch's hold and keeps running until it is destroyed.
class HoldingThread : public QThread
{
public:
    QSemaphore holding;
    QSemaphore release;
    ~HoldingThread() override
    {
        release.release();
        wait();
    }
    void run() override
    {
        limitFreedMemoryHeld();
        limitFreedMemoryHeld(); // a batch thread counts once, however often it asks
        holding.release();
        release.acquire();
    }
};

std::unique_ptr<HoldingThread> startHolding()
{
    auto thread = std::make_unique<HoldingThread>();
    thread->start();
    if (!thread->holding.tryAcquire(1, 10000))
        thread.reset();
    return thread;
}

} // namespace

class TestBatchHeap : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { failOnUnexpectedWarnings(); }
    void heldWhileABatchRuns();
    void heldUntilTheLastBatchEnds();
};

void TestBatchHeap::initTestCase()
{
#if !defined(__GLIBC__) || defined(TQ_OWN_MALLOC)
    QSKIP("the settings are glibc's, and a sanitizer brings a malloc of its own");
#endif
}

void TestBatchHeap::heldWhileABatchRuns()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("in.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(QImageWriter(file).write(picture));

    IQOutputOptions options;
    options.format = IQOutputFormat::Png;
    options.outputFolder = dir.path();
    IQConvertThread batch;
    batch.files = {file};
    batch.setSettings(tqtest::plainSettings());
    batch.setOptions(options);
    // The batch waits in its one announcement while this thread looks.
    QSemaphore converting;
    QSemaphore looked;
    QObject::connect(&batch, &IQConvertThread::converting, &batch,
                     [&] {
                         converting.release();
                         looked.acquire();
                     },
                     Qt::DirectConnection);
    batch.start();
    QVERIFY(converting.tryAcquire(1, 60000));
    const bool mappedDuring = pictureBlockMapped();
    looked.release();
    QVERIFY(batch.wait(60000));
    QCOMPARE(batch.writtenFiles().size(), 1);
    QVERIFY(mappedDuring);
    // The same block once the batch's thread has ended (it lets go as it exits, just after wait()
    // returns): from a heap, as glibc gives it after a large picture was freed.
    QTRY_VERIFY(!pictureBlockMapped());
}

void TestBatchHeap::heldUntilTheLastBatchEnds()
{
    std::unique_ptr<HoldingThread> first = startHolding();
    QVERIFY(first);
    std::unique_ptr<HoldingThread> second = startHolding();
    QVERIFY(second);
    QVERIFY(pictureBlockMapped());
    first.reset();
    QVERIFY(pictureBlockMapped());
    second.reset();
    QTRY_VERIFY(!pictureBlockMapped());
    // A later batch holds again.
    std::unique_ptr<HoldingThread> third = startHolding();
    QVERIFY(third);
    QVERIFY(pictureBlockMapped());
    third.reset();
    QTRY_VERIFY(!pictureBlockMapped());
}

QTEST_MAIN(TestBatchHeap)
#include "tst_batchheap.moc"
