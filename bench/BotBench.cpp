#include "bench/CpuTime.h"
#include "bench/PackGame.h"
#include "core/BrimoManager.h"
#include "host/LevelSimulator.h"
#include "level/StageLevelList.h"
#include "platform/runtime/FileUtils.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace {

using host::BotDriver;
using host::LevelSimulator;

// Every pack level is played once per seed, one seed per iteration.
constexpr int kSeeds = 3;

// The manager started up on the bundled assets as the home page leaves it, on a harness of its
// own; each level is started on a fresh level layer, as the host's `game init`, `game seed`,
// `game start` and `game layer` do.
class BotGame {
public:
    BotGame() {
        plat::FileUtils::get().add_search_path(bench::assets_root());
        BrimoManager::of_rebuild_global();
        g->of_init();
        g->of_preload_sheets();
        g->of_preload_skeletons();
    }
    ~BotGame() {
        BrimoManager::of_rebuild_global();
        plat::FileUtils::get().reset();
    }
    BotGame(const BotGame&) = delete;
    BotGame& operator=(const BotGame&) = delete;

    int levels() const { return g->stage_list ? static_cast<int>(g->stage_list->of_count()) : 0; }
    // The level at `index` on both streams seeded with `seed`; false when it did not start.
    bool start(int index, unsigned seed) {
        LevelSimulator::seed_streams(seed, seed);
        if (g->of_start(index) != 1) return false;
        // As the map's start action: the level-start dialog was shown there; play starts at once.
        g->hand_over = LayerGame::kFromMap;
        plat::Stage::get().replace_scene(LayerGame::createScene());
        plat::Stage::get().apply_pending_scene();
        LayerGame* layer = LevelSimulator::running_layer();
        if (!layer || !layer->board) return false;
        layer->of_start();
        return true;
    }
    plat::testkit::Harness& harness() { return harness_; }

private:
    plat::testkit::Harness harness_;
};

// What the runs added up to: CPU time of the play, moves, simulated time, outcomes and the
// moves' counters.
struct Tally {
    std::int64_t nanos = 0;
    double moves = 0;
    double seconds = 0;
    std::map<std::string, double> outcomes; // levels by how their run ended
    double draws = 0, clears = 0, rounds = 0, settles = 0, cascades = 0, move_seconds = 0;
    double longest_move = 0;

    void add(const LevelSimulator::Result& result, const LevelSimulator& sim, std::int64_t spent) {
        nanos += spent;
        seconds += result.seconds;
        outcomes[LevelSimulator::outcome_name(result.outcome)] += 1;
        for (const host::SimMove& move : sim.moves()) {
            const host::MoveCounters& c = move.counters;
            moves += 1;
            draws += static_cast<double>(c.draws);
            clears += c.clears;
            rounds += c.rounds;
            settles += c.settles;
            cascades += c.cascades;
            move_seconds += c.seconds;
            longest_move = std::max(longest_move, c.seconds);
        }
    }

    void report(benchmark::State& state) const {
        const double real = static_cast<double>(nanos) / 1e9;
        const auto per_move = [&](double total) { return moves > 0 ? total / moves : 0; };
        auto& c = state.counters;
        c["moves"] = moves;
        c["moves_per_s"] = real > 0 ? moves / real : 0;
        c["sim_per_real"] = real > 0 ? seconds / real : 0;
        for (const auto& [name, count] : outcomes)
            c["levels_" + name] = count;
        c["draws_per_move"] = per_move(draws);
        c["clears_per_move"] = per_move(clears);
        c["rounds_per_move"] = per_move(rounds);
        c["settles_per_move"] = per_move(settles);
        c["cascades_per_move"] = per_move(cascades);
        c["sim_s_per_move"] = per_move(move_seconds);
        c["longest_move_s"] = longest_move;
        const double rate = real > 0 ? moves / real : 0;
        state.SetLabel(rate >= 1000 ? "at least 1,000 moves/s" : "BELOW 1,000 MOVES/S");
    }
};

// The bot plays every pack level to its end on each seed, through the layer's touch hand-over
// and every timed step of the turn cycle, 1/60 s a frame. The time shown is the CPU time of the
// play over the whole pack (level starts and layer builds left out); `checks` runs the turn cycle's
// invariants every frame, as the soak does.
void BM_BotWholePack(benchmark::State& state, BotDriver driver, bool checks) {
    BotGame game;
    Tally tally;
    unsigned seed = 0;
    for (auto _ : state) {
        ++seed;
        std::int64_t pass = 0;
        for (int index = 0; index < game.levels(); ++index) {
            if (!game.start(index, seed)) {
                state.SkipWithError("a pack level did not start");
                return;
            }
            LevelSimulator sim(game.harness());
            sim.attach();
            sim.set_checks(checks);
            const std::int64_t start = bench::cpu_nanos();
            const LevelSimulator::Result result = sim.play(driver, 0);
            const std::int64_t spent = bench::cpu_nanos() - start;
            // A failed level queues its own restart: let it hand over before the next level
            // starts, or the restart would replace that level's layer.
            sim.finish_hand_over();
            pass += spent;
            tally.add(result, sim, spent);
        }
        state.SetIterationTime(static_cast<double>(pass) / 1e9);
    }
    state.counters["levels"] = game.levels();
    tally.report(state);
}

#define M3_BOT_BENCH(name, driver, checks)                                                         \
    BENCHMARK_CAPTURE(BM_BotWholePack, name, driver, checks)                                       \
        ->UseManualTime()                                                                          \
        ->Iterations(kSeeds)                                                                       \
        ->Unit(benchmark::kMillisecond)

M3_BOT_BENCH(first, BotDriver::first, false);
M3_BOT_BENCH(first_checked, BotDriver::first, true);
M3_BOT_BENCH(random_checked, BotDriver::random, true);
M3_BOT_BENCH(hint_checked, BotDriver::hint, true);

// The floor under every move: one frame of a settled level scene (level 1), where only the
// scene's own timed work runs (the level clock, the idle hint, the panels, skeletons).
void BM_LevelSceneSettledFrame(benchmark::State& state) {
    BotGame game;
    if (!game.start(0, 1)) {
        state.SkipWithError("level 1 did not start");
        return;
    }
    LevelSimulator sim(game.harness());
    sim.attach();
    sim.wait_settled();
    for (auto _ : state)
        game.harness().step();
}
BENCHMARK(BM_LevelSceneSettledFrame);

} // namespace
