#include "engine/scene/NodeArena.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine::nodearena {

namespace {

constexpr std::size_t kLine = 64;
constexpr std::align_val_t kAlign{kLine};
// Sizes above this (few, large widgets) come from the heap.
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kBlock = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest block
    char* end = nullptr;
};

struct Arena {
    std::mutex mutex;
    std::array<SizeClass, kLargest / kLine> classes;
    // Kept so the blocks stay reachable; they are never returned.
    std::vector<void*> blocks;
};

Arena& arena() {
    // Never destroyed: nodes may still be freed while statics are torn down.
    static Arena* a = new Arena;
    return *a;
}

std::size_t rounded(std::size_t size) { return (size + kLine - 1) / kLine * kLine; }

bool pooled(std::size_t size) {
#if ENGINE_NODE_ARENA_POOLED
    return size > 0 && size <= kLargest;
#else
    (void)size;
    return false;
#endif
}

}  // namespace

void* allocate(std::size_t size) {
    if (!pooled(size)) return ::operator new(size, kAlign);
    const std::size_t slot = rounded(size);
    Arena& a = arena();
    std::lock_guard<std::mutex> lock(a.mutex);
    SizeClass& c = a.classes[slot / kLine - 1];
    if (c.free) {
        FreeSlot* s = c.free;
        c.free = s->next;
        return s;
    }
    if (static_cast<std::size_t>(c.end - c.next) < slot) {
        a.blocks.reserve(a.blocks.size() + 1);
        auto* block = static_cast<char*>(::operator new(kBlock, kAlign));
        a.blocks.push_back(block);
        c.next = block;
        c.end = block + kBlock / slot * slot;
    }
    void* p = c.next;
    c.next += slot;
    return p;
}

void release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!pooled(size)) {
        ::operator delete(p, kAlign);
        return;
    }
    Arena& a = arena();
    std::lock_guard<std::mutex> lock(a.mutex);
    SizeClass& c = a.classes[rounded(size) / kLine - 1];
    auto* s = static_cast<FreeSlot*>(p);
    s->next = c.free;
    c.free = s;
}

}  // namespace engine::nodearena
