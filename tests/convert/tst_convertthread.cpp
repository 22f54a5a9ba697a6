#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>
#include <zlib.h>

#include <exiv2/exiv2.hpp>

#include "core/codecs/gif/gifski.h"
#include "core/convert/IQConvertEngine.h"
#include "core/convert/IQConvertThread.h"
#include "tests/common/DngWriter.h"
#include "tests/convert/FrameStepPlugin.h"

Q_IMPORT_PLUGIN(FrameStepPlugin)
#include "tests/common/PlainSettings.h"

namespace {
QColor frameColor(int i)
{
    static const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta, Qt::white};
    return colors[i % 7];
}

QImage picture(int w, int h, QColor color = Qt::red)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(color);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::white); // marks the top-left, so turns can be seen
    return img;
}

bool writeImage(const QImage &img, const QString &path, const QByteArray &format = QByteArray())
{
    QImageWriter writer(path, format);
    return writer.write(img);
}

// An animated GIF of `frames` solid frames, through our own encoder.
bool writeGif(const QString &path, int frames, int w = 32, int h = 24)
{
    GifskiSettings s{};
    s.width = uint32_t(w);
    s.height = uint32_t(h);
    s.quality = 90;
    s.repeat = 0;
    gifski *g = gifski_new(&s);
    if (!g || gifski_set_file_output(g, QFile::encodeName(path).constData()) != GIFSKI_OK)
        return false;
    for (int i = 0; i < frames; ++i) {
        QImage img(w, h, QImage::Format_RGBA8888);
        img.fill(frameColor(i));
        if (gifski_add_frame_rgba_stride(g, uint32_t(i), uint32_t(w), uint32_t(h), uint32_t(img.bytesPerLine()),
                                         img.constBits(), i * 0.1) != GIFSKI_OK)
            return false;
    }
    return gifski_finish(g) == GIFSKI_OK;
}

// A PNG whose header claims a picture far beyond any sane size, with no pixel data.
QByteArray hugePngHeader()
{
    QByteArray ihdr("IHDR", 4);
    auto be32 = [](QByteArray &b, quint32 v) {
        b.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    };
    be32(ihdr, 200000);
    be32(ihdr, 200000);
    ihdr.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    be32(png, 13);
    png += ihdr;
    be32(png, quint32(crc32(0, reinterpret_cast<const Bytef *>(ihdr.constData()), uInt(ihdr.size()))));
    return png;
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}

QStringList listing(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return names;
}

using tqtest::plainSettings;

IQOutputOptions optionsFor(int format, const QString &folder, bool overwrite = false)
{
    IQOutputOptions o;
    o.format = format;
    o.jpegQuality = 90;
    o.gifQuality = 90;
    o.avifQuality = 60;
    o.frameDelay = 120;
    o.tiffCompression = 0;
    o.outputFolder = folder;
    o.overwrite = overwrite;
    return o;
}

struct BatchResult {
    QList<int> indexes;
    QStringList convertingFiles;
    int finishedCount = 0;
    QStringList finishedFiles;
};

BatchResult runBatch(const QStringList &files, const IQConvertSettings &settings, const IQOutputOptions &options,
                     int stopAtIndex = -1)
{
    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(settings);
    thread.setOptions(options);
    thread.engine = new IQConvertEngine(thread.settings);
    BatchResult result;
    QObject::connect(&thread, &IQConvertThread::converting, &thread,
                     [&](int index, const QString &file) {
                         result.indexes << index;
                         result.convertingFiles << file;
                         if (index == stopAtIndex)
                             thread.stop();
                     },
                     Qt::DirectConnection);
    QObject::connect(&thread, &IQConvertThread::convertFinished, &thread,
                     [&](const QStringList &list) {
                         ++result.finishedCount;
                         result.finishedFiles = list;
                     },
                     Qt::DirectConnection);
    thread.start();
    if (!thread.wait(120000))
        qFatal("batch did not end");
    return result;
}
} // namespace

class TstConvertThread : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void emptyList();
    void names_data();
    void names();
    void eachFormat_data();
    void eachFormat();
    void animationToAvif();
    void overwriteRules_data();
    void overwriteRules();
    void outputOverInput_data();
    void outputOverInput();
    void failedWriteKeepsOldFile();
    void stop();
    void stopInsideAnimation_data();
    void stopInsideAnimation();
    void unusableFolder_data();
    void unusableFolder();
    void orientationApplied();
    void framesTimedByOneDelay();

private:
    QString in(const QString &name) const { return m_in.filePath(name); }
    QTemporaryDir m_in;
};

void TstConvertThread::initTestCase()
{
    QVERIFY(m_in.isValid());
    QVERIFY(writeImage(picture(64, 48), in("photo.jpg")));
    QVERIFY(writeImage(picture(40, 30, Qt::green), in("pic.png")));
    QVERIFY(writeImage(picture(40, 30, Qt::blue), in("still.webp")));
    QVERIFY(writeImage(picture(40, 30, Qt::yellow), in("scan.tif")));
    QVERIFY(writeImage(picture(40, 30, Qt::cyan), in("still.avif")));
    QVERIFY(writeImage(picture(10, 10), in("tiny.png")));
    QVERIFY(writeGif(in("anim.gif"), 4));
    QFile dng(in("raw.dng"));
    QVERIFY(dng.open(QIODevice::WriteOnly));
    dng.write(tqtest::writeDng({picture(64, 48, Qt::magenta), {}, false, 1}));
    dng.close();
    QVERIFY(writeGif(in("long.gif"), 10));
    QFile broken(in("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("\x89PNG\r\n\x1a\nthis is not a picture");
    broken.close();
    QFile truncated(in("truncated.jpg"));
    QVERIFY(truncated.open(QIODevice::WriteOnly));
    QFile whole(in("photo.jpg"));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    truncated.write(whole.read(20));
    truncated.close();
    QFile huge(in("huge.png"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    huge.write(hugePngHeader());
    huge.close();
    QVERIFY(QDir(m_in.path()).mkdir("a") && QDir(m_in.path()).mkdir("b"));
    QVERIFY(writeImage(picture(20, 20), in("a/cat.png")));
    QVERIFY(writeImage(picture(30, 30), in("b/cat.jpg")));
    QVERIFY(writeGif(in("a/anim.gif"), 2));
    QVERIFY(writeGif(in("b/anim.gif"), 2));
}

void TstConvertThread::emptyList()
{
    QTemporaryDir out;
    const BatchResult r = runBatch({}, plainSettings(), optionsFor(0, out.path()));
    QVERIFY(r.indexes.isEmpty());
    QCOMPARE(r.finishedCount, 1);
    QVERIFY(r.finishedFiles.isEmpty());
    QVERIFY(listing(out.path()).isEmpty());
}

void TstConvertThread::names_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("new-name-counts-from-start")
        << QStringList{"photo.jpg", "pic.png", "scan.tif"} << 0 << true << "trip" << "" << "" << 5
        << QStringList{"trip_5.jpg", "trip_6.jpg", "trip_7.jpg"};
    QTest::newRow("unreadable-does-not-count")
        << QStringList{"photo.jpg", "broken.png", "pic.png", "truncated.jpg", "huge.png", "missing.png"} << 0
        << true << "trip" << "" << "" << 5 << QStringList{"trip_5.jpg", "trip_6.jpg"};
    QTest::newRow("prefix-suffix-keep-name")
        << QStringList{"photo.jpg"} << 1 << true << "" << "a_" << "_b" << 1 << QStringList{"a_photo_b.png"};
    QTest::newRow("rename-off-ignores-fields")
        << QStringList{"photo.jpg"} << 1 << false << "trip" << "a_" << "_b" << 9 << QStringList{"photo.png"};
    QTest::newRow("gif-frames-to-png") << QStringList{"anim.gif"} << 1 << false << "" << "" << "" << 1
                                       << QStringList{"anim_1.png", "anim_2.png", "anim_3.png", "anim_4.png"};
    QTest::newRow("gif-frames-new-name") << QStringList{"pic.png", "anim.gif"} << 2 << true << "x" << "" << "" << 3
                                         << QStringList{"x_3.bmp", "x_4_1.bmp", "x_4_2.bmp", "x_4_3.bmp",
                                                        "x_4_4.bmp"};
    QTest::newRow("webp-writes-nothing") << QStringList{"photo.jpg", "anim.gif"} << 5 << true << "" << "" << ""
                                         << 1 << QStringList{};
    QTest::newRow("pdf-writes-nothing") << QStringList{"photo.jpg"} << 8 << false << "" << "" << "" << 1
                                        << QStringList{};
    QTest::newRow("avifs-format-writes-nothing") << QStringList{"photo.jpg"} << 7 << false << "" << "" << "" << 1
                                                 << QStringList{};
    QTest::newRow("no-folder-escape") << QStringList{"photo.jpg"} << 0 << true << "../up" << "" << "" << 1
                                      << QStringList{".._up_1.jpg"};
}

void TstConvertThread::names()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, format);
    QFETCH(bool, rename);
    QFETCH(QString, newName);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(int, start);
    QFETCH(QStringList, expected);
    QTemporaryDir out;
    IQConvertSettings s = plainSettings();
    s.renameEnabled = rename;
    s.renameNewName = newName;
    s.renamePrefix = prefix;
    s.renameSuffix = suffix;
    s.renameStart = start;
    QStringList files;
    for (const QString &name : inputs)
        files << in(name);
    const BatchResult r = runBatch(files, s, optionsFor(format, out.path()));
    QCOMPARE(r.finishedCount, 1);
    QCOMPARE(r.finishedFiles, files);
    QCOMPARE(r.convertingFiles, files);
    QCOMPARE(r.indexes.size(), files.size());
    QCOMPARE(r.indexes.last(), files.size() - 1);
    QCOMPARE(listing(out.path()), expected);
    for (const QString &name : expected)
        QVERIFY2(!QImage(QDir(out.path()).filePath(name)).isNull(), qPrintable(name));
}

void TstConvertThread::eachFormat_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QByteArray>("readFormat");
    QTest::newRow("jpg") << 0 << "jpg" << QByteArray("jpeg");
    QTest::newRow("png") << 1 << "png" << QByteArray("png");
    QTest::newRow("bmp") << 2 << "bmp" << QByteArray("bmp");
    QTest::newRow("tif") << 3 << "tif" << QByteArray("tiff");
    QTest::newRow("gif") << 4 << "gif" << QByteArray("gif");
    QTest::newRow("avif") << 6 << "avif" << QByteArray("avif");
}

void TstConvertThread::eachFormat()
{
    QFETCH(int, format);
    QFETCH(QString, ext);
    QFETCH(QByteArray, readFormat);
    QTemporaryDir out;
    IQConvertSettings s = plainSettings();
    s.resizeEnabled = true;
    s.resizeMode = ResizeMode::ByWidth;
    s.resizeWidth = 32; // a GIF canvas needs 16 pixels a side
    QStringList files;
    QStringList bases{"photo", "pic", "still", "scan", "still", "anim"};
    for (const QString &name : {"photo.jpg", "pic.png", "still.webp", "scan.tif", "still.avif", "anim.gif"})
        files << in(name);
    files << in("raw.dng");
    bases << "raw";
    runBatch(files, s, optionsFor(format, out.path()));

    QStringList expected;
    QSet<QString> seen;
    for (const QString &base : bases) {
        if (base == "anim" && format != 4 && format != 6) {
            for (int k = 1; k <= 4; ++k)
                expected << QStringLiteral("anim_%1.%2").arg(k).arg(ext);
            continue;
        }
        const QString e = (base == "anim" && format == 6) ? QStringLiteral("avifs") : ext;
        QString name = QStringLiteral("%1.%2").arg(base, e);
        if (seen.contains(name))
            name = QStringLiteral("%1_1.%2").arg(base, e);
        seen.insert(name);
        expected << name;
    }
    expected.sort();
    QCOMPARE(listing(out.path()), expected);
    for (const QString &name : expected) {
        QImageReader reader(QDir(out.path()).filePath(name));
        QCOMPARE(reader.format(), name.endsWith("avifs") ? QByteArray("avifs") : readFormat);
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(name));
        QCOMPARE(img.width(), 32);
    }
}

void TstConvertThread::animationToAvif()
{
    QTemporaryDir out;
    runBatch({in("anim.gif"), in("pic.png")}, plainSettings(), optionsFor(6, out.path()));
    QCOMPARE(listing(out.path()), (QStringList{"anim.avifs", "pic.avif"}));
    QImageReader reader(QDir(out.path()).filePath("anim.avifs"));
    QCOMPARE(reader.imageCount(), 4);
    for (int k = 0; k < 4; ++k) {
        const QImage frame = reader.read();
        QVERIFY(!frame.isNull());
        const QColor c = frame.pixelColor(16, 12);
        const QColor want = frameColor(k);
        QVERIFY2(qAbs(c.red() - want.red()) < 40 && qAbs(c.green() - want.green()) < 40
                     && qAbs(c.blue() - want.blue()) < 40,
                 qPrintable(QStringLiteral("frame %1").arg(k)));
        QCOMPARE(reader.nextImageDelay(), 120);
    }
}

void TstConvertThread::overwriteRules_data()
{
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("replaced"); // existing files whose bytes must change

    QTest::newRow("off-numbers") << QStringList{"pic.png"} << 0 << false << QStringList{"pic.jpg", "pic_1.jpg"}
                                 << QStringList{"pic.jpg", "pic_1.jpg", "pic_2.jpg"} << QStringList{};
    QTest::newRow("on-replaces") << QStringList{"pic.png"} << 0 << true << QStringList{"pic.jpg"}
                                 << QStringList{"pic.jpg"} << QStringList{"pic.jpg"};
    QTest::newRow("frames-off-numbers") << QStringList{"anim.gif"} << 1 << false << QStringList{"anim_2.png"}
                                        << QStringList{"anim_1.png", "anim_2.png", "anim_2_1.png", "anim_3.png",
                                                       "anim_4.png"}
                                        << QStringList{};
    QTest::newRow("same-name-in-one-batch") << QStringList{"a/cat.png", "b/cat.jpg"} << 0 << true << QStringList{}
                                            << QStringList{"cat.jpg", "cat_1.jpg"} << QStringList{};
    QTest::newRow("same-name-replaces-old-once")
        << QStringList{"a/cat.png", "b/cat.jpg"} << 1 << true << QStringList{"cat.png", "cat_1.png"}
        << QStringList{"cat.png", "cat_1.png"} << QStringList{"cat.png", "cat_1.png"};
    QTest::newRow("same-frames-in-one-batch")
        << QStringList{"a/anim.gif", "b/anim.gif"} << 1 << true << QStringList{}
        << QStringList{"anim_1.png", "anim_1_1.png", "anim_2.png", "anim_2_1.png"} << QStringList{};
}

void TstConvertThread::overwriteRules()
{
    QFETCH(QStringList, inputs);
    QFETCH(int, format);
    QFETCH(bool, overwrite);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, replaced);
    QTemporaryDir out;
    QHash<QString, QByteArray> before;
    for (const QString &name : existing) {
        QVERIFY(writeImage(picture(8, 8, Qt::black), QDir(out.path()).filePath(name),
                           name.endsWith("jpg") ? "jpeg" : "png"));
        before.insert(name, fileHash(QDir(out.path()).filePath(name)));
    }
    QStringList files;
    for (const QString &name : inputs)
        files << in(name);
    runBatch(files, plainSettings(), optionsFor(format, out.path(), overwrite));
    QCOMPARE(listing(out.path()), expected);
    for (const QString &name : existing) {
        const bool changed = fileHash(QDir(out.path()).filePath(name)) != before.value(name);
        QVERIFY2(changed == replaced.contains(name), qPrintable(name));
    }
}

void TstConvertThread::outputOverInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("frames");
    QTest::newRow("png-over-png") << "pic.png" << 1 << 1;
    QTest::newRow("gif-over-gif") << "anim.gif" << 4 << 4;
    QTest::newRow("avif-over-avif") << "still.avif" << 6 << 1;
}

void TstConvertThread::outputOverInput()
{
    // Output into the input's own folder with overwrite on: the source is replaced only once the
    // new file is complete, and every frame is still read from the intact source.
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, frames);
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(name);
    QVERIFY(QFile::copy(in(name), path));
    IQConvertSettings s = plainSettings();
    s.borderEnabled = true;
    s.borderWidth = 2;
    s.borderColor = QColor(Qt::black);
    runBatch({path}, s, optionsFor(format, dir.path(), true));
    QCOMPARE(listing(dir.path()), QStringList{name});
    QImageReader reader(path);
    QCOMPARE(qMax(1, reader.imageCount()), frames);
    for (int k = 0; k < frames; ++k) {
        const QImage img = reader.read();
        QVERIFY2(!img.isNull(), qPrintable(QString::number(k)));
        QVERIFY(qGray(img.pixel(0, 0)) < 40); // the border shows it is the converted picture
        if (frames > 1) {
            const QColor c = img.pixelColor(img.width() / 2, img.height() / 2);
            QVERIFY(qAbs(c.red() - frameColor(k).red()) < 40 && qAbs(c.green() - frameColor(k).green()) < 40);
        }
    }
}

void TstConvertThread::failedWriteKeepsOldFile()
{
    // A GIF canvas below 16 pixels cannot be encoded: the existing file stays as it was and no
    // temporary file is left beside it.
    QTemporaryDir out;
    const QString target = QDir(out.path()).filePath("tiny.gif");
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("previous contents");
    old.close();
    runBatch({in("tiny.png")}, plainSettings(), optionsFor(4, out.path(), true));
    QCOMPARE(listing(out.path()), QStringList{"tiny.gif"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous contents"));
}

void TstConvertThread::stop()
{
    QTemporaryDir out;
    const QStringList files{in("photo.jpg"), in("pic.png"), in("scan.tif")};
    // Stopped while the second file is announced: it is read but not written, and nothing follows.
    BatchResult r = runBatch(files, plainSettings(), optionsFor(1, out.path()), 1);
    QCOMPARE(r.indexes, (QList<int>{0, 1}));
    QCOMPARE(r.finishedCount, 1);
    QCOMPARE(r.finishedFiles, files);
    QCOMPARE(listing(out.path()), QStringList{"photo.png"});

    // Stopped before it starts: only the end is announced.
    IQConvertThread thread;
    thread.files = files;
    thread.setSettings(plainSettings());
    thread.setOptions(optionsFor(1, out.path()));
    QSignalSpy converting(&thread, &IQConvertThread::converting);
    QSignalSpy finished(&thread, &IQConvertThread::convertFinished);
    thread.stop();
    thread.start();
    QVERIFY(thread.wait(60000));
    QCOMPARE(converting.count(), 0);
    QCOMPARE(finished.count(), 1);
}

void TstConvertThread::stopInsideAnimation_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QStringList>("expected");
    // The animation in hand is still finished with the frames added before the stop.
    QTest::newRow("gif") << 4 << QStringList{"steps.gif"};
    QTest::newRow("avifs") << 6 << QStringList{"steps.avifs"};
    // One file per frame: the frame read when the stop came is the last one written.
    QTest::newRow("png-frames") << 1 << QStringList{"steps_1.png", "steps_2.png", "steps_3.png"};
}

void TstConvertThread::stopInsideAnimation()
{
    QFETCH(int, format);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString steps = QDir(dir.path()).filePath("steps.framestep");
    QFile f(steps);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("FRAMESTEP 10\n");
    f.close();
    QDir(dir.path()).mkdir("out");
    const QString out = QDir(dir.path()).filePath("out");

    IQConvertThread thread;
    thread.files = {steps, in("pic.png")};
    thread.setSettings(plainSettings());
    thread.setOptions(optionsFor(format, out));
    QSignalSpy converting(&thread, &IQConvertThread::converting);
    QSignalSpy finished(&thread, &IQConvertThread::convertFinished);
    FrameStepHandler::onFrameRead = [&thread](int frame) {
        if (frame == 2)
            thread.stop();
    };
    thread.start();
    const bool ended = thread.wait(60000);
    FrameStepHandler::onFrameRead = nullptr;
    QVERIFY(ended);
    QCOMPARE(converting.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(listing(out), expected);
    if (format != 1) {
        QImageReader reader(QDir(out).filePath(expected.first()));
        QCOMPARE(reader.imageCount(), 3);
    }
}

void TstConvertThread::unusableFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("under-a-file") << "file";
    QTest::newRow("read-only") << "readonly";
    QTest::newRow("empty-name") << "empty";
}

void TstConvertThread::unusableFolder()
{
    QFETCH(QString, kind);
    QTemporaryDir base;
    QString folder;
    if (kind == "missing") {
        folder = QDir(base.path()).filePath("nope/deeper");
    } else if (kind == "file") {
        QFile f(QDir(base.path()).filePath("plain"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        folder = f.fileName();
    } else if (kind == "readonly") {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
        folder = QDir(base.path()).filePath("ro");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = listing(base.path());
    const QStringList rootBefore = listing("/");
    const QStringList files{in("photo.jpg"), in("anim.gif"), in("pic.png")};
    for (int format : {0, 4, 6}) {
        const BatchResult r = runBatch(files, plainSettings(), optionsFor(format, folder, true));
        QCOMPARE(r.indexes.size(), 3);
        QCOMPARE(r.finishedCount, 1);
    }
    QCOMPARE(listing(base.path()), before);
    QCOMPARE(listing("/"), rootBefore);
    if (kind == "readonly") {
        QVERIFY(listing(folder).isEmpty());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QVERIFY(!QFileInfo::exists(QDir(base.path()).filePath("nope")));
}

void TstConvertThread::orientationApplied()
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("turned.jpg");
    QVERIFY(writeImage(picture(64, 48), path));
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        image->exifData()["Exif.Image.Orientation"] = uint16_t(6); // stored turned left: show turned right
        image->writeMetadata();
    } catch (const std::exception &e) {
        QFAIL(e.what());
    }
    QTemporaryDir out;
    runBatch({path}, plainSettings(), optionsFor(1, out.path()));
    const QImage img(QDir(out.path()).filePath("turned.png"));
    QCOMPARE(img.size(), QSize(48, 64));
    // The white top-left quarter moves to the top-right.
    QVERIFY(qGray(img.pixel(40, 10)) > 200);
    QVERIFY(qGray(img.pixel(5, 10)) < 200);
}

void TstConvertThread::framesTimedByOneDelay()
{
    QTemporaryDir out;
    runBatch({in("long.gif")}, plainSettings(), optionsFor(4, out.path()));
    QImageReader reader(QDir(out.path()).filePath("long.gif"));
    QCOMPARE(reader.imageCount(), 10);
    for (int k = 0; k < 10; ++k) {
        QVERIFY(!reader.read().isNull());
        QCOMPARE(reader.nextImageDelay(), 120);
    }
}

QTEST_MAIN(TstConvertThread)
#include "tst_convertthread.moc"
