#pragma once
#include <QMetaType>
#include <QString>

// What the export dialog chose; the export thread works on its own copy.
struct IQExportOptions {
    int format = 0;          // IQOutputFormat index
    int jpegQuality = 90;    // JPEG, and PNG and BMP where their writers take a quality
    int gifQuality = 100;
    int webpQuality = 90;
    int avifQuality = 90;    // AVIF and AVIF sequences
    int frameDelay = 100;    // milliseconds between the frames of an animation
    int tiffCompression = 0; // 0 uncompressed, anything else compressed
    QString outputFolder;
    int mode = 0;            // 0 current frame, 1 all frames, 2 animation
    QString name;            // base name of the output, without suffix
    bool applySettings = true;
    bool overwrite = false;  // the user agreed to replace the files already there
};

Q_DECLARE_METATYPE(IQExportOptions)
