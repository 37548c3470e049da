#include "bench/AllocCount.h"
#include "bench/CpuTime.h"
#include "board/rules/MatchRules.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

using bench::cpu_nanos;

constexpr int kBoardsPerSet = 100;

// Seeded boards as a refill deals them: mixed (5 or 6 colors drawn freely, runs stand on
// them), no match (no run of three and no 2x2 block), no move (nor after any swap).
enum BoardSet { SET_MIXED, SET_NO_MATCH, SET_NO_MOVE };

// A set of boards with each board's colors as a plain row-major grid for the baseline.
struct Boards {
    int size = 0;
    std::vector<std::unique_ptr<LevelModel>> models;
    std::vector<std::vector<int>> colors;
};

std::unique_ptr<LevelModel> blank_board(int size, int colors) {
    auto model = std::make_unique<LevelModel>(PF::create_key("row_count", size) +
                                              PF::create_key("column_count", size) +
                                              PF::create_key("color_count", colors));
    for (int row = 0; row < size; ++row)
        for (int col = 0; col < size; ++col)
            model->of_get_cell(row, col)->map = 1;
    return model;
}

void fill_mixed(LevelModel& model) {
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col)
            model.of_get_cell(row, col)->kind = RandomSource::next_below(model.color_count);
}

// Squares dealt from row 0 up, each avoiding the runs and blocks its placed neighbours allow.
void fill_no_match(LevelModel& model) {
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col)
            model.of_get_cell(row, col)->kind = model.of_get_rand_symbol(row, col);
}

// Diagonal stripes of six colors (steps of one along a row and two along a column, or the
// transpose), shifted and with the colors permuted: no swap makes a match.
void fill_no_move(LevelModel& model) {
    std::array<int, 6> palette = {0, 1, 2, 3, 4, 5};
    for (int i = 5; i > 0; --i)
        std::swap(palette[i], palette[RandomSource::next_below(i + 1)]);
    const int shift = RandomSource::next_below(6);
    const bool transposed = RandomSource::next_below(2) == 1;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const int step = transposed ? 2 * col + row : col + 2 * row;
            model.of_get_cell(row, col)->kind = palette[(step + shift) % 6];
        }
}

std::vector<int> flat_colors(const LevelModel& model) {
    std::vector<int> flat;
    for (const auto& line : model.of_get_color_matrix())
        flat.insert(flat.end(), line.begin(), line.end());
    return flat;
}

Boards make_boards(BoardSet set, int size) {
    RandomSource::seed(1000u * static_cast<unsigned>(set) + static_cast<unsigned>(size));
    Boards boards;
    boards.size = size;
    for (int i = 0; i < kBoardsPerSet; ++i) {
        auto model = blank_board(size, set == SET_NO_MOVE ? 6 : 5 + i % 2);
        if (set == SET_MIXED) fill_mixed(*model);
        if (set == SET_NO_MATCH) fill_no_match(*model);
        if (set == SET_NO_MOVE) fill_no_move(*model);
        boards.colors.push_back(flat_colors(*model));
        boards.models.push_back(std::move(model));
    }
    return boards;
}

// Each set is dealt once and shared by every benchmark of the run.
const Boards& board_set(BoardSet set, int size) {
    static std::map<std::pair<int, int>, Boards> sets;
    auto it = sets.find({set, size});
    if (it == sets.end()) it = sets.emplace(std::pair(set, size), make_boards(set, size)).first;
    return it->second;
}

// The baseline: marks every square that lies in a horizontal or vertical run of three or more
// of one colour (-1 is no colour), into marks; no allocation.
void mark_plain_runs(const int* colors, int rows, int cols, unsigned char* marks) {
    std::fill(marks, marks + rows * cols, 0);
    const auto mark_line = [&](int start, int stride, int length) {
        for (int i = 0; i < length;) {
            const int value = colors[start + i * stride];
            int end = i + 1;
            while (end < length && colors[start + end * stride] == value)
                ++end;
            if (value >= 0 && end - i >= 3)
                for (int k = i; k < end; ++k)
                    marks[start + k * stride] = 1;
            i = end;
        }
    };
    for (int row = 0; row < rows; ++row)
        mark_line(row * cols, 1, cols);
    for (int col = 0; col < cols; ++col)
        mark_line(col, cols, rows);
}

int full_scan(LevelModel& model) {
    model.match_rules->do_reset_clear_records();
    return model.match_rules->do_match();
}

int plain_scan(const Boards& boards, int index, unsigned char* marks) {
    mark_plain_runs(boards.colors[index].data(), boards.size, boards.size, marks);
    return marks[0];
}

std::size_t hint_search(const LevelModel& model) {
    // One list for every search: it keeps its room, as a caller that asks every tick would.
    static std::vector<GridPos> move;
    model.match_rules->of_get_hint_move(move);
    return move.size();
}

// Runs one operation per iteration over the set's boards in turn, and reports the heap
// allocations it made per call.
template <class Op> void run_over_boards(benchmark::State& state, Op op) {
    int index = 0;
    const std::size_t allocations = BenchAlloc::count();
    for (auto _ : state) {
        benchmark::DoNotOptimize(op(index));
        index = index + 1 == kBoardsPerSet ? 0 : index + 1;
    }
    state.counters["allocs_per_call"] = static_cast<double>(BenchAlloc::count() - allocations) /
                                        static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

void BM_FullScan(benchmark::State& state, BoardSet set, int size) {
    const Boards& boards = board_set(set, size);
    run_over_boards(state, [&](int i) { return full_scan(*boards.models[i]); });
}

void BM_PlainScan(benchmark::State& state, BoardSet set, int size) {
    const Boards& boards = board_set(set, size);
    std::vector<unsigned char> marks(static_cast<std::size_t>(size * size));
    run_over_boards(state, [&](int i) { return plain_scan(boards, i, marks.data()); });
}

void BM_HintSearch(benchmark::State& state, BoardSet set, int size) {
    const Boards& boards = board_set(set, size);
    if (set == SET_NO_MOVE)
        for (const auto& model : boards.models)
            if (hint_search(*model) != 0) {
                state.SkipWithError("a no-move board has a move");
                return;
            }
    run_over_boards(state, [&](int i) { return hint_search(*boards.models[i]); });
}

// The full scan and the hint search against the baseline on the same boards in one run: each
// iteration times one pass of each over the whole set, in CPU time.
void BM_ScanRatio(benchmark::State& state, BoardSet set, int size) {
    const Boards& boards = board_set(set, size);
    std::vector<unsigned char> marks(static_cast<std::size_t>(size * size));
    std::int64_t full = 0, plain = 0, hint = 0;
    const auto timed = [](std::int64_t& total, auto&& pass) {
        const std::int64_t start = cpu_nanos();
        for (int i = 0; i < kBoardsPerSet; ++i)
            benchmark::DoNotOptimize(pass(i));
        total += cpu_nanos() - start;
    };
    for (auto _ : state) {
        timed(full, [&](int i) { return full_scan(*boards.models[i]); });
        timed(plain, [&](int i) { return plain_scan(boards, i, marks.data()); });
        timed(hint, [&](int i) { return hint_search(*boards.models[i]); });
    }
    const auto ratio = [&](std::int64_t total) {
        return static_cast<double>(total) / static_cast<double>(plain);
    };
    state.counters["full_per_plain"] = ratio(full);
    state.counters["hint_per_plain"] = ratio(hint);
}

#define M3_SCAN_BENCH(fn)                                                                          \
    BENCHMARK_CAPTURE(fn, mixed_9x9, SET_MIXED, 9);                                                \
    BENCHMARK_CAPTURE(fn, no_match_9x9, SET_NO_MATCH, 9);                                          \
    BENCHMARK_CAPTURE(fn, no_move_9x9, SET_NO_MOVE, 9);                                            \
    BENCHMARK_CAPTURE(fn, mixed_12x12, SET_MIXED, 12);                                             \
    BENCHMARK_CAPTURE(fn, no_match_12x12, SET_NO_MATCH, 12);                                       \
    BENCHMARK_CAPTURE(fn, no_move_12x12, SET_NO_MOVE, 12)

M3_SCAN_BENCH(BM_FullScan);
M3_SCAN_BENCH(BM_PlainScan);
M3_SCAN_BENCH(BM_HintSearch);
M3_SCAN_BENCH(BM_ScanRatio);

// Blocks of two rows by three columns of one colour: runs, crossings and 2x2 blocks everywhere,
// and every fourth square carrying a special.
std::unique_ptr<LevelModel> dense_board() {
    const int specials[] = {BoardCell::SPECIAL_ROW, BoardCell::SPECIAL_COL, BoardCell::SPECIAL_BOMB,
                            BoardCell::SPECIAL_FISH};
    auto model = blank_board(12, 3);
    for (int row = 0; row < 12; ++row)
        for (int col = 0; col < 12; ++col) {
            BoardCell& cell = *model->of_get_cell(row, col);
            cell.kind = ((row / 2) * 2 + col / 3) % 3;
            if ((row * 12 + col) % 4 != 0) continue;
            cell.tool = specials[(row + col) % 4];
            cell.bomb_state = cell.tool == BoardCell::SPECIAL_BOMB ? BoardCell::BOMB_FRESH : 0;
        }
    return model;
}

void BM_MatchScan12x12DenseWithSpecials(benchmark::State& state) {
    auto model = dense_board();
    for (auto _ : state)
        benchmark::DoNotOptimize(full_scan(*model));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchScan12x12DenseWithSpecials);

// The swap-square list as a level leaves it after `moves` moves: each a square and its right or
// upper neighbour, seeded.
std::vector<GridPos> swap_history(int size, int moves) {
    RandomSource::seed(7);
    std::vector<GridPos> cells;
    for (int i = 0; i < moves; ++i) {
        const GridPos a(RandomSource::next_below(size - 1), RandomSource::next_below(size - 1));
        const bool up = RandomSource::next_below(2) == 1;
        cells.push_back(a);
        cells.emplace_back(a.row + (up ? 1 : 0), a.col + (up ? 0 : 1));
    }
    return cells;
}

// The mixed 9x9 boards, or the one dense 12x12 board with specials.
std::vector<LevelModel*> swap_scan_models(bool dense) {
    static const std::unique_ptr<LevelModel> dense_model = dense_board();
    if (dense) return {dense_model.get()};
    std::vector<LevelModel*> models;
    for (const auto& model : board_set(SET_MIXED, 9).models)
        models.push_back(model.get());
    return models;
}

void give_swap_cells(const std::vector<LevelModel*>& models, int moves) {
    const std::vector<GridPos> cells = swap_history(models.front()->row_count, moves);
    for (LevelModel* model : models)
        model->match_rules->swap_cells = cells;
}

// The full scan with the swap-square list of a level after 0 to 100 moves: every special the
// scan places walks the list back from its latest entry.
void BM_ScanSwapCells(benchmark::State& state, bool dense) {
    const std::vector<LevelModel*> models = swap_scan_models(dense);
    const int moves = static_cast<int>(state.range(0));
    give_swap_cells(models, moves);
    std::size_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(full_scan(*models[index]));
        index = index + 1 == models.size() ? 0 : index + 1;
    }
    give_swap_cells(models, 0);
    state.counters["swap_cells"] = 2 * moves;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_ScanSwapCells, mixed_9x9, false)->Arg(0)->Arg(10)->Arg(50)->Arg(100);
BENCHMARK_CAPTURE(BM_ScanSwapCells, dense_12x12, true)->Arg(0)->Arg(10)->Arg(50)->Arg(100);

// In one run, in CPU time: the scan with a 100-move level's list against the scan with an empty
// one, over the same boards.
void BM_ScanSwapCellsRatio(benchmark::State& state, bool dense) {
    constexpr int kPasses = 20;
    const std::vector<LevelModel*> models = swap_scan_models(dense);
    std::int64_t empty = 0, full = 0;
    const auto timed = [&](std::int64_t& total, int moves) {
        give_swap_cells(models, moves);
        const std::int64_t start = cpu_nanos();
        for (int pass = 0; pass < kPasses; ++pass)
            for (LevelModel* model : models)
                benchmark::DoNotOptimize(full_scan(*model));
        total += cpu_nanos() - start;
    };
    for (auto _ : state) {
        timed(empty, 0);
        timed(full, 100);
    }
    give_swap_cells(models, 0);
    state.counters["100_moves_per_empty"] =
        static_cast<double>(full) / static_cast<double>(std::max<std::int64_t>(empty, 1));
}
BENCHMARK_CAPTURE(BM_ScanSwapCellsRatio, mixed_9x9, false);
BENCHMARK_CAPTURE(BM_ScanSwapCellsRatio, dense_12x12, true);

} // namespace
