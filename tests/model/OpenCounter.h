#pragma once
// Counts the open() calls this test program makes on one path, so a test can tell that a path was
// never opened at all, which no result of the call under test shows. The calls are passed on
// unchanged (OpenCounter.cpp).
namespace tqtest {

// Starts counting the opens of path (by the exact name given); null stops counting.
void countOpensOf(const char *path);
int opensCounted();

} // namespace tqtest
