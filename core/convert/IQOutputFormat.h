#pragma once
#include <QString>

// Output format index of the batch and export paths.
namespace IQOutputFormat {
enum Format {
    Jpg = 0,
    Png = 1,
    Bmp = 2,
    Tif = 3,
    Gif = 4,
    Webp = 5,
    Avif = 6,
    Avifs = 7,
    Pdf = 8,
};
}

// The file suffix of a format index; "jpg" for any index outside the table.
QString outputFormatSuffix(int index);
// The first index whose suffix equals the given one, ignoring case; -1 when none does.
int outputFormatFromSuffix(const QString &suffix);
