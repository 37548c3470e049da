#include "core/EventTracker.h"

#include "core/BrimoManager.h"

#include <algorithm>

// The state file "_qqq_vvv_kkk_ccc_ddd_0680" with the attribution profile is read here, with
// the install date and version filled in on the first run.
void EventTracker::of_load() {}

// The tracker also saves its state file here once it keeps one.
void EventTracker::of_set_level_start() {
    if (g->mode == "001") max_level = std::max<std::int64_t>(max_level, g->current_level);
    last_level = g->current_level;
    mode = g->mode;
    sub_mode = g->mode_copy;
    level_seconds = 0;
    level_tools_used.clear();
}

void EventTracker::of_add_magic_used(const std::string& name) {
    level_tools_used += name + ",";
    received.push_back({"of_add_magic_used", name});
}

void EventTracker::of_track_ad(const std::string& message) {
    received.push_back({"of_track_ad", message});
}

void EventTracker::of_track_purchase_verified(const std::string& message) {
    received.push_back({"of_track_purchase_verified", message});
}

void EventTracker::of_set_adjust_user_info(const std::string& message) {
    received.push_back({"of_set_adjust_user_info", message});
}

void EventTracker::of_track_error_event(const std::string& info) {
    received.push_back({"of_track_error_event", info});
}
