/*
 * Defines the core logging category; by default, debug messages are off.
 */
#include "core/CoreLogging.h"

Q_LOGGING_CATEGORY(lcCore, "tarvelo.core", QtInfoMsg)
