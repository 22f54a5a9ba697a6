#include "core/store/IQPresetMgr.h"

#include "core/model/IQRegularFile.h"
#include "core/model/IQSaveFile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

namespace {
const char kDatabaseFile[] = "settings_v1.database";
const char kStampFolder[] = "imageStamp";
const char kTable[] = "preset_entity";
// The longest stamp file name: the file system's 255 bytes less the ".XXXXXX" of the temporary
// file it is written through.
constexpr int kMaxStampNameBytes = 248;

IQPresetMgr *g_instance = nullptr;

// Written beside the target and moved into place, so a failed write keeps the old picture.
bool savePng(const QImage &image, const QString &path, QString *reason)
{
    IQSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // The save file refuses a link or a folder in the picture's place without a word.
        *reason = IQSaveFile::isReplaceableTarget(path)
            ? file.errorString()
            : IQPresetMgr::tr("%1 is not a file that can be replaced").arg(QDir::toNativeSeparators(path));
        return false;
    }
    QImageWriter writer(&file, QByteArrayLiteral("png"));
    if (!writer.write(image)) {
        *reason = writer.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commitChecked()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

// The database's words, or the driver's when the statement gave none.
QString reasonOf(const QSqlError &error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("database error") : text;
}
} // namespace

IQPresetMgr::IQPresetMgr(QObject *parent)
    : QObject(parent)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder the paths below would start at the file-system root.
    if (folder.isEmpty())
        return;
    // A fresh home lacks every level of the data folder, not only the last.
    QDir().mkpath(folder);
    m_db.setDatabaseName(folder + QLatin1Char('/') + QLatin1String(kDatabaseFile));
    if (!m_db.open())
        failed(reasonOf(m_db.lastError()));
    else
        createTable();
    m_stampFolder = folder + QLatin1Char('/') + QLatin1String(kStampFolder);
    QDir().mkpath(m_stampFolder);
}

IQPresetMgr::~IQPresetMgr()
{
    const QString connection = m_db.connectionName();
    m_db.close();
    m_db = QSqlDatabase();
    if (!connection.isEmpty())
        QSqlDatabase::removeDatabase(connection);
    if (g_instance == this)
        g_instance = nullptr;
}

IQPresetMgr *IQPresetMgr::instance()
{
    if (!g_instance)
        g_instance = new IQPresetMgr;
    return g_instance;
}

bool IQPresetMgr::open()
{
    return m_db.open();
}

void IQPresetMgr::close()
{
    m_db.close();
}

bool IQPresetMgr::createTable()
{
    if (m_db.tables(QSql::Tables).contains(QLatin1String(kTable), Qt::CaseSensitive))
        return true;
    QSqlQuery query(m_db);
    return run(query, QStringLiteral("CREATE table preset_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                     "name VARCHAR(128),settings  TEXT,stampPath TEXT)"));
}

bool IQPresetMgr::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    // A database that is no database already fails the prepare, with the clearer reason.
    if (!query.prepare(statement))
        return failed(reasonOf(query.lastError()));
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    return query.exec() || failed(reasonOf(query.lastError()));
}

bool IQPresetMgr::failed(const QString &reason)
{
    m_error = reason;
    return false;
}

bool IQPresetMgr::databaseReady()
{
    m_error.clear();
    // Without a data folder there is no database file to open.
    if (!m_db.isOpen())
        return failed(m_db.databaseName().isEmpty() ? QStringLiteral("no data folder") : reasonOf(m_db.lastError()));
    // A table of our name made without our columns would read as presets without names. A
    // missing table (an unreadable file) gives the database's own reason at the statement.
    const QSqlRecord record = m_db.record(QLatin1String(kTable));
    for (const char *column : {"name", "settings", "stampPath"}) {
        if (!record.isEmpty() && !record.contains(QLatin1String(column)))
            return failed(tr("the table %1 has no column %2").arg(QLatin1String(kTable), QLatin1String(column)));
    }
    return true;
}

QString IQPresetMgr::stampFileName(const QString &name)
{
    QString out;
    out.reserve(name.size() + 4);
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool unsafe = c == QLatin1Char('%') || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c.unicode() < 0x20 || (i == 0 && c == QLatin1Char('.'));
        if (unsafe)
            out += QStringLiteral("%%1").arg(uint(c.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += c;
    }
    const QString suffix = QStringLiteral(".png");
    if (QFile::encodeName(out + suffix).size() <= kMaxStampNameBytes)
        return out + suffix;
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    const QString tail = QLatin1Char('-') + QString::fromLatin1(hash) + suffix;
    QByteArray head = QFile::encodeName(out).left(kMaxStampNameBytes - tail.size());
    // Cut before the last character that is not plain ASCII, so none is left incomplete.
    if (!head.isEmpty() && uchar(head.back()) >= 0x80) {
        while (!head.isEmpty() && (uchar(head.back()) & 0xC0) == 0x80)
            head.chop(1);
        head.chop(1);
    }
    return QFile::decodeName(head) + tail;
}

bool IQPresetMgr::insideStampFolder(const QString &path) const
{
    if (m_stampFolder.isEmpty() || path.isEmpty())
        return false;
    const QString cleaned = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QFileInfo(cleaned).absolutePath() == QDir::cleanPath(QFileInfo(m_stampFolder).absoluteFilePath());
}

bool IQPresetMgr::addPreset(const QString &name, const IQConvertSettings &settings)
{
    QByteArray blob;
    {
        QDataStream out(&blob, QIODevice::ReadWrite);
        out << settings;
    }
    if (!databaseReady())
        return false;
    // A preset is stored with its picture or not at all.
    QString stampPath;
    bool newStampFile = false;
    if (!settings.stampImage.isNull()) {
        // The system's own words ("Not a directory") would not say which folder.
        const QFileInfo folder(m_stampFolder);
        if (folder.exists() && !folder.isDir())
            return failed(tr("the picture folder %1 is not a folder").arg(QDir::toNativeSeparators(m_stampFolder)));
        stampPath = m_stampFolder + QLatin1Char('/') + stampFileName(name);
        newStampFile = !QFileInfo::exists(stampPath);
        QString reason;
        if (!savePng(settings.stampImage, stampPath, &reason))
            return failed(reason);
    }
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"),
            {name, blob, stampPath}))
        return true;
    if (newStampFile)
        QFile::remove(stampPath);
    return false;
}

IQPreset IQPresetMgr::presetFromRow(const QSqlQuery &query, bool loadStamp) const
{
    IQPreset preset;
    preset.name = query.value(QStringLiteral("name")).toString();
    const QByteArray blob = query.value(QStringLiteral("settings")).toByteArray();
    QDataStream in(blob);
    in >> preset.settings;
    preset.stampPath = query.value(QStringLiteral("stampPath")).toString();
    // Only a picture of our own folder is read, whatever path the row holds.
    if (loadStamp && insideStampFolder(preset.stampPath))
        preset.settings.stampImage = IQImageFileReader(preset.stampPath).read();
    return preset;
}

IQPreset IQPresetMgr::preset(const QString &name, bool loadStamp)
{
    if (!databaseReady())
        return IQPreset();
    QSqlQuery query(m_db);
    if (run(query, QStringLiteral("SELECT * FROM preset_entity WHERE name = ?"), {name}) && query.next())
        return presetFromRow(query, loadStamp);
    return IQPreset();
}

bool IQPresetMgr::removePreset(const QString &name)
{
    const IQPreset found = preset(name, false);
    if (found.name.isEmpty())
        return false;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("DELETE FROM preset_entity WHERE name = ?"), {name}))
        return false;
    // Only a file of our own folder is deleted, whatever path the row holds.
    if (insideStampFolder(found.stampPath))
        QFile::remove(found.stampPath);
    return true;
}

QStringList IQPresetMgr::presetNames()
{
    QStringList names;
    if (!databaseReady())
        return names;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT name FROM preset_entity ORDER BY id DESC")))
        return names;
    while (query.next())
        names.append(query.value(QStringLiteral("name")).toString());
    return names;
}

QList<IQPreset> IQPresetMgr::presets(bool loadStamp)
{
    QList<IQPreset> list;
    if (!databaseReady())
        return list;
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT * FROM preset_entity ORDER BY id DESC")))
        return list;
    while (query.next())
        list.append(presetFromRow(query, loadStamp));
    return list;
}
