#include "engine/base/SmallPool.h"

#include "engine/base/SizeClassPool.h"

namespace engine::smallpool {

namespace {

// Larger requests (long sequences, long lists) come from the heap.
using Pool = SizeClassPool<alignof(std::max_align_t), 1024, 16 * 1024>;

Pool& pool() {
    // Never destroyed: objects may still be released while statics are torn down.
    static Pool* p = new Pool;
    return *p;
}

}  // namespace

void* allocate(std::size_t size) { return pool().allocate(size); }

void release(void* p, std::size_t size) noexcept { pool().release(p, size); }

}  // namespace engine::smallpool
