#pragma once
#include "core/codecs/QFrameCursor.h"
#include "core/codecs/heif/QHEIFDerived.h"

#include <QByteArray>
#include <QImage>
#include <QImageIOHandler>
#include <QVariant>

#include <memory>
#include <vector>

struct heif_context;
struct heif_image_handle;

// Stills over libheif: the top-level pictures of a HEIF file, the primary one first. libheif
// applies the file's crop, rotation and mirror boxes, so the handler reports no transformation of
// its own and an Exif orientation inside the file is not applied a second time. 8-bit pictures
// become RGB32 or ARGB32 (ARGB32_Premultiplied when the file stores premultiplied alpha), deeper
// ones RGBX64, RGBA64 or RGBA64_Premultiplied; grey pictures read as RGB. A grid's tiles and an
// overlay's layers are parts of their picture, not pictures of their own. A damaged file, one
// QHEIFDerived refuses (boxes it cannot read as libheif reads them, a derived or coded picture
// larger than it says) or with more pictures than QHEIFLimits::maxImages, or one whose decode
// would pass the pixel limit or the memory budget, reads as a null image and leaves its reason in
// the log.
//
// read() returns picture 0 first, then each following one, and false after the last;
// jumpToImage(n) makes the next read() return picture n. size() and imageFormat() speak of the
// picture the next read() returns, told from the container without decoding.
class QHEIFHandler : public QImageIOHandler
{
public:
    QHEIFHandler();
    ~QHEIFHandler() override;

    bool canRead() const override;
    bool read(QImage *image) override;

    QVariant option(ImageOption option) const override;
    bool supportsOption(ImageOption option) const override;

    int imageCount() const override;
    int currentImageNumber() const override;
    bool jumpToImage(int imageNumber) override;
    bool jumpToNextImage() override;

    // Whether the device starts with an ftyp box that names a HEIF brand, and no AVIF brand (the
    // AVIF reader takes those); does not move the device.
    static bool canRead(QIODevice *device);

    // Off sends every picture through libheif's own YCbCr-to-RGB step, so tests can compare the
    // two; ownConversions() counts the pictures our step made (process-wide), for the same tests.
    static void setOwnConversion(bool on);
    static qint64 ownConversions();

private:
    enum class State { NotParsed, Parsed, Failed };
    struct ContextDeleter {
        void operator()(heif_context *context) const;
    };
    struct HandleDeleter {
        void operator()(heif_image_handle *handle) const;
    };

    bool ensureParsed() const;
    bool parse();
    int nextIndex() const { return m_cursor.next(); }
    heif_image_handle *handle(int index) const;
    QImage::Format outputFormat(int index) const;
    bool decode(int index, QImage *out);
    enum class Direct { Done, NotTaken, Failed };
    Direct decodeOwn(int index, heif_image_handle *h, QImage *out);
    void refuse(const QString &reason) const;

    State m_state = State::NotParsed;
    QByteArray m_data;
    std::unique_ptr<heif_context, ContextDeleter> m_context;
    QHEIFDerived m_derived;
    std::vector<quint32> m_ids;  // top-level pictures, the primary one first
    // The handle of one picture, kept for the size, format and decode asked of it in turn.
    mutable std::unique_ptr<heif_image_handle, HandleDeleter> m_handle;
    mutable int m_handleIndex = -1;
    QFrameCursor m_cursor;
};
