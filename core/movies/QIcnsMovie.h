#pragma once
#include "core/movies/QMovieProxy.h"

#include <QByteArray>
#include <QFile>

#include <memory>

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

    // False when the file cannot be opened or is no ICNS file.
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
    void swap(QIcnsMovie &other) noexcept;

    // Declared before the handler, which reads it: destroyed after it.
    std::unique_ptr<QFile> file;
    std::unique_ptr<QICNSHandler> handler;
    bool valid = false;
};

Q_DECLARE_METATYPE(QIcnsMovie)
