/*
 * Replaces the global operator new and delete with malloc and free, and counts allocations between
 * start and stop.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {
// Off by default, so allocations outside a measured span are left out.
bool counting = false;
long allocations = 0;
}  // namespace

namespace alloccount {

void start() {
    allocations = 0;
    counting = true;
}

long stop() {
    counting = false;
    return allocations;
}

}  // namespace alloccount

void* operator new(std::size_t n) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would look like exhausted memory, so one byte is requested.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// The library's nothrow form (stable_sort's buffer) must come from the same heap.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
