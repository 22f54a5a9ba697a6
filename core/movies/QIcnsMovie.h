#pragma once
#include "core/movies/QMovieProxy.h"

#include <QByteArray>

class QFile;
class QICNSHandler;

// The images of a multi-image ICNS file, one per frame.
class QIcnsMovie : public QMovieProxy
{
public:
    QIcnsMovie();
    // A copy opens the same file again at the same image; nothing is shared.
    QIcnsMovie(const QIcnsMovie &other);
    QIcnsMovie(QIcnsMovie &&other) noexcept;
    QIcnsMovie &operator=(QIcnsMovie other) noexcept;
    ~QIcnsMovie() override;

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
    void swap(QIcnsMovie &other) noexcept;

    QFile *file = nullptr;
    QICNSHandler *handler = nullptr;
};

Q_DECLARE_METATYPE(QIcnsMovie)
