#pragma once
#include <QLoggingCategory>

// Messages of this subsystem; enable with QT_LOGGING_RULES="tarvelo.browse.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcBrowse)
