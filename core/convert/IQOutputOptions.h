#pragma once
#include <QString>

// The batch output options. One record lives for the whole run (instance); the batch thread
// works on a copy taken when its dialog is accepted.
class IQOutputOptions
{
public:
    IQOutputOptions();

    static IQOutputOptions *instance();
    // The qualities, the TIFF compression and the output folder from the settings store.
    void load();

    int format = 0;
    int jpegQuality = 90;
    int gifQuality = 100;
    int webpQuality = 90;
    int avifQuality = 90;
    int frameDelay = 100;
    int tiffCompression = 0;
    QString outputFolder;
    bool overwrite = false;
};
