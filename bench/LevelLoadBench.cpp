#include "core/PF.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"
#include "platform/runtime/FileUtils.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// The package assets next to this source tree.
std::string assets_root() {
    std::string here = __FILE__;
    std::size_t slash = here.find_last_of('/');
    return (slash == std::string::npos ? std::string(".") : here.substr(0, slash)) + "/../assets";
}

// The text of the pack's largest level: most squares, then the longest text.
std::string largest_level() {
    plat::FileUtils::get().add_search_path(assets_root());
    std::string best;
    int best_area = 0;
    for (int number = 1;; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "qvk_guan_qia/ab_%04d.cd", number);
        std::string text = PF::read_asset_string(name);
        if (text.empty()) break;
        const int area =
            PF::to_int(PF::key(text, "row_count")) * PF::to_int(PF::key(text, "column_count"));
        if (area > best_area || (area == best_area && text.size() > best.size())) {
            best_area = area;
            best = std::move(text);
        }
    }
    return best;
}

// Building the level model from the text of the largest level: header, every board section,
// the normalisation, drop scripts and help, and freeing it again.
void BM_LevelLoadLargest(benchmark::State& state) {
    const std::string text = largest_level();
    if (text.empty()) {
        state.SkipWithError("level pack not found");
        return;
    }
    RandomSource::seed(1);
    for (auto _ : state) {
        LevelModel model(text);
        benchmark::DoNotOptimize(model.cells.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LevelLoadLargest);

} // namespace
