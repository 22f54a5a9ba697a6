#pragma once
#include "core/codecs/QFrameCursor.h"

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QRect>
#include <QSize>
#include <QVariant>

struct avifDecoder;
struct avifImage;

// Stills and sequences over libavif. Decodes leniently (strict checks off), reads files that
// libavif alone refuses (split ipma boxes, matrices it cannot convert), applies the
// clean-aperture, rotation and mirror boxes, and writes stills at a quality of 0..100 (90 when
// none is set). A file whose header claims far more than it codes, or whose decode would pass
// the memory budget, is refused before decoding.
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
    // Why the last write() on this thread failed, in libavif's words, and whether for want of
    // memory; empty when it did not fail. Qt's writer passes no reason of a handler on. Cleared
    // by the call.
    static QString takeWriteError(bool *outOfMemory);

private:
    enum class State { NotParsed, Parsed, Failed };

    bool ensureParsed() const;
    bool parse();
    bool openDecoder(int tiles);
    bool claimsFarMoreThanCoded(int tiles) const;
    QSize displaySize() const;
    QImage::Format outputFormat() const;
    bool decodeFrame(int index, QImage *out);
    QImage toQImage(const avifImage *image);
    QImage applyTransforms(const avifImage *image, QImage img) const;
    int frameDelay(int index) const;

    State m_state = State::NotParsed;
    QByteArray m_data;
    avifDecoder *m_decoder = nullptr;
    QFrameCursor m_cursor;
    QSize m_scaledSize;
    int m_quality = -1;
};
