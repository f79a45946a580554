#include "engine/base/SmallPool.h"

#include <array>
#include <vector>

namespace engine::smallpool {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
// Larger requests (long sequences, long lists) come from the heap.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kBlock = 16 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct SizeClass {
    FreeSlot* free = nullptr;
    char* next = nullptr;  // the unused rest of the newest block
    char* end = nullptr;
};

struct Pool {
    std::array<SizeClass, kLargest / kGrain> classes;
    // Kept so the blocks stay reachable; they are never returned.
    std::vector<void*> blocks;
};

Pool& pool() {
    // Never destroyed: objects may still be released while statics are torn down.
    static Pool* p = new Pool;
    return *p;
}

std::size_t rounded(std::size_t size) { return (size + kGrain - 1) / kGrain * kGrain; }

bool pooled(std::size_t size) {
#if ENGINE_SMALL_POOL_POOLED
    return size > 0 && size <= kLargest;
#else
    (void)size;
    return false;
#endif
}

}  // namespace

void* allocate(std::size_t size) {
    if (!pooled(size)) return ::operator new(size);
    const std::size_t slot = rounded(size);
    Pool& p = pool();
    SizeClass& c = p.classes[slot / kGrain - 1];
    if (c.free) {
        FreeSlot* s = c.free;
        c.free = s->next;
        return s;
    }
    if (static_cast<std::size_t>(c.end - c.next) < slot) {
        p.blocks.reserve(p.blocks.size() + 1);
        auto* block = static_cast<char*>(::operator new(kBlock));
        p.blocks.push_back(block);
        c.next = block;
        c.end = block + kBlock / slot * slot;
    }
    void* s = c.next;
    c.next += slot;
    return s;
}

void release(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!pooled(size)) {
        ::operator delete(p);
        return;
    }
    SizeClass& c = pool().classes[rounded(size) / kGrain - 1];
    auto* s = static_cast<FreeSlot*>(p);
    s->next = c.free;
    c.free = s;
}

}  // namespace engine::smallpool
