#include "bench/LargestBoard.h"
#include "board/view/GameBoard.h"
#include "scene/LayerGame.h"

#include <benchmark/benchmark.h>

namespace {

using bench::LargestBoard;

// The level layer with its board: layout, layers, mask, map and every square's pictures, then
// the teardown.
void BM_BoardBuildLargest(benchmark::State& state) {
    LargestBoard board;
    for (auto _ : state) {
        LayerGame* layer = board.open();
        benchmark::DoNotOptimize(layer->board);
        LargestBoard::close(layer);
        board.step();
    }
}
BENCHMARK(BM_BoardBuildLargest)->Unit(benchmark::kMicrosecond);

// Every square of the largest board rebuilt from its record, as after a whole-board change.
void BM_BoardRebuildAllSquares(benchmark::State& state) {
    LargestBoard board;
    GameBoard& game_board = *board.open()->board;
    for (auto _ : state) {
        for (int row = 0; row < game_board.of_rows(); ++row)
            for (int col = 0; col < game_board.of_columns(); ++col)
                game_board.of_init_symbol_single(row, col);
        board.step();
    }
    state.SetItemsProcessed(state.iterations() * game_board.of_rows() * game_board.of_columns());
}
BENCHMARK(BM_BoardRebuildAllSquares)->Unit(benchmark::kMicrosecond);

} // namespace
