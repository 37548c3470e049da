/*
 * Replaces the global allocation operators so that each call to one of these operator new forms
 * raises a single counter, which count() reads. Callers subtract two readings to cost a stretch of
 * code. Blocks come from malloc, so each delete form here must end in free.
 */
#include "bench/AllocCount.h"

#include <cstdlib>
#include <new>

namespace {

// The bench program is single-threaded while it measures.
std::size_t g_allocations = 0;

void* counted_alloc(std::size_t size) {
    ++g_allocations;
    // malloc(0) may return null, which would be taken for a failure and throw, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

} // namespace

namespace BenchAlloc {

std::size_t count() {
    return g_allocations;
}

} // namespace BenchAlloc

void* operator new(std::size_t size) {
    return counted_alloc(size);
}

void* operator new[](std::size_t size) {
    return counted_alloc(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
