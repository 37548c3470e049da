#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "platform/runtime/FileUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The bundled assets, found beside this source file.
std::string assets_root() {
    std::string source = __FILE__;
    return source.substr(0, source.rfind("/bench/")) + "/assets";
}

// 10,000 refill pieces from the refill generator of the pack's richest level (specials,
// eggs, coins and colour weights), with the moves left running down as in play.
void BM_CellGeneratorRefill(benchmark::State& state) {
    plat::FileUtils::get().add_search_path(assets_root());
    const std::string text = PF::read_asset_string("qvk_guan_qia/ab_0014.cd");
    const int colors = LevelModel(text).color_count;
    const CellGenerator refill(PF::key(text, "radio"), colors);
    RandomSource::seed(1);
    constexpr int kDraws = 10000;
    for (auto _ : state) {
        for (int i = 0; i < kDraws; ++i)
            benchmark::DoNotOptimize(refill.of_create_cell_by_new(colors, 30 - i % 30, true, true));
    }
    state.SetItemsProcessed(state.iterations() * kDraws);
    state.counters["weighted"] = static_cast<double>(refill.color_weight.size());
    plat::FileUtils::get().reset();
}
BENCHMARK(BM_CellGeneratorRefill)->Unit(benchmark::kMillisecond);

} // namespace
