#pragma once
#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>

// Uniform frame access to animations and multi-image icons. A movie runs no timer of its own:
// its owner steps it with jumpToFrame / jumpToNextFrame.
class QMovieProxy
{
public:
    virtual ~QMovieProxy();

    virtual QRect frameRect() const = 0;
    virtual QImage currentImage() const = 0;
    virtual QPixmap currentPixmap() const = 0;
    virtual bool jumpToFrame(int frame) = 0;
    virtual int currentFrameNumber() const = 0;
    virtual int nextFrameDelay() const = 0;
    virtual int loopCount() const = 0;
    virtual int frameCount() const = 0;
    virtual bool isValid() const = 0;
    virtual bool jumpToNextFrame() = 0;
    virtual QString lastErrorString() const = 0;
};

Q_DECLARE_METATYPE(QMovieProxy *)
