// Output format suffixes, the batch options record and the output naming rules.
#include "core/model/IQConvertSettings.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputNaming.h"
#include "core/convert/IQOutputOptions.h"
#include "core/store/IQAppSettings.h"
#include "tests/common/FailOnWarnings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Tests create real entries in m_dir, because the naming functions look at the disk. init()
// empties that folder before every data row, so rows do not see each other's files.
class TestNaming : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // "name" a file, "dir:name" a folder, "link:name" a link to a file outside, "dangling:name"
    // a link to nothing, "fifo:name" a named pipe.
    void touch(const QString &entry)
    {
        // The kind is whatever stands before the last colon: "dir:photo.jpg" gives "dir" and
        // "photo.jpg". Without a colon the kind is empty and the last branch creates a regular
        // file.
        const QString kind = entry.section(':', 0, -2);
        const QString path = m_dir.filePath(entry.section(':', -1));
        if (kind == "dir") {
            QVERIFY(QDir().mkdir(path));
        } else if (kind == "link") {
            QVERIFY(QFile::link(m_outside.filePath("target.txt"), path));
        } else if (kind == "dangling") {
            // Nothing ever creates this target, so the name is taken in the folder although an
            // existence test that follows links says no.
            QVERIFY(QFile::link(m_outside.filePath("nothing"), path));
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            // Opening for writing creates the file; it stays empty, since the naming tests need
            // the entry and not its contents.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }

    void clearFolder()
    {
        const QDir dir(m_dir.path());
        // QDir leaves out pipes and broken links unless System is given, so without that flag they
        // would stay behind and take names in later rows.
        for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
            // isDir() follows links. A link to a folder must be removed as a link, or the
            // recursive removal would reach into the folder it points to.
            if (info.isDir() && !info.isSymLink())
                QDir(info.filePath()).removeRecursively();
            else
                QFile::remove(info.filePath());
        }
    }

    // Holds the link targets. It is separate from m_dir so that clearFolder() leaves it alone and
    // target.txt lasts for the whole run.
    QTemporaryDir m_outside;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QFile target(m_outside.filePath("target.txt"));
        // The second condition checks that all 7 bytes of "outside" were accepted.
        QVERIFY(target.open(QIODevice::WriteOnly) && target.write("outside") == 7);
        // A settings file of this run only: the data folder outlives the test.
        QCoreApplication::setApplicationName(QStringLiteral("tq-naming-%1").arg(QCoreApplication::applicationPid()));
    }
    void cleanupTestCase()
    {
        // The path contains the application name set in initTestCase, process id included, so what
        // is removed is this run's own folder.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
    void init()
    {
        failOnUnexpectedWarnings();
        // The folder is emptied before the test rather than after it, so a row that failed half
        // way cannot disturb the next one.
        clearFolder();
    }

    void suffixOfIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("suffix");
        // The position in this list is the format number, so reordering the formats would break
        // the test.
        const char *const expected[] = {"jpg", "png", "bmp", "tif", "gif", "webp", "avif", "avifs", "pdf"};
        for (int i = 0; i < 9; ++i)
            QTest::newRow(expected[i]) << i << QString(expected[i]);
        // Numbers outside 0 to 8 fall back to jpg instead of giving an empty suffix.
        QTest::newRow("minus-one") << -1 << "jpg";
        QTest::newRow("nine") << 9 << "jpg";
    }

    void suffixOfIndex()
    {
        QFETCH(int, index);
        QFETCH(QString, suffix);
        QCOMPARE(outputFormatSuffix(index), suffix);
        // The way back holds just for real formats: -1 and 9 both give "jpg", which maps to 0.
        if (index >= 0 && index <= 8)
            QCOMPARE(outputFormatFromSuffix(suffix), index);
    }

    void indexOfSuffix_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("index");
        // Letter case does not matter here, in contrast to file names, where uniquePath treats
        // Photo.JPG and photo.jpg as different.
        QTest::newRow("PNG") << "PNG" << int(IQOutputFormat::Png);
        QTest::newRow("Avifs") << "Avifs" << int(IQOutputFormat::Avifs);
        QTest::newRow("JPG") << "JPG" << int(IQOutputFormat::Jpg);
        // Common aliases are not accepted: only the exact suffix that outputFormatSuffix gives
        // maps back, so "jpeg" and "tiff" yield -1.
        QTest::newRow("jpeg") << "jpeg" << -1;
        QTest::newRow("tiff") << "tiff" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("dotted") << ".png" << -1;
    }

    void indexOfSuffix()
    {
        QFETCH(QString, suffix);
        QFETCH(int, index);
        QCOMPARE(outputFormatFromSuffix(suffix), index);
    }

    void renamePattern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all-parts") << "beach" << "IMG-" << "-web" << "jpg" << 7 << "IMG-beach-web_7.jpg";
        QTest::newRow("prefix-and-suffix") << "Trip" << "a_" << "_b" << "jpg" << 7 << "a_Trip_b_7.jpg";
        // Empty affixes leave no extra separators, and the number is written even when it is 0.
        QTest::newRow("bare") << "x" << "" << "" << "png" << 0 << "x_0.png";
        // Placeholders typed by the user stay as they are.
        QTest::newRow("percent-in-texts") << "%2" << "%1" << "%5" << "gif" << 12 << "%1%2%5_12.gif";
    }

    void renamePattern()
    {
        QFETCH(QString, name);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(QString, extension);
        QFETCH(int, number);
        QFETCH(QString, expected);
        // Chained QString::arg calls would treat a "%1" inside an inserted text as another
        // placeholder. The percent row fails if the name is ever built that way.
        QCOMPARE(renameFileName(name, prefix, suffix, extension, number), expected);
    }

    void singleName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("ownName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "trip_1" << "" << "trip_1";
        // A slash would turn the name into a path, so each one becomes an underscore and the
        // result stays in the chosen folder.
        QTest::newRow("slashes") << "a/b/c_1" << "" << "a_b_c_1";
        // Two steps: the slash gives ".._up_1", then the leading dot is replaced, giving
        // "_._up_1". The second dot may stay, as it no longer leads.
        QTest::newRow("climbs") << "../up_1" << "" << "_._up_1";
        QTest::newRow("dot") << "._1" << "" << "__1";
        QTest::newRow("dot-dot") << ".._1" << "" << "_._1";
        // A leading dot would hide the result. The source "photo" is not hidden, so the dot is
        // replaced.
        QTest::newRow("dot-prefix-own-name") << ".photo" << "photo" << "_photo";
        // Here the source is hidden itself and the output name begins with the source's name, so
        // the dot stays.
        QTest::newRow("hidden-own-name") << ".photo-s" << ".photo" << ".photo-s";
        // A hidden source is not enough: "._1" does not begin with ".photo", so its dot is
        // replaced like any other.
        QTest::newRow("dot-on-hidden-source") << "._1" << ".photo" << "__1";
        QTest::newRow("dot-inside") << "a.b_1" << "" << "a.b_1";
    }

    void singleName()
    {
        QFETCH(QString, name);
        QFETCH(QString, ownName);
        QFETCH(QString, expected);
        QCOMPARE(singleFileName(name, ownName), expected);
    }

    void uniquePath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "photo.jpg" << "photo.jpg";
        QTest::newRow("taken") << QStringList{"photo.jpg"} << "photo.jpg" << "photo_1.jpg";
        QTest::newRow("taken-twice") << QStringList{"photo.jpg", "photo_1.jpg"} << "photo.jpg" << "photo_2.jpg";
        // The number goes before the last dot, so "photo.tar.gz" becomes "photo.tar_1.gz" and
        // keeps its final extension.
        QTest::newRow("two-dots") << QStringList{"photo.tar.gz"} << "photo.tar.gz" << "photo.tar_1.gz";
        QTest::newRow("no-dot") << QStringList{"a"} << "a" << "a_1.";
        // Names that differ in case are separate files on a case-sensitive file system, so the
        // wanted name counts as free.
        QTest::newRow("case-differs") << QStringList{"Photo.JPG"} << "photo.jpg" << "photo.jpg";
        // QFile::exists() follows links and returns false for this one. The name must still count
        // as taken, or a writer would create a file wherever the link points.
        QTest::newRow("dangling-link") << QStringList{"dangling:photo.jpg"} << "photo.jpg" << "photo_1.jpg";
        QTest::newRow("folder") << QStringList{"dir:photo.jpg"} << "photo.jpg" << "photo_1.jpg";
    }

    void uniquePath()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, fileName);
        QFETCH(QString, expected);
        for (const QString &e : existing)
            touch(e);
        QCOMPARE(uniqueFilePath(m_dir.path(), fileName), m_dir.path() + '/' + expected);
    }

    void outputName_data()
    {
        QTest::addColumn<bool>("renameEnabled");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("keepName");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("expected");
        // The counter is appended when the output does not carry the source's own name: prefix,
        // base and counter give "a_trip_3".
        QTest::newRow("new-name-with-counter") << true << "a_" << "" << "trip" << false << 3 << "a_trip_3";
        // A kept name already tells the inputs apart, so counter 9 is ignored and only the affixes
        // are added.
        QTest::newRow("own-name-keeps-no-counter") << true << "pre-" << "-post" << "cat" << true << 9 << "pre-cat-post";
        QTest::newRow("rename-off-drops-affixes") << false << "pre-" << "-post" << "cat" << true << 1 << "cat";
        // Turning renaming off drops the affixes but not the counter: several results sharing the
        // new name "trip" still need it.
        QTest::newRow("rename-off-new-name") << false << "pre-" << "" << "trip" << false << 4 << "trip_4";
    }

    void outputName()
    {
        QFETCH(bool, renameEnabled);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(QString, base);
        QFETCH(bool, keepName);
        QFETCH(int, counter);
        QFETCH(QString, expected);
        IQConvertSettings settings;
        settings.renameEnabled = renameEnabled;
        settings.renamePrefix = prefix;
        settings.renameSuffix = suffix;
        QCOMPARE(batchOutputName(base, keepName, counter, &settings), expected);
    }

    void outputPath_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("written"); // paths this batch already produced
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<int>("frame");           // 0: a one-file result
        QTest::addColumn<bool>("overwrite");
        QTest::addColumn<QString>("expected");

        const QStringList none;
        QTest::newRow("free") << none << none << "a_trip_3" << "jpg" << 0 << false << "a_trip_3.jpg";
        QTest::newRow("exists") << QStringList{"a_trip_3.jpg"} << none << "a_trip_3" << "jpg" << 0 << false
                                << "a_trip_3_1.jpg";
        // Numbers are tried upwards until one is free: a_trip_3.jpg and a_trip_3_1.jpg are taken,
        // so _2 is used.
        QTest::newRow("exists-twice") << QStringList{"a_trip_3.jpg", "a_trip_3_1.jpg"} << none << "a_trip_3" << "jpg"
                                      << 0 << false << "a_trip_3_2.jpg";
        // With overwrite on, an existing regular file that this batch did not write keeps its name
        // and will be replaced.
        QTest::newRow("exists-overwrite") << QStringList{"cat.jpg"} << none << "cat" << "jpg" << 0 << true << "cat.jpg";
        QTest::newRow("case-differs") << QStringList{"CAT.jpg"} << none << "cat" << "jpg" << 0 << false << "cat.jpg";
        // Two inputs of one batch that map to one name: the second is numbered even with overwrite on.
        QTest::newRow("written-overwrite") << QStringList{"cat.jpg"} << QStringList{"cat.jpg"} << "cat" << "jpg" << 0
                                           << true << "cat_1.jpg";
        // Both names belong to results of this batch, so overwriting either would lose one of its
        // own outputs. The search goes on to cat_2.jpg.
        QTest::newRow("written-twice-overwrite") << QStringList{"cat.jpg", "cat_1.jpg"}
                                                 << QStringList{"cat.jpg", "cat_1.jpg"} << "cat" << "jpg" << 0 << true
                                                 << "cat_2.jpg";
        // cat.jpg was written by this batch and is skipped. cat_1.jpg is an older file, so with
        // overwrite on it may be replaced and the search ends there.
        QTest::newRow("written-then-old-file-overwritten") << QStringList{"cat.jpg", "cat_1.jpg"}
                                                           << QStringList{"cat.jpg"} << "cat" << "jpg" << 0 << true
                                                           << "cat_1.jpg";
        QTest::newRow("written-no-overwrite") << QStringList{"cat.jpg"} << QStringList{"cat.jpg"} << "cat" << "jpg"
                                              << 0 << false << "cat_1.jpg";
        QTest::newRow("frame") << none << none << "anim" << "png" << 2 << false << "anim_2.png";
        // The frame number is part of the name, and the number that avoids a clash comes after it:
        // frame 2 becomes anim_2_1.png.
        QTest::newRow("frame-exists") << QStringList{"anim_2.png"} << none << "anim" << "png" << 2 << false
                                      << "anim_2_1.png";
        QTest::newRow("frame-exists-overwrite") << QStringList{"anim_2.png"} << none << "anim" << "png" << 2 << true
                                                << "anim_2.png";
        // The rule about a batch's own results holds for frames too: overwrite does not allow
        // replacing one that was just written.
        QTest::newRow("frame-written-overwrite") << QStringList{"anim_2.png"} << QStringList{"anim_2.png"} << "anim"
                                                 << "png" << 2 << true << "anim_2_1.png";
        // Only a regular file is ever replaced; any other entry takes the name, overwrite or not.
        for (bool overwrite : {false, true}) {
            const char *mode = overwrite ? "overwrite" : "keep";
            // Together with the two modes this gives sixteen rows: four kinds of entry, each for a
            // single result and for a frame.
            for (const char *kind : {"dir", "link", "dangling", "fifo"}) {
                QTest::addRow("%s-%s", kind, mode) << QStringList{QString("%1:cat.jpg").arg(kind)} << none << "cat"
                                                   << "jpg" << 0 << overwrite << "cat_1.jpg";
                QTest::addRow("frame-%s-%s", kind, mode) << QStringList{QString("%1:anim_2.png").arg(kind)} << none
                                                         << "anim" << "png" << 2 << overwrite << "anim_2_1.png";
            }
        }
        // Overwrite applies to numbered candidates too: the folder blocks cat.jpg, then cat_1.jpg
        // is a regular file and is reused.
        QTest::newRow("dir-then-file-overwrite") << QStringList{"dir:cat.jpg", "cat_1.jpg"} << none << "cat" << "jpg"
                                                 << 0 << true << "cat_1.jpg";
        // A name too long for its number or extension is shortened, never the number or extension.
        const QString long250(250, 'n');
        // The expected full names are 248 bytes long. ".avifs" takes 6 of them, which leaves 242
        // for the name.
        QTest::newRow("long-name") << none << none << long250 << "avifs" << 0 << false
                                   << QString(242, 'n') + ".avifs";
        // The name is cut again for the longer tail: "_1.avifs" takes 8 bytes, so 240 remain.
        // Cutting once and then adding the number would go over the limit.
        QTest::newRow("long-name-numbered") << QStringList{QString(242, 'n') + ".avifs"} << none << long250 << "avifs"
                                            << 0 << false << QString(240, 'n') + "_1.avifs";
        // The frame number counts as part of the tail: "_12.png" takes 7 bytes and leaves 241.
        QTest::newRow("long-frame-name") << none << none << long250 << "png" << 12 << false
                                         << QString(241, 'n') + "_12.png";
        // The boundary case: 244 plus the 4 bytes of ".png" is exactly 248, so nothing is cut.
        QTest::newRow("fits-exactly") << none << none << QString(244, 'n') << "png" << 0 << false
                                      << QString(244, 'n') + ".png";
    }

    void outputPath()
    {
        QFETCH(QStringList, existing);
        QFETCH(QStringList, written);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(int, frame);
        QFETCH(bool, overwrite);
        QFETCH(QString, expected);
        for (const QString &e : existing)
            touch(e);
        const QString folder = m_dir.path();
        // The set holds full paths, not bare names, because the naming functions compare whole
        // candidates with it.
        QSet<QString> done;
        for (const QString &w : written)
            done.insert(folder + '/' + w);
        // Frame numbers start at 1 in these rows, which leaves 0 free to select the function for
        // one-file results.
        const QString path = frame > 0 ? batchFrameOutputPath(folder, name, extension, frame, overwrite, done)
                                       : batchOutputPath(folder, name, extension, overwrite, done);
        QCOMPARE(path, folder + '/' + expected);
    }

    void fitName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << "cat" << ".jpg" << "cat";
        // "_3.jpg" takes 6 of the 248 bytes, so 242 letters remain.
        QTest::newRow("long") << QString(300, 'a') << "_3.jpg" << QString(242, 'a');
        // Two bytes per character: whole characters go, never half of one.
        QTest::newRow("two-byte") << QString(200, QChar(0xe9)) << ".png" << QString(122, QChar(0xe9));
        // A character outside the BMP is one surrogate pair and four bytes.
        const QString pair = QString::fromUcs4(U"\U0001F600");
        // ".png" leaves 244 bytes, enough for 61 characters of four bytes. Cutting by QChar could
        // split a pair and leave half a character, which cannot be encoded.
        QTest::newRow("surrogate-pair") << pair.repeated(70) << ".png" << pair.repeated(61);
        // No shortening of the name could make room for a 300-byte tail, so the name comes back
        // unchanged.
        QTest::newRow("tail-alone-too-long") << "cat" << QString(300, 't') << "cat";
    }

    void fitName()
    {
        QFETCH(QString, name);
        QFETCH(QString, tail);
        QFETCH(QString, expected);
        const QString fitted = fitOutputName(name, tail);
        QCOMPARE(fitted, expected);
        // The limit is measured on the encoded bytes, as the file system does, not on the
        // character count. Unchanged names are left out because the row with the oversized tail
        // cannot meet it.
        if (fitted != name)
            QVERIFY(QFile::encodeName(fitted + tail).size() <= IQConvertLimits::maxOutputNameBytes);
    }

    // A folder that does not exist still gives a path; the writers fail later.
    void missingFolderStillNames()
    {
        const QString folder = m_dir.filePath("missing");
        // Nothing exists in a missing folder, so the first candidate is free. The set of written
        // paths is left out, as for a caller that has no batch to track.
        QCOMPARE(batchOutputPath(folder, "cat", "jpg", false), folder + "/cat.jpg");
        QCOMPARE(batchFrameOutputPath(folder, "cat", "jpg", 1, false), folder + "/cat_1.jpg");
    }

    void optionsFromStore()
    {
        IQAppSettings *store = IQAppSettings::instance();
        // A new record takes its values from the store when it is built. This one must come before
        // the setters below, since it checks the defaults of a settings file that is still empty.
        IQOutputOptions fresh;
        QCOMPARE(fresh.format, 0);
        QCOMPARE(fresh.jpegQuality, 90);
        QCOMPARE(fresh.gifQuality, 100);
        QCOMPARE(fresh.webpQuality, 90);
        QCOMPARE(fresh.avifQuality, 60); // the store's own default wins over the record's 90
        QCOMPARE(fresh.frameDelay, 100);
        QCOMPARE(fresh.tiffCompression, 0);
        QCOMPARE(fresh.outputFolder, IQAppSettings::defaultFolder());
        QCOMPARE(fresh.overwrite, false);

        // The values differ from the defaults and the four qualities from each other, so a setting
        // that is not read, or is read into the wrong field, shows up in the next record.
        store->setJpegQuality(70);
        store->setGifQuality(50);
        store->setWebpQuality(40);
        store->setAvifQuality(30);
        store->setTiffCompression(1);
        store->setLastBatchDir(m_dir.path());
        store->setOverwrite(1);
        // A second record is needed: fresh was filled before the changes and does not follow the
        // store.
        IQOutputOptions loaded;
        QCOMPARE(loaded.jpegQuality, 70);
        QCOMPARE(loaded.gifQuality, 50);
        QCOMPARE(loaded.webpQuality, 40);
        QCOMPARE(loaded.avifQuality, 30);
        QCOMPARE(loaded.tiffCompression, 1);
        QCOMPARE(loaded.outputFolder, m_dir.path());
        QCOMPARE(loaded.overwrite, false); // the stored overwrite switch is never read back

        // The shared record is first requested here after the store was changed, so it carries the
        // new JPEG quality of 70.
        IQOutputOptions *one = IQOutputOptions::instance();
        QCOMPARE(IQOutputOptions::instance(), one);
        QCOMPARE(one->jpegQuality, 70);
        // A copy is independent: choosing AVIF for it must leave the shared record at format 0.
        IQOutputOptions copy = *one;
        copy.format = IQOutputFormat::Avif;
        QCOMPARE(one->format, 0);
    }
};

QTEST_GUILESS_MAIN(TestNaming)
#include "tst_naming.moc"
