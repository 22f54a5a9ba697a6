#pragma once
#include "core/codecs/QFrameCursor.h"

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QRect>
#include <QVariant>

// Animated PNGs, read only. The chunks are walked once, each CRC checked; every frame's data is
// wrapped as a plain PNG of the frame's size with the file's shared chunks (palette,
// transparency, colour: the first of each type that fits the format's size for it) and decoded
// by Qt's own PNG reader, then composed on the canvas as the frame control says (offset, blend,
// dispose). A default image outside the animation is passed over.
//
// A file whose animation is damaged (a broken or missing chunk, numbers out of sequence, a count
// that is wrong or beyond the frame limit, a first frame that does not decode or holds more data
// than its rows need, a file cut short) reads as its default image, one still, and says so under
// damageKey(); a damage found only when a later frame is decoded ends the animation there and is
// said the same way. A file whose default image is missing or damaged, or inflates to more than its
// rows and the file's size again, is refused, as is one beyond the size limits. A damaged ancillary
// chunk that is not the animation's is passed over. Reasons go to the core log.
//
// Frames: read() returns frame 0 first, then each following one, and false after the last.
// jumpToImage(n) makes the next read() return n. currentImageNumber() and nextImageDelay() speak
// of the frame last read or jumped to, as QMovie expects.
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

    // Whether the device holds a PNG with an animation control chunk before its image data,
    // valid or damaged; does not move the device.
    static bool canRead(QIODevice *device);

    // The text key (QImageReader::text) under which a damaged animation tells why it was read
    // as its default image or cut short; no such text for a whole one.
    static QString damageKey();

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
        bool dataChecked = false;  // decoded once: a replay need not check its data again
    };

    struct Walk;

    bool ensureParsed() const;
    bool parse();
    bool readDevice();
    bool walkChunks();
    // The chunk walk's steps; each notes in walk what it finds wrong.
    bool readHeader(const char *type, const char *body, quint32 length);
    void readAnimationControl(Walk &walk, const char *body, quint32 length);
    void readFrameControl(Walk &walk, const char *body, quint32 length);
    void readFrameData(Walk &walk, const char *body, quint32 length, qint64 bodyOffset);
    void readImageData(Walk &walk, quint32 length, qint64 bodyOffset);
    void keepShared(Walk &walk, const char *chunk, quint32 length);
    bool finishWalk(Walk &walk);
    // From now on the file is its default image alone; false when it has none.
    bool fallBackToDefault(const QString &reason);

    QImage::Format canvasFormat() const;
    bool composeUpTo(int index);
    bool composeNext();
    QImage decodeFrame(const Frame &frame, bool first) const;
    // How far the frame's data inflates beyond its rows (counted up to tolerated bytes and a
    // little more), and whether it goes on after its stream ends.
    struct Inflation {
        qint64 beyondRows = 0;
        bool afterEnd = false;
    };
    Inflation inflateRows(const Frame &frame, qint64 tolerated) const;
    QString decodeChecked(Frame &frame, int index, QImage *picture) const;

    State m_state = State::NotParsed;
    QByteArray m_data;
    QByteArray m_header;  // IHDR data
    // Shared chunks before the image data, as stored: all of them for the first frame, whose
    // colour space is the canvas's, and only those that change pixels for the others.
    QByteArray m_shared;
    QByteArray m_pixelShared;
    QSize m_canvasSize;
    int m_depth = 8;
    quint32 m_claimedFrames = 0;
    quint32 m_plays = 0;
    QList<Frame> m_frames;
    QList<QPair<qint64, qint64>> m_defaultParts;  // the IDAT data, where the default image is
    bool m_defaultIsFrame = false;
    QString m_damage;

    QFrameCursor m_cursor;

    QImage m_canvas;         // the output of frame m_composed, before its dispose
    QImage m_beneath;        // what frame m_composed covered, for a dispose to previous
    int m_composed = -1;
    int m_failedFrame = -1;  // the first frame that did not decode; it and later ones fail
};
