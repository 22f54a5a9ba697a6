#pragma once
#include <cmath>
#include <limits>

namespace tq {

// Truncation toward zero that stays defined for any double (NaN, infinities, huge values):
// slider positions come from pointer coordinates and widget sizes that may be zero.
inline int truncToInt(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

} // namespace tq
