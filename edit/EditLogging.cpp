/*
 * Defines the editing code's log category, whose debug messages stay off until a logging rule
 * enables them.
 */
#include "edit/EditLogging.h"

Q_LOGGING_CATEGORY(lcEdit, "tarvelo.edit", QtInfoMsg)
