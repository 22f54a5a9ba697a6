#pragma once
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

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
    static QString stampFileName(const QString &name);

protected:
    bool createTable();

private:
    IQPreset presetFromRow(const QSqlQuery &query, bool loadStamp) const;
    bool insideStampFolder(const QString &path) const;

    QSqlDatabase m_db;
    QString m_stampFolder;
};
