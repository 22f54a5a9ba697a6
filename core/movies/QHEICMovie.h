#pragma once
#include "core/movies/QMovieProxy.h"

#include <memory>

class IQImageFileReader;

// Image sequences read through a QImageReader; steps wrap around at the end.
class QHEICMovie : public QMovieProxy
{
public:
    QHEICMovie();
    // A copy opens the same file again at the same frame; nothing is shared.
    QHEICMovie(const QHEICMovie &other);
    QHEICMovie(QHEICMovie &&other) noexcept;
    QHEICMovie &operator=(QHEICMovie other) noexcept;
    ~QHEICMovie() override;

    bool load(const QString &fileName);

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
    void swap(QHEICMovie &other) noexcept;

    std::unique_ptr<IQImageFileReader> reader;
    int frame = 0;
    bool valid = false;
};

Q_DECLARE_METATYPE(QHEICMovie)
