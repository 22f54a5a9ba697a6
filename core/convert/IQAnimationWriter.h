#pragma once
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>

class IQFrameReader;

// Writes one animated GIF or AVIF sequence from the frames of one input: the one writer of the
// batch and the export. Every frame is brought to the stream's canvas (scaled to its width and
// letterboxed) and, for AVIF, to one pixel format, depth and colour space, since the encoder
// refuses a frame that differs from the first; the stream has alpha when any frame's header
// promises it. A frame that does not decode is left out (or ends the animation), and logged; a
// frame the encoder refuses fails the file. A partial animation, cut short by a stop or missing
// frames, goes to a new file only: it never replaces a file at the path.
class IQAnimationWriter
{
public:
    enum Format { Gif, Avifs };
    enum MissingFrame { LeaveOut, EndBefore };
    enum Outcome {
        Written, // every frame, or a partial animation in a new file
        Kept,    // partial over a file at the path: nothing written, that file stays
        Failed,  // nothing written
    };

    Format format = Gif;
    int quality = 90;
    int delay = 100; // every frame's, in milliseconds
    MissingFrame missing = LeaveOut;
    // Whether a damage the reader finds at any frame fails the file with nothing written (the
    // batch's rule); else the frames that decode are written, and the caller tells the damage.
    bool damagedFails = false;
    // Checked before each frame after the first; null for none.
    const std::atomic<bool> *stop = nullptr;
    // Converts each decoded frame after the first; none keeps the frame as read.
    std::function<QImage(const QImage &)> convert;
    // Told n once the first n frames were taken.
    std::function<void(int)> added;

    // first is frame 0 of count, read and converted; its size is the canvas.
    Outcome write(IQFrameReader &reader, const QImage &first, int count, const QString &path);
    // After write: whether the stop flag cut it short.
    bool wasStopped() const { return m_stopped; }
    // After a failed write: the system's words when the file could not be opened or written.
    QString errorString() const { return m_error; }

private:
    bool m_stopped = false;
    QString m_error;
};
