#pragma once
#include <QFile>
#include <QImageReader>

// The one way a picture's path is opened for reading. Only a regular file opens, and the open
// never blocks: a FIFO or a device named like a picture (or put where a listed file was) would
// otherwise hold the opening thread until a writer came. The path is checked before the open, so
// a device is never opened, and again on the handle the open gave, so a path replaced after any
// earlier test cannot slip past it. POSIX code for Linux.
class IQRegularFile : public QFile
{
public:
    explicit IQRegularFile(const QString &path);
    ~IQRegularFile() override;

    // Read-only; false for anything but a regular file, and for a path that cannot be opened.
    bool open(OpenMode mode = ReadOnly) override;
    // The path given, also while open (a handle-opened QFile forgets its name, and readers tell
    // formats by its suffix).
    QString fileName() const override;
    // A name under which other libraries open the very file this handle holds, while it is open.
    QString handlePath() const;

    // Whether something stands at path that is no regular file: a FIFO, a device, a socket or a
    // folder, or a link to one. Such a path is never listed.
    static bool isOtherThanFile(const QString &path);

private:
    QString m_path;
};

// A QImageReader on an IQRegularFile: a path that is no regular file reads nothing.
class IQImageFileReader : public QImageReader
{
public:
    explicit IQImageFileReader(const QString &path, const QByteArray &format = QByteArray());
    ~IQImageFileReader();
    IQImageFileReader(const IQImageFileReader &) = delete;
    IQImageFileReader &operator=(const IQImageFileReader &) = delete;

private:
    IQRegularFile m_file;
};
