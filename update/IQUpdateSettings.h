#pragma once

#include <QString>

class QSettings;

// The update-feed address, from "Settings.ini" in the working folder.
class IQUpdateSettings
{
public:
    static QSettings *instance();
    static QString updateUrl();

    // Used when the file or its key is absent; nothing answers there, so nothing goes online by default.
    static const char *const kDefaultUpdateUrl;
};

// The release channel that feed entries for this build carry.
int updateChannel();
