#pragma once
#include <QString>

class QSettings;

// The user's remembered choices in "IQSettings.ini" in the application data folder. One getter and
// one setter per key; every setter writes the file before it returns.
class IQAppSettings
{
public:
    IQAppSettings();
    ~IQAppSettings();
    IQAppSettings(const IQAppSettings &) = delete;
    IQAppSettings &operator=(const IQAppSettings &) = delete;

    // The one store, created on first use (on the GUI thread) and kept until exit.
    static IQAppSettings *instance();
    // Fallback of every folder getter: the last Pictures location, else the current folder.
    static QString defaultFolder();

    QString lastOpenDir() const;
    void setLastOpenDir(const QString &folder);
    QString lastStampDir() const;
    void setLastStampDir(const QString &folder);
    QString lastPdfDir() const;
    void setLastPdfDir(const QString &folder);
    QString lastSuperResSaveDir() const;
    void setLastSuperResSaveDir(const QString &folder);
    QString lastSaveDir() const;
    void setLastSaveDir(const QString &folder);
    int showGuide() const;
    void setShowGuide(int show);
    int language() const;
    void setLanguage(int language);

    int jpegQuality() const;
    void setJpegQuality(int quality);
    int webpQuality() const;
    void setWebpQuality(int quality);
    int gifQuality() const;
    void setGifQuality(int quality);
    int avifQuality() const;
    void setAvifQuality(int quality);
    int tiffCompression() const;
    void setTiffCompression(int compression);
    int overwrite() const;
    void setOverwrite(int overwrite);
    int combineAsGif() const;
    void setCombineAsGif(int combine);
    QString lastBatchDir() const;
    void setLastBatchDir(const QString &folder);
    QString lastBatchSuperResDir() const;
    void setLastBatchSuperResDir(const QString &folder);
    QString lastBatchRenameDir() const;
    void setLastBatchRenameDir(const QString &folder);

private:
    QString folder(const char *key) const;
    void setFolder(const char *key, const QString &folder);
    int number(const char *key, const char *fallback) const;
    void setNumber(const char *key, int value);

    QSettings *m_settings = nullptr;
};
