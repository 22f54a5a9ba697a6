#pragma once
#include "core/movies/QMovieProxy.h"

#include <QByteArray>

#include <memory>

class IQImageFileReader;

// Any animation a QImageReader reads (GIF, WebP, APNG, AVIF sequences, ...), frame by frame.
// Each frame's delay is the one its file gives, as the decoder reports it: what is shown,
// exported and played must not depend on how fast this machine decodes.
class QStdMovie : public QMovieProxy
{
public:
    QStdMovie();
    // A copy opens the same file again at the same frame, so each copy owns its own reader.
    QStdMovie(const QStdMovie &other);
    QStdMovie(QStdMovie &&other) noexcept;
    QStdMovie &operator=(QStdMovie other) noexcept;
    ~QStdMovie() override;

    // Opens the file at its first frame; false when that frame cannot be read.
    bool load(const QString &fileName, const QByteArray &format);

    QRect frameRect() const override;
    QImage currentImage() const override;
    bool jumpToFrame(int frame) override;
    int currentFrameNumber() const override;
    int nextFrameDelay() const override;
    int loopCount() const override;
    int frameCount() const override;
    bool isValid() const override;
    bool jumpToNextFrame() override;
    QString lastErrorString() const override;

private:
    void swap(QStdMovie &other) noexcept;
    bool openReader();
    // Decodes frame n into image and delay; readers that cannot jump read their way there.
    bool readFrame(int n);

    std::unique_ptr<IQImageFileReader> movie;
    QString fileName;
    QByteArray format;
    QImage image;
    int frame = 0;
    int delay = 0;
    int count = 0;
    int readerNext = 0; // the frame the reader gives on its next read
    bool valid = false;
};

Q_DECLARE_METATYPE(QStdMovie)
