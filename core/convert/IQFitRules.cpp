#include "core/convert/IQFitRules.h"

#include <algorithm>

void fitScale(int &width, int &height, int boxWidth, int boxHeight)
{
    if (width == 0 || height == 0)
        return;
    const double r = std::min(double(boxWidth) / width, double(boxHeight) / height);
    width = int(width * r + 0.5);
    height = int(height * r + 0.5);
}

double fillScale(int &width, int &height, int boxWidth, int boxHeight, bool allowEnlarge)
{
    if (width == 0 || height == 0)
        return 1.0;
    const double ratio = std::max(double(boxWidth) / width, double(boxHeight) / height);
    if (ratio >= 1.0 && !allowEnlarge)
        return 1.0;
    width = int(width * ratio + 0.5);
    height = int(height * ratio + 0.5);
    return ratio;
}

double fitRatio(QSize size, const QRect &area, double *outWidth, double *outHeight)
{
    if ((size.width() > area.width() || size.height() > area.height()) && size.width() > 0 && size.height() > 0) {
        const double r = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
        if (outWidth)
            *outWidth = size.width() * r;
        if (outHeight)
            *outHeight = size.height() * r;
        return r - 0.001;
    }
    if (outWidth)
        *outWidth = size.width();
    if (outHeight)
        *outHeight = size.height();
    return 1.0;
}
