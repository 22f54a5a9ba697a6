#pragma once
// The program's operator new, replaced so that a test can make one allocation on its own thread
// throw std::bad_alloc, as a large picture does when the memory runs out. Link
// FailingAllocation.cpp into the test program.

namespace tqtest {

// The n-th operator new on the calling thread from now on throws (its nothrow form returns
// null); 0 fails none. Other threads are never failed.
void failAllocation(int n);
// True while the armed failure has not happened yet.
bool allocationFailurePending();

} // namespace tqtest
