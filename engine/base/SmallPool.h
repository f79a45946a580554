#pragma once
#include <cstddef>
#include <new>

// Storage for the small objects the engine makes and drops as play goes on: actions, the
// lists they and the action manager keep, listener lists. Blocks are carved into slots of a
// few sizes and a freed slot goes to the next request of its size, so a game that keeps
// starting and ending steps stops reaching the heap once it has run for a while. Like the rest
// of the scene graph it is used from the engine thread only, so it takes no lock. Sanitizer
// builds take every request from the heap, so that misuse of freed objects is still caught.

namespace engine::smallpool {

void* allocate(std::size_t size);
void release(void* p, std::size_t size) noexcept;

// For containers whose room should come from the pool.
template <class T>
struct Allocator {
    using value_type = T;
    static_assert(alignof(T) <= alignof(std::max_align_t), "pool slots are aligned for ordinary types only");

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(smallpool::allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { smallpool::release(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const {
        return true;
    }
};

}  // namespace engine::smallpool
