#pragma once

// Whether the SSE2 fast paths are built. GCC and Clang say so with __SSE2__; MSVC never defines
// it and tells only the target, and every x64 processor has SSE2.
#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#define TQ_SSE2 1
#include <emmintrin.h>
#endif
