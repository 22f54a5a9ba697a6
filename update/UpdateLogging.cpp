/*
 * Defines the update code's log category, with debug messages off by default.
 */
#include "update/UpdateLogging.h"

Q_LOGGING_CATEGORY(lcUpdate, "tarvelo.update", QtInfoMsg)
