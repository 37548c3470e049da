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
constexpr std::size_t kLargest = 512; // larger objects use the general heap
constexpr std::size_t kLine = 64;
constexpr std::size_t kChunk = 64 * 1024; // carved into the blocks of one size

struct FreeBlock {
    FreeBlock* next;
};

// Blocks of one size: the freed ones, then the untouched rest of the last chunk.
struct FreeList {
    FreeBlock* head = nullptr;
    unsigned char* fresh = nullptr;
    unsigned char* fresh_end = nullptr;
};

// Never destroyed, so objects released during static destruction still find it.
std::array<FreeList, kLargest / kGrain>& lists() {
    static auto* all = new std::array<FreeList, kLargest / kGrain>();
    return *all;
}

constexpr std::size_t list_of(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

// Blocks are laid end to end from line-aligned chunks, with a stride that keeps every block's
// start on a line (past a line) or within one line (up to a line), so an object's first fields
// (its type, count and run state, read every frame) share one line instead of straddling two.
constexpr std::size_t stride_of(std::size_t list) {
    const std::size_t size = (list + 1) * kGrain;
    if (size > kLine) return (size + kLine - 1) / kLine * kLine;
    std::size_t stride = kGrain;
    while (stride < size)
        stride *= 2;
    return stride;
}

void* carve(FreeList& list, std::size_t stride) {
    if (list.fresh == list.fresh_end) {
        list.fresh = static_cast<unsigned char*>(::operator new (kChunk, std::align_val_t{kLine}));
        list.fresh_end = list.fresh + kChunk / stride * stride;
    }
    void* block = list.fresh;
    list.fresh += stride;
    return block;
}

constexpr bool is_pooled(std::size_t size) {
    return PLAT_REF_POOL && size > 0 && size <= kLargest;
}

} // namespace

void* RefPool::allocate(std::size_t size) {
    if (!is_pooled(size)) return ::operator new(size);
    FreeList& list = lists()[list_of(size)];
    if (!list.head) return carve(list, stride_of(list_of(size)));
    FreeBlock* block = list.head;
    list.head = block->next;
    return block;
}

void RefPool::deallocate(void* p, std::size_t size) {
    if (!p) return;
    if (!is_pooled(size)) return ::operator delete(p);
    FreeList& list = lists()[list_of(size)];
    list.head = new (p) FreeBlock{list.head};
}

} // namespace plat
