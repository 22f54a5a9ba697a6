/*
 * Defines the viewer's log category; its debug messages are off by default.
 */
#include "viewer/ViewerLogging.h"

Q_LOGGING_CATEGORY(lcViewer, "tarvelo.viewer", QtInfoMsg)
