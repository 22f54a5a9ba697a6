#include "core/workers/IQImageThumbThread.h"

#include "core/model/IQDocumentInfo.h"
#include "core/model/IQRegularFile.h"
#include "core/model/IQSmoothScale.h"

IQImageThumbThread::IQImageThumbThread(const QString &file, int index, QSize thumbSize)
    : IQFileThumbThread(file, index, thumbSize)
{
}

QImage IQImageThumbThread::loadThumbnail(const QString &file, QSize thumbSize, QSize *originalSize)
{
    IQImageFileReader reader(file, readerFormatFor(file));
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (originalSize)
        *originalSize = stored;
    double width = 0;
    double height = 0;
    fitSizeInRect(stored, QRect(0, 0, thumbSize.width(), thumbSize.height()), &width, &height);
    // A size the header did not give stays invalid, so the reader decodes at full size.
    return readSmoothScaled(reader, QSize(int(width), int(height)));
}
