#include "core/store/IQPresetMgr.h"

#include "core/model/IQSaveFile.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QVariant>

namespace {
const char kDatabaseFile[] = "settings_v1.database";
const char kStampFolder[] = "imageStamp";
const char kTable[] = "preset_entity";

IQPresetMgr *g_instance = nullptr;

// Written beside the target and moved into place, so a failed write keeps the old picture.
bool savePng(const QImage &image, const QString &path)
{
    IQSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, QByteArrayLiteral("png"));
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commitChecked();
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
    if (m_db.open())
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
    query.prepare(QStringLiteral("CREATE table preset_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                 "name VARCHAR(128),settings  TEXT,stampPath TEXT)"));
    return query.exec();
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
    return out + QStringLiteral(".png");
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
    QString stampPath;
    if (!settings.stampImage.isNull() && !m_stampFolder.isEmpty()) {
        stampPath = m_stampFolder + QLatin1Char('/') + stampFileName(name);
        // A picture that cannot be written leaves the row pointing at a missing file, which
        // loads as no picture.
        savePng(settings.stampImage, stampPath);
    }
    if (!m_db.isOpen())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("INSERT INTO preset_entity(name, settings, stampPath) VALUES(?, ?, ?)"));
    query.bindValue(0, name);
    query.bindValue(1, blob);
    query.bindValue(2, stampPath);
    return query.exec();
}

IQPreset IQPresetMgr::presetFromRow(const QSqlQuery &query, bool loadStamp) const
{
    IQPreset preset;
    preset.name = query.value(QStringLiteral("name")).toString();
    const QByteArray blob = query.value(QStringLiteral("settings")).toByteArray();
    QDataStream in(blob);
    in >> preset.settings;
    preset.stampPath = query.value(QStringLiteral("stampPath")).toString();
    if (loadStamp && !preset.stampPath.isEmpty())
        preset.settings.stampImage.load(preset.stampPath);
    return preset;
}

IQPreset IQPresetMgr::preset(const QString &name, bool loadStamp)
{
    if (!m_db.isOpen())
        return IQPreset();
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM preset_entity WHERE name = ?"));
    query.bindValue(0, name);
    if (query.exec() && query.next())
        return presetFromRow(query, loadStamp);
    return IQPreset();
}

bool IQPresetMgr::removePreset(const QString &name)
{
    const IQPreset found = preset(name, false);
    if (found.name.isEmpty())
        return false;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("DELETE FROM preset_entity WHERE name = ?"));
    query.bindValue(0, name);
    const bool ok = query.exec();
    // Only a file of our own folder is deleted, whatever path the row holds.
    if (ok && insideStampFolder(found.stampPath))
        QFile::remove(found.stampPath);
    return ok;
}

QStringList IQPresetMgr::presetNames()
{
    QStringList names;
    if (!m_db.isOpen())
        return names;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT name FROM preset_entity ORDER BY id DESC"));
    if (query.exec()) {
        while (query.next())
            names.append(query.value(QStringLiteral("name")).toString());
    }
    return names;
}

QList<IQPreset> IQPresetMgr::presets(bool loadStamp)
{
    QList<IQPreset> list;
    if (!m_db.isOpen())
        return list;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT * FROM preset_entity ORDER BY id DESC"));
    if (query.exec()) {
        while (query.next())
            list.append(presetFromRow(query, loadStamp));
    }
    return list;
}
