#pragma once
#include <QLoggingCategory>

// Messages of this subsystem; enable with QT_LOGGING_RULES="tarvelo.core.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcCore)
