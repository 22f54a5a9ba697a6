#include "core/convert/IQOutputOptions.h"

#include "core/store/IQAppSettings.h"

IQOutputOptions::IQOutputOptions()
{
    load();
}

IQOutputOptions *IQOutputOptions::instance()
{
    static IQOutputOptions *options = new IQOutputOptions;
    return options;
}

void IQOutputOptions::load()
{
    const IQAppSettings *settings = IQAppSettings::instance();
    jpegQuality = settings->jpegQuality();
    gifQuality = settings->gifQuality();
    webpQuality = settings->webpQuality();
    avifQuality = settings->avifQuality();
    tiffCompression = settings->tiffCompression();
    outputFolder = settings->lastBatchDir();
}
