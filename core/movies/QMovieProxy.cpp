#include "core/movies/QMovieProxy.h"

QMovieProxy::~QMovieProxy() = default;

QPixmap QMovieProxy::currentPixmap() const
{
    return isValid() ? QPixmap::fromImage(currentImage()) : QPixmap();
}

// Registered before main() runs: the pointer crosses threads in queued signals.
static const int registeredMovieProxy = qRegisterMetaType<QMovieProxy *>("QMovieProxy*");
