#pragma once

#include <cstddef>

namespace plat {

// The heap of the scene graph's objects: nodes and actions come and go by the hundred every
// frame, so freed blocks wait in a list per size and are handed out again first (last freed,
// first reused), without a trip through the general allocator. New blocks are carved end to
// end from chunks of their size, which the pool keeps for good; large objects use the general
// heap. Under the address sanitizer every block goes straight to the general heap, so use
// after free is still caught. Engine thread only, as the objects themselves.
class RefPool {
public:
    static void* allocate(std::size_t size);
    static void deallocate(void* p, std::size_t size);
};

} // namespace plat
