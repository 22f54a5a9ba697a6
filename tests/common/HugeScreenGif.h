#pragma once
// A GIF of a huge logical screen and many one-pixel frames: a few KB on disk, minutes of work for
// anything that composites every frame at full screen size.
#include <QFile>
#include <QString>

#include <gif_lib.h>

namespace tqtest {

inline bool writeHugeScreenGif(const QString &path, int side, int frames)
{
    int err = 0;
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &err);
    if (!gif)
        return false;
    GifColorType colours[2] = {{0, 0, 0}, {255, 0, 0}};
    ColorMapObject *map = GifMakeMapObject(2, colours);
    bool ok = EGifPutScreenDesc(gif, side, side, 1, 0, map) == GIF_OK;
    for (int k = 0; ok && k < frames; ++k) {
        GifPixelType pixel = 1;
        ok = EGifPutImageDesc(gif, k % side, 0, 1, 1, false, nullptr) == GIF_OK && EGifPutLine(gif, &pixel, 1) == GIF_OK;
    }
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &err) == GIF_OK && ok;
}

} // namespace tqtest
