#pragma once

#include <cstdint>
#include <set>
#include <string>

// The competition ranking against computer opponents: while a competition runs, each won
// level adds points. Kept in a small key-record file of its own.
class CompetitionState {
public:
    CompetitionState() = default;

    // Reads the saved competition; a missing or short file keeps the defaults (none running).
    void of_load();
    void of_save() const;
    // A competition is active and now lies inside its window, both ends included.
    bool is_running() const;
    // A competition may start at this level number. Nothing in the game starts one yet, so this
    // stays no in play; tests fill `start_levels`.
    bool can_start(int level) const { return start_levels.contains(level); }

    std::string file_name = "_qqq_vvv_kkk_ccc_ddd_0692";
    std::int64_t count = 0; // competitions held so far
    bool active = false;
    std::string mode = "line";
    std::int64_t start_time = 0;
    std::int64_t end_time = 0;
    // Points of the running level, cleared at each level start; not saved.
    std::int64_t level_points = 0;
    std::set<int> start_levels; // not saved
};
