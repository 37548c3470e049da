/*
 * Counts what the board holds and turns the counts into the goals of a level. Every count is a
 * weight function handed to sum_over, which adds it up over the playable squares. Plain board
 * counts read the main grid alone, while collect and automatic goals look under coverings.
 * Automatic goals also pass through auto_goal, which writes a goal only if the level text asks for
 * it. of_fill_level_targets runs them all in order and then builds the shown list.
 */
#include "level/LevelModel.h"

#include "level/LevelTargets.h"

namespace {

using Cell = BoardCell;

bool is_blocker(const Cell& cell, int sub_kind) {
    return cell.kind == Cell::KIND_BLOCKER && cell.sub_kind == sub_kind;
}

// stone_type is compared only on squares of the stone kind, so a value left in that field on
// another kind is not counted.
bool is_stone(const Cell& cell, int stone_type) {
    return cell.kind == Cell::KIND_STONE && cell.stone_type == stone_type;
}

// The square a count reads at (row, col): the main square, or under a covering the shadow one.
const Cell* effective_cell(const LevelModel& model, std::size_t row, std::size_t col) {
    const Cell* cell = model.cells[row][col].get();
    // Only the value 1 redirects the count to the shadow grid.
    if (!cell || cell->covered != 1) return cell;
    // The bounds test allows for a shadow grid smaller than the main one; the result is then null,
    // and sum_over skips the square.
    bool has_shadow = row < model.shadow_cells.size() && col < model.shadow_cells[row].size();
    return has_shadow ? model.shadow_cells[row][col].get() : nullptr;
}

// The weights (what one square adds) of all playable squares, row 0 upward and each row from
// column 0.
template <class Weight>
int sum_over(const LevelModel& model, bool look_under_coverings, Weight weight) {
    int total = 0;
    for (std::size_t row = 0; row < model.cells.size(); ++row) {
        for (std::size_t col = 0; col < model.cells[row].size(); ++col) {
            const Cell* cell = look_under_coverings ? effective_cell(model, row, col)
                                                    : model.cells[row][col].get();
            // Playability is tested on the square actually read, so under a covering the shadow
            // square decides, not the covered main one.
            if (cell && cell->is_playable()) total += weight(*cell);
        }
    }
    return total;
}

template <class Weight>
int auto_goal(const LevelModel& model, const std::string& text, const char* marker,
              std::int64_t& goal, Weight weight) {
    // Without the marker the goal keeps the value it came with. The closing part of the marker
    // matters: "[target_stone_1_auto]" is not found inside "[target_stone_10_auto]".
    if (text.find(marker) == std::string::npos) return 0;
    int count = sum_over(model, true, weight);
    // With the marker present the count replaces the old goal even when it is 0.
    goal = count;
    return count;
}

} // namespace

int LevelModel::of_count_jelly() const {
    // Each comparison yields 0 or 1, so a square with three layers of jelly still adds 1.
    return sum_over(*this, false, [](const Cell& c) { return int(c.jelly > 0); });
}

int LevelModel::of_count_jelly_bear() const {
    // Only the anchor square is counted, so a bear covering several squares adds 1.
    return sum_over(*this, false, [](const Cell& c) { return int(c.bear_anchor == 1); });
}

int LevelModel::of_count_footcloth_target() const {
    // One square with footcloth 1 makes the whole playable board the goal: 5 such squares among 60
    // playable ones give a target of 60, not 5.
    if (sum_over(*this, false, [](const Cell& c) { return int(c.footcloth == 1); }) == 0) return 0;
    return sum_over(*this, false, [](const Cell&) { return 1; });
}

int LevelModel::of_count_footcloth() const {
    return sum_over(*this, false, [](const Cell& c) { return int(c.footcloth != 0); });
}

int LevelModel::of_cal_target_collect(int k, std::int64_t& goal) const {
    int count = sum_over(*this, true, [k](const Cell& c) { return int(c.collect_type == k); });
    // No marker is consulted here, so a goal stored earlier is overwritten, with 0 when the board
    // has no such item.
    goal = count;
    return count;
}

int LevelModel::of_cal_target_stone_0(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_stone_0_auto]", goal,
                     [](const Cell& c) { return int(is_blocker(c, Cell::BLOCKER_STONE)); });
}

int LevelModel::of_cal_target_stone_1(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_stone_1_auto]", goal,
                     [](const Cell& c) { return int(is_blocker(c, Cell::BLOCKER_OIL_STONE)); });
}

int LevelModel::of_cal_target_stone_10(const std::string& text, std::int64_t& goal) const {
    // Matches a single sub-kind, so parts of a 2x2 stone held under other sub-kinds add nothing.
    return auto_goal(*this, text, "[target_stone_10_auto]", goal,
                     [](const Cell& c) { return int(is_blocker(c, Cell::BLOCKER_STONE4_FIRST)); });
}

int LevelModel::of_cal_target_stone_20(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_stone_20_auto]", goal,
                     [](const Cell& c) { return int(is_blocker(c, Cell::BLOCKER_BIG4_FIRST)); });
}

int LevelModel::of_cal_target_movestone(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_movestone_auto]", goal,
                     [](const Cell& c) { return int(is_stone(c, Cell::STONE_MOVE)); });
}

int LevelModel::of_cal_target_chocolate(const std::string& text, std::int64_t& goal) const {
    // The kind alone is not enough: a chocolate square with no layers left is not counted. Several
    // layers still add 1.
    return auto_goal(*this, text, "[target_chocolate_auto]", goal, [](const Cell& c) {
        return int(c.kind == Cell::KIND_CHOCOLATE && c.chocolate_layers > 0);
    });
}

int LevelModel::of_cal_target_lock(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_lock_auto]", goal,
                     [](const Cell& c) { return int(c.lock > 0); });
}

int LevelModel::of_cal_target_oil(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_oil_auto]", goal,
                     [](const Cell& c) { return int(c.oil > 0); });
}

int LevelModel::of_cal_target_firefly(const std::string& text, std::int64_t& goal) const {
    // Unlike the other automatic goals this one sums hit points: two fireflies with hp 3 and 2
    // make a goal of 5.
    return auto_goal(*this, text, "[target_firefly_auto]", goal,
                     [](const Cell& c) { return is_blocker(c, Cell::BLOCKER_FIREFLY) ? c.hp : 0; });
}

int LevelModel::of_cal_target_move_static_stone(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_move_static_stone_auto]", goal,
                     [](const Cell& c) { return int(is_stone(c, Cell::STONE_MOVE_STATIC)); });
}

int LevelModel::of_cal_target_hard_move_stone(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_hard_move_stone_auto]", goal,
                     [](const Cell& c) { return int(is_stone(c, Cell::STONE_HARD_MOVE)); });
}

int LevelModel::of_cal_target_hardstone1(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_hardstone1_auto]", goal,
                     [](const Cell& c) { return int(is_blocker(c, Cell::BLOCKER_HARDSTONE)); });
}

int LevelModel::of_cal_target_bottle(const std::string& text, std::int64_t& goal) const {
    return auto_goal(*this, text, "[target_bottle_auto]", goal,
                     [](const Cell& c) { return int(c.is_bottle()); });
}

// The parameter hides the member of the same name, so everything here goes to the object passed in
// and the model itself is not changed. Values the automatic goals should keep must be in the slots
// before the call.
void LevelModel::of_fill_level_targets(const std::string& text, LevelTargets& targets) const {
    targets.of_set(TargetSlot::target_jelly, of_count_jelly());
    targets.of_set(TargetSlot::target_bear, of_count_jelly_bear());
    targets.of_set(TargetSlot::target_footcloth, of_count_footcloth_target());
    targets.of_set(TargetSlot::count_footcloth, of_count_footcloth());

    // Each call writes through the reference to its slot; the returned count is not needed.
    of_cal_target_chocolate(text, targets.of_slot(TargetSlot::target_chocolate));
    of_cal_target_firefly(text, targets.of_slot(TargetSlot::target_firefly));
    of_cal_target_hardstone1(text, targets.of_slot(TargetSlot::target_hardstone1));
    of_cal_target_lock(text, targets.of_slot(TargetSlot::target_lock));
    of_cal_target_movestone(text, targets.of_slot(TargetSlot::target_movestone));
    of_cal_target_move_static_stone(text, targets.of_slot(TargetSlot::target_move_static_stone));
    of_cal_target_hard_move_stone(text, targets.of_slot(TargetSlot::target_hard_move_stone));
    of_cal_target_bottle(text, targets.of_slot(TargetSlot::target_bottle));
    of_cal_target_oil(text, targets.of_slot(TargetSlot::target_oil));
    of_cal_target_stone_0(text, targets.of_slot(TargetSlot::target_stone_0));
    of_cal_target_stone_1(text, targets.of_slot(TargetSlot::target_stone_1));
    of_cal_target_stone_10(text, targets.of_slot(TargetSlot::target_stone_10));
    of_cal_target_stone_20(text, targets.of_slot(TargetSlot::target_stone_20));

    // The nine collect slots follow one another: k = 1 writes target_collect1 itself, and k = 9
    // the slot eight places after it.
    for (int k = 1; k <= 9; ++k)
        of_cal_target_collect(k, targets.of_slot(slot_after(TargetSlot::target_collect1, k - 1)));

    // Bears and jelly are never both shown goals.
    if (targets.of_get(TargetSlot::target_bear) >= 1) targets.of_set(TargetSlot::target_jelly, 0);

    // Built only after the jelly goal has had its chance to be zeroed, so the length tested next
    // reflects that.
    targets.of_build_target_list();
    if (targets.of_shown_target_list().size() >= 2 &&
        targets.of_get(TargetSlot::target_score) > 0) {
        targets.of_set(TargetSlot::target_score, 0);
        // The list was built while the score goal was still set, so it has to be built again.
        targets.of_build_target_list();
    }
}
