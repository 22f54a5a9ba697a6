#pragma once
#include "core/movies/QMovieProxy.h"

#include <QByteArray>

class QMovie;

// Any animation QMovie reads. The QMovie is only stepped, never started.
class QStdMovie : public QMovieProxy
{
public:
    QStdMovie();
    // A copy opens the same file again at the same frame, so each copy owns its own QMovie.
    QStdMovie(const QStdMovie &other);
    QStdMovie(QStdMovie &&other) noexcept;
    QStdMovie &operator=(QStdMovie other) noexcept;
    ~QStdMovie() override;

    bool load(const QString &fileName, const QByteArray &format);

    QRect frameRect() const override;
    QImage currentImage() const override;
    QPixmap currentPixmap() const override;
    bool jumpToFrame(int frame) override;
    int currentFrameNumber() const override;
    int nextFrameDelay() const override;
    int loopCount() const override;
    int frameCount() const override;
    bool isValid() const override;
    bool jumpToNextFrame() override;
    QString lastErrorString() const override;

private:
    QMovie *movie = nullptr;
};

Q_DECLARE_METATYPE(QStdMovie)
