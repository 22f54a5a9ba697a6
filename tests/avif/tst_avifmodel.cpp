// AVIF files in the file model and the read thread: an image sequence plays as an animation
// whatever its suffix, a still stays a still.
#include "core/model/IQImageFile.h"
#include "core/workers/IQImageReadThread.h"
#include "core/movies/QStdMovie.h"
#include "core/model/IQConvertSettings.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/PeerTools.h"

#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Runs the encoder through the shared peer-tool helper with "-s 8" placed ahead of the caller's
// arguments, so every file made here uses the same speed setting. The result has to be checked,
// since a failed run leaves no file for the later steps.
bool avifenc(const QStringList &args)
{
    return tqtest::runPeerTool(QStringLiteral("avifenc"), QStringList{QStringLiteral("-s"), QStringLiteral("8")} + args);
}

// Each colour is strong in a different channel, so a wrong frame is off by 180 in two channels,
// far past the tolerance of 12 used below. The index is the frame number, shared with kDelays.
const QColor kFrameColours[] = {QColor(200, 20, 20), QColor(20, 200, 20), QColor(20, 20, 200)};
// Milliseconds, all different, so a delay taken from a neighbouring frame cannot pass unnoticed.
const int kDelays[] = {600, 300, 900};

} // namespace

// The files in m_dir are made once by initTestCase; the later tests only read them, so they do not
// depend on each other's order.
class TestAvifModel : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void init() { failOnUnexpectedWarnings(); }
    void initTestCase();
    void kind_data();
    void kind();
    void readThreadPlaysEveryFrame();
};

void TestAvifModel::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // With 1000 ticks to the second a duration is in milliseconds, so kDelays can go to the
    // encoder and be compared with Qt's delays unconverted: 600 means 0.6 s.
    QStringList args{QStringLiteral("--timescale"), QStringLiteral("1000")};
    for (int i = 0; i < 3; ++i) {
        QImage frame(48, 32, QImage::Format_RGB32);
        frame.fill(kFrameColours[i]);
        const QString png = path(QStringLiteral("frame%1.png").arg(i));
        QVERIFY(frame.save(png));
        // The encoder applies a duration to the inputs that follow it, so each value has to stand
        // before its own picture.
        args << QStringLiteral("--duration") << QString::number(kDelays[i]) << png;
    }
    // One sequence under both names, and one still under both names.
    QVERIFY(avifenc(args + QStringList{path(QStringLiteral("anim.avif"))}));
    // A byte-for-byte copy, so a difference in the reported kind can only come from the name.
    QVERIFY(QFile::copy(path(QStringLiteral("anim.avif")), path(QStringLiteral("anim.avifs"))));
    QVERIFY(avifenc({path(QStringLiteral("frame0.png")), path(QStringLiteral("still.avif"))}));
    QVERIFY(QFile::copy(path(QStringLiteral("still.avif")), path(QStringLiteral("still.avifs"))));

    // A still that lists "avis" among its compatible brands (in place of "miaf").
    QFile in(path(QStringLiteral("still.avif")));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray still = in.readAll();
    // An AVIF file opens with a four-byte box size, then "ftyp" and the major brand. The patch
    // below leaves this brand alone and changes a compatible one.
    QCOMPARE(still.mid(4, 8), QByteArray("ftypavif"));
    const int miaf = still.indexOf("miaf");
    // Holds the match to the brand list at the start of the file; a hit further on, or -1 for
    // none, must not be patched.
    QVERIFY(miaf > 0 && miaf < 32);
    // Four bytes replace four, so box sizes and the offsets stored in the file stay right.
    still.replace(miaf, 4, "avis");
    QFile out(path(QStringLiteral("still-compatible-avis.avif")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    QCOMPARE(out.write(still), still.size());
}

void TestAvifModel::kind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("kind");

    QTest::newRow("sequence-named-avif") << "anim.avif" << "avif" << int(IQDocumentInfo::Animation);
    QTest::newRow("sequence-named-avifs") << "anim.avifs" << "avifs" << int(IQDocumentInfo::Animation);
    QTest::newRow("still-named-avif") << "still.avif" << "avif" << int(IQDocumentInfo::Still);
    // The same bytes as still.avif, yet an animation is expected: under this suffix the name
    // settles the kind.
    QTest::newRow("still-named-avifs") << "still.avifs" << "avifs" << int(IQDocumentInfo::Animation);
    QTest::newRow("still-listing-avis") << "still-compatible-avis.avif" << "avif" << int(IQDocumentInfo::Still);
}

void TestAvifModel::kind()
{
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(int, kind);

    const IQImageFile file(path(name));
    QCOMPARE(file.format(), format);
    QCOMPARE(file.type(), kind);
}

// The editing page's road: the read thread answers an animated .avif with a movie that steps
// through every frame with its own delay.
void TestAvifModel::readThreadPlaysEveryFrame()
{
    IQImageFile file(path(QStringLiteral("anim.avif")));
    IQConvertSettings settings;
    auto *thread = new IQImageReadThread(&file, &settings, 0, false);
    std::unique_ptr<QMovieProxy> movie;
    int statics = 0;
    // Connected before start() so that no result is missed. With the test object as context, a
    // signal sent from the worker is queued to this thread, and the movie, once received, belongs
    // to the unique_ptr.
    connect(thread, &IQImageReadThread::readAnimationFinished, this,
            [&movie](IQImageFile *, QMovieProxy *m) { movie.reset(m); });
    connect(thread, &IQImageReadThread::readStaticFinished, this, [&statics] { ++statics; });
    QEventLoop loop;
    connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    // Ends the loop after a minute if finished never comes; the checks below then run on whatever
    // has arrived.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    // The finished signal comes just before the thread really ends, so it is joined first; then
    // results still queued are delivered, and only then is the object deleted.
    thread->wait();
    QCoreApplication::processEvents();
    delete thread;

    QCOMPARE(statics, 0);
    QVERIFY(movie);
    QVERIFY(dynamic_cast<QStdMovie *>(movie.get()));
    QVERIFY(movie->isValid());
    QCOMPARE(movie->frameCount(), 3);
    // Frame 0 is reached by a jump and the others by stepping, which is why the loop steps only
    // from i = 1.
    QVERIFY(movie->jumpToFrame(0));
    for (int i = 0; i < 3; ++i) {
        if (i)
            QVERIFY(movie->jumpToNextFrame());
        QCOMPARE(movie->currentFrameNumber(), i);
        // The centre of the 48 x 32 frame. Encoding is lossy, so each channel may differ by up to
        // 11.
        const QColor c = movie->currentImage().pixelColor(24, 16);
        QVERIFY2(qAbs(c.red() - kFrameColours[i].red()) < 12 && qAbs(c.green() - kFrameColours[i].green()) < 12
                     && qAbs(c.blue() - kFrameColours[i].blue()) < 12,
                 qPrintable(QStringLiteral("frame %1: %2").arg(i).arg(c.name())));
        // The file's own delay, however long the frame took to decode.
        QCOMPARE(movie->nextFrameDelay(), kDelays[i]);
    }

    // Reads the same file through Qt alone: after each read() the reader gives the delay of the
    // frame just read, which must match what the movie reported.
    QImageReader reader(file.absoluteFilePath());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), kDelays[i]);
    }
}

QTEST_MAIN(TestAvifModel)
#include "tst_avifmodel.moc"
