#pragma once
#include "core/movies/QMovieProxy.h"

#include <QFile>

#include <memory>

class IQIcoCodec;

// The images of a multi-image ICO file, one per frame; steps wrap around at the end.
class QIcoMovie : public QMovieProxy
{
public:
    QIcoMovie();
    // A copy opens the same file again at the same frame; nothing is shared.
    QIcoMovie(const QIcoMovie &other);
    QIcoMovie(QIcoMovie &&other) noexcept;
    QIcoMovie &operator=(QIcoMovie other) noexcept;
    ~QIcoMovie() override;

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
    void swap(QIcoMovie &other) noexcept;

    // Declared before the codec, which reads it: destroyed after it.
    std::unique_ptr<QFile> file;
    std::unique_ptr<IQIcoCodec> codec;
    int frame = 0;
    bool valid = false;
};

Q_DECLARE_METATYPE(QIcoMovie)
