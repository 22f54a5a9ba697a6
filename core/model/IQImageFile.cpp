#include "core/model/IQImageFile.h"

namespace {
// Queued signals carry the file by pointer; register it before main() runs.
const int kImageFileMetaType = qRegisterMetaType<IQImageFile *>("IQImageFile*");
} // namespace

IQImageFile::IQImageFile(const QString &path)
    : IQDocumentInfo(path)
{
}

IQImageFile::~IQImageFile() = default;
