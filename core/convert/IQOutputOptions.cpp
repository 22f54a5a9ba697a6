/*
 * Builds the shared options record on first use, already loaded; a later load() overwrites
 * outputFolder with the last batch folder.
 */
#include "core/convert/IQOutputOptions.h"

#include "core/store/IQQualityStore.h"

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
    loadQualities(*this);
    outputFolder = IQAppSettings::instance()->lastBatchDir();
}
