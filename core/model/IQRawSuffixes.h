#pragma once
#include <QString>

#include <iterator>

// The camera RAW suffixes, in one place: the supported-file test and the RAW reader's keys take
// all sixteen. Detection names fourteen of them "raw" (see isRawImage): files ending in "nrw" and
// "rw2" keep their suffix as format name, and the reader still finds them by that suffix.
namespace IQRawSuffixes {

inline constexpr const char *all[] = {"arw", "sr2", "srf", "nef", "nrw", "dng", "orf", "x3f",
                                      "crw", "cr2", "cr3", "raw", "rw2", "pef", "raf", "mrw"};
inline constexpr const char *notNamedRawByDetection[] = {"nrw", "rw2"};

inline bool listed(const QString &suffix, const char *const *begin, const char *const *end)
{
    for (auto it = begin; it != end; ++it) {
        if (suffix.compare(QLatin1String(*it), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Whether the suffix, ignoring case, is one of the sixteen.
inline bool contains(const QString &suffix)
{
    return listed(suffix, std::begin(all), std::end(all));
}

// Whether detection names a file with this suffix "raw": the sixteen less "nrw" and "rw2".
inline bool namedRawByDetection(const QString &suffix)
{
    return contains(suffix)
        && !listed(suffix, std::begin(notNamedRawByDetection), std::end(notNamedRawByDetection));
}

} // namespace IQRawSuffixes
