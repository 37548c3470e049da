#include "core/BrimoManager.h"

#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/CellGenerator.h"
#include "level/DropCode.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"

#include <algorithm>
#include <limits>

namespace {

// Moves a time level passes to the generator: always the main colour bag.
constexpr int kTimeLevelMoves = 100;
// Once the level is won, the refill gives plain pieces of this many colours.
constexpr int kWonColors = 6;
// A drop-script step opens every this many moves used.
constexpr int kMovesPerDropStep = 5;

// How badly the level needs one kind of goods, worked out afresh for every refill: wanted
// while fewer are on the board than the goal still asks for, missing while none are.
struct GoodsDemand {
    bool wanted = false;
    bool missing = false;
};

GoodsDemand goods_demand(const LevelModel& model, TargetSlot goal, int kind) {
    if (!model.targets) return {};
    const std::int64_t target = model.targets->of_get(goal);
    const std::int64_t remaining =
        target - model.targets->of_get(LevelTargets::of_progress_slot(goal));
    if (target < 1 || remaining < 1) return {};
    const int on_board = model.of_count_symbol(kind);
    return {on_board < remaining, on_board == 0};
}

// The drop-script list of step `step` at (row, col); null when the model holds none there.
std::vector<std::int32_t>* drop_list(LevelModel& model, int step, int row, int col) {
    Matrix<std::vector<std::int32_t>>& script = model.new_cell_data[step];
    if (row >= static_cast<int>(script.size()) || col >= static_cast<int>(script[row].size()))
        return nullptr;
    return &script[row][col];
}

// A level without a goods spawner brings missing goods in through the generator's pieces,
// unless its generator rules the goods out (a negative chance).
void top_up_goods(BoardCell& cell, const CellGenerator& generator, const GoodsDemand& goods12,
                  const GoodsDemand& goods13) {
    if (generator.radio_fruit_12 >= 0 && goods12.missing) cell.kind = BoardCell::KIND_GOODS_12;
    if (generator.radio_fruit_13 >= 0 && goods13.missing) cell.kind = BoardCell::KIND_GOODS_13;
}

// The assist colour repeat: with a chance of one in `assist`, the new piece takes the colour
// of the spawner's previous piece, and the memory is cleared so that a repeat never repeats.
void repeat_assist_color(BoardCell& spawner, BoardCell& cell, std::int64_t assist) {
    const bool hit = assist >= 1 && RandomSource::next_below(static_cast<int>(assist)) == 0;
    if (!hit) {
        spawner.last_new_color = cell.kind;
    } else if (!cell.is_color_piece()) {
        spawner.last_new_color = -1;
    } else if (!BoardCell::is_color(spawner.last_new_color)) {
        spawner.last_new_color = cell.kind;
    } else {
        cell.kind = spawner.last_new_color;
        cell.color2 = -1;
        spawner.last_new_color = -1;
    }
}

} // namespace

std::unique_ptr<BoardCell> BrimoManager::of_create_refill_cell(int row, int col) {
    if (!level_model || !refill_generator) return nullptr;
    BoardCell* spawner = level_model->of_get_cell(row, col);
    if (!spawner || !spawner->is_new) return nullptr;
    if (auto scripted = of_create_cell_new_by_data(row, col)) return scripted;

    const GoodsDemand goods12 =
        goods_demand(*level_model, TargetSlot::target_s12, BoardCell::KIND_GOODS_12);
    const GoodsDemand goods13 =
        goods_demand(*level_model, TargetSlot::target_s13, BoardCell::KIND_GOODS_13);
    const int colors = level_model->color_count;
    if (spawner->new_type_a != BoardCell::SPAWN_NONE) {
        auto spawned = std::make_unique<BoardCell>();
        if (spawner->of_create_by_new_type(colors, refill_generator->bomb_timer_base_number,
                                           goods12.wanted, goods13.wanted, goods12.missing,
                                           goods13.missing, spawned.get()))
            return spawned;
        // A spawner whose rule declines this time still takes a generator piece: the fall
        // waits for every empty spawner, so an empty one would hold the board for ever.
    }

    const std::int64_t moves = moves_total >= 1 ? moves_left : kTimeLevelMoves;
    auto cell = refill_generator->of_create_cell_by_new(
        colors,
        static_cast<int>(std::clamp<std::int64_t>(moves, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max())),
        goods12.wanted, goods13.wanted);
    if (!cell) return nullptr;
    if (!level_model->has_goods_spawner) top_up_goods(*cell, *refill_generator, goods12, goods13);
    if (level_passed) {
        level_model->color_count = kWonColors;
        cell->kind = RandomSource::next_below(kWonColors);
        cell->tool = BoardCell::SPECIAL_NONE;
        cell->of_format();
        return cell;
    }
    repeat_assist_color(*spawner, *cell, assist_level);
    return cell;
}

std::unique_ptr<BoardCell> BrimoManager::of_create_cell_new_by_data(int row, int col) {
    if (!level_model || !level_model->is_inside(row, col)) return nullptr;
    for (int step = LevelModel::kDropSteps - 1; step >= 0; --step) {
        if (moves_used < static_cast<std::int64_t>(step) * kMovesPerDropStep) continue;
        std::vector<std::int32_t>* list = drop_list(*level_model, step, row, col);
        if (!list || list->empty()) continue;
        // The chosen step outdates every earlier one of this square.
        for (int lower = 0; lower < step; ++lower)
            if (std::vector<std::int32_t>* old = drop_list(*level_model, lower, row, col))
                old->clear();
        const int value = list->front();
        list->erase(list->begin());
        return DropCode::of_create_cell(value);
    }
    return nullptr;
}
