#pragma once

#include <cstddef>

namespace plat {

// The heap of the scene graph's objects: nodes and actions come and go by the hundred every
// frame, so freed blocks wait in a list per size and are handed out again first (last freed,
// first reused), without a trip through the general allocator. New blocks are carved end to
// end from chunks of their size, which the pool keeps for good; large objects use the general
// heap. Under the address sanitizer every block goes straight to the general heap, so use
// after free is still caught. Engine thread only, as the objects themselves.
//
// The pool also knows which blocks are held (handed out and not given back): a bit per block
// at the start of each chunk, set and cleared beside the block's own lines, and a set of the
// general heap's blocks. That is the registry of live objects.
class RefPool {
public:
    static void* allocate(std::size_t size);
    static void deallocate(void* p, std::size_t size);
    // True while `p` is the start of a held block; a freed block is not held until it is
    // handed out again.
    static bool is_held(const void* p);
    static std::size_t held_count();
};

} // namespace plat
