// The decode-ahead pool as a receiver of its notices uses it: a notice may be older than the
// request that followed it, and must not cost the picture that request still wants; a call for a
// picture never waits for its decode.
#include "core/workers/IQDecodeAhead.h"

#include <QSemaphore>
#include <QTest>

#include "tests/common/FailOnWarnings.h"

namespace {

QImage filled(int gray)
{
    QImage image(4, 4, QImage::Format_Grayscale8);
    image.fill(gray);
    return image;
}

} // namespace

class TestDecodeAhead : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }

    void oldNoticeLeavesTheQueuedDecode_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::newRow("take-ready") << true;
        QTest::newRow("take-leaves-it-queued") << false;
    }

    void oldNoticeLeavesTheQueuedDecode()
    {
        // One thread: while it is held by another picture, the re-requested one stays queued.
        QFETCH(bool, ready);
        IQDecodeAhead ahead(1, 4);
        const QString key = QStringLiteral("a.png|100x100|1");
        ahead.request({{key, [] { return filled(10); }}});
        QTRY_COMPARE(ahead.readyCount(), 1);

        // The page shows another file and comes back before the notice is handled.
        QSemaphore hold;
        ahead.request({});
        ahead.request({{QStringLiteral("b.png"), [&hold] {
                            hold.acquire();
                            return filled(20);
                        }},
                       {key, [] { return filled(30); }}});
        QTRY_COMPARE(ahead.runningCount(), 1);
        QCOMPARE(ahead.queuedCount(), 1);

        QImage image;
        if (ready) {
            QVERIFY(!ahead.takeReady(key, &image));
            QCOMPARE(ahead.queuedCount(), 1);
            hold.release();
            QTRY_COMPARE(ahead.readyCount(), 2);
            QVERIFY(ahead.takeReady(key, &image));
            QCOMPARE(image.pixelColor(0, 0).red(), 30);
        } else {
            // Still on its way: the caller shows it when the notice comes.
            QCOMPARE(ahead.take(key, &image), IQDecodeAhead::Take::Pending);
            QCOMPARE(ahead.queuedCount(), 1);
            hold.release();
            QTRY_COMPARE(ahead.readyCount(), 2);
            QCOMPARE(ahead.take(key, &image), IQDecodeAhead::Take::Taken);
            QCOMPARE(image.pixelColor(0, 0).red(), 30);
        }
        ahead.clear();
    }

    void takeNeverWaitsForARunningDecode()
    {
        IQDecodeAhead ahead(1, 4);
        QSemaphore hold;
        const QString key = QStringLiteral("slow.png");
        // The notice comes from a pool thread; taken on this one, as the list takes it.
        QStringList decoded;
        connect(&ahead, &IQDecodeAhead::decoded, this, [&decoded](const QString &k) { decoded << k; },
                Qt::QueuedConnection);
        ahead.request({{key, [&hold] {
                            hold.acquire();
                            return filled(40);
                        }}});
        QTRY_COMPARE(ahead.runningCount(), 1);
        QImage image;
        QCOMPARE(ahead.take(key, &image), IQDecodeAhead::Take::Pending);
        QVERIFY(image.isNull());
        QCOMPARE(ahead.take(QStringLiteral("never-asked.png"), &image), IQDecodeAhead::Take::NotAhead);

        // Dropped by a newer request while it runs, it is wanted again by the call for it: the
        // notice still comes, and the picture is kept for the caller.
        ahead.request({});
        QCOMPARE(ahead.take(key, &image), IQDecodeAhead::Take::Pending);
        hold.release();
        QTRY_COMPARE(decoded.size(), 1);
        QCOMPARE(decoded.first(), key);
        QCOMPARE(ahead.take(key, &image), IQDecodeAhead::Take::Taken);
        QCOMPARE(image.pixelColor(0, 0).red(), 40);
        QCOMPARE(ahead.take(key, &image), IQDecodeAhead::Take::NotAhead);
    }
};

QTEST_MAIN(TestDecodeAhead)
#include "tst_decodeahead.moc"
