#pragma once

#include "level/StageLevelEntry.h"

#include <cstdint>
#include <string>
#include <vector>

// The levels of one game mode in level order, with the player's progress on each. Built from
// the mode's stage model (level count and boss levels), then overlaid with the mode's level
// progress file in the writable directory, which keeps one line per level:
//   number,opened,stars,best score,extra,flag      e.g. "1,true,2,1500,0,false"
// Levels are addressed by index (0 for the first) or by number (1 for the first); every
// operation says which.
class StageLevelList {
public:
    // The mode id ("001" for the main levels) names the progress file.
    explicit StageLevelList(std::string mode_id);

    // Builds the entries and the boss list from the stage model text; only level 1 is open.
    void of_init(const std::string& model_text);
    // Overlays the progress file, then opens every level whose previous level has a best score.
    // A file of 9 characters or fewer counts as absent.
    void of_load();
    // Writes the progress file from all entries.
    void of_save() const;

    // Opens the level at the index and saves; 1 when this call opened it, else 0.
    int of_open_level(int index);

    // Highest opened index; 0 when none is opened.
    std::int64_t of_get_last_opened() const;
    // Highest index that is opened and has a best score; -1 when none.
    std::int64_t of_get_last_passed() const;
    // The index after the last passed one, held inside the list (-1 for an empty list).
    std::int64_t of_get_next_level() const;
    // Level number n has a successor in the list.
    bool of_can_open_next(std::int64_t number) const;
    bool of_is_boss_stage(std::int64_t number) const;

    std::int64_t of_count() const { return static_cast<std::int64_t>(entries.size()); }
    const std::string& of_get_mode_id() const { return mode_id_; }
    // "_qqq_vvv_kkk_ccc_ddd_0683" + mode id.
    std::string of_get_progress_file() const;

    // Read and written directly by the level start, the level end and the game manager.
    std::vector<StageLevelEntry> entries;
    // "," + boss level numbers joined by "," + ","; ",," when there is none.
    std::string boss_list;
    // Set when a win opened a locked level; cleared by the stage map once it has shown it.
    bool new_level_opened = false;

    // A stage model may not name more levels than this; a larger count is held to it.
    static constexpr std::int64_t kMaxLevels = 100000;

private:
    void of_apply_progress_line(const std::string& line);
    void of_apply_opening_rule();

    std::string mode_id_;
};
