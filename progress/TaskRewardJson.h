#pragma once

#include "progress/RewardTask.h"

#include <string>

// The JSON forms of the two reward ladders: the package's task table and the saved progress
// of their rewarded flags. Texts in, maps out: nothing here touches a file, and no text, however
// damaged, does more than leave a ladder short.
class TaskRewardJson {
public:
    // The table's "star" and "succ_box" lists into the two maps, every task open; a later
    // element with the same target replaces the earlier one. A text that does not parse, or a
    // list that is no array, leaves the map empty; a member of the wrong type counts as missing.
    static void of_read_table(const std::string& json, RewardTaskMap& star,
                              RewardTaskMap& succ_box);
    // Takes the rewarded flags of a saved progress text over into the maps, list by list, up to
    // the first element that is damaged or names a target the map lacks. A text that does not
    // parse changes nothing.
    static void of_apply_progress(const std::string& json, RewardTaskMap& star,
                                  RewardTaskMap& succ_box);
    // The progress text of both maps, pretty-printed with four-space indentation.
    static std::string of_write_progress(const RewardTaskMap& star, const RewardTaskMap& succ_box);
};
