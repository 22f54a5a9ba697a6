#pragma once
#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <memory>

#include "core/convert/IQExportOptions.h"

class IQConvertSettings;
class IQImageFile;
class IQFrameReader;

// Writes the file shown on the editing page to one or more files on a worker thread: the shown
// frame (mode 0), one still per frame (mode 1) or one animated GIF or AVIF sequence (mode 2).
// Success means the result was written. An animation (IQAnimationWriter) leaves out a GIF frame
// that does not decode and ends an AVIF sequence before one; such a partial result goes to a new
// file only, and an existing file is replaced only by a complete one. A damaged animation, read
// as its default image, is not exported as frames or an animation.
class IQExportThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    enum Mode { CurrentFrame = 0, AllFrames = 1, Animation = 2 };

    // The settings (may be null) are copied here, on the caller's thread: the page may change its
    // own while the worker runs.
    IQExportThread(IQImageFile *file, const IQConvertSettings *settings, const QImage &image,
                   const IQExportOptions &options);
    ~IQExportThread() override;

    void run() override;

    // Only handed back in saveFinished: what the worker needs of the file is copied below when the
    // thread is made, on the caller's thread.
    IQImageFile *file = nullptr;
    // The thread's own copy, or null.
    IQConvertSettings *settings = nullptr;
    IQExportOptions options;
    QImage image;

signals:
    void saving(int index);
    // reason: why it failed, as the user reads it (the encoder's words, or the memory); empty
    // on success or when not known.
    void saveFinished(IQImageFile *imageFile, QString file, bool successed, QString reason);

private:
    QImage convert(const QImage &frame) const;
    bool saveStill(const QImage &frame, const QString &path);
    bool openReader(IQFrameReader &reader) const;

    bool exportCurrentFrame(QString *path);
    bool exportAllFrames(QString *path);
    bool exportAnimation(QString *path);

    std::unique_ptr<IQConvertSettings> m_settingsCopy;
    // What the worker reads of the file, copied when the thread is made.
    QString m_path;
    QByteArray m_format;
    // Why the export failed, for saveFinished.
    QString m_error;
};
