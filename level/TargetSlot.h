#pragma once

// The 128 slots of the level targets, by index. Goals sit in 1..54; goal i keeps its progress
// at i + 57 (goals 1..16), i + 58 (17..22) or i + 59 (23..54). Stored levels, the score tables
// and the panels read the slots by these numbers, so the values never change.
enum class TargetSlot : int {
    score_type = 0, // 1, or 2 for the chain-based score

    target_score = 1,
    target_jelly = 2,
    target_s0 = 3, // colour goals 0..7 in 3..10
    target_s7 = 10,
    target_none_11 = 11, // no goal uses it; counted by passing, never shown
    target_s12 = 12,
    target_s13 = 13,
    target_line = 14,
    target_bomb = 15,
    target_same = 16,
    target_line_line = 17,
    target_bomb_bomb = 18,
    target_bomb_line = 19,
    target_same_same = 20,
    target_same_line = 21,
    target_same_bomb = 22,
    target_stone_0 = 23,
    target_stone_1 = 24,
    target_stone_10 = 25,
    target_stone_20 = 26,
    target_movestone = 27,
    target_chocolate = 28,
    target_lock = 29,
    target_oil = 30,
    target_bear = 31,
    target_firefly = 32,
    target_move_static_stone = 33,
    target_hard_move_stone = 34,
    target_hardstone1 = 35,
    target_bottle = 36,
    target_footcloth = 37,
    target_collect1 = 38, // collect goals 1..9 in 38..46
    target_collect9 = 46,
    target_bigstone_type1 = 47, // bigstone goals 1..8 in 47..54
    target_bigstone_type8 = 54,

    score_star1 = 55,
    score_star2 = 56,
    score_star3 = 57,

    score = 58, // the score is the progress of the score goal
    count_jelly = 59,
    count_s0 = 60, // colour progress 0..7 in 60..67
    count_s7 = 67,
    count_none_11 = 68,
    count_s12 = 69,
    count_s13 = 70,
    count_line = 71,
    count_bomb = 72,
    count_same = 73,
    count_fish = 74,
    count_line_line = 75,
    count_bomb_bomb = 76,
    count_bomb_line = 77,
    count_same_same = 78,
    count_same_line = 79,
    count_same_bomb = 80,
    count_fish_same = 81,
    count_stone_0 = 82,
    count_stone_1 = 83,
    count_stone_10 = 84,
    count_stone_20 = 85,
    count_movestone = 86,
    count_chocolate = 87,
    count_lock = 88,
    count_oil = 89,
    count_bear = 90,
    count_firefly = 91,
    count_move_static_stone = 92,
    count_hard_move_stone = 93,
    count_hardstone1 = 94,
    count_bottle = 95,
    count_footcloth = 96,
    count_collect1 = 97, // collect progress 1..9 in 97..105
    count_collect9 = 105,
    count_bigstone_type1 = 106, // bigstone progress 1..8 in 106..113
    count_bigstone_type8 = 113,

    // 114..116 stay 0: the shown goal list is a container of its own.
    best_score = 117,
    star_level = 118, // 0..3
    // 119, 120 hold nothing.
    // Counters of the turn in play, kept by the turn cycle.
    combo_count = 121,       // clear calls of the turn; adds 20 points per level to each piece
    swap_count = 122,        // swaps
    cleared_count = 123,     // pieces cleared
    turn_score = 124,        // points scored
    chain_count = 125,       // read by the chain-based score
    fall_rounds = 126,       // fall and settle rounds
    score_effect_base = 127, // 2000, read by the panel's score effect
};

inline constexpr int kTargetSlotCount = 128;

constexpr int to_index(TargetSlot slot) {
    return static_cast<int>(slot);
}

// The slot `offset` places after `first` (colour k is target_s0 + k); the caller keeps the
// result inside the slot range, which LevelTargets checks again on every access.
constexpr TargetSlot slot_after(TargetSlot first, int offset) {
    return static_cast<TargetSlot>(to_index(first) + offset);
}
