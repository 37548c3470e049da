#include "bench/PackGame.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/StageLevelList.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Starting every level of the main set once: level file read, both models, goals, generators.
void BM_LevelStartWholePack(benchmark::State& state) {
    bench::PackGame game;
    const int levels = static_cast<int>(g->stage_list->of_count());
    for (auto _ : state)
        for (int index = 0; index < levels; ++index)
            benchmark::DoNotOptimize(g->of_start(index));
    state.SetItemsProcessed(state.iterations() * levels);
}
BENCHMARK(BM_LevelStartWholePack)->Unit(benchmark::kMillisecond);

// Refill cells for every spawner of the pack's goods level (goods goals, so each refill also
// counts the goods on the board) as the fall asks for them, with the moves used running up.
void BM_RefillCellsOfGoodsLevel(benchmark::State& state) {
    bench::PackGame game;
    g->of_start(9);
    const LevelModel& model = *g->level_model;
    std::vector<GridPos> spawners;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col)
            if (model.cells[row][col]->is_new) spawners.emplace_back(row, col);
    std::int64_t cells = 0;
    for (auto _ : state) {
        g->moves_used = (g->moves_used + 1) % 40;
        for (const GridPos& p : spawners)
            benchmark::DoNotOptimize(g->of_create_refill_cell(p.row, p.col));
        cells += static_cast<std::int64_t>(spawners.size());
    }
    state.SetItemsProcessed(cells);
    state.counters["spawners"] = static_cast<double>(spawners.size());
}
BENCHMARK(BM_RefillCellsOfGoodsLevel);

} // namespace
