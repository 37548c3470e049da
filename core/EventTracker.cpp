#include "core/EventTracker.h"

#include "core/BrimoManager.h"
#include "core/PFJava.h"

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

void EventTracker::of_track_error_event(const std::string& info) {
    PFJava::of_satcic_ostrel_track("error_info=" + info);
}
