#pragma once
#include <cstddef>

// Heap allocations made by this program so far; the benchmarks read it around a frame.
std::size_t allocationCount();
