#include "core/convert/IQStillWriter.h"

#include "core/convert/IQExportOptions.h"
#include "core/convert/IQGifSkiSavingHelper.h"
#include "core/convert/IQOutputFormat.h"
#include "core/convert/IQOutputOptions.h"
#include "core/convert/IQSavingHeler.h"

namespace {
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

bool IQStillWriter::write(const QImage &image, const QString &path) const
{
    if (image.isNull())
        return false;
    switch (format) {
    case IQOutputFormat::Gif:
        return IQGifSkiSavingHelper::saveGif(image, path, gifQuality);
    case IQOutputFormat::Tif:
        return IQTiffSavingHelper::saveTiff(image, path, tiffCompressed);
    case IQOutputFormat::Pdf:
        return false;
    default: {
        IQImageSavingHelper helper;
        if (format == IQOutputFormat::Webp)
            helper.quality = webpQuality;
        else if (format == IQOutputFormat::Avif)
            helper.quality = avifQuality;
        else
            helper.quality = jpegQuality;
        return helper.save(image, path);
    }
    }
}
