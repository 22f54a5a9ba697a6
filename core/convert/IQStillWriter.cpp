/*
 * Encodes one still picture into memory first and opens the target only once that has succeeded,
 * so a failed encoding leaves the disk alone. The format code picks the encoder: TIFF and GIF have
 * their own helpers, PDF is refused, and any other code goes to the general image helper, which
 * goes by the file suffix. The const methods record the reason for a failure in a mutable member,
 * so one writer should not be shared between threads without a lock.
 */
#include "core/convert/IQStillWriter.h"

#include <QFileInfo>

#include "core/convert/IQExportOptions.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputOptions.h"
#include "core/model/IQSaveFile.h"
#include "core/convert/IQSavingHelper.h"

namespace {
// A template because the two option records are unrelated types that merely share these field
// names; a name changed in one of them stops the build here.
template <typename Options>
void takeOptions(IQStillWriter &w, const Options &o)
{
    w.format = o.format;
    w.jpegQuality = o.jpegQuality;
    w.gifQuality = o.gifQuality;
    w.webpQuality = o.webpQuality;
    w.avifQuality = o.avifQuality;
    w.tiffCompressed = o.tiffCompression != 0;
}
} // namespace

IQStillWriter::IQStillWriter(const IQOutputOptions &options)
{
    takeOptions(*this, options);
}

IQStillWriter::IQStillWriter(const IQExportOptions &options)
{
    takeOptions(*this, options);
}

// Asked only for formats that reach the default branch of encode(). The helper skips a negative
// quality, and any code not named here gets the JPEG one.
int IQStillWriter::quality() const
{
    // PNG is lossless: Qt's writer turns a quality into a compression level, 90 into almost none.
    if (format == IQOutputFormat::Png)
        return -1;
    if (format == IQOutputFormat::Webp)
        return webpQuality;
    if (format == IQOutputFormat::Avif)
        return avifQuality;
    return jpegQuality;
}

bool IQStillWriter::write(const QImage &image, const QString &path) const
{
    QByteArray bytes;
    return encode(image, QFileInfo(path).suffix(), &bytes) && writeBytes(bytes, path, &m_error);
}

bool IQStillWriter::encode(const QImage &image, const QString &suffix, QByteArray *bytes) const
{
    m_error.clear();
    if (image.isNull()) {
        m_error = noMemoryReason();
        return false;
    }
    switch (format) {
    case IQOutputFormat::Gif:
        // The GIF encoder hands back no reason, so errorString() stays empty when it fails.
        return IQGifSkiSavingHelper::encodeGif(image, gifQuality, bytes);
    case IQOutputFormat::Pdf:
        return false;
    case IQOutputFormat::Tif: {
        IQTiffSavingHelper helper;
        helper.compression = tiffCompressed ? 1 : 0;
        const bool ok = helper.encode(image, bytes);
        m_error = helper.error;
        return ok;
    }
    default: {
        IQImageSavingHelper helper;
        helper.quality = quality();
        // The suffix chooses the encoder here, not the format code: "JPG" becomes "jpg", and an
        // empty suffix fails.
        const bool ok = helper.encode(image, suffix.toLower().toLatin1(), bytes);
        m_error = helper.error;
        return ok;
    }
    }
}

bool IQStillWriter::writeBytes(const QByteArray &bytes, const QString &path, QString *error)
{
    IQSaveFile file(path);
    QString why;
    bool ok = file.open(QIODevice::WriteOnly);
    if (!ok) {
        why = file.errorString();
    } else if (file.write(bytes) != bytes.size()) {
        // Read before cancelWriting(), which could replace the system's words with its own.
        why = file.errorString();
        file.cancelWriting();
        ok = false;
    } else {
        // Flushed before the commit: a commit that fails cancels, and the cancel's words would
        // take the place of the system's (a full disk). A write the disk cut short tells no
        // error; the write of the rest does.
        if (!file.flush() && !file.flush())
            why = file.errorString();
        ok = file.commitChecked();
        if (!ok && why.isEmpty())
            why = file.errorString();
    }
    // On success *error keeps what it held before the call.
    if (!ok && error)
        *error = why;
    return ok;
}
