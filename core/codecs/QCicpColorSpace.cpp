#include "core/codecs/QCicpColorSpace.h"

#include <QPointF>

namespace {

// CICP codes, as the colour description of a video stream gives them.
enum Primaries { Bt470M = 4, Bt470BG = 5, Bt601 = 6, Smpte240 = 7, Bt2020 = 9, Smpte431 = 11, Smpte432 = 12 };
enum Transfer { Bt470MGamma = 4, Bt470BGGamma = 5, Linear = 8 };

// CICP colour primaries that QColorSpace has no name for: white, red, green, blue.
bool primariesPoints(int code, QPointF points[4])
{
    struct Entry { int code; double w[2], r[2], g[2], b[2]; };
    static const Entry table[] = {
        {Bt470M, {0.310, 0.316}, {0.670, 0.330}, {0.210, 0.710}, {0.140, 0.080}},
        {Bt470BG, {0.3127, 0.3290}, {0.640, 0.330}, {0.290, 0.600}, {0.150, 0.060}},
        {Bt601, {0.3127, 0.3290}, {0.630, 0.340}, {0.310, 0.595}, {0.155, 0.070}},
        {Smpte240, {0.3127, 0.3290}, {0.630, 0.340}, {0.310, 0.595}, {0.155, 0.070}},
        {Bt2020, {0.3127, 0.3290}, {0.708, 0.292}, {0.170, 0.797}, {0.131, 0.046}},
        {Smpte431, {0.314, 0.351}, {0.680, 0.320}, {0.265, 0.690}, {0.150, 0.060}},
    };
    for (const Entry &e : table) {
        if (e.code == code) {
            points[0] = QPointF(e.w[0], e.w[1]);
            points[1] = QPointF(e.r[0], e.r[1]);
            points[2] = QPointF(e.g[0], e.g[1]);
            points[3] = QPointF(e.b[0], e.b[1]);
            return true;
        }
    }
    return false;
}

} // namespace

QColorSpace colorSpaceFromCicp(int primaries, int transfer)
{
    QColorSpace::TransferFunction tf = QColorSpace::TransferFunction::SRgb;
    float gamma = 0.0f;
    switch (transfer) {
    case Linear:
        tf = QColorSpace::TransferFunction::Linear;
        break;
    case Bt470MGamma:
        tf = QColorSpace::TransferFunction::Gamma;
        gamma = 2.2f;
        break;
    case Bt470BGGamma:
        tf = QColorSpace::TransferFunction::Gamma;
        gamma = 2.8f;
        break;
    default:
        // sRGB, the camera curves and the HDR curves, which a plain display shows best as sRGB.
        break;
    }

    if (primaries == Smpte432)
        return QColorSpace(QColorSpace::Primaries::DciP3D65, tf, gamma);
    QPointF p[4];
    if (primariesPoints(primaries, p)) {
        QColorSpace cs(p[0], p[1], p[2], p[3], tf, gamma);
        if (cs.isValid())
            return cs;
    }
    return QColorSpace(QColorSpace::Primaries::SRgb, tf, gamma);
}
