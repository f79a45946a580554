#pragma once
// Counts heap allocations while `allocationcount::counting` is set. It replaces the global
// operator new, so include it in one source file of a test program only; the program's other
// sources read the count through AllocationCounters.h.
#include <cstdlib>
#include <new>

#include "support/AllocationCounters.h"

void* operator new(std::size_t n) {
    if (allocationcount::counting) ++allocationcount::allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The library's nothrow form (stable_sort's buffer) must come from the same heap.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (allocationcount::counting) ++allocationcount::allocations;
    return std::malloc(n ? n : 1);
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
