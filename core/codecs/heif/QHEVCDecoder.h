#pragma once

// The HEVC decoder libheif uses for HEIF pictures: libde265 with worker threads. libheif's own
// one decodes a picture on a single thread, which leaves a large photo stored as one picture on
// one core while the others wait.
namespace QHEVCDecoder {

// Registers the decoder with libheif, once per process; call after heif_init.
void install();

// Off makes libheif choose its own decoder again, so tests can compare the two.
void setEnabled(bool enabled);

} // namespace QHEVCDecoder
