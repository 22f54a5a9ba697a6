/*
 * Defines the logging category once for all includers; debug messages start disabled.
 */
#include "browse/BrowseLogging.h"

Q_LOGGING_CATEGORY(lcBrowse, "tarvelo.browse", QtInfoMsg)
