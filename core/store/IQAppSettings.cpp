/*
 * Keeps the program's preferences in one INI file in the application data folder, reached through
 * a single object made on first use. Most accessors only pair a key with folder() and setFolder()
 * or number() and setNumber(), where the fallbacks and conversions live. Each setter syncs at
 * once, so a change does not wait for the program to end.
 */
#include "core/store/IQAppSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const char kFileName[] = "IQSettings.ini";

// The part between the slashes becomes the section of the INI file, here [app] or [batch].
// Changing a key makes a value already stored under the old one unreachable, and its getter falls
// back to the default.
const char kLastOpenDir[] = "/app/lastOpenDir";
const char kLastStampDir[] = "/app/lastStampDir";
const char kLastPdfDir[] = "/app/lastPdfDir";
const char kLastSuperResSaveDir[] = "/app/lastSuperResSaveDir";
const char kLastSaveDir[] = "/app/lastSaveDir";
const char kShowGuide[] = "/app/showGuide";
const char kLanguage[] = "/app/language";
const char kJpegQuality[] = "/batch/jpegquality";
const char kWebpQuality[] = "/batch/webpquality";
const char kGifQuality[] = "/batch/gifquality";
const char kAvifQuality[] = "/batch/avifquality";
const char kTiffCompression[] = "/batch/tiffcompression";
const char kOverwrite[] = "/batch/overwrite";
const char kCombineAsGif[] = "/batch/combineAsGif";
const char kLastBatchDir[] = "/batch/lastBatchDir";
const char kLastBatchSuperResDir[] = "/batch/lastBatchSuperResDir";
const char kLastBatchRenameDir[] = "/batch/lastBatchRenameDir";

IQAppSettings *g_instance = nullptr;
} // namespace

IQAppSettings::IQAppSettings()
{
    const QString dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!QDir(dataDir).exists())
        QDir().mkdir(dataDir);
    // The explicit INI format keeps the settings in this file on Windows too, instead of the
    // registry.
    m_settings = new QSettings(dataDir + QLatin1Char('/') + QLatin1String(kFileName), QSettings::IniFormat);
    // Each write replaces the file as a whole.
    m_settings->setAtomicSyncRequired(true);
}

IQAppSettings::~IQAppSettings()
{
    // QSettings writes out pending changes as it is destroyed.
    delete m_settings;
}

IQAppSettings *IQAppSettings::instance()
{
    if (!g_instance)
        g_instance = new IQAppSettings;
    return g_instance;
}

QString IQAppSettings::defaultFolder()
{
    const QStringList pictures = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // Where the platform names several picture folders, the last one is used; the current
    // directory serves only when it names none.
    if (!pictures.isEmpty())
        return pictures.last();
    return QDir::currentPath();
}

QString IQAppSettings::folder(const char *key) const
{
    const QString path = m_settings->value(QLatin1String(key)).toString();
    // The empty test is needed because QDir takes an empty path for the current directory. The
    // check runs at each read and leaves the stored path alone, so a folder on an unplugged drive
    // gives the default now and comes back with the drive.
    if (!path.isEmpty() && QDir(path).exists())
        return path;
    return defaultFolder();
}

void IQAppSettings::setFolder(const char *key, const QString &folder)
{
    // Stored unchecked, since folder() tests the path when it is read.
    m_settings->setValue(QLatin1String(key), folder);
    m_settings->sync();
}

int IQAppSettings::number(const char *key, const char *fallback) const
{
    // The fallback covers a missing key only. Stored text that is no number gives 0: "high" under
    // the JPEG key reads as 0, not 90.
    return m_settings->value(QLatin1String(key), QString::fromLatin1(fallback)).toInt();
}

void IQAppSettings::setNumber(const char *key, int value)
{
    m_settings->setValue(QLatin1String(key), QString::number(value, 10));
    m_settings->sync();
}

// Each purpose has its own key, so choosing a folder to save in does not move where the open
// dialog starts.
QString IQAppSettings::lastOpenDir() const { return folder(kLastOpenDir); }
void IQAppSettings::setLastOpenDir(const QString &folder) { setFolder(kLastOpenDir, folder); }
QString IQAppSettings::lastStampDir() const { return folder(kLastStampDir); }
void IQAppSettings::setLastStampDir(const QString &folder) { setFolder(kLastStampDir, folder); }
QString IQAppSettings::lastPdfDir() const { return folder(kLastPdfDir); }
void IQAppSettings::setLastPdfDir(const QString &folder) { setFolder(kLastPdfDir, folder); }
QString IQAppSettings::lastSuperResSaveDir() const { return folder(kLastSuperResSaveDir); }
void IQAppSettings::setLastSuperResSaveDir(const QString &folder) { setFolder(kLastSuperResSaveDir, folder); }
QString IQAppSettings::lastSaveDir() const { return folder(kLastSaveDir); }
void IQAppSettings::setLastSaveDir(const QString &folder) { setFolder(kLastSaveDir, folder); }

// Reads as 1 until a value is stored.
int IQAppSettings::showGuide() const { return number(kShowGuide, "1"); }
void IQAppSettings::setShowGuide(int show) { setNumber(kShowGuide, show); }

int IQAppSettings::language() const
{
    return m_settings->value(QLatin1String(kLanguage), 0).toInt();
}

void IQAppSettings::setLanguage(int language)
{
    // Stored as an int, not as text like setNumber() does; the INI file holds the same digits
    // either way.
    m_settings->setValue(QLatin1String(kLanguage), language);
    m_settings->sync();
}

// The qualities are passed through as stored, with no clamping in either direction, so a caller
// that needs a range has to enforce it.
int IQAppSettings::jpegQuality() const { return number(kJpegQuality, "90"); }
void IQAppSettings::setJpegQuality(int quality) { setNumber(kJpegQuality, quality); }
int IQAppSettings::webpQuality() const { return number(kWebpQuality, "90"); }
void IQAppSettings::setWebpQuality(int quality) { setNumber(kWebpQuality, quality); }
int IQAppSettings::gifQuality() const { return number(kGifQuality, "100"); }
void IQAppSettings::setGifQuality(int quality) { setNumber(kGifQuality, quality); }
int IQAppSettings::avifQuality() const { return number(kAvifQuality, "60"); }
void IQAppSettings::setAvifQuality(int quality) { setNumber(kAvifQuality, quality); }

int IQAppSettings::tiffCompression() const
{
    // The setter stores text, which toInt() turns back: "5" reads as 5, and a missing key as 0.
    return m_settings->value(QLatin1String(kTiffCompression), 0).toInt();
}

void IQAppSettings::setTiffCompression(int compression) { setNumber(kTiffCompression, compression); }
// On/off choices are kept as ints too, and both batch ones start as 1.
int IQAppSettings::overwrite() const { return number(kOverwrite, "1"); }
void IQAppSettings::setOverwrite(int overwrite) { setNumber(kOverwrite, overwrite); }
int IQAppSettings::combineAsGif() const { return number(kCombineAsGif, "1"); }
void IQAppSettings::setCombineAsGif(int combine) { setNumber(kCombineAsGif, combine); }

// The batch folders follow the same rule as the others: a path that no longer exists reads as the
// default folder.
QString IQAppSettings::lastBatchDir() const { return folder(kLastBatchDir); }
void IQAppSettings::setLastBatchDir(const QString &folder) { setFolder(kLastBatchDir, folder); }
QString IQAppSettings::lastBatchSuperResDir() const { return folder(kLastBatchSuperResDir); }
void IQAppSettings::setLastBatchSuperResDir(const QString &folder) { setFolder(kLastBatchSuperResDir, folder); }
QString IQAppSettings::lastBatchRenameDir() const { return folder(kLastBatchRenameDir); }
void IQAppSettings::setLastBatchRenameDir(const QString &folder) { setFolder(kLastBatchRenameDir, folder); }
