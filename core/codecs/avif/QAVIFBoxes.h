#pragma once
#include <QByteArray>
#include <QSize>

// Small, bounded readings of an AVIF file's boxes and AV1 headers that libavif does not give us
// (or refuses). Every size field is checked against its parent; anything odd gives the "don't
// know" answer and the file goes to libavif untouched.
namespace QAVIFBoxes {

// Old encoders wrote the alpha item's property associations in a second ipma box of the same
// version and flags, which libavif refuses. Writes to *out a copy of the file whose boxes of one
// version and flags are merged into one (entries by increasing item ID); the bytes saved become a
// "free" box right after iprp, so every offset past it (iloc extents into mdat) stays valid.
// Returns false, leaving *out alone, when there is nothing to merge or the boxes are malformed.
bool mergeIpmaBoxes(const QByteArray &file, QByteArray *out);

// Number of tiles ("dimg" references) of the primary item when it is a grid, else 0.
int gridTileCount(const QByteArray &file);

// Largest frame size that the AV1 sequence header at the start of an item or sample allows
// (its max_frame_width/height), or an invalid size when none is found in the first bytes.
QSize av1CodedSize(const uchar *data, qint64 size);

} // namespace QAVIFBoxes
