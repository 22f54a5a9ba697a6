#pragma once
#include "core/convert/IQImageBuffer.h"

#include <QLoggingCategory>
#include <QScopeGuard>

#include <limits>

namespace tqtest {

// While the returned guard lives, the core's warnings are quiet and, when starve is set, every
// kept picture buffer gets no memory, as when the machine has none.
inline auto starvedBuffers(bool starve)
{
    QLoggingCategory::setFilterRules(QStringLiteral("tarvelo.core.warning=false"));
    if (starve)
        setImageBufferLimit(1);
    return qScopeGuard([] {
        setImageBufferLimit(std::numeric_limits<qsizetype>::max());
        QLoggingCategory::setFilterRules(QString());
    });
}

} // namespace tqtest
