/*
 * Defines the lcApp logging category; its debug messages are off by default.
 */
#include "app/AppLogging.h"

Q_LOGGING_CATEGORY(lcApp, "tarvelo.app", QtInfoMsg)
