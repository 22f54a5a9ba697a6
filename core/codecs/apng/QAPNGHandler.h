#pragma once
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QRect>
#include <QVariant>

// Animated PNGs, read only. The chunks are walked once, each CRC checked; every frame's data is
// wrapped as a plain PNG of the frame's size with the file's shared chunks (palette,
// transparency, colour) and decoded by Qt's own PNG reader, then composed on the canvas as the
// frame control says (offset, blend, dispose). A default image outside the animation is passed
// over. A damaged or truncated file gives the frames before the damage; one that claims more than
// the limits allow gives none. Reasons go to the core log.
//
// Frames: read() returns frame 0 first, then each following one, and false after the last.
// jumpToImage(n) makes the next read() return frame n. currentImageNumber() and nextImageDelay()
// speak of the frame last read or jumped to, as QMovie expects.
class QAPNGHandler : public QImageIOHandler
{
public:
    QAPNGHandler();
    ~QAPNGHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;

    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;

    int imageCount() const override;
    int currentImageNumber() const override;
    bool jumpToImage(int imageNumber) override;
    bool jumpToNextImage() override;
    int nextImageDelay() const override;
    int loopCount() const override;

    // Whether the device holds a PNG with an animation control chunk before its image data;
    // does not move the device.
    static bool canRead(QIODevice *device);

private:
    enum class State { NotParsed, Parsed, Failed };
    enum class Dispose : quint8 { None = 0, Background = 1, Previous = 2 };
    enum class Blend : quint8 { Source = 0, Over = 1 };

    struct Frame {
        QRect rect;
        int delayMs = 0;
        Dispose dispose = Dispose::None;
        Blend blend = Blend::Source;
        // Offsets and lengths of the frame's compressed data in m_data.
        QList<QPair<qint64, qint64>> parts;
    };

    bool ensureParsed() const;
    bool parse();
    bool readDevice();
    bool walkChunks();
    QImage::Format canvasFormat() const;
    bool composeUpTo(int index);
    bool composeNext();
    QImage decodeFrame(const Frame &frame) const;

    State m_state = State::NotParsed;
    QByteArray m_data;
    QByteArray m_header;  // IHDR data
    QByteArray m_shared;  // shared chunks before the image data, as stored
    QSize m_canvasSize;
    int m_depth = 8;
    quint32 m_claimedFrames = 0;
    quint32 m_plays = 0;
    QList<Frame> m_frames;

    int m_current = 0;       // frame last read or jumped to
    bool m_pending = true;   // the next read returns m_current rather than the one after it

    QImage m_canvas;         // the output of frame m_composed, before its dispose
    QImage m_beneath;        // what frame m_composed covered, for a dispose to previous
    int m_composed = -1;
    int m_failedFrame = -1;  // the first frame that did not decode; it and later ones fail
};
