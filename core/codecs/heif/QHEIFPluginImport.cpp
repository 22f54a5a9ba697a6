/*
 * Registers the statically linked plugin, which Qt would not otherwise find.
 */
#include <QtPlugin>
Q_IMPORT_PLUGIN(QHEIFPlugin)
