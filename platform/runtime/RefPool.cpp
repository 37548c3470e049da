#include "platform/runtime/RefPool.h"

#include "platform/runtime/PointerSet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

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
constexpr std::size_t kChunk = 64 * 1024; // carved into the blocks of one size; aligned to its size
// A chunk starts with one bit per 16 bytes of it, set while the block starting there is held.
constexpr std::size_t kMarkWords = kChunk / kGrain / 64;
constexpr std::size_t kMarks = kMarkWords * sizeof(std::uint64_t);
using Marks = std::array<std::uint64_t, kMarkWords>;

struct FreeBlock {
    FreeBlock* next;
};

// Blocks of one size: the freed ones, then the untouched rest of the last chunk.
struct FreeList {
    FreeBlock* head = nullptr;
    unsigned char* fresh = nullptr;
    unsigned char* fresh_end = nullptr;
};

struct Pool {
    std::array<FreeList, kLargest / kGrain> lists;
    std::vector<std::uintptr_t> chunks; // the chunks' starts, in address order
    std::size_t held = 0;               // blocks of the chunks handed out
    PointerSet large;                   // blocks of the general heap handed out
};

// Never destroyed, so objects released during static destruction still find it.
Pool& pool() {
    static auto* all = new Pool();
    return *all;
}

constexpr std::size_t list_of(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

// Blocks are laid end to end after the marks of their chunk, with a stride that keeps every block's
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

std::uintptr_t chunk_of(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) & ~(kChunk - 1);
}

// The held bit of the block at `p` (a block of a chunk).
struct Mark {
    std::uint64_t* word;
    std::uint64_t bit;
};

Mark mark_of(const void* p) {
    const std::uintptr_t chunk = chunk_of(p);
    const std::size_t grain = (reinterpret_cast<std::uintptr_t>(p) - chunk) / kGrain;
    return {&(*std::launder(reinterpret_cast<Marks*>(chunk)))[grain / 64],
            std::uint64_t{1} << (grain % 64)};
}

void* carve(Pool& all, FreeList& list, std::size_t stride) {
    if (list.fresh == list.fresh_end) {
        auto* chunk =
            static_cast<unsigned char*>(::operator new (kChunk, std::align_val_t{kChunk}));
        new (chunk) Marks{};
        const auto start = reinterpret_cast<std::uintptr_t>(chunk);
        all.chunks.insert(std::upper_bound(all.chunks.begin(), all.chunks.end(), start), start);
        list.fresh = chunk + kMarks;
        list.fresh_end = list.fresh + (kChunk - kMarks) / stride * stride;
    }
    void* block = list.fresh;
    list.fresh += stride;
    return block;
}

void* take(Pool& all, std::size_t size) {
    FreeList& list = all.lists[list_of(size)];
    if (!list.head) return carve(all, list, stride_of(list_of(size)));
    FreeBlock* block = list.head;
    list.head = block->next;
    return block;
}

constexpr bool is_pooled(std::size_t size) {
    return PLAT_REF_POOL && size > 0 && size <= kLargest;
}

} // namespace

void* RefPool::allocate(std::size_t size) {
    Pool& all = pool();
    if (!is_pooled(size)) {
        void* block = ::operator new(size);
        all.large.insert(block);
        return block;
    }
    void* block = take(all, size);
    const Mark mark = mark_of(block);
    *mark.word |= mark.bit;
    ++all.held;
    return block;
}

void RefPool::deallocate(void* p, std::size_t size) {
    if (!p) return;
    Pool& all = pool();
    if (!is_pooled(size)) {
        all.large.erase(p);
        return ::operator delete(p);
    }
    const Mark mark = mark_of(p);
    *mark.word &= ~mark.bit;
    --all.held;
    FreeList& list = all.lists[list_of(size)];
    list.head = new (p) FreeBlock{list.head};
}

bool RefPool::is_held(const void* p) {
    if (!p) return false;
    const Pool& all = pool();
    if (all.large.contains(p)) return true;
    const std::uintptr_t chunk = chunk_of(p);
    if (!std::binary_search(all.chunks.begin(), all.chunks.end(), chunk)) return false;
    const std::uintptr_t offset = reinterpret_cast<std::uintptr_t>(p) - chunk;
    if (offset < kMarks || offset % kGrain != 0) return false;
    const Mark mark = mark_of(p);
    return (*mark.word & mark.bit) != 0;
}

std::size_t RefPool::held_count() {
    const Pool& all = pool();
    return all.held + all.large.size();
}

} // namespace plat
