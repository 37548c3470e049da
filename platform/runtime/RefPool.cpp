#include "platform/runtime/RefPool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PLAT_REF_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAT_REF_POOL 0
#endif
#endif
#ifndef PLAT_REF_POOL
#define PLAT_REF_POOL 1
#endif

namespace plat {
namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;      // larger objects use the general heap
constexpr std::size_t kKeptPerSize = 4096; // blocks kept per size
// Pooled blocks start on a cache line, so an object's first fields (its type, count and run
// state, read every frame) share one line instead of straddling two.
constexpr std::align_val_t kLine{64};

struct FreeBlock {
    FreeBlock* next;
};

struct FreeList {
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};

// Never destroyed, so objects released during static destruction still find it.
std::array<FreeList, kLargest / kGrain>& lists() {
    static auto* all = new std::array<FreeList, kLargest / kGrain>();
    return *all;
}

constexpr std::size_t list_of(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

constexpr bool is_pooled(std::size_t size) {
    return PLAT_REF_POOL && size > 0 && size <= kLargest;
}

} // namespace

void* RefPool::allocate(std::size_t size) {
    if (!is_pooled(size)) return ::operator new(size);
    FreeList& list = lists()[list_of(size)];
    if (!list.head) return ::operator new((list_of(size) + 1) * kGrain, kLine);
    FreeBlock* block = list.head;
    list.head = block->next;
    --list.count;
    return block;
}

void RefPool::deallocate(void* p, std::size_t size) {
    if (!p) return;
    if (!is_pooled(size)) return ::operator delete(p);
    FreeList& list = lists()[list_of(size)];
    if (list.count >= kKeptPerSize) return ::operator delete(p, kLine);
    list.head = new (p) FreeBlock{list.head};
    ++list.count;
}

} // namespace plat
