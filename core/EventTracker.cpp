#include "core/EventTracker.h"

// The state file "_qqq_vvv_kkk_ccc_ddd_0680" with the attribution profile is read here, with
// the install date and version filled in on the first run.
void EventTracker::of_load() {}
