/*
 * Turns a QImage into a libavif image ready to be encoded. toAvifImage checks size and codec and
 * picks the depth, then takes one of two routes: opaque grey pictures go to greyLuma, which fills
 * a single luma plane itself, and the rest go through describeColour and then toYuv. That order
 * matters, because describeColour may change both the pixels and the depth that toYuv reads. The
 * failure code is set ahead of the steps that can fail, so an early return already carries its
 * reason.
 */
#include "core/codecs/avif/QAVIFEncoder.h"

#include "core/codecs/avif/QAVIFLimits.h"
#include "core/codecs/avif/QAVIFQuality.h"

#include <QColorSpace>
#include <QColorTransform>

#include <avif/avif.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Frees the image on every early return; on success release() hands it to the caller instead.
struct ImageDeleter {
    void operator()(avifImage *i) const { avifImageDestroy(i); }
};
using ImagePtr = std::unique_ptr<avifImage, ImageDeleter>;

// Whether custom primaries are the named ones: every 8-bit colour maps to itself between the two.
// A PNG's cHRM chunk stores rounded chromaticities, so Qt sees custom primaries where the file
// means sRGB.
bool namesPrimaries(const QColorSpace &cs, QColorSpace::Primaries named)
{
    // The candidate takes over the transfer function and gamma, so any difference found below
    // comes from the primaries alone.
    const QColorSpace candidate(named, cs.transferFunction(), cs.gamma());
    if (!candidate.isValid())
        return false;
    const QColorTransform transform = cs.transformationToColorSpace(candidate);
    // One 8-bit step is 257 in 16 bits, so half a step is 128: a smaller shift still rounds to the
    // same 8-bit value.
    constexpr int halfStep = 65535 / 255 / 2;
    // Three levels per channel make 27 samples, among them black, white and the fully saturated
    // corners, where a difference in primaries shows most.
    for (int r : {0, 128, 255})
        for (int g : {0, 128, 255})
            for (int b : {0, 128, 255}) {
                const QRgba64 in = QRgba64::fromRgba(quint8(r), quint8(g), quint8(b), 255);
                const QRgba64 out = transform.map(in);
                if (qAbs(int(out.red()) - in.red()) > halfStep || qAbs(int(out.green()) - in.green()) > halfStep
                    || qAbs(int(out.blue()) - in.blue()) > halfStep)
                    return false;
            }
    return true;
}

// An unspecified result is not an error: it tells describeColour to convert the pixels or to
// attach the profile.
avifColorPrimaries primariesCode(const QColorSpace &cs)
{
    switch (cs.primaries()) {
    case QColorSpace::Primaries::SRgb:
        return AVIF_COLOR_PRIMARIES_BT709;
    case QColorSpace::Primaries::DciP3D65:
        return AVIF_COLOR_PRIMARIES_SMPTE432;
    // Custom primaries are compared by their effect on colours, not by their numbers, with sRGB
    // tried first.
    case QColorSpace::Primaries::Custom:
        if (namesPrimaries(cs, QColorSpace::Primaries::SRgb))
            return AVIF_COLOR_PRIMARIES_BT709;
        if (namesPrimaries(cs, QColorSpace::Primaries::DciP3D65))
            return AVIF_COLOR_PRIMARIES_SMPTE432;
        return AVIF_COLOR_PRIMARIES_UNSPECIFIED;
    default:
        return AVIF_COLOR_PRIMARIES_UNSPECIFIED;
    }
}

avifTransferCharacteristics transferCode(const QColorSpace &cs)
{
    switch (cs.transferFunction()) {
    case QColorSpace::TransferFunction::Linear:
        return AVIF_TRANSFER_CHARACTERISTICS_LINEAR;
    case QColorSpace::TransferFunction::SRgb:
        return AVIF_TRANSFER_CHARACTERISTICS_SRGB;
    case QColorSpace::TransferFunction::Gamma:
        // The tolerance lets nearly equal gammas through: 2.199 counts as 2.2, while 1.8 or 2.4
        // has no code here and stays unspecified.
        if (std::fabs(cs.gamma() - 2.2f) < 0.1f)
            return AVIF_TRANSFER_CHARACTERISTICS_BT470M;
        if (std::fabs(cs.gamma() - 2.8f) < 0.1f)
            return AVIF_TRANSFER_CHARACTERISTICS_BT470BG;
        return AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED;
    default:
        return AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED;
    }
}

// An empty table counts as grey. Alpha is ignored here; toAvifImage checks it separately.
bool allGrey(const QList<QRgb> &table)
{
    for (QRgb c : table) {
        if (!qIsGray(c))
            return false;
    }
    return true;
}

// Makes a 4:0:0 image without libavif's RGB conversion: the grey values are the luma samples. *out
// is set only at the end, and *result holds the reason when false is returned.
bool greyLuma(const QImage &image, uint32_t depth, avifImage **out, avifResult *result)
{
    // Past the size checks, what fails here is memory.
    *result = AVIF_RESULT_OUT_OF_MEMORY;
    // For 10 bits the source is taken at 16, so that the scaling below starts from full precision.
    const QImage grey = image.convertToFormat(depth == 10 ? QImage::Format_Grayscale16 : QImage::Format_Grayscale8);
    if (grey.isNull())
        return false;
    ImagePtr img(avifImageCreate(uint32_t(grey.width()), uint32_t(grey.height()), depth, AVIF_PIXEL_FORMAT_YUV400));
    if (!img)
        return false;
    *result = avifImageAllocatePlanes(img.get(), AVIF_PLANES_YUV);
    if (*result != AVIF_RESULT_OK)
        return false;
    const QColorSpace cs = grey.colorSpace();
    // Without a valid colour space the codes keep what avifImageCreate gave them. The same holds
    // for the transfer code when the curve is neither linear nor sRGB.
    if (cs.isValid()) {
        img->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
        img->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT709;
        if (cs.transferFunction() == QColorSpace::TransferFunction::Linear)
            img->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_LINEAR;
        else if (cs.transferFunction() == QColorSpace::TransferFunction::SRgb)
            img->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
    }
    uint8_t *plane = img->yuvPlanes[AVIF_CHAN_Y];
    const uint32_t stride = img->yuvRowBytes[AVIF_CHAN_Y];
    // Rows are copied one at a time because QImage and libavif may pad them differently. The
    // stride is in bytes, also when a sample takes two.
    for (int y = 0; y < grey.height(); ++y) {
        uint8_t *dst = plane + size_t(y) * stride;
        if (depth == 8) {
            std::memcpy(dst, grey.constScanLine(y), size_t(grey.width()));
        } else {
            const auto *src = reinterpret_cast<const quint16 *>(grey.constScanLine(y));
            auto *dst16 = reinterpret_cast<uint16_t *>(dst);
            // Scales 0..65535 to 0..1023, rounding to nearest: 32768 gives 511.51, which becomes
            // 512, and 65535 gives 1023.
            for (int x = 0; x < grey.width(); ++x)
                dst16[x] = uint16_t(qBound(0, int(float(src[x]) / 65535.0f * 1023.0f + 0.5f), 1023));
        }
    }
    *out = img.release();
    return true;
}

// The colour description a picture is coded with.
struct ColourCodes {
    avifColorPrimaries primaries = AVIF_COLOR_PRIMARIES_UNSPECIFIED;
    avifTransferCharacteristics transfer = AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED;
    avifMatrixCoefficients matrix = AVIF_MATRIX_COEFFICIENTS_BT709;
    // Empty when the codes are enough or the pixels were converted to fit them.
    QByteArray icc;
};

// Names the picture's colour space in CICP codes where they can; else a lossless picture carries
// its profile and a lossy one is converted to a space the codes name, at 10 bits at least. False
// when the conversion runs out of memory.
bool describeColour(QImage *picture, uint32_t *depth, bool lossless, bool alpha, ColourCodes *codes)
{
    // A reference: the conversions below change the caller's picture.
    QImage &work = *picture;
    avifColorPrimaries primaries = AVIF_COLOR_PRIMARIES_UNSPECIFIED;
    avifTransferCharacteristics transfer = AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED;
    avifMatrixCoefficients matrix = AVIF_MATRIX_COEFFICIENTS_BT709;
    QByteArray icc;
    // Taken before any conversion, so the branches below still see the source's space after work
    // has changed.
    const QColorSpace cs = work.colorSpace();
    if (cs.isValid()) {
        primaries = primariesCode(cs);
        transfer = transferCode(cs);
        // The matrix follows the primaries: BT.709 for sRGB, 12 (chroma-derived) for P3.
        matrix = avifMatrixCoefficients(primaries);
        if (primaries != AVIF_COLOR_PRIMARIES_UNSPECIFIED && transfer != AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED) {
            // The codes describe the picture exactly.
        } else if (lossless) {
            // Converting would alter pixel values, so a lossless picture keeps them and carries
            // the profile instead.
            icc = cs.iccProfile();
        } else {
            // Bring the pixels to a space the codes can name, with headroom for the conversion.
            if (*depth == 8) {
                // Format and depth change together, because toYuv reads 16-bit channels whenever
                // the depth is not 8.
                work = work.convertToFormat(alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64);
                *depth = 10;
            }
            // Only what has no code is replaced. Here the primaries are unnamed but the curve is
            // named, so a wide-gamut picture with gamma 2.2 moves to sRGB primaries and keeps its
            // gamma.
            if (primaries == AVIF_COLOR_PRIMARIES_UNSPECIFIED && transfer != AVIF_TRANSFER_CHARACTERISTICS_UNSPECIFIED) {
                work.convertToColorSpace(QColorSpace(QColorSpace::Primaries::SRgb, cs.transferFunction(), cs.gamma()));
                primaries = AVIF_COLOR_PRIMARIES_BT709;
                matrix = AVIF_MATRIX_COEFFICIENTS_BT709;
            } else if (primaries != AVIF_COLOR_PRIMARIES_UNSPECIFIED) {
                // The reverse case: the primaries and the matrix that follows them stay, and the
                // curve becomes sRGB.
                work.convertToColorSpace(cs.withTransferFunction(QColorSpace::TransferFunction::SRgb));
                transfer = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
            } else {
                // Neither part has a code, so the picture goes to plain sRGB.
                work.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
                primaries = AVIF_COLOR_PRIMARIES_BT709;
                matrix = AVIF_MATRIX_COEFFICIENTS_BT709;
                transfer = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
            }
            if (work.isNull())
                return false;
        }
    } else {
        // A colour space that Qt calls invalid can still hold the bytes of a profile it could not
        // use; they are passed on unchanged.
        icc = cs.iccProfile();
        matrix = icc.isEmpty() ? AVIF_MATRIX_COEFFICIENTS_BT709 : AVIF_MATRIX_COEFFICIENTS_BT601;
    }
    // Comes last to override whatever matrix was chosen above. Identity stores the RGB channels as
    // they are, without the rounding of a YUV conversion, and needs the 4:4:4 format that
    // toAvifImage picks for lossless.
    if (lossless)
        matrix = AVIF_MATRIX_COEFFICIENTS_IDENTITY;
    *codes = {primaries, transfer, matrix, icc};
    return true;
}

// The libavif image of the converted picture, its colour as the codes say.
bool toYuv(const QImage &work, uint32_t depth, bool alpha, avifPixelFormat pixelFormat, const ColourCodes &codes,
           avifImage **out, avifResult *result)
{
    *result = AVIF_RESULT_OUT_OF_MEMORY;
    ImagePtr img(avifImageCreate(uint32_t(work.width()), uint32_t(work.height()), depth, pixelFormat));
    if (!img)
        return false;
    // The codes have to be in place before the conversion below, which computes YUV with this
    // matrix.
    img->colorPrimaries = codes.primaries;
    img->transferCharacteristics = codes.transfer;
    img->matrixCoefficients = codes.matrix;
    if (!codes.icc.isEmpty())
        avifImageSetProfileICC(img.get(), reinterpret_cast<const uint8_t *>(codes.icc.constData()),
                               size_t(codes.icc.size()));

    avifRGBImage rgb;
    avifRGBImageSetDefaults(&rgb, img.get());
    // QImage pads rows to four bytes: five RGB888 pixels are 15 bytes in a row of 16.
    rgb.rowBytes = uint32_t(work.bytesPerLine());
    // The cast is for the field's type only; the conversion to YUV reads these pixels and does not
    // write them.
    rgb.pixels = const_cast<uint8_t *>(work.constBits());
    if (depth == 8) {
        rgb.depth = 8;
        rgb.format = alpha ? AVIF_RGB_FORMAT_RGBA : AVIF_RGB_FORMAT_RGB;
    } else {
        // The 64-bit formats have four channels even without alpha, so the fourth is there to be
        // stepped over and ignoreAlpha keeps it out of the result.
        rgb.depth = 16;
        rgb.format = AVIF_RGB_FORMAT_RGBA;
        rgb.ignoreAlpha = alpha ? AVIF_FALSE : AVIF_TRUE;
    }
    *result = avifImageRGBToYUV(img.get(), &rgb);
    if (*result != AVIF_RESULT_OK)
        return false;
    *out = img.release();
    return true;
}

} // namespace

// Looks at the format and the colour table, never at pixels: an RGB picture that happens to be all
// grey counts as colour.
bool QAVIFEncoder::isGrey(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
    case QImage::Format_Grayscale16:
        return true;
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        // QImage::isGrayscale() is false for every 1-bit picture, even black and white.
        return allGrey(image.colorTable());
    default:
        return false;
    }
}

bool QAVIFEncoder::isDeep(const QImage &image)
{
    switch (image.format()) {
    case QImage::Format_BGR30:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_RGB30:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBX64:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_Grayscale16:
        return true;
    default:
        // Catches the wider formats, such as floating point ones. The 30-bit formats and 16-bit
        // grey take no more than 32 bits per pixel, so they have to be listed above.
        return image.depth() > 32;
    }
}

bool QAVIFEncoder::toAvifImage(const QImage &image, int quality, avifImage **out, int *result)
{
    // Holds the reason that the next failure would report. done copies it out only on failure, and
    // only if the caller asked for it.
    avifResult mine = AVIF_RESULT_OK;
    const auto done = [&](bool ok) {
        if (!ok && result)
            *result = mine;
        return ok;
    };
    const int w = image.width();
    const int h = image.height();
    mine = AVIF_RESULT_INVALID_ARGUMENT;
    // Dividing instead of multiplying keeps the area check from overflowing: with a limit of 100
    // and a height of 30, a width of 4 fails because 100 / 30 is 3. The height is known to be
    // positive by then.
    if (image.format() == QImage::Format_Invalid || w <= 0 || h <= 0 || w > QAVIFLimits::maxWriteSide
        || h > QAVIFLimits::maxWriteSide || QAVIFLimits::maxWritePixels / h < w)
        return done(false);
    mine = AVIF_RESULT_NO_CODEC_AVAILABLE;
    if (!avifCodecName(AVIF_CODEC_CHOICE_AUTO, AVIF_CODEC_FLAG_CAN_ENCODE))
        return done(false);
    // From here on only memory or the conversion's own result can fail it.
    mine = AVIF_RESULT_OUT_OF_MEMORY;

    const QAVIFQuality settings = avifQualitySettings(quality);
    const bool lossless = settings.lossless;
    uint32_t depth = isDeep(image) ? 10 : 8;
    const bool alpha = image.hasAlphaChannel();

    // Grey with alpha takes the colour route, since greyLuma makes no alpha plane.
    if (isGrey(image) && !alpha)
        return done(greyLuma(image, depth, out, &mine));

    // These four layouts are the ones toYuv describes to libavif, so the two places must change
    // together.
    QImage work = image.convertToFormat(depth == 10 ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                                    : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888));
    if (work.isNull())
        return done(false);
    const avifPixelFormat pixelFormat = lossless ? AVIF_PIXEL_FORMAT_YUV444 : settings.yuvFormat;

    ColourCodes codes;
    // Pass depth on only after this call: a lossy 8-bit picture may come back as 10-bit.
    if (!describeColour(&work, &depth, lossless, alpha, &codes))
        return done(false);
    // toYuv writes its result into mine before done looks at it, so the conversion's own code is
    // what gets reported.
    return done(toYuv(work, depth, alpha, pixelFormat, codes, out, &mine));
}
