// Only regular files are opened for reading, and no open waits: a named pipe (or a device, a
// folder) among the pictures, or put where a checked picture was, gives nothing at once.
#include "core/convert/IQFrameReader.h"
#include "core/model/IQDocumentInfo.h"
#include "core/model/IQRegularFile.h"
#include "core/movies/QIcnsMovie.h"
#include "core/movies/QIcoMovie.h"
#include "core/movies/QStdMovie.h"
#include "core/workers/IQImageThumbThread.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/FifoWatchdog.h"

#include "OpenCounter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestRegularFile : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void init() { failOnUnexpectedWarnings(); }

    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(path("photo.jpg")));
        QVERIFY(QFile::link(path("photo.jpg"), path("link.jpg")));
        QVERIFY(tqtest::makeFifo(path("pipe.jpg")));
        QVERIFY(QFile::link(path("pipe.jpg"), path("link-to-pipe.jpg")));
        QVERIFY(QDir().mkpath(path("folder.jpg")));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("link-to-zero.jpg")));
    }

    void opensOnlyRegularFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("otherThanFile");
        QTest::newRow("file") << path("photo.jpg") << true << false;
        QTest::newRow("link-to-file") << path("link.jpg") << true << false;
        QTest::newRow("fifo") << path("pipe.jpg") << false << true;
        QTest::newRow("link-to-fifo") << path("link-to-pipe.jpg") << false << true;
        QTest::newRow("folder") << path("folder.jpg") << false << true;
        QTest::newRow("device") << QStringLiteral("/dev/null") << false << true;
        QTest::newRow("device-zero") << QStringLiteral("/dev/zero") << false << true;
        QTest::newRow("terminal") << QStringLiteral("/dev/tty") << false << true;
        QTest::newRow("link-to-device") << path("link-to-zero.jpg") << false << true;
        QTest::newRow("missing") << path("absent.jpg") << false << false;
    }
    // Anything but a regular file is refused before it is opened at all: opening a device may do
    // something of its own (a terminal may become the controlling one).
    void opensOnlyRegularFiles()
    {
        QFETCH(QString, file);
        QFETCH(bool, opens);
        QFETCH(bool, otherThanFile);
        if (file.startsWith(QLatin1String("/dev/")) && !QFileInfo::exists(file))
            QSKIP("no such device here");
        tqtest::FifoWatchdog watchdog;
        watchdog.watchFifo(path("pipe.jpg"));
        IQRegularFile regular(file);
        const QByteArray name = QFile::encodeName(file);
        tqtest::countOpensOf(name.constData());
        const bool opened = regular.open();
        const int counted = tqtest::opensCounted();
        tqtest::countOpensOf(nullptr);
        QCOMPARE(opened, opens);
        QCOMPARE(counted, opens ? 1 : 0);
        QCOMPARE(IQRegularFile::isOtherThanFile(file), otherThanFile);
        QCOMPARE(regular.fileName(), file);
        if (opens) {
            // The name under which other libraries open the same file.
            QFile again(regular.handlePath());
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.size(), QFileInfo(path("photo.jpg")).size());
        }
        QCOMPARE(IQImageFileReader(file).read().isNull(), !opens);
        QVERIFY(!watchdog.released());
    }

    // Every reader and probe of a path, on a pipe named as each format they take in.
    void noReaderWaitsOnAPipe_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"pipe.jpg", "pipe.dng", "pipe.nef", "pipe.avif", "pipe.gif", "pipe.png",
                                 "pipe.webp", "pipe.ico", "pipe.icns", "pipe.tif"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void noReaderWaitsOnAPipe()
    {
        QFETCH(QString, name);
        const QString fifo = path(QStringLiteral("each-") + name);
        QVERIFY(tqtest::makeFifo(fifo));
        tqtest::FifoWatchdog watchdog;
        watchdog.watchFifo(fifo);

        QVERIFY(readerFormatFor(fifo).isEmpty());
        QVERIFY(!isDngTiff(fifo));
        IQDocumentInfo info(fifo);
        QCOMPARE(info.type(), IQDocumentInfo::Unknown);
        QCOMPARE(info.imageSize(), QSize(0, 0));
        QVERIFY(info.exifInfo().isEmpty());
        // Asked to look at it all the same.
        info.detect();
        QVERIFY(!isAnimatedPng(info));
        QVERIFY(!isAnimatedWebp(info));
        QVERIFY(IQImageFileReader(fifo).read().isNull());
        QVERIFY(!QStdMovie().load(fifo, QByteArray()));
        QVERIFY(!QIcoMovie().load(fifo));
        QVERIFY(!QIcnsMovie().load(fifo, QByteArray()));
        QVERIFY(!IQFrameReader().open(fifo));
        QSize original;
        QVERIFY(IQImageThumbThread(fifo, 0, QSize(64, 64)).loadThumbnail(fifo, QSize(64, 64), &original).isNull());
        QVERIFY(!watchdog.released());
    }

    // Checked as a file, then a pipe by the time it is read.
    void aFileReplacedByAPipeLater()
    {
        const QString file = path("replaced.jpg");
        QVERIFY(QFile::copy(path("photo.jpg"), file));
        IQDocumentInfo info(file);
        QCOMPARE(info.type(), IQDocumentInfo::Still);
        IQImageFileReader reader(file);
        QVERIFY(QFile::remove(file));
        QVERIFY(tqtest::makeFifo(file));
        tqtest::FifoWatchdog watchdog;
        watchdog.watchFifo(file);
        // The reader opened the file before it went, and reads it still.
        QCOMPARE(reader.read().size(), QSize(40, 30));
        QCOMPARE(info.imageSize(), QSize(0, 0));
        QVERIFY(info.exifInfo().isEmpty());
        QVERIFY(readerFormatFor(file).isEmpty());
        QVERIFY(!IQFrameReader().open(file));
        QVERIFY(!watchdog.released());
    }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
