/*
 * Records calls with their time and arguments, and reuses the memory of destroyed logs. A log
 * leaves its emptied buffer in a shared pool, and a log that is full takes the largest one there
 * before growing by itself.
 */
#include "core/CallLog.h"

#include "platform/runtime/Stage.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The most rooms kept for logs to come.
constexpr std::size_t kSpareRooms = 8;

using Room = std::vector<CallLog::Call>;

// Room that logs gone have left, emptied. Never destroyed, so that a log that outlives the
// program's statics can still leave its room.
std::vector<Room>& spare_rooms() {
    static auto* rooms = new std::vector<Room>();
    return *rooms;
}

bool is_smaller(const Room& a, const Room& b) {
    return a.capacity() < b.capacity();
}

} // namespace

CallLog::~CallLog() {
    // A log that never held memory would only fill a place in the pool.
    if (calls_.capacity() == 0) return;
    calls_.clear();
    std::vector<Room>& rooms = spare_rooms();
    if (rooms.size() < kSpareRooms) {
        rooms.push_back(std::move(calls_));
        return;
    }
    const auto smallest = std::min_element(rooms.begin(), rooms.end(), is_smaller);
    // With the pool full, the smallest room gives way only to a larger one: 64 replaces 16, but 8
    // is dropped.
    if (smallest->capacity() < calls_.capacity()) *smallest = std::move(calls_);
}

void CallLog::record(std::string_view name, std::string args) {
    // A new log has size and capacity 0, so its first call already looks for a room. If none is
    // larger, push_back grows the vector as usual.
    if (calls_.size() == calls_.capacity()) take_larger_room();
    calls_.push_back({plat::Stage::get().clock().wall_seconds(), name, std::move(args)});
}

void CallLog::take_larger_room() {
    std::vector<Room>& rooms = spare_rooms();
    const auto largest = std::max_element(rooms.begin(), rooms.end(), is_smaller);
    if (largest == rooms.end() || largest->capacity() <= calls_.capacity()) return;
    Room room = std::move(*largest);
    // Pooled rooms are empty and this one is larger than the log, so the calls keep their order
    // and no new allocation is needed.
    room.insert(room.end(), std::make_move_iterator(calls_.begin()),
                std::make_move_iterator(calls_.end()));
    calls_.clear();
    // A log without an old room has nothing to give in exchange, so the emptied place is removed;
    // otherwise the old room fills it.
    if (calls_.capacity() == 0)
        rooms.erase(largest);
    else
        *largest = std::move(calls_);
    calls_ = std::move(room);
}

std::vector<CallLog::Call> CallLog::calls_of(std::string_view name) const {
    std::vector<Call> found;
    for (const Call& call : calls_)
        if (call.name == name) found.push_back(call);
    return found;
}
