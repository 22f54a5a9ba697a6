/*
 * Builds single-colour pictures and reads back what a widget paints, so tests can tell by colour
 * which frame is on screen. FakeMovie draws its frames with the same picture helper, and its
 * public fields let a test script failures and count calls.
 */
#pragma once
// Fixtures shared by the viewer tests: plain-colour pictures, a scripted movie and pixel probes.
#include "core/movies/QMovieProxy.h"

#include <QApplication>
#include <QColorSpace>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <memory>

namespace tq_test {

const QColor kBackground(34, 34, 34);

inline QImage solidImage(QSize size, QColor color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

inline std::unique_ptr<QPixmap> solidPixmap(QSize size, QColor color)
{
    return std::make_unique<QPixmap>(QPixmap::fromImage(solidImage(size, color)));
}

// Renders the whole widget on each call. p counts pixels of the grabbed image, which match widget
// coordinates only at a device pixel ratio of 1.
inline QColor pixelAt(QWidget *w, QPoint p)
{
    return w->grab().toImage().pixelColor(p);
}

// Compares each channel separately, limit included, and ignores alpha: 34 and 37 are near, 34 and
// 38 are not.
inline bool near(QColor a, QColor b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// A movie that plays scripted frames; it counts its own calls and reports its deletion.
class FakeMovie : public QMovieProxy
{
public:
    struct Frame {
        QSize size;
        QColor color;
        int delay;
        QColorSpace space = {};
    };

    // The flag behind deleted must outlive the movie, whose destructor writes to it.
    explicit FakeMovie(QList<Frame> frames, bool *deleted = nullptr)
        : frames(std::move(frames)), deletedFlag(deleted)
    {
    }
    ~FakeMovie() override
    {
        if (deletedFlag)
            *deletedFlag = true;
    }

    QRect frameRect() const override { return QRect(); }
    QImage currentImage() const override
    {
        // An empty frame size scripts a frame that cannot be decoded.
        if (!valid || current >= frames.size() || frames[current].size.isEmpty())
            return QImage();
        QImage image = solidImage(frames[current].size, frames[current].color);
        image.setColorSpace(frames[current].space);
        return image;
    }
    QPixmap currentPixmap() const override { return QPixmap::fromImage(currentImage()); }
    bool jumpToFrame(int frame) override
    {
        // Counts refused jumps too; those leave current unchanged.
        ++jumps;
        if (!valid || frame < 0 || frame >= frames.size())
            return false;
        current = frame;
        return true;
    }
    int currentFrameNumber() const override { return current; }
    int nextFrameDelay() const override
    {
        return current < frames.size() ? frames[current].delay : 100;
    }
    int loopCount() const override { return -1; }
    int frameCount() const override { return valid ? int(frames.size()) : 0; }
    bool isValid() const override { return valid; }
    bool jumpToNextFrame() override
    {
        ++steps;
        // With failStepAt at 2, the step from frame 1 fails and current stays 1. The default -1
        // never matches, and neither does 0, since wrapping is handled below.
        if (!valid || current + 1 == failStepAt)
            return false;
        if (current + 1 >= frames.size()) {
            if (!wrapOnStep)
                return false;
            current = 0;
            return true;
        }
        ++current;
        return true;
    }
    QString lastErrorString() const override { return QString(); }

    QList<Frame> frames;
    bool *deletedFlag = nullptr;
    bool valid = true;
    bool wrapOnStep = false; // like the icon movies that wrap by themselves
    int failStepAt = -1;     // stepping onto this frame fails
    int current = 0;
    int jumps = 0;
    int steps = 0;
};

// Colours repeat after six frames, so frame 6 is red like frame 0.
inline QList<FakeMovie::Frame> colouredFrames(int count, QSize size, int delay)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan, Qt::magenta};
    QList<FakeMovie::Frame> frames;
    for (int i = 0; i < count; ++i)
        frames.append({size, colours[i % 6], delay});
    return frames;
}

} // namespace tq_test
