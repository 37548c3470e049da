#pragma once

#include "level/TargetItem.h"
#include "level/TargetSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class BoardCell;

// Goals, progress, score, best score and stars of the level in play, kept as 128 numbered
// slots (TargetSlot), plus the goal list the panels show. The shown items point into the
// slots, so the targets can be neither copied nor moved.
class LevelTargets {
public:
    explicit LevelTargets(const std::string& level_text);
    LevelTargets(const LevelTargets&) = delete;
    LevelTargets& operator=(const LevelTargets&) = delete;
    LevelTargets(LevelTargets&&) = delete;
    LevelTargets& operator=(LevelTargets&&) = delete;
    ~LevelTargets() = default;

    // Reads the goals and the three-star score of a level text, and the score type of the
    // package settings.
    void of_init(const std::string& text);

    // Every goal above 0 has its progress at or above it.
    bool is_passed() const;

    // Every goal above 0 gets its progress set to the goal (the skip and the test win).
    void of_complete_goals();

    // A fresh goal list: one item per goal above 0, in the order the panels show them.
    std::vector<TargetItem> of_get_target_list() const;
    // For each item of a fresh goal list: what is left to do, not below 0.
    std::vector<int> of_get_target_left() const;

    // The goal list kept for the panels; rebuilt after the goals are filled from the board.
    void of_build_target_list() { shown_ = of_get_target_list(); }
    const std::vector<TargetItem>& of_shown_target_list() const { return shown_; }

    // The progress slot of a goal slot, and the picture a goal is shown with ("" for none).
    static TargetSlot of_progress_slot(TargetSlot goal);
    static std::string of_goal_picture(TargetSlot goal);

    // Slot access. A slot outside 0..127 reads as 0 and ignores writes.
    std::int64_t of_get(TargetSlot slot) const;
    void of_set(TargetSlot slot, std::int64_t value);
    std::int64_t& of_slot(TargetSlot slot);

    // --- progress and score ---

    // The points of one square's clear (the square before and after it); raises progress.
    std::int64_t of_cal(const BoardCell& before, const BoardCell& after);
    // Under the chain-based score (score type 2) replaces `score` by the chain rule and
    // returns it; under the other score type returns `score` unchanged.
    std::int64_t of_cal_score_type2(const BoardCell& before, const BoardCell& after,
                                    std::int64_t& score) const;
    // Counts a swap of two specials, by its swap class code.
    bool of_cal_big(int swap_class);
    // Goal pictures that fly to the panel for one square's clear, whatever the level's goals.
    std::vector<std::string> of_get_target_play_imgs(const BoardCell& before,
                                                     const BoardCell& after) const;
    std::vector<std::string> of_get_target_play_imgs_big(int swap_class) const;
    // Adds to the score and raises the best score (which the level start seeds with the
    // stored best) and the star level.
    void of_add_score(std::int64_t points);

private:
    static bool in_range(int index) { return index >= 0 && index < kTargetSlotCount; }
    // The picture of the goal a progress slot belongs to; "" when no goal uses the slot.
    static std::string picture_of_progress(TargetSlot progress);
    void raise(TargetSlot slot, std::int64_t amount);

    std::array<std::int64_t, kTargetSlotCount> slots_{};
    std::int64_t spare_ = 0; // what of_slot hands out for a slot outside the range
    std::vector<TargetItem> shown_;
};
