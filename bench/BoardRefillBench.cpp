#include "bench/AllocCount.h"
#include "bench/CpuTime.h"
#include "bench/LargestBoard.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "scene/LayerGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using bench::LargestBoard;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr double kFrameBudgetMicros = 1e6 / 60.0;
// One refill per seed; a refill that has not handed over within a minute stops there.
constexpr int kRefills = 40;
constexpr int kFrameCap = 60 * 60;

// What the board's step did in a frame, as seen from outside: refilled spawners, landed
// pieces (the mid-fall check ran), both, neither (the pieces only advanced or waited), or the
// fall ended and handed over to the settle step.
enum FrameKind { frame_advance, frame_refill, frame_landing, frame_refill_landing, frame_handover };
constexpr int kFrameKinds = frame_handover + 1;

struct Frame {
    std::int64_t nanos = 0;
    std::size_t allocations = 0;
    int refilled = 0;
    FrameKind kind = frame_advance;
    bool held = false; // an animation or an arrow holds the fall: the step returns at once
};

// Spawner squares standing empty: the fall's first step refills each of them.
int empty_spawners(const LevelModel& model) {
    int count = 0;
    for (const auto& line : model.cells)
        for (const auto& cell : line)
            count += cell->is_space() && cell->is_new ? 1 : 0;
    return count;
}

// Every square holding a piece emptied at once, as one clear leaves them, then the fall.
void empty_board(GameBoard& board) {
    LevelModel& model = *g->level_model;
    const double now = GameBoard::of_now();
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            BoardCell& cell = *model.cells[row][col];
            if (!cell.can_move()) continue;
            cell.of_clear_content();
            board.vacated_at[row][col] = now;
            board.of_init_symbol_single(row, col);
        }
    board.do_down_start();
}

bool is_held(const GameBoard& board) {
    return board.busy > 0 || board.arrows_in_flight > 0;
}

FrameKind kind_of(const GameBoard& board, int refilled, bool landed) {
    if (!board.falling) return frame_handover;
    if (refilled > 0) return landed ? frame_refill_landing : frame_refill;
    return landed ? frame_landing : frame_advance;
}

// One frame: the scene's step (clock, actions, delayed steps), then the board's step, timed
// and with its heap allocations counted.
Frame run_frame(LargestBoard& scene, GameBoard& board) {
    scene.step();
    Frame frame;
    frame.held = is_held(board);
    frame.refilled = empty_spawners(*g->level_model);
    const double checked = board.fall_check_time;
    const std::size_t allocations = BenchAlloc::count();
    const std::int64_t start = bench::cpu_nanos();
    board.update(kFrameSeconds);
    frame.nanos = bench::cpu_nanos() - start;
    frame.allocations = BenchAlloc::count() - allocations;
    frame.kind = kind_of(board, frame.refilled, board.fall_check_time != checked);
    return frame;
}

double percentile_micros(std::vector<std::int64_t> nanos, double share) {
    if (nanos.empty()) return 0;
    const auto index = static_cast<std::size_t>(share * static_cast<double>(nanos.size() - 1));
    std::nth_element(nanos.begin(), nanos.begin() + static_cast<std::ptrdiff_t>(index),
                     nanos.end());
    return static_cast<double>(nanos[index]) / 1e3;
}

void report(benchmark::State& state, const std::vector<Frame>& frames, int held) {
    std::vector<std::int64_t> nanos;
    std::array<double, kFrameKinds> count{}, allocations{}, refilled{};
    for (const Frame& f : frames) {
        nanos.push_back(f.nanos);
        count[f.kind] += 1;
        allocations[f.kind] += static_cast<double>(f.allocations);
        refilled[f.kind] += f.refilled;
    }
    const auto per = [](double total, double n) { return n > 0 ? total / n : 0; };
    const double p99 = percentile_micros(nanos, 0.99);
    auto& c = state.counters;
    c["frames_per_refill"] = per(static_cast<double>(frames.size()), kRefills);
    c["held_frames"] = held;
    c["p50_us"] = percentile_micros(nanos, 0.5);
    c["p99_us"] = p99;
    c["max_us"] = percentile_micros(nanos, 1.0);
    c["p99_over_frame"] = p99 >= kFrameBudgetMicros ? 1 : 0;
    c["advance_frames"] = count[frame_advance];
    c["allocs_per_advance_frame"] = per(allocations[frame_advance], count[frame_advance]);
    c["allocs_per_refilled_square"] = per(allocations[frame_refill], refilled[frame_refill]);
    c["allocs_per_landing_frame"] = per(allocations[frame_landing], count[frame_landing]);
    c["allocs_per_handover"] = per(allocations[frame_handover], count[frame_handover]);
    std::string label = p99 >= kFrameBudgetMicros ? "P99 AT OR OVER THE 16.7 MS FRAME"
                                                  : "p99 within the 16.7 ms frame";
    if (allocations[frame_advance] > 0) label += "; FRAMES THAT ONLY ADVANCE ALLOCATE";
    state.SetLabel(label);
}

// The board's step per frame through a full-board refill of the largest pack board: every
// piece emptied at once, then frames until the fall hands over to the settle step, one refill
// per seed. Frames held by an animation or an arrow (the step returns at once) are counted
// apart. The time shown is the board's step summed over one refill, in CPU time.
void BM_RefillFrameLargest(benchmark::State& state) {
    LargestBoard scene;
    std::vector<Frame> frames;
    int held = 0;
    unsigned seed = 0;
    for (auto _ : state) {
        g->of_start(LargestBoard::kLevelIndex);
        RandomSource::seed(++seed);
        LayerGame* layer = scene.open();
        GameBoard& board = *layer->board;
        scene.step();
        empty_board(board);
        std::int64_t total = 0;
        for (int i = 0; i < kFrameCap; ++i) {
            const Frame frame = run_frame(scene, board);
            total += frame.nanos;
            if (frame.held) ++held;
            if (!frame.held) frames.push_back(frame);
            if (frame.kind == frame_handover) break;
        }
        state.SetIterationTime(static_cast<double>(total) / 1e9);
        LargestBoard::close(layer);
        scene.step();
    }
    report(state, frames, held);
}
BENCHMARK(BM_RefillFrameLargest)
    ->UseManualTime()
    ->Iterations(kRefills)
    ->Unit(benchmark::kMillisecond);

} // namespace
