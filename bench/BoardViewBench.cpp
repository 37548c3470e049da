#include "bench/PackGame.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "platform/runtime/Scene.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

#include <benchmark/benchmark.h>

namespace {

// The largest board of the pack (level 14, 10 x 10) on the preloaded pictures, in a running
// scene; each frame's release pool is drained by a step.
class LargestBoard {
public:
    LargestBoard() {
        g->of_preload_sheets();
        g->of_preload_skeletons();
        g->of_start(13);
    }
    LayerGame* open() {
        LayerGame* layer = LayerGame::create();
        harness_.scene()->add_child(layer);
        return layer;
    }
    void step() { harness_.step(); }

private:
    plat::testkit::Harness harness_;
    bench::PackGame game_;
};

// The level layer with its board: layout, layers, mask, map and every square's pictures, then
// the teardown.
void BM_BoardBuildLargest(benchmark::State& state) {
    LargestBoard board;
    for (auto _ : state) {
        LayerGame* layer = board.open();
        benchmark::DoNotOptimize(layer->board);
        layer->of_teardown();
        layer->remove_from_parent();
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
