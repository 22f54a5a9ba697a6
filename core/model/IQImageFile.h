#pragma once
#include "core/model/IQDocumentInfo.h"

#include <QMetaType>

// One file of the editing page's list; the page copies the animation facts from its viewer.
class IQImageFile : public IQDocumentInfo
{
public:
    explicit IQImageFile(const QString &path);
    virtual ~IQImageFile();

    QString absoluteFilePath() const { return IQDocumentInfo::absoluteFilePath(); }

    int frameCount = 0;
    int frameDelay = 100;
};

Q_DECLARE_METATYPE(IQImageFile *)
