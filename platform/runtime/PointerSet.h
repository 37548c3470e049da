#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

// A set of object addresses in one flat table (open addressing, linear probing): adding and
// removing allocate nothing once the table has grown, which matters because every object of
// the scene graph is added on construction and removed on destruction. The null address is
// the empty slot and is never a member.
class PointerSet {
public:
    void insert(const void* p);
    void erase(const void* p);
    bool contains(const void* p) const;
    std::size_t size() const { return size_; }

private:
    std::size_t slot_of(const void* p) const;
    std::size_t next(std::size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
    void grow();

    std::vector<const void*> slots_; // a power of two long, at most half full
    std::size_t size_ = 0;
};

} // namespace plat
