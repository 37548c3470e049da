#include "platform/runtime/PointerSet.h"

namespace plat {
namespace {

constexpr std::size_t kFirstSlots = 1024;

} // namespace

// Heap addresses share their low bits; the multiply spreads the rest over the table.
std::size_t PointerSet::slot_of(const void* p) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

void PointerSet::insert(const void* p) {
    if (!p) return;
    if ((size_ + 1) * 2 > slots_.size()) grow();
    std::size_t slot = slot_of(p);
    while (slots_[slot] && slots_[slot] != p)
        slot = next(slot);
    if (slots_[slot]) return;
    slots_[slot] = p;
    ++size_;
}

// Removes by shifting back the entries after the hole that would no longer be found past it,
// so no tombstones build up.
void PointerSet::erase(const void* p) {
    if (!p || slots_.empty()) return;
    std::size_t hole = slot_of(p);
    while (slots_[hole] != p) {
        if (!slots_[hole]) return;
        hole = next(hole);
    }
    for (std::size_t slot = next(hole); slots_[slot]; slot = next(slot)) {
        const std::size_t home = slot_of(slots_[slot]);
        // The entry stays when its home lies cyclically in (hole, slot].
        const bool stays =
            hole < slot ? (hole < home && home <= slot) : (hole < home || home <= slot);
        if (stays) continue;
        slots_[hole] = slots_[slot];
        hole = slot;
    }
    slots_[hole] = nullptr;
    --size_;
}

bool PointerSet::contains(const void* p) const {
    if (!p || slots_.empty()) return false;
    for (std::size_t slot = slot_of(p); slots_[slot]; slot = next(slot))
        if (slots_[slot] == p) return true;
    return false;
}

void PointerSet::grow() {
    std::vector<const void*> previous(slots_.empty() ? kFirstSlots : slots_.size() * 2, nullptr);
    previous.swap(slots_);
    size_ = 0;
    for (const void* p : previous)
        if (p) insert(p);
}

} // namespace plat
