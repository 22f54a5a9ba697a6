#include "core/movies/QMovieProxy.h"

QMovieProxy::~QMovieProxy() = default;

// Registered before main() runs: the pointer crosses threads in queued signals.
static const int registeredMovieProxy = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");
