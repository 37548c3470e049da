/*
 * Keeps node updates and timed callbacks in one sorted list and runs them once a frame. While step
 * walks entries_, scheduling and unscheduling do not move its elements: new entries wait in added_
 * and removed ones are only marked dead. settle then drops the dead, joins the new and sorts
 * again. Entries hold plain node pointers, so a node must be unscheduled before it is destroyed.
 */
#include "platform/runtime/Scheduler.h"

#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

#include <algorithm>

namespace plat {
namespace {

bool runs_before(int priority_a, std::uint64_t order_a, int priority_b, std::uint64_t order_b) {
    return priority_a != priority_b ? priority_a < priority_b : order_a < order_b;
}

} // namespace

Scheduler::Entry* Scheduler::find(const Node* node, const std::string& key) {
    // Both lists are searched, so an entry made during this step is found too. Dead ones are
    // skipped, so a key can be scheduled again right after its removal.
    for (auto* list : {&entries_, &added_})
        for (Entry& entry : *list)
            if (entry.alive && entry.node == node && entry.key == key) return &entry;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Node* node, const std::string& key) const {
    return const_cast<Scheduler*>(this)->find(node, key);
}

void Scheduler::add(Entry entry) {
    entry.order = ++next_order_;
    // During the step of frame 7 this is 8, so an entry made by a callback cannot run before frame
    // 8.
    entry.first_frame = next_frame_;
    entry.node->in_scheduler_ = true;
    if (stepping_) {
        added_.push_back(std::move(entry));
        return;
    }
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry,
                               [](const Entry& a, const Entry& b) {
                                   return runs_before(a.priority, a.order, b.priority, b.order);
                               });
    entries_.insert(at, std::move(entry));
}

void Scheduler::schedule_update(Node* node, int priority) {
    // A node has one update entry; a second call leaves the first and its priority unchanged.
    if (!node || find(node, "")) return;
    add({node, "", priority, 0, 0, 0, 0, false, true, {}});
}

void Scheduler::unschedule_update(Node* node) {
    unschedule(node, "");
}

void Scheduler::schedule(Node* node, const std::string& key, float interval,
                         std::function<void(float)> callback, bool once) {
    if (!node || key.empty() || !callback) return;
    const double every = std::max(0.0f, interval);
    if (Entry* existing = find(node, key)) {
        // Order and elapsed time are kept, so time already gathered counts towards the new
        // interval.
        existing->interval = every;
        existing->once = once;
        existing->callback = std::move(callback);
        return;
    }
    add({node, key, 0, 0, 0, every, 0, once, true, std::move(callback)});
}

void Scheduler::unschedule(Node* node, const std::string& key) {
    if (Entry* entry = find(node, key)) {
        entry->alive = false;
        has_dead_ = true;
    }
    settle();
}

void Scheduler::unschedule_all(Node* node) {
    for (auto* list : {&entries_, &added_})
        for (Entry& entry : *list)
            if (entry.node == node && entry.alive) {
                entry.alive = false;
                has_dead_ = true;
            }
    // Cleared before settle, since destroying a callback there may drop the last reference to the
    // node. unschedule leaves the flag set, so it means only that the node may have entries.
    node->in_scheduler_ = false;
    settle();
}

bool Scheduler::is_scheduled(const Node* node, const std::string& key) const {
    return !key.empty() && find(node, key);
}

bool Scheduler::has_update(const Node* node) const {
    return find(node, "");
}

void Scheduler::step(double dt, std::uint64_t frame) {
    stepping_ = true;
    next_frame_ = frame + 1;
    for (Entry& entry : entries_) {
        // A skipped entry gathers no time, so a suspended timer resumes from where it stood.
        if (!entry.alive || entry.first_frame > frame || !entry.node->is_running()) continue;
        run(entry, dt);
    }
    stepping_ = false;
    settle();
}

void Scheduler::run(Entry& entry, double dt) {
    // Keeps the node alive through its own callback, which may release the last other reference.
    RefPtr<Node> keep(entry.node);
    if (entry.key.empty()) {
        entry.node->update(static_cast<float>(dt));
        return;
    }
    entry.elapsed += dt;
    // The small allowance absorbs rounding: ten steps of 0.1 add up to just under 1 and still
    // reach an interval of 1.
    if (entry.elapsed + 1e-6 < entry.interval) return;
    const double passed = entry.elapsed;
    // With interval 0.5 and steps of 0.2, the call comes at 0.6 and 0.1 is carried over. With
    // interval 0.1 and a step of 0.25, the whole 0.25 is taken off and nothing is carried.
    entry.elapsed = std::max(0.0, entry.elapsed - std::max(entry.interval, dt));
    if (entry.once) {
        // Marked before the call, so the callback can schedule the same key as a new entry.
        entry.alive = false;
        has_dead_ = true;
    }
    // A copy: the callback may unschedule or replace itself.
    std::function<void(float)> callback = entry.callback;
    callback(static_cast<float>(passed));
}

void Scheduler::settle() {
    if (stepping_ || (!has_dead_ && added_.empty())) return;
    // Reset before anything is destroyed, so that a nested unschedule can set it again.
    has_dead_ = false;
    // Dead entries are moved out before they are destroyed: their callbacks may own nodes
    // whose destructors come back here.
    std::vector<Entry> dead;
    auto live_end = std::stable_partition(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.alive; });
    std::move(live_end, entries_.end(), std::back_inserter(dead));
    entries_.erase(live_end, entries_.end());
    // Entries that died while waiting stay in this local and are destroyed on return, once
    // entries_ is sorted.
    std::vector<Entry> added;
    added.swap(added_);
    for (Entry& entry : added) {
        if (!entry.alive) continue;
        entries_.push_back(std::move(entry));
    }
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return runs_before(a.priority, a.order, b.priority, b.order);
    });
}

void Scheduler::clear() {
    // The callbacks are destroyed on return, when the member lists are already empty and the state
    // is reset.
    std::vector<Entry> all;
    all.swap(entries_);
    std::vector<Entry> added;
    added.swap(added_);
    for (auto* list : {&all, &added})
        for (Entry& entry : *list)
            if (entry.alive) entry.node->in_scheduler_ = false;
    time_scale_ = 1;
    next_frame_ = 1;
    has_dead_ = false;
}

} // namespace plat
