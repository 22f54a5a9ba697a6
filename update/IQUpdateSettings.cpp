/*
 * Supplies the update-feed address from a shared settings object, with a built-in fallback, and a
 * fixed release channel.
 */
#include "update/IQUpdateSettings.h"

#include <QSettings>

const char *const IQUpdateSettings::kDefaultUpdateUrl = "https://updates.tarvelo.example/update/update.json";

QSettings *IQUpdateSettings::instance()
{
    static QSettings settings(QStringLiteral("Settings.ini"), QSettings::IniFormat);
    return &settings;
}

QString IQUpdateSettings::updateUrl()
{
    // A key that is present but empty gives an empty address, not the fallback.
    return instance()->value(QStringLiteral("checkupdate/url"), QString::fromLatin1(kDefaultUpdateUrl)).toString();
}

int updateChannel()
{
    return 1;
}
