/*
 * Sets Qt's image reader memory guard for the whole process, in megabytes.
 */
#include "core/model/IQImageLimits.h"

#include <QImageReader>

void IQImageLimits::applyReaderAllocationLimit()
{
    QImageReader::setAllocationLimit(readerAllocationLimitMb);
}
