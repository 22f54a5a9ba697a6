#pragma once
#include "core/store/IQAppSettings.h"

// The output qualities that the batch and the export option records both carry, as the settings
// store keeps them between runs.
template <typename Options>
void loadQualities(Options &o)
{
    const IQAppSettings *store = IQAppSettings::instance();
    o.jpegQuality = store->jpegQuality();
    o.gifQuality = store->gifQuality();
    o.webpQuality = store->webpQuality();
    o.avifQuality = store->avifQuality();
    o.tiffCompression = store->tiffCompression();
}

template <typename Options>
void storeQualities(const Options &o)
{
    IQAppSettings *store = IQAppSettings::instance();
    store->setJpegQuality(o.jpegQuality);
    store->setWebpQuality(o.webpQuality);
    store->setGifQuality(o.gifQuality);
    store->setAvifQuality(o.avifQuality);
    store->setTiffCompression(o.tiffCompression);
}
