/*
 * Replaces the plain, array and nothrow operator new with malloc-backed versions that consult a
 * per-thread countdown first; failAllocation arms it, and the matching deletes give the memory
 * back with free.
 */
#include "FailingAllocation.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int countdown = 0;

// With 3 armed, two calls bring the countdown to 1 and the third to 0, which fails. At 0 the first
// test stops the counting, so later allocations go through.
bool failsNow()
{
    return countdown > 0 && --countdown == 0;
}

void *allocate(std::size_t size)
{
    if (failsNow())
        throw std::bad_alloc();
    // malloc(0) may return null, which would pass for exhausted memory here, so a request for zero
    // bytes asks for one.
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void *allocateOrNull(std::size_t size) noexcept
{
    if (failsNow())
        return nullptr;
    return std::malloc(size ? size : 1);
}

} // namespace

namespace tqtest {

void failAllocation(int n)
{
    countdown = n;
}

bool allocationFailurePending()
{
    return countdown > 0;
}

} // namespace tqtest

void *operator new(std::size_t size)
{
    return allocate(size);
}

void *operator new[](std::size_t size)
{
    return allocate(size);
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept
{
    return allocateOrNull(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    return allocateOrNull(size);
}

void operator delete(void *p) noexcept
{
    std::free(p);
}

void operator delete[](void *p) noexcept
{
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept
{
    std::free(p);
}
