#include "core/convert/IQSavingHelper.h"

#include "core/codecs/avif/QAVIFHandler.h"
#include "core/convert/IQSRgbPixels.h"
#include "core/model/IQSaveFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QObject>

#include <functional>

namespace {

// Why the writer failed, where it can be told: our AVIF handler's own words (the writer passes
// none on), else the writer's, unless that only says it does not know.
QString writerError(const QImageWriter &writer)
{
    bool outOfMemory = false;
    const QString encoder = QAVIFHandler::takeWriteError(&outOfMemory);
    if (outOfMemory)
        return noMemoryReason();
    if (!encoder.isEmpty())
        return encoder;
    return writer.error() == QImageWriter::UnknownError ? QString() : writer.errorString();
}

// Writes through a temporary file in the target folder; the target changes only on success.
// With no path, the encoded bytes go to *encoded instead. *error says why it failed, when known.
bool writeAtomically(const QImage &image, const QString &path, const QByteArray &format,
                     const std::function<void(QImageWriter &)> &configure, QByteArray *encoded, QString *error)
{
    error->clear();
    if (image.isNull()) {
        *error = noMemoryReason();
        return false;
    }
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return false;
    if (encoded) {
        QBuffer buffer(encoded);
        if (!buffer.open(QIODevice::WriteOnly))
            return false;
        QImageWriter writer(&buffer, format);
        configure(writer);
        if (writer.write(image))
            return true;
        *error = writerError(writer);
        return false;
    }
    IQSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    configure(writer);
    if (!writer.write(image)) {
        *error = writerError(writer);
        file.cancelWriting();
        return false;
    }
    return file.commitChecked();
}

// Qt's writers of these store the picture's profile; the AVIF writer names the space itself.
bool writerKeepsProfile(const QByteArray &format)
{
    for (const char *name : {"png", "jpg", "jpeg", "tif", "tiff", "webp", "avif", "avifs"}) {
        if (format == name)
            return true;
    }
    return false;
}

} // namespace

QString noMemoryReason()
{
    return QObject::tr("There is not enough memory.");
}

QString damagedAnimationReason()
{
    return QObject::tr("The animation is damaged.");
}

bool IQImageSavingHelper::save(const QImage &image, const QString &path)
{
    return write(image, path, QFileInfo(path).suffix().toLower().toLatin1(), nullptr);
}

bool IQImageSavingHelper::encode(const QImage &image, const QByteArray &format, QByteArray *bytes)
{
    return write(image, QString(), format, bytes);
}

bool IQImageSavingHelper::write(const QImage &image, const QString &path, const QByteArray &format,
                                QByteArray *bytes)
{
    const QImage picture = writerKeepsProfile(format) ? image : toSRgbPixels(image);
    return writeAtomically(picture, path, format, [this](QImageWriter &writer) {
        if (quality >= 0 && writer.supportsOption(QImageIOHandler::Quality))
            writer.setQuality(quality);
        if (writer.supportsOption(QImageIOHandler::Description))
            writer.setText(QStringLiteral("Author"), text);
    }, bytes, &error);
}

bool IQTiffSavingHelper::save(const QImage &image, const QString &path)
{
    return write(image, path, nullptr);
}

bool IQTiffSavingHelper::encode(const QImage &image, QByteArray *bytes)
{
    return write(image, QString(), bytes);
}

bool IQTiffSavingHelper::write(const QImage &image, const QString &path, QByteArray *bytes)
{
    // Qt's TIFF writer drops the colours of a 1-bit colour picture and the transparency of an
    // 8-bit palette: such pictures go to it as 32-bit.
    QImage flat = image;
    const QImage::Format format = image.format();
    if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8)
        flat = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return writeAtomically(flat, path, QByteArrayLiteral("tiff"), [this](QImageWriter &writer) {
        if (writer.supportsOption(QImageIOHandler::CompressionRatio))
            writer.setCompression(compression);
    }, bytes, &error);
}

bool IQTiffSavingHelper::saveTiff(const QImage &image, const QString &path, bool compression)
{
    if (image.isNull())
        return false;
    IQTiffSavingHelper helper;
    helper.compression = compression ? 1 : 0;
    return helper.save(image, path);
}
