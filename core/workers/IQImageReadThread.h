#pragma once
#include <QImage>
#include <QRunnable>
#include <QThread>

#include "core/model/IQImageFile.h"
#include "core/movies/QMovieProxy.h"

class IQConvertSettings;

// Loads one file for display, off the GUI thread, and answers with exactly one signal: a movie
// for animations and multi-image icons, or the still image with its converted preview.
class IQImageReadThread : public QThread, public QRunnable
{
    Q_OBJECT
public:
    IQImageReadThread(IQImageFile *file, IQConvertSettings *settings, int update, bool applyConvert);
    ~IQImageReadThread() override;

    void run() override;

    // The detected kind decides; with probe, a reader that counts more than one image does too.
    bool isAnimated(bool probe) const;
    bool readStaticImage();

    int updateFlag() const { return update; }

signals:
    void readStaticFinished(IQImageFile *imageFile, QImage image, QImage convertedImage, bool update);
    void readAnimationFinished(IQImageFile *imageFile, QMovieProxy *movie);

private:
    void deliverStdMovie(const QString &path, const QByteArray &format);

    IQImageFile *file;
    IQConvertSettings *settings;
    int update;
    bool applyConvert;
};
