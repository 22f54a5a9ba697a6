/*
 * Tests the preset store against real files: each test points the data home at a temporary folder,
 * lets an IQPresetMgr work there, and then compares the database and the stamp folder with what
 * should be left. Home supplies the paths and has to exist before the store, which finds its
 * folder through the environment. Inspector opens the same database on its own connection, to read
 * what the store wrote or to plant rows and tables it would not write. The failure tests put
 * obstacles in the way and expect a false or empty result together with an error text.
 */
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/mount.h>
#include <unistd.h>

#include "core/model/IQConvertSettings.h"
#include "core/store/IQPresetMgr.h"
#include "tests/common/FailOnWarnings.h"
#include "tests/common/TestFiles.h"

namespace {
// The expected text of the table definition, compared character by character in freshHome(), so
// the two blanks before TEXT count as well.
const char kCreateStatement[] = "CREATE table preset_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "name VARCHAR(128),settings  TEXT,stampPath TEXT)";

// A home of its own for one test: the data folder and every parent of it are missing.
struct Home {
    // Takes effect for stores built from now on, so a test declares its Home first. That order
    // also deletes the folder only after the store is gone. The variable is not put back; the next
    // test sets its own.
    Home()
    {
        dataHome = tmp.path() + QStringLiteral("/fresh/home/.local/share");
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    }
    // Asks Qt at each call, so it follows the current XDG_DATA_HOME just as the store does.
    QString appFolder() const { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
    QString stampFolder() const { return appFolder() + QStringLiteral("/imageStamp"); }
    QString database() const { return appFolder() + QStringLiteral("/settings_v1.database"); }

    QTemporaryDir tmp;
    QString dataHome;
};

using tqtest::readAll;
using tqtest::writeBytes;

// The corner pixel is half transparent (alpha 128 of 255), so a comparison of whole images also
// notices lost transparency. Checks that only need to know whose picture it is read pixel (5, 5),
// which has the plain colour.
QImage stamp(QColor color)
{
    QImage img(24, 16, QImage::Format_ARGB32);
    img.fill(color);
    img.setPixelColor(0, 0, QColor(0, 0, 255, 128));
    return img;
}

// The settings as the bytes their stream operator writes. Equal bytes mean that all streamed
// fields are equal, and the same bytes serve as the settings column of planted rows. Fields that
// are not streamed, such as the resize block, do not affect the result.
QByteArray storedForm(const IQConvertSettings &s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << s;
    return bytes;
}

// Values away from the defaults, so a field lost in storing shows up: renameStart is 7, the colour
// has an alpha, the text has characters outside ASCII. The resize fields are set as well, to show
// that they do not come back.
IQConvertSettings unusualSettings()
{
    IQConvertSettings s;
    s.resizeEnabled = false;
    s.resizeMode = ResizeMode::Free;
    s.resizeWidth = 640;
    s.resizeHeight = 480;
    s.renamePrefix = QStringLiteral("pre-");
    s.renameNewName = QStringLiteral("Trip");
    s.renameStart = 7;
    s.rotation = Rotation::Right;
    s.flipVertical = true;
    s.borderWidth = 12;
    s.borderColor = QColor(10, 20, 30, 40);
    s.text = QStringLiteral("© Ünïcode");
    s.textAngle = 45;
    s.stampOpacity = 100;
    s.stampPosition = Position::Custom;
    s.stampX = 5;
    return s;
}

// Every file below the folder with a hash of its content, leaving out what the store may change.
QMap<QString, QByteArray> snapshot(const QString &folder, const QStringList &skip)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        bool skipped = false;
        // Plain prefixes, so skipping ".../settings_v1.database" also skips files SQLite puts
        // beside it, such as one ending in "-journal".
        for (const QString &prefix : skip)
            skipped = skipped || path.startsWith(prefix);
        if (skipped)
            continue;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        // The hash reveals a file that was overwritten under the same name, which a list of paths
        // would miss.
        files.insert(path, QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// Folders and hidden entries are included, so nothing left behind goes unnoticed. A folder that
// does not exist gives an empty list too; freshHome() therefore checks separately that the stamp
// folder is there.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Runs statements on the database file through a connection of the test's own.
class Inspector
{
public:
    // The connection name is fixed, so only one Inspector may exist at a time. The tests keep it
    // in a block of its own, which also closes the file before the store goes on.
    explicit Inspector(const QString &file)
    {
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspector"));
        m_db.setDatabaseName(file);
        m_db.open();
    }
    // The order matters: removeDatabase() warns while a QSqlDatabase still refers to the
    // connection, and warnings fail these tests. Assigning an empty object gives up the last
    // reference first.
    ~Inspector()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("inspector"));
    }
    // The first column of the first row. A failed statement and one without rows both give an
    // invalid QVariant, so a CREATE or INSERT that works returns one as well.
    QVariant value(const QString &sql)
    {
        QSqlQuery q(m_db);
        return q.exec(sql) && q.next() ? q.value(0) : QVariant();
    }
    // Writes a row past the store, with any stamp path, which addPreset() offers no way to choose.
    bool insert(const QString &name, const QByteArray &settings, const QString &stampPath)
    {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"));
        q.bindValue(0, name);
        q.bindValue(1, settings);
        q.bindValue(2, stampPath);
        return q.exec();
    }

private:
    QSqlDatabase m_db;
};
} // namespace

class TstPresetMgr : public QObject
{
    Q_OBJECT
private slots:
    void init() { failOnUnexpectedWarnings(); }
    void freshHome();
    void newestFirstAndKept();
    void storedFields();
    void stampFile_data();
    void stampFile();
    void removeUnknown();
    void hostileNames_data();
    void hostileNames();
    void encodedNamesStayApart();
    void foreignStampPathNotUsed();
    void longNames();
    void pictureNotStoredFailsTheAdd();
    void corruptDatabase();
    void readOnlyDatabase();
    void unusableFolder();
    void stampNotWritable_data();
    void stampNotWritable();
    void tableWithoutColumns_data();
    void tableWithoutColumns();
    void oneInstance();
};

// A store started where no folder exists makes the folders, the database and an empty table. No
// open() is called here: using the store is enough.
void TstPresetMgr::freshHome()
{
    Home home;
    QVERIFY(!QFileInfo::exists(home.tmp.path() + "/fresh"));
    {
        // The block ends the store before its files are examined.
        IQPresetMgr store;
        QVERIFY(store.presetNames().isEmpty());
        QCOMPARE(store.stampFolder(), home.stampFolder());
    }
    QVERIFY(QFileInfo(home.database()).isFile());
    QVERIFY(QFileInfo(home.stampFolder()).isDir());
    QVERIFY(entries(home.stampFolder()).isEmpty());
    {
        Inspector db(home.database());
        // SQLite keeps the statement as given, apart from the case of "CREATE TABLE".
        const QString sql = db.value("SELECT sql FROM sqlite_master WHERE name = 'preset_entity'").toString();
        QCOMPARE(sql.compare(QLatin1String(kCreateStatement), Qt::CaseInsensitive), 0);
        // "CREATE table " is 13 characters long. From there on the text has to match exactly,
        // whereas the line above compares the whole of it without regard to case.
        QCOMPARE(sql.mid(13), QString(kCreateStatement).mid(13));
        QCOMPARE(db.value("SELECT count(*) FROM preset_entity").toInt(), 0);
    }
    // A second start finds the table and leaves it as it is.
    IQPresetMgr again;
    // Adding a preset shows that the table from the first start is usable and was not made a
    // second time.
    QVERIFY(again.addPreset("A", IQConvertSettings()));
    QCOMPARE(again.presetNames(), QStringList{"A"});
}

// Presets are listed newest first, both in the store that added them and in one opened later on
// the same files.
void TstPresetMgr::newestFirstAndKept()
{
    Home home;
    {
        IQPresetMgr store;
        IQConvertSettings s;
        for (const char *name : {"A", "B", "C"}) {
            // Each preset carries its own name as prefix, which shows below that names and
            // settings stay paired.
            s.renamePrefix = name;
            QVERIFY(store.addPreset(name, s));
        }
        QCOMPARE(store.presetNames(), (QStringList{"C", "B", "A"}));
    }
    IQPresetMgr reopened;
    QCOMPARE(reopened.presetNames(), (QStringList{"C", "B", "A"}));
    const QList<IQPreset> all = reopened.presets(false);
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).name, "C");
    QCOMPARE(all.at(0).settings.renamePrefix, "C");
    QCOMPARE(all.at(2).settings.renamePrefix, "A");
}

// Saves a preset with every kind of value and compares what comes back, with and without its
// picture, and for a name that is not stored.
void TstPresetMgr::storedFields()
{
    Home home;
    IQPresetMgr store;
    IQConvertSettings s = unusualSettings();
    s.stampImage = stamp(Qt::red);
    QVERIFY(store.addPreset("Full", s));

    const IQPreset loaded = store.preset("Full", true);
    QCOMPARE(loaded.name, "Full");
    QCOMPARE(loaded.stampPath, home.stampFolder() + "/Full.png");
    // Equal although the resize values differ, because the streamed form does not contain them.
    QCOMPARE(storedForm(loaded.settings), storedForm(s));
    // Reading a PNG may give another pixel format, and images of different formats do not compare
    // as equal.
    QCOMPARE(loaded.settings.stampImage.convertToFormat(QImage::Format_ARGB32), s.stampImage);
    // The resize block is not stored; a loaded preset has the defaults.
    const IQConvertSettings defaults;
    QCOMPARE(loaded.settings.resizeEnabled, defaults.resizeEnabled);
    QCOMPARE(loaded.settings.resizeMode, defaults.resizeMode);
    QCOMPARE(loaded.settings.resizeWidth, defaults.resizeWidth);
    QCOMPARE(loaded.settings.resizeHeight, defaults.resizeHeight);

    // With false the path is still filled in, but the picture is not loaded.
    const IQPreset withoutStamp = store.preset("Full", false);
    QVERIFY(QFile::exists(withoutStamp.stampPath));
    QVERIFY(withoutStamp.settings.stampImage.isNull());

    // An unknown name gives an empty preset with default settings; the empty name is how a caller
    // tells.
    const IQPreset unknown = store.preset("Nothing", true);
    QVERIFY(unknown.name.isEmpty());
    QVERIFY(unknown.stampPath.isEmpty());
    QCOMPARE(storedForm(unknown.settings), storedForm(defaults));
}

void TstPresetMgr::stampFile_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::newRow("with-image") << true;
    QTest::newRow("without-image") << false;
}

// The picture file exists exactly as long as its preset does, and a preset without a picture has
// neither a file nor a path.
void TstPresetMgr::stampFile()
{
    QFETCH(bool, withImage);
    Home home;
    IQPresetMgr store;
    IQConvertSettings s;
    if (withImage)
        s.stampImage = stamp(Qt::green);
    QVERIFY(store.addPreset("Night", s));
    QCOMPARE(entries(home.stampFolder()), withImage ? QStringList{"Night.png"} : QStringList{});
    const IQPreset loaded = store.preset("Night", true);
    QCOMPARE(loaded.stampPath.isEmpty(), !withImage);
    QCOMPARE(loaded.settings.stampImage.isNull(), !withImage);

    QVERIFY(store.removePreset("Night"));
    QVERIFY(store.presetNames().isEmpty());
    QVERIFY(entries(home.stampFolder()).isEmpty());
    // The row is already gone, so a second removal reports false.
    QVERIFY(!store.removePreset("Night"));
}

// Removing a name that is not stored, or an empty one, returns false and touches neither the rows
// nor the picture of "Keep".
void TstPresetMgr::removeUnknown()
{
    Home home;
    IQPresetMgr store;
    IQConvertSettings s;
    s.stampImage = stamp(Qt::blue);
    QVERIFY(store.addPreset("Keep", s));
    QVERIFY(!store.removePreset("Other"));
    QVERIFY(!store.removePreset(QString()));
    QCOMPARE(store.presetNames(), QStringList{"Keep"});
    QCOMPARE(entries(home.stampFolder()), QStringList{"Keep.png"});
}

void TstPresetMgr::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("up-two") << "../../x";
    QTest::newRow("up-one") << "../x";
    QTest::newRow("sub-folder") << "a/b";
    QTest::newRow("absolute") << "/tmp/evil";
    QTest::newRow("dot-dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("backslash") << "..\\..\\x";
    // Already looks percent-encoded. It has to be kept as plain characters and never decoded into
    // a path.
    QTest::newRow("percent") << "%2E%2E%2Fx";
    QTest::newRow("newline") << "line\nbreak";
    // The length 8 is given because the text would otherwise end at the NUL, leaving only "cut".
    QTest::newRow("nul") << QString::fromUtf16(u"cut\0here", 8);
    QTest::newRow("empty") << "";
}

// Whatever the name, the picture becomes one file directly in the stamp folder, and the name
// itself comes back unchanged.
void TstPresetMgr::hostileNames()
{
    QFETCH(QString, name);
    Home home;
    IQPresetMgr store;
    // Files where a name taken as a path would land.
    QVERIFY(QDir().mkpath(home.appFolder()));
    // From the stamp folder, "../x" leads to the x.png in the data folder and "../../x" to one in
    // the folder above. The decoys have known content, so overwriting or deleting them would show
    // in the snapshot.
    for (const QString &decoy : {home.dataHome + "/x.png", home.appFolder() + "/x.png"}) {
        QFile f(decoy);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("decoy");
    }
    // The stamp folder and the database are the two places where the store is expected to write.
    const QStringList skip{home.stampFolder(), home.database()};
    const auto outside = snapshot(home.tmp.path(), skip);

    IQConvertSettings s;
    s.stampImage = stamp(Qt::yellow);
    QVERIFY(store.addPreset(name, s));
    // Nothing new and nothing changed outside those places after the add; the same comparison is
    // made after the removal.
    QCOMPARE(snapshot(home.tmp.path(), skip), outside);
    const QStringList stamps = entries(home.stampFolder());
    QCOMPARE(stamps.size(), 1);
    QVERIFY(QFileInfo(home.stampFolder() + '/' + stamps.first()).isFile());

    const IQPreset loaded = store.preset(name, true);
    QCOMPARE(loaded.name, name);
    QCOMPARE(QFileInfo(loaded.stampPath).absolutePath(), home.stampFolder());
    QCOMPARE(loaded.settings.stampImage.convertToFormat(QImage::Format_ARGB32), s.stampImage);
    QCOMPARE(store.presetNames(), QStringList{name});

    // An empty name counts as no preset, so it cannot be removed; every other name can.
    QCOMPARE(store.removePreset(name), !name.isEmpty());
    QCOMPARE(snapshot(home.tmp.path(), skip), outside);
    // The preset with the empty name was not removed, so its picture is still there; for every
    // other name the folder is empty again.
    QCOMPARE(entries(home.stampFolder()).isEmpty(), !name.isEmpty());
}

// Pairs that would share a file if only some characters were encoded. With just '/' turned into
// "%2F", "a/b" and "a%2Fb" would meet in one file, so the percent sign needs encoding as well.
void TstPresetMgr::encodedNamesStayApart()
{
    Home home;
    IQPresetMgr store;
    const QStringList names{"a/b", "a%2Fb", "a%252Fb", ".hidden", "%2Ehidden"};
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    for (int i = 0; i < names.size(); ++i) {
        IQConvertSettings s;
        s.stampImage = stamp(colors[i]);
        QVERIFY(store.addPreset(names.at(i), s));
    }
    // One file for each name; the colours then show that no preset reads another one's picture.
    QCOMPARE(entries(home.stampFolder()).size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(store.preset(names.at(i), true).settings.stampImage.pixelColor(5, 5), colors[i]);
    // An ordinary name is used as it is, with just ".png" added.
    QCOMPARE(IQPresetMgr::stampFileName("Night"), "Night.png");
}

void TstPresetMgr::foreignStampPathNotUsed()
{
    // A row may hold any path: only a picture of the stamp folder is read or deleted.
    Home home;
    // Built before the pictures are saved, because it makes the folders they go into.
    IQPresetMgr store;
    const QString outsideFile = home.appFolder() + "/outside.png";
    QVERIFY(stamp(Qt::red).save(outsideFile));
    const QString ownFile = home.stampFolder() + "/own.png";
    QVERIFY(stamp(Qt::green).save(ownFile));
    {
        Inspector db(home.database());
        const QByteArray blob = storedForm(IQConvertSettings());
        QVERIFY(db.insert("direct", blob, outsideFile));
        // Begins with the stamp folder's path but leads out of it through "..", so comparing the
        // beginning of the text would not be enough.
        QVERIFY(db.insert("dotted", blob, home.stampFolder() + "/../outside.png"));
        QVERIFY(db.insert("own", blob, ownFile));
    }
    QVERIFY(store.preset("direct", true).settings.stampImage.isNull());
    QVERIFY(store.preset("dotted", true).settings.stampImage.isNull());
    QCOMPARE(store.preset("own", true).settings.stampImage.pixelColor(5, 5), QColor(Qt::green));
    for (const IQPreset &p : store.presets(true))
        QCOMPARE(p.settings.stampImage.isNull(), p.name != "own");
    // The rows can be removed, but the file they name lies outside the stamp folder and has to
    // stay.
    QVERIFY(store.removePreset("direct"));
    QVERIFY(store.removePreset("dotted"));
    QCOMPARE(store.presetNames(), QStringList{"own"});
    QVERIFY(QFile::exists(outsideFile));
}

void TstPresetMgr::longNames()
{
    // 90 CJK characters are 270 bytes, more than a file name holds: the picture is still stored,
    // under a bounded name of its own for each preset.
    Home home;
    IQPresetMgr store;
    const QString common(90, QChar(0x5199));
    // Three names share their first 90 characters. Merely cutting them to length would give them
    // one file name, so something derived from the full name has to tell them apart.
    const QStringList names{common, common + "a", common + "b", QString(300, 'n')};
    const QColor colors[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan};
    for (int i = 0; i < names.size(); ++i) {
        IQConvertSettings s;
        s.stampImage = stamp(colors[i]);
        // A failure prints the store's own reason.
        QVERIFY2(store.addPreset(names.at(i), s), qPrintable(store.errorString()));
        QVERIFY(store.errorString().isEmpty());
    }
    const QStringList files = entries(home.stampFolder());
    QCOMPARE(files.size(), names.size());
    // Measured in encoded bytes, not characters, since that is how the file system limits a name.
    for (const QString &f : files)
        QVERIFY2(QFile::encodeName(f).size() <= 248, qPrintable(f));
    for (int i = 0; i < names.size(); ++i) {
        const IQPreset loaded = store.preset(names.at(i), true);
        QCOMPARE(loaded.name, names.at(i));
        QCOMPARE(loaded.settings.stampImage.pixelColor(5, 5), colors[i]);
    }
    // Removes one of the look-alike names; the picture of the other must survive.
    QVERIFY(store.removePreset(names.at(1)));
    QCOMPARE(entries(home.stampFolder()).size(), names.size() - 1);
    QCOMPARE(store.preset(names.at(2), true).settings.stampImage.pixelColor(5, 5), colors[2]);
}

void TstPresetMgr::pictureNotStoredFailsTheAdd()
{
    // The stamp folder is gone and a file stands in its place: the picture cannot be written, so
    // the preset is not added and the reason is kept.
    Home home;
    IQPresetMgr store;
    QVERIFY(QDir(home.stampFolder()).removeRecursively());
    QVERIFY(writeBytes(home.stampFolder(), "not a folder"));
    IQConvertSettings s;
    s.stampImage = stamp(Qt::red);
    // The failed add must not leave a row without its picture, hence the empty list below.
    QVERIFY(!store.addPreset("Night", s));
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY(store.presetNames().isEmpty());
    // The successful presetNames() has cleared the text. errorString() speaks of the latest call
    // only, so it has to be read right after the call that failed.
    QVERIFY(store.errorString().isEmpty());
    // Without a picture the same store adds.
    QVERIFY(store.addPreset("Plain", IQConvertSettings()));
    QCOMPARE(store.presetNames(), QStringList{"Plain"});
}

// The database file holds bytes that are not SQLite. Every call fails with a reason, and the empty
// lists alone would look just like a store without presets.
void TstPresetMgr::corruptDatabase()
{
    Home home;
    QVERIFY(QDir().mkpath(home.appFolder()));
    QVERIFY(writeBytes(home.database(), QByteArray(4096, 'x')));
    IQPresetMgr store;
    QVERIFY(store.presetNames().isEmpty());
    QVERIFY2(!store.errorString().isEmpty(), "an unreadable store tells why");
    QVERIFY(store.presets(true).isEmpty());
    QVERIFY(!store.errorString().isEmpty());
    IQConvertSettings s;
    s.stampImage = stamp(Qt::red);
    QVERIFY(!store.addPreset("Night", s));
    QVERIFY(!store.errorString().isEmpty());
    // The failed add leaves no picture behind.
    QVERIFY(entries(home.stampFolder()).isEmpty());
    // The store does not replace or repair the file: its bytes are the same as before.
    QCOMPARE(readAll(home.database()), QByteArray(4096, 'x'));
}

// Presets on a read-only file system can still be listed, but no add works, with or without a
// picture.
void TstPresetMgr::readOnlyDatabase()
{
    // Root writes through permission bits, so the folder is a mount made read-only.
    if (geteuid() != 0)
        QSKIP("mounting needs root");
    Home home;
    QVERIFY(QDir().mkpath(home.appFolder()));
    const QByteArray folder = QFile::encodeName(home.appFolder());
    // Root inside a container may still be refused a mount, which skips the test instead of
    // failing it.
    if (::mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") != 0)
        QSKIP("tmpfs cannot be mounted here");
    // Declared after home, so the mount is gone before the temporary folder is deleted. MNT_DETACH
    // works even if something still uses the mount.
    auto unmount = qScopeGuard([&] { ::umount2(folder.constData(), MNT_DETACH); });
    {
        // The database has to be made while the folder is writable. The block closes it again,
        // since a file system with a file open for writing cannot be remounted read-only.
        IQPresetMgr store;
        QVERIFY(store.addPreset("Kept", IQConvertSettings()));
    }
    QVERIFY(::mount("tmpfs", folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, "size=1m")
            == 0);
    IQPresetMgr store;
    QCOMPARE(store.presetNames(), QStringList{"Kept"});
    // Being read-only is no error as long as the store is only read.
    QVERIFY(store.errorString().isEmpty());
    QVERIFY(!store.addPreset("New", IQConvertSettings()));
    QVERIFY(!store.errorString().isEmpty());
    IQConvertSettings s;
    s.stampImage = stamp(Qt::red);
    QVERIFY(!store.addPreset("Pictured", s));
    QVERIFY(!store.errorString().isEmpty());
    QCOMPARE(store.presetNames(), QStringList{"Kept"});
}

// No folder can be made below "file", so there is no database at all. Every call must cope with
// that and return false or nothing.
void TstPresetMgr::unusableFolder()
{
    // The data folder cannot be made: one of its parents is a file.
    QTemporaryDir tmp;
    QFile blocker(tmp.filePath("file"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp.filePath("file/share")));
    IQPresetMgr store;
    IQConvertSettings s;
    s.stampImage = stamp(Qt::red);
    QTest::failOnWarning(QRegularExpression(".*")); // the store reports nothing
    QVERIFY(!store.addPreset("A", s));
    QVERIFY(!store.errorString().isEmpty());
    QVERIFY(store.presetNames().isEmpty());
    QVERIFY(store.presets(true).isEmpty());
    QVERIFY(store.preset("A", true).name.isEmpty());
    QVERIFY(!store.removePreset("A"));
    // Only the blocking file is there: the store left nothing beside it.
    QCOMPARE(entries(tmp.path()), QStringList{"file"});
}

void TstPresetMgr::stampNotWritable_data()
{
    // Something else stands where the picture goes before the store starts.
    QTest::addColumn<bool>("folderIsFile");
    QTest::newRow("stamp-folder-is-a-file") << true;
    QTest::newRow("picture-is-a-folder") << false;
}

void TstPresetMgr::stampNotWritable()
{
    // An add with a picture fails and says where; one without a picture still adds.
    QFETCH(bool, folderIsFile);
    Home home;
    const QString picture = home.stampFolder() + "/Night.png";
    // The path that is in the way, which the error text has to name: the stamp folder itself or
    // the single picture "Night.png".
    const QString blocked = folderIsFile ? home.stampFolder() : picture;
    if (folderIsFile) {
        QVERIFY(QDir().mkpath(home.appFolder()));
        QVERIFY(writeBytes(blocked, "not a folder"));
    } else {
        QVERIFY(QDir().mkpath(picture));
        // In this case a warning is logged too, and it must match this text exactly, path
        // included. The case with the file in place of the folder logs none.
        const QString refused = QStringLiteral("not a file we may replace: \"%1\"").arg(picture);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(refused));
    }
    IQPresetMgr store;
    IQConvertSettings s;
    s.stampImage = stamp(Qt::red);
    QVERIFY(!store.addPreset("Night", s));
    QVERIFY2(store.errorString().contains(blocked), qPrintable(store.errorString()));
    QVERIFY(store.presetNames().isEmpty());
    // The obstacle concerns pictures only, so a preset without one is added and the earlier error
    // is cleared.
    QVERIFY(store.addPreset("Plain", IQConvertSettings()));
    QVERIFY(store.errorString().isEmpty());
    // The store did not clear the obstacle away: the folder is still a folder and the file still a
    // file.
    QCOMPARE(QFileInfo(blocked).isDir(), !folderIsFile);
}

// Each table lacks at least one column that the store needs. The table name exists already, so the
// store does not create its own.
void TstPresetMgr::tableWithoutColumns_data()
{
    // A table of our name that some other program made: every operation fails and says why.
    QTest::addColumn<QString>("statement");
    QTest::newRow("id-only") << "CREATE TABLE preset_entity (id INTEGER PRIMARY KEY)";
    QTest::newRow("no-settings") << "CREATE TABLE preset_entity (id INTEGER PRIMARY KEY, name TEXT, stampPath TEXT)";
    QTest::newRow("no-name") << "CREATE TABLE preset_entity (id INTEGER PRIMARY KEY, settings TEXT, stampPath TEXT)";
}

void TstPresetMgr::tableWithoutColumns()
{
    QFETCH(QString, statement);
    Home home;
    QVERIFY(QDir().mkpath(home.appFolder()));
    {
        Inspector db(home.database());
        // value() returns an invalid QVariant for a CREATE that worked as well as for one that
        // failed. The count of 1 two lines below proves that both the table and its row exist.
        QCOMPARE(db.value(statement), QVariant());
        QCOMPARE(db.value("INSERT INTO preset_entity (id) VALUES (1)"), QVariant());
        QCOMPARE(db.value("SELECT COUNT(*) FROM preset_entity").toInt(), 1);
    }
    IQPresetMgr store;
    // The table does hold a row, so the empty result comes from the failed query, not from an
    // empty table.
    QVERIFY(store.presetNames().isEmpty());
    QVERIFY2(!store.errorString().isEmpty(), "names");
    QVERIFY(store.presets(true).isEmpty());
    // Each call is followed by its own check, because the text left by the previous failure says
    // nothing about this one.
    QVERIFY2(!store.errorString().isEmpty(), "presets");
    QVERIFY(store.preset("A", true).name.isEmpty());
    QVERIFY2(!store.errorString().isEmpty(), "preset");
    IQConvertSettings s;
    s.stampImage = stamp(Qt::red);
    QVERIFY(!store.addPreset("A", s));
    QVERIFY2(!store.errorString().isEmpty(), "add");
    // The add failed at the database, so no picture may remain in the stamp folder.
    QVERIFY(entries(home.stampFolder()).isEmpty());
    QVERIFY(!store.removePreset("A"));
    QVERIFY2(!store.errorString().isEmpty(), "remove");
}

// The one test here that uses the shared store. instance() is called after Home is set up, so the
// store it makes works in this temporary folder and not in the real data home.
void TstPresetMgr::oneInstance()
{
    Home home;
    IQPresetMgr *store = IQPresetMgr::instance();
    QVERIFY(store);
    QCOMPARE(IQPresetMgr::instance(), store);
    // Without a parent, no other QObject deletes the shared store.
    QVERIFY(store->parent() == nullptr);
    QVERIFY(store->addPreset("Shared", IQConvertSettings()));
    // Read through a second instance() call, to show that both calls work on the same presets.
    QCOMPARE(IQPresetMgr::instance()->presetNames(), QStringList{"Shared"});
}

QTEST_MAIN(TstPresetMgr)
#include "tst_presetmgr.moc"
