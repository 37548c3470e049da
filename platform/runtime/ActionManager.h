#pragma once

#include "platform/runtime/Action.h"
#include "platform/runtime/Node.h"

#include <cstdint>
#include <vector>

namespace plat {

// Steps every running action once per frame, in the global order the actions were started.
// An action and its node are retained while the action runs. Actions of a node that is not
// running are suspended; an action started during a frame is first stepped in the next one;
// a stopped action is never stepped again.
class ActionManager {
public:
    void add(Action* action, Node* target);
    void stop(Action* action);
    void stop_all(Node* target);
    std::size_t count() const;
    void step(double dt, std::uint64_t frame);
    // Drops every action (used by resets).
    void clear();

private:
    // Plain data, so compaction moves entries as bytes; the manager holds one reference to
    // the action and one to the node of each entry, given back by `release`. Entries stay in
    // serial order; a retired one is marked here, so finding the finished ones reads no action.
    struct Entry {
        Action* action;
        Node* target;
        std::uint64_t serial;
        std::uint64_t first_frame; // kRetired once the run is over: never due again
    };
    static constexpr std::uint64_t kRetired = static_cast<std::uint64_t>(-1);
    static constexpr std::size_t kNoHole = static_cast<std::size_t>(-1);

    static bool is_active(const Entry& entry) { return entry.first_frame != kRetired; }
    static void release(const Entry& entry);
    std::size_t index_of(std::uint64_t serial) const;
    void retire(Action* action) { retire(action, index_of(action->run_serial_)); }
    void retire(Action* action, std::size_t index);
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> spare_; // empty; the room of the finished entries between compactions
    std::uint64_t next_serial_ = 0;
    std::uint64_t next_frame_ = 1;
    std::size_t first_hole_ = kNoHole; // the first retired entry not yet compacted away
    bool stepping_ = false;
};

} // namespace plat
