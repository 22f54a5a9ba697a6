#pragma once
#include "core/workers/IQFileThumbThread.h"

// Thumbnails decoded by QImageReader at the reduced size.
class IQImageThumbThread : public IQFileThumbThread
{
    Q_OBJECT
public:
    IQImageThumbThread(const QString &file, int index, QSize thumbSize);

    QImage loadThumbnail(const QString &file, QSize thumbSize, QSize *originalSize) override;
};
