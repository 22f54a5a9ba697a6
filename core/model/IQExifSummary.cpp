// The Exif rows of IQDocumentInfo, read through Exiv2.
#include "core/model/IQDocumentInfo.h"

#include "core/CoreLogging.h"
#include "core/model/IQRegularFile.h"

#include <QFileInfo>

#include <cmath>
#include <exception>
#include <mutex>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

namespace {

enum class RowKind { Text, Exposure, FNumber, FocalLength };

struct ExifRow {
    const char *key;
    const char *label;
    RowKind kind;
};

const ExifRow kRows[] = {
    {"Exif.Image.Make", "Make", RowKind::Text},
    {"Exif.Image.Model", "Model", RowKind::Text},
    {"Exif.Image.DateTime", "Date/Time", RowKind::Text},
    {"Exif.Photo.ExposureTime", "ExposureTime", RowKind::Exposure},
    {"Exif.Photo.FNumber", "F Number", RowKind::FNumber},
    {"Exif.Photo.ISOSpeedRatings", "ISO Speed ratings", RowKind::Text},
    {"Exif.Photo.Flash", "Flash", RowKind::Text},
    {"Exif.Photo.FocalLength", "Focal Length", RowKind::FocalLength},
};

// The display text of one entry; for a rational, empty when it cannot be shown (a rational without
// values, or one whose quotient would be infinite or zero).
QString rowText(const Exiv2::Exifdatum &datum, RowKind kind)
{
    if (kind == RowKind::Text)
        return QString::fromUtf8(datum.value().toString().c_str());

    if (datum.count() == 0)
        return {};
    const Exiv2::Rational r = datum.toRational(0);
    const qint32 n = r.first;
    const qint32 d = r.second;
    if (n == 0 || d == 0)
        return {};

    switch (kind) {
    case RowKind::Exposure:
        if (n < d)
            return QStringLiteral("1/") + QString::number(std::round(double(d) / double(n)), 'g', 6)
                + QStringLiteral(" sec");
        return QString::number(std::round(double(n) / double(d)), 'g', 6) + QStringLiteral(" sec");
    case RowKind::FNumber:
        return QStringLiteral("F/") + QString::number(double(n) / double(d), 'g', 3);
    case RowKind::FocalLength:
        return QString::number(double(n) / double(d), 'g', 3) + QStringLiteral(" mm");
    case RowKind::Text:
        break;
    }
    return {};
}

// Exiv2 reads HEIF files (and the other ISO media files) only once its BMFF reader is switched
// on, a switch of the whole process.
void enableMediaFileReader()
{
    static std::once_flag once;
    std::call_once(once, [] { Exiv2::enableBMFF(true); });
}

} // namespace

void IQDocumentInfo::readExifSummary()
{
    if (m_exifRead)
        return;
    m_exifRead = true;
    m_exif.clear();
    // A file that is gone has no Exif to read, and that is no fault worth a warning.
    if (!QFileInfo::exists(absoluteFilePath())) {
        qCDebug(lcCore) << "no file to read Exif from:" << absoluteFilePath();
        return;
    }

    // A file gone since it was listed (or never a file) has nothing to say: no fault to warn of.
    // Exiv2 opens the file this handle holds, so a path turned into a FIFO cannot block it.
    IQRegularFile file(absoluteFilePath());
    if (!file.open()) {
        qCDebug(lcCore) << "no file to read Exif from:" << absoluteFilePath();
        return;
    }
    // Exiv2 reports every problem by throwing; nothing of it may escape into the panel.
    try {
        enableMediaFileReader();
        // The handle type is Exiv2 0.27's deprecated auto_ptr; auto keeps its name out of our code.
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(file.handlePath()).toStdString());
        if (!image.get())
            return;
        image->readMetadata();
        const Exiv2::ExifData &exif = image->exifData();
        if (exif.empty())
            return;
        for (const ExifRow &row : kRows) {
            const auto it = exif.findKey(Exiv2::ExifKey(row.key));
            if (it == exif.end())
                continue;
            const QString text = rowText(*it, row.kind);
            if (row.kind == RowKind::Text || !text.isEmpty())
                m_exif.insert(QString::fromLatin1(row.label), text);
        }
    } catch (const Exiv2::Error &e) {
        // A format without Exif support is no fault of the file.
        if (e.code() == Exiv2::kerFileContainsUnknownImageType)
            qCDebug(lcCore) << "no Exif reader for" << absoluteFilePath();
        // A rename or removal meanwhile cannot cause the rest: Exiv2 reads the open handle.
        else
            qCWarning(lcCore) << "Exif of" << absoluteFilePath() << "unreadable:" << e.what();
    } catch (const std::exception &e) {
        qCWarning(lcCore) << "Exif of" << absoluteFilePath() << "unreadable:" << e.what();
    }
}
