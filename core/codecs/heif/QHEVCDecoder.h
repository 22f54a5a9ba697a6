#pragma once
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <functional>

// The HEVC decoder libheif uses for HEIF pictures: libde265 with worker threads. libheif's own
// one decodes a picture on a single thread, which leaves a large photo stored as one picture on
// one core while the others wait.
namespace QHEVCDecoder {

// Registers the decoder with libheif, once per process; call after heif_init.
void install();

// Off makes libheif choose its own decoder again, so tests can compare the two.
void setEnabled(bool enabled);
bool isEnabled();
// Streams decoded so far (process-wide), on either path, for tests.
qint64 decodes();

// The colour description a coded stream carries (ISO/IEC 23091-2 codes).
struct StreamColour {
    int primaries = 2;
    int transfer = 2;
    int matrix = 2;
    bool fullRange = false;
};

// A picture libde265 hands out, valid only while it is handed over.
struct Planes {
    int width = 0, height = 0;
    int chroma = 0; // heif_chroma: monochrome, 420, 422 or 444
    int bits = 0;   // of every plane; 0 when they differ
    StreamColour colour;
    const uint8_t *data[3] = {};
    int stride[3] = {};
};

// Decodes outside libheif the NAL units libheif would hand its decoder (each behind a 4-byte
// length), with the same decoder and threads, handing each picture that comes out to take() as
// libheif's own decoder takes them (the last one handed over is the one libheif shows). False,
// with the reason, when none comes out, take() refuses one, or libde265 reports damage.
bool decodeUnits(const QByteArray &units, const std::function<bool(const Planes &)> &take, QString *reason);

} // namespace QHEVCDecoder
