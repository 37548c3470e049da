#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

class Node;

// Per-frame work of nodes: their `update` and keyed callbacks, run by priority (lower first),
// then in registration order. Entries of a node that is not running are suspended; an entry
// made during a frame first runs in the next one. The time scale applies to every frame time
// handed to actions, content and updates.
class Scheduler {
public:
    // Negative, infinite and not-a-number scales read as 0: time stands still.
    void set_time_scale(float scale) {
        time_scale_ = scale > 0 && std::isfinite(scale) ? scale : 0;
    }
    float time_scale() const { return time_scale_; }

    void schedule_update(Node* node, int priority);
    void unschedule_update(Node* node);
    // A keyed callback on the node, every `interval` seconds (each frame for 0), or once after
    // `interval` seconds. A callback of the same key on the node is replaced.
    // It runs at most once a frame, in the frame whose scaled time brings what it has gathered
    // up to the interval, and gets that gathered time; the frame then takes off the interval,
    // or its own time when longer. So an interval shorter than a frame gives exactly one call
    // each frame, with that frame's scaled time: missed intervals are never caught up.
    void schedule(Node* node, const std::string& key, float interval,
                  std::function<void(float)> callback, bool once);
    void unschedule(Node* node, const std::string& key);
    void unschedule_all(Node* node);
    bool is_scheduled(const Node* node, const std::string& key) const;
    bool has_update(const Node* node) const;

    void step(double dt, std::uint64_t frame);
    void clear();

private:
    struct Entry {
        Node* node;
        std::string key; // empty for the node's update
        int priority;
        std::uint64_t order;
        std::uint64_t first_frame;
        double interval;
        double elapsed;
        bool once;
        bool alive;
        std::function<void(float)> callback;
    };
    Entry* find(const Node* node, const std::string& key);
    const Entry* find(const Node* node, const std::string& key) const;
    void add(Entry entry);
    void run(Entry& entry, double dt);
    void settle();

    std::vector<Entry> entries_; // sorted by priority, then order
    std::vector<Entry> added_;   // made during a step, joined after it
    float time_scale_ = 1;
    std::uint64_t next_order_ = 0;
    std::uint64_t next_frame_ = 1;
    bool stepping_ = false;
    bool has_dead_ = false;
};

} // namespace plat
