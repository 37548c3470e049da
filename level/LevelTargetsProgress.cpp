/*
 * Compares a square before and after a clear and turns the difference into points, progress and
 * goal pictures. for_each_gain walks the progress made; of_cal uses that walk to raise slots and
 * of_get_target_play_imgs uses it to collect pictures, so both agree on what was gained. Swaps of
 * two specials share big_gains in the same way. Points follow rules of their own in clear_points,
 * and the methods only return them: adding them to the score is left to the caller.
 */
#include "level/LevelTargets.h"

#include "level/BoardCell.h"

#include <algorithm>
#include <optional>
#include <span>

namespace {

using Cell = BoardCell;

// Turn counters are small; bounding them keeps the point sums far from overflow.
constexpr std::int64_t kCountLimit = std::int64_t{1} << 40;

// What a count went down by; 0 when it did not. Widened, so no pair of square values overflows.
std::int64_t lost(std::int64_t before, std::int64_t after) {
    return before > after ? before - after : 0;
}

// Tells only that the square is empty now, so callers also test what it held before the clear.
bool is_removed(const Cell& after) {
    return after.kind < 0;
}

bool is_gone_off(int bomb_state) {
    return bomb_state == Cell::BOMB_GONE_OFF || bomb_state == Cell::BOMB_DOUBLE_GONE_OFF;
}

bool holds_color_bomb(const Cell& cell) {
    return cell.is_color_piece() && cell.tool == Cell::SPECIAL_BOMB;
}

// A colour piece with a bomb that has not gone off yet.
bool holds_waiting_bomb(const Cell& cell) {
    return holds_color_bomb(cell) &&
           (cell.bomb_state == Cell::BOMB_FRESH || cell.bomb_state == Cell::BOMB_DOUBLE);
}

// The bomb went off in this clear and stays on its square.
bool bomb_went_off_and_stays(const Cell& before, const Cell& after) {
    return holds_waiting_bomb(before) && holds_color_bomb(after) && is_gone_off(after.bomb_state);
}

bool is_firefly(const Cell& cell) {
    return cell.kind == Cell::KIND_BLOCKER && cell.sub_kind == Cell::BLOCKER_FIREFLY;
}

// Squares without the anchor mark add nothing, so a stone is counted through its anchor alone. The
// type range also keeps type - 1 a valid offset into the eight big-stone progress slots.
bool is_bigstone_anchor(const Cell& cell) {
    return cell.kind == Cell::KIND_BLOCKER && cell.bigstone_anchor == 1 &&
           cell.bigstone_type >= 1 && cell.bigstone_type <= 8;
}

// What clearing a piece's special counts and scores.
struct SpecialClear {
    // Empty when the clear raises no progress, which can still go with points, as for the timer
    // bomb.
    std::optional<TargetSlot> slot;
    int points = 0;
};

SpecialClear special_clear(const Cell& piece) {
    switch (piece.tool) {
    case Cell::SPECIAL_ROW:
    case Cell::SPECIAL_COL:
        return {TargetSlot::count_line, 500};
    case Cell::SPECIAL_FISH:
        return {TargetSlot::count_fish, 500};
    case Cell::SPECIAL_SAME:
        return {TargetSlot::count_same, 1500};
    case Cell::SPECIAL_BOMB:
        // A bomb counts when it is removed after going off; one removed while still waiting gives
        // neither progress nor points of its own.
        if (is_gone_off(piece.bomb_state)) return {TargetSlot::count_bomb, 1000};
        return {};
    case Cell::SPECIAL_TIMER_BOMB:
        return {std::nullopt, 1000};
    default:
        return {};
    }
}

// A sub-kind without a slot gives nullopt, and for_each_gain then raises nothing for its removal.
std::optional<TargetSlot> removed_blocker_slot(int sub_kind) {
    if (sub_kind == Cell::BLOCKER_STONE) return TargetSlot::count_stone_0;
    if (sub_kind == Cell::BLOCKER_OIL_STONE) return TargetSlot::count_stone_1;
    if (Cell::is_stone4_kind(sub_kind)) return TargetSlot::count_stone_10;
    if (Cell::is_big4_kind(sub_kind)) return TargetSlot::count_stone_20;
    if (sub_kind == Cell::BLOCKER_HARDSTONE) return TargetSlot::count_hardstone1;
    return std::nullopt;
}

std::optional<TargetSlot> removed_stone_slot(int stone_type) {
    switch (stone_type) {
    case Cell::STONE_MOVE:
        return TargetSlot::count_movestone;
    case Cell::STONE_MOVE_STATIC:
        return TargetSlot::count_move_static_stone;
    case Cell::STONE_HARD_MOVE:
        return TargetSlot::count_hard_move_stone;
    case Cell::STONE_BOTTLE:
        return TargetSlot::count_bottle;
    default:
        return std::nullopt;
    }
}

// Calls gain(progress slot, suffix) once per unit of progress that one square's clear makes,
// in the order the goal pictures fly; the suffix (-1 for none) numbers the big-stone points.
template <class Gain> void for_each_gain(const Cell& before, const Cell& after, Gain&& gain) {
    bool removed = is_removed(after);
    // Only the last layer counts, while clear_points pays a flat 1000 for any drop: jelly going
    // from 2 to 1 gives points but no progress, and from 2 to 0 gives 1000 points and one unit.
    if (before.jelly > 0 && after.jelly <= 0) gain(TargetSlot::count_jelly, -1);
    if (before.bear_anchor == 1 && after.bear_anchor != 1) gain(TargetSlot::count_bear, -1);
    if (before.is_piece() && removed) {
        // The colour test must come first, because the kind is used as an offset from count_s0.
        if (before.is_color_piece()) gain(slot_after(TargetSlot::count_s0, before.kind), -1);
        if (auto slot = special_clear(before).slot) gain(*slot, -1);
    }
    // A bomb can count its colour twice: once here when it goes off in place, and again in the
    // branch above, together with count_bomb, when a later clear removes it.
    if (bomb_went_off_and_stays(before, after))
        gain(slot_after(TargetSlot::count_s0, before.kind), -1);
    if (removed && before.kind == Cell::KIND_GOODS_12) gain(TargetSlot::count_s12, -1);
    if (removed && before.kind == Cell::KIND_GOODS_13) gain(TargetSlot::count_s13, -1);
    if (removed && before.kind == Cell::KIND_BLOCKER)
        if (auto slot = removed_blocker_slot(before.sub_kind)) gain(*slot, -1);
    if (removed && before.kind == Cell::KIND_CHOCOLATE) gain(TargetSlot::count_chocolate, -1);
    if (removed && before.kind == Cell::KIND_STONE)
        if (auto slot = removed_stone_slot(before.stone_type)) gain(*slot, -1);
    if (before.lock > 0 && after.lock <= 0) gain(TargetSlot::count_lock, -1);
    if (before.oil > 0 && after.oil <= 0) gain(TargetSlot::count_oil, -1);
    // One unit per hit point lost: 3 to 1 gains two, for which clear_points pays 200 each.
    if (is_firefly(before))
        for (std::int64_t i = lost(before.hp, after.hp); i > 0; --i)
            gain(TargetSlot::count_firefly, -1);
    if (is_bigstone_anchor(before)) {
        TargetSlot slot = slot_after(TargetSlot::count_bigstone_type1, before.bigstone_type - 1);
        // Each lost point is reported under its own number, lowest first: 5 to 3 gives suffixes 3
        // and 4. The max stops hit points below 0 from yielding negative suffixes, which would be
        // taken for none.
        for (int i = std::max(after.bigstone_hp, 0); i < before.bigstone_hp; ++i)
            gain(slot, i);
    }
    // Changing to another type gains nothing; the square's type has to drop to 0.
    if (before.collect_type >= 1 && before.collect_type <= 9 && after.collect_type == 0)
        gain(slot_after(TargetSlot::count_collect1, before.collect_type - 1), -1);
}

// The points of one square's clear; every cleared piece adds 20 per level of combo.
std::int64_t clear_points(const Cell& before, const Cell& after, std::int64_t combo) {
    std::int64_t points = 0;
    if (before.jelly > 0 && after.jelly < before.jelly) points = 1000;
    if (before.bear_anchor == 1 && after.bear_anchor != 1) points += 1000;
    // Paid per layer, though progress counts only the last one: a lock going from 2 to 0 gives 200
    // points and one unit.
    points += 100 * (lost(before.lock, after.lock) + lost(before.oil, after.oil));
    if (before.is_piece()) {
        // At combo 3 a removed row special gives 500 + 60 = 560 and a piece without a special
        // gives 60.
        if (is_removed(after))
            points +=
                special_clear(before).points + 20 * std::clamp(combo, -kCountLimit, kCountLimit);
    } else if (before.kind == Cell::KIND_BLOCKER) {
        points += 100 * lost(before.hp, after.hp);
        if (is_bigstone_anchor(before)) points += 100 * lost(before.bigstone_hp, after.bigstone_hp);
        if (is_firefly(before)) points += 100 * lost(before.hp, after.hp);
    } else if (before.kind == Cell::KIND_CHOCOLATE) {
        points += 200 * lost(before.chocolate_layers, after.chocolate_layers);
    } else if (before.kind == Cell::KIND_STONE) {
        points += 100 * lost(before.stone_layers, after.stone_layers);
    }
    return points;
}

// These lists have static storage, so the spans big_gains returns stay valid after the call.
constexpr TargetSlot kLineLine[] = {TargetSlot::count_line_line};
constexpr TargetSlot kBombBomb[] = {TargetSlot::count_bomb_bomb};
// Counts the pair and also each special in it, so one swap of class 4 raises three slots by 1.
constexpr TargetSlot kBombLine[] = {TargetSlot::count_bomb_line, TargetSlot::count_bomb,
                                    TargetSlot::count_line};
constexpr TargetSlot kSameLine[] = {TargetSlot::count_same_line};
constexpr TargetSlot kSameBomb[] = {TargetSlot::count_same_bomb, TargetSlot::count_bomb};
constexpr TargetSlot kSameSame[] = {TargetSlot::count_same_same};
constexpr TargetSlot kFishSame[] = {TargetSlot::count_fish_same};

// The progress slots a swap of two specials raises, by swap class, in the order their
// pictures fly.
std::span<const TargetSlot> big_gains(int swap_class) {
    switch (swap_class) {
    case 2:
        return kLineLine;
    case 3:
        return kBombBomb;
    case 4:
        return kBombLine;
    case 6:
        return kSameLine;
    case 7:
        return kSameBomb;
    case 8:
        return kSameSame;
    case 9:
        return kFishSame;
    default:
        // An empty span, so both callers loop zero times.
        return {};
    }
}

} // namespace

bool LevelTargets::of_cal_big(int swap_class) {
    for (TargetSlot slot : big_gains(swap_class))
        raise(slot, 1);
    // Also true for a class that raised nothing, so the result does not tell whether progress was
    // made.
    return true;
}

std::vector<std::string> LevelTargets::of_get_target_play_imgs_big(int swap_class) const {
    std::vector<std::string> pictures;
    for (TargetSlot slot : big_gains(swap_class)) {
        std::string picture = picture_of_progress(slot);
        if (!picture.empty()) pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::int64_t LevelTargets::of_cal(const BoardCell& before, const BoardCell& after) {
    std::int64_t points = clear_points(before, after, of_get(TargetSlot::combo_count));
    // Each call raises progress again, so of_cal must run once per clear; of_get_target_play_imgs
    // changes nothing and can be repeated.
    for_each_gain(before, after, [this](TargetSlot slot, int) { raise(slot, 1); });
    return points;
}

std::int64_t LevelTargets::of_cal_score_type2(const BoardCell& before, const BoardCell& after,
                                              std::int64_t& score) const {
    if (of_get(TargetSlot::score_type) != 2) return score;
    // Chains beyond 8 earn no more, so the bonus stops at 400. At chain 3 it is 150, giving 450
    // for a removed special and 250 for a plain piece.
    std::int64_t chain = std::clamp(of_get(TargetSlot::chain_count), -kCountLimit, std::int64_t{8});
    std::int64_t bonus = 50 * chain;
    // The range test relies on the special codes between these two being numbered without foreign
    // values in between.
    bool carried_special =
        before.tool >= Cell::SPECIAL_ROW && before.tool <= Cell::SPECIAL_TIMER_BOMB;
    // The bomb branch is reached only when the colour piece was not removed. A bomb going off in
    // place scores like a plain piece, and one still waiting scores 0.
    if (before.kind <= Cell::KIND_COLOR_LAST && is_removed(after))
        score = (carried_special ? 300 : 100) + bonus;
    else if (holds_waiting_bomb(before) && holds_color_bomb(after))
        score = is_gone_off(after.bomb_state) ? 100 + bonus : 0;
    else
        score = 0;
    return score;
}

std::vector<std::string> LevelTargets::of_get_target_play_imgs(const BoardCell& before,
                                                               const BoardCell& after) const {
    std::vector<std::string> pictures;
    for_each_gain(before, after, [&pictures](TargetSlot slot, int suffix) {
        std::string picture = picture_of_progress(slot);
        if (picture.empty()) return;
        // 0 is a real suffix, the number of the last big-stone point, so only negative values mean
        // none. The result looks like target_bigstone_type1.png;3.
        if (suffix >= 0) picture += ";" + std::to_string(suffix);
        pictures.push_back(std::move(picture));
    });
    return pictures;
}
