#pragma once
#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QRect>
#include <QString>

// Uniform frame access to animations and multi-image icons. A movie runs no timer of its own:
// its owner steps it with jumpToFrame / jumpToNextFrame.
//
// A movie is valid when its last load() answered true: the file opened and its reader accepts
// it. Every other operation of an invalid movie gives its neutral value.
class QMovieProxy
{
public:
    virtual ~QMovieProxy();

    virtual QRect frameRect() const = 0;
    virtual QImage currentImage() const = 0;
    // The current image as a pixmap, for the GUI thread only. Movies are built on a worker and
    // never make pixmaps themselves; the viewer turns currentImage() into its own.
    virtual QPixmap currentPixmap() const;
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
