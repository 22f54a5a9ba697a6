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

// True when libavif has the libaom encoder, the only one we trust for lossless output.
bool avifLosslessEncoderAvailable();

// Threads for the AV1 encoder and decoder: the ideal thread count, at least 1, at most 64.
int avifMaxThreads();

// Copies the quantizers, speed and thread count into an encoder.
void applyAvifQuality(avifEncoder *encoder, const QAVIFQuality &settings);
