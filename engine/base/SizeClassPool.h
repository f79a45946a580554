#pragma once
#include <array>
#include <cstddef>
#include <new>
#include <vector>

// Sanitizer builds take every request from the heap, so that misuse of freed objects is still
// caught.
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOLS_POOLED 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOLS_POOLED 0
#endif
#endif
#ifndef ENGINE_POOLS_POOLED
#define ENGINE_POOLS_POOLED 1
#endif

namespace engine {

// Slots of sizes rounded up to Grain, carved one after another out of blocks that stay for the
// life of the process; a freed slot goes to the next request of its size. Requests above Largest
// come from the heap. Every slot is aligned to Grain. It takes no lock: a pool shared across
// threads is locked by its owner.
template <std::size_t Grain, std::size_t Largest, std::size_t Block>
class SizeClassPool {
public:
    static bool pooled(std::size_t size) { return ENGINE_POOLS_POOLED && size > 0 && size <= Largest; }

    void* allocate(std::size_t size) {
        if (!pooled(size)) return heapNew(size);
        const std::size_t slot = rounded(size);
        SizeClass& c = classes_[slot / Grain - 1];
        if (c.free) {
            FreeSlot* s = c.free;
            c.free = s->next;
            return s;
        }
        if (static_cast<std::size_t>(c.end - c.next) < slot) {
            blocks_.reserve(blocks_.size() + 1);
            auto* block = static_cast<char*>(heapNew(Block));
            blocks_.push_back(block);
            c.next = block;
            c.end = block + Block / slot * slot;
        }
        void* s = c.next;
        c.next += slot;
        return s;
    }

    void release(void* p, std::size_t size) noexcept {
        if (!p) return;
        if (!pooled(size)) {
            heapDelete(p);
            return;
        }
        SizeClass& c = classes_[rounded(size) / Grain - 1];
        auto* s = static_cast<FreeSlot*>(p);
        s->next = c.free;
        c.free = s;
    }

private:
    static constexpr bool kOverAligned = Grain > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static std::size_t rounded(std::size_t size) { return (size + Grain - 1) / Grain * Grain; }
    static void* heapNew(std::size_t size) {
        if constexpr (kOverAligned) return ::operator new(size, std::align_val_t{Grain});
        else return ::operator new(size);
    }
    static void heapDelete(void* p) noexcept {
        if constexpr (kOverAligned) ::operator delete(p, std::align_val_t{Grain});
        else ::operator delete(p);
    }

    struct FreeSlot {
        FreeSlot* next;
    };
    struct SizeClass {
        FreeSlot* free = nullptr;
        char* next = nullptr;  // the unused rest of the newest block
        char* end = nullptr;
    };
    std::array<SizeClass, Largest / Grain> classes_{};
    // Kept so the blocks stay reachable; they are never returned.
    std::vector<void*> blocks_;
};

}  // namespace engine
