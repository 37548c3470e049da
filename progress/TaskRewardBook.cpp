/*
 * Holds the two reward ladders and the counters in memory and mirrors them to files. The ladders
 * are built from the task table, then the saved progress sets their rewarded flags. Queries read
 * the maps only, while each flag update rewrites the whole progress file. Each counter has its own
 * file and does not touch the ladders.
 */
#include "progress/TaskRewardBook.h"

#include "core/PF.h"
#include "progress/TaskRewardJson.h"

#include <algorithm>
#include <climits>

namespace {

// A counter file holds one decimal number; missing, negative or non-numeric reads as 0.
int read_counter(const char* file) {
    // Clamping comes before the cast, so a stored 5000000000 reads as INT_MAX instead of wrapping.
    return static_cast<int>(
        std::clamp<std::int64_t>(PF::to_int64(PF::read_string(file)), 0, INT_MAX));
}

// At INT_MAX the counter stays put rather than overflow; the file is written all the same.
void raise_counter(int& counter, const char* file) {
    if (counter < INT_MAX) ++counter;
    PF::write_string(file, PF::tostring(counter));
}

// The map is sorted by target, so the first match is the lowest open one. The pointer leads into
// the map and must not be kept across a reload of the table.
const RewardTask* first_open(const RewardTaskMap& tasks) {
    const auto open = std::find_if(tasks.begin(), tasks.end(),
                                   [](const auto& entry) { return !entry.second.have_reward; });
    return open == tasks.end() ? nullptr : &open->second;
}

} // namespace

// The table must come before the progress: saved flags are applied only to targets already in the
// maps, and reading the table clears both maps.
void TaskRewardBook::of_load() {
    of_load_config();
    of_load_win_count();
    of_load_video_count();
    of_load_magic_use_count();
    of_load_progress();
}

void TaskRewardBook::of_load_config() {
    TaskRewardJson::of_read_table(PF::read_asset_string(kConfigAsset), star_tasks, succ_box_tasks);
}

void TaskRewardBook::of_load_win_count() {
    win_count = read_counter(kWinCountFile);
}

void TaskRewardBook::of_load_video_count() {
    video_count = read_counter(kVideoCountFile);
}

void TaskRewardBook::of_load_magic_use_count() {
    magic_use_count = read_counter(kMagicUseCountFile);
}

void TaskRewardBook::of_load_progress() {
    const PF::Saved saved = PF::read_saved(kProgressFile);
    // Progress that cannot be read is not created anew: the table's flags stand in.
    if (saved.is_unreadable()) return;
    if (saved.text.empty()) return of_save();
    TaskRewardJson::of_apply_progress(saved.text, star_tasks, succ_box_tasks);
}

void TaskRewardBook::of_save() const {
    PF::write_string(kProgressFile, TaskRewardJson::of_write_progress(star_tasks, succ_box_tasks));
}

void TaskRewardBook::of_add_win_count() {
    raise_counter(win_count, kWinCountFile);
}

void TaskRewardBook::of_add_magic_use_count() {
    raise_counter(magic_use_count, kMagicUseCountFile);
}

void TaskRewardBook::of_add_video_count() {
    raise_counter(video_count, kVideoCountFile);
}

// Searches from the highest target down, so gaps do not matter: with 15 and 45 rewarded but 30
// open it gives 45, while of_is_star_task_finished reports 30.
int TaskRewardBook::of_get_max_rewarded_star_target() const {
    const auto last = std::find_if(star_tasks.rbegin(), star_tasks.rend(),
                                   [](const auto& entry) { return entry.second.have_reward; });
    return last == star_tasks.rend() ? 0 : last->first;
}

StarTaskInfo TaskRewardBook::of_is_star_task_finished() const {
    const RewardTask* open = first_open(star_tasks);
    if (!open) return StarTaskInfo{};
    return StarTaskInfo{0, open->target, StarTaskInfo::kBoxWins, open->reward_content};
}

bool TaskRewardBook::is_all_star_task_rewarded() const {
    return first_open(star_tasks) == nullptr;
}

bool TaskRewardBook::of_update_star_task_status(int target, bool rewarded) {
    const auto task = star_tasks.find(target);
    if (task == star_tasks.end()) return false;
    task->second.have_reward = rewarded;
    of_save();
    return true;
}

// Looks at the flag alone; whether the level was won is for the caller to know.
bool TaskRewardBook::of_is_have_succ_box_award(int level) const {
    const auto box = succ_box_tasks.find(level);
    return box != succ_box_tasks.end() && !box->second.have_reward;
}

// The award string is returned even after the box was given, so it cannot serve as a test for an
// open box.
std::string TaskRewardBook::of_get_succ_box_award(int level) const {
    const auto box = succ_box_tasks.find(level);
    return box == succ_box_tasks.end() ? "" : box->second.reward_content;
}

void TaskRewardBook::of_update_succ_box_task_status(int level, bool rewarded) {
    const auto box = succ_box_tasks.find(level);
    if (box == succ_box_tasks.end()) return;
    box->second.have_reward = rewarded;
    of_save();
}
