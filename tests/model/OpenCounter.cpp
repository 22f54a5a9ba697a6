// The C library's inline open() wrapper would clash with the definitions below.
#undef _FORTIFY_SOURCE
#include "OpenCounter.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

namespace {

std::atomic<const char *> g_watched{nullptr};
std::atomic<int> g_count{0};

using OpenFn = int (*)(const char *, int, ...);

OpenFn libcOpen(const char *symbol)
{
    void *found = dlsym(RTLD_NEXT, symbol);
    if (!found) {
        std::fprintf(stderr, "OpenCounter: %s not found\n", symbol);
        std::abort();
    }
    return reinterpret_cast<OpenFn>(found);
}

void note(const char *path)
{
    const char *watched = g_watched.load();
    if (watched && path && std::strcmp(path, watched) == 0)
        ++g_count;
}

// Notes the call and makes it; the mode argument is there only when the flags ask for one.
int forward(const OpenFn real, const char *path, int flags, va_list args)
{
    const bool creates = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
    const mode_t mode = creates ? mode_t(va_arg(args, int)) : 0;
    note(path);
    return real(path, flags, mode);
}

} // namespace

namespace tqtest {

void countOpensOf(const char *path)
{
    g_count = 0;
    g_watched = path;
}

int opensCounted()
{
    return g_count.load();
}

} // namespace tqtest

extern "C" int open(const char *path, int flags, ...)
{
    static const OpenFn real = libcOpen("open");
    va_list args;
    va_start(args, flags);
    const int fd = forward(real, path, flags, args);
    va_end(args);
    return fd;
}

// The same call under its large-file name, which is one function on 64-bit systems.
extern "C" int open64(const char *path, int flags, ...) __attribute__((alias("open")));
