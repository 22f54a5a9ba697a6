/*
 * Maps a format index to its file suffix and back through one table, whose order has to match the
 * numbers of IQOutputFormat::Format.
 */
#include "core/convert/IQOutputFormat.h"

#include <QStringList>

namespace {
const char *const kSuffixes[] = {"jpg", "png", "bmp", "tif", "gif", "webp", "avif", "avifs", "pdf"};
constexpr int kFormatCount = int(sizeof(kSuffixes) / sizeof(kSuffixes[0]));
} // namespace

QString outputFormatSuffix(int index)
{
    // Index 0 takes the fallback as well, since its entry is the same "jpg"; another suffix in
    // first place would need the bound lowered.
    if (index < 1 || index >= kFormatCount)
        return QStringLiteral("jpg");
    return QString::fromLatin1(kSuffixes[index]);
}

int outputFormatFromSuffix(const QString &suffix)
{
    // Built once; a function-local static is initialised safely from any thread.
    static const QStringList table = [] {
        QStringList list;
        for (const char *s : kSuffixes)
            list << QString::fromLatin1(s);
        return list;
    }();
    for (int i = 0; i < table.size(); ++i) {
        if (table.at(i).compare(suffix, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
