#pragma once
#include <QByteArray>
#include <QtGlobal>

// What an HEVC stream's parameter sets say of its pictures, read before anything decodes and
// exactly as libde265 reads them: a unit libde265 refuses is refused here, a field it reads past
// the end of its unit reads as zeros, as libde265's reader gives. Nothing past the colour
// description matters to libde265's decision, so nothing past it is read.
namespace QHEVCParameters {

// What a coded stream's sequence parameter set says of the pictures it codes.
struct Sequence {
    int codedWidth = 0, codedHeight = 0; // pic_width/height_in_luma_samples
    int width = 0, height = 0;           // after the conformance window, luma samples
    int minCodingBlock = 8;              // MinCbSizeY, luma samples
    int chroma = 1;                      // chroma_format_idc: 0 mono, 1 4:2:0, 2 4:2:2, 3 4:4:4
    int lumaBits = 8, chromaBits = 8;
    int primaries = 2, transfer = 2, matrix = 2; bool fullRange = false; // VUI, 2 = unspecified when absent
    int id = 0;                          // seq_parameter_set_id
};

// The SPS libde265 decodes with, from an hvcC box's payload (the bytes after its 8-byte box header,
// i.e. starting at configurationVersion); false when it holds none or one that cannot be read.
// With several, the one the picture parameter sets name (false when they name SPSs that say
// different things), else the last one read; false when a parameter set libde265 cannot read
// stops the decoding.
bool readHvcC(const QByteArray &payload, Sequence *out);

// One NAL unit (its 2-byte header first, emulation-prevention bytes still in); false unless it is a readable SPS.
bool readSps(const char *unit, qsizetype size, Sequence *out);

// The units libde265 is handed for one item (each behind a 4-byte big-endian length: the
// configuration's, then the item's data), followed as libde265 follows them: the SPS each
// picture's first slice reaches through its PPS, where a later SPS of the same id drops the PPS
// that named the earlier. False when no slice reaches one, when two pictures reach SPSs that say
// different things, when a parameter set libde265 cannot read stops the decoding before a slice,
// or when the lengths do not fill the data. cutShort, when given, tells whether an intra slice's
// entry points (the rows or tiles libde265's threads decode side by side) start past the end of
// its data: libde265's threads pass over those without a warning, leaving rows undecoded.
bool readUnits(const char *data, qsizetype size, Sequence *out, bool *cutShort = nullptr);

} // namespace QHEVCParameters
