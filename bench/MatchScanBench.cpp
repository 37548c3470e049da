#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// A board of rows x cols squares in play, each filled by fill(cell, row, col).
std::unique_ptr<LevelModel> make_model(int rows, int cols,
                                       const std::function<void(BoardCell&, int, int)>& fill) {
    auto model = std::make_unique<LevelModel>(PF::create_key("row_count", rows) +
                                              PF::create_key("column_count", cols));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            BoardCell& cell = *model->cells[row][col];
            cell.map = 1;
            fill(cell, row, col);
        }
    return model;
}

// A mid-game board: six colours drawn from a fixed seed, so a few runs stand on it.
std::unique_ptr<LevelModel> random_board() {
    RandomSource::seed(7);
    return make_model(9, 9,
                      [](BoardCell& cell, int, int) { cell.kind = RandomSource::next_below(6); });
}

// Blocks of two rows by three columns of one colour: runs, crossings and 2x2 blocks everywhere,
// and every fourth square carrying a special.
std::unique_ptr<LevelModel> dense_board() {
    const int specials[] = {BoardCell::SPECIAL_ROW, BoardCell::SPECIAL_COL, BoardCell::SPECIAL_BOMB,
                            BoardCell::SPECIAL_FISH};
    return make_model(12, 12, [&](BoardCell& cell, int row, int col) {
        cell.kind = ((row / 2) * 2 + col / 3) % 3;
        if ((row * 12 + col) % 4 != 0) return;
        cell.tool = specials[(row + col) % 4];
        cell.bomb_state = cell.tool == BoardCell::SPECIAL_BOMB ? BoardCell::BOMB_FRESH : 0;
    });
}

void run_scan(benchmark::State& state, LevelModel& model) {
    MatchRules& rules = *model.match_rules;
    for (auto _ : state) {
        rules.do_reset_clear_records();
        benchmark::DoNotOptimize(rules.do_match());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_MatchScan9x9(benchmark::State& state) {
    auto model = random_board();
    run_scan(state, *model);
}
BENCHMARK(BM_MatchScan9x9);

void BM_MatchScan12x12DenseWithSpecials(benchmark::State& state) {
    auto model = dense_board();
    run_scan(state, *model);
}
BENCHMARK(BM_MatchScan12x12DenseWithSpecials);

// No swap on this board makes a match, so the hint search classifies every pair.
void BM_HintSearch9x9NoMove(benchmark::State& state) {
    auto model = make_model(
        9, 9, [](BoardCell& cell, int row, int col) { cell.kind = (col + 2 * row) % 6; });
    if (!model->match_rules->of_get_hint_move().empty()) {
        state.SkipWithError("the board has a move");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(model->match_rules->of_get_hint_move());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HintSearch9x9NoMove);

} // namespace
