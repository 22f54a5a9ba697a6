#pragma once
#include <QByteArray>
#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <memory>
#include <mutex>

#include "core/model/IQImageFile.h"
#include "core/movies/QMovieProxy.h"

class IQConvertSettings;

// Loads one file for display, off the GUI thread, and answers with exactly one signal: a movie
// for animations and multi-image icons, or the still image with its converted preview.
//
// The worker never touches the caller's records: what it needs of the file and the settings is
// copied here, on the caller's thread. The file pointer only travels back in the signals, and the
// kind the read found (an icon of several images plays as an animation) comes with the movie,
// for the receiver to store.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    // settings may be null when no preview is asked for.
    IQImageReadThread(IQImageFile *file, const IQConvertSettings *settings, int update, bool applyConvert);
    ~IQImageReadThread() override;

    void run() override;

    // The detected kind decides; with probe, a reader that counts more than one image does too.
    bool isAnimated(bool probe) const;
    bool readStaticImage();

    int updateFlag() const { return update; }

signals:
    void readStaticFinished(IQImageFile *imageFile, QImage image, QImage convertedImage, bool update);
    // The receiver takes the movie; kind is the file's kind as the read found it.
    void readAnimationFinished(IQImageFile *imageFile, QMovieProxy *movie, IQDocumentInfo::Kind kind);

private:
    void handOver(std::unique_ptr<QMovieProxy> movie);
    void deliverPendingMovie();

    IQImageFile *file;
    // Copies taken on the caller's thread.
    QString path;
    QByteArray mime;
    QByteArray format;
    IQDocumentInfo::Kind kind = IQDocumentInfo::Unknown;
    std::unique_ptr<IQConvertSettings> settings;
    int update;
    bool applyConvert;

    // The movie between the worker and its receiver: owned here until someone takes it, so it
    // goes with this object when nobody does.
    std::mutex pendingMutex;
    std::unique_ptr<QMovieProxy> pendingMovie;
    IQDocumentInfo::Kind pendingKind = IQDocumentInfo::Unknown;
};
