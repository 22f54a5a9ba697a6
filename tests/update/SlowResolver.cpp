// Preloaded into a child process by tst_updatemanager: a lookup of the host TQ_SLOW_HOST takes
// TQ_SLOW_RESOLVER_MS, as with a resolver that waits on a silent server.
#include <dlfcn.h>
#include <netdb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern "C" int getaddrinfo(const char *node, const char *service, const addrinfo *hints, addrinfo **res)
{
    using Real = int (*)(const char *, const char *, const addrinfo *, addrinfo **);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "getaddrinfo"));
    const char *slow = std::getenv("TQ_SLOW_HOST");
    if (node && slow && std::strcmp(node, slow) == 0) {
        std::fprintf(stderr, "slow lookup of %s\n", node);
        const char *ms = std::getenv("TQ_SLOW_RESOLVER_MS");
        std::this_thread::sleep_for(std::chrono::milliseconds(ms ? std::atoi(ms) : 3000));
    }
    return real(node, service, hints, res);
}
