#pragma once
#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

// What the thumbnail list needs of one listed entry. The list holds entries by shared pointer.
class IQThumbnailItem
{
public:
    virtual QImage thumbnail(QSize size) = 0;
    virtual QString displayName() = 0;
    virtual QString suffix();
    virtual QDateTime birthTime();
    virtual QDateTime addedTime();
    virtual QString id();
    virtual QString fileName();
    virtual ~IQThumbnailItem();
    virtual void setPath(const QString &path);
    virtual QImage image();
    virtual QString path();
};

// An entry backed by a file path. The getters ask the file system each time; nothing is cached.
class IQFileItem : public IQThumbnailItem
{
public:
    explicit IQFileItem(const QString &path);

    QString suffix() override;
    QDateTime birthTime() override;
    QDateTime addedTime() override;
    QString id() override;
    QString fileName() override;
    void setPath(const QString &path) override;
    QImage image() override;
    QString path() override;

    // Filled in once by the creator.
    QString identifier;
    QString filePath;
    QDateTime added;
};

// The entry of an image file; the only concrete kind.
class IQImageFileItem : public IQFileItem
{
public:
    explicit IQImageFileItem(const QString &path);

    QString displayName() override;
    // The file decoded to fit into size, aspect ratio kept, in sRGB as the tile shows it; null
    // when it cannot be read.
    QImage thumbnail(QSize size) override;
    // What thumbnail() does, for any thread: the list decodes ahead with it.
    static QImage decodeThumbnail(const QString &path, QSize size);
    // The whole file at full size; null on failure.
    QImage image() override;
};
