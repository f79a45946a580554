#pragma once
#include <cstddef>

// Storage for nodes. Nodes of one size are carved one after another out of shared blocks, so
// nodes made in a row lie side by side in memory whatever else was allocated between them,
// and a frame that walks them reads memory in order. Freed slots are reused by the next
// node of that size; blocks stay for the life of the process. Every slot starts a cache line.
// Sanitizer builds take each node from the heap, so that misuse of freed nodes is still caught.

namespace engine::nodearena {

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

}  // namespace engine::nodearena
