#include "platform/runtime/ActionManager.h"

#include "platform/runtime/Action.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/RefPtr.h"

#include <algorithm>

namespace plat {

void ActionManager::release(const Entry& entry) {
    entry.target->release();
    entry.action->release();
}

void ActionManager::add(Action* action, Node* target) {
    if (!action || !target) return;
    RefPtr<Action> keep(action);
    if (action->run_serial_ != 0) stop(action);
    action->run_serial_ = ++next_serial_;
    action->run_target_ = target;
    target->actions_.push_back(action);
    entries_.push_back({action, target, action->run_serial_, next_frame_});
    action->retain();
    target->retain();
    action->start_with_target(target);
}

// The entry of a run (entries are in serial order); the end when it is not listed.
std::size_t ActionManager::index_of(std::uint64_t serial) const {
    const auto found = std::lower_bound(
        entries_.begin(), entries_.end(), serial,
        [](const Entry& entry, std::uint64_t value) { return entry.serial < value; });
    return found != entries_.end() && found->serial == serial
               ? static_cast<std::size_t>(found - entries_.begin())
               : entries_.size();
}

void ActionManager::retire(Action* action, std::size_t index) {
    if (index < entries_.size()) {
        entries_[index].first_frame = kRetired;
        first_hole_ = std::min(first_hole_, index);
    }
    auto& list = action->run_target_->actions_;
    list.erase(std::find(list.begin(), list.end(), action));
    action->run_serial_ = 0;
    action->run_target_ = nullptr;
    action->stop();
}

void ActionManager::stop(Action* action) {
    if (!action || action->run_serial_ == 0) return;
    RefPtr<Action> keep(action);
    retire(action);
    compact();
}

void ActionManager::stop_all(Node* target) {
    if (!target || target->actions_.empty()) return;
    RefPtr<Node> keep(target);
    while (!target->actions_.empty()) {
        RefPtr<Action> action(target->actions_.front());
        retire(action.get());
    }
    compact();
}

std::size_t ActionManager::count() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), is_active));
}

void ActionManager::step(double dt, std::uint64_t frame) {
    stepping_ = true;
    next_frame_ = frame + 1;
    // Entries added during the loop are appended and belong to the next frame; retired ones
    // are never due. No entry is erased while stepping, so its references keep the action
    // and its node alive.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        if (entry.first_frame > frame || !entry.target->is_running()) continue;
        Action* action = entry.action;
        const std::uint64_t serial = entry.serial;
        action->advance(dt);
        if (action->run_serial_ == serial && action->is_done()) retire(action, i);
    }
    stepping_ = false;
    compact();
}

void ActionManager::compact() {
    if (stepping_ || first_hole_ >= entries_.size()) return;
    const std::size_t start = first_hole_;
    first_hole_ = kNoHole;
    // Finished entries are moved out before they are released: releasing may delete nodes,
    // whose destructors come back here. The list they go to keeps its room between calls, so
    // stopping an action allocates nothing once the list has grown.
    std::vector<Entry> finished;
    finished.swap(spare_);
    std::size_t kept = start;
    for (std::size_t i = start; i < entries_.size(); ++i) {
        if (is_active(entries_[i]))
            entries_[kept++] = entries_[i];
        else
            finished.push_back(entries_[i]);
    }
    entries_.resize(kept);
    for (const Entry& entry : finished)
        release(entry);
    finished.clear();
    if (finished.capacity() > spare_.capacity()) spare_.swap(finished);
}

void ActionManager::clear() {
    std::vector<Entry> all;
    all.swap(entries_);
    first_hole_ = kNoHole;
    // These entries are no longer listed, so what a stop may have retired meanwhile is told
    // by the action itself.
    for (const Entry& entry : all)
        if (entry.action->run_serial_ == entry.serial) retire(entry.action);
    next_frame_ = 1;
    for (const Entry& entry : all)
        release(entry);
}

} // namespace plat
