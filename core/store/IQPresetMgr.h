#pragma once
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "core/model/IQConvertSettings.h"

class QSqlQuery;

// One named preset: the module settings and the file its watermark image is kept in.
struct IQPreset {
    QString name;
    QString stampPath; // empty when the preset has no watermark image
    IQConvertSettings settings;
};

// Named presets of the module settings in "settings_v1.database" in the application data folder,
// each preset's watermark image as a PNG in the "imageStamp" folder beside it. GUI thread only.
class IQPresetMgr : public QObject
{
    Q_OBJECT
public:
    explicit IQPresetMgr(QObject *parent = nullptr);
    ~IQPresetMgr() override;

    // The one store, created on first use and kept until the process ends.
    static IQPresetMgr *instance();

    bool addPreset(const QString &name, const IQConvertSettings &settings);
    // The first stored preset of that name; an empty name and default settings when there is none.
    IQPreset preset(const QString &name, bool loadStamp);
    bool removePreset(const QString &name);
    // Newest first.
    QStringList presetNames();
    QList<IQPreset> presets(bool loadStamp);

    bool open();
    void close();

    QString stampFolder() const { return m_stampFolder; }
    // The stamp file's name for a preset name: the name as typed plus ".png", with path separators,
    // "%", control characters and a leading dot written as %XX, so no name reaches another folder.
    // A name too long for a file is shortened and given a hash of the whole name, so long names
    // that begin alike keep pictures of their own.
    static QString stampFileName(const QString &name);

    // Why the last operation failed (the database's or the file's own words); empty after one
    // that succeeded.
    QString errorString() const { return m_error; }

protected:
    bool createTable();

private:
    IQPreset presetFromRow(const QSqlQuery &query, bool loadStamp) const;
    bool insideStampFolder(const QString &path) const;
    // Clears the last reason; false, with a reason, when there is no open database.
    bool databaseReady();
    // Keeps the reason; always false.
    bool failed(const QString &reason);
    // Prepares the statement, binds the values by position and runs it; false, with the
    // reason kept, when any step fails.
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});

    QSqlDatabase m_db;
    QString m_stampFolder;
    QString m_error;
};
