/*
 * Sets Qt's image reader memory limit, in megabytes, for the whole process.
 */
#include "core/IQImageLimits.h"

#include <QImageReader>

void IQImageLimits::applyReaderAllocationLimit()
{
    QImageReader::setAllocationLimit(readerAllocationLimitMb);
}
