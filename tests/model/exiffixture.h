#pragma once
// Writes Exif entries into an existing image file through Exiv2, for the model tests.
#include <QString>
#include <QVariant>

#include <functional>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

inline bool writeExif(const QString &path, const std::function<void(Exiv2::ExifData &)> &fill)
{
    try {
        auto image = Exiv2::ImageFactory::open(path.toUtf8().toStdString());
        if (!image.get())
            return false;
        Exiv2::ExifData exif;
        fill(exif);
        image->setExifData(exif);
        image->writeMetadata();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}
