#pragma once
#include <avif/avif.h>

// Encoder settings for one quality value (0..100), shared by the still-image plugin and the
// sequence writer so that a still and a sequence written at one quality look alike.
struct QAVIFQuality
{
    int minQuantizer = 0;
    int maxQuantizer = 0;
    int minQuantizerAlpha = 0;  // alpha is always coded at best quality
    int maxQuantizerAlpha = 0;
    avifPixelFormat yuvFormat = AVIF_PIXEL_FORMAT_YUV444;  // for colour images; grey ones use 4:0:0
    bool lossless = false;      // quality 100 with libaom: identity matrix, 4:4:4, quantizers 0
    int speed = 8;
};

// Quality q is clamped to 0..100. With L = 63 * (100 - q): maxQuantizer L / 100, minQuantizer 0
// below L 2100 else L / 100 - 20; 4:4:4 below L 1000, 4:2:2 below 2000, else 4:2:0.
QAVIFQuality avifQualitySettings(int quality);

// The settings for a sequence whose first frame has (alpha) or lacks an alpha plane: those of the
// quality, at a speed the encoder survives. From speed 7 libaom codes a sequence with real-time
// rate control, which in libaom 3.6 aborts the process (an assertion, not an error we could
// catch) after about ten frames of a stream whose largest quantizer is 0 or 1, and codes such a
// stream lossy until then. Alpha is always coded at quantizer 0, and colour reaches 1 from
// quality 97: those sequences go at speed 6, the fastest of the good-quality mode, where
// quantizer 0 is lossless. Still pictures are not affected.
QAVIFQuality avifSequenceSettings(int quality, bool alpha);

// True when libavif has the libaom encoder, the only one we trust for lossless output.
bool avifLosslessEncoderAvailable();

// Threads for the AV1 encoder and decoder: the ideal thread count, at least 1, at most 64.
int avifMaxThreads();

// Copies the quantizers, speed and thread count into an encoder.
void applyAvifQuality(avifEncoder *encoder, const QAVIFQuality &settings);
