/*
 * Keeps a level's goals and progress in one array of numbered slots and lets a single table,
 * kGoals, drive loading, checking, completing and listing them. of_init fills the goal slots that
 * have a key, along with the star scores and the score type. A goal is tied to its progress by
 * number alone: of_progress_slot maps one way and picture_of_progress the other, so the two must
 * change together. Goal lists hold pointers into the slots and must not outlive the object.
 */
#include "level/LevelTargets.h"

#include "core/PF.h"
#include "core/Saturating.h"

#include <algorithm>
#include <limits>

namespace {

// The slot holds the amount required, and 0 or less switches the goal off. The row's place in
// kGoals sets its place in the goal list, while its progress slot follows from the slot number,
// not from the row.
struct Goal {
    TargetSlot slot;
    const char* key; // nullptr: set from the board at level start
    const char* picture;
};

// Every goal in the order the panels show it: slot order, except that the bottle comes before
// the hardstones. Goal 11 has no key and no picture and is never shown.
constexpr Goal kGoals[] = {
    {TargetSlot::target_score, "target_score", "target_score.png"},
    {TargetSlot::target_jelly, nullptr, "jelly1.png"},
    {slot_after(TargetSlot::target_s0, 0), "target_s0", "f0.png"},
    {slot_after(TargetSlot::target_s0, 1), "target_s1", "f1.png"},
    {slot_after(TargetSlot::target_s0, 2), "target_s2", "f2.png"},
    {slot_after(TargetSlot::target_s0, 3), "target_s3", "f3.png"},
    {slot_after(TargetSlot::target_s0, 4), "target_s4", "f4.png"},
    {slot_after(TargetSlot::target_s0, 5), "target_s5", "f5.png"},
    {slot_after(TargetSlot::target_s0, 6), "target_s6", "f6.png"},
    {TargetSlot::target_s7, "target_s7", "f7.png"},
    {TargetSlot::target_s12, "target_s12", "f12.png"},
    {TargetSlot::target_s13, "target_s13", "f13.png"},
    {TargetSlot::target_line, "target_line", "target_line.png"},
    {TargetSlot::target_bomb, "target_bomb", "target_bomb.png"},
    {TargetSlot::target_same, "target_same", "target_same.png"},
    {TargetSlot::target_line_line, "target_line_line", "target_line_line.png"},
    {TargetSlot::target_bomb_bomb, "target_bomb_bomb", "target_bomb_bomb.png"},
    {TargetSlot::target_bomb_line, "target_bomb_line", "target_bomb_line.png"},
    {TargetSlot::target_same_same, "target_same_same", "target_same_same.png"},
    {TargetSlot::target_same_line, "target_same_line", "target_same_line.png"},
    {TargetSlot::target_same_bomb, "target_same_bomb", "target_same_bomb.png"},
    {TargetSlot::target_stone_0, "target_stone_0", "target_stone1.png"},
    {TargetSlot::target_stone_1, "target_stone_1", "stone_oil.png"},
    {TargetSlot::target_stone_10, "target_stone_10", "target_stone_10.png"},
    {TargetSlot::target_stone_20, "target_stone_20", "target_stone_20.png"},
    {TargetSlot::target_movestone, "target_movestone", "move_stone1.png"},
    {TargetSlot::target_chocolate, "target_chocolate", "chocolate1.png"},
    {TargetSlot::target_lock, "target_lock", "lock1.png"},
    {TargetSlot::target_oil, "target_oil", "oil1.png"},
    {TargetSlot::target_bear, nullptr, "target_bear.png"},
    {TargetSlot::target_firefly, "target_firefly", "target_firefly.png"},
    {TargetSlot::target_move_static_stone, "target_move_static_stone",
     "target_move_static_stone.png"},
    {TargetSlot::target_hard_move_stone, "target_hard_move_stone", "target_hard_move_stone.png"},
    {TargetSlot::target_bottle, "target_bottle", "target_bottle.png"},
    {TargetSlot::target_hardstone1, "target_hardstone1", "hardstone1.png"},
    {TargetSlot::target_footcloth, nullptr, "footcloth.png"},
    {slot_after(TargetSlot::target_collect1, 0), nullptr, "target_collect1.png"},
    {slot_after(TargetSlot::target_collect1, 1), nullptr, "target_collect2.png"},
    {slot_after(TargetSlot::target_collect1, 2), nullptr, "target_collect3.png"},
    {slot_after(TargetSlot::target_collect1, 3), nullptr, "target_collect4.png"},
    {slot_after(TargetSlot::target_collect1, 4), nullptr, "target_collect5.png"},
    {slot_after(TargetSlot::target_collect1, 5), nullptr, "target_collect6.png"},
    {slot_after(TargetSlot::target_collect1, 6), nullptr, "target_collect7.png"},
    {slot_after(TargetSlot::target_collect1, 7), nullptr, "target_collect8.png"},
    {TargetSlot::target_collect9, nullptr, "target_collect9.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 0), "target_bigstone_type1",
     "target_bigstone_type1.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 1), "target_bigstone_type2",
     "target_bigstone_type2.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 2), "target_bigstone_type3",
     "target_bigstone_type3.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 3), "target_bigstone_type4",
     "target_bigstone_type4.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 4), "target_bigstone_type5",
     "target_bigstone_type5.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 5), "target_bigstone_type6",
     "target_bigstone_type6.png"},
    {slot_after(TargetSlot::target_bigstone_type1, 6), "target_bigstone_type7",
     "target_bigstone_type7.png"},
    {TargetSlot::target_bigstone_type8, "target_bigstone_type8", "target_bigstone_type8.png"},
};

// part / 10 of a value, truncated toward zero, without overflowing on any stored number.
std::int64_t tenths(std::int64_t value, int part) {
    // Splitting off the last digit avoids the overflow that value * part could cause, as long as
    // part stays within 0 to 10. For 12345 and part 7, 1234 * 7 = 8638 plus 5 * 7 / 10 = 3 gives
    // 8641, the same as 86415 / 10 truncated.
    return value / 10 * part + value % 10 * part / 10;
}

} // namespace

LevelTargets::LevelTargets(const std::string& level_text) {
    // of_init does not write this slot, so calling it again later leaves the value as it is.
    slots_[to_index(TargetSlot::score_effect_base)] = 2000;
    of_init(level_text);
}

void LevelTargets::of_init(const std::string& text) {
    // These two goals have no key, so the loop below would not reset them.
    of_set(TargetSlot::target_jelly, 0);
    of_set(TargetSlot::target_bear, 0);
    for (const Goal& goal : kGoals)
        if (goal.key) of_set(goal.slot, PF::to_int64(PF::key(text, goal.key)));
    // The one- and two-star scores always follow from the three-star score.
    std::int64_t three = PF::to_int64(PF::key(text, "target_score_star3"));
    // A three-star score of 10000 gives 4000 and 7000 here; of_add_score compares the score with
    // all three.
    of_set(TargetSlot::score_star1, tenths(three, 4));
    of_set(TargetSlot::score_star2, tenths(three, 7));
    of_set(TargetSlot::score_star3, three);
    std::string settings = PF::read_asset_string("config/apple_setting");
    // Any setting other than 2 is stored as 1, so of_cal_score_type2 can test for 2 alone.
    of_set(TargetSlot::score_type, PF::to_int(PF::key(settings, "game_score_type")) == 2 ? 2 : 1);
}

// Progress slots keep the order of the goals but skip one number after goal 16 and another after
// goal 22: 16 goes to 73, 17 to 75, 22 to 80 and 23 to 82. The result is not range-checked here;
// of_get and of_set do that.
TargetSlot LevelTargets::of_progress_slot(TargetSlot goal) {
    int i = to_index(goal);
    return static_cast<TargetSlot>(i <= 16 ? i + 57 : i <= 22 ? i + 58 : i + 59);
}

std::string LevelTargets::of_goal_picture(TargetSlot goal) {
    for (const Goal& g : kGoals)
        if (g.slot == goal) return g.picture;
    // Reached for a number without a row, such as goal 11 or the -1 that picture_of_progress
    // passes.
    return "";
}

bool LevelTargets::is_passed() const {
    auto met = [this](TargetSlot goal) {
        // A goal of 0 or less counts as met, so a level with no goal above 0 is passed at once.
        return of_get(goal) <= 0 || of_get(of_progress_slot(goal)) >= of_get(goal);
    };
    // Goal 11 has no row in kGoals, so it needs its own check; without it a level could pass with
    // that goal still open.
    return std::all_of(std::begin(kGoals), std::end(kGoals),
                       [&](const Goal& goal) { return met(goal.slot); }) &&
           met(TargetSlot::target_none_11);
}

void LevelTargets::of_complete_goals() {
    auto complete = [this](TargetSlot goal) {
        // Progress already above the goal is brought down to it, and progress of a goal that is
        // off stays as it was.
        if (of_get(goal) > 0) of_set(of_progress_slot(goal), of_get(goal));
    };
    for (const Goal& goal : kGoals)
        complete(goal.slot);
    complete(TargetSlot::target_none_11);
}

std::vector<TargetItem> LevelTargets::of_get_target_list() const {
    std::vector<TargetItem> items;
    for (const Goal& goal : kGoals) {
        int at = to_index(goal.slot);
        // The item gets the addresses of the goal and its progress, not copies. A goal that rises
        // above 0 later appears only in a list built after that.
        if (slots_[at] > 0)
            items.emplace_back(goal.picture, &slots_[at],
                               &slots_[to_index(of_progress_slot(goal.slot))]);
    }
    return items;
}

std::vector<int> LevelTargets::of_get_target_left() const {
    std::vector<int> left;
    // The amounts are 64-bit, so one beyond the int range is cut to the largest int before the
    // cast.
    for (const TargetItem& item : of_get_target_list())
        left.push_back(static_cast<int>(
            std::min<std::int64_t>(item.of_get_left(), std::numeric_limits<int>::max())));
    return left;
}

std::int64_t LevelTargets::of_get(TargetSlot slot) const {
    int at = to_index(slot);
    return in_range(at) ? slots_[at] : 0;
}

void LevelTargets::of_set(TargetSlot slot, std::int64_t value) {
    int at = to_index(slot);
    if (in_range(at)) slots_[at] = value;
}

std::int64_t& LevelTargets::of_slot(TargetSlot slot) {
    int at = to_index(slot);
    if (in_range(at)) return slots_[at];
    // All references to slots outside the range share this one variable; clearing it on each call
    // keeps an earlier write from being read back as a slot value.
    spare_ = 0;
    return spare_;
}

void LevelTargets::raise(TargetSlot slot, std::int64_t amount) {
    int at = to_index(slot);
    // The addition saturates, so a count at the 64-bit limit stays there instead of overflowing.
    if (in_range(at)) slots_[at] = PSat::add(slots_[at], amount);
}

void LevelTargets::of_add_score(std::int64_t points) {
    raise(TargetSlot::score, points);
    std::int64_t score = of_get(TargetSlot::score);
    if (score > of_get(TargetSlot::best_score)) of_set(TargetSlot::best_score, score);
    // The checks run from low to high and the last one that holds wins: with thresholds 4000, 7000
    // and 10000, a score of 8000 sets 1, then 2. In reverse order it would end at 1. Below the
    // first threshold star_level keeps its value.
    if (score >= of_get(TargetSlot::score_star1)) of_set(TargetSlot::star_level, 1);
    if (score >= of_get(TargetSlot::score_star2)) of_set(TargetSlot::star_level, 2);
    if (score >= of_get(TargetSlot::score_star3)) of_set(TargetSlot::star_level, 3);
}

// Undoes of_progress_slot range by range: 73 gives goal 16, 75 gives 17 and 113 gives 54. Slots 74
// and 81 and those outside 58 to 113 become -1, which has no row.
std::string LevelTargets::picture_of_progress(TargetSlot progress) {
    int p = to_index(progress);
    int goal = p >= 58 && p <= 73    ? p - 57
               : p >= 75 && p <= 80  ? p - 58
               : p >= 82 && p <= 113 ? p - 59
                                     : -1;
    return of_goal_picture(static_cast<TargetSlot>(goal));
}
