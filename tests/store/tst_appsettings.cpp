// Keys, defaults and stored forms of "IQSettings.ini".
#include "core/store/IQAppSettings.h"
#include "tests/common/FailOnWarnings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <unistd.h>

using IntGetter = int (IQAppSettings::*)() const;
using IntSetter = void (IQAppSettings::*)(int);
using FolderGetter = QString (IQAppSettings::*)() const;
using FolderSetter = void (IQAppSettings::*)(const QString &);
// QTest keeps its data columns as metatypes, so addColumn() and QFETCH can only carry these member
// pointers once they are declared. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(IntGetter)
Q_DECLARE_METATYPE(IntSetter)
Q_DECLARE_METATYPE(FolderGetter)
Q_DECLARE_METATYPE(FolderSetter)

namespace {

// One integer setting: the accessors under test, the section and key it has on disk, and the value
// read while nothing is stored. The name only labels the data row.
struct IntKey {
    const char *name;
    IntGetter get;
    IntSetter set;
    const char *group;
    // Spelled exactly as in the file, which can differ from the accessor: jpegQuality() is stored
    // as "jpegquality".
    const char *entry;
    int fallback;
};

// Both intDefaults() and intStoredForm() take their rows from this table, so a setting added here
// is covered by both.
const IntKey kIntKeys[] = {
    {"showGuide", &IQAppSettings::showGuide, &IQAppSettings::setShowGuide, "app", "showGuide", 1},
    {"language", &IQAppSettings::language, &IQAppSettings::setLanguage, "app", "language", 0},
    {"jpegQuality", &IQAppSettings::jpegQuality, &IQAppSettings::setJpegQuality, "batch", "jpegquality", 90},
    {"webpQuality", &IQAppSettings::webpQuality, &IQAppSettings::setWebpQuality, "batch", "webpquality", 90},
    {"gifQuality", &IQAppSettings::gifQuality, &IQAppSettings::setGifQuality, "batch", "gifquality", 100},
    {"avifQuality", &IQAppSettings::avifQuality, &IQAppSettings::setAvifQuality, "batch", "avifquality", 60},
    {"tiffCompression", &IQAppSettings::tiffCompression, &IQAppSettings::setTiffCompression, "batch",
     "tiffcompression", 0},
    {"overwrite", &IQAppSettings::overwrite, &IQAppSettings::setOverwrite, "batch", "overwrite", 1},
    {"combineAsGif", &IQAppSettings::combineAsGif, &IQAppSettings::setCombineAsGif, "batch", "combineAsGif", 1},
};

// Like IntKey but without a fallback, because these settings share IQAppSettings::defaultFolder().
struct FolderKey {
    const char *name;
    FolderGetter get;
    FolderSetter set;
    const char *group;
    const char *entry;
};

const FolderKey kFolderKeys[] = {
    {"lastOpenDir", &IQAppSettings::lastOpenDir, &IQAppSettings::setLastOpenDir, "app", "lastOpenDir"},
    {"lastStampDir", &IQAppSettings::lastStampDir, &IQAppSettings::setLastStampDir, "app", "lastStampDir"},
    {"lastPdfDir", &IQAppSettings::lastPdfDir, &IQAppSettings::setLastPdfDir, "app", "lastPdfDir"},
    {"lastSuperResSaveDir", &IQAppSettings::lastSuperResSaveDir, &IQAppSettings::setLastSuperResSaveDir, "app",
     "lastSuperResSaveDir"},
    {"lastSaveDir", &IQAppSettings::lastSaveDir, &IQAppSettings::setLastSaveDir, "app", "lastSaveDir"},
    {"lastBatchDir", &IQAppSettings::lastBatchDir, &IQAppSettings::setLastBatchDir, "batch", "lastBatchDir"},
    {"lastBatchSuperResDir", &IQAppSettings::lastBatchSuperResDir, &IQAppSettings::setLastBatchSuperResDir,
     "batch", "lastBatchSuperResDir"},
    {"lastBatchRenameDir", &IQAppSettings::lastBatchRenameDir, &IQAppSettings::setLastBatchRenameDir, "batch",
     "lastBatchRenameDir"},
};

// Worked out anew on every call, since init() changes the application name and the data folder
// with it. A cached path would keep pointing at the first case's file.
QString iniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/IQSettings.ini");
}

// The lines of one [group] section of the file as it is on disk.
QStringList sectionLines(const QString &group)
{
    // Reads the text directly and not through IQAppSettings, so that the stored form itself is
    // tested. A missing file gives an empty list.
    QFile f(iniPath());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    bool inside = false;
    // Each header line switches collecting on or off. For "batch" in the file of
    // notANumberReadsZero(), "[batch]" switches it on, the two quality lines are taken, and
    // "[app]" switches it off before "language=x".
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n')) {
        if (line.startsWith('['))
            inside = line == QLatin1Char('[') + group + QLatin1Char(']');
        else if (inside && !line.isEmpty())
            lines << line;
    }
    return lines;
}

// Puts a prepared file in place. Call it before building the IQAppSettings that is to read it; the
// folder is made here because init() gives the case a new name, whose folder does not exist yet.
void writeIni(const QByteArray &text)
{
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    QFile f(iniPath());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

// The cases build their own IQAppSettings on the file that init() sets up for them, and compare
// what the getters return with what sectionLines() finds on disk. m_dir is shared by the whole run
// and holds the folders that are stored as values.
class TestAppSettings : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counts up with each init(), which QTest also calls for every data row. Together with the
    // process number it gives names such as "tq-settings-4711-3", so neither rows nor parallel
    // runs share a file.
    int m_serial = 0;

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each case gets an application name of its own, hence its own data folder and file.
    void init()
    {
        failOnUnexpectedWarnings();
        QCoreApplication::setApplicationName(QStringLiteral("tq-settings-%1-%2").arg(QCoreApplication::applicationPid()).arg(++m_serial));
        // A run that ended early may have left a file behind, and process numbers come round
        // again.
        QFile::remove(iniPath());
    }

    // Runs before the next init() changes the name, so iniPath() still leads to the folder of the
    // case that just ended.
    void cleanup() { QDir(QFileInfo(iniPath()).absolutePath()).removeRecursively(); }

    void intDefaults_data()
    {
        QTest::addColumn<IntGetter>("get");
        QTest::addColumn<int>("expected");
        for (const IntKey &k : kIntKeys)
            QTest::newRow(k.name) << k.get << k.fallback;
    }

    void intDefaults()
    {
        QFETCH(IntGetter, get);
        QFETCH(int, expected);
        IQAppSettings store;
        QCOMPARE((store.*get)(), expected);
        // Reading a default must not write it: neither the constructor nor the getter may create
        // the file.
        QVERIFY(!QFile::exists(iniPath()));
    }

    void intStoredForm_data()
    {
        QTest::addColumn<IntGetter>("get");
        QTest::addColumn<IntSetter>("set");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("entry");
        for (const IntKey &k : kIntKeys)
            QTest::newRow(k.name) << k.get << k.set << QString(k.group) << QString(k.entry);
    }

    // The line is on disk when the setter returns; values are not clamped.
    void intStoredForm()
    {
        QFETCH(IntGetter, get);
        QFETCH(IntSetter, set);
        QFETCH(QString, group);
        QFETCH(QString, entry);
        {
            IQAppSettings store;
            (store.*set)(75);
            // The whole section is compared, so a setter that also wrote another key into the same
            // group would fail here.
            QCOMPARE(sectionLines(group), QStringList{entry + QStringLiteral("=75")});
            (store.*set)(150);
            // The new value must replace the old line and not join it. 150 lies beyond a quality
            // scale of 100 and must still be stored as given.
            QCOMPARE(sectionLines(group), QStringList{entry + QStringLiteral("=150")});
        }
        // The first store is gone at this point, so the 150 can only come from the file.
        IQAppSettings reread;
        QCOMPARE((reread.*get)(), 150);
    }

    void notANumberReadsZero()
    {
        // Covers text, an empty value and a key that is absent: "gifquality" is left out on
        // purpose.
        writeIni("[batch]\njpegquality=abc\navifquality=\n[app]\nlanguage=x\n");
        IQAppSettings store;
        // A key that is present but holds no number gives 0, not the default of 90. The default
        // applies only to a missing key, as gifQuality() shows below with 100.
        QCOMPARE(store.jpegQuality(), 0);
        QCOMPARE(store.avifQuality(), 0);
        QCOMPARE(store.language(), 0);
        QCOMPARE(store.gifQuality(), 100);
    }

    void languageZeroFollowsSystem()
    {
        IQAppSettings store;
        store.setLanguage(31);
        QCOMPARE(store.language(), 31);
        store.setLanguage(0);
        // Setting 0 has to write the line "language=0"; the key is not removed, although 0 is also
        // the default.
        QCOMPARE(sectionLines("app"), QStringList{"language=0"});
        QCOMPARE(IQAppSettings().language(), 0);
    }

    void folders_data()
    {
        QTest::addColumn<FolderGetter>("get");
        QTest::addColumn<FolderSetter>("set");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("entry");
        for (const FolderKey &k : kFolderKeys)
            QTest::newRow(k.name) << k.get << k.set << QString(k.group) << QString(k.entry);
    }

    // A folder comes back only while it exists; anything else falls back to the default folder.
    void folders()
    {
        QFETCH(FolderGetter, get);
        QFETCH(FolderSetter, set);
        QFETCH(QString, group);
        QFETCH(QString, entry);
        // m_dir outlives the single row, so the entry name goes into the path to keep the rows
        // apart.
        const QString existing = m_dir.filePath(QStringLiteral("folder-") + entry);
        QVERIFY(QDir().mkpath(existing));
        const QString file = m_dir.filePath(QStringLiteral("file-") + entry);
        QFile f(file);
        // Opening for writing creates the file, which gives a path that exists but is not a
        // folder.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();

        IQAppSettings store;
        QCOMPARE((store.*get)(), IQAppSettings::defaultFolder());
        (store.*set)(existing);
        QCOMPARE(sectionLines(group), QStringList{entry + QLatin1Char('=') + existing});
        QCOMPARE((store.*get)(), existing);
        // A second object, built while the first is alive, must already see the value on disk.
        QCOMPARE((IQAppSettings().*get)(), existing);
        (store.*set)(file);
        // Existence alone is not enough: a plain file falls back to the default folder, and so
        // does the empty path set next.
        QCOMPARE((store.*get)(), IQAppSettings::defaultFolder());
        (store.*set)(QString());
        QCOMPARE((store.*get)(), IQAppSettings::defaultFolder());
        (store.*set)(existing);
        // The folder is removed only after it was stored, so the getter has to check when it is
        // read and cannot rely on a check made by the setter.
        QVERIFY(QDir(existing).removeRecursively());
        // The stale value stays in the file, the getter falls back.
        QCOMPARE((store.*get)(), IQAppSettings::defaultFolder());
        QCOMPARE(sectionLines(group), QStringList{entry + QLatin1Char('=') + existing});
    }

    void defaultFolderIsLastPicturesLocation()
    {
        const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
        // The last entry of the list counts, not the first. Without a pictures location the
        // current directory is used.
        QCOMPARE(IQAppSettings::defaultFolder(), pictures.isEmpty() ? QDir::currentPath() : pictures.last());
    }

    // Started by ctest or by hand, the suite's files live in a home of its own.
    void runsInPrivateHome()
    {
        // The account database gives the real home even when HOME has been redirected, so the two
        // can be compared. getpwuid() returns null for a user without an entry.
        const passwd *user = getpwuid(getuid());
        QVERIFY(user && user->pw_dir);
        const QString realHome = QDir(QFile::decodeName(user->pw_dir)).canonicalPath();
        QVERIFY(QDir::homePath() != realHome);
        // The parent of the private home, because folders such as the runtime one may lie beside
        // it. With a home of "/x/home" the root is "/x/"; the closing slash keeps "/x2/run" from
        // passing as a match.
        const QString root = QFileInfo(QDir::homePath()).absolutePath() + QLatin1Char('/');
        for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation,
                                    QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation}) {
            const QString path = QStandardPaths::writableLocation(location);
            QVERIFY2(path.startsWith(root), qPrintable(path));
        }
    }

    void fileLivesInDataFolder()
    {
        const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // init() has just chosen an unused name, so the folder checked after construction must
        // have been made by the constructor.
        QVERIFY(!QDir(dataDir).exists());
        IQAppSettings store;
        QVERIFY(QDir(dataDir).exists());
        store.setJpegQuality(80);
        QVERIFY(QFile::exists(dataDir + QStringLiteral("/IQSettings.ini")));
    }

    void singleInstance()
    {
        // The other cases use objects of their own, since a shared one would live on while init()
        // moves to the next name.
        IQAppSettings *first = IQAppSettings::instance();
        QVERIFY(first);
        QCOMPARE(IQAppSettings::instance(), first);
    }
};

// The settings need no window system, so this main creates only a QCoreApplication and the suite
// runs without a display.
QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
