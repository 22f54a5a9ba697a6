#pragma once
#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QRect>
#include <QSize>
#include <QVariant>

struct avifDecoder;
struct avifImage;

// Limits on what a file may make us hold, beyond libavif's own (16384 x 16384 pixels, 32768 per side).
namespace QAVIFLimits {
// Bytes read from a device: the decoder needs the whole file in memory.
constexpr qint64 maxFileBytes = qint64(1) << 30;
// Largest side of an image we write (the encoder's own limit is 65535).
constexpr int maxWriteSide = 65535;
// Largest pixel count we write.
constexpr qint64 maxWritePixels = qint64(1) << 28;
}

// Stills and sequences over libavif. Decodes leniently (strict checks off), applies the
// clean-aperture, rotation and mirror boxes, and writes stills at a quality of 0..100 (90 when
// none is set).
//
// Frames: read() returns frame 0 first, then each following one, and false after the last.
// jumpToImage(n) makes the next read() return frame n. currentImageNumber() and nextImageDelay()
// speak of the frame last read or jumped to, so after read() the delay is that of the frame
// just returned, as QMovie expects.
class QAVIFHandler : public QImageIOHandler
{
public:
    QAVIFHandler();
    ~QAVIFHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;
    bool write(const QImage &image) override;

    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant &value) override;
    bool supportsOption(ImageOption option) const override;

    int imageCount() const override;
    int currentImageNumber() const override;
    bool jumpToImage(int imageNumber) override;
    bool jumpToNextImage() override;
    int nextImageDelay() const override;
    int loopCount() const override;

    // Whether the device starts with an ftyp box that names the brand avif or avis; does not
    // move the device.
    static bool canRead(QIODevice *device);

private:
    enum class State { NotParsed, Parsed, Failed };

    bool ensureParsed() const;
    bool parse();
    QSize displaySize() const;
    QImage::Format outputFormat() const;
    bool decodeFrame(int index, QImage *out);
    QImage toQImage(const avifImage *image);
    QImage applyTransforms(const avifImage *image, QImage img) const;
    int frameDelay(int index) const;

    State m_state = State::NotParsed;
    QByteArray m_data;
    avifDecoder *m_decoder = nullptr;
    int m_current = 0;        // frame last read or jumped to
    bool m_pending = true;    // the next read returns m_current rather than the one after it
    QSize m_scaledSize;
    int m_quality = -1;
};
