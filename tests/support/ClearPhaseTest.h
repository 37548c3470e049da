#pragma once

#include "board/rules/HitKind.h"
#include "board/rules/ToolAction.h"
#include "level/LevelModel.h"
#include "support/BoardViewTest.h"

#include <string>
#include <vector>

namespace testsupport {

// Turn-cycle tests on a built board: a 9 x 7 level (cell 100) whose squares are laid from
// BoardFixture text lines (top row first), the level layer with its board and panels, and the
// clock times of the calls a clear phase makes.
class ClearPhaseTest : public BoardViewTest {
protected:
    void SetUp() override;

    // Lays the lines over the started level, then builds the layer. Nine lines of seven
    // squares; missing lines are empty squares in play.
    void open_board(const std::vector<std::string>& lines);
    // Removes the layer and starts the level afresh, for the next row of a table.
    void restart();
    LevelModel& model() const { return *g->level_model; }
    BoardCell& cell(int row, int col) const { return *g->level_model->cells[row][col]; }
    ClearRecord& record(int row, int col) const { return g->level_model->clear_records[row][col]; }
    void hit(int row, int col, int kind = HIT_MATCH) const { record(row, col).of_add_hit(kind); }
    ToolAction& queue(ToolKind kind, int row, int col, int color = 0) const;

    // Starts the clear phase now and lets the clock run.
    void run_clear(int swap_class = 1, double seconds = 6);
    // Seconds after the last phase's start of each call of the chain, and of the fall's start.
    std::vector<double> clear_calls() const;
    std::vector<double> down_starts() const;
    // Seconds after the phase's start of the named effects calls.
    std::vector<double> effect_times(const std::string& name) const;
    std::size_t sounds_of(const std::string& path) const;

    double start = 0;
};

// A full 9 x 7 board of colors 1 to 3 without a match (top row first).
inline const std::vector<std::string> kFullBoard = {
    "1 2 3 1 2 3 1", "3 1 2 3 1 2 3", "2 3 1 2 3 1 2", "1 2 3 1 2 3 1", "3 1 2 3 1 2 3",
    "2 3 1 2 3 1 2", "1 2 3 1 2 3 1", "3 1 2 3 1 2 3", "2 3 1 2 3 1 2",
};

// Three pieces of color 1 along row 0 (top row first), planned as a plain match; pieces stand
// above them and to their right.
inline const std::vector<std::string> kRowOfThree = {
    ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . . . . .",
    ". . . . . . .", "2 3 2 3 2 3 2", "3 2 3 2 3 2 3", "1 1 1 2 3 2 3",
};

// Frame tolerance of a delay on the harness clock.
inline constexpr double kFrame = 0.02;

} // namespace testsupport
