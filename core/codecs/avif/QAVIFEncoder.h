#pragma once
#include <QImage>

struct avifImage;

// The one conversion of a QImage into a libavif image, used by the still writer (the image
// plugin) and the sequence writer, so that a still and a sequence at one quality are coded
// alike: pixel format from the quality, 10 bits for deep formats, 4:0:0 for grey pictures,
// the colour description as CICP codes where they can name it, else converted or carried as an
// ICC profile.
namespace QAVIFEncoder {

// Whether the picture goes down the 4:0:0 path: grey formats, and 1-bit or indexed pictures
// whose colours are all grey (a red and blue 1-bit picture is colour).
bool isGrey(const QImage &image);

// Whether the picture is coded with 10 bits.
bool isDeep(const QImage &image);

// Builds the libavif image of one picture at a quality of 0..100. Sets *out only on success;
// the caller destroys it with avifImageDestroy. On failure *result (where given) says why, in
// libavif's codes.
bool toAvifImage(const QImage &image, int quality, avifImage **out, int *result = nullptr);

} // namespace QAVIFEncoder
