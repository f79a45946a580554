#include "engine/scene/NodeArena.h"

#include <mutex>

#include "engine/base/SizeClassPool.h"

namespace engine::nodearena {

namespace {

// Every slot starts a cache line; sizes above 2 KiB (few, large widgets) come from the heap.
struct Arena {
    std::mutex mutex;
    SizeClassPool<64, 2048, 64 * 1024> slots;
};

Arena& arena() {
    // Never destroyed: nodes may still be freed while statics are torn down.
    static Arena* a = new Arena;
    return *a;
}

}  // namespace

void* allocate(std::size_t size) {
    Arena& a = arena();
    std::lock_guard<std::mutex> lock(a.mutex);
    return a.slots.allocate(size);
}

void release(void* p, std::size_t size) noexcept {
    if (!p) return;
    Arena& a = arena();
    std::lock_guard<std::mutex> lock(a.mutex);
    a.slots.release(p, size);
}

}  // namespace engine::nodearena
