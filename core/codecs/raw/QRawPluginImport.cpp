/*
 * Links the static RAW plugin in so Qt can find it.
 */
#include <QtPlugin>
Q_IMPORT_PLUGIN(QRawPlugin)
