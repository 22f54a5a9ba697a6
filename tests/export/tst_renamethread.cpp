/*
 * Runs the rename thread over small files in temporary folders and compares what it reports with
 * what is left on disk. A test writes its files, fills the settings and hands both to a helper
 * that starts the thread, blocks until it ends and returns a record of its signals. The test then
 * checks that record, and mostly the folder listing or file contents too. The last test does
 * without the helper, because it needs a running event loop to see the results arrive from another
 * thread.
 */
#include <QDir>
#include <QFile>
#include <QMetaType>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "core/model/IQConvertSettings.h"
#include "core/convert/IQRenameThread.h"
#include "tests/common/FailOnWarnings.h"

namespace {
// Missing parent folders are made first, so a data row can name "in/deep/a.jpg" directly. A folder
// that can't be made shows up as a failed open, hence as false.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing or unreadable file gives the same empty array as an empty one. Callers must therefore
// compare with content that isn't empty, as names() does.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below the folder, relative to it, sorted.
QStringList tree(const QString &folder)
{
    QStringList names;
    QDir root(folder);
    // The Hidden flag matters for the rows whose result starts with a dot: without it ".a-s_1.jpg"
    // would be absent from the listing.
    const QFileInfoList entries =
        root.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // An empty folder adds no line, so an unused "out" folder never has to appear in an
            // expected list.
            for (const QString &inner : tree(entry.filePath()))
                names << entry.fileName() + '/' + inner;
        } else {
            names << entry.fileName();
        }
    }
    // Entries were sorted folder by folder, which is not the order of the whole relative paths.
    // Sorting again gives the same order as sort() on the expected list.
    names.sort();
    return names;
}

IQConvertSettings renameSettings(const QString &newName, const QString &prefix, const QString &suffix, int start)
{
    IQConvertSettings s;
    s.renameNewName = newName;
    s.renamePrefix = prefix;
    s.renameSuffix = suffix;
    s.renameStart = start;
    return s;
}

// What one run emitted. The start signal is kept as a list and the finish signal as a count, so a
// signal sent twice fails a comparison instead of going unnoticed.
struct RenameRun {
    QList<int> started;
    QList<int> indexes;
    QStringList files;
    int finished = 0;
    QList<RenameResult> results;
};

// Runs one rename to its end in the calling thread's time. The default stopAt of -1 matches no
// index, so the run is stopped early only when a test asks for it.
RenameRun runRename(const QStringList &files, IQConvertSettings *settings, const QString &folder, int mode,
                    int stopAt = -1)
{
    IQRenameThread thread(files, settings, folder, mode);
    RenameRun run;
    // Direct connections run the handlers in the thread that emits. Queued ones would need an
    // event loop here, but this thread is blocked in wait(), so the record would stay empty. The
    // record is read only after wait() has returned.
    QObject::connect(&thread, &IQRenameThread::renamesStarted, &thread, [&](int n) { run.started << n; },
                     Qt::DirectConnection);
    QObject::connect(&thread, &IQRenameThread::renaming, &thread,
                     [&](int i, const QString &file) {
                         // The index is noted before the stop request, so the file at which the
                         // run is stopped is still in the list.
                         run.indexes << i;
                         run.files << file;
                         if (i == stopAt)
                             thread.stop();
                     },
                     Qt::DirectConnection);
    QObject::connect(&thread, &IQRenameThread::renameFinished, &thread,
                     [&](const QList<RenameResult> &list) {
                         ++run.finished;
                         run.results = list;
                     },
                     Qt::DirectConnection);
    thread.start();
    // Returning with the thread still running would destroy it together with the record its
    // handlers write to, so a run longer than 60 seconds ends the whole test program.
    if (!thread.wait(60000))
        qFatal("rename did not end");
    return run;
}
} // namespace

class TstRenameThread : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void names_data();
    void names();
    void failuresKeepNumbering_data();
    void failuresKeepNumbering();
    void stopAfterFirst();
    void unsafeEntries_data();
    void unsafeEntries();
    void emptyList();
    void resultsQueuedToGuiThread();
};

// A target is prefix, base, suffix, "_" and number, then the source's extension. The base is the
// new name, or the source's own base if that is empty; the number is start plus the position in
// the list. With "Trip", "a_", "_b" and start 7, a.jpg becomes a_Trip_b_7.jpg.
void TstRenameThread::names_data()
{
    QTest::addColumn<QStringList>("existing"); // files in the folder before, relative; "out/" is the copy folder
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("after");

    // Each file stays in its own folder, but the numbering runs on across folders: 1 in "one", 2
    // in "two".
    QTest::newRow("prefix-in-own-folders")
        << QStringList{"one/a.jpg", "two/b.png"} << QStringList{"one/a.jpg", "two/b.png"} << "" << "x-" << "" << 1
        << int(RenameInPlace) << QStringList{"one/x-a_1.jpg", "two/x-b_2.png"}
        << QStringList{"one/x-a_1.jpg", "two/x-b_2.png"};
    QTest::newRow("new-name-keeps-suffixes")
        << QStringList{"a.jpg", "b.png", "c.gif"} << QStringList{"a.jpg", "b.png", "c.gif"} << "trip" << "" << ""
        << 10 << int(RenameInPlace) << QStringList{"trip_10.jpg", "trip_11.png", "trip_12.gif"}
        << QStringList{"trip_10.jpg", "trip_11.png", "trip_12.gif"};
    QTest::newRow("prefix-suffix-and-new-name")
        << QStringList{"a.jpg"} << QStringList{"a.jpg"} << "Trip" << "a_" << "_b" << 7 << int(RenameInPlace)
        << QStringList{"a_Trip_b_7.jpg"} << QStringList{"a_Trip_b_7.jpg"};
    // A taken name gets a further number after the first: trip_1.jpg exists, so a.jpg becomes
    // trip_1_1.jpg and the existing file stays.
    QTest::newRow("rename-beside-taken-name")
        << QStringList{"a.jpg", "trip_1.jpg"} << QStringList{"a.jpg"} << "trip" << "" << "" << 1 << int(RenameInPlace)
        << QStringList{"trip_1_1.jpg"} << QStringList{"trip_1.jpg", "trip_1_1.jpg"};
    QTest::newRow("copy-beside-taken-name")
        << QStringList{"a.jpg", "out/trip_10.jpg"} << QStringList{"a.jpg"} << "trip" << "" << "" << 10
        << int(CopyToFolder) << QStringList{"out/trip_10_1.jpg"}
        << QStringList{"a.jpg", "out/trip_10.jpg", "out/trip_10_1.jpg"};
    QTest::newRow("copy-keeps-sources")
        << QStringList{"a.jpg", "b.png"} << QStringList{"a.jpg", "b.png"} << "" << "" << "-s" << 1 << int(CopyToFolder)
        << QStringList{"out/a-s_1.jpg", "out/b-s_2.png"}
        << QStringList{"a.jpg", "b.png", "out/a-s_1.jpg", "out/b-s_2.png"};
    // Names that differ only in case are different files here: the rename must happen.
    QTest::newRow("case-only-rename")
        << QStringList{"A_1.JPG"} << QStringList{"A_1.JPG"} << "a" << "" << "" << 1 << int(RenameInPlace)
        << QStringList{"a_1.JPG"} << QStringList{"a_1.JPG"};
    // The source already lies in the output folder. Its copy differs only in the case of one
    // letter, so both must exist afterwards, which takes a file system that tells case apart.
    QTest::newRow("case-only-copy")
        << QStringList{"out/Beach_5.jpg"} << QStringList{"out/Beach_5.jpg"} << "beach" << "" << "" << 5
        << int(CopyToFolder) << QStringList{"out/beach_5.jpg"} << QStringList{"out/Beach_5.jpg", "out/beach_5.jpg"};
    // The file's present name counts as taken even by itself, so a_1.jpg moves to a_1_1.jpg rather
    // than staying put.
    QTest::newRow("same-name-gets-number")
        << QStringList{"a_1.jpg"} << QStringList{"a_1.jpg"} << "a" << "" << "" << 1 << int(RenameInPlace)
        << QStringList{"a_1_1.jpg"} << QStringList{"a_1_1.jpg"};
    QTest::newRow("only-last-dot-splits")
        << QStringList{"my.photo.jpeg"} << QStringList{"my.photo.jpeg"} << "" << "" << "" << 3 << int(RenameInPlace)
        << QStringList{"my.photo_3.jpeg"} << QStringList{"my.photo_3.jpeg"};
    // A "/" from the fields is written as "_": every name stays a single name in its folder.
    QTest::newRow("new-name-climbs")
        << QStringList{"in/a.jpg"} << QStringList{"in/a.jpg"} << "../esc" << "" << "" << 1 << int(RenameInPlace)
        << QStringList{"in/_._esc_1.jpg"} << QStringList{"in/_._esc_1.jpg"};
    // The folder "sub" exists here, so a slash kept in the name would really move the file into
    // it.
    QTest::newRow("new-name-into-sub-folder")
        << QStringList{"a.jpg", "sub/keep.txt"} << QStringList{"a.jpg"} << "sub/x" << "" << "" << 1
        << int(RenameInPlace) << QStringList{"sub_x_1.jpg"} << QStringList{"sub/keep.txt", "sub_x_1.jpg"};
    // Both slashes become "_", and so does the dot that starts the name; the other dots stay.
    // "../../" thus turns into "_._.._", followed by "a_1.jpg".
    QTest::newRow("prefix-climbs-two")
        << QStringList{"in/deep/a.jpg"} << QStringList{"in/deep/a.jpg"} << "" << "../../" << "" << 1
        << int(RenameInPlace) << QStringList{"in/deep/_._.._a_1.jpg"} << QStringList{"in/deep/_._.._a_1.jpg"};
    QTest::newRow("copy-prefix-and-suffix-climb")
        << QStringList{"a.jpg"} << QStringList{"a.jpg"} << "" << "../" << "/.." << 1 << int(CopyToFolder)
        << QStringList{"out/_._a_.._1.jpg"} << QStringList{"a.jpg", "out/_._a_.._1.jpg"};
    // A leading dot from the fields would hide the result; a hidden file keeps its own name.
    QTest::newRow("new-name-dot")
        << QStringList{"a.jpg"} << QStringList{"a.jpg"} << "." << "" << "" << 1 << int(RenameInPlace)
        << QStringList{"__1.jpg"} << QStringList{"__1.jpg"};
    QTest::newRow("copy-new-name-dot-dot")
        << QStringList{"a.jpg"} << QStringList{"a.jpg"} << ".." << "" << "" << 1 << int(CopyToFolder)
        << QStringList{"out/_._1.jpg"} << QStringList{"a.jpg", "out/_._1.jpg"};
    QTest::newRow("prefix-dot")
        << QStringList{"a.jpg"} << QStringList{"a.jpg"} << "" << "." << "" << 1 << int(RenameInPlace)
        << QStringList{"_a_1.jpg"} << QStringList{"_a_1.jpg"};
    QTest::newRow("hidden-source-keeps-its-name")
        << QStringList{".a.jpg"} << QStringList{".a.jpg"} << "" << "" << "-s" << 1 << int(RenameInPlace)
        << QStringList{".a-s_1.jpg"} << QStringList{".a-s_1.jpg"};
    // The new name replaces the hidden base ".a", so the leading dot now comes from a field and is
    // replaced: "." gives "_", then "_1.jpg".
    QTest::newRow("hidden-source-new-name-dot")
        << QStringList{".a.jpg"} << QStringList{".a.jpg"} << "." << "" << "" << 1 << int(RenameInPlace)
        << QStringList{"__1.jpg"} << QStringList{"__1.jpg"};
}

void TstRenameThread::names()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, sources);
    QFETCH(QString, newName);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(int, start);
    QFETCH(int, mode);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, after);

    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath("out"));
    // Each file contains its own relative name, so a result that holds another file's content is
    // noticed below.
    for (const QString &name : existing)
        QVERIFY(writeFile(root.filePath(name), name.toUtf8()));
    QStringList files;
    for (const QString &name : sources)
        files << root.filePath(name);
    IQConvertSettings s = renameSettings(newName, prefix, suffix, start);
    s.renameEnabled = false; // the rename command applies the fields whatever the module switch says

    const RenameRun r = runRename(files, &s, root.filePath("out"), mode);
    QCOMPARE(r.started, QList<int>{int(files.size())});
    QCOMPARE(r.files, files);
    QCOMPARE(r.finished, 1);
    QCOMPARE(r.results.size(), files.size());
    for (int i = 0; i < files.size(); ++i) {
        const RenameResult &result = r.results.at(i);
        QCOMPARE(r.indexes.at(i), i);
        QCOMPARE(result.source, files.at(i));
        QCOMPARE(result.target, root.filePath(targets.at(i)));
        QCOMPARE(result.mode, mode);
        QVERIFY(result.success);
        // The content travels unchanged.
        QCOMPARE(fileBytes(result.target), sources.at(i).toUtf8());
    }
    // The whole tree is compared, which also catches a source left behind by a rename, one removed
    // by a copy, or a stray extra file.
    QStringList expected = after;
    expected.sort();
    QCOMPARE(tree(dir.path()), expected);
}

// The file b.jpg is listed as a source but never written, so the middle one of three fails. The
// folder "gone" is never made either, and there all three copies must fail.
void TstRenameThread::failuresKeepNumbering_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("outputFolder"); // relative; "<empty>" for an empty string
    QTest::addColumn<QList<bool>>("success");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("rename-missing-file") << int(RenameInPlace) << "" << QList<bool>{true, false, true}
                                         << QStringList{"n_1.jpg", "n_3.jpg"};
    QTest::newRow("copy-missing-file") << int(CopyToFolder) << "out" << QList<bool>{true, false, true}
                                       << QStringList{"a.jpg", "c.jpg", "out/n_1.jpg", "out/n_3.jpg"};
    QTest::newRow("copy-missing-folder") << int(CopyToFolder) << "gone" << QList<bool>{false, false, false}
                                         << QStringList{"a.jpg", "c.jpg"};
    QTest::newRow("copy-empty-folder") << int(CopyToFolder) << "<empty>" << QList<bool>{false, false, false}
                                       << QStringList{"a.jpg", "c.jpg"};
}

void TstRenameThread::failuresKeepNumbering()
{
    QFETCH(int, mode);
    QFETCH(QString, outputFolder);
    QFETCH(QList<bool>, success);
    QFETCH(QStringList, after);
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(writeFile(root.filePath("a.jpg"), "a"));
    QVERIFY(writeFile(root.filePath("c.jpg"), "c"));
    if (outputFolder == "out")
        QVERIFY(root.mkdir("out"));
    // The marker is needed because filePath() of an empty string would give the temporary folder,
    // not an empty path.
    const QString folder = outputFolder == "<empty>" ? QString() : root.filePath(outputFolder);
    const QStringList files{root.filePath("a.jpg"), root.filePath("b.jpg"), root.filePath("c.jpg")};
    IQConvertSettings s = renameSettings("n", "", "", 1);
    const RenameRun r = runRename(files, &s, folder, mode);
    // A failed file still has its entry, with the target filled in: in the missing folder all
    // three fail, yet the third target must end in n_3.jpg.
    QCOMPARE(r.results.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(r.results.at(i).success, success.at(i));
    // The third file is number 3 although the second failed.
    QVERIFY(r.results.at(2).target.endsWith("n_3.jpg"));
    QStringList expected = after;
    expected.sort();
    QCOMPARE(tree(dir.path()), expected);
    // An empty folder joined with "/n_1.jpg" would name a file in the file system's root.
    QVERIFY(!QFile::exists("/n_1.jpg"));
}

void TstRenameThread::unsafeEntries_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("entry"); // what stands under the first file's new name
    // Two modes times three entries give six rows; the two pipe rows follow on their own.
    for (int mode : {RenameInPlace, CopyToFolder})
        for (const char *entry : {"link", "dangling", "dir"})
            QTest::addRow("%s-beside-%s", mode == RenameInPlace ? "rename" : "copy", entry) << mode << QString(entry);
    QTest::newRow("copy-pipe-source") << int(CopyToFolder) << "pipe";
    QTest::newRow("rename-pipe-source") << int(RenameInPlace) << "pipe";
}

void TstRenameThread::unsafeEntries()
{
    // A link (dangling or not) or a folder under the new name takes it: the file gets the next
    // number and nothing is written through the link. A pipe among the sources fails at once.
    QFETCH(int, mode);
    QFETCH(QString, entry);
    QTemporaryDir dir, outside;
    QDir root(dir.path());
    QVERIFY(root.mkdir("out"));
    const QString pointee = QDir(outside.path()).filePath("notes.txt");
    QVERIFY(writeFile(pointee, "outside"));
    QString first = root.filePath("a.jpg");
    QVERIFY(writeFile(first, "a"));
    QVERIFY(writeFile(root.filePath("b.jpg"), "b"));
    const QString taken = (mode == RenameInPlace ? dir.path() : root.filePath("out")) + "/n_1.jpg";
    // The dangling case is separate because an existence check that follows links reports such a
    // link as missing, although its name is taken.
    if (entry == "link")
        QVERIFY(QFile::link(pointee, taken));
    else if (entry == "dangling")
        QVERIFY(QFile::link(QDir(outside.path()).filePath("missing"), taken));
    else if (entry == "dir")
        QVERIFY(QDir().mkdir(taken));
    else {
        // The pipe replaces a.jpg as the first source. It has no writer, so an ordinary blocking
        // open for reading would hang until the time limit in runRename().
        QVERIFY(QFile::remove(first));
        first = root.filePath("a.fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(first).constData(), 0600), 0);
    }
    IQConvertSettings s = renameSettings("n", "", "", 1);
    const RenameRun r = runRename({first, root.filePath("b.jpg")}, &s, root.filePath("out"), mode);
    QCOMPARE(r.results.size(), 2);
    QCOMPARE(r.results.at(0).success, entry != "pipe");
    QVERIFY(r.results.at(1).success);
    // A pipe row has nothing under the new name, so these checks don't apply. In the others the
    // entry must still be what it was, a link or a folder.
    if (entry != "pipe") {
        QVERIFY(r.results.at(0).target.endsWith("/n_1_1.jpg"));
        QCOMPARE(QFileInfo(taken).isSymLink(), entry != "dir");
    }
    // Writing through the dangling link would create "missing" in this folder, so notes.txt must
    // be its only entry.
    QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"notes.txt"});
    QFile note(pointee);
    QVERIFY(note.open(QIODevice::ReadOnly));
    QCOMPARE(note.readAll(), QByteArray("outside"));
}

void TstRenameThread::stopAfterFirst()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QStringList files;
    for (int i = 0; i < 5; ++i) {
        files << root.filePath(QStringLiteral("f%1.png").arg(i));
        QVERIFY(writeFile(files.last(), "x"));
    }
    IQConvertSettings s = renameSettings("", "p-", "", 1);
    // The last two arguments are the mode and the index to stop at. The stop comes while file 0 is
    // being announced, yet that file is still renamed; the other four keep their names and have no
    // result.
    const RenameRun r = runRename(files, &s, QString(), 0, 0);
    QCOMPARE(r.indexes, QList<int>{0});
    QCOMPARE(r.finished, 1);
    QCOMPARE(r.results.size(), 1);
    QVERIFY(r.results.first().success);
    QCOMPARE(tree(dir.path()), (QStringList{"f1.png", "f2.png", "f3.png", "f4.png", "p-f0_1.png"}));
}

// With nothing to do, the start signal still comes, with 0, and the finish signal comes once with
// an empty list.
void TstRenameThread::emptyList()
{
    IQConvertSettings s;
    const RenameRun r = runRename({}, &s, QString(), 0);
    QCOMPARE(r.started, QList<int>{0});
    QVERIFY(r.indexes.isEmpty());
    QCOMPARE(r.finished, 1);
    QVERIFY(r.results.isEmpty());
}

void TstRenameThread::resultsQueuedToGuiThread()
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath("a.jpg");
    QVERIFY(writeFile(file, "a"));
    IQConvertSettings s = renameSettings("b", "", "", 1);
    IQRenameThread thread({file}, &s, QString(), 0);
    QVERIFY(QMetaType::fromName("QList<RenameResult>").isValid());
    // The page connects by signature, so the list must travel as the registered type name.
    QSignalSpy finished(&thread, SIGNAL(renameFinished(QList<RenameResult>)));
    QList<RenameResult> received;
    bool onGuiThread = false;
    // With this object as context and no connection type given, a signal from the worker is queued
    // to the test's thread.
    connect(&thread, &IQRenameThread::renameFinished, this, [&](const QList<RenameResult> &list) {
        received = list;
        // thread.thread() is the thread the object lives in, the one that created it, not the one
        // it runs.
        onGuiThread = QThread::currentThread() == thread.thread();
    });
    thread.start();
    // This wait processes events, which the queued delivery needs; a plain wait() first would
    // leave the list undelivered.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 30000);
    // The list can arrive before the thread has quite ended, and a QThread must not be destroyed
    // while running.
    QVERIFY(thread.wait(10000));
    QVERIFY(onGuiThread);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(received.first().target, QDir(dir.path()).filePath("b_1.jpg"));
    QVERIFY(received.first().success);
}

QTEST_GUILESS_MAIN(TstRenameThread)
#include "tst_renamethread.moc"
