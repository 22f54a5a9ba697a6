#pragma once
#include <QColorSpace>

// The colour space that CICP colour primaries and transfer characteristics name (the codes of
// AV1's and HEVC's colour descriptions, and of the nclx colour box); sRGB for what Qt cannot show.
QColorSpace colorSpaceFromCicp(int primaries, int transfer);
